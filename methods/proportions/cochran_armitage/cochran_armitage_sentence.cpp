// The justification sentence of "proportions-cochran-armitage-trend": the
// participants to detect a dose–response trend by the Cochran–Armitage test.

#include "core/i18n/render.hpp"
#include "methods/proportions/cochran_armitage/cochran_armitage.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// Builds the plan clause first, then places it in the main sentence with the reported settings.
// The power quoted is the achieved value passed in, which can exceed the requested target once the
// size is a whole number.
std::string CochranArmitageTrend::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    const std::int64_t n = size.analysed("participants_reference").value_or(0);
    const auto recruited_n = size.recruited("participants_reference");
    // The templates put {recruited} straight after the preceding word, so any leading space or
    // punctuation has to come from this clause itself.
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-cochran-armitage-trend", recruited_n);
    const Arg k = Arg::num(num_or_nan(values.nums, "groups"));
    const auto per_group = reported.display("participants_per_group");
    const auto total = reported.display("participants_total");
    std::string plan;
    // The rows from derived_extras() select the wording. Equal shares supply both figures, as in
    // 85 participants in each of 3 groups, 255 in total. Shares 2, 1, 1 supply only the total, as
    // in 120 in the reference group and 240 in total.
    if (per_group && total) {
        plan = i18n::render(
            "kernel.proportions-cochran-armitage-trend.clause.plan.equal",
            "{n} participant{n||s} in each of the {k} group{k||s}{recruited}, {total} in "
            "total,",
            {{"n", Arg::integer(n)},
             {"k", k},
             {"recruited", Arg::from(recruited)},
             {"total", Arg::from(*total)}});
    } else if (total) {
        plan =
            i18n::render("kernel.proportions-cochran-armitage-trend.clause.plan.unequal",
                         "{n} participant{n||s} in the reference group{recruited} and {total} in "
                         "total across the {k} groups' relative sizes,",
                         {{"n", Arg::integer(n)},
                          {"recruited", Arg::from(recruited)},
                          {"total", Arg::from(*total)},
                          {"k", k}});
    } else {
        // With no total to quote, the sentence claims only the size of the reference group. Each
        // plan variant ends in a comma because the main sentence continues straight after it.
        plan = i18n::render(
            "kernel.proportions-cochran-armitage-trend.clause.plan.reference",
            "{n} participant{n||s} in the reference group{recruited} across {k} group{k||s}"
            ",",
            {{"n", Arg::integer(n)}, {"recruited", Arg::from(recruited)}, {"k", k}});
    }
    const auto profile = reported.display("response_rate");
    const auto scores = reported.display("dose_score");
    // Any choice other than "none" adds the clause, so a further correction option would be
    // described with this wording unless the test is extended. The clause starts with its own
    // comma, and an empty string leaves the sentence intact.
    const std::string correction =
        reported.choice("continuity_correction", "none") == "none"
            ? std::string()
            : i18n::render("kernel.proportions-cochran-armitage-trend.clause.correction",
                           ", with Nam's continuity correction of half the score spacing");
    // The profile and scores are optional displays; when one is absent, a general phrase such as
    // "the entered profile" fills the gap so that the sentence still reads as complete.
    return i18n::render(
        "kernel.proportions-cochran-armitage-trend.sentence",
        "A dose–response trial requires {plan} for the Cochran–Armitage test for trend to have "
        "{power}% power at a {sided} significance level of {alpha}, with response rates of "
        "{profile} anticipated at dose scores of {scores}{correction} (Nam 1987, as given by "
        "Ruda, Vodi, Vazu and Zodovazozo, §11.5, Equation 11.14).",
        {{"plan", Arg::from(plan)},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.proportions-cochran-armitage-trend", reported),
         sentence::alpha_arg(values),
         {"profile",
          Arg::from(
              profile
                  ? std::string(*profile)
                  : i18n::render("kernel.proportions-cochran-armitage-trend.clause.entered_profile",
                                 "the entered profile"))},
         {"scores",
          Arg::from(scores ? std::string(*scores)
                           : i18n::render(
                                 "kernel.proportions-cochran-armitage-trend.clause.entered_scores",
                                 "the entered scores"))},
         {"correction", Arg::from(correction)}});
}

}  // namespace sorvelt::proportions
