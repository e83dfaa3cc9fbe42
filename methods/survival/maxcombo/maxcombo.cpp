/*
 * Answers the method interface for the MaxCombo test by building a maxcombo::Design from the
 * canonical values and asking it for power, moments or a simulated verdict. power() checks the
 * design, the sample size, the frame and the level in that order, then takes the formula or the
 * simulated route according to the design's flag. size_search and size_limit read the same route
 * choice, so that the search for a size suits the route that computes its power. derived_extras
 * rebuilds the design from the finished values to show the critical value and the correlations.
 */
#include "methods/survival/maxcombo/maxcombo.hpp"

#include <cmath>

#include "core/base/programming_error.hpp"
#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/survival/nph/scenario.hpp"
#include "methods/survival/simulated_trial_limit.hpp"
#include "methods/survival/two_arm_size.hpp"

namespace sorvelt::survival {
namespace {

using i18n::Arg;

// Estimates power as the share of drawn trials that reject. The trial is built once for n
// participants, then each replicate draws its statistics from it and is judged by Design::rejects,
// which uses that replicate's own estimated correlation. A refusal from the trial, the work limit
// or the run is passed back as an error.
std::expected<double, ComputeError> simulated_power(const maxcombo::Design& design, double n,
                                                    double alpha, const PowerContext& ctx) {
    const auto trial = design.trial(n);
    if (!trial) return std::unexpected(trial.error());
    // A missing simulation is a fault in the calling code, not in the user's input, so it throws
    // instead of returning a ComputeError that would be shown as a refusal.
    if (ctx.simulation == nullptr)
        throw ProgrammingError("survival-maxcombo: the simulated route needs the run's simulation");
    // Kept in the order of the design's pairs, because the statistics drawn with these weights are
    // handed back to the same design to be judged.
    const std::vector<sim::survival::Weight> weights = design.weights.sim_weights();
    const sim::survival::SurvivalTrial& t = *trial;
    // Checked before any draw, so a trial too large for the budget is refused against
    // participants_total without first spending the work.
    if (auto within = within_simulated_work("participants_total", t, *ctx.simulation); !within)
        return std::unexpected(std::move(within).error());
    const auto outcome = ctx.simulation->run([&](sim::Rng& rng) {
        return design.rejects(t.statistics(rng, weights), alpha);
    });
    if (!outcome) return std::unexpected(outcome.error());
    return outcome->estimate;
}

}  // namespace

std::string_view MaxCombo::id() const {
    return "survival-maxcombo";
}

MethodMeta MaxCombo::metadata() const {
    return MethodMeta{
        "survival-maxcombo",
        "M5",
        "MaxCombo test (Karrison; Dod et al.; Zhao et al.)",
        "Sizes a two-arm time-to-event trial for the MaxCombo test — the largest of several "
        "Fleming–Harrington weighted log-rank statistics, each sensitive to one shape of "
        "non-proportional hazards, with a critical value that allows for their correlation. Dod "
        "et al.'s four weights, Karrison's three, the log-rank with a late weight, or a set of "
        "your own; piecewise hazards, a delayed or changing effect, staggered entry and losses; a "
        "formula route and a simulated one.",
        {"MaxCombo", "max-combo", "versatile test", "combination test", "Fleming-Harrington",
         "Karrison", "Viz", "Cross-Pharma", "non-proportional hazards", "delayed effect"},
        {"survival", "time-to-event", "log-rank", "non-proportional", "parallel", "simulation"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MaxCombo::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

// The formula's power is a smooth function of the sample size, while the simulated one carries
// Monte Carlo noise and needs a search that allows for it. A choice that is absent counts as the
// formula route, the same default design_from uses.
SizeSearch MaxCombo::size_search(const IdMap<std::string>& choices) const {
    return nph::choice(choices, "route", "formula") == "simulation" ? SizeSearch::monte_carlo
                                                                    : SizeSearch::continuous;
}

std::string_view MaxCombo::effect_param() const {
    return "log_hazard_reduction";
}

// The limit is worked out from the full budget of the run, and the route is passed along because
// the formula draws no trials.
std::optional<SizeNote> MaxCombo::size_limit(const PowerContext& ctx, std::string_view axis) const {
    return simulated_route_limit(ctx.choice("route", "formula"), axis, "participants_total",
                                 simulated_total_limit(full_budget(ctx)));
}

// The design is read first, so a bad weight set or model is refused before the sample size, the
// frame or the level is looked at. Both routes share these checks, and the level is passed on
// unchanged: the design itself knows whether it is split over two tails.
std::expected<double, ComputeError> MaxCombo::power(const PowerContext& ctx) const {
    const auto design = maxcombo::design_from(ctx.nums, ctx.vectors, ctx.choices);
    if (!design) return std::unexpected(design.error());
    const auto n = two_arm::participants_total_under("kernel.survival-maxcombo", ctx.sizes);
    if (!n) return std::unexpected(n.error());
    // The statistics are tested against no difference between the arms, so a frame that carries a
    // margin is refused here instead of being analysed as if it were an equality test.
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "route", i18n::render("kernel.survival-maxcombo.refusal.route.margin",
                                  "the MaxCombo test has no margin form")));
    }
    const double alpha = ctx.analysis.alpha;
    // The smallest level depends on the sidedness: 0.005 one-sided, but 2 × 0.005 = 0.01
    // two-sided, since half of it falls in each tail. A two-sided 0.05 has 0.025 a tail and is
    // well above it.
    if (auto refused = engine::level_within_reach(alpha, maxcombo::smallest_level(design->one_sided)))
        return std::unexpected(std::move(*refused));
    if (design->simulated) return simulated_power(*design, *n, alpha, ctx);
    return design->formula_power(*n, alpha);
}

std::expected<std::optional<double>, ComputeError> MaxCombo::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return nph::group_to_canonical(group, variant, values);
}

std::optional<std::vector<IdValue>> MaxCombo::from_canonical(std::string_view group,
                                                             std::string_view variant,
                                                             const Values& values) const {
    return nph::group_from_canonical(group, variant, values);
}

// Rows are added as far as the values allow. Without a design there are none; without moments the
// critical value and correlations are left out but the model's shared rows still appear; a weight
// set that cannot be reduced loses only its critical value.
std::vector<DerivedExtra> MaxCombo::derived_extras(const Values& values,
                                                   const IdMap<double>& sizes) const {
    const auto design = maxcombo::design_from(values.nums, values.vectors, values.selection.choices);
    if (!design) return {};
    std::vector<DerivedExtra> rows;
    const auto moments = design->moments();
    if (moments) {
        const auto reduced = design->weights.reduce(moments->sd, moments->correlation);
        // Falls back to 0.025 when the values hold no alpha.
        const double alpha = reads::num_or(values.nums, "alpha", 0.025);
        // No critical value below the levels it is computed at.
        if (reduced && alpha >= maxcombo::smallest_level(design->one_sided)) {
            rows.push_back(
                {"maxcombo_critical_value",
                 i18n::render("kernel.survival-maxcombo.derived.maxcombo_critical_value",
                              "Critical value of the maximum statistic, allowing for the weights' "
                              "correlation"),
                 reduced->critical(alpha, !design->one_sided)});
        }
        const std::vector<nph::Weight>& pairs = design->weights.pairs;
        const std::size_t w = pairs.size();
        // Walks the lower triangle, so each pair appears once and the diagonal is skipped; a
        // single weight gives no rows. Names count from 1 with the earlier weight first: three
        // weights give correlation_1_2, correlation_1_3 and correlation_2_3, the last read from
        // row-major element 2 · 3 + 1 = 7.
        for (std::size_t j = 1; j < w; ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                rows.push_back({"correlation_" + std::to_string(i + 1) + "_" + std::to_string(j + 1),
                                i18n::render("kernel.survival-maxcombo.derived.correlation",
                                             "Correlation of G({r2},{g2}) and G({r1},{g1})",
                                             {{"r2", Arg::real(pairs[i].rho)},
                                              {"g2", Arg::real(pairs[i].gamma)},
                                              {"r1", Arg::real(pairs[j].rho)},
                                              {"g1", Arg::real(pairs[j].gamma)}}),
                                moments->correlation[j * w + i]});
            }
        }
    }
    // The sample size may not be known yet; the shared rows are then asked for without one.
    const auto n = sizes.find("participants_total");
    const auto shared = nph::shared_rows(
        design->model, n == sizes.end() ? std::nullopt : std::optional<double>(n->second));
    rows.insert(rows.end(), shared.begin(), shared.end());
    return rows;
}

std::vector<Reference> MaxCombo::references() const {
    return {
        {"dod2020",
         "Dod RS, Dod J, Roychoudhury S, et al.; Cross-Pharma Non-proportional Hazards Working "
         "Group. Alternative analysis methods for time to event endpoints under nonproportional "
         "hazards: a comparative analysis. Stat Biopharm Res. 2020;12(2):187-198."},
        {"karrison2016",
         "Karrison TG. Versatile tests for comparing survival curves based on weighted log-rank "
         "statistics. Stata J. 2016;16(3):678-690."},
        {"zhao2025",
         "Zhao Y, Vodir Y, Leon L, Anderson K. Group sequential design for non-proportional "
         "hazards: logrank, weighted logrank, and MaxCombo methods. arXiv:2312.01723v2; 2025."},
        {"roychoudhury2023",
         "Roychoudhury S, Anderson KM, Ye J, Mukhopadhyay P. Robust design and analysis of "
         "clinical trials with nonproportional hazards: a straw man guidance from a cross-pharma "
         "working group. Stat Biopharm Res. 2023;15(2):280-294."},
        {"viz1996",
         "Viz JW. Some versatile tests based on the simultaneous use of weighted log-rank "
         "statistics. Biometrics. 1996;52(2):721-725."},
    };
}

}  // namespace sorvelt::survival
