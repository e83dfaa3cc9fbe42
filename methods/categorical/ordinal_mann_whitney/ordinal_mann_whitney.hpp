#pragma once
// "ordinal-mann-whitney": a two-group parallel trial whose outcome is an
// ordered scale of K categories (category 1 the best), analysed by the
// Wilcoxon–Mann–Whitney test corrected for ties, from both groups' category
// distributions and no proportional-odds assumption. The effect is the
// competing probability π = P(treated better) + ½·P(tie); the power is Zhao,
// Rahardja and Qu's normal approximation with Z = |π − ½|·√(12λ(1 − λ)N/t),
// λ the treatment share and t = 1 − Σp̄³ over the pooled distribution.
//
// Accuracy: closed form in the normal law, about 1e-15 relative in power;
// π and t agree with enumeration over every pair of subjects' categories to
// 1e-14, the power with a simulation of scipy's mannwhitneyu to 0.01
// (tests/reference/ordinal_mann_whitney_reference.inc).

#include <expected>
#include <span>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::categorical {

namespace ordinal_mann_whitney {

// π = Σᵢ pᵢ·(Hᵢ + ½qᵢ), Hᵢ the treatment probability of the categories better
// than i, for scaled control p and treatment q of one length.
double competing_probability(std::span<const double> control, std::span<const double> treatment);

}  // namespace ordinal_mann_whitney

class OrdinalMannWhitney final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in ordinal_mann_whitney_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // "competing_probability", derived from the two lists: the detectable
    // effect is refused.
    std::string_view effect_param() const override;
    // The control list then the treatment list (each scaled), their lengths,
    // the allocation ratio, π away from ½, the tie factor above 0, the size
    // (at least 1, unrounded), then the sidedness; one-sided, the test takes
    // the direction the lists point.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // No parameterisation group: every group is unknown.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // π, the Mann–Whitney odds while 0 < π < 1, the tie factor and the
    // treatment group at a size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (ordinal_mann_whitney_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in ordinal_mann_whitney_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::categorical
