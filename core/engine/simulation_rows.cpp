/*
 * Puts the record of a simulation into words, as assumption rows, as sentences on how the estimate
 * was made, and as a warning when some trials had no test statistic. Counts, percentages and
 * standard errors pass through small shared formatters, so the rows and the sentences write the
 * same figure alike. Where a method supplies its own words for the estimated quantity, they
 * replace "the power" in the labels and in the main sentence. The functions keep no state between
 * calls; the language comes from the current i18n setting.
 */
#include "core/engine/simulation_rows.hpp"

#include <cmath>
#include <limits>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/upper_first.hpp"

namespace sorvelt::engine {
namespace {

// Caps the count at the largest signed 64-bit integer, 9223372036854775807, before the cast.
// Without the cap a larger count would turn negative: the top unsigned value would become -1.
i18n::Arg count(std::uint64_t n) {
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return i18n::Arg::integer(static_cast<std::int64_t>(n < largest ? n : largest));
}

// The share of the trials as a percentage, with the digits that keep one
// trial in a hundred million from 0.
i18n::Arg percent_of(std::uint64_t part, std::uint64_t whole) {
    // The work is done in doubles, since integer division would give 0 for any part smaller than
    // the whole. 3 of 2000 gives 100 · 3 / 2000 = 0.15. whole must not be 0; both callers return
    // before that case.
    return i18n::Arg::num(100.0 * static_cast<double>(part) / static_cast<double>(whole));
}

// Keeps the number and its text apart: value holds the figure as a double, display what the reader
// sees, and the two may differ in precision. Every row made here has the derived role.
AssumptionRow derived_row(std::string id, std::string label, double value, std::string display,
                          ParamSource source) {
    return AssumptionRow{std::move(id), std::move(label), value,
                         std::move(display), std::nullopt, ParamRole::derived,
                         std::move(source)};
}

}  // namespace

// Zero, negative, NaN and infinite errors take the four-decimal branch, because the logarithm
// below needs a positive finite number. So does an ordinary error such as 0.0043.
i18n::Arg standard_error(double mc_se) {
    // Four decimals write an error of at most half of 1e-4 as 0.
    if (!(mc_se > 0.0) || !std::isfinite(mc_se) || mc_se > 0.5e-4) return i18n::Arg::fixed(mc_se, 4);
    // Two significant digits: 0.000012 has its first at the fifth decimal.
    const int first = static_cast<int>(std::floor(std::log10(mc_se)));
    // For 0.000012 the logarithm is about -4.92, its floor -5, and 1 - (-5) gives 6 decimals.
    // Errors reaching this line are at most 0.00005, so first is -5 or less and the cast never
    // meets a negative number.
    return i18n::Arg::fixed(mc_se, static_cast<unsigned>(1 - first));
}

// Each extra quantity gives two neighbouring rows, the value and then its error, whose id is the
// quantity's id with "_mc_se" added. Both carry the kernel as source, unlike the core rows of
// push_simulation_rows.
void push_simulated_rows(std::vector<AssumptionRow>& rows, std::span<const SimulatedRow> extras) {
    for (const SimulatedRow& extra : extras) {
        rows.push_back(derived_row(extra.id, extra.label, extra.value, format_num(extra.value),
                                   ParamSource::kernel()));
        rows.push_back(derived_row(
            extra.id + "_mc_se",
            i18n::render("core.simulation.row.extra-mc-se",
                         "{label} \u2014 Monte Carlo standard error",
                         {{"label", i18n::Arg::from(extra.label)}}),
            extra.mc_se, format_num(extra.mc_se), ParamSource::kernel()));
    }
}

// Appends replications, standard error and seed, in that order, after whatever rows already holds.
void push_simulation_rows(std::vector<AssumptionRow>& rows, const SimulationDiagnostics& diagnostics,
                          const std::optional<PowerWords>& words) {
    // Arguments rendered on their own need the language passed in, whereas i18n::render is called
    // without it.
    const i18n::Lang lang = i18n::current();

    std::string replications_label =
        words ? i18n::render("core.simulation.row.replications-named",
                             "Monte Carlo replications behind {quantity}",
                             {{"quantity", i18n::Arg::from(words->phrase)}})
              : i18n::render("core.simulation.row.replications",
                             "Monte Carlo replications behind the power");
    // The budget appears only after an early stop; otherwise the display is the bare count of
    // trials used.
    std::string replications_display =
        diagnostics.early_stopped
            ? i18n::render("core.simulation.row.replications-stopped",
                           "{used} (stopped early on the target standard error; budget {budget})",
                           {{"used", count(diagnostics.replications_used)},
                            {"budget", count(diagnostics.replications_requested)}})
            : count(diagnostics.replications_used).render(lang);
    rows.push_back(derived_row("simulation_replications", std::move(replications_label),
                               static_cast<double>(diagnostics.replications_used),
                               std::move(replications_display), ParamSource::core()));

    std::string se_label =
        words ? i18n::render("core.simulation.row.mc-se-named",
                             "Monte Carlo standard error of {quantity}",
                             {{"quantity", i18n::Arg::from(words->phrase)}})
              : i18n::render("core.simulation.row.mc-se", "Monte Carlo standard error of the power");
    rows.push_back(derived_row("simulation_mc_se", std::move(se_label), diagnostics.mc_se,
                               standard_error(diagnostics.mc_se).render(lang),
                               ParamSource::core()));

    // The text is written from the integer itself, because the double beside it is exact only up
    // to 2^53: a seed of 9007199254740993 is held there as 9007199254740992. Anyone repeating the
    // run needs the displayed digits.
    rows.push_back(derived_row("simulation_seed", i18n::render("core.simulation.row.seed", "Random seed"),
                               static_cast<double>(diagnostics.seed),
                               std::to_string(diagnostics.seed), ParamSource::core()));
}

namespace {

// How the size was chosen, as far as the search showed it.
std::string solved_part(const std::optional<SearchedBelow>& below) {
    // The claim made is only as strong as the search supports. all_short is tested before
    // short_at, so the plain "smallest" wording wins when both are set; it also serves when there
    // is no record of the search. The texts open with a comma because they are joined to the end
    // of a sentence.
    if (!below || below->all_short) {
        return i18n::render("core.simulation.clause.solved",
                            ", and the size is the smallest at which that estimate meets the "
                            "target");
    }
    // One smaller size is known to fall short, but others may not have been simulated, so the text
    // names that size and does not call the result the smallest.
    if (below->short_at) {
        return i18n::render("core.simulation.clause.solved-from",
                            ", and the size is the one from which the search found that estimate "
                            "at or above the target; it fell short at {below}, and the search did "
                            "not simulate every smaller size",
                            {{"below", i18n::Arg::integer(*below->short_at)}});
    }
    // Here no size is known to have fallen short, so the text gives the starting point of the
    // search instead.
    return i18n::render("core.simulation.clause.solved-first",
                        ", and the size is the smallest that the search simulated, where that "
                        "estimate meets the target; the search starts at {start}",
                        {{"start", i18n::Arg::integer(below->start)}});
}

}  // namespace

// Builds one sentence from optional pieces. A piece that does not apply is an empty string and
// leaves no gap, since each piece brings its own leading comma. below matters only when the target
// is the sample size.
std::string simulation_clause(const SimulationDiagnostics& diagnostics, InferenceTarget target,
                              const std::optional<PowerWords>& words,
                              const std::optional<SearchedBelow>& below) {
    const std::string stopped =
        diagnostics.early_stopped
            ? i18n::render("core.simulation.clause.stopped",
                           ", stopped early on the target standard error out of a budget of {budget}",
                           {{"budget", count(diagnostics.replications_requested)}})
            : std::string();
    const std::string solved =
        target == InferenceTarget::sample_size ? solved_part(below) : std::string();
    const i18n::Arg used = count(diagnostics.replications_used);
    const i18n::Arg se = standard_error(diagnostics.mc_se);
    // Passed as text, so the seed escapes both the cap in count and any number formatting, and
    // matches the seed row digit for digit.
    const i18n::Arg seed = i18n::Arg::from(std::to_string(diagnostics.seed));
    if (!words) {
        return i18n::render(
            "core.simulation.clause",
            "The power is a Monte Carlo estimate from {used} simulated trial{used||s}"
            "{stopped} (standard error {se}; seed {seed}){solved}.",
            {{"used", used},
             {"stopped", i18n::Arg::from(stopped)},
             {"se", se},
             {"seed", seed},
             {"solved", i18n::Arg::from(solved)}});
    }
    // The phrase opens the sentence here, hence the capital; the row labels use it as given, in
    // mid-sentence.
    return i18n::render("core.simulation.clause.named",
                        "{quantity} is a Monte Carlo estimate from {used} simulated trial{used||s}"
                        "{stopped} (standard error {se}; seed {seed}){solved}.",
                        {{"quantity", i18n::Arg::from(i18n::upper_first(words->phrase))},
                         {"used", used},
                         {"stopped", i18n::Arg::from(stopped)},
                         {"se", se},
                         {"seed", seed},
                         {"solved", i18n::Arg::from(solved)}});
}

std::optional<std::string> undefined_statistic_clause(std::uint64_t undefined, std::uint64_t used) {
    // No undefined trial means nothing to report, and the test on used keeps percent_of from
    // dividing by 0.
    if (undefined == 0 || used == 0) return std::nullopt;
    return i18n::render("core.simulation.clause.undefined",
                        "The test statistic was not defined in {undefined} of the {used} "
                        "simulated trial{used||s} ({share}%); each such trial counts as one whose "
                        "test does not reject the null hypothesis.",
                        {{"undefined", count(undefined)},
                         {"used", count(used)},
                         {"share", percent_of(undefined, used)}});
}

// Uses the same condition as undefined_statistic_clause, so for the same counts the warning and
// the sentence appear together or not at all. The share leads here, with the counts in
// parentheses.
std::optional<Warning> undefined_statistic_warning(std::uint64_t undefined, std::uint64_t used) {
    if (undefined == 0 || used == 0) return std::nullopt;
    return Warning::general(
        "simulation_statistic_undefined",
        i18n::render("core.simulation.warning.statistic-undefined",
                     "In {share}% of the simulated trials ({undefined} of {used}) the test "
                     "statistic was not defined, and those trials count as not rejecting the null "
                     "hypothesis: the power is lower than a test defined in every trial would "
                     "give. A trial too small, or an effect so strong that one kind of outcome "
                     "never occurs (no pair is a loss, no event is observed), leaves the "
                     "statistic nothing to measure.",
                     {{"share", percent_of(undefined, used)},
                      {"undefined", count(undefined)},
                      {"used", count(used)}}));
}

}  // namespace sorvelt::engine
