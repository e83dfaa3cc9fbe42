#pragma once
// What the two parallel-arm comparisons of means (the pooled-variance t test
// and the known-variance z test) share: the schema they both publish, the
// conversions of the effect group "effect", the allocation ratio, the arm
// counts behind their derived rows and the inputs of their justification.
// Each method keeps its own texts and message keys; these functions hold the
// structure and the arithmetic once.

#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_value.hpp"
#include "core/values/parameter_schema.hpp"

namespace sorvelt::means::two_sample {

// The one size axis: the control arm when allocation is unequal.
inline constexpr std::string_view size_axis = "participants_per_arm";

// sd, difference, standardised_difference, mean_control, mean_treatment; the
// group "effect" with the variants difference, standardised and means; the
// axis; the six targets. Only the standard deviation's texts differ between
// the two tests. The assurance entry follows the modifiers the test admits.
ParameterSchema schema(std::string_view sd_label, std::string_view sd_help,
                       std::span<const std::string_view> admitted);

// The canonical difference from the chosen variant: the difference itself,
// standardised difference × sd, or treatment mean − control mean; absent when
// an entry the variant needs is missing. Another group, or another variant of
// "effect", is unknown_parameterisation.
std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values);

// The variant's own entries from the canonical difference (and sd or control
// mean where the variant needs them); absent when they cannot be expressed.
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values);

// The pooled-variance t test at a control-arm size n (real during a search)
// with r times as many in the other arm: ν = (r + 1)·n − 2 degrees of
// freedom and the standard error sd·√((1/r + 1)/n) of the difference. Absent
// when ν is below 1 or not a number, which each method refuses in its own words.
struct PooledT {
    double se;
    double df;
};
std::optional<PooledT> pooled_t(double sd, double r, double n);

// The derived rows for the control-arm size n and ratio r ("allocation_ratio",
// 1 when absent), with the labels each method renders under its own keys: the
// other arm's ⌈r·n − 1e-9⌉ under other_key only when |r − 1| > 1e-12, then
// "participants_total" ⌈n − 1e-9⌉ + ⌈r·n − 1e-9⌉. None without a size on the
// axis. The other arm's label is rendered only when its row is shown.
std::vector<DerivedExtra> derived_rows(const Values& values, const IdMap<double>& sizes,
                                       std::string_view other_key,
                                       const std::function<std::string()>& other_label,
                                       std::string total_label);

// What both justification sentences read: the canonical difference and sd
// (not a number when absent), and the arms clause of the analysed (and
// recruited) control-arm size at the allocation ratio.
struct SentenceInputs {
    double difference;
    double sd;
    std::string arms;
};
SentenceInputs sentence_inputs(const CanonicalSet& values, const DesignSize& size);

}  // namespace sorvelt::means::two_sample
