#pragma once
// "diagnostic-roc-auc-two-independent" and "diagnostic-roc-auc-two-paired":
// two diagnostic tests' areas under the ROC curve compared, over the whole
// curve or a range of false-positive rates (the areas on McClish's full-area
// scale), each test scoring its own sample or both scoring the same
// participants with the correlations of their scores among the diseased and
// the non-diseased. A rating scale takes Obuchowski & McClish's binormal
// variances and covariances, a continuous score Hanley & McNeil's variance
// and, paired, their 1983 table of area correlations. The power is the
// z-test's on θ₂ − θ₁ with V₀ under the null (both areas test 1's) and V_A
// under the alternative, only the tail in the anticipated direction counting
// (PASS chapter 265); sized in diseased participants (per test when the
// samples are separate), the non-diseased at a fixed ratio R.
//
// Accuracy: that of the binormal core (methods/diagnostic/roc.hpp) and of
// norm_cdf; the paired variances and covariances agree with pROC's
// Obuchowski & McClish functions to 1e-13
// (tests/reference/roc_two_reference.inc).

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/diagnostic/roc_setting.hpp"

namespace sorvelt::diagnostic {

// Which comparison the type serves; its byte is the variant byte of the
// catalogue's plan.
enum class RocDesign : std::uint8_t { independent = 0, paired = 1 };

namespace roc_two {

// The size axis of the design: the diseased per test, or the diseased each
// scored by both tests.
std::string_view axis_of(RocDesign design);

// What the power, the warnings and the derived rows read of a request.
struct TwoAreaVariances {
    roc_one::Setting setting;
    roc_one::RocIndex first;
    roc_one::RocIndex second;
    // V₀ and V_A of θ̂₂ − θ̂₁ per diseased participant.
    double variance_null;
    double variance_alternative;
    // θ₂ − θ₁ on the index scale.
    double index_difference;
};

// The setting, "auc_1" and "difference" (test 2's area checked under
// "difference"), paired the two correlations (0 when absent) within [−1, 1];
// the first refusal in that order.
std::expected<TwoAreaVariances, ComputeError> variances(RocDesign design,
                                                        const IdMap<double>& numbers,
                                                        const IdMap<std::string>& choices);

// The size on the axis, not rounded: missing when absent, refused below 2.
std::expected<double, ComputeError> count(const IdMap<double>& sizes, std::string_view axis);

}  // namespace roc_two

class RocTwo final : public Method {
public:
    explicit RocTwo(RocDesign design) : design_(design) {}

    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in roc_two_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Φ((√n·|θ₂ − θ₁| − z·√V₀)/√V_A) at n diseased (per test).
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // Paired with a continuous score: the edges of Hanley & McNeil's table.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The group "effect": test 2's area or the difference, the difference
    // canonical.
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The partial areas, the intercepts and the two variances, then at a size
    // the non-diseased and the total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (roc_two_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in roc_two_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;

    RocDesign design() const { return design_; }

private:
    RocDesign design_;
};

}  // namespace sorvelt::diagnostic
