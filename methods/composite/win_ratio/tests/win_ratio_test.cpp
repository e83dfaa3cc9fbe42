// The win ratio method through its contract and the catalogue: the four
// spellings' conversions, the refusals in their order, the formula's
// derived rows, the simulated route's direction, bounds and
// reproducibility, the sentence in both languages, the catalogue row, the
// French texts and the published examples.

#include <gtest/gtest.h>
#include <tbb/global_control.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/composite/win_ratio/win_ratio.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/entered_values.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::composite {
namespace {

using entered_values::Entered;
using refusal_text::refusal_of;

// Shared by the whole suite: it is const and is handed its inputs on each call, so no test can
// leave something behind for the next.
const WinRatio method;

// The inputs of one power call, ready for the formula route: win ratio 1.5, a tenth of pairs tied,
// 209 per arm. With `choices` empty the method falls back to the formula route, two-sided tails
// and the log win ratio. A test changes a field and asks again.
struct Inputs {
    IdMap<double> nums{{"win_ratio", 1.5}, {"p_tie", 0.1}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants_per_arm", 209}};
    Analysis analysis{};
    sim::Simulation* simulation = nullptr;

    // Assembles the context afresh on each call, so edits to the maps between two calls take
    // effect. `simulation` may stay null on the formula route; on the simulated route a null is
    // reached after the inputs are checked, and then throws rather than returning a refusal.
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis, simulation});
    }
    // Switches to the simulated route and fills in its layers. insert() leaves keys that are
    // already there alone, so a value a test has set survives a second call, while a key it erased
    // comes back with the value listed here.
    void simulate() {
        choices["route"] = "simulation";
        nums.insert({{"hazard_death_control", 0.1},
                     {"hazard_ratio_death", 0.8},
                     {"hazard_event_control", 0.3},
                     {"hazard_ratio_event", 0.7},
                     {"accrual_period", 2},
                     {"follow_up_period", 2},
                     {"loss_hazard", 0.02}});
    }
};

// Three outcomes have to be told apart here: a refusal, an empty value when the entered numbers do
// not yet allow a conversion, and a win ratio.
std::expected<std::optional<double>, ComputeError> canonical(std::string_view variant,
                                                             IdMap<double> entered) {
    const Entered e(std::move(entered));
    return method.to_canonical("effect", variant, e.values());
}

// With ties at 0.1 the wins and losses share 0.9. Win odds of 1.5 give 1.5/2.5 − 0.05 = 0.55 wins,
// a win probability of 0.6 gives 0.6 − 0.05 = 0.55, and a net benefit of 0.2 gives (0.2 + 0.9)/2 =
// 0.55. The losses are then 0.35 in all three, hence one win ratio of 0.55/0.35.
TEST(WinRatio, TheFourSpellingsConvertToOneCanonicalWinRatio) {
    const double wr = 0.55 / 0.35;
    const struct {
        const char* variant;
        double entered;
    } same_design[] = {{"win_odds", 1.5}, {"win_probability", 0.6}, {"net_benefit", 0.2}};
    for (const auto& c : same_design) {
        const auto answer = canonical(c.variant, {{c.variant, c.entered}, {"p_tie", 0.1}});
        ASSERT_TRUE(answer && *answer) << c.variant;
        EXPECT_NEAR(**answer, wr, 1e-14) << c.variant;
        // The way back starts from the converted ratio, not from `wr`, so the entered spelling
        // must survive both conversions together.
        const Entered back({{"win_ratio", **answer}, {"p_tie", 0.1}});
        const auto spelled = method.from_canonical("effect", c.variant, back.values());
        ASSERT_TRUE(spelled);
        EXPECT_EQ((*spelled)[0].id, c.variant);
        EXPECT_NEAR((*spelled)[0].value, c.entered, 1e-14) << c.variant;
    }
    // (0.95 + 0.9)/2 = 0.925 wins leaves 0.9 − 0.925 = −0.025 for losses. The refusal is put on
    // the spelling that was entered, not on win_ratio.
    EXPECT_EQ(refusal_of(canonical("net_benefit", {{"net_benefit", 0.95}, {"p_tie", 0.1}})),
              "net_benefit: with a tie probability of 0.1 the effect gives win and loss "
              "probabilities of 0.925 and \u22120.025, which are not probabilities");
    // Without a tie probability only the win ratio passes through.
    EXPECT_EQ(canonical("win_ratio", {{"win_ratio", 1.7}}).value(), 1.7);
    // A missing or unusable tie probability, or a missing effect, gives an empty value and no
    // error: the conversion stays silent, and power() is where a bad p_tie is refused with its own
    // message.
    EXPECT_EQ(canonical("win_odds", {{"win_odds", 1.5}}).value(), std::nullopt);
    EXPECT_EQ(canonical("win_odds", {{"win_odds", 1.5}, {"p_tie", 1}}).value(), std::nullopt);
    EXPECT_EQ(canonical("win_odds", {{"p_tie", 0.1}}).value(), std::nullopt);
    // An unknown spelling is refused once a valid tie probability is present; without one the
    // answer would be empty. The group is looked at before either, so the next check needs no
    // values.
    EXPECT_EQ(refusal_of(canonical("odds_ratio", {{"p_tie", 0.1}})), "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("margin", "win_ratio", Entered().values())),
              "unknown_parameterisation");
    // Going back needs the tie probability even though the win ratio is known, because it splits
    // the untied pairs into wins and losses.
    EXPECT_EQ(method.from_canonical("effect", "win_odds", Entered({{"win_ratio", 2}}).values()),
              std::nullopt);
}

// The rows fix which refusal wins when several inputs are bad. A size of 0.5 is refused although
// p_tie is missing too, and an unknown route is refused before the effect is read. After that come
// the tie probability, the win ratio, the two dispersion inputs and last the statistic, so moving
// a check in the code changes which message is seen.
TEST(WinRatio, TheFormulaRefusesInItsOrder) {
    const struct {
        IdMap<double> nums;
        IdMap<std::string> choices;
        std::optional<double> per_arm;
        const char* expected;
    } cases[] = {
        {{}, {}, std::nullopt, "missing participants_per_arm"},
        {{}, {}, 0.5, "participants_per_arm: at least one participant per arm is required"},
        {{}, {{"route", "bootstrap"}}, 10, "route: `bootstrap` is not one of the routes"},
        {{{"win_ratio", 1.5}}, {}, 10, "missing p_tie"},
        {{{"win_ratio", 1.5}, {"p_tie", 1}}, {}, 10, "p_tie: the tie probability lies in [0, 1)"},
        {{{"p_tie", 0.1}}, {}, 10, "missing win_ratio"},
        {{{"p_tie", 0.1}, {"win_ratio", 0}}, {}, 10, "win_ratio: a win ratio is positive"},
        {{{"p_tie", 0.1}, {"win_ratio", 1.5}},
         {{"dispersion", "mao"}},
         10,
         "missing rank_deviation_squared"},
        {{{"p_tie", 0.1},
          {"win_ratio", 1.5},
          {"rank_deviation_squared", 1.2},
          {"null_win_probability", 0.4}},
         {{"dispersion", "mao"}},
         10,
         "rank_deviation_squared: the squared standard rank deviation lies in (0, 1]; a "
         "continuous score without ties has 1/3"},
        {{{"p_tie", 0.1},
          {"win_ratio", 1.5},
          {"rank_deviation_squared", 0.3},
          {"null_win_probability", 0.6}},
         {{"dispersion", "mao"}},
         10,
         "null_win_probability: the null win probability lies in (0, ½]; ½ with no ties"},
        {{{"p_tie", 0.1}, {"win_ratio", 1.5}},
         {{"statistic", "rank_sum"}},
         10,
         "statistic: `rank_sum` is not one of the statistics"},
        {{{"p_tie", 0.1}, {"win_ratio", 1.5}}, {{"dispersion", "other"}}, 10, "power"},
    };
    for (const auto& c : cases) {
        Inputs in;
        in.nums = c.nums;
        in.choices = c.choices;
        // Drops the default of 209, so that a row without a size tests the missing axis.
        in.sizes.clear();
        if (c.per_arm) in.sizes["participants_per_arm"] = *c.per_arm;
        EXPECT_EQ(refusal_of(in.power()), c.expected);
    }
}

// Holds the closed form to relations that must be true whatever its last digits: symmetry under
// the reciprocal, a gain from a one-sided test and a gain from more treated participants.
TEST(WinRatio, FormulaPowerFollowsTheAllocationTailsAndStatistic) {
    Inputs in;
    const double balanced = *in.power();
    EXPECT_NEAR(balanced, 0.9, 0.003);
    // The reciprocal swaps wins and losses, 0.54 and 0.36. The log win ratio changes its sign but
    // not its size, and since the tail in the effect's direction is what counts, the power must
    // agree to rounding.
    in.nums["win_ratio"] = 1 / 1.5;
    EXPECT_NEAR(*in.power(), balanced, 1e-15);
    in.nums["win_ratio"] = 1.5;
    in.choices["tails"] = "one_sided";
    // At level 0.05 the critical value falls from 1.960 to 1.645 when the whole level sits in one
    // tail.
    EXPECT_GT(*in.power(), balanced);
    in.choices["statistic"] = "win_probability";
    const double theta = *in.power();
    EXPECT_NE(theta, balanced);
    // Back to two-sided tails and the log win ratio, so that the comparison below differs from
    // `balanced` in the allocation alone.
    in.choices = {};
    // The size axis counts controls, so a ratio of 2 keeps the 209 controls and doubles the
    // treated: 627 participants in place of 418. N·k(1 − k) rises from 104.5 to about 139.3, and
    // the power with it.
    in.nums["allocation_ratio"] = 2;
    EXPECT_GT(*in.power(), balanced);
}

// Entered values and choices go in through one object, as a form would give them, while the sizes
// are a separate argument because the method may be asked for its rows before a size is known.
std::vector<DerivedExtra> derived(IdMap<double> nums, IdMap<std::string> choices,
                                  const IdMap<double>& sizes) {
    Entered e(std::move(nums));
    e.choices = std::move(choices);
    return method.derived_extras(e.values(), sizes);
}

TEST(WinRatio, DerivedRowsOfTheFormulaRoute) {
    // An allocation of 1.3 and an odd arm size are used so that the treated arm is not a whole
    // number and the rounding shows.
    const auto rows = derived({{"win_ratio", 1.5}, {"p_tie", 0.1}, {"allocation_ratio", 1.3}}, {},
                              {{"participants_per_arm", 101}});
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    // The order counts as well as the content: the checks below read the rows by position.
    EXPECT_EQ(ids, (std::vector<std::string>{"p_win", "p_loss", "sigma2", "rank_deviation_implied",
                                             "participants_total", "pairs"}));
    // Untied pairs make up 0.9, so the losses are 0.9/(1.5 + 1) = 0.36 and the wins 1.5 × 0.36 =
    // 0.54.
    EXPECT_NEAR(rows[0].value, 0.54, 1e-15);
    EXPECT_NEAR(rows[1].value, 0.36, 1e-15);
    const double k = 1.3 / 2.3;
    // The numerator is the squared rank deviation shrunk by ties, (1 − 0.1²)/3 = 0.33, and 0.45 is
    // half of the untied 0.9. With k(1 − k) near 0.2457 the value is about 6.63.
    EXPECT_NEAR(rows[2].value, (1 - 0.01) / 3 / (k * (1 - k) * 0.45 * 0.45), 1e-12);
    // 1.3 × 101 = 131.3 is rounded up to 132 treated: 233 in all and 101 × 132 = 13332 pairs. The
    // simulated trial rounds the same product to 131, as a later test pins, so the two counts are
    // not interchangeable.
    EXPECT_EQ(rows[4].value, 233);
    EXPECT_EQ(rows[5].value, 13332);
    EXPECT_EQ(rows[2].label, "σ², N times the null variance of the log win ratio");

    const auto mao = derived({{"win_ratio", 1.5},
                              {"p_tie", 0},
                              {"rank_deviation_squared", 0.313},
                              {"null_win_probability", 0.411}},
                             {{"dispersion", "mao"}, {"statistic", "win_probability"}}, {});
    // Three rows: the rank deviation is an input here, so it is not repeated as implied, and
    // without a size there are no participants or pairs to count.
    ASSERT_EQ(mao.size(), 3u);
    EXPECT_EQ(mao[2].label, "N times the null variance of the win probability");
    // At 1:1 the divisor 4k(1 − k) is 1, so the entered 0.313 comes through unchanged; the null
    // win probability has no part in this variance.
    EXPECT_NEAR(mao[2].value, 0.313, 1e-15);
    EXPECT_TRUE(
        derived({{"win_ratio", 1.5}, {"p_tie", 0.1}}, {{"route", "simulation"}}, {}).empty());
    // A design that cannot be built, here for want of p_tie, gives no rows and no error.
    EXPECT_TRUE(derived({{"win_ratio", 1.5}}, {}, {}).empty());
}

// No simulation is attached for the first refusals, which also shows that bad inputs are turned
// away before the simulation is needed.
TEST(WinRatio, TheSimulatedTrialsBoundsAndRefusals) {
    const struct {
        const char* id;
        double value;
        const char* expected;
    } cases[] = {
        {"hazard_death_control", 0, "hazard_death_control: must be positive"},
        {"hazard_ratio_death", NAN, "hazard_ratio_death: must be positive"},
        {"hazard_event_control", -1, "hazard_event_control: must be zero or positive"},
        {"hazard_ratio_event", INFINITY, "hazard_ratio_event: must be positive"},
        {"accrual_period", -0.5, "accrual_period: must be zero or positive"},
        {"loss_hazard", -0.1, "loss_hazard: must be zero or positive"},
    };
    for (const auto& c : cases) {
        Inputs in;
        in.simulate();
        // Written after simulate(), since it has to replace the default that call put in. NaN and
        // infinity count as not positive.
        in.nums[c.id] = c.value;
        EXPECT_EQ(refusal_of(in.power()), c.expected);
    }
    Inputs in;
    in.simulate();
    in.nums.erase("hazard_ratio_event");
    EXPECT_EQ(refusal_of(in.power()), "missing hazard_ratio_event");
    // Puts back the erased event ratio; the other values are still there and stay as they are.
    in.simulate();
    // Zero accrual or zero follow-up is allowed taken singly. It is their sum that must be
    // positive, so both are set to zero to reach this refusal.
    in.nums["accrual_period"] = 0;
    in.nums["follow_up_period"] = 0;
    EXPECT_EQ(refusal_of(in.power()),
              "follow_up_period: the study needs some length: accrual plus follow-up must be "
              "positive");
    // Trials that would compare more pairs than the work bound allows are
    // refused before any is drawn, naming the bound.
    in.nums["follow_up_period"] = 1;
    // 1001² = 1002001 pairs times 10000 trials is just past the bound, while 1000 per arm would
    // land exactly on it and be admitted.
    in.sizes["participants_per_arm"] = 1001;
    sim::Simulation harness;
    in.simulation = &harness;
    EXPECT_EQ(refusal_of(in.power()),
              "participants_per_arm: 10000 simulated trials of 1002001 treated–control pairs each "
              "would compare 10020010000 pairs, beyond the 10000000000 (simulated trials × pairs "
              "in a trial) that one evaluation of the simulation may compare; fewer replications, "
              "a smaller trial or the formula route stay within it");
    in.simulation = nullptr;

    // Rounding: 1.3 × 101 draws 131 treated; 0.2 × 1 still draws one.
    const auto trial = win_ratio::trial_from(in.nums, 101, 1.3);
    // Here the product is rounded to nearest, 131.3 to 131, with a floor of one so that neither
    // arm is empty.
    ASSERT_TRUE(trial);
    EXPECT_EQ(trial->n_control, 101u);
    EXPECT_EQ(trial->n_treated(), 131u);
    EXPECT_EQ(win_ratio::trial_from(in.nums, 1, 0.2)->n_treated(), 1u);
    // An absent shift stays absent and is not read as zero, since it decides whether there is a
    // score layer at all.
    EXPECT_FALSE(trial->score_shift);
    in.nums["score_shift"] = -0.3;
    EXPECT_EQ(win_ratio::trial_from(in.nums, 10, 1)->score_shift, -0.3);
    // Index 1 is the treated arm, whose hazard is the control hazard times the ratio. The equality
    // is exact, so the product must be formed in just this way.
    EXPECT_EQ(win_ratio::trial_from(in.nums, 10, 1)->death_hazard[1], 0.1 * 0.8);
}

// The simulated route declares the largest control arm whose full budget
// of trials stays within its work bound as the axis's limit: the last size
// whose power it starts at that allocation and budget. The formula route
// has none.
TEST(WinRatio, TheSimulatedRouteDeclaresTheLargestTrialItsWorkBoundAdmits) {
    // The limit's message is compared as text, so the language is fixed for the test.
    const i18n::Scope english(i18n::Lang::En);
    const struct {
        double ratio;
        std::uint64_t trials;
        double largest;
    } cases[] = {{1, 10000, 1000}, {2, 10000, 707},    {0.5, 10000, 1414},
                 {1, 2000, 2236},  {1e-8, 10000, 1e6}, {1e9, 10000, 0}};
    // A run cancelled before its first chunk: a power it starts answers
    // `cancelled`, without a trial drawn.
    const sim::CancelQuery at_once = [] { return true; };
    // 10000 trials leave a million pairs to each. At 1:1 that is 1000 per arm; at 2:1 it is 707 ×
    // 1414 = 999698, and 708 would need 1002528. With 2000 trials the allowance is five million,
    // and 2236² = 4999696. A ratio of 1e-8 still has one treated participant, so a million
    // controls fit, whereas at 1e9 a single control already exceeds the bound.
    for (const auto& c : cases) {
        Inputs in;
        in.simulate();
        in.nums["allocation_ratio"] = c.ratio;
        sim::Simulation harness;
        harness.spec.replications = c.trials;
        harness.cancel = &at_once;
        in.simulation = &harness;
        const PowerContext ctx{in.nums, in.choices, in.vectors, in.sizes, in.analysis, &harness};
        // The sizes in the context do not enter the limit, which depends on the allocation and the
        // number of trials.
        const auto limit = method.size_limit(ctx, "participants_per_arm");
        ASSERT_TRUE(limit) << c.ratio;
        EXPECT_EQ(limit->value, c.largest) << c.ratio;
        EXPECT_TRUE(limit->message.starts_with(
            "one evaluation of the simulation compares at most 10000000000 treated–control pairs "
            "(simulated trials × pairs in a trial), so each of its " +
            std::to_string(c.trials) + " trials"))
            << limit->message;
        // A limit of zero has no size to start from, and asking for none would be refused as fewer
        // than one participant instead.
        if (c.largest > 0) {
            in.sizes["participants_per_arm"] = c.largest;
            // `cancelled` can come only from the run itself, which starts after the work bound is
            // checked, so this error shows that the size was admitted.
            EXPECT_EQ(in.power().error(), ComputeError::cancelled()) << c.ratio;
        }
        // One participant more must be refused, which makes the declared limit tight and not
        // merely sufficient.
        in.sizes["participants_per_arm"] = c.largest + 1;
        EXPECT_TRUE(
            refusal_of(in.power())
                .starts_with("participants_per_arm: " + std::to_string(c.trials) + " simulated"))
            << c.ratio;
        // The limit belongs to the size axis; another axis gets none even on this route.
        EXPECT_FALSE(method.size_limit(ctx, "follow_up_period"));
    }
    const Inputs formula;
    EXPECT_FALSE(method.size_limit({formula.nums, formula.choices, formula.vectors, formula.sizes,
                                    formula.analysis, nullptr},
                                   "participants_per_arm"));
}

// A simulation with a fixed seed and number of trials. Tests build a new one per evaluation, so
// that two powers differ through the inputs and not through the draws or an earlier pass.
struct Harness {
    sim::Simulation harness;
    explicit Harness(std::uint64_t replications) {
        harness.spec.replications = replications;
        harness.seed = 20261226;
    }
};

TEST(WinRatio, TheSimulatedPowerLooksInTheDeathRatiosDirectionOnAnyThreads) {
    Inputs in;
    in.simulate();
    in.sizes["participants_per_arm"] = 60;
    in.choices["tails"] = "one_sided";
    // Both ratios are set on each call, so the order of the checks below does not matter. Every
    // call starts from the same seed.
    const auto at = [&](double hr_death, double hr_event) {
        in.nums["hazard_ratio_death"] = hr_death;
        in.nums["hazard_ratio_event"] = hr_event;
        Harness run(400);
        in.simulation = &run.harness;
        return *in.power();
    };
    // Benefit expected below 1 (and at 1), harm above it, whatever the
    // event's ratio says.
    EXPECT_GT(at(0.5, 0.5), 0.5);
    // The death ratio below 1 makes the test look for benefit, while the many extra events among
    // the treated pull the statistic the other way, so few trials reject.
    EXPECT_LT(at(0.5, 2.5), 0.1);
    EXPECT_GT(at(1.0, 0.2), 0.5);
    EXPECT_GT(at(2.0, 2.0), 0.5);
    // Death slightly worse, the event far better: the composite favours
    // treatment, yet the test looks for harm.
    EXPECT_LT(at(1.2, 0.2), 0.05);

    // Two-sided, the size of z is compared and the direction no longer enters.
    in.choices["tails"] = "two_sided";
    in.choices["statistic"] = "win_probability";
    in.nums["hazard_ratio_death"] = 0.8;
    double powers[2] = {};
    int slot = 0;
    // The same seed is run on one thread and on eight, with a new harness for each so that the
    // second cannot read the first one's trials.
    for (const int threads : {1, 8}) {
        const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, threads);
        Harness run(2000);
        in.simulation = &run.harness;
        powers[slot++] = *in.power();
    }
    // Exact equality: a trial's draws and the way the counts are added may not depend on which
    // thread did the work.
    EXPECT_EQ(powers[0], powers[1]);
    // The route alone decides how a size is sought, and no choice at all means the formula.
    EXPECT_EQ(method.size_search(in.choices), SizeSearch::monte_carlo);
    EXPECT_EQ(method.size_search({}), SizeSearch::continuous);
}

TEST(WinRatio, TheSimulatedSizeSearchReadsTheTrialsItsSizesShare) {
    // A sample size by simulation: the size search's evaluations read one
    // pass of nested trials, and the power it reports at the size found is
    // that size's power simulated on its own from the same seed.
    ComputeRequest r;
    r.method_id = "composite-win-ratio";
    r.target = InferenceTarget::sample_size;
    r.seed = 20261228;
    r.simulation = SimulationSpec{2000, std::nullopt};
    r.values.set("power_target", 0.7).set("hazard_ratio_death", 0.7);
    r.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result.has_value());
    const auto n = result->size.analysed("participants_per_arm");
    ASSERT_TRUE(n.has_value());
    Inputs in;
    // The request names only two values, so the rest come from the catalogue's defaults. The
    // comparison with the reported power is exact, and therefore needs the values filled in here
    // to be those same defaults.
    in.simulate();
    in.nums["hazard_ratio_death"] = 0.7;
    in.analysis.alpha = 0.05;
    in.sizes["participants_per_arm"] = static_cast<double>(*n);
    // A harness of its own, with the request's seed and number of trials but nothing carried over
    // from the search.
    sim::Simulation alone;
    alone.spec.replications = 2000;
    alone.seed = 20261228;
    in.simulation = &alone;
    EXPECT_EQ(*in.power(), result->achieved.get("power"));
    // The size below it falls short of the target on the same trials.
    in.sizes["participants_per_arm"] = static_cast<double>(*n - 1);
    // The copy keeps the seed and the number of trials. Resetting `nested` drops the pass that
    // `alone` may have left in it, so the smaller size is simulated for itself.
    sim::Simulation below = alone;
    below.nested.reset();
    in.simulation = &below;
    EXPECT_LT(*in.power(), 0.7);
}

TEST(WinRatio, ATrialWithoutALosingPairHasNoStatisticAndTheResultSaysHowOften) {
    // One-sided, 30 per arm, a control death hazard of 5: at a death hazard
    // ratio of 0.001 most trials have no pair that the treated arm loses, so
    // no log win ratio; each counts as not rejecting, which is why the power
    // falls as the effect grows. Every trial with a statistic rejects.
    const auto power_at = [](double hr_death) {
        ComputeRequest r;
        r.method_id = "composite-win-ratio";
        r.target = InferenceTarget::power;
        r.simulation = SimulationSpec{2000, std::nullopt};
        r.values.set("hazard_death_control", 5).set("hazard_ratio_death", hr_death);
        r.values.values.insert_or_assign("participants_per_arm", ParamValue::integer(30));
        r.values.values.insert_or_assign("tails", ParamValue::choice("one_sided"));
        r.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
        return catalogue_checks::facade().compute(r);
    };
    const i18n::Scope english(i18n::Lang::En);
    const auto strong = power_at(0.001);
    ASSERT_TRUE(strong.has_value()) << strong.error().text();
    // 1610 undefined trials leave 390 of 2000, and 390/2000 = 0.195: every trial that has a
    // statistic rejects. A different stream of draws would change this number and the count in the
    // sentence below together.
    EXPECT_EQ(strong->achieved.get("power"), 0.195);
    // Beside the notes of the inputs left to their defaults, the one warning.
    std::vector<Warning> own = strong->warnings;
    // Inputs that were not entered add their own notes, which would otherwise hide whether exactly
    // one warning speaks of the simulation.
    std::erase_if(own, [](const Warning& w) { return w.code == "default_input"; });
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].code, "simulation_statistic_undefined");
    EXPECT_TRUE(strong->justification.ends_with(
        "The test statistic was not defined in 1610 of the 2000 simulated trials (80.5%); each "
        "such trial counts as one whose test does not reject the null hypothesis."))
        << strong->justification;
    // At 0.1 every trial has its statistic, and nothing is said of it.
    const auto clear = power_at(0.1);
    ASSERT_TRUE(clear.has_value());
    EXPECT_EQ(clear->achieved.get("power"), 1.0);
    // Checks the warnings and the sentence separately, since the message about undefined
    // statistics appears in both.
    EXPECT_TRUE(std::ranges::all_of(clear->warnings, [](const Warning& w) { return w.code == "default_input"; }));
    EXPECT_EQ(clear->justification.find("not defined"), std::string::npos);
}

// What an independent simulation of single pairs gives at the default
// layers (reference/make_layers_triple.py).
struct LayersTriple {
    // The included file fills these by position. All five are doubles, so a change of order would
    // compile and quietly compare the wrong quantities.
    double win, loss, tie, ratio, ratio_se;
};
constexpr LayersTriple layers_reference = {
#include "methods/composite/win_ratio/tests/reference/layers_triple.inc"
};

TEST(WinRatio, TheSimulatedRouteShowsTheTripleItsLayersGiveAndNotTheFormulas) {
    ComputeRequest r;
    r.method_id = "composite-win-ratio";
    r.target = InferenceTarget::power;
    r.values.set("participants_per_arm", 156);
    r.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result.has_value()) << result.error().text();
    // A row that is not listed gives an empty value, so the checks below depend on the names being
    // spelled as the method reports them.
    const auto value = [&](std::string_view id) -> std::optional<double> {
        const auto found = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
        return found == result->assumptions.end() ? std::nullopt : found->value;
    };
    const auto listed = [](const ComputeResult& answer, std::string_view id) {
        return std::ranges::find(answer.assumptions, id, &AssumptionRow::param_id) !=
               answer.assumptions.end();
    };
    // Each estimate within four standard errors of the reference's, the two
    // simulations' errors together.
    const auto agrees = [&](std::string_view id, double reference, double reference_se) {
        // Two independent estimates differ with the root of the sum of their squared errors.
        // Errors of 0.003 and 0.004, say, give 0.005 and a tolerance of 0.02.
        const double se = std::hypot(*value(std::string(id) + "_mc_se"), reference_se);
        EXPECT_NEAR(*value(id), reference, 4 * se) << id;
    };
    // A proportion from n pairs has standard error √(p(1 − p)/n), largest at p = ½. With four
    // million pairs that is 0.00025, which covers all three probabilities without knowing them.
    const double pairs_se = std::sqrt(0.25 / 4e6);
    agrees("layers_p_win", layers_reference.win, pairs_se);
    agrees("layers_p_loss", layers_reference.loss, pairs_se);
    agrees("layers_p_tie", layers_reference.tie, pairs_se);
    agrees("layers_win_ratio", layers_reference.ratio, layers_reference.ratio_se);
    // The three shares come from the same pairs, each of which is a win, a loss or a tie, so they
    // must add to 1 apart from rounding, not merely within sampling error.
    EXPECT_NEAR(*value("layers_p_win") + *value("layers_p_loss") + *value("layers_p_tie"), 1,
                1e-12);
    // The formula's triple is not what the simulation tests.
    for (const char* id : {"win_ratio", "p_tie", "win_odds", "net_benefit", "win_probability",
                           "dispersion", "rank_deviation_squared", "p_win"})
        EXPECT_FALSE(listed(*result, id)) << id;

    // The formula route shows its triple, and no layer.
    r.values.values.insert_or_assign("route", ParamValue::choice("formula"));
    // Same request with the route changed: the participants stay at 156, and what differs in the
    // rows is due to the route.
    const auto formula = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(formula.has_value());
    for (const char* id : {"hazard_death_control", "loss_hazard", "layers_win_ratio"})
        EXPECT_FALSE(listed(*formula, id)) << id;
    EXPECT_TRUE(listed(*formula, "p_tie"));
}

using reported_rows::row;

TEST(WinRatio, TheSentenceInBothLanguages) {
    // Holds the inputs of both routes at once, so a sentence that mentions a value of the other
    // route would show up in the comparison. There is no score_shift among them.
    CanonicalSet values;
    values.nums = {{"win_ratio", 1.5},
                   {"p_tie", 0.1},
                   {"alpha", 0.05},
                   {"rank_deviation_squared", 0.313},
                   {"null_win_probability", 0.411},
                   {"hazard_death_control", 0.1},
                   {"hazard_ratio_death", 0.8},
                   {"hazard_event_control", 0.3},
                   {"hazard_ratio_event", 0.7},
                   {"accrual_period", 2},
                   {"follow_up_period", 2}};
    const DesignSize size{{{"participants_per_arm", SizeStage::analysed, 209, 209, true}}};
    const IdMap<std::string> none;
    // The power is passed in as 0.9002 and appears rounded as 90.0%.
    const auto sentence = [&](const IdMap<std::string>& choices,
                              std::span<const AssumptionRow> shown) {
        return method.justification(values, size, Reported{Selection{none, choices}, shown},
                                    0.9002);
    };
    // Win 0.54, loss 0.36 and tie 0.1 give win odds of 0.59/0.41 = 1.439024, a net benefit of 0.18
    // and a win probability of 0.59.
    EXPECT_EQ(sentence({}, {}),
              "Showing by pairwise comparison of a prioritised composite that treatment wins with "
              "a win ratio of 1.5 (win odds 1.439024, net benefit 0.18, win probability "
              "0.59) when 0.1 of pairs tie, with 90.0% power at a two-sided significance level of "
              "0.05 by the log win ratio's z test with Yu & Ganju's variance (PASS chapter 352), "
              "requires 209 participants per arm (418 in all) (Pocock 2012).");
    EXPECT_NE(
        sentence({{"dispersion", "mao"}}, {}).find("Mao et al.'s variance (ζ₀² 0.313, w₀ 0.411)"),
        std::string::npos);
    // The standard error and the score shift reach the sentence through the reported rows; the
    // shift of 0.25 has no other source here.
    const std::vector<AssumptionRow> simulated{row("simulation_mc_se", 0.003, "0.003"),
                                               row("score_shift", 0.25, "0.25")};
    EXPECT_EQ(sentence({{"route", "simulation"}, {"tails", "one_sided"}}, simulated),
              "A two-group trial whose prioritised composite — death (control hazard 0.1, hazard "
              "ratio 0.8), then a non-fatal event (hazard 0.3, ratio 0.7), then a score shifted "
              "by 0.25 SD — is compared pair by pair within each pair's shared follow-up, with "
              "accrual over 2 and 2 of follow-up, requires 209 participants per arm (418 in all) "
              "for 90.0% power (Monte Carlo standard error 0.003) at a one-sided significance "
              "level of 0.05 by simulation of the log win ratio test (Pocock 2012).");
    // The language stays French to the end of the test, so the English sentences have to be
    // checked above this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::string fr = sentence({{"statistic", "win_probability"}}, {});
    EXPECT_NE(fr.find("rapport des victoires de 1,5"), std::string::npos) << fr;
    const std::string fr_sim = sentence({{"route", "simulation"}}, simulated);
    // The power is formatted for French, with a comma, while the standard error is the row's
    // ready-made text and keeps its point.
    EXPECT_NE(fr_sim.find("90,0 % (erreur type de Monte-Carlo 0.003)"), std::string::npos)
        << fr_sim;
}

TEST(WinRatio, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("composite-win-ratio");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"allocation", "dropout"}));

    // The examples are read by position below, so a new one inserted in the middle shifts these
    // checks, and the count has to change both here and where the examples are reproduced.
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0].id, "pass-352-example-1-wr1.3");
    EXPECT_EQ(all[4].id, "pass-352-example-2-yu-ganju-0.838");
    EXPECT_EQ(all[8].id, "mao-2021-nafld-wr1.3-power0.9");
    EXPECT_EQ(all[8].description,
              "NAFLD pilot: ζ₀² 0.313, w₀ 0.411, win ratio 1.3, 1:1, two-sided 0.05, 0.9 power => "
              "1134 in all (their formula (3) with the printed three-place values gives 567 per "
              "arm; the fixture allows the unit their rounding costs)");
    catalogue_checks::expect_examples_reproduced("composite-win-ratio", 9u);

    // Set last, because the description compared above is the English one.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::composite
