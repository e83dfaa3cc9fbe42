#pragma once
// "posterior_error": plans a trial by the errors a reader of its result
// cares about (Viz & Vorid 2000). With θ the prior probability that the
// effect is real, α* the probability that a real effect lies behind a
// negative trial and β* the probability that no effect lies behind a
// positive one, the frequentist level α and type II error β that hold them
// invert Bayes' rule
//
//   α* = θβ / (θβ + (1 − θ)(1 − α)),   β* = (1 − θ)α / ((1 − θ)α + θ(1 − β)),
//
// which gives, with D = 1 − α* − β*,
//
//   α = β*(θ − α*) / (D(1 − θ)),       β = α*(1 − θ − β*) / (Dθ).
//
// The transform writes α as "alpha" and 1 − β as "power_target" before any
// other modifier reads them (it is first in the registration order), so the
// method is sized as usual at that level and power, and a multiplicity
// modifier divides the derived level.

#include <expected>
#include <span>

#include "core/contract/modifier.hpp"

namespace sorvelt::posterior_error {

struct FrequentistRates {
    double alpha;
    double beta;
};

// Refusals, each invalid_parameter: a rate not strictly inside (0, 1), on
// that rate in the order θ, α*, β*; a trial that is neither more reliable
// than the prior on both counts (1 − α* > 1 − θ and 1 − β* > θ) nor less on
// both, or |D| < 1e-12, on "posterior_alpha"; α or β outside (0, 1), on
// "posterior_beta".
std::expected<FrequentistRates, ComputeError> frequentist_rates(double theta, double alpha_star,
                                                                double beta_star);

}  // namespace sorvelt::posterior_error

namespace sorvelt::modifiers {

class PosteriorErrorModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "prior_probability_effect" (0.5), "posterior_alpha" (0.05) and
    // "posterior_beta" (0.2), each a probability strictly inside (0, 1).
    ModifierFragment fragment() const override;
    // Reads the three rates (the first absent is missing_parameter) and
    // inserts or overwrites "alpha" and "power_target"; no warnings.
    std::expected<std::vector<Warning>, ComputeError> transform(
        CanonicalSet& values, std::string_view effect_param,
        std::span<const SizeAxis> axes) const override;
    // "alpha", "power_target".
    std::span<const std::string_view> derives() const override;
    // The sentence naming the derived level and power and the three rates;
    // none when they cannot be computed.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
    // Viz & Vorid 2000, and Ruda et al. 2018, whom the sentence cites.
    std::vector<Reference> references() const override;
};

}  // namespace sorvelt::modifiers
