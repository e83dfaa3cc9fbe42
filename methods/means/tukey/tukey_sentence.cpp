// The justification sentence of "means-tukey-all-pairs".

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/means/tukey/tukey.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Builds the sentence from the inside out: the recruitment, power and per-comparison phrases are
// rendered first and then inserted as arguments into the outer template. No error can be returned
// from here, so a missing number is carried as NaN and a missing size as 0.
std::string TukeyAllPairs::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // The wording speaks of a distance between means, so the sign is dropped, as it is in the
    // power calculation.
    const double delta = std::fabs(num_or_nan(values.nums, "mean_difference"));
    const double alpha = num_or_nan(values.nums, "alpha");
    const double k = num_or_nan(values.nums, "groups");
    // Kept as an optional beside n because the 0 substituted below cannot by itself be told from a
    // real size; the per-comparison clause tests this value instead.
    const std::optional<std::int64_t> analysed = size.analysed(multi_arm::per_group_axis);
    const std::int64_t n = analysed.value_or(0);
    const std::string recruited = multi_arm::recruited_per_group_under(
        "kernel.means-tukey-all-pairs", size.recruited(multi_arm::per_group_axis));

    // One argument list serves all four templates, each using the names it needs. With five
    // groups, others is 4, which is both the number of equal groups and the number of pairs
    // involving the one set apart. The list is initialised directly from braces, so its elements
    // live as long as this local variable.
    const std::initializer_list<i18n::NamedArg> power_args = {
        sentence::power_arg(achieved),
        {"delta", Arg::num(delta)},
        {"others", Arg::num(k - 1)},
        {"ceiling", Arg::num(1 - alpha)},
    };
    // The definition comes from the reported choices, while the numbers come from the canonical
    // values. The fallback matches the one used by the power calculation.
    const std::string_view definition = reported.choice("power_definition", "per_comparison");
    std::string power_phrase;
    if (definition == "any_pair") {
        power_phrase = i18n::render(
            "kernel.means-tukey-all-pairs.clause.power.any_pair",
            "a probability of {power}% that at least one of the {others} pair{others||s} involving "
            "it is "
            "declared different, with one group at a true difference of {delta} from the other "
            "{others}, which are assumed equal",
            power_args);
    } else if (definition == "all_pairs") {
        power_phrase = i18n::render(
            "kernel.means-tukey-all-pairs.clause.power.all_pairs",
            "a probability of {power}% that all {others} pair{others||s} involving it are declared "
            "different, with one group at a true difference of {delta} from the other {others}, "
            "which are assumed equal",
            power_args);
    } else if (definition == "coverage_and_narrowness") {
        power_phrase = i18n::render(
            "kernel.means-tukey-all-pairs.clause.power.coverage_and_narrowness",
            "a probability of {power}% that the simultaneous confidence intervals cover every "
            "true difference and are each narrower than {delta}, so that every pair of groups "
            "differing by at least {delta} is declared different (Hsu 1996) — a bound that holds "
            "for every configuration of true means and cannot exceed {ceiling}",
            power_args);
    } else {
        // Serves per-comparison power and also any unrecognised name, which the power calculation
        // would refuse.
        power_phrase = i18n::render(
            "kernel.means-tukey-all-pairs.clause.power.per_pair",
            "{power}% power for the comparison between any two nominated groups whose true means "
            "differ by {delta}",
            power_args);
    }

    // Stays empty when the level cannot be worked out. Its template opens with a comma and the
    // outer one closes with the full stop, so the sentence reads correctly with or without it.
    std::string per_comparison;
    if (analysed) {
        const auto design = tukey::layout(values.nums, static_cast<double>(n));
        // A refused layout is treated like a critical value that cannot be computed: the clause is
        // dropped and the error is not passed on.
        const std::optional<double> q =
            design ? tukey::critical_value(*design, alpha) : std::optional<double>();
        if (q) {
            per_comparison = i18n::render(
                "kernel.means-tukey-all-pairs.clause.per_comparison",
                ", so that each pair is tested at what a single t test would call {alpha}",
                {{"alpha", Arg::num(tukey::alpha_per_comparison(*q, design->df))}});
        }
    }
    // The totals are formed here from k and the analysed size: eight groups of 10 give 80
    // participants and 8·7/2 = 28 pairs. Recruitment appears only through its own phrase and does
    // not enter the total.
    return i18n::render(
        "kernel.means-tukey-all-pairs.sentence",
        "A parallel trial of {k} group{k||s} requires {n} participant{n||s} per group{recruited} — "
        "{total} "
        "in total — to give {power_phrase}, assuming a within-group standard deviation of {sd}. "
        "All {pairs} pairwise comparison{pairs||s} are made by Tukey's procedure, two-sided, which "
        "holds "
        "the family-wise type I error rate at {alpha} exactly through the studentised range "
        "rather than by a Bonferroni bound{per_comparison_phrase}.",
        {{"k", Arg::num(k)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::num(k * static_cast<double>(n))},
         {"power_phrase", Arg::from(power_phrase)},
         {"sd", Arg::num(num_or_nan(values.nums, "sd"))},
         {"pairs", Arg::num(k * (k - 1) / 2)},
         {"alpha", Arg::num(alpha)},
         {"per_comparison_phrase", Arg::from(per_comparison)}});
}

}  // namespace sorvelt::means
