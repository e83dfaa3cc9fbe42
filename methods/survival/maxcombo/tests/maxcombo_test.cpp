// The MaxCombo method: its weight sets and their reduction, the refusals in
// order, the formula route at no effect and with one weight, the simulated
// trial and one replicate's decision against the bisected critical value,
// the simulated power against the formula and across thread counts, the
// derived rows, the sentence in both languages, the catalogue row and the
// published examples.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/normal_orthant.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"

namespace sorvelt::survival {
namespace {

// Exercises the method through its public calls and through maxcombo::Design. Most tests start
// from the Inputs scenario, change a few entries and then ask for the power, the design or the
// derived rows. The numerical checks set two independent ways to the same answer against each
// other: a formula against a normal tail, one probability against a bisected critical value, a
// simulation against the formula. The remaining tests pin refusal texts, row order, sentences and
// catalogue entries word for word. This one method object is const and shared by the tests, so
// their state lives in their own Inputs.
const MaxCombo method;

// Six months without effect, then a hazard ratio of 0.5 (Roychoudhury et
// al.'s delayed scenario), 36 monthly periods, entry over the first 12.
struct Inputs {
    // A log hazard reduction of log 2 is the hazard ratio of 0.5. The level of 0.025 stands here
    // and again in analysis below; keep the two equal.
    IdMap<double> nums{{"periods", 36}, {"accrual_periods", 12},
                       {"log_hazard_reduction", std::log(2.0)}, {"alpha", 0.025}};
    IdMap<std::string> choices;
    // A monthly hazard of log(2)/15, about 0.046, puts the control median at 15 months. The
    // per-period vectors have 36 entries to match periods, and the accrual pattern 12 to match
    // accrual_periods, so changing a count means changing its vectors too.
    IdMap<std::vector<double>> vectors{{"hazard_control", std::vector<double>(36, std::log(2.0) / 15)},
                                       {"effect_onset", delayed()},
                                       {"accrual_pattern", std::vector<double>(12, 1.0)},
                                       {"loss_control", std::vector<double>(36, 0.0)},
                                       {"loss_treatment", std::vector<double>(36, 0.0)}};
    IdMap<double> sizes{{"participants_total", 200}};
    Analysis analysis = [] {
        Analysis a;
        a.alpha = 0.025;
        return a;
    }();
    // Not owned, and null for the formula route. A test that chooses the simulation points it at a
    // harness that must outlive the call to power.
    sim::Simulation* simulation = nullptr;

    // Onset is a factor per period: 0 for the first six, where the arms share one hazard, then 1
    // for the full effect.
    static std::vector<double> delayed() {
        std::vector<double> onset(36, 1.0);
        std::fill_n(onset.begin(), 6, 0.0);
        return onset;
    }
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis, simulation});
    }
    // value() throws when the inputs are refused, so call this with inputs that form a valid
    // design; refusals are tested through power instead.
    maxcombo::Design design() const {
        return maxcombo::design_from(nums, vectors, choices).value();
    }
    // Sets the choice, the count and both vectors together, as a custom set needs all four. The
    // count is taken from rho before rho is moved from; reversing those lines would lose it.
    void custom(std::vector<double> rho, std::vector<double> gamma) {
        choices["weight_set"] = "custom";
        nums["test_count"] = static_cast<double>(rho.size());
        vectors["fh_rho"] = std::move(rho);
        vectors["fh_gamma"] = std::move(gamma);
    }
};

using refusal_text::refusal_of;

// The identity is 1 = S + (1 − S), that is G(0,0) = G(1,0) + G(0,1) before standardising. A set
// holding all three has a singular correlation matrix, so reduce drops the log-rank and keeps the
// early weight, the late one, then the rest.
TEST(MaxCombo, TheSetsAndTheIdentityEachReduces) {
    struct Case {
        const char* set;
        std::vector<double> rho, gamma;
        std::optional<std::size_t> dropped;
        std::vector<std::size_t> kept;
    };
    // The fourth case is the first set reordered: pairs (1,1), (0,0), (0,1), (1,0), so index 1 is
    // dropped and 3, 2, 0 are kept. The last has four pairs but no identity, as √S + √(1 − S) is
    // not 1, and keeps them in their own order.
    const Case cases[] = {
        {"dod_four", {}, {}, 0, {2, 1, 3}},
        {"karrison_three", {}, {}, 0, {1, 2}},
        {"logrank_and_late", {}, {}, std::nullopt, {0, 1}},
        {"custom", {1, 0, 0, 1}, {1, 0, 1, 0}, 1, {3, 2, 0}},
        {"custom", {0, 0, 0.5, 0.5}, {0, 0.5, 0.5, 0}, std::nullopt, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        Inputs in;
        // An empty rho marks a named set, which needs no exponents.
        if (c.rho.empty()) in.choices["weight_set"] = c.set;
        else in.custom(c.rho, c.gamma);
        const maxcombo::Design d = in.design();
        const auto moments = d.moments();
        ASSERT_TRUE(moments);
        const auto reduced = d.weights.reduce(moments->sd, moments->correlation);
        ASSERT_TRUE(reduced) << c.set;
        EXPECT_EQ(reduced->kept, c.kept) << c.set;
        ASSERT_EQ(reduced->dropped.has_value(), c.dropped.has_value()) << c.set;
        if (!c.dropped) continue;
        const auto& [n, a, b] = *reduced->dropped;
        EXPECT_EQ(n, *c.dropped);
        // The dropped statistic is the combination of the two kept first,
        // in drift as in variance.
        const std::size_t l = reduced->kept[0];
        const std::size_t i = reduced->kept[1];
        EXPECT_NEAR(moments->drift[n], a * moments->drift[l] + b * moments->drift[i], 1e-12);
        // Positions in the moments are those of the full set, so the row stride is the full count
        // and not the number kept.
        const std::size_t w = moments->sd.size();
        // A standardised statistic has variance 1, so the two coefficients and the correlation of
        // their statistics must combine to exactly that.
        EXPECT_NEAR(a * a + b * b + 2 * a * b * moments->correlation[l * w + i], 1.0, 1e-12);
    }
    // The schema's own defaults hold the log-rank twice.
    Inputs in;
    // Two equal weights would give perfectly correlated statistics; they are refused by name, with
    // the weights counted from 1.
    in.custom({0, 0}, {0, 0});
    EXPECT_EQ(refusal_of(in.power()), "fh_rho: weights 1 and 2 are the same");
}

// Each step mends just the input refused last and leaves later ones wrong, so the next text shows
// which check comes next. Moving a check in the method changes the texts expected here.
TEST(MaxCombo, RefusalsInTheirOrder) {
    Inputs in;
    in.vectors.erase("effect_onset");
    EXPECT_EQ(refusal_of(in.power()), "missing effect_onset");
    in = Inputs();
    // Three bad choices at once: the weight set is reported first, and the route and tails surface
    // later, once the exponents pass.
    in.choices = {{"weight_set", "all"}, {"route", "both"}, {"tails", "either"}};
    EXPECT_EQ(refusal_of(in.power()), "weight_set: `all` is not one of the weight sets");
    in.choices["weight_set"] = "custom";
    EXPECT_EQ(refusal_of(in.power()), "missing test_count");
    // The values just outside each end of the permitted range, 1 to 4.
    for (const double count : {0.0, 5.0}) {
        in.nums["test_count"] = count;
        EXPECT_EQ(refusal_of(in.power()), "test_count: a custom set holds between 1 and 4 weights");
    }
    // A fractional count is cut down, not rounded: 2.7 passes as 2, which the next refusal
    // confirms by asking for "2 in all" when given three exponents.
    in.nums["test_count"] = 2.7;
    EXPECT_EQ(refusal_of(in.power()), "missing fh_rho");
    in.vectors["fh_rho"] = {0, 1, 0};
    EXPECT_EQ(refusal_of(in.power()), "fh_rho: one exponent per weight is needed, 2 in all");
    // The length is right now, so the check on the values is reached.
    in.vectors["fh_rho"] = {0, -1};
    EXPECT_EQ(refusal_of(in.power()),
              "fh_rho: a Fleming–Harrington exponent is a finite, non-negative number");
    in.vectors["fh_rho"] = {0, 1};
    EXPECT_EQ(refusal_of(in.power()), "missing fh_gamma");
    in.vectors["fh_gamma"] = {0, INFINITY};
    EXPECT_EQ(refusal_of(in.power()),
              "fh_gamma: a Fleming–Harrington exponent is a finite, non-negative number");
    // The pairs are now (0,0) and (1,0), distinct and finite, so the set passes and the bad route
    // is next.
    in.vectors["fh_gamma"] = {0, 0};
    EXPECT_EQ(refusal_of(in.power()), "route: `both` is not one of the routes");
    in.choices["route"] = "formula";
    EXPECT_EQ(refusal_of(in.power()), "tails: `either` is not one of the sidedness options");
    // With tails left out the default applies, and the participants are checked next.
    in.choices.erase("tails");
    in.sizes["participants_total"] = 1;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_total: a two-arm trial needs at least two participants");
    in.sizes["participants_total"] = 2;
    in.analysis.frame.kind = FrameKind::non_inferiority;
    EXPECT_EQ(refusal_of(in.power()), "route: the MaxCombo test has no margin form");
    in.analysis.frame.kind = FrameKind::equality;
    EXPECT_EQ(refusal_of(in.power()), "power");
    // A late weight where no events fall past the first period.
    in.vectors["fh_rho"] = {0, 0};
    in.vectors["fh_gamma"] = {0, 1};
    in.vectors["hazard_control"] = std::vector<double>(36, 0.0);
    // exp(−1e-300) rounds to 1, so 1 − S is zero where the events fall and the late weight
    // vanishes, while the log-rank's weight of 1 does not.
    in.vectors["hazard_control"][0] = 1e-300;
    EXPECT_EQ(refusal_of(in.power()),
              "weight_set: a weight in the set gives the statistic no variance: no events fall "
              "where it is non-zero");
}

// With a single weight the maximum is the statistic itself, so the critical value and power have
// closed normal forms to compare with.
TEST(MaxCombo, OneWeightIsTheWeightedLogrankAndNoEffectGivesAlpha) {
    for (const bool two_sided : {false, true}) {
        Inputs in;
        in.custom({0}, {1});
        if (two_sided) in.choices["tails"] = "two_sided";
        const maxcombo::Design d = in.design();
        const auto moments = d.moments();
        // Two-sided, alpha is halved between the tails: the quantile is about 2.24 at 0.9875,
        // against 1.96 at 0.975 one-sided.
        const double z = dist::norm_quantile(two_sided ? 1 - 0.0125 : 1 - 0.025);
        const auto reduced = d.weights.reduce(moments->sd, moments->correlation);
        EXPECT_NEAR(reduced->critical(0.025, two_sided), z, 1e-12);
        // The drift is held per square root of a participant, so 200 participants scale it by
        // about 14.14.
        const double mu = std::sqrt(200.0) * moments->drift[0];
        // The two-sided power adds the chance of crossing the boundary on the unfavourable side.
        const double single = two_sided ? dist::norm_cdf(mu - z) + dist::norm_cdf(-mu - z)
                                        : dist::norm_cdf(mu - z);
        EXPECT_NEAR(*in.power(), single, 1e-12) << two_sided;
    }
    for (const char* set : {"dod_four", "karrison_three", "logrank_and_late"}) {
        Inputs in;
        in.choices["weight_set"] = set;
        // With no effect the arms have the same hazard, so the power is the level itself. The
        // tolerance is wider than above because several weights need a joint probability found
        // numerically.
        in.nums["log_hazard_reduction"] = 0;
        EXPECT_NEAR(*in.power(), 0.025, 2e-5) << set;
    }
}

// Three periods with entry in the ratio 1 to 3 give cumulative entry 0, 0.25, 1, so entry ends at
// boundary 2 and one period of follow-up remains.
TEST(MaxCombo, TheSimulatedTrialFollowsTheModel) {
    Inputs in;
    in.nums["periods"] = 3;
    in.nums["accrual_periods"] = 2;
    in.vectors = {{"hazard_control", {0.1, 0.2, 0.3}}, {"effect_onset", {0, 1, 1}},
                  {"accrual_pattern", {1, 3}},        {"loss_control", {0, 0.1, 0}},
                  {"loss_treatment", {0, 0, 0}}};
    const auto staggered = in.design().trial(3);
    ASSERT_TRUE(staggered);
    EXPECT_EQ(staggered->accrual.duration(), 2);
    EXPECT_EQ(staggered->follow_up, 1);
    EXPECT_EQ(staggered->control.starts, (std::vector<double>{0, 1, 2}));
    // The effect is in force from the second period: 0.2 × 0.5 = 0.1.
    EXPECT_EQ(staggered->treatment.hazards[1], 0.2 * std::exp(-std::log(2.0)));
    // Losses are given as a probability per period and simulated as a rate: 0.1 becomes −log 0.9,
    // about 0.105.
    EXPECT_NEAR(staggered->loss_control.hazards[1], -std::log(0.9), 1e-16);
    // Half of 3 is 1.5, which rounds to 2 for control; treatment gets the remaining 1, so the arms
    // still add up to the total.
    EXPECT_EQ(staggered->n_control, 2u);
    EXPECT_EQ(staggered->n_treatment, 1u);
    // Two treated for each control gives control a share of one third: 33.3 rounds to 33, leaving
    // 67.
    in.nums["allocation_ratio"] = 2;
    const auto unequal = in.design().trial(100);
    EXPECT_EQ(unequal->n_control, 33u);
    EXPECT_EQ(unequal->n_treatment, 67u);
    // The arm sizes are bounded rather than wrapped into 32 bits.
    EXPECT_FALSE(in.design().trial(1e12));

    // Everyone enters at time zero, so no accrual pattern is supplied, the accrual lasts 0 and the
    // whole single period is follow-up. One period has no inner cut, which leaves 0 as its sole
    // start.
    in.choices["entry"] = "simultaneous";
    in.nums["periods"] = 1;
    in.vectors = {{"hazard_control", {0.4}}, {"effect_onset", {1}}, {"loss_control", {0}},
                  {"loss_treatment", {0}}};
    const auto at_once = in.design().trial(50);
    EXPECT_EQ(at_once->accrual.duration(), 0);
    EXPECT_EQ(at_once->follow_up, 1);
    EXPECT_EQ(at_once->control.starts, (std::vector<double>{0}));
}

// The replicate's decision by one probability at its largest statistic is
// the decision against the critical value bisected from its own estimated
// correlation.
TEST(MaxCombo, OneProbabilityDecidesAsTheBisectedCriticalValue) {
    // The larger set gets fewer replicates: each bisection costs dozens of multivariate
    // probabilities, over three kept statistics there against two for the first set.
    for (const auto& [set, replicates] : {std::pair{"logrank_and_late", 300}, {"dod_four", 12}}) {
        Inputs in;
        in.choices["weight_set"] = set;
        const maxcombo::Design d = in.design();
        const auto trial = d.trial(200);
        const auto weights = d.weights.sim_weights();
        int rejected = 0;
        for (int i = 0; i < replicates; ++i) {
            // The stream is set by the fixed seed and the replicate's index, so a failing
            // replicate can be drawn again alone.
            sim::Rng rng(20261226, static_cast<std::uint64_t>(i));
            const auto s = trial->statistics(rng, weights);
            const std::size_t w = weights.size();
            std::vector<double> sd(w);
            std::vector<double> correlation(w * w);
            for (std::size_t j = 0; j < w; ++j)
                sd[j] = std::sqrt(s.variance(j));
            // Built as in rejects, with an exact 1 on the diagonal and rounding clamped into [−1,
            // 1], so that both decisions start from the same matrix.
            for (std::size_t a = 0; a < w; ++a)
                for (std::size_t b = 0; b < w; ++b)
                    correlation[a * w + b] =
                        a == b ? 1.0 : std::clamp(s.covariance_of(a, b) / (sd[a] * sd[b]), -1.0, 1.0);
            const auto reduced = d.weights.reduce(sd, correlation);
            ASSERT_TRUE(reduced);
            const double c = reduced->critical(0.025, false);
            bool bisected = false;
            // A negative score favours treatment, hence the sign change; the maximum reaches c
            // exactly when one of the statistics does.
            for (std::size_t j = 0; j < w; ++j)
                bisected = bisected || -s.scores[j] / sd[j] >= c;
            EXPECT_EQ(d.rejects(s, 0.025), bisected) << set << " replicate " << i;
            rejected += bisected;
        }
        // Both outcomes must occur, otherwise the agreement above could be met by a function that
        // gives one constant answer.
        EXPECT_GT(rejected, 0) << set;
        EXPECT_LT(rejected, replicates) << set;
    }
}

TEST(MaxCombo, TheMarginsBoundTheProbabilityAndDecideAsIt) {
    // The replicate's probability of staying within its largest statistic
    // lies between the bounds from the margins, and the test that first
    // asks the bounds decides as the probability itself, one-sided and
    // two-sided, for sets with and without a dropped weight.
    for (const char* set : {"logrank_and_late", "dod_four", "karrison_three"}) {
        for (const char* tails : {"one_sided", "two_sided"}) {
            Inputs in;
            in.choices["weight_set"] = set;
            in.choices["tails"] = tails;
            const maxcombo::Design d = in.design();
            const auto trial = d.trial(300);
            const auto weights = d.weights.sim_weights();
            const std::size_t w = weights.size();
            int decided_by_bounds = 0;
            for (int i = 0; i < 60; ++i) {
                sim::Rng rng(20261228, static_cast<std::uint64_t>(i));
                const auto s = trial->statistics(rng, weights);
                std::vector<double> sd(w);
                std::vector<double> correlation(w * w);
                for (std::size_t j = 0; j < w; ++j)
                    sd[j] = std::sqrt(s.variance(j));
                for (std::size_t a = 0; a < w; ++a)
                    for (std::size_t b = 0; b < w; ++b)
                        correlation[a * w + b] =
                            a == b ? 1.0
                                   : std::clamp(s.covariance_of(a, b) / (sd[a] * sd[b]), -1.0, 1.0);
                const auto reduced = d.weights.reduce(sd, correlation);
                ASSERT_TRUE(reduced);
                // Starts at 0, whereas rejects starts at minus infinity and returns false for a
                // negative maximum. The decisions still match: one-sided, the chance of staying at
                // or below 0 is at most one half, far short of 0.975.
                double largest = 0;
                for (std::size_t j = 0; j < w; ++j) {
                    const double z = s.scores[j] / sd[j];
                    largest = std::max(largest, d.one_sided ? -z : std::fabs(z));
                }
                const double p = reduced->accept(largest, std::vector<double>(w, 0.0), !d.one_sided);
                const maxcombo::Reduced::Bounds bounds =
                    reduced->accept_bounds(largest, !d.one_sided);
                // The small slack covers numerical error in p, which is itself a computed
                // integral.
                EXPECT_LE(bounds.lower, p + 1e-6) << set << " " << tails << " " << i;
                EXPECT_GE(bounds.upper, p - 1e-6) << set << " " << tails << " " << i;
                EXPECT_EQ(d.rejects(s, 0.025), p >= 0.975) << set << " " << tails << " " << i;
                // Counts the replicates that the bounds settle alone, with the same 1e-4 margin as
                // rejects: an upper bound below 0.9749 or a lower one of at least 0.9751. If that
                // margin changes there, change it here.
                decided_by_bounds +=
                    bounds.upper < 0.975 - 1e-4 || bounds.lower >= 0.975 + 1e-4 ? 1 : 0;
            }
            // More than a third of the 60 replicates must be settled this way, so the shortcut is
            // shown to be taken and not merely correct.
            EXPECT_GT(decided_by_bounds, 20) << set << " " << tails;
        }
    }
}

// Owns the harness that Inputs::simulation points at. The seed is fixed, so a run repeats exactly.
struct Simulated {
    sim::Simulation harness;
    explicit Simulated(std::uint64_t replications) {
        harness.spec.replications = replications;
        harness.seed = 20261226;
    }
};

TEST(MaxCombo, TheSimulatedPowerAgreesWithTheFormulaAndWithItselfOnAnyThreads) {
    {
        // One weight: the formula's power against 20,000 drawn trials of
        // 2,000 participants.
        Inputs in;
        in.custom({0}, {0});
        in.sizes["participants_total"] = 2000;
        in.nums["log_hazard_reduction"] = -std::log(0.85);
        // Taken before the route is switched, since the same inputs serve both calls.
        const double formula = *in.power();
        Simulated run(20000);
        in.choices["route"] = "simulation";
        in.simulation = &run.harness;
        const double simulated = *in.power();
        // The standard error is at most √(0.25 / 20000), about 0.0035, so the two powers may
        // differ by about 0.011 at the very most.
        const double se = std::sqrt(formula * (1 - formula) / 20000);
        EXPECT_NEAR(simulated, formula, 3 * se) << formula;
    }
    Inputs in;
    in.choices = {{"route", "simulation"}, {"weight_set", "karrison_three"}};
    double powers[2] = {};
    int slot = 0;
    for (const int threads : {1, 8}) {
        // The limit holds for this pass of the loop and is lifted when the object is destroyed,
        // before the next count is set.
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Simulated run(1000);
        in.simulation = &run.harness;
        powers[slot++] = *in.power();
    }
    // Exact equality is intended: the result must not depend on how replicates are shared among
    // threads.
    EXPECT_EQ(powers[0], powers[1]);
    // The search kind follows from the choices alone; with none given, the default formula route
    // applies.
    EXPECT_EQ(method.size_search(in.choices), SizeSearch::monte_carlo);
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
}

TEST(MaxCombo, DerivedRows) {
    Inputs in;
    const IdMap<std::string> none;
    // Captures the inputs by reference, so each later change to them shows in the next call.
    const auto rows = [&](const IdMap<double>& sizes) {
        return method.derived_extras(Values{in.nums, in.vectors, Selection{none, in.choices}},
                                     sizes);
    };
    const auto dod = rows({});
    std::vector<std::string> ids;
    for (const DerivedExtra& r : dod)
        ids.push_back(r.id);
    // Pairs run by their second member, then their first, counted from 1. Four weights give six
    // correlations, which with the critical value and the two event probabilities make nine rows.
    EXPECT_EQ(ids, (std::vector<std::string>{"maxcombo_critical_value", "correlation_1_2",
                                             "correlation_1_3", "correlation_2_3",
                                             "correlation_1_4", "correlation_2_4",
                                             "correlation_3_4", "event_probability_control",
                                             "event_probability_treatment"}));
    EXPECT_EQ(dod[1].label, "Correlation of G(0,0) and G(0,1)");
    // The critical value comes from the correlation and the level, so giving a size leaves it
    // unchanged and adds three further rows.
    EXPECT_EQ(rows({{"participants_total", 400}})[0].value, dod[0].value);
    EXPECT_EQ(rows({{"participants_total", 400}}).size(), 12u);
    in.choices["weight_set"] = "logrank_and_late";
    EXPECT_EQ(rows({})[1].label, "Correlation of G(0,0) and G(0,0.5)");
    // A missing alpha falls back to 0.025.
    in.nums.erase("alpha");
    const double at_default = rows({})[0].value;
    in.nums["alpha"] = 0.025;
    EXPECT_EQ(rows({})[0].value, at_default);
    // An unknown choice yields no rows at all; the refusal itself is power's to report.
    in.choices["route"] = "nowhere";
    EXPECT_TRUE(rows({}).empty());
}

using reported_rows::row;

TEST(MaxCombo, TheSentenceInBothLanguages) {
    CanonicalSet values;
    values.nums = {{"log_hazard_reduction", std::log(2.0)}, {"alpha", 0.025}, {"periods", 36},
                   {"accrual_periods", 12}};
    const DesignSize size{{{"participants_total", SizeStage::analysed, 200, 200, true}}};
    const std::vector<AssumptionRow> rows{row("expected_events", 120.4),
                                          row("maxcombo_critical_value", 2.18),
                                          row("hazard_ratio", 0.5, "0.5")};
    const IdMap<std::string> none;
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown}, 0.799);
    };
    // Traces the number formats too: 120.4 events read as 120 and a power of 0.799 as 79.9%. The
    // formula route and the absent recruitment figure add no words.
    EXPECT_EQ(
        sentence({}, rows),
        "A two-arm time-to-event trial requires 200 participants in total, about 120 "
        "events in all, for the MaxCombo test over the Fleming–Harrington weights G(0,0), "
        "G(0,1), G(1,0) and G(1,1) against a critical value of 2.18 to detect a hazard "
        "ratio of 0.5 where the effect is in force with 79.9% power at a one-sided "
        "significance level of 0.025, over 36 periods with accrual over the first 12 periods, with "
        "the control hazard, the effect's onset and the losses as listed period by period, "
        "the statistics' joint normal distribution allowing for their correlation (Dod et "
        "al. 2020; Karrison 2016; Zhao et al. 2025).");
    // These rows carry a display text but no value, and no events or critical value row is given,
    // so both clauses vanish and "to detect" follows the weights directly.
    const std::vector<AssumptionRow> custom{row("fh_rho", std::nullopt, "0, 0.5"),
                                            row("fh_gamma", std::nullopt, "0, 0")};
    const std::string own = sentence(
        {{"weight_set", "custom"}, {"route", "simulation"}, {"tails", "two_sided"}}, custom);
    EXPECT_NE(own.find("weights ρ = 0, 0.5 and γ = 0, 0 to detect"), std::string::npos) << own;
    EXPECT_NE(own.find("two-sided significance level of 0.025, by simulation of the test, over 36"),
              std::string::npos)
        << own;
    EXPECT_NE(sentence({{"weight_set", "custom"}}, {}).find("weights the listed exponents to"),
              std::string::npos);
    // French stays in force until this object goes out of scope, so the English checks have to
    // come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(sentence({{"weight_set", "karrison_three"}}, rows)
                  .find("le test MaxCombo sur les poids de Fleming–Harrington G(0,0), G(1,0) et "
                        "G(0,1) contre une valeur critique de 2,18 détecte"),
              std::string::npos)
        << sentence({{"weight_set", "karrison_three"}}, rows);
}

TEST(MaxCombo, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("survival-maxcombo");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].id, "zhao-2025-table-1-maxcombo-ph");
    EXPECT_EQ(all[0].values.values.at("weight_set"), ParamValue::choice("logrank_and_late"));
    EXPECT_EQ(all[7].id, "roychoudhury-2023-modified-maxcombo-delay");
    EXPECT_EQ(all[7].description,
              "The modified MaxCombo, 100 a group over 12 months' uniform entry, a control median "
              "of 15 months, cut-off at 36, no dropout, no effect for six months, then a hazard "
              "ratio of 0.5, one-sided 0.025 => power 0.782 (20,000 simulated trials, ±0.0055)");
    // This example spells out a custom set of four, while the one at index 4 below names no weight
    // set and relies on the default.
    EXPECT_EQ(all[7].values.values.at("test_count"), ParamValue::integer(4));
    EXPECT_FALSE(all[4].values.values.contains("weight_set"));

    catalogue_checks::expect_examples_reproduced("survival-maxcombo");

    // Opened after the English description has been compared, since the language applies to what
    // is rendered from here on.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
}

// The smallest tail the method accepts is where its joint normal law still
// gives the critical value closely enough for a power within 1e-6: about
// 3.5e-6 on the critical value, since the power moves by at most the normal
// density, 0.28 at a power of 0.8, times its error. Checked on three
// equicorrelated statistics against their exact law, one-sided at the bound
// and two-sided at twice it (its two tails together).
TEST(MaxCombo, TheSmallestTailAcceptedKeepsTheCriticalValueOfTheJointLaw) {
    for (const double rho : {0.5, 0.8, 0.95, 0.99}) {
        const std::vector<double> correlation = {1, rho, rho, rho, 1, rho, rho, rho, 1};
        const double tail = maxcombo::smallest_tail;
        const double c = dist::mvn_equicoordinate_quantile(correlation, 3, false, std::nullopt, 1 - tail);
        double lo = 0;
        double hi = 12;
        // Halving 12 eighty times goes beyond double precision, so the bisection adds no error of
        // its own. An exceedance above the tail means mid is too small and raises lo.
        for (int i = 0; i < 80; ++i) {
            const double mid = (lo + hi) / 2;
            (dist::equicorrelated_maximum_exceedance(3, mid, rho) > tail ? lo : hi) = mid;
        }
        EXPECT_NEAR(c, (lo + hi) / 2, 3.5e-6) << "rho " << rho;
    }
    // The argument is true for one-sided. A two-sided level is split over two tails, so its
    // smallest value is twice the smallest tail.
    EXPECT_EQ(maxcombo::smallest_level(true), maxcombo::smallest_tail);
    EXPECT_EQ(maxcombo::smallest_level(false), 2 * maxcombo::smallest_tail);
}

}  // namespace
}  // namespace sorvelt::survival
