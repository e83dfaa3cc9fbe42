/*
 * Puts a two-stage crossover bioequivalence design behind the engine's method interface: it turns
 * the user's ratio and spread into a log ratio and a log-scale SD, simulates the power, and adds
 * rows, notes and warnings. The named numbers, the method choice and the stage-1 size per sequence
 * are built into a rule or a full procedure first, and a failure there ends the call or drops what
 * depends on it. The power and the simulated rows run that procedure study by study and ask
 * whether its stage-2 walk failed only once the run is over. The derived rows, the warnings and
 * the ceiling note draw no random numbers. The class declares no fields, so an answer rests on the
 * arguments passed in.
 */
#include "methods/pharma/two_stage_be/two_stage_be.hpp"

#include <cmath>
#include <string>

#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/two_stage_be/two_stage_procedure.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;
using two_stage_be::size_axis;

// Takes the label by value and moves it on, so a freshly rendered string is not copied again; the
// id is copied into the row.
DerivedExtra row(std::string_view id, std::string label, double value) {
    return {std::string(id), std::move(label), value};
}

// Bounds a power for display only. The callers compare the raw value with the rule's target and
// clamp just the number they print. NaN fails both comparisons and comes back as NaN.
double clamped(double p) {
    return p < 0 ? 0.0 : (p > 1 ? 1.0 : p);
}

// The rule's quantities at its stage-1 size and the entered SD.
void add_rule_rows(std::vector<DerivedExtra>& rows, const two_stage_be::Rule& rule,
                   std::optional<double> sd) {
    const double n1 = static_cast<double>(rule.stage_1_total());
    // Distances from the assumed ratio to the farther and the nearer limit on the log scale. With
    // a limit of 1.25 and an assumed ratio of 0.95 they are 0.2231 + 0.0513 = 0.2744 and 0.2231 -
    // 0.0513 = 0.1718. The absolute value makes 0.95 and its reciprocal give the same pair.
    const double far = rule.log_be_limit + rule.abs_log_planning_ratio;
    const double near = rule.log_be_limit - rule.abs_log_planning_ratio;
    // Stage 1 alone leaves n1 - 2 degrees of freedom, 10 for 12 participants. The same t quantile
    // serves the critical SD and the interim power below, so the threshold row and the power row
    // describe one and the same interim look.
    const double t = two_stage_be::t_upper(rule.interim_level(), n1 - 2);
    rows.push_back(row("stage_1_total",
                       i18n::render("kernel.pharma-two-stage-be.derived.stage_1_total",
                                    "Stage-1 participants analysed (both sequences)"),
                       n1));
    // The SD found is turned into a CV for the reader. Without a solution the row is left out and
    // the remaining rows are still tried.
    if (const auto c = two_stage_be::critical_sd(n1, n1 - 2, t, far, near, rule.rule_power)) {
        rows.push_back(row("interim_cv_threshold",
                           i18n::render("kernel.pharma-two-stage-be.derived.interim_cv_threshold",
                                        "Stage-1 CV estimate up to which the interim power reaches "
                                        "the rule's target, so that the study ends after stage 1 "
                                        "whatever its test shows"),
                           log_ratio::cv_of_sd_log(*c)));
    }
    // The rows from here on need a positive SD. Writing the test as a negated comparison also
    // stops on NaN, and the rows already added stay.
    if (!sd || !(*sd > 0)) return;
    const double p = two_stage_be::shifted_power(n1, n1 - 2, t, far, near, *sd);
    rows.push_back(row("interim_power_at_cv",
                       i18n::render("kernel.pharma-two-stage-be.derived.interim_power_at_cv",
                                    "Interim power if stage 1 estimates the CV exactly as entered "
                                    "(shifted central t at the assumed ratio, the rule's own "
                                    "formula)"),
                       clamped(p)));
    // A total is worth showing only if the study would go on. At a target of 0.8 an interim power
    // of 0.841 ends here, while 0.756 continues to the walk. The normal approximation is asked
    // first so that an SD whose total would pass the cap never starts the loop.
    if (!(rule.rule_power > p) || two_stage_be::normal_total(rule, *sd) > two_stage_be::total_cap)
        return;
    // Walks upwards two participants at a time, one more per sequence, and stops at the first
    // total that reaches the target. From a stage 1 of 12 the first candidate is 14, so stage 2
    // has at least two participants. If the bound is passed without success neither row is added.
    for (std::uint64_t n = rule.stage_1_total() + 2; n <= two_stage_be::walk_bound; n += 2) {
        const double total = static_cast<double>(n);
        // The final analysis spends one degree of freedom more than a single-stage crossover,
        // hence total - 3. As that number grows with the total, the t quantile has to be worked
        // out again on each pass.
        const double planned = two_stage_be::shifted_power(
            total, total - 3, two_stage_be::t_upper(rule.alpha_stage_2, total - 3), far, near, *sd);
        if (planned < rule.rule_power) continue;
        rows.push_back(row("total_at_cv",
                           i18n::render("kernel.pharma-two-stage-be.derived.total_at_cv",
                                        "Total the rule asks for if stage 1 estimates the CV "
                                        "exactly as entered and the study goes on to stage 2"),
                           total));
        rows.push_back(row("planned_power_at_total",
                           i18n::render("kernel.pharma-two-stage-be.derived.planned_power_at_total",
                                        "Planned power of that total at the stage-2 level (shifted "
                                        "central t, n − 3 degrees of freedom)"),
                           clamped(planned)));
        return;
    }
}

}  // namespace

// The same id stands in the metadata and inside the i18n keys of this method, so a change here has
// to be carried through to both.
std::string_view TwoStageBe::id() const {
    return "pharma-two-stage-be";
}

MethodMeta TwoStageBe::metadata() const {
    return MethodMeta{
        "pharma-two-stage-be",
        "M18",
        "Two-stage bioequivalence — Potvin's methods B and C",
        "Simulates a two-stage 2×2 crossover bioequivalence study whose second stage is sized "
        "from the first stage's variance: Potvin et al.'s methods B and C, Montague et al.'s "
        "method D and Fuglsang's levels for a 90% target. Gives the probability of concluding "
        "bioequivalence at a stage-1 size — the type I error at a true ratio on a limit — or the "
        "smallest stage 1 that reaches a power, with the rule's deterministic quantities as rows.",
        {"two-stage bioequivalence", "two-stage design", "adaptive bioequivalence",
         "sequential bioequivalence", "sample size re-estimation", "internal pilot", "add-on study",
         "Potvin", "method B", "method C", "method D", "Montague", "Fuglsang", "bioequivalence",
         "TOST", "80 to 125"},
        {"pharma", "bioequivalence", "crossover", "adaptive", "two-stage", "simulation", "ratio",
         "log-scale"},
        Maturity::validated,
    };
}

std::span<const std::string_view> TwoStageBe::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The choices are ignored because the power is a simulated estimate under each of the methods,
// which calls for a search that expects Monte Carlo noise.
SizeSearch TwoStageBe::size_search(const IdMap<std::string>&) const {
    return SizeSearch::monte_carlo;
}

// Names the canonical number that holds the true effect; power_ceiling and derived_extras look it
// up under the same key.
std::string_view TwoStageBe::effect_param() const {
    return "log_ratio";
}

// Reports a missing size, unusable settings and a failed run as ComputeError values, in that
// order, and otherwise returns the share of simulated studies that concluded.
std::expected<double, ComputeError> TwoStageBe::power(const PowerContext& ctx) const {
    const auto n1 = inputs::required(ctx.sizes, size_axis);
    if (!n1) return std::unexpected(n1.error());
    // The fallback "potvin_c" is repeated wherever the method is read in this class. The places
    // must agree, or the power, the warnings and the rows would describe different rules when no
    // method is chosen.
    const auto procedure =
        two_stage_be::procedure_from(ctx.nums, ctx.choice("method", "potvin_c"), *n1);
    if (!procedure) return std::unexpected(procedure.error());
    // A null simulation is a mistake of the calling code and not of the user's input, so it
    // throws. simulated_extras answers the same case with an empty list.
    if (ctx.simulation == nullptr)
        throw ProgrammingError("pharma-two-stage-be: the power needs the run's simulation");
    const two_stage_be::Procedure& p = *procedure;
    // The callback can hand back only a yes or no per study, so a stage-2 walk that fails is
    // recorded in the procedure itself. It must therefore be checked after the run and before the
    // estimate is used. The procedure is captured by reference and has to outlive the run.
    const auto outcome = ctx.simulation->run([&p](sim::Rng& rng) { return p.run(rng).concluded; });
    if (!outcome) return std::unexpected(outcome.error());
    if (p.walk_failed()) return std::unexpected(p.walk_error());
    return outcome->estimate;
}

// Gives a note instead of a size when the true ratio lies on or outside the limits, where a larger
// stage 1 does not raise the power towards a target. Another axis, a missing number or a limit not
// above 1 gives no note.
std::optional<SizeNote> TwoStageBe::power_ceiling(const PowerContext& ctx,
                                                  std::string_view axis) const {
    if (axis != size_axis) return std::nullopt;
    const auto mu = reads::find_num(ctx.nums, "log_ratio");
    const auto limit = reads::find_num(ctx.nums, "be_limit");
    if (!mu || !limit || !(*limit > 1)) return std::nullopt;
    const double log_limit = std::log(*limit);
    // The small slack keeps a ratio on the limit from being missed through rounding of the
    // logarithms. A ratio of 0.8 has a log of -0.2231, which matches log 1.25 in size, so it
    // passes; 0.95 gives 0.0513 and leaves with no note.
    if (!(std::fabs(*mu) >= log_limit - 1e-12)) return std::nullopt;
    double value = 0;
    // On the limit the value is the nominal level read from the inputs, not a simulated one: the
    // stage-1 level under method B and alpha otherwise, or 0 if that input is absent. Further out,
    // such as a ratio of 1.3 against 1.25, it stays 0.
    if (std::fabs(std::fabs(*mu) - log_limit) < 1e-9) {
        value = ctx.choice("method", "potvin_c") == "potvin_b"
                    ? reads::num_or(ctx.nums, "alpha_stage_1", 0)
                    : reads::num_or(ctx.nums, "alpha", 0);
    }
    return SizeNote{
        i18n::render("kernel.pharma-two-stage-be.ceiling.stage_1_per_sequence",
                     "At a true ratio on or beyond a bioequivalence limit the products are not "
                     "equivalent, and the probability of concluding that they are is the "
                     "procedure's type I error, which no stage-1 size lifts towards a power: "
                     "enter the ratio the products are expected to have to size the study, or "
                     "solve for the power to read the type I error."),
        value};
}

// A missing size or a rule that cannot be built gives no warnings here; power turns a missing size
// into an error.
std::vector<Warning> TwoStageBe::warnings(const PowerContext& ctx) const {
    const auto n1 = reads::find_num(ctx.sizes, size_axis);
    if (!n1) return {};
    const auto rule = two_stage_be::rule_from(ctx.nums, ctx.choice("method", "potvin_c"), *n1);
    if (!rule) return {};
    std::vector<Warning> out;
    if (!two_stage_be::published(*rule)) {
        out.push_back(Warning::general(
            "unpublished_setting",
            i18n::render("kernel.pharma-two-stage-be.warning.unpublished_setting",
                         "This combination of method, assumed ratio, target power, levels and "
                         "limits is not one whose type I error the sources simulated (Potvin's B "
                         "and C, method D, Fuglsang's 90% levels, all at 80–125%); Montague et "
                         "al. found methods B and C at an assumed ratio of 0.90 inflating it to "
                         "0.0547. Solve for the power at a true ratio on a limit to read this "
                         "setting's type I error before relying on it.")));
    }
    const std::uint64_t total_1 = rule->stage_1_total();
    // Both ends are allowed and the count is the stage-1 total, not the size per sequence: 6 per
    // sequence makes 12 and passes, 5 makes 10 and warns.
    if (total_1 < 12 || total_1 > 60) {
        out.push_back(Warning::about(
            "stage_1_outside_simulated", size_axis,
            i18n::render("kernel.pharma-two-stage-be.warning.stage_1_outside_simulated",
                         "A stage 1 of {n1} subject{n1||s} lies outside the 12 to 60 the sources "
                         "simulated; Potvin et al. found the naive method's type I error reaching "
                         "0.066 at a stage 1 of 8, so read this design's type I error at a true "
                         "ratio on a limit.",
                         {{"n1", Arg::integer(static_cast<std::int64_t>(total_1))}})));
    }
    if (const auto sd = reads::find_num(ctx.nums, "sd_log")) {
        const double cv = log_ratio::cv_of_sd_log(*sd);
        // The CV has been through the log-scale SD and back, so an entered 10% may return a hair
        // below 0.1. The margin of 1e-12 at either end keeps such a value from raising the
        // warning.
        if (cv < 0.099999999999 || cv > 1.000000000001) {
            out.push_back(Warning::about(
                "cv_outside_simulated", "sd_log",
                i18n::render("kernel.pharma-two-stage-be.warning.cv_outside_simulated",
                             "A within-subject CV of {cv} lies outside the 10% to 100% the "
                             "sources simulated; the levels' control of the type I error was not "
                             "shown there.",
                             {{"cv", Arg::num(cv)}})));
        }
    }
    return out;
}

// Summarises the size of the study over the simulated replicates. Missing input, a failed tally or
// a failed stage-2 walk gives no rows at all, since a summary over studies without a proper total
// would mislead.
std::vector<SimulatedRow> TwoStageBe::simulated_extras(const PowerContext& ctx) const {
    const auto n1 = reads::find_num(ctx.sizes, size_axis);
    if (!n1 || ctx.simulation == nullptr) return {};
    const auto procedure =
        two_stage_be::procedure_from(ctx.nums, ctx.choice("method", "potvin_c"), *n1);
    if (!procedure) return {};
    const two_stage_be::Procedure& p = *procedure;
    // Each study pushes two counters, and the order of the pushes fixes the indices used below: 0
    // is the total and 1 the second-stage flag. Only counter 0 is asked for quantiles later, and
    // it is the one listed in the braces.
    const auto tally =
        ctx.simulation->tally(2, {0}, [&p](sim::Rng& rng, std::vector<std::uint64_t>& counters) {
            const two_stage_be::Outcome o = p.run(rng);
            counters.push_back(o.total);
            counters.push_back(o.second_stage ? 1 : 0);
        });
    if (!tally || p.walk_failed()) return {};
    std::vector<SimulatedRow> rows = {
        {"expected_total",
         i18n::render("kernel.pharma-two-stage-be.derived.expected_total",
                      "Expected total number of participants over both stages (simulated)"),
         tally->mean(0), tally->mc_se(0)},
    };
    struct Percentile {
        std::string_view id;
        double p;
        std::string label;
    };
    const Percentile percentiles[] = {
        {"total_p05", 0.05,
         i18n::render("kernel.pharma-two-stage-be.derived.total_p05",
                      "5th percentile of the total number of participants (simulated; the lower "
                      "empirical quantile, as Potvin et al. print it)")},
        {"total_p50", 0.5,
         i18n::render("kernel.pharma-two-stage-be.derived.total_p50",
                      "Median total number of participants (simulated)")},
        {"total_p95", 0.95,
         i18n::render("kernel.pharma-two-stage-be.derived.total_p95",
                      "95th percentile of the total number of participants (simulated)")},
    };
    // A percentile appears only if both its value and its standard error exist, so one that cannot
    // be estimated drops out without affecting the other rows.
    for (const Percentile& q : percentiles) {
        const auto value = tally->quantile(0, q.p);
        const auto se = tally->quantile_mc_se(0, q.p);
        if (value && se) {
            rows.push_back({std::string(q.id), q.label, static_cast<double>(*value), *se});
        }
    }
    // The flag is 0 or 1, so its mean is the share of studies with a second stage.
    rows.push_back({"stage_2_probability",
                    i18n::render("kernel.pharma-two-stage-be.derived.stage_2_probability",
                                 "Probability that the study goes on to a second stage "
                                 "(simulated)"),
                    tally->mean(1), tally->mc_se(1)});
    return rows;
}

// Two input groups are converted, the effect to a log ratio and the spread to a log-scale SD. A
// different group is an error here, while from_canonical answers it with an empty optional.
std::expected<std::optional<double>, ComputeError> TwoStageBe::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_to_canonical(variant, values);
    if (group == "spread") return log_ratio::spread_to_canonical(variant, values);
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> TwoStageBe::from_canonical(std::string_view group,
                                                               std::string_view variant,
                                                               const Values& values) const {
    if (group == log_ratio::group_id) return log_ratio::effect_from_canonical(variant, values);
    if (group == "spread") return log_ratio::spread_from_canonical(variant, values);
    return std::nullopt;
}

// Builds two independent sets of rows. The first needs the limit, the true ratio and the SD but no
// size; the second needs a stage-1 size and a valid rule. Either can be missing while the other is
// still returned.
std::vector<DerivedExtra> TwoStageBe::derived_extras(const Values& values,
                                                     const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    const auto limit = values.num("be_limit");
    const auto mu = values.num("log_ratio");
    const auto sd = values.num("sd_log");
    if (limit && *limit > 1 && mu && sd) {
        rows.push_back(row("be_limit_lower",
                           i18n::render("kernel.pharma-two-stage-be.derived.be_limit_lower",
                                        "Lower bioequivalence limit (the reciprocal of the upper)"),
                           1 / *limit));
        // Sized at the true ratio and the nominal alpha, not at the rule's assumed ratio or stage
        // levels, so it is a yardstick for the two-stage design. At a ratio of 0.95, a CV of 0.3
        // and the defaults 0.05 and 0.8 it is 40 participants.
        if (const auto total = two_stage_be::single_stage_total(
                *mu, *sd, std::log(*limit), reads::num_or(values.nums, "alpha", 0.05),
                reads::num_or(values.nums, "rule_power", 0.8))) {
            rows.push_back(row(
                "single_stage_total",
                i18n::render("kernel.pharma-two-stage-be.derived.single_stage_total",
                             "Total a single-stage 2×2 crossover needs for the rule's target power "
                             "at the true ratio and CV (exact two one-sided tests at the nominal "
                             "level, as the 2×2 crossover on a ratio of means sizes it)"),
                static_cast<double>(*total)));
        }
    }
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    const auto rule =
        two_stage_be::rule_from(values.nums, values.choice("method", "potvin_c"), size->second);
    // The SD may be absent here: add_rule_rows then still gives the stage-1 total and the CV
    // threshold, if there is one.
    if (rule) add_rule_rows(rows, *rule, sd);
    return rows;
}

std::vector<Reference> TwoStageBe::references() const {
    return {
        {"potvin2008",
         "Potvin D, DiLiberti CE, Hauck WW, Parr AF, Schuirmann DJ, Smith RA. Sequential design "
         "approaches for bioequivalence studies with crossover designs. Pharm Stat. "
         "2008;7(4):245-262."},
        {"montague2012",
         "Montague TH, Potvin D, DiLiberti CE, Hauck WW, Parr AF, Schuirmann DJ. Additional "
         "results for 'Sequential design approaches for bioequivalence studies with crossover "
         "designs'. Pharm Stat. 2012;11(1):8-13."},
        {"fuglsang2013",
         "Fuglsang A. Sequential bioequivalence trial designs with increased power and controlled "
         "type I error rates. AAPS J. 2013;15(3):659-661."},
        {"hauschke1992",
         "Hauschke D, Steinijans VW, Diletti E, Burke M. Sample size determination for "
         "bioequivalence assessment using a multiplicative model. J Pharmacokinet Biopharm. "
         "1992;20(5):557-561."},
        {"schuirmann1987",
         "Schuirmann DJ. A comparison of the two one-sided tests procedure and the power approach "
         "for assessing the equivalence of average bioavailability. J Pharmacokinet Biopharm. "
         "1987;15(6):657-680."},
    };
}

}  // namespace sorvelt::pharma
