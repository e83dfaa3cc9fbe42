#include "apps/desktop/commands/defaulted_inputs.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "core/engine/variant_phases.hpp"

namespace sorvelt::shell {
namespace {

bool holds_a_number(const ParamSpec& spec) {
    const auto& kind = spec.param_type.kind;
    return std::holds_alternative<ParamType::Real>(kind) || std::holds_alternative<ParamType::Integer>(kind) ||
           std::holds_alternative<ParamType::Vector>(kind);
}

const ParamSpec* spec_of(const EffectiveSchema& schema, std::string_view id) {
    const auto found = std::ranges::find(schema.params, id, &ParamSpec::id);
    return found == schema.params.end() ? nullptr : &*found;
}

// Two numbers beside x, a tenth away (a tenth from 0), the nearer one
// first; neighbouring whole numbers for an integer.
std::array<double, 2> neighbours(double x, bool whole) {
    if (whole) return {x + 1, x - 1};
    if (x == 0) return {0.1, -0.1};
    return {x * 1.1, x * 0.9};
}

// The default of the parameter with one number moved to each neighbour in
// turn (the first element of a list), as the request would enter it.
std::vector<ParamValue> moved_defaults(const ParamSpec& spec) {
    std::vector<ParamValue> out;
    if (!spec.default_value) return out;
    const ParamValue& value = *spec.default_value;
    if (const auto* list = value.if_vector(); list != nullptr && !list->empty()) {
        for (const double x : neighbours(list->front(), false)) {
            std::vector<double> moved = *list;
            moved.front() = x;
            out.push_back(ParamValue::vector(std::move(moved)));
        }
    } else if (const auto* integer = value.if_integer()) {
        for (const double x : neighbours(static_cast<double>(*integer), true))
            out.push_back(ParamValue::integer(static_cast<std::int64_t>(x)));
    } else if (const auto* real = value.if_real()) {
        for (const double x : neighbours(*real, false)) out.push_back(ParamValue::real(x));
    }
    return out;
}

// Whether a precision target's answer moves with the input: computed again
// with the input at a neighbouring value that the request may hold, the size
// or the half-width it achieves differs (the power it also reports is that
// of the effect, which the interval does not read). An input that no such
// value leaves computable counts as read.
bool half_width_moves_with(const Ulvarn& facade, const ComputeRequest& request, const ParamSpec& spec,
                           const ComputeResult& result) {
    for (ParamValue& moved : moved_defaults(spec)) {
        ComputeRequest again = request;
        again.values.values.insert_or_assign(spec.id, std::move(moved));
        const auto answer = facade.compute(again);
        if (answer) {
            return answer->size != result.size ||
                   answer->achieved.get("half_width") != result.achieved.get("half_width");
        }
    }
    return true;
}

}  // namespace

std::vector<const AssumptionRow*> defaulted_inputs(const Ulvarn& facade, const ComputeRequest& request,
                                                   const EffectiveSchema& schema, const ComputeResult& result) {
    // A simulated answer would take a whole simulation per input to probe.
    const bool probe = result.target == InferenceTarget::precision && !result.simulation;
    std::vector<const AssumptionRow*> out;
    for (const AssumptionRow& row : result.assumptions) {
        if (row.role != ParamRole::default_value) continue;
        const ParamSpec* spec = spec_of(schema, row.param_id);
        if (spec == nullptr || !holds_a_number(*spec) || spec->source.is_core()) continue;
        if (probe && !half_width_moves_with(facade, request, *spec, result)) continue;
        out.push_back(&row);
    }
    return out;
}

std::vector<UnreadValue> values_of_other_variants(const EffectiveSchema& schema, const ComputeRequest& request) {
    const RawValues& raw = request.values;
    const std::optional<std::string_view> solved_group =
        request.target == InferenceTarget::detectable_effect ? engine::effect_group_of(schema) : std::nullopt;
    std::vector<UnreadValue> out;
    for (const ParameterisationGroup& group : schema.groups) {
        if (solved_group == group.id) continue;
        const auto chosen = raw.variants.find(group.id);
        const bool by_default = chosen == raw.variants.end();
        const std::string& read = by_default ? group.default_variant : chosen->second;
        const ParameterisationVariant* read_variant = group.variant(read);
        if (read_variant == nullptr) continue;
        const auto read_here = [read_variant](std::string_view id) {
            return std::ranges::find(read_variant->params, id) != read_variant->params.end();
        };
        const auto named = [&out](std::string_view id) {
            return std::ranges::any_of(out, [id](const UnreadValue& u) { return u.param->id == id; });
        };
        for (const ParameterisationVariant& variant : group.variants) {
            for (const std::string& id : variant.params) {
                if (read_here(id) || !raw.values.contains(id) || named(id)) continue;
                if (const ParamSpec* spec = spec_of(schema, id))
                    out.push_back({spec, &group, read, by_default, variant.id});
            }
        }
    }
    return out;
}

}  // namespace sorvelt::shell
