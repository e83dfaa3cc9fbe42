#pragma once
// "means-dunnett-vs-control": K treatment arms and one shared control, every
// group of n participants, a normal outcome with one standard deviation σ.
// Each treatment is compared with the control by a t statistic on the
// variance pooled over all K + 1 groups, ν = (K + 1)(n − 1) degrees of
// freedom, against Dunnett's common critical value, which holds the
// family-wise error rate at α exactly (the statistics share the control mean
// and so have correlation ½). Power is per comparison (the noncentral t at
// Dunnett's critical value), for at least one comparison or for all, the last
// two with every arm at the same shift θ = √n·δ/σ (dist::Dunnett).
//
// Every power call prepares the Dunnett law afresh; nothing is kept.
//
// Accuracy: the critical value to about 2e-11 relative and the joint
// probabilities to about 1e-14 (dist::Dunnett); powers agree with
// mvtnorm::pmvt within its reported error and per-comparison powers with
// R's pt(…, ncp =) (methods/means/tests/reference/multi_arm_means_reference.inc).

#include <cstdint>
#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::means::dunnett {

// The design at n participants per group.
struct DunnettLayout {
    // n·(K + 1).
    double total;
    // (K + 1)(n − 1), fractional while n is.
    double df;
    // K rounded to the nearest whole number, within [0, 2³² − 1].
    std::uint32_t comparisons;
};

// "treatments" present and at least 2; at least one degree of freedom.
std::expected<DunnettLayout, ComputeError> layout(const IdMap<double>& nums, double n);

// Two-sided under the equality frame unless "tails" is "one_sided", as the
// justification and the derived rows read the request.
bool two_sided_in(const Selection& selection);

}  // namespace sorvelt::means::dunnett

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> dunnett_examples();

class DunnettVsControl final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in dunnett_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // A superiority or non-inferiority frame makes the test one-sided with the
    // margin subtracted or added; an equivalence frame is refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // Groups, total, degrees of freedom, then (with alpha) both Dunnett and
    // both Bonferroni critical values, the sidedness in force marked.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (dunnett_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in dunnett_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
