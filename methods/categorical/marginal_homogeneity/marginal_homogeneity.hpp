#pragma once
// "categorical-marginal-homogeneity": a before-and-after study in which each
// of N subjects is classified into one of r categories twice, its shift
// table tested for symmetry by Bowker's test (Ruda's Stuart–Maxwell test) on
// r(r − 1)/2 degrees of freedom; with two categories it is McNemar's test.
// The effect is the shift discrepancy Δ = Σ_{i<j} (p_ij − p_ji)²/(p_ij + p_ji),
// entered as one number; the statistic is noncentral chi-square with
// noncentrality N·Δ.
//
// Accuracy: that of categorical::chi_square_power, about 1e-13 absolute in
// power; powers and sizes agree with R's pwr.chisq.test at w = √Δ
// (methods/categorical/tests/reference/chi_square_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::categorical {

namespace marginal_homogeneity {

// The size axis.
inline constexpr std::string_view axis = "participants_total";

// The degrees of freedom of Bowker's test on r categories, r(r − 1)/2.
inline constexpr double df_of(double categories) {
    return (categories - 1) * categories / 2;
}

}  // namespace marginal_homogeneity

class MarginalHomogeneity final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in marginal_homogeneity_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The categories, Δ and the size are all looked up before any is judged:
    // at least two categories, Δ above 0, at least one subject.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The degrees of freedom and, at a size, the noncentrality N·Δ.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (marginal_homogeneity_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in marginal_homogeneity_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::categorical
