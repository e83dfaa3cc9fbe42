#pragma once
// "anova-repeated-measures": k parallel arms of n subjects each, every
// subject assessed repeatedly; each subject's baseline-adjusted scores are
// reduced by the subject's own regression on time to its intercept or its
// slope, and the arms are compared pairwise on that summary by t tests at a
// Bonferroni level — the family-wise α split equally over the chosen family
// of c comparisons. With σ* the SD of the summary, one comparison has
// standard error σ*·√(2/n) and is tested at α/c under the run's frame, by the
// normal approximation or the exact t on k(n − 1) degrees of freedom.
// σ* is entered, or composed for measurements at times 1 … m spaced
// `interval` apart as √(σ_between² + σ_within²·share), share below.
//
// Accuracy: that of engine::normal_frame_power and engine::t_frame_power,
// about 1e-13 absolute in power; exact-t powers agree with R's pt(…, ncp =)
// (methods/means/tests/reference/multi_arm_means_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::means::repeated_measures_anova {

inline constexpr std::string_view size_axis = "participants_per_group";

// The factor by which the within-subject variance enters the variance of the
// summary: 12/((m² − 1)·m·interval²) for "slope", 2(2m + 1)/((m − 1)·m) for
// "intercept". m < 2 is refused on "measurements", any other summary on
// "summary".
std::expected<double, ComputeError> error_share(std::string_view summary, double m,
                                                double interval);

// The comparisons the level is spent over among k arms: 1 for "single",
// k − 1 for "versus_control", k(k − 1)/2 for "all_pairs"; any other family is
// refused on "comparisons".
std::expected<double, ComputeError> comparisons_in(std::string_view family, double k);

// Zur, Ruv & Vodir's Table 4.1 (labor pain, compound symmetry at three
// correlations) as three sample-size examples on the composed slope SD.
std::vector<Fixture> zur_ruv_vodir_table_4_1();

}  // namespace sorvelt::means::repeated_measures_anova

namespace sorvelt::means {

// The method's own published examples in their published order: Ruda's five,
// then zur_ruv_vodir_table_4_1.
std::vector<Fixture> repeated_measures_anova_examples();

class RepeatedMeasuresAnova final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in repeated_measures_anova_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The power of one pairwise comparison.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // A standardised difference is multiplied by σ* as the chosen spelling of
    // the SD gives it, composed from the components when they are chosen.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (repeated_measures_anova_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in repeated_measures_anova_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
