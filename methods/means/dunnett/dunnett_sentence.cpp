// The justification sentence of "means-dunnett-vs-control".

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/means/dunnett/dunnett.hpp"
#include "methods/means/multi_arm_comparisons.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// The power and sidedness clauses are rendered first, each under its own catalogue key, and then
// dropped into the main sentence as finished text. A translation can therefore word each clause
// separately, but every template has to keep the placeholder names used here.
std::string DunnettVsControl::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double achieved) const {
    const double treatments = num_or_nan(values.nums, "treatments");
    // A missing analysed size becomes 0, so the sentence would read "0 participants" and not fail.
    const std::int64_t n = size.analysed(multi_arm::per_group_axis).value_or(0);
    const std::string recruited = multi_arm::recruited_per_group_under(
        "kernel.means-dunnett-vs-control", size.recruited(multi_arm::per_group_axis));
    // One argument list serves the three clauses; the per-comparison template simply leaves {k}
    // unused. The difference is printed without its sign, so −0.5 reads as 0.5.
    const std::initializer_list<i18n::NamedArg> power_args = {
        sentence::power_arg(achieved),
        {"delta", Arg::num(std::fabs(num_or_nan(values.nums, "mean_difference")))},
        {"k", Arg::num(treatments)},
    };
    // A selection without a power definition is worded per comparison. So is an unrecognised one,
    // through the last branch below.
    const std::string_view definition = reported.choice("power_definition", "per_comparison");
    std::string power_phrase;
    if (definition == "all_pairs") {
        power_phrase = i18n::render("kernel.means-dunnett-vs-control.clause.power.all_pairs",
                                    "a probability of {power}% that all {k} comparison{k||s} "
                                    "reject, with every treatment arm "
                                    "at a true difference from the control of {delta}",
                                    power_args);
    } else if (definition == "any_pair") {
        power_phrase = i18n::render(
            "kernel.means-dunnett-vs-control.clause.power.any_pair",
            "a probability of {power}% that at least one of the {k} comparison{k||s} rejects, with "
            "every treatment arm at a true difference from the control of {delta}",
            power_args);
    } else {
        power_phrase = i18n::render(
            "kernel.means-dunnett-vs-control.clause.power.per_comparison",
            "{power}% power for each comparison with the control, at a true difference of "
            "{delta}",
            power_args);
    }
    // Sidedness is asked of the helper with the whole selection and not read from "tails" alone,
    // because a margin frame is one-sided whatever "tails" says.
    const std::string sided =
        dunnett::two_sided_in(reported.selection)
            ? i18n::render("kernel.means-dunnett-vs-control.clause.sided.two", "two-sided")
            : i18n::render("kernel.means-dunnett-vs-control.clause.sided.one", "one-sided");
    // The total counts the control as one more group and multiplies the analysed size, not the
    // recruited one: two treatments at 55 give 3 × 55 = 165, even when 61 per group are recruited.
    return i18n::render(
        "kernel.means-dunnett-vs-control.sentence",
        "A parallel trial of {k} treatment arm{k||s} and one control requires {n} "
        "participant{n||s} per "
        "group{recruited} — {total} in total — to give {power_phrase}, assuming a within-group "
        "standard deviation of {sd}. The {k} comparison{k||s} with the control are made by "
        "Dunnett's "
        "many-to-one procedure, tested {sided}, which holds the family-wise type I error rate at "
        "{alpha} exactly by using the known correlation between the comparisons rather than a "
        "Bonferroni bound, and so requires fewer participants than a Bonferroni-adjusted design "
        "of the same power.",
        {{"k", Arg::num(treatments)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::num((treatments + 1) * static_cast<double>(n))},
         {"power_phrase", Arg::from(power_phrase)},
         {"sd", Arg::num(num_or_nan(values.nums, "sd"))},
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
