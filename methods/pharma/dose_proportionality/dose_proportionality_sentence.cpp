// The justification sentence of "pharma-dose-proportionality": the design
// and its plan, the slope's limits and the exposure ratios they hold, the
// assumptions, the level and the route of the power, the derived rows quoted
// as the assumption table shows them.

#include <cmath>
#include <limits>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using reads::num_or_nan;
// Passed as the second argument of quote for rows that have no canonical value here to recompute
// them from, such as the totals, the degrees of freedom and the limits.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Rounds before the cast, because a plain cast truncates: a stored 2.9999999 reads as 3 and not 2.
// The fallback is used where the id has no value.
std::int64_t whole_or(const IdMap<double>& nums, std::string_view id, std::int64_t fallback) {
    const auto x = reads::find_num(nums, id);
    return x ? saturate_cast<std::int64_t>(std::round(*x)) : fallback;
}

// Names the design with its counts. A design that matches neither test gets the crossover wording.
// The two counts arrive whole, while q stays a double and is shown as entered.
std::string design_clause(std::string_view design, std::int64_t k, std::int64_t m, double q) {
    if (design == "parallel")
        return i18n::render("kernel.pharma-dose-proportionality.clause.design.parallel",
                            "A parallel-group study with one group for each of the {k} dose{k||s}",
                            {{"k", Arg::integer(k)}});
    if (design == "incomplete_block") {
        // One sequence per set has a text of its own, because the phrase becomes "in one sequence"
        // instead of a number and a plural. A q below 1 takes this branch too.
        if (q <= 1)
            return i18n::render(
                "kernel.pharma-dose-proportionality.clause.design.incomplete_block.one",
                "An incomplete-block crossover in which each participant receives {m} of the {k} "
                "dose{k||s}"
                ", every set of {m} dose{m||s} in one sequence,",
                {{"m", Arg::integer(m)}, {"k", Arg::integer(k)}});
        // The comma at the end closes the aside before the main sentence goes on with "requires".
        // With 5 doses, 3 per participant and q = 2 it reads "every set of 3 doses in 2 sequences,
        // requires".
        return i18n::render("kernel.pharma-dose-proportionality.clause.design.incomplete_block",
                            "An incomplete-block crossover in which each participant receives {m} "
                            "of the {k} dose{k||s}"
                            ", every set of {m} dose{m||s} in {q} sequence{q||s},",
                            {{"m", Arg::integer(m)}, {"k", Arg::integer(k)}, {"q", Arg::num(q)}});
    }
    return i18n::render(
        "kernel.pharma-dose-proportionality.clause.design.crossover",
        "A crossover in which every participant receives each of the {k} dose{k||s}",
        {{"k", Arg::integer(k)}});
}

// The text carries its own leading space, so the plan can put it straight after the word
// "participants" and nothing is left over when no recruited size is known and the result is empty.
std::string recruited_clause(std::string_view design, std::optional<std::int64_t> recruited) {
    if (!recruited) return {};
    const Arg r = Arg::integer(*recruited);
    if (design == "parallel")
        return i18n::render("kernel.pharma-dose-proportionality.clause.recruited.parallel",
                            " ({r} recruited per group after dropout inflation)", {{"r", r}});
    if (design == "incomplete_block")
        return i18n::render("kernel.pharma-dose-proportionality.clause.recruited.incomplete_block",
                            " ({r} recruited per sequence after dropout inflation)", {{"r", r}});
    return i18n::render("kernel.pharma-dose-proportionality.clause.recruited.crossover",
                        " ({r} recruited after dropout inflation)", {{"r", r}});
}

// The size counts a different unit in each design: a dose group, a sequence, or the whole study
// for a crossover. The wording has to follow it, and so does the recruited number nested inside.
// Without an analysed size the clause says 0 participants.
std::string plan_clause(std::string_view design, const DesignSize& size, const Reported& reported) {
    const Arg n = Arg::integer(size.analysed(dose_proportionality::axis).value_or(0));
    const Arg recruited =
        Arg::from(recruited_clause(design, size.recruited(dose_proportionality::axis)));
    const Arg total = Arg::from(reported.quote("participants_total", nan));
    if (design == "parallel")
        return i18n::render("kernel.pharma-dose-proportionality.clause.plan.parallel",
                            "{n} participant{n||s} per dose group{recruited}, {total} in all,",
                            {{"n", n}, {"recruited", recruited}, {"total", total}});
    // For 4 analysed and 5 recruited this gives "4 participants per sequence (5 recruited per
    // sequence after dropout inflation)", then the total and the number of sequences it is spread
    // over.
    if (design == "incomplete_block")
        return i18n::render("kernel.pharma-dose-proportionality.clause.plan.incomplete_block",
                            "{n} participant{n||s} per sequence{recruited}, {total} in all across "
                            "{s} sequence{s||s},",
                            {{"n", n},
                             {"recruited", recruited},
                             {"total", total},
                             {"s", Arg::from(reported.quote("sequences", nan))}});
    // In a crossover n is already the whole study, so no total is added and no comma is needed to
    // close one.
    return i18n::render("kernel.pharma-dose-proportionality.clause.plan.crossover",
                        "{n} participant{n||s}{recruited}", {{"n", n}, {"recruited", recruited}});
}

// Says how the power was computed. An absent choice counts as exact_t, and a value other than
// "normal" gets the exact wording as well.
std::string route_clause(std::string_view design, const Reported& reported) {
    if (reported.choice("power_computed_by", "exact_t") == "normal")
        return i18n::render("kernel.pharma-dose-proportionality.clause.route.normal",
                            "by the normal approximation (Hummel et al. 2009)");
    // Read after the normal route has returned, since that route has no degrees of freedom to
    // quote.
    const Arg df = Arg::from(reported.quote("df", nan));
    if (design == "parallel")
        return i18n::render("kernel.pharma-dose-proportionality.clause.route.exact.parallel",
                            "exactly, for t tests on {df} degree{df||s} of freedom (N − 2, the "
                            "regression's own)",
                            {{"df", df}});
    // The incomplete block shares this text with the crossover. Its n is the number per sequence,
    // so 4 participants in each of 20 sequences still give 3 degrees of freedom.
    return i18n::render(
        "kernel.pharma-dose-proportionality.clause.route.exact",
        "exactly, for t tests on {df} degree{df||s} of freedom (n − 1, as Sethuraman "
        "et al. 2007 size it)",
        {{"df", df}});
}

}  // namespace

// Renders the clauses first and then sets them into one sentence, so a translation can move whole
// clauses about. Figures that have a derived row are quoted from it, which keeps the sentence and
// the assumption table in agreement.
std::string DoseProportionality::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    const std::string_view chosen = reported.choice("design", "crossover");
    // Reduces the choice to three names once, so the clause helpers and the branches below cannot
    // disagree about the design.
    const std::string_view design =
        chosen == "parallel" || chosen == "incomplete_block" ? chosen : "crossover";
    const std::int64_t k = whole_or(values.nums, "dose_levels", 0);
    const std::int64_t m = whole_or(values.nums, "doses_per_participant", 2);
    const double q = reads::num_or(values.nums, "sequences_per_set", 1);
    const double sd = num_or_nan(values.nums, "sd_log");
    const double alpha = num_or_nan(values.nums, "alpha");
    std::string spread;
    // A parallel participant is seen at one dose, so the SD contains the differences between
    // people. In the other designs people serve as their own comparison and the within-subject
    // part is what counts.
    if (design == "parallel")
        spread = i18n::render("kernel.pharma-dose-proportionality.clause.spread.total",
                              "total (between- plus within-subject)");
    else
        spread = i18n::render("kernel.pharma-dose-proportionality.clause.spread.within",
                              "within-subject");
    // Stays empty outside the incomplete block, and the semicolon of the sentence then follows the
    // coefficient of variation directly.
    std::string between;
    if (design == "incomplete_block")
        between = i18n::render(
            "kernel.pharma-dose-proportionality.clause.between",
            " (a between-subject variance of the log intercept of {w})",
            {{"w", Arg::from(reported.quote("between_variance_log",
                                            num_or_nan(values.nums, "between_variance_log")))}});
    // Two one-sided tests at level alpha match a confidence interval of 1 − 2·alpha, so 0.05 gives
    // 90%. The coefficient of variation offered to quote is sqrt(exp(sd²) − 1), 0.199957 for an SD
    // of 0.198; expm1 keeps its digits when sd² is small.
    return i18n::render(
        "kernel.pharma-dose-proportionality.sentence",
        "{design} requires {plan} for {power}% power to show dose proportionality by the power "
        "model, ln(exposure) = a + b·ln(dose): the {ci}% confidence interval for the slope b must "
        "lie within {lower} to {upper}, which holds the ratio of dose-normalised exposures at the "
        "highest and the lowest dose within {tl} to {th} across the {r}-fold dose range (Smith "
        "et al. 2000). It assumes a true slope of {slope} and a {spread} coefficient of "
        "variation of {cv}{between}; each of the two one-sided tests is made at a significance "
        "level of {alpha}, and the power is computed {route}.",
        {{"design", Arg::from(design_clause(design, k, m, q))},
         {"plan", Arg::from(plan_clause(design, size, reported))},
         sentence::power_arg(achieved),
         {"ci", Arg::num((1 - 2 * alpha) * 100)},
         {"lower", Arg::from(reported.quote("slope_limit_lower", nan))},
         {"upper", Arg::from(reported.quote("slope_limit_upper", nan))},
         {"tl", Arg::from(reported.quote("ratio_limit_lower", nan))},
         {"th", Arg::from(reported.quote("ratio_limit_upper", nan))},
         {"r", Arg::from(reported.quote("dose_ratio", nan))},
         {"slope", Arg::from(reported.quote("slope", num_or_nan(values.nums, "slope")))},
         {"spread", Arg::from(spread)},
         {"cv", Arg::from(reported.quote("cv", std::sqrt(std::expm1(sd * sd))))},
         {"between", Arg::from(between)},
         {"alpha", Arg::num(alpha)},
         {"route", Arg::from(route_clause(design, reported))}});
}

}  // namespace sorvelt::pharma
