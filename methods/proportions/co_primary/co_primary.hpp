#pragma once
// "proportions-co-primary-endpoints": a two-arm trial that succeeds only if
// every one of K binary endpoints shows a significantly higher response rate
// on treatment, each tested by the two-proportion z test at the full level
// (an intersection-union test). The K statistics are correlated through the
// correlation ρ of a participant's binary responses, the same for every pair
// of endpoints and in both arms: statistic i loads a_i on the treatment arm's
// factor and b_i = √(1 − a_i²) on the control arm's, so endpoints i and j
// correlate by ρ(a_i·a_j + b_i·b_j) (dist::two_factor_upper_orthant).
// Only rejections towards a higher treatment rate count; the critical bound
// uses the pooled null variance, the spread the unpooled alternative one.
//
// Accuracy: that of the orthant, about 1e-12 absolute for ρ ≤ 0.9; powers
// agree with mvtnorm's pmvnorm under the implied correlation matrix in R
// (tests/reference/co_primary_binary_reference.inc).

#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::proportions::co_primary {

// The size axis: participants in the control group.
inline constexpr std::string_view size_axis = "participants_per_group";

// One endpoint's input to the orthant.
struct Endpoint {
    // Standardised distance between the expected statistic and its bound.
    double mean;
    // The treatment arm's share of the standard deviation of the difference.
    double loading;
};

// For each position of the shorter list: the endpoint at n control and r·n
// treatment participants, tested one-directionally at alpha_s.
std::vector<Endpoint> endpoints(std::span<const double> treatment, std::span<const double> control,
                                bool continuity, double n, double r, double alpha_s);

// The published examples of Vodir (2017), in table order.
std::vector<Fixture> vodir_2017();

}  // namespace sorvelt::proportions::co_primary

namespace sorvelt::proportions {

class CoPrimaryBinaryEndpoints final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The level of one endpoint's test (half of it two-sided, the side the
    // power counts) when an endpoint's treatment and control proportions are
    // the same: every endpoint must be shown, and that one is no more often
    // than at its level, however large the study. The effect is the lists,
    // which the engine does not read as one number on its null.
    std::optional<SizeNote> power_ceiling(const PowerContext& ctx,
                                          std::string_view axis) const override;
    // Weakest standardised effect, then the arm sizes.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Sozu's tables then Vodir's (co_primary_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::proportions
