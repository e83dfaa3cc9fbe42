#pragma once
// "reference-interval-normal": a study that establishes a reference interval
// from normally distributed measurements, sized so that the confidence
// interval of each reference limit is no wider than a fraction ρ of the
// reference interval. W_CI = 2z_α√((z² + 2)/(2N)) against W_RI = 2t√((N + 1)/N)
// with t on N − 1 degrees of freedom (the exact route, the default) or
// 2z√((N + 1)/N) (the normal route), or Machin's large-sample equation 21.6,
// W_CI = 2z_α√(3/N) against 2z. Precision only: power is refused.
//
// Accuracy: closed forms in double precision with the normal and t
// quantiles; sizes agree with the same forms from R's qnorm and qt to the
// unit (tests/reference/reference_interval_normal_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace reference_interval_normal {

inline constexpr std::string_view size_axis = "participants";

struct Margin {
    // ρ = W_CI / W_RI.
    double relative;
    // The width of one reference limit's confidence interval, in SDs.
    double confidence_width;
    // The width of the reference interval, in SDs.
    double reference_width;
};

// The margin at N (unrounded) for the route "large_sample", "t_exact" or
// any other (the normal route), the coverage c and the level α.
Margin margin_of_error(std::string_view route, double n, double coverage, double alpha);

// The smallest size from which the exact-t margin decreases: the first n
// from 2 with ρ(n) > ρ(n + 1), 66 after 64 sizes without a decrease.
double exact_route_floor(double coverage, double alpha);

}  // namespace reference_interval_normal

class ReferenceIntervalNormal final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in reference_interval_normal_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // Refused: the design runs no test.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // The large-sample constant 3 away from 95% coverage.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    // The margin in percent and the two widths at the whole size.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in reference_interval_normal_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in reference_interval_normal_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
