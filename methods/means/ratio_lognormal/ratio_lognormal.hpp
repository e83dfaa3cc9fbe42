#pragma once
// "means-ratio-lognormal": a parallel-group comparison of a test and a
// reference group on a log-normally distributed outcome (a pharmacokinetic
// exposure such as AUC or Cmax). The analysis is the pooled-variance t test
// on the logarithms, on (r + 1)·n − 2 degrees of freedom for n reference and
// r·n test participants; the effect is the log of the ratio of geometric
// means, test over reference, entered as the ratio, a percent change or the
// log ratio; the spread is the standard deviation of the logs, entered as
// such or as the coefficient of variation. Under the frame modifier's
// equivalence frame with a margin of 1.25 it is the parallel bioequivalence
// design (two one-sided tests against 0.80 and 1.25).
//
// Accuracy: that of engine::t_frame_power; two-sided and equivalence (TOST)
// powers agree with the laws integrated over the sample deviation in R to
// 1e-12 absolute (worst seen 4e-15), sizes exactly
// (methods/means/tests/reference/lognormal_crossover_reference.inc).

#include <expected>

#include "core/contract/method.hpp"

namespace sorvelt::means {

// The method's own published examples in their published order.
std::vector<Fixture> ratio_lognormal_examples();

class RatioOfMeansLogNormal final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in ratio_lognormal_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Reads log_ratio, sd_log, the allocation ratio (1 when absent) and the
    // reference-arm size in that order; fewer than one degree of freedom is
    // refused.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    // The acceptance limits exp(∓|m|) of a margin m, then the test arm (with
    // unequal allocation) and the total.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (ratio_lognormal_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in ratio_lognormal_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
