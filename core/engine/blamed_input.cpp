/*
 * Finds the group whose canonical variant holds the refused parameter and puts the id of the
 * variant's own field in its place. Other kinds of error, and parameters outside such a group,
 * come back unchanged.
 */
#include "core/engine/blamed_input.hpp"

#include <algorithm>
#include <variant>

namespace sorvelt::engine {

ComputeError blamed_as_entered(ComputeError error, const EffectiveSchema& schema,
                               const RawValues& raw) {
    auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
    if (invalid == nullptr) return error;
    for (const ParameterisationGroup& group : schema.groups) {
        const ParameterisationVariant* canonical = group.variant(group.canonical_variant);
        if (canonical == nullptr || std::ranges::find(canonical->params, invalid->param_id) ==
                                        canonical->params.end())
            continue;
        const auto requested = raw.variants.find(group.id);
        // A request without a variant for this group is read in the group's default variant.
        const std::string& chosen =
            requested != raw.variants.end() ? requested->second : group.default_variant;
        const ParameterisationVariant* entered = group.variant(chosen);
        // With two or more parameters, no single field stands for the quantity, so the canonical
        // id stays.
        if (entered != nullptr && entered != canonical && entered->params.size() == 1)
            invalid->param_id = entered->params.front();
        break;
    }
    return error;
}

}  // namespace sorvelt::engine
