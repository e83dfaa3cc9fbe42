#pragma once
// "proportions-dunnett-vs-control": K treatment arms and one shared control
// with a binary response, analysed by Dunnett's one-sided many-to-one
// procedure on the arcsine-transformed proportions. Comparison i has the
// standardised mean d_i = s_i·√(n₀·ρ), s_i = 2·(asin √q_i − asin √p₀) and
// ρ = r/(1 + r) the correlation of any two comparisons (they share the
// control); the critical value c holds the one-sided family-wise error rate
// at α exactly. Power is per comparison (first arm), any pair or all pairs.
// A frame's margin moves each treatment proportion before the transformation
// (non-inferiority adds it, superiority subtracts it); lower is better
// reflects every proportion.
//
// Every power call bisects the critical value afresh (100 halvings of the
// equicorrelated orthant); nothing is kept.
//
// Accuracy: the critical value to the orthant's 1e-12 and the powers to
// about 1e-12 absolute; both agree with mvtnorm's qmvnorm / pmvnorm in R
// (tests/reference/dunnett_proportions_reference.inc).

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions::dunnett_vs_control {

// The size axis: participants in the control arm.
inline constexpr std::string_view size_axis = "participants_control";

// The one-sided Dunnett critical value for k comparisons with common
// correlation rho on the normal scale: c with P(max Z_i ≤ c) = 1 − alpha,
// solved as P(max Z_i > c) = alpha on that tail itself (a small alpha keeps
// its digits). Bisected on [0, 12], or on [−12, 0] when the family-wise
// level is so high
// (above k/(k + 1) at rho ½) that the root is negative. Each thread
// remembers the values it found last, the same doubles.
double critical_value(std::size_t k, double rho, double alpha);

// The size on "participants_control": missing when absent, invalid below 1.
std::expected<double, ComputeError> control_participants(const IdMap<double>& sizes);

// What the power is computed from once the inputs are valid.
struct Design {
    // Per treatment arm, 2·(asin √q_i − asin √p̃₀), in arm order.
    std::vector<double> arcsine_shifts;
    std::string definition;
    double allocation_ratio = 1.0;

    // The standardised shifts s_i·scale, in arm order.
    std::vector<double> shifts(double scale) const;
};

}  // namespace sorvelt::proportions::dunnett_vs_control

namespace sorvelt::proportions {

class DunnettProportions final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Every frame is one-sided at the family-wise α; equivalence is refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Groups, totals, the correlation of the comparisons and (with alpha)
    // Dunnett's and Bonferroni's critical values.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dunnett_vs_control_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
