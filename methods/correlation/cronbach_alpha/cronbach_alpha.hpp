#pragma once
// "reliability-cronbach-alpha": every subject answers a scale of K items and
// the scale's coefficient alpha ρ₁ is estimated. The test against a reference
// ρ₀ is Feldt's exact F-test: (1 − ρ̂)/(1 − ρ) follows F on n − 1 and
// (K − 1)(n − 1) degrees of freedom, so the power is an F tail at the critical
// value scaled by (1 − ρ₁)/(1 − ρ₀). The precision target sizes Feldt's
// two-sided exact-F interval around the planning value ρ₁.
//
// Accuracy: that of dist::f_cdf and dist::f_quantile. Against R's pf and qf
// the powers agree within 1e-15 and the half-widths within 3e-14 relative,
// from 3 to 1000 subjects and 2 to 100 items
// (tests/reference/cronbach_alpha_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace cronbach_alpha {

inline constexpr std::string_view size_axis = "participants";

// What the power and the half-width read, checked in this order.
struct Inputs {
    double reference;    // ρ₀
    double anticipated;  // ρ₁ = ρ₀ + difference
    double items;        // K
    double n;            // real during a search
    bool one_sided;
};

// "coefficient_alpha_null" (a coefficient alpha), "difference" (ρ₀ + d a
// coefficient alpha), "items" (at least 2), the subjects (at least 3) and the
// choice "tails" ("two_sided" when absent).
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// Feldt's two-sided interval at level α around ρ₁ from n subjects: its
// limits 1 − F_{1−α/2}·(1 − ρ₁) and 1 − F_{α/2}·(1 − ρ₁) on n − 1 and
// (K − 1)(n − 1) degrees of freedom.
struct Interval {
    double lower;
    double upper;
};
Interval feldt_interval(double rho1, double items, double n, double alpha);

}  // namespace cronbach_alpha

// The method's published examples in their published order.
std::vector<Fixture> cronbach_alpha_examples();

class CronbachAlpha final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in cronbach_alpha_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Feldt's exact F-test at the frame's level; one-sided in the direction of
    // ρ₁ − ρ₀.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Half the width of Feldt's interval around ρ₁; ρ₀ does not enter.
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Feldt's interval at the whole size and the upper critical sample alpha.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (cronbach_alpha_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in cronbach_alpha_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
