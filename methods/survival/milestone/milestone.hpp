#pragma once
// "survival-milestone": a two-arm time-to-event trial sized on survival at
// one fixed follow-up time, by the Wald test on the two Kaplan–Meier
// estimates — their difference, or the difference after a log,
// complementary log-log, arcsine square root or logit transformation —
// with Greenwood's variance in its large-sample form under the period
// model's entry and losses (Klein et al. 2007; Yung & Zov 2020). It solves
// for the participants in total, the power and the detectable log hazard
// reduction.

#include <expected>
#include <string_view>

#include "core/contract/method.hpp"
#include "methods/survival/nph/model.hpp"

namespace sorvelt::survival {

namespace milestone {

// The scale of the test; each transformation g increases with survival.
enum class Scale { difference, log, cloglog, arcsine, logit };

std::expected<Scale, ComputeError> scale_from_id(std::string_view id);
// g(S) and g′(S)².
double transformed(Scale scale, double s);
double slope_squared(Scale scale, double s);

struct Design {
    nph::Model model;
    // 0 < t ≤ K, with someone of each arm at risk there.
    double milestone = 0;
    bool one_sided = false;
    Scale scale = Scale::difference;
};

// The model, the milestone (its range, then who is at risk, then the
// survivals), the transformation and the sidedness; the first refusal is
// answered.
std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices);

}  // namespace milestone

class Milestone final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in milestone_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    std::string_view effect_param() const override;
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    std::expected<std::optional<double>, ComputeError> to_canonical(
        std::string_view group, std::string_view variant, const Values& values) const override;
    std::optional<std::vector<IdValue>> from_canonical(std::string_view group,
                                                       std::string_view variant,
                                                       const Values& values) const override;
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined in milestone_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in milestone_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
