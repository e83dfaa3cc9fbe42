#pragma once
// "reference-interval-nonparametric": a study that establishes a reference
// interval from the ranks of measurements that cannot be made normal, sized
// so that each reference limit's confidence interval is no wider than a
// fraction ρ of the reference interval. Machin's equation 21.14:
// ρ = (z_α / z)·√(√3·η / N), with η = √((α/2)(1 − α/2)) / φ(z_α) the
// rank-based inflation of the normal-theory standard error. Precision only:
// power is refused; sizes too small for ranked limits are warned about, never
// refused.
//
// Accuracy: a closed form in double precision with the normal quantile;
// sizes agree with ⌈√3·η·z_α²/(z²ρ²)⌉ from R's qnorm and dnorm to the unit
// (tests/reference/reference_interval_nonparametric_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace reference_interval_nonparametric {

inline constexpr std::string_view size_axis = "participants";

// What a computation reads: the size as requested, the coverage and α.
struct Design {
    double n;
    double coverage;
    double alpha;
};

// The design from the power context, or the refusal of the coverage or the
// size, in that order.
std::expected<Design, ComputeError> read_design(const PowerContext& ctx);

struct Margin {
    // η, the rank-based inflation of the normal-theory standard error.
    double eta;
    // W_CL = 2ηz_α/√N, in standard deviations.
    double confidence_width;
    // ρ = W_CL / W_RI.
    double relative;
};

// Equation 21.14 at the design.
Margin margin_of(const Design& d);

// Equation 21.9: the rank of the lower confidence limit of the lower
// reference limit.
double lower_confidence_rank(const Design& d);

}  // namespace reference_interval_nonparametric

class ReferenceIntervalNonparametric final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in reference_interval_nonparametric_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // A lower reference limit below the first rank, or else its lower
    // confidence limit below it; at most one.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The margin in percent, the two widths, η and the confidence rank.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in reference_interval_nonparametric_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in reference_interval_nonparametric_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
