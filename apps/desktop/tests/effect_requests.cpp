/*
 * Prepares requests that solve a method for its detectable effect, and turns the effect found into
 * the input of another request. A base request comes from the method's defaults or its example; it
 * can then be respelt under another variant of the parameter group that holds the effect. Once a
 * result is known, its assumption rows supply the values written back. The functions keep no state
 * and work on copies of the requests, so a caller's request changes only if it is moved in.
 */
#include "apps/desktop/tests/effect_requests.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "apps/desktop/tests/example_requests.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::shell::effect_requests {

using T = InferenceTarget;

std::optional<double> number_of(const ParamValue& value) {
    if (const double* real = value.if_real()) return *real;
    if (const std::int64_t* whole = value.if_integer()) return static_cast<double>(*whole);
    return std::nullopt;
}

// The pointer returned points into `schema`, which must outlive it. Null means that the target is
// not offered or not available, or that no group qualifies.
const ParameterisationGroup* solved_group(const EffectiveSchema& schema) {
    const auto offered =
        std::ranges::find(schema.targets, T::detectable_effect, &TargetAvailability::target);
    if (offered == schema.targets.end() || !offered->available) return nullptr;
    // Only the canonical variant is searched, so a group that lists the effect under another
    // variant alone is not found.
    const auto effect = std::ranges::find_if(schema.groups, [&](const auto& group) {
        const ParameterisationVariant* canonical = group.variant(group.canonical_variant);
        return canonical != nullptr &&
               std::ranges::find(canonical->params, schema.effect_param) != canonical->params.end();
    });
    return effect == schema.groups.end() ? nullptr : &*effect;
}

// Gives one or two requests, the sized defaults first, so the result is never empty.
std::vector<ComputeRequest> effect_bases(const Method& method) {
    std::vector<ComputeRequest> bases = {example_requests::sized_defaults(method, T::detectable_effect)};
    if (auto example = example_requests::base_request(method, T::detectable_effect))
        bases.push_back(std::move(*example));
    return bases;
}

ComputeRequest spelt(ComputeRequest request, const EffectiveSchema& schema,
                     const ParameterisationGroup& group, const ParameterisationVariant& variant,
                     const std::optional<ComputeResult>& stated,
                     const std::vector<Fixture>& examples) {
    request.values.variants.insert_or_assign(group.id, variant.id);
    for (const std::string& id : variant.params) {
        const ParamSpec* spec = schema.param(id);
        // A value already entered is kept, and a parameter with a default is left to it; only the
        // gaps are filled.
        if (spec == nullptr || spec->default_value || request.values.values.contains(id)) continue;
        if (stated) {
            // The stated result comes before the examples. A row without a value falls through to
            // them.
            const auto row = std::ranges::find(stated->assumptions, id, &AssumptionRow::param_id);
            if (row != stated->assumptions.end() && row->value) {
                request.values.values.insert_or_assign(id, ParamValue::real(*row->value));
                continue;
            }
        }
        // The first example holding the parameter wins. If none does, it stays unset and the
        // request is still returned.
        const auto example = std::ranges::find_if(
            examples, [&](const Fixture& f) { return f.values.values.contains(id); });
        if (example != examples.end())
            request.values.values.insert_or_assign(id, example->values.values.at(id));
    }
    return request;
}

bool refused_on_a_conversion(const ComputeError& error) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
    if (invalid == nullptr) return false;
    // The refusal is recognised by its English wording, so rewording these messages, or passing a
    // reason in another language, makes this return false.
    for (const std::string_view words :
         {"the computation cannot keep", "cannot be used: with the other values entered",
          "would not be a finite number"})
        if (invalid->reason.find(words) != std::string::npos) return true;
    return false;
}

std::optional<ComputeRequest> with_effect_found(ComputeRequest powered,
                                                const EffectiveSchema& schema,
                                                const ParameterisationGroup& effect,
                                                const ComputeResult& detected) {
    const auto chosen = powered.values.variants.find(effect.id);
    const ParameterisationVariant* read = effect.variant(
        chosen != powered.values.variants.end() ? chosen->second : effect.default_variant);
    if (read == nullptr) return std::nullopt;
    bool restated = false;
    for (const std::string& id : read->params) {
        const ParamSpec* spec = schema.param(id);
        if (spec == nullptr || spec->group != effect.id) continue;
        // A row carries one number, which cannot restate a list.
        if (spec->param_type.if_vector() != nullptr) return std::nullopt;
        const auto row = std::ranges::find(detected.assumptions, id, &AssumptionRow::param_id);
        if (row != detected.assumptions.end() && row->value) {
            powered.values.values.insert_or_assign(id, ParamValue::real(*row->value));
            restated = true;
        } else if (!powered.values.values.contains(id)) {
            return std::nullopt;
        }
    }
    // With nothing restated, the request would still carry its earlier effect and not the one
    // detected.
    if (!restated) return std::nullopt;
    return powered;
}

}  // namespace sorvelt::shell::effect_requests
