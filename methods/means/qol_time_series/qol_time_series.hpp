#pragma once
// "means-qol-time-series": two parallel groups compared on each subject's
// average score over T visits, the visits of one subject following a
// first-order autoregression (correlation ψ^k at a lag of k visits, variance
// γ at every visit), by the normal approximation under the request's
// analysis frame (Ruda and Ki). The average's variance is (γ/T)·m, m the
// variance factor below; the standard error of the difference of the two
// groups' mean averages is √((1 + 1/r)·γ·m/(T·n)) for n subjects in the
// control group and r·n in the treatment group.
//
// Accuracy: m to a few units in the last place for every T and |ψ| < 1
// (methods/means/tests/reference/qol_multisite_reference.inc, against R's quadratic form
// over the Toeplitz correlation matrix); power that of the normal law.

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/means/mean_difference.hpp"

namespace sorvelt::means::qol_time_series {

// The difference is treatment minus control.
inline constexpr mean_difference::TwoMeans arms{"mean_control", "mean_treatment"};

inline constexpr std::string_view size_axis = "participants_per_arm";

// m = 1 + 2 Σ_{t=1}^{h−1} ((T − t)/T) ψ^t, h = T rounded to the nearest whole
// number and clamped to [0, 2³² − 1]; 1 when h < 2. For ψ ≥ 0 the sum stops
// once its terms are lost against rounding, and a closed form takes over
// when that would take more than about a thousand terms (ψ near 1 with many
// visits); for ψ < 0 a closed form whose terms cannot cancel. Its cost does
// not grow with T.
double variance_factor(double visits, double psi);

// The standard error of the difference of the two groups' mean average
// scores, for per-visit variance gamma, T visits, autocorrelation psi, n in
// the control group and r·n in the treatment group.
double se(double gamma, double visits, double psi, double n, double r);

}  // namespace sorvelt::means::qol_time_series

namespace sorvelt::means {

// The method's published examples in their published order.
std::vector<Fixture> qol_time_series_examples();

class QolTimeSeries final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in qol_time_series_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // A standardised difference is scaled by √γ in the spelling the user
    // chose for the visit's variability (√variance_visit under "variance").
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (qol_time_series_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in qol_time_series_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::means
