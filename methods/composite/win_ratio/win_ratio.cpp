/*
 * Computes the power of a two-arm trial analysed by comparing treated–control pairs, either in
 * closed form or by simulating whole trials, and supplies the conversions, derived rows and limits
 * that go with it. power() checks the size and the route first; the formula route then builds a
 * design from the entered numbers, while the simulated route builds a trial, checks its work
 * against a bound and counts rejections. The win ratio is the canonical effect, and other
 * spellings are turned into it with the help of the tie probability. The refusal in the simulated
 * route and the limit declared for the size axis rest on the same work bound and must change
 * together. Nothing is stored in the method object: the simulation in the context carries the
 * trials that neighbouring sizes share.
 */
#include "methods/composite/win_ratio/win_ratio.hpp"

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/base/programming_error.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "core/numeric/sim/trial_key.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::composite {
namespace {

using i18n::Arg;

// Counts the control arm. The treated arm is this number times the allocation ratio, so the name
// fits both arms only at 1:1.
constexpr std::string_view size_axis = "participants_per_arm";

std::string_view choice(const IdMap<std::string>& choices, std::string_view id,
                        std::string_view fallback) {
    // The view points into the map's own string, so the map must outlive it. A value that is
    // present but unknown is returned as it is; the fallback stands in for a missing entry alone.
    const auto found = choices.find(id);
    return found == choices.end() ? fallback : std::string_view(found->second);
}

// The pairs each of the replicates an evaluation runs compares.
double pairs_of(const win::HierarchicalTrial& t, std::uint64_t n) {
    // Both factors are converted before multiplying, so two large arms cannot wrap around a 64-bit
    // integer and slip under the work bound.
    return static_cast<double>(n) * static_cast<double>(t.treated_at(n));
}

// The control-arm size of the largest trial a nested pass simulates when
// `size` is asked: during a size search a little beyond it, so that the
// search's next sizes around it read the same pass, and never beyond the
// work its replicates may do.
std::uint64_t nested_largest(const win::HierarchicalTrial& t, std::uint64_t size,
                             const sim::Simulation& simulation) {
    // Outside the size search and its confirmation no neighbouring size will be asked for, so
    // nothing beyond the size is drawn.
    if (simulation.phase != "search" && simulation.phase != "confirm") return size;
    // A sixteenth more plus eight: size 209 gives 209 + 13 + 8 = 230. The eight leaves some room
    // at small sizes, where the integer division gives nothing.
    std::uint64_t largest = size + size / 16 + 8;
    // Shrinks the margin until it fits the bound. With 10000 trials at 1:1, size 990 first gives
    // 1059 and comes down to 1000. The loop stops at `size` without testing it, so the caller must
    // already have had that size admitted.
    while (largest > size &&
           !win_ratio::simulated_work.admits(simulation.cap(), pairs_of(t, largest)))
        --largest;
    return largest;
}

// Refused on the size before anything is drawn when the replicates of this
// evaluation would compare more pairs than the bound.
std::expected<void, ComputeError> within_simulated_work(const win::HierarchicalTrial& t,
                                                        const sim::Simulation& simulation) {
    const std::uint64_t trials = simulation.cap();
    // Measured at the size asked for, without the search's margin, so a size is never refused
    // because of trials that would only serve its neighbours.
    const double pairs = pairs_of(t, t.n_control);
    // The bound itself is admitted: 10000 trials of 1000 × 1000 pairs are exactly 10000000000 and
    // still run.
    if (win_ratio::simulated_work.admits(trials, pairs)) return {};
    return std::unexpected(ComputeError::invalid_parameter(
        std::string(size_axis),
        i18n::render("kernel.composite-win-ratio.refusal.simulated_work",
                     "{trials} simulated trials of {pairs} treated–control pairs each would "
                     "compare {work} pairs, beyond the {most} (simulated trials × pairs in a "
                     "trial) that one evaluation of the simulation may compare; fewer "
                     "replications, a smaller trial or the formula route stay within it",
                     {{"trials", Arg::integer(static_cast<std::int64_t>(trials))},
                      {"pairs", Arg::num(pairs)},
                      {"work", Arg::num(pairs * static_cast<double>(trials))},
                      {"most", Arg::num(win_ratio::simulated_work.most)}})));
}

// A trial whose statistic is not defined (no pair a win or none a loss, or
// no variance) has z = 0 and so does not reject; it is counted apart.
sim::Verdict verdict(const win::WinStatistics& s, bool by_log_ratio, bool two_sided, double sign,
                     double c) {
    // The chosen statistic brings its own standard error, so whether a trial is undefined is
    // judged for the test in use and not for the other one.
    const double z = by_log_ratio ? s.z_log_win_ratio : s.z_net_benefit;
    const double se = by_log_ratio ? s.se_log_win_ratio : s.se_net_benefit;
    // Has to come before the comparison. An undefined trial's z of 0 would otherwise look like an
    // ordinary trial that does not reject, and the share of undefined trials could not be
    // reported.
    if (std::isnan(se)) return sim::Verdict::undefined();
    return (two_sided ? std::fabs(z) : sign * z) > c;
}

std::expected<double, ComputeError> simulated_power(const PowerContext& ctx, double n, double r,
                                                    bool two_sided) {
    // Inputs are refused first and the missing simulation is looked at afterwards, so a caller
    // without a simulation still learns of a bad hazard or period.
    const auto trial = win_ratio::trial_from(ctx.nums, n, r);
    if (!trial) return std::unexpected(trial.error());
    const auto statistic = win_ratio::statistic_of(ctx.choices);
    if (!statistic) return std::unexpected(statistic.error());
    // A null here is a mistake of the calling code, not of the entered values, so it is thrown and
    // not returned as a refusal.
    if (ctx.simulation == nullptr)
        throw ProgrammingError(
            "composite-win-ratio: the simulated route needs the run's simulation");
    const double alpha = ctx.analysis.alpha;
    // For level 0.05 this is 1.960 two-sided and 1.645 one-sided.
    const double c = dist::norm_upper_quantile(two_sided ? alpha / 2 : alpha);
    // One-sided, the anticipated direction follows the death hazard ratio.
    const double sign = ctx.nums.at("hazard_ratio_death") <= 1 ? 1.0 : -1.0;
    const win::HierarchicalTrial& t = *trial;
    // Must stay ahead of run_nested(): it prevents the draws, and nested_largest() relies on this
    // size having been admitted.
    if (auto within = within_simulated_work(t, *ctx.simulation); !within)
        return std::unexpected(std::move(within).error());
    const bool by_log_ratio = *statistic == win::WinStatistic::log_win_ratio;
    // The trials at every size share their participants: the size search's
    // evaluations read one pass of replicates instead of drawing each size.
    const std::string key = sim::TrialKey("composite-win-ratio")
                                .add(t.score_shift.has_value() ? *t.score_shift : 0.0)
                                .add(std::uint64_t{t.score_shift.has_value()})
                                .add(t.allocation_ratio)
                                .add(std::span<const double>(t.death_hazard))
                                .add(std::span<const double>(t.event_hazard))
                                .add(t.accrual_period)
                                .add(t.follow_up_period)
                                .add(t.loss_hazard)
                                .add(c)
                                .add(two_sided ? 0.0 : sign)
                                .add(std::uint64_t{by_log_ratio})
                                .text();
    // The size is left out of the key on purpose, since trials of different sizes are meant to be
    // shared. Whatever else a verdict depends on has to be in it, the critical value and the
    // statistic included. A missing score shift and a shift of zero both write 0.0, and the flag
    // after it keeps them apart.
    const std::uint64_t size = t.n_control;
    const auto outcome = ctx.simulation->run_nested(
        key, size, nested_largest(t, size, *ctx.simulation),
        [&](sim::Rng& rng, std::uint64_t largest, std::vector<sim::Verdict>& verdicts) {
            // One replicate yields a verdict for a whole range of sizes as its participants are
            // added. Slots count from 0, so size 209 is written to slot 208.
            t.statistics_by_size(rng, largest, [&](std::uint64_t at, const win::WinStatistics& s) {
                verdicts[at - 1] = verdict(s, by_log_ratio, two_sided, sign, c);
            });
        });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

// The canonical win ratio of a triple entered through one of the other
// spellings at tie probability p.
std::expected<std::optional<double>, ComputeError> converted(double win, double p,
                                                             std::string_view id) {
    // The losses are what remains of the untied pairs, so the three sum to 1 by construction and
    // an effect too large for the tie probability shows up as a loss of zero or below.
    const win::Triple triple{win, (1 - p) - win, p};
    if (const auto checked = triple.check(id); !checked) return std::unexpected(checked.error());
    // The check has made sure that the loss is positive, so the division is defined: 0.55/0.35 is
    // about 1.5714.
    return triple.win / triple.loss;
}

}  // namespace

// The same text opens the translation keys and the trial key in this file, so a rename has to
// reach those too.
std::string_view WinRatio::id() const {
    return "composite-win-ratio";
}

MethodMeta WinRatio::metadata() const {
    return MethodMeta{
        "composite-win-ratio",
        "M13",
        "Win ratio, win odds, net benefit or win probability on a prioritised composite (Pocock)",
        "Sizes a two-group trial whose prioritised composite endpoint is analysed by pairwise "
        "comparison — the win ratio (Pocock), the win odds, Buyse's net benefit or the win "
        "probability behind DOOR, four spellings of one design given the tie probability — by Yu "
        "& Ganju's formula (PASS 352) or Mao's standard rank deviation, testing the log win ratio "
        "or the win probability; or draws the hierarchical trial (death, a non-fatal event, a "
        "score) and compares every pair as Pocock does.",
        {"win ratio", "win odds", "net benefit", "generalized pairwise comparisons", "GPC", "DOOR",
         "hierarchical composite", "Pocock", "Finkelstein-Schoenfeld", "Yu and Ganju", "Mao"},
        {"composite", "win statistics", "survival", "pairwise"},
        Maturity::validated,
    };
}

std::span<const std::string_view> WinRatio::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The formula accepts fractional sizes and can be searched as a smooth curve, while simulated
// power is an estimate known at whole sizes. An unknown route is treated like the formula here and
// is refused by power().
SizeSearch WinRatio::size_search(const IdMap<std::string>& choices) const {
    return choice(choices, "route", "formula") == "simulation" ? SizeSearch::monte_carlo
                                                               : SizeSearch::continuous;
}

std::string_view WinRatio::effect_param() const {
    return "win_ratio";
}

// A win ratio of 1 means that wins and losses are equally probable.
std::optional<EffectNull> WinRatio::effect_null() const {
    return 1.0;
}

std::expected<double, ComputeError> WinRatio::power(const PowerContext& ctx) const {
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    // Written as a negation so that NaN is refused along with sizes below one.
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(size_axis),
            i18n::render("kernel.composite-win-ratio.refusal.participants_per_arm",
                         "at least one participant per arm is required")));
    }
    const double r = reads::allocation_ratio(ctx.nums);
    // Whatever is not spelled "one_sided" is tested two-sided, an unknown value included.
    const bool two_sided = choice(ctx.choices, "tails", "two_sided") != "one_sided";
    const std::string_view route = choice(ctx.choices, "route", "formula");
    // Taken before the design is read, so the simulated route asks for neither a win ratio nor a
    // tie probability.
    if (route == "simulation") return simulated_power(ctx, *n, r, two_sided);
    if (route != "formula") {
        return std::unexpected(ComputeError::invalid_parameter(
            "route",
            i18n::render("kernel.composite-win-ratio.refusal.route",
                         "`{other}` is not one of the routes", {{"other", Arg::from(route)}})));
    }
    const auto design = win_ratio::design_from(ctx.nums, ctx.choices);
    if (!design) return std::unexpected(design.error());
    // Turns controls and ratio into the treated fraction and the total: 209 controls at 2:1 give k
    // = 2/3 and N = 627. Neither arm is rounded, which keeps the power continuous in the size.
    return win::formula_power(design->statistic, design->triple, {design->zeta2, design->w0},
                              two_sided, r / (1 + r), *n * (1 + r), ctx.analysis.alpha);
}

std::optional<SizeNote> WinRatio::power_ceiling(const PowerContext& ctx,
                                                std::string_view axis) const {
    if (axis != size_axis || choice(ctx.choices, "route", "formula") != "simulation")
        return std::nullopt;
    const auto death = ctx.nums.find("hazard_ratio_death");
    const auto event = ctx.nums.find("hazard_ratio_event");
    const auto second = ctx.nums.find("hazard_event_control");
    // An exact comparison with 1: a ratio of 0.999 is an effect, however small, and gets no
    // ceiling from here.
    if (death == ctx.nums.end() || death->second != 1) return std::nullopt;
    // With a control hazard of zero for the event, its ratio has nothing to multiply, so it need
    // not be 1 or even be entered.
    const bool one_layer = second != ctx.nums.end() && second->second == 0;
    if (!one_layer && (event == ctx.nums.end() || event->second != 1)) return std::nullopt;
    return SizeNote{
        i18n::render("kernel.composite-win-ratio.ceiling.same_law",
                     "every hazard ratio of the simulation is 1, so both arms are drawn from the "
                     "same law and a study of any size rejects no more often than at the "
                     "significance level; enter the hazard ratios worth detecting"),
        ctx.analysis.alpha};
}

std::optional<SizeNote> WinRatio::size_limit(const PowerContext& ctx,
                                             std::string_view axis) const {
    if (axis != size_axis || choice(ctx.choices, "route", "formula") != "simulation")
        return std::nullopt;
    // Without a run to ask, the limit is worked out for the default number of trials. More trials
    // lower it, since the bound is on trials times pairs.
    const std::uint64_t trials = ctx.simulation != nullptr ? ctx.simulation->spec.replications
                                                           : SimulationSpec::default_replications;
    // Follows the allocation as well: 10000 trials admit 1000 controls at 1:1 but 707 at 2:1. It
    // can be 0 when one control already brings too many pairs.
    const double largest =
        win_ratio::largest_simulated_arm(reads::allocation_ratio(ctx.nums), trials);
    return SizeNote{
        i18n::render(
            "kernel.composite-win-ratio.limit.simulated_work",
            "one evaluation of the simulation compares at most {work} treated–control "
            "pairs (simulated trials × pairs in a trial), so each of its {trials} trials "
            "compares at most {pairs} pair{pairs||s}, {n} participant{n||s} in the control "
            "arm at this allocation; fewer replications, or the formula route, size a "
            "larger trial",
            {{"work", Arg::num(win_ratio::simulated_work.most)},
             {"trials", Arg::integer(static_cast<std::int64_t>(trials))},
             {"pairs",
              Arg::integer(static_cast<std::int64_t>(win_ratio::simulated_work.per_trial(trials)))},
             {"n", Arg::integer(static_cast<std::int64_t>(largest))}}),
        largest};
}

std::expected<std::optional<double>, ComputeError> WinRatio::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // The order of the checks below is part of the behaviour: the group first, then the tie
    // probability, then the spelling. An unknown spelling is therefore refused only when a usable
    // tie probability is present.
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    const auto p = values.num("p_tie");
    if (!p) {
        // The win ratio is the canonical value already and needs no tie probability; the other
        // spellings count ties as half a win or share out the untied pairs, and must wait for it.
        if (variant == "win_ratio") return values.num("win_ratio");
        return std::optional<double>();
    }
    // Also true for NaN. The value is left empty and not refused, as power() reports a bad tie
    // probability under its own name.
    if (!(*p >= 0 && *p < 1)) return std::optional<double>();
    if (variant == "win_ratio") return values.num("win_ratio");
    if (variant != "win_odds" && variant != "win_probability" && variant != "net_benefit")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    const auto entered = values.num(variant);
    if (!entered) return std::optional<double>();
    // Odds of 1.5 mean 0.6 for wins plus half the ties; taking off half of 0.1 leaves 0.55 wins.
    if (variant == "win_odds") return converted(*entered / (*entered + 1) - *p / 2, *p, variant);
    if (variant == "win_probability") {
        // Goes through the odds and so shares the step above: 0.6 becomes 1.5 and then 0.6 again.
        // An entered 1 gives infinite odds and then NaN, which the triple's check refuses.
        const double odds = *entered / (1 - *entered);
        return converted(odds / (odds + 1) - *p / 2, *p, variant);
    }
    // Win minus loss is the net benefit and win plus loss is 1 − p, so half their sum is the win:
    // (0.2 + 0.9)/2 = 0.55.
    return converted((*entered + (1 - *p)) / 2, *p, variant);
}

std::optional<std::vector<IdValue>> WinRatio::from_canonical(std::string_view group,
                                                             std::string_view variant,
                                                             const Values& values) const {
    if (group != "effect") return std::nullopt;
    const auto wr = values.num("win_ratio");
    const auto p = values.num("p_tie");
    if (!wr || !p) return std::nullopt;
    // Solves win = wr × loss with win + loss = 1 − p. A ratio of 1.5 with ties at 0.1 gives
    // 0.9/2.5 = 0.36 losses and 0.54 wins.
    const double loss = (1 - *p) / (*wr + 1);
    const double win = *wr * loss;
    if (variant == "win_ratio") return std::vector<IdValue>{{"win_ratio", *wr}};
    if (variant == "win_odds")
        return std::vector<IdValue>{{"win_odds", (win + *p / 2) / (*p / 2 + loss)}};
    if (variant == "net_benefit") return std::vector<IdValue>{{"net_benefit", win - loss}};
    if (variant == "win_probability")
        return std::vector<IdValue>{{"win_probability", *p / 2 + win}};
    // An unknown spelling is simply empty here, where to_canonical() returns an error for it.
    return std::nullopt;
}

std::vector<DerivedExtra> WinRatio::derived_extras(const Values& values,
                                                   const IdMap<double>& sizes) const {
    if (values.choice("route", "formula") == "simulation") return {};
    const auto design = win_ratio::design_from(values.nums, values.selection.choices);
    // The reason for the refusal is dropped on purpose: power() builds the same design and reports
    // it.
    if (!design) return {};
    const double r = values.num("allocation_ratio").value_or(1.0);
    const double k = r / (1 + r);
    std::vector<DerivedExtra> rows;
    rows.push_back({"p_win",
                    i18n::render("kernel.composite-win-ratio.derived.p_win",
                                 "Probability a treated–control pair is a win"),
                    design->triple.win});
    rows.push_back({"p_loss",
                    i18n::render("kernel.composite-win-ratio.derived.p_loss",
                                 "Probability a treated–control pair is a loss"),
                    design->triple.loss});
    // The label and the divisor change together with the statistic. The log win ratio's variance
    // is also divided by w₀², which the win probability's does not have, so the two numbers are on
    // different scales.
    if (design->statistic == win::WinStatistic::win_probability) {
        rows.push_back({"sigma2",
                        i18n::render("kernel.composite-win-ratio.derived.sigma2.win_probability",
                                     "N times the null variance of the win probability"),
                        design->zeta2 / (4 * k * (1 - k))});
    } else {
        rows.push_back({"sigma2",
                        i18n::render("kernel.composite-win-ratio.derived.sigma2.log_win_ratio",
                                     "σ², N times the null variance of the log win ratio"),
                        design->zeta2 / (k * (1 - k) * design->w0 * design->w0)});
    }
    // Under Mao's dispersion the rank deviation was entered, so showing it again as implied would
    // mislead.
    if (!design->mao) {
        rows.push_back({"rank_deviation_implied",
                        i18n::render("kernel.composite-win-ratio.derived.rank_deviation_implied",
                                     "Squared standard rank deviation Yu & Ganju's variance "
                                     "implies, (1 − P_tie²)/3"),
                        design->zeta2});
    }
    const auto n = sizes.find(size_axis);
    // Before a size is known there is nothing to count, and the rows above stand on their own.
    if (n != sizes.end() && n->second >= 1) {
        // Rounds up to whole participants, but the small allowance keeps a size such as
        // 209.0000000001, left by floating-point search, at 209.
        const double n0 = std::ceil(n->second - 1e-9);
        // Starts from the rounded control arm, not the fractional one: 101 controls at 1.3 give
        // 131.3 and so 132 treated, 233 in all and 13332 pairs.
        const double n1 = std::ceil(r * n0 - 1e-9);
        rows.push_back({"participants_total",
                        i18n::render("kernel.composite-win-ratio.derived.participants_total",
                                     "Participants in all"),
                        counts::total(n0 + n1)});
        rows.push_back({"pairs",
                        i18n::render("kernel.composite-win-ratio.derived.pairs",
                                     "Treated–control pairs compared"),
                        n0 * n1});
    }
    return rows;
}

std::vector<Reference> WinRatio::references() const {
    return {
        {"pocock2012",
         "Pocock SJ, Ariti CA, Collier TJ, Vazu D. The win ratio: a new approach to the analysis "
         "of composite endpoints in clinical trials based on clinical priorities. Eur Heart J. "
         "2012;33:176-182."},
        {"yuganju2022",
         "Yu RX, Ganju J. Sample size formula for a win ratio endpoint. Stat Med. "
         "2022;41:950-963. (PASS chapter 352.)"},
        {"mao2021",
         "Mao L, Kim K, Miao X. Sample size formula for general win ratio analysis. Biometrics. "
         "2022;78:1257-1268."},
        {"brunner2021",
         "Brunner E, Vandemeulebroecke M, Mütze T. Win odds: an adaptation of the win ratio to "
         "include ties. Stat Med. 2021;40:3367-3384."},
        {"buyse2010",
         "Buyse M. Generalized pairwise comparisons of prioritized outcomes in the two-sample "
         "problem. Stat Med. 2010;29:3245-3257."},
        {"evans2015",
         "Evans SR, Rubin D, Follmann D, et al. Desirability of outcome ranking (DOOR) and "
         "response adjusted for duration of antibiotic risk (RADAR). Clin Infect Dis. "
         "2015;61:800-806."},
    };
}

}  // namespace sorvelt::composite
