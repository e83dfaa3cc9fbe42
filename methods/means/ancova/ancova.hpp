#pragma once
// "ancova": a parallel trial of G arms of n participants each, analysed by
// the analysis of covariance on P continuous covariates sampled with the
// participants, for the omnibus question whether the adjusted arm means
// differ. Power is Shieh's exact random-covariate power: conditional on the
// covariates the adjusted F statistic is noncentral F on G − 1 and
// N − G − P degrees of freedom (N = n·G) with noncentrality N·f²·B, where f
// is Vuvez's f on the residual scale and B, the shrinkage from the chance
// imbalance of the covariates, is Beta((N − G − P + 1)/2, P/2); the power
// averages the conditional power over B. The conventional fixed-covariate
// power (B = 1), which over-states it, is a derived row.
//
// Accuracy: the 64-node rule on the Beta quantiles is R's sum of the same
// rule to 2e-9, and within 6e-6 of the integral itself (R's integrate over
// qbeta of pf(…, ncp =)) over two to four arms, one to ten covariates and 4
// to 60 participants per arm (methods/means/tests/reference/omnibus_reference.inc).

#include <expected>
#include <functional>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::ancova {

inline constexpr std::string_view size_axis = "participants_per_group";

// The design at n participants per arm.
struct AncovaLayout {
    double groups;
    double covariates;
    // n × groups.
    double total;
    // groups − 1.
    double df_effect;
    // total − groups − covariates.
    double df_residual;
};

// Checked in this order: "groups" present and at least 2, "covariates"
// present and at least 1, at least one residual degree of freedom.
std::expected<AncovaLayout, ComputeError> layout(const IdMap<double>& nums, double n);

// E[h(B)] for B ~ Beta(a, b): ½ Σ w_j h(B_j) over the 64-point Gauss–Legendre
// rule on [−1, 1], B_j the Beta quantile at (x_j + 1)/2. Stops unless a, b > 0.
double beta_expectation(double a, double b, const std::function<double(double)>& h);

}  // namespace sorvelt::means::ancova

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> ancova_examples();

class Ancova final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in ancova_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // A margin frame is refused before anything else; then the size, the
    // layout and effect_f.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Vuvez's f on the residual scale from itself, from an unadjusted f or
    // from the spread of the means over sd, through √(1 − R²).
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // At ⌈n − 1e-9⌉ per arm: total, residual degrees of freedom, residual SD,
    // the mean shrinkage, and the fixed-covariate power.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (ancova_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in ancova_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
