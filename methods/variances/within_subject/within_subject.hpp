#pragma once
// "variance-within-subject": the within-subject (intra-subject) variability of
// a test product (T) against a reference (R) from replicate measurements, in a
// parallel design where each subject receives one product m times or in a
// 2×2m replicated crossover where each receives both m times each. The test
// is the F test of s²_WT/s²_WR under every analysis frame (equality one- or
// two-sided, Ruda's non-inferiority and superiority by a margin, his
// similarity test as two one-sided F tests). The effect is the log variance
// reduction ln(σ²_WR/σ²_WT); the size axis counts the reference arm (or
// sequence), the test side holds allocation_ratio times as many.
//
// Accuracy: that of f_cdf and f_quantile, about 1e-13 in power; powers agree
// with R's pf/qf to 1e-12 and sizes to the subject
// (tests/reference/within_subject_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace within_subject {

inline constexpr std::string_view size_axis = "subjects_per_group";
inline constexpr std::string_view crossover = "replicated_crossover";

}  // namespace within_subject

// The method's own published examples in their published order.
std::vector<Fixture> within_subject_examples();

class VarianceWithinSubject final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in within_subject_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The F test on the design's degrees of freedom under the run's frame:
    // (m − 1)·k·n and (m − 1)·n in parallel, (m − 1)(n + k·n − 2) for both
    // products in the crossover, n and k·n unrounded.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The degrees of freedom of each product and the observations in all, at
    // whole subjects.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (within_subject_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in within_subject_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
