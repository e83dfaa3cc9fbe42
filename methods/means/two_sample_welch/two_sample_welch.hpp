#pragma once
// "means-two-sample-welch": a parallel two-arm trial with a continuous
// outcome whose arms may have different standard deviations. Power is the
// exact noncentral-t power of Welch's unequal-variance t test at the
// Welch–Satterthwaite degrees of freedom, under the run's analysis frame;
// the precision target sizes the same interval to a half-width.
//
// Accuracy: that of engine::t_frame_power at real degrees of freedom, about
// 1e-13 absolute in power; sizes and half-widths agree with SciPy to the
// participant (tests/reference/welch_reference.inc).

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/means/mean_difference.hpp"

namespace sorvelt::two_sample_welch {

// What power and half-width start from: the effect, its standard error and
// the degrees of freedom.
struct Design {
    double effect;
    double se;
    double df;
};

// With r the allocation ratio (1 when absent), n_c the control-arm size and
// n_t = r·n_c, a = sd_control²/n_c and b = sd_treatment²/n_t:
// se = √(a + b), ν = (a + b)²/(b²/(n_t − 1) + a²/(n_c − 1)), not rounded.
// missing_parameter for difference, sd_control, sd_treatment, then the size;
// fewer than two participants in either arm is refused.
std::expected<Design, ComputeError> design(const IdMap<double>& nums, const IdMap<double>& sizes);

// The difference is treatment minus control. Without one standard deviation
// there is nothing to standardise by: the group has no standardised variant.
inline constexpr means::mean_difference::TwoMeans arms{"mean_control", "mean_treatment"};
inline constexpr std::string_view unspelled = "standardised";

}  // namespace sorvelt::two_sample_welch

namespace sorvelt::means {

// The method's own published examples in their published order, whatever
// modifiers they apply; fixtures() keeps those the catalogue can run.
std::vector<Fixture> two_sample_welch_examples();

class TwoSampleMeansWelch final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in two_sample_welch_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<double, ComputeError> half_width(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (two_sample_welch_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in two_sample_welch_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
