#pragma once
// "reliability-icc": each of N subjects is measured K times and the
// intraclass correlation ρ of a one- or two-way random-effects analysis of
// variance is tested against a reference ρ₀ by Walter, Eliasziw and Donner's
// exact F-test: the mean-square ratio over F(ρ) = 1 + Kρ/(1 − ρ) follows F on
// N − 1 and (K − 1)(N − b) degrees of freedom, b = 0 one-way and 1 two-way.
// The precision target sizes the exact-F interval's half-width at the
// planning value (Shrout and Fleiss; Virevi), or the Wald interval's
// half-width reached with an assurance probability (Zou 2012).
//
// Accuracy: that of dist::f_cdf, dist::f_quantile and the normal law.
// Against R's pf, qf and qnorm the powers agree within 1e-13 and the
// half-widths within 1e-13 relative, from 3 to 2000 subjects and 2 to 20
// observations (tests/reference/icc_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace icc {

inline constexpr std::string_view size_axis = "participants";

// What the power and the half-width read, checked in this order.
struct Inputs {
    double reference;     // ρ₀
    double anticipated;   // ρ₁ = ρ₀ + difference
    double observations;  // K, real during a search on it
    double n;             // real during a search
    double b;             // residual degrees of freedom lost per observation
    bool one_sided;
};

// "icc_null" (in [0, 1)), "difference" (ρ₀ + d in [0, 1)),
// "observations_per_subject" (at least 2), the subjects (at least 3), the
// choice "anova_model" ("one_way" when absent) and "tails" ("one_sided" when
// absent).
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// 0 for "one_way", 1 for "two_way"; any other option refused.
std::expected<double, ComputeError> model_b(std::string_view option);

// The probability that the realised half-width of the two-sided Wald
// interval at level α is at most w, for ρ, K and N (Zou).
double assurance_at(double rho, double k, double n, double alpha, double w);

// The exact-F interval around ρ₁ at level α: limits from F(ρ₁) divided by
// the upper quantile on (ν₁, ν₂) and multiplied by the one on (ν₂, ν₁).
struct Interval {
    double lower;
    double upper;
};
Interval exact_interval(double rho1, double k, double n, double b, double alpha);

}  // namespace icc

// The method's published examples in their published order.
std::vector<Fixture> icc_examples();

class Icc final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in icc_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The exact F-test at the frame's level, in the direction of ρ₁ − ρ₀
    // when one-sided.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The chosen rule's half-width of the two-sided interval.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The exact-F interval, the one-sided critical ratio and, under the
    // assured rule, the assurance reached, at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (icc_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in icc_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
