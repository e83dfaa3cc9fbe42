#pragma once
// "epi-matched-case-control-dupont": a matched case-control study of N cases,
// each matched to M controls, with a binary exposure compared by the
// conditional test of correlated proportions — McNemar's test for pairs,
// generalised to M controls a case (Dupont 1988). From the conditional odds
// ratio ψ, the controls' exposure probability p₀ and the within-set
// correlation φ of exposure, the cases' exposure p₁ solves p₁₀ = ψ·p₀₁ for
// the two discordant cells of a pair; the probabilities t_m that a set holds
// m exposed members give the mean and variance of the exposed cases under
// the null and under the alternative, and the power follows from the normal
// approximation.
//
// Accuracy: p₁ to the last bit of 80 halvings; powers agree with an R
// computation of the t_m from dbinom to about 1e-12
// (tests/reference/matched_dupont_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method.hpp"

namespace sorvelt::epidemiology {

namespace matched_dupont {

inline constexpr std::string_view size_axis = "cases";
inline constexpr double max_controls = 50;

// p₁ by 80 halvings of [0, 1]: the exposure of a case that, with the
// covariance φ·√(p₁q₁p₀q₀), makes the discordant cells p₁₀ = q₀p₁ − c and
// p₀₁ = q₁p₀ − c stand in the ratio ψ. p₀ itself when ψ is 1.
double case_exposure(double p0, double phi, double psi);

// The number of cases on the axis "cases": missing when absent, refused
// below 1 (a value that is not a number passes).
std::expected<double, ComputeError> need_size(const IdMap<double>& sizes);

// t₁ … t_M: the probability that a set of one case and its m controls holds
// exactly m exposed members, for the whole number M of controls.
std::vector<double> set_exposure_counts(double p0, double p1, double phi, int controls);

}  // namespace matched_dupont

// The method's own published examples in their published order.
std::vector<Fixture> matched_dupont_examples();

class MatchedCaseControlDupont final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in matched_dupont_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::optional<EffectNull> effect_null() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The cases' exposure, the marginal odds ratio, the share of informative
    // sets and the subjects in all.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (matched_dupont_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in matched_dupont_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::epidemiology
