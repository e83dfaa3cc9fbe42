// The justification sentence of "composite-win-ratio": the effect in its
// four spellings, the tie probability and the test on the formula route;
// the drawn composite's layers and periods on the simulated one.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::composite {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Looks at the statistic first, because the choice of null variance is worded only for the log win
// ratio. The fallbacks repeat the schema's defaults, log_win_ratio and yu_ganju, and must change
// with them.
std::string statistic_clause(const CanonicalSet& values, const Reported& reported) {
    if (reported.choice("statistic", "log_win_ratio") == "win_probability") {
        return i18n::render("kernel.composite-win-ratio.clause.statistic.win_probability",
                            "the win probability's z test (Noether's formula with ties; Brunner "
                            "& Munzel)");
    }
    if (reported.choice("dispersion", "yu_ganju") == "mao") {
        return i18n::render(
            "kernel.composite-win-ratio.clause.statistic.mao",
            "the log win ratio's z test with Mao et al.'s variance (ζ₀² {zeta2}, w₀ {w0})",
            {{"zeta2",
              Arg::from(reported.quote("rank_deviation_squared",
                                       num_or_nan(values.nums, "rank_deviation_squared")))},
             {"w0", Arg::from(reported.quote("null_win_probability",
                                             num_or_nan(values.nums, "null_win_probability")))}});
    }
    return i18n::render("kernel.composite-win-ratio.clause.statistic.yu_ganju",
                        "the log win ratio's z test with Yu & Ganju's variance (PASS chapter 352)");
}

// Passes both the id and the canonical number, so that Reported can decide how the value is
// written out.
std::string quoted(const CanonicalSet& values, const Reported& reported, std::string_view id) {
    return reported.quote(id, num_or_nan(values.nums, id));
}

}  // namespace

// The arms and the number of sides are worded before the route is looked at, because both
// sentences use them. The routes then part: the simulated one returns early, since the win ratio
// and the tie probability are inputs of the formula route only.
std::string WinRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                    const Reported& reported, double achieved) const {
    const std::string arms = sentence::arms_clause(
        size.analysed("participants_per_arm").value_or(0), size.recruited("participants_per_arm"),
        reads::allocation_ratio(values.nums));
    const std::string sided =
        reported.choice("tails", "two_sided") == "one_sided"
            ? i18n::render("kernel.composite-win-ratio.clause.sided.one", "one-sided")
            : i18n::render("kernel.composite-win-ratio.clause.sided.two", "two-sided");

    if (reported.choice("route", "formula") == "simulation") {
        const AssumptionRow* mc_row = reported.row("simulation_mc_se");
        // The clause brings its own leading space, and the sentence has none between {power}%
        // power and {mc}. Without the row the text closes up with no double space.
        const std::string mc =
            mc_row != nullptr
                ? i18n::render(
                      "kernel.composite-win-ratio.clause.mc", " (Monte Carlo standard error {s})",
                      {{"s", Arg::from(reported.display("simulation_mc_se").value_or(""))}})
                : std::string();
        // Both a row and a value in it are needed, so a blank shift leaves the sentence at two
        // layers. The test is on the value's presence, not its size: a shift of 0 is still
        // written, because a third layer with no effect is still a layer.
        const AssumptionRow* shift_row = reported.row("score_shift");
        const std::string shift =
            shift_row != nullptr && shift_row->value
                ? i18n::render("kernel.composite-win-ratio.clause.score_shift",
                               ", then a score shifted by {shift} SD",
                               {{"shift", Arg::num(*shift_row->value)}})
                : std::string();
        // Only the test's name is given here. The variance wording of statistic_clause belongs to
        // the formula route, where the dispersion is chosen.
        const std::string test =
            reported.choice("statistic", "log_win_ratio") == "win_probability"
                ? i18n::render("kernel.composite-win-ratio.clause.test.win_probability",
                               "win-probability")
                : i18n::render("kernel.composite-win-ratio.clause.test.log_win_ratio",
                               "log win ratio");
        // The names in braces are filled from the list below by the same names, so a placeholder
        // and its argument have to be renamed together, in translations under this key too.
        return i18n::render(
            "kernel.composite-win-ratio.sentence.simulation",
            "A two-group trial whose prioritised composite — death (control hazard "
            "{hazard_death}, hazard ratio {hr_death}), then a non-fatal event (hazard "
            "{hazard_event}, ratio {hr_event}){score_shift} — is compared pair by pair within "
            "each pair's shared follow-up, with accrual over {accrual} and {follow_up} of "
            "follow-up, requires {arms} for {power}% power{mc} at a {sided} significance level of "
            "{alpha} by simulation of the {test} test (Pocock 2012).",
            {{"hazard_death", Arg::from(quoted(values, reported, "hazard_death_control"))},
             {"hr_death", Arg::from(quoted(values, reported, "hazard_ratio_death"))},
             {"hazard_event", Arg::from(quoted(values, reported, "hazard_event_control"))},
             {"hr_event", Arg::from(quoted(values, reported, "hazard_ratio_event"))},
             {"score_shift", Arg::from(shift)},
             {"accrual", Arg::from(quoted(values, reported, "accrual_period"))},
             {"follow_up", Arg::from(quoted(values, reported, "follow_up_period"))},
             {"arms", Arg::from(arms)},
             sentence::power_arg(achieved),
             {"mc", Arg::from(mc)},
             {"sided", Arg::from(sided)},
             sentence::alpha_arg(values),
             {"test", Arg::from(test)}});
    }

    const double wr = num_or_nan(values.nums, "win_ratio");
    const double p = num_or_nan(values.nums, "p_tie");
    // Wins and losses share what the ties leave, P_win + P_loss = 1 − p, and P_win = wr × P_loss;
    // solving for the loss gives this line. With wr 1.5 and p 0.1 the loss is 0.9/2.5 = 0.36 and
    // the win 0.54.
    const double loss = (1 - p) / (wr + 1);
    // The win ratio and the tie probability are quoted as reported, while the other three effects
    // are computed here from wr, p and loss. Continuing with 0.54, 0.36 and 0.1, the win odds are
    // 0.59/0.41, about 1.44, the net benefit is 0.18 and the win probability 0.59. A win ratio of
    // 1 gives 1, 0 and ½.
    return i18n::render(
        "kernel.composite-win-ratio.sentence",
        "Showing by pairwise comparison of a prioritised composite that treatment wins with a win "
        "ratio of {wr} (win odds {win_odds}, net benefit {net_benefit}, win probability "
        "{win_probability}) when {tie} of pairs tie, with {power}% power at a {sided} "
        "significance level of {alpha} by {statistic}, requires {arms} (Pocock 2012).",
        {{"wr", Arg::from(reported.quote("win_ratio", wr))},
         {"win_odds", Arg::num((p / 2 + wr * loss) / (p / 2 + loss))},
         {"net_benefit", Arg::num(wr * loss - loss)},
         {"win_probability", Arg::num(p / 2 + wr * loss)},
         {"tie", Arg::from(reported.quote("p_tie", p))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"statistic", Arg::from(statistic_clause(values, reported))},
         {"arms", Arg::from(arms)}});
}

}  // namespace sorvelt::composite
