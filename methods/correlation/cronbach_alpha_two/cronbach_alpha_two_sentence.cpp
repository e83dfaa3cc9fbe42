// The justification sentence of "reliability-cronbach-alpha-two": the
// subjects of each group, or the one group taking both scales, to detect the
// second scale's alpha against the first's.

#include "core/i18n/render.hpp"
#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/two_groups.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

std::string design_clause(const DesignSize& size, const Reported& reported, double allocation) {
    const two_groups::GroupCounts groups = two_groups::first_group_counts(size, allocation);
    // With no design reported the text falls back to independent groups, the schema's own default.
    if (reported.choice("design", "independent") != "dependent") {
        return i18n::render(
            "kernel.reliability-cronbach-alpha-two.clause.design.independent",
            "A study of two independent groups, {n1} subject{n1||s} taking scale 1 and "
            "{n2} scale 2{recruited},",
            {{"n1", Arg::integer(groups.control)},
             {"n2", groups.treatment_arg()},
             {"recruited", Arg::from(groups.in_all)}});
    }
    // Present only when dropout inflation has given a recruited count, which differs from the
    // number analysed, as with 104 analysed and more enrolled.
    const std::optional<std::int64_t> recruited_count = size.recruited(two_groups::group_axis);
    // The clause carries its own leading space, so an empty one leaves "104 subjects, whose"
    // without a stray gap.
    const std::string recruited =
        recruited_count ? i18n::render("kernel.reliability-cronbach-alpha-two.clause.recruited",
                                       " ({r} recruited in group 1 after dropout inflation)",
                                       {{"r", Arg::integer(*recruited_count)}})
                        : std::string();
    // φ is quoted from the reported rows and not formatted afresh, so it reads as it was reported;
    // the number 0 serves when there is no such row.
    return i18n::render(
        "kernel.reliability-cronbach-alpha-two.clause.design.dependent",
        "A study giving both scales to the same {n1} subject{n1||s}{recruited}, whose "
        "scores correlate at {phi},",
        {{"n1", Arg::integer(groups.control)},
         {"recruited", Arg::from(recruited)},
         {"phi", Arg::from(reported.quote("correlation_between_scales", 0))}});
}

}  // namespace

// Builds the sentence from clauses that are each rendered in the current language, then placed as
// finished text in the outer template. The placeholders must therefore keep their names in every
// translation.
std::string CronbachAlphaTwo::justification(const CanonicalSet& values, const DesignSize& size,
                                            const Reported& reported, double achieved) const {
    const double rho1 = num_or_nan(values.nums, "coefficient_alpha_1");
    const double difference = num_or_nan(values.nums, "difference");
    // A missing choice counts as two-sided, and any value other than "two_sided" is worded as
    // one-sided.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.reliability-cronbach-alpha-two.clause.sided.two_sided",
                           "two-sided")
            : i18n::render("kernel.reliability-cronbach-alpha-two.clause.sided.one_sided",
                           "one-sided");
    // The canonical values hold the difference but not the second alpha, so it is added up again
    // here: 0.4 + 0.2 is shown as 0.6. Alpha 1 is quoted as reported, with the stored number as
    // the fallback.
    return i18n::render(
        "kernel.reliability-cronbach-alpha-two.sentence",
        "{design} detects a coefficient alpha of {alpha_2} for scale 2 against {alpha_1} for "
        "scale 1 (a difference of {difference}) with {power}% power at a {sided} significance "
        "level of {alpha}, by Feldt and Ankenmann's approximate F-test.",
        {{"design", Arg::from(design_clause(size, reported, reads::allocation_ratio(values.nums)))},
         {"alpha_2", Arg::num(rho1 + difference)},
         {"alpha_1", Arg::from(reported.quote("coefficient_alpha_1", rho1))},
         {"difference", Arg::num(difference)},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::correlation
