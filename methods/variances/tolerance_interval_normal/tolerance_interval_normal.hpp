#pragma once
// "tolerance-interval-normal": the size of a sample of normal data for a
// tolerance interval x̄ ± ks (two-sided) or a limit x̄ + ks or x̄ − ks
// (one-sided) covering at least P of the population with confidence 1 − α,
// by Guenther's criterion: the achieved coverage exceeds P + δ with
// probability at most α′, and the power reported is 1 − α′. The two-sided
// interval is exact by default (the exact factor and Odeh and Owen's
// coverage integral) or by Howe's factor and relation; the one-sided limit
// by the noncentral t (tolerance_factors.hpp).
//
// Accuracy: against SciPy (Odeh and Owen's integral by quad and brentq, nct,
// chi2) powers agree within 3e-12 on the exact path, 5e-13 one-sided and
// 1e-13 by Howe's relation, factors within 5e-11 relative, sizes to the
// observation (tests/reference/tolerance_interval_normal_reference.inc; the
// tests hold them to 1e-7).

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"

namespace sorvelt::variances {

namespace tolerance_interval_normal {

inline constexpr std::string_view size_axis = "participants";

}  // namespace tolerance_interval_normal

// The method's own published examples in their published order.
std::vector<Fixture> tolerance_interval_normal_examples();

class ToleranceIntervalNormal final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in tolerance_interval_normal_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    // 1 − α′, the probability that the achieved coverage stays at or below
    // P + δ, at the run's α.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    TargetStatement target_statement() const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    // The factor k, the bound P + δ and the exceedance probability α′; what
    // cannot be computed is left out.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (tolerance_interval_normal_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in tolerance_interval_normal_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::variances
