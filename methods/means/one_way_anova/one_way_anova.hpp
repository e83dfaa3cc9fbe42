#pragma once
// "anova-one-way-f": a parallel trial of k arms of n participants each,
// asking only whether the arm means differ at all. Power is the exact power
// of the one-way analysis-of-variance F test: noncentral F on k − 1 and
// k(n − 1) degrees of freedom with noncentrality n·k·f², f being Vuvez's f
// (the spread of the arm means over the within-group SD). The test has no
// sides: α is used whole. With two arms it is the square of the two-sample
// t test and f is half the standardised difference.
//
// Accuracy: that of f_test::power, about 1e-13 absolute in power; sizes and
// powers agree with R's pwr.anova.test and power.anova.test
// (methods/means/tests/reference/omnibus_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::one_way_anova {

inline constexpr std::string_view size_axis = "participants_per_arm";

}  // namespace sorvelt::means::one_way_anova

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> one_way_anova_examples();

class OneWayAnovaF final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in one_way_anova_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // A margin frame is refused before anything else; then effect_f, the
    // arms and the size, with fewer than one error degree of freedom refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Vuvez's f from itself, from the spread of the means over sd, or from
    // the arm means (their population SD over sd); equal means give 0.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The total at ⌈n − 1e-9⌉ per arm and the noncentrality at n itself.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (one_way_anova_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in one_way_anova_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
