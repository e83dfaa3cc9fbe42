#pragma once
// The scenario form the period-model methods share: its ten parameters and
// the effect group, the clause that describes it in a justification, the
// derived rows of event probabilities, arm sizes and expected events, the
// effect's two spellings, and the request values of published scenarios.

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/survival/nph/model.hpp"

namespace sorvelt::survival::nph {

struct Form {
    std::vector<ParamSpec> params;
    ParameterisationGroup effect;
};

// "periods", "entry", "accrual_periods", "accrual_pattern",
// "hazard_control", "hazard_ratio", "log_hazard_reduction", "effect_onset",
// "loss_control", "loss_treatment", and the group "effect".
Form form_params();

// The targets of a period-model method: the sample size, the power and the
// detectable effect; the precision refused with the method's reason, the
// assurance not admitted, the duration fixed by the form's periods.
std::vector<TargetAvailability> form_targets(std::string precision_reason);

// "over 36 periods with accrual over the first 12, with the control hazard,
// the effect's onset and the losses as listed period by period".
std::string form_clause(const CanonicalSet& values, const Reported& reported);

// The arms' event probabilities; with a total of at least 2 participants
// also the arm sizes (not rounded) and the events expected in all.
std::vector<DerivedExtra> shared_rows(const Model& model, std::optional<double> participants);

// The log hazard reduction of the chosen spelling; absent when its entry is
// missing or the hazard ratio is not above 0; another variant is refused.
std::expected<std::optional<double>, ComputeError> effect_to_canonical(std::string_view variant,
                                                                       const Values& values);
std::optional<std::vector<IdValue>> effect_from_canonical(std::string_view variant, double beta);

// A period-model method's own conversions: the group "effect" through the
// two above, any other group refused as unknown.
std::expected<std::optional<double>, ComputeError> group_to_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values);
std::optional<std::vector<IdValue>> group_from_canonical(std::string_view group,
                                                         std::string_view variant,
                                                         const Values& values);

// The shared form of a published example: the control hazards and onsets of
// K periods, uniform staggered entry over A periods (A = 0: everyone at
// once), the proportion q lost per period in each arm, one-sided 0.025.
RawValues raw_form(const std::vector<double>& hazard_control, const std::vector<double>& onset,
                   unsigned accrual_periods, double loss);

// Zhao, Vodir, Leon & Anderson's 36-month scenarios "ph", "delay3",
// "delay6" and "crossing" at 698 participants; another name is a
// programming error.
RawValues zhao_scenario(std::string_view name);

}  // namespace sorvelt::survival::nph
