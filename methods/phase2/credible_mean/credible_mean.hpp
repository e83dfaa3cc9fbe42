#pragma once
// "bayesian-mean-credible-interval": a single-group study sized so that the
// interval it reports for a normal mean has a stated half-width, under a
// conjugate prior on the mean worth n₀ observations. With the precision
// known, Adcock's closed form; with a gamma prior on it, Joseph and
// Bélisle's average coverage (ACC), average length (ALC) or worst outcome
// (WOC) criterion, fully Bayesian or by their mixed approach, in which the
// prior only plans and the study reports the data's own t interval. Only the
// precision target is offered.
//
// Accuracy: the closed forms to the accuracy of the t, F and beta quantiles
// (near double precision); the mixed average coverage by a 96-point rule on
// the prior predictive law of √n/s, solved to 1e-9 relative in the
// half-width, as a multiple of the t interval's, in any unit. The
// sizes agree with R's qt, qf, lgamma and, for the mixed coverage, with
// integrate over qbeta and pt (tests/reference/credible_mean_reference.inc).

#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::phase2 {

namespace credible_mean_design {

inline constexpr std::string_view axis = "participants";

// The half-width of the reported interval at the context's size, refusing in
// the order of its reads (n₀, α, the precision's inputs, the size).
std::expected<double, ComputeError> half_width(const PowerContext& ctx);

// The prior's own half-width h₀ (n = 0, where the criteria agree), when the
// approach is fully Bayesian, n₀ > 0 and the precision's inputs are usable.
std::optional<double> prior_alone(const IdMap<double>& nums, const IdMap<std::string>& choices,
                                  double alpha);

}  // namespace credible_mean_design

// The method's published examples in their published order.
std::vector<Fixture> credible_mean_examples();

class BayesianCredibleMean final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in credible_mean_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The prior alone already meets the target half-width.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The prior's mean precision and the SD it implies, and the posterior's
    // observations n + n₀ under the fully Bayesian approach.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (credible_mean_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in credible_mean_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
