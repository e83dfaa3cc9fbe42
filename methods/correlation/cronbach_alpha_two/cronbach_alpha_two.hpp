#pragma once
// "reliability-cronbach-alpha-two": do two scales have different coefficient
// alphas? The scales are taken by two independent groups (of sizes N₁ and
// N₂ = W·N₁) or both by the same N₁ subjects, whose total scores correlate
// at φ. Feldt and Ankenmann's test refers the ratio of the two estimated
// (1 − alpha) values to a central F whose degrees of freedom match the
// ratio's first two moments. Under the "fractional" convention scale 1 sits
// in the ratio's denominator and the degrees of freedom stay as computed;
// under "feldt_ankenmann" the scale expected to have the larger alpha sits
// there and the degrees of freedom are truncated to whole numbers, as Feldt
// and Ankenmann's tables are computed, which makes the power a step function
// of the size.
//
// Accuracy: the power is that of dist::f_cdf and dist::f_quantile at the
// moment-matched degrees of freedom, which are closed forms. Against R's pf
// and qf at the same formulas the powers agree within 4e-15 and the degrees
// of freedom within 6e-15 relative, under both conventions, in both designs
// and with unequal groups, and the sizes the engine finds are R's least
// whole sizes (tests/reference/cronbach_alpha_two_reference.inc).

#include <expected>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::correlation {

namespace cronbach_alpha_two {

// What the power reads, checked in this order.
struct Inputs {
    double alpha_1;      // ρ₁
    double alpha_2;      // ρ₂ = ρ₁ + difference
    double items_1;      // K₁
    double items_2;      // K₂
    bool dependent;      // both scales taken by the same subjects
    double allocation;   // W = N₂/N₁
    double correlation;  // φ, read in the dependent design only (else 0)
    double n_1;          // N₁, real during a search
    double n_2;          // N₂ = W·N₁, not rounded
    bool feldt_ankenmann;
    bool one_sided;
};

// "coefficient_alpha_1" (a coefficient alpha), "difference" (ρ₁ + d a
// coefficient alpha), "items_1" and "items_2" (at least 2 each), the choice
// "design", "allocation_ratio" (1 when absent; 1:1 in the dependent design),
// "correlation_between_scales" (in [0, 1), dependent design only), the size
// of group 1 with N₁, N₂ ≥ 6 and (K − 1)(N − 1) > 4 in each group, and the
// choices "f_convention" and "tails".
std::expected<Inputs, ComputeError> read(const PowerContext& ctx);

// The two degrees of freedom of the approximating F.
struct Df {
    double numerator;
    double denominator;
};

// Scale A in the ratio's denominator and scale B in its numerator, of sizes
// n and items K each. For large independent scales ((K − 1)(n − 1) above
// 1000 and K above 25 for both) the plain n_A − 1 and n_B − 1; otherwise
// the F matching the mean and variance of the ratio, the scores correlating
// at φ in the dependent design. Not truncated; may be negative, infinite or
// not a number for groups too small for the moments to exist.
Df feldt_ankenmann_df(double n_a, double items_a, double n_b, double items_b, bool dependent,
                      double correlation);

}  // namespace cronbach_alpha_two

// The method's published examples in their published order.
std::vector<Fixture> cronbach_alpha_two_examples();

class CronbachAlphaTwo final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in cronbach_alpha_two_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Feldt and Ankenmann's approximate F-test at the frame's level, under
    // the chosen convention; one-sided in the direction of ρ₂ − ρ₁.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The two degrees of freedom at the whole sizes, scale 1 in the
    // denominator and not truncated, whatever the convention.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (cronbach_alpha_two_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in cronbach_alpha_two_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::correlation
