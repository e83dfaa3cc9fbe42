#pragma once
// "variance-between-subject" and "variance-total-replicated": one type for
// the two ids, chosen by its flag. Each compares the variability of a test
// product (T) with a reference (R) measured on subjects, by Ruda's modified
// large-sample test on a variance-components model: the between-subject
// variances σ²_BT and σ²_BR (first id) or the total variances σ²_BT + σ²_WT
// and σ²_BR + σ²_WR (second id), in a parallel design with replicates, a
// 2×2m replicated crossover or (totals only) a standard 2×2 crossover, for
// equality (one- or two-sided), non-inferiority and superiority by a margin.
// The effect is the log variance reduction of the compared variances; the
// size axis counts subjects per arm or per sequence, and a crossover's
// formulas run on n_s = n₁ + n₂ − 2.
//
// Accuracy: that of the normal law, about 1e-15 in power; powers agree with
// R's pnorm/qnorm to 1e-12 and sizes to the subject
// (tests/reference/component_variability_reference.inc).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace component_variability {

inline constexpr std::string_view size_axis = "subjects_per_group";

}  // namespace component_variability

// The published examples of one id in their published order.
std::vector<Fixture> component_variability_examples(bool total);

class ComponentVariability final : public Method {
public:
    // First: between-subject variances; second: total variances.
    explicit ComponentVariability(VariantFlag flag) : flag_(flag) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in component_variability_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // The components, the design's replicates and effective size, then the
    // MLS power under the run's frame.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The total SD of each product, and a crossover's effective size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (component_variability_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in component_variability_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    // Whether the total variances are compared (the second id).
    bool total() const { return flag_ == VariantFlag::second; }

private:
    VariantFlag flag_;
};

}  // namespace sorvelt::variances
