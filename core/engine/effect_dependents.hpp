#pragma once
// The groups whose canonical value is worked out from the effect's entries,
// under the detectable-effect target: the effect is what the search solves
// for there, so such a group must read the effect being tried, not the one
// the form holds. A simple regression's total SD of the outcome is one: its
// residual SD is √(σ_y² − b₁²σ_x²), and with the slope b₁ solved for it
// moves with every slope the search tries.
//
// Canonicalisation finds them (a group whose chosen variant converts
// otherwise, or not at all, with the effect's entries left out: a
// conversion that does not read them cannot tell) and converts them at the
// effect's null (Canonicalised::effect_dependents). At each effect the
// search tries, the effect's entries are worked back from it and each such
// group converted again over them; what a conversion refuses there (a total
// SD below the spread the slope explains) is the method refusing that
// effect, the edge of the effects searched.

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"
#include "core/engine/canonicalised.hpp"
#include "core/engine/effect_entries.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/effective_schema.hpp"

namespace sorvelt::engine {

class EffectDependents {
public:
    // Nothing when canonicalisation found no such group. Everything is
    // borrowed and must outlive the record.
    static std::optional<EffectDependents> of(const EffectiveSchema& schema, const Method& method,
                                              const Canonicalised& canonical);

    // Each such group's canonical value in nums converted again at the
    // effect nums holds: the conversion's refusal, or unconverted or
    // not_finite (conversion_refusals.hpp) when it gives no finite value.
    std::expected<void, ComputeError> update(IdMap<double>& nums) const;

private:
    struct Dependent {
        const ParameterisationGroup* group;
        const ParameterisationVariant* variant;
        std::string canonical;
    };
    EffectDependents(const EffectiveSchema& schema, const Method& method,
                     const Canonicalised& canonical, SolvedEffect effect)
        : schema_(&schema), method_(&method), canonical_(&canonical), effect_(effect) {}

    const EffectiveSchema* schema_;
    const Method* method_;
    const Canonicalised* canonical_;
    SolvedEffect effect_;
    std::vector<Dependent> dependents_;
};

}  // namespace sorvelt::engine
