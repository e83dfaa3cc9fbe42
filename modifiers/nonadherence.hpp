#pragma once
// "nonadherence": under a treatment-policy analysis, control participants
// who take up the intervention (drop-in) and treatment participants who stop
// it while staying in follow-up dilute the effect the trial can see. With s
// the sum of the two rates, the modifier answers the effect scale 1 − s; the
// engine moves the method's effect toward its null by that factor before
// every power evaluation, null + (1 − s)·(effect − null), so a difference
// shrinks toward 0 and a ratio toward 1. The effect entered (or solved for)
// is the one under full adherence.

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

class NonAdherenceModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "drop_in_rate" and "drop_out_rate", probabilities in [0, 1), 0 by default.
    ModifierFragment fragment() const override;
    // Changes no value. s ≥ 1 is refused on "drop_in_rate" whichever rate is
    // the larger; s above 0.5 warns "heavy_dilution".
    std::expected<std::vector<Warning>, ComputeError> transform(
        CanonicalSet& values, std::string_view effect_param,
        std::span<const SizeAxis> axes) const override;
    // 1 − s for 0 < s < 1; none otherwise (not a number included).
    std::optional<double> effect_scale(const CanonicalSet& values) const override;
    // The dilution sentence when s is above 0.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
};

}  // namespace sorvelt::modifiers
