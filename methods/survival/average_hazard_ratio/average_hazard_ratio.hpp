#pragma once
// "survival-average-hazard-ratio": the log-rank test under piecewise
// proportional hazards sized by the average hazard ratio — the average of
// the log hazard ratios of the study's pieces weighted by the events
// expected in each — with the statistic's information taken under the null
// and under the alternative in Lachin & Foulkes's form, as gsDesign2's AHR
// method (Mukhopadhyay et al. 2020; Zhao et al. 2025). It solves for the
// participants in total, the power and the detectable log hazard reduction.

#include <expected>

#include "core/contract/method.hpp"
#include "methods/survival/nph/model.hpp"

namespace sorvelt::survival {

namespace average_hazard_ratio {

struct Design {
    nph::Model model;
    bool one_sided = false;
};

// Per participant of the trial.
struct Average {
    double log_ahr = 0;
    // Information of the log-rank statistic under the alternative and under
    // the null.
    double info_alternative = 0;
    double info_null = 0;
    // The probability that a participant's event is observed, over the
    // pieces that expect events.
    double events = 0;
};

std::expected<Design, ComputeError> design_from(const IdMap<double>& nums,
                                                const IdMap<std::vector<double>>& vectors,
                                                const IdMap<std::string>& choices);

// The pieces are the maximal runs of periods whose hazards and losses in
// both arms stay within 1e-12 of the run's first period. A piece expecting
// events with no hazard in an arm, and a study expecting no events, are
// refused on "hazard_control".
std::expected<Average, ComputeError> average(const nph::Model& model);

// The request values of one design of Mukhopadhyay et al.'s example, in
// half-month periods: a control median of 7 months, no effect for two months
// then a hazard ratio of 0.625, uniform entry, two-sided 0.05.
RawValues mukhopadhyay_design(double participants, double accrual_months, double follow_up_months);

}  // namespace average_hazard_ratio

class AverageHazardRatio final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in average_hazard_ratio_schema.cpp.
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
    // Defined in average_hazard_ratio_examples.cpp.
    std::vector<Fixture> fixtures() const override;
    // Defined in average_hazard_ratio_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::survival
