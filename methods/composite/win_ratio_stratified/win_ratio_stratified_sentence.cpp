// The justification sentence of "composite-win-ratio-stratified": the
// strata, the participants in all and on treatment, the combined win ratio,
// the tie probability, the power and the level.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/composite/win_ratio_stratified/win_ratio_stratified.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::composite {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Gives NaN when the row is absent or holds no value, so the sentence can still be rendered. The
// pointer has to be tested before the value is read through it.
double row_value(const Reported& reported, std::string_view id) {
    const AssumptionRow* row = reported.row(id);
    return row != nullptr && row->value ? *row->value : std::nan("");
}

}  // namespace

// Works no statistics out anew: the combined ratio and the treated count are read from the
// reported rows, so the sentence and the results it accompanies show the same figures.
std::string WinRatioStratified::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported& reported, double achieved) const {
    std::int64_t strata = 0;
    // The number of strata is taken from the rows whose id starts with "win_ratio_". The combined
    // ratio shares that prefix and is left out, so two strata with their combined row count as 2.
    // A new row with this prefix that is not one stratum's would raise the count.
    for (const AssumptionRow& row : reported.rows) {
        if (row.param_id.starts_with("win_ratio_") && row.param_id != "win_ratio_combined")
            ++strata;
    }
    const auto recruited = size.recruited("participants");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.composite-win-ratio-stratified", recruited);
    // A missing choice reads as two-sided. The word is rendered under its own key first, then
    // placed in the sentence as an argument.
    const std::string sided =
        reported.choice("tails", "two_sided") == "one_sided"
            ? i18n::render("kernel.composite-win-ratio-stratified.clause.sided.one", "one-sided")
            : i18n::render("kernel.composite-win-ratio-stratified.clause.sided.two", "two-sided");
    // The names in braces must match the argument names below. The forms after a bar follow the
    // count: 1 gives "1 stratum", 2 gives "2 strata". {n} is the analysed size, printed as 0 if
    // absent, while the recruited number has its own clause.
    return i18n::render(
        "kernel.composite-win-ratio-stratified.sentence",
        "A stratified two-group trial with {strata} {strata|stratum|strata}, each stratum's pairs "
        "compared on a "
        "prioritised composite and the win ratios combined with fixed weights, requires {n} "
        "participant{n||s}"
        " in all{recruited} ({treated} on treatment) to show a weighted stratified "
        "win ratio of {wr} when {tie} of pairs tie, with {power}% power at a {sided} significance "
        "level of {alpha} by the log win ratio's z test with Yu & Ganju's variance carried across "
        "strata (Dong et al. 2018; PASS chapter 353).",
        {{"strata", Arg::integer(strata)},
         {"n", Arg::integer(size.analysed("participants").value_or(0))},
         {"recruited", Arg::from(recruited_clause)},
         {"treated", Arg::num(row_value(reported, "participants_treated"))},
         {"wr", Arg::num(row_value(reported, "win_ratio_combined"))},
         {"tie", Arg::from(reported.quote("p_tie", num_or_nan(values.nums, "p_tie")))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::composite
