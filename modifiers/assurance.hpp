#pragma once
// "assurance": a design sized or assessed by its assurance, the expected
// power over priors on the effect and on up to two other parameters
// (O'Hagan, Stevens & Campbell 2005; Ciarleglio, Arendt & Peduzzi 2016),
// instead of its power at fixed values. The modifier places each prior on a
// method parameter and wraps the method, outermost of all, in Assured.
//
// The effect's prior sits on the effect as the user entered it: on the last
// field of the chosen spelling when that is not the effect parameter itself
// (the treatment mean of two means), else on the effect parameter. The
// other two sit on a plain parameter or on a field of the effect's spelling.

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

class AssuranceModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "assurance_target" (0.8 by default), the effect slot, then the choices
    // "nuisance_a" and "nuisance_b" with their slots; the two choices offer
    // "none" only.
    ModifierFragment fragment() const override;
    // The same, the two choices offering each real parameter of the method
    // outside every group or in the effect's group, the effect excepted.
    ModifierFragment fragment_for(const Method& method) const override;
    // Assured around inner with the priors read and placed; a simulated or
    // design-search method is refused for every target, and each misplaced
    // prior names the choice or field at fault.
    std::expected<std::unique_ptr<Method>, ComputeError> wrap(
        std::unique_ptr<Method> inner, const WrapContext& context) const override;
    // Why a method has nothing to average: no real effect parameter on its
    // schema, or no power target.
    std::optional<std::string> admission_problem(const Method& method) const override;
    // The sentence naming each prior and the assurance the result reports;
    // none without a prior.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
    // O'Hagan, Stevens & Campbell 2005.
    std::vector<Reference> references() const override;
};

}  // namespace sorvelt::modifiers
