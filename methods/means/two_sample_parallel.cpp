/*
 * Builds the common schema, converts between the ways of entering an effect, and turns a
 * control-arm size and ratio into t-test quantities, participant counts and sentence inputs. The
 * functions keep no state: the methods pass in their values and sizes and add their own labels.
 * The conversions share one pair of mean ids, so the sign of the difference is the same in both
 * directions. The ratio is always treatment over control.
 */
#include "methods/means/two_sample_parallel.hpp"

#include <cmath>

#include "methods/means/mean_difference.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/fixed_follow_up.hpp"

namespace sorvelt::means::two_sample {
namespace {

using reads::num_or_nan;

// The difference is treatment minus control.
constexpr mean_difference::TwoMeans arms{"mean_control", "mean_treatment"};

}  // namespace

// The caller's texts reach only the sd entry, and the modifiers only the targets; the rest is
// fixed here, so an edit shows in both methods.
ParameterSchema schema(std::string_view sd_label, std::string_view sd_help,
                       std::span<const std::string_view> admitted) {
    ParameterSchema s;
    s.params = {
        mean_difference::sd_param(sd_label, sd_help),
        mean_difference::difference_param(
            "The anticipated true difference between the group means (treatment minus control; "
            "positive favours treatment), in the units of the outcome. Under a margin frame this "
            "is the assumed true difference, which is often zero."),
        mean_difference::standardised_param(),
        mean_difference::mean_param("mean_control", "Control-group mean",
                                    "The anticipated mean of the outcome in the control group."),
        mean_difference::mean_param("mean_treatment", "Treatment-group mean",
                                    "The anticipated mean of the outcome in the treatment group."),
    };
    // The group takes the same pair of ids as the conversions below, so the means on the form are
    // the ones they read.
    s.groups.push_back(mean_difference::group(
        "Two group means", "Enter both anticipated means; the difference is derived.", arms));

    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants per arm (control arm when allocation is unequal)"));

    s.targets = targets::fixed_follow_up(std::nullopt, admitted);
    return s;
}

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values) {
    // The pair fixes the sign: a control mean of 220 and a treatment mean of 200 give −20.
    return mean_difference::to_canonical(group, variant, values, arms);
}

std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values) {
    return mean_difference::from_canonical(group, variant, values, arms);
}

std::optional<PooledT> pooled_t(double sd, double r, double n) {
    // One degree of freedom is lost for each estimated mean. With r = 1, n = 64 gives 126 and n =
    // 1.5 exactly 1, still accepted, while n = 1.4 gives 0.8 and is refused.
    const double df = (r + 1) * n - 2;
    // Written so that a size that is not a number is refused too: the t
    // quantile would otherwise be asked for an impossible df.
    if (!(df >= 1)) return std::nullopt;
    return PooledT{sd * std::sqrt((1 / r + 1) / n), df};
}

std::vector<DerivedExtra> derived_rows(const Values& values, const IdMap<double>& sizes,
                                       std::string_view other_key,
                                       const std::function<std::string()>& other_label,
                                       std::string total_label) {
    const auto it = sizes.find(size_axis);
    if (it == sizes.end()) return {};
    // For 395 controls at ratio 2 the rows are 790 and 1185; at ratio 1 only the total is shown.
    return arm_counts::rows(it->second, values.num("allocation_ratio").value_or(1.0),
                            other_key, other_label, std::move(total_label));
}

SentenceInputs sentence_inputs(const CanonicalSet& values, const DesignSize& size) {
    const double ratio = reads::allocation_ratio(values.nums);
    // A missing analysed size becomes 0 here, while the recruited size is handed on as it comes.
    return {num_or_nan(values.nums, "difference"), num_or_nan(values.nums, "sd"),
            sentence::arms_clause(size.analysed(size_axis).value_or(0), size.recruited(size_axis),
                                  ratio)};
}

}  // namespace sorvelt::means::two_sample
