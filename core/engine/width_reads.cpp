#include "core/engine/width_reads.hpp"

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/engine/canonicalise.hpp"
#include "core/engine/preparation.hpp"

namespace sorvelt::engine {
namespace {

std::array<double, 2> neighbours(double x) {
    if (x == 0) return {0.1, -0.1};
    return {x * 1.1, x * 0.9};
}

// The default moved to each neighbour in turn, as a request would enter it.
std::vector<ParamValue> moved_defaults(const ParamSpec& spec) {
    std::vector<ParamValue> out;
    if (!spec.default_value) return out;
    const ParamValue& value = *spec.default_value;
    if (const auto* list = value.if_vector(); list != nullptr && !list->empty()) {
        for (const double x : neighbours(list->front())) {
            std::vector<double> moved = *list;
            moved.front() = x;
            out.push_back(ParamValue::vector(std::move(moved)));
        }
    } else if (const auto* integer = value.if_integer()) {
        out.push_back(ParamValue::integer(*integer + 1));
        out.push_back(ParamValue::integer(*integer - 1));
    } else if (const auto* real = value.if_real()) {
        for (const double x : neighbours(*real)) out.push_back(ParamValue::real(x));
    } else if (const auto* chosen = value.if_choice()) {
        if (const auto* choice = spec.param_type.if_choice()) {
            for (const ChoiceOption& option : choice->options)
                if (option.id != *chosen) out.push_back(ParamValue::choice(option.id));
        }
    }
    return out;
}

// The half-width at the state's sizes, with the request's values moved: the
// request canonicalised and prepared again, since a moved entry may move
// others with it (a null under a correlation entered as such). One
// evaluation, no search.
std::expected<double, ComputeError> width_with(const RunState& s, const RawValues& moved) {
    auto canonical = canonicalise(s.schema, s.kernel, moved, false, s.target);
    if (!canonical) return std::unexpected(std::move(canonical).error());
    auto prepared = prepare(s.kernel, s.modifiers, s.schema, *canonical);
    if (!prepared) return std::unexpected(std::move(prepared).error());
    IdMap<double> sizes = s.sizes;
    for (const SizeAxis& axis : s.schema.size_axes) {
        const auto entered = canonical->values.nums.find(axis.id);
        if (entered != canonical->values.nums.end() && !s.exact_sizes.contains(axis.id))
            sizes.insert_or_assign(axis.id, entered->second);
    }
    const CanonicalSet& v = canonical->values;
    const Evaluation at{*prepared->running, v.nums,           v.choices,   v.vectors,
                        prepared->effect_scale, prepared->analysis, nullptr, &s.hooks.cancelled};
    return half_width_at(at, sizes);
}

bool cancelled(const ComputeError& e) { return std::holds_alternative<ComputeError::Cancelled>(e.kind); }

}  // namespace

std::expected<void, ComputeError> drop_defaults_the_answer_ignores(
    RunState& s, const DesignSize& size, std::optional<double> width) {
    if (!s.recompute) return {};
    std::vector<std::string> ignored;
    for (const auto& [id, reading] : s.canonical.entries.values) {
        if (reading != Reading::defaulted) continue;
        const ParamSpec* spec = s.schema.param(id);
        if (spec == nullptr || spec->source.is_core()) continue;
        for (ParamValue& value : moved_defaults(*spec)) {
            RawValues moved = s.entered;
            moved.values.insert_or_assign(id, std::move(value));
            // The default is stated in the default unit, whatever the request
            // gave for it.
            moved.units.erase(id);
            // A half-width that moves at the same sizes moves the answer: one
            // evaluation decides. Only a default it leaves alone, which may
            // still move the search (a test, a threshold), is computed again.
            if (width) {
                const auto at = width_with(s, moved);
                if (!at && cancelled(at.error())) return std::unexpected(at.error());
                if (at && *at != *width) break;
            }
            const auto again = s.recompute(moved);
            if (!again) {
                if (cancelled(again.error())) return std::unexpected(again.error());
                continue;
            }
            if (again->size == size && again->achieved.get("half_width") == width)
                ignored.push_back(id);
            break;
        }
    }
    for (const std::string& id : ignored)
        s.canonical.entries.values.erase(id);
    return {};
}

}  // namespace sorvelt::engine
