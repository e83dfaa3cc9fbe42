// The nonparametric tolerance interval method through its contract: its
// identity and schema, the refusals in their order, the sizes as entered
// (1.9 refused before rounding, 2.4 as 2, the cap), the power at two
// observations and at Guenther's sizes, the exhaustive search, the derived
// rows, the sentences (with the one for a size at which no interval reaches
// the confidence) in English and French and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;

const ToleranceIntervalNonparametric method;

// Alpha is stored among the numbers for derived_extras, which reads it there; power takes its own
// from the Analysis, so a test that changes the level for power must do it through at_level.
Inputs interval(double p, double delta, double n) {
    Inputs in;
    in.nums = {{"population_coverage", p}, {"coverage_margin", delta}, {"alpha", 0.1}};
    in.sizes = {{"participants", n}};
    return in;
}

// Sets the level that power and the size search work at, independently of the alpha that
// interval() stores.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Guenther's example: P 0.8, 90% confidence, P + δ 0.95.
Inputs guenther(double n) {
    return interval(0.8, 0.15, n);
}

TEST(ToleranceIntervalNonparametricMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "tolerance-interval-nonparametric");
    // The margin plays the part of the effect, so solving for the detectable effect means solving
    // for δ.
    EXPECT_EQ(method.effect_param(), "coverage_margin");
    // A bisection over N could miss the answer, because the power falls between jumps: for
    // Guenther's design it is 0.9603 at 38 and 0.9475 at 41.
    EXPECT_EQ(method.size_search({}), SizeSearch::exhaustive);
    EXPECT_EQ(method.target_statement(), TargetStatement::none);
    const ParameterSchema s = method.schema();
    ASSERT_EQ(s.params.size(), 2u);
    EXPECT_EQ(s.params[0].id, "population_coverage");
    EXPECT_EQ(s.params[1].id, "coverage_margin");
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    // Index 5 is the duration row, the last in the list of targets.
    EXPECT_EQ(*s.targets[5].reason, "Each unit is measured once; calendar time does not enter.");
    EXPECT_EQ(method.to_canonical("precision", "x", Inputs{}.values()).error(),
              ComputeError::unknown_group("precision"));
}

// Each case starts from an accepted design and breaks it. Where a case breaks several things at
// once, the parameter named in the error shows which check comes first.
TEST(ToleranceIntervalNonparametricMethod, RefusalsInTheirOrder) {
    struct Case {
        const char* what;
        // Kept apart from `change`, which edits only the Inputs, because power reads its level
        // from the Analysis.
        double alpha;
        std::function<void(Inputs&)> change;
        std::string param;
        // Left empty when only the parameter at fault is compared, not the text.
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no coverage", 0.1,
         [](Inputs& in) {
             // With P, δ and the size all gone, the coverage must be the one reported.
             in.nums.clear();
             in.sizes.clear();
         },
         "population_coverage", ""},
        {"no margin", 0.1,
         [](Inputs& in) {
             // P = 2 is invalid as well, yet the missing margin wins: both numbers are looked up
             // before either range is checked.
             in.nums.erase("coverage_margin");
             in.nums["population_coverage"] = 2;
         },
         "coverage_margin", ""},
        {"coverage NaN", 0.1, [](Inputs& in) { in.nums["population_coverage"] = std::nan(""); },
         "population_coverage", "the proportion covered is a probability strictly between 0 and 1"},
        {"P + δ one", 0.1, [](Inputs& in) { in.nums["coverage_margin"] = 0.2; }, "coverage_margin",
         "the margin must be positive and leave P + δ below one: no interval covers more than "
         "the whole population"},
        {"δ zero", 0.1, [](Inputs& in) { in.nums["coverage_margin"] = 0; }, "coverage_margin", ""},
        {"α zero", 0, [](Inputs&) {}, "alpha",
         "the confidence level 1 − α needs α strictly between 0 and 1"},
        {"no size", 0.1, [](Inputs& in) { in.sizes.clear(); }, "participants", ""},
        // Below two is tested on the size as entered, before rounding.
        {"1.9 observations", 0.1, [](Inputs& in) { in.sizes["participants"] = 1.9; },
         "participants", "an interval between two order statistics needs two observations"},
        {"infinitely many", 0.1,
         [](Inputs& in) { in.sizes["participants"] = std::numeric_limits<double>::infinity(); },
         "participants", "an interval between two order statistics needs two observations"},
        {"1,000,000.5 rounds above the cap", 0.1,
         [](Inputs& in) { in.sizes["participants"] = 1000000.5; }, "participants",
         "the binomial tails are evaluated up to 1000000 observations; a distribution-free "
         "interval of that order is not what the procedure is for"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that no change carries over to the next.
        Inputs in = guenther(38);
        c.change(in);
        const auto power = method.power(in.context(at_level(c.alpha)));
        ASSERT_FALSE(power.has_value()) << c.what;
        EXPECT_EQ(param_of(power.error()), c.param) << c.what;
        if (!c.reason.empty()) {
            EXPECT_EQ(reason_of(power.error()), c.reason) << c.what;
        }
    }
    // 2.4 is two observations, 1,000,000.4 the cap itself.
    EXPECT_EQ(*method.power(guenther(2.4).context(at_level(0.1))),
              *method.power(guenther(2).context(at_level(0.1))));
    // Rounds down to 1,000,000, which is still allowed, whereas 1,000,000.5 above rounds up past
    // the cap.
    EXPECT_TRUE(method.power(guenther(1000000.4).context(at_level(0.1))).has_value());
}

// With two observations the only interval runs from the smaller to the larger, and its coverage
// exceeds c with probability (1 − c)², which gives closed forms to check against.
TEST(ToleranceIntervalNonparametricMethod, TwoObservationsCoverWithConfidenceOneMinusPSquared) {
    const tolerance_nonparametric::Design design{0.2, 0.1, 0.1};
    EXPECT_NEAR(design.widest_confidence(2), 0.64, 1e-15);
    // (1 − P)² = 0.64 is below a confidence of 0.9: no interval, power 0.
    EXPECT_FALSE(design.below_margin(2).has_value());
    // A size at which no interval exists is not an error: the power is 0, so a size search can
    // step over it.
    EXPECT_EQ(*method.power(interval(0.2, 0.1, 2).context(at_level(0.1))), 0.0);
    // At a confidence of 0.6 the one interval X(1) to X(2) is taken.
    const auto below = tolerance_nonparametric::Design{0.2, 0.1, 0.4}.below_margin(2);
    // The confidence asked for is now 1 − 0.4 = 0.6, which the 0.64 reached by two observations
    // satisfies.
    ASSERT_TRUE(below.has_value());
    // The two blocks outside are the one below X(1) and the one above X(2).
    EXPECT_EQ(below->m, 2u);
    // P + δ is 0.3, so the coverage stays at or below it with probability 1 − 0.7² = 0.51.
    EXPECT_NEAR(below->q, 1 - 0.7 * 0.7, 1e-15);
}

// Shows the sawtooth of the power. From 37 to 38 observations one more block can be left outside,
// m goes from 4 to 5 and the power jumps. From 38 to 41 m stays at 5, the coverage grows with N,
// and the power drops again.
TEST(ToleranceIntervalNonparametricMethod, GuenthersPowersAndSize) {
    struct Case {
        double n, power;
        std::uint64_t m;
    };
    const tolerance_nonparametric::Design design{0.8, 0.15, 0.1};
    for (const Case& c : std::vector<Case>{{37, 0.8881, 4}, {38, 0.9603, 5}, {41, 0.9475, 5}}) {
        // The expected powers have four decimals, hence a tolerance of half a unit in the last
        // one.
        EXPECT_NEAR(*method.power(guenther(c.n).context(at_level(0.1))), c.power, 5e-5) << c.n;
        const auto below = design.below_margin(static_cast<std::uint64_t>(c.n));
        EXPECT_EQ(below->m, c.m) << c.n;
    }
    // The first size that reaches 0.95, not one beyond which all do.
    Inputs sized = guenther(0);
    // The size is what is being solved for, so the 0 passed to guenther() is only a filler and is
    // removed.
    sized.sizes.clear();
    // In doubles 1 − 0.9 lies slightly below 0.1, so this also checks that the answer does not
    // hinge on the last bits of alpha.
    EXPECT_EQ(*sized.solve(method, 0.95, at_level(1 - 0.9)), 38);
    // Below the size at which X(1) to X(N) reaches 90% the power is 0.
    for (const double n : {2.0, 10.0, 17.0})
        EXPECT_EQ(*method.power(guenther(n).context(at_level(0.1))), 0.0) << n;
    // The widest interval covers 0.8 with probability 1 − 0.8^N − N · 0.2 · 0.8^(N − 1): about
    // 0.882 at 17, short of 0.9, and about 0.901 at 18, the first size with an interval.
    EXPECT_GT(*method.power(guenther(18).context(at_level(0.1))), 0.0);
}

// Sizes taken one after another, as the size search takes them, find each m
// from the one before; taken from the largest down, each by the bisection.
// Both give the same blocks and the same probability, through the sizes at
// which no interval reaches the confidence yet and those at which m steps up.
TEST(ToleranceIntervalNonparametricMethod, BlocksFoundFromTheSizeBeforeAreTheBisections) {
    // The third design asks for 0.99 of the population at 99% confidence and has no interval until
    // N is above 600, so a shorter range than 700 could leave it with nothing but empty results to
    // compare.
    const tolerance_nonparametric::Design designs[] = {
        {0.8, 0.15, 0.1}, {0.9, 0.01, 0.05}, {0.99, 0.006, 0.01}, {0.5, 0.1, 0.2}};
    for (const auto& design : designs) {
        std::vector<std::optional<tolerance_nonparametric::BelowMargin>> upward;
        // The rising order matters: it is what lets each call start from the previous size's m.
        for (std::uint64_t n = 2; n <= 700; ++n)
            upward.push_back(design.below_margin(n));
        // n is unsigned, but stopping at 2 keeps the countdown from wrapping past zero.
        for (std::uint64_t n = 700; n >= 2; --n) {
            const auto alone = design.below_margin(n);
            // The vector starts at N = 2, so size n sits at index n − 2.
            const auto& step = upward[n - 2];
            // Both ways must agree on whether an interval exists before either result is
            // dereferenced.
            ASSERT_EQ(alone.has_value(), step.has_value()) << design.coverage << " " << n;
            if (!alone) continue;
            EXPECT_EQ(alone->m, step->m) << design.coverage << " " << n;
            // Compared exactly, without a tolerance: the way m was found must not alter even the
            // last bit of the probability.
            EXPECT_EQ(alone->q, step->q) << design.coverage << " " << n;
        }
    }
}

TEST(ToleranceIntervalNonparametricMethod, DerivedRows) {
    Inputs in = guenther(38);
    const std::vector<DerivedExtra> rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, "blocks_outside");
    // Thirty-eight observations cut the population into 39 blocks. X(2) to X(36) leaves two below
    // and 39 − 36 = 3 above, five in total.
    EXPECT_EQ(rows[0].value, 5);
    EXPECT_EQ(rows[1].id, "order_statistic_gap");
    // The gap is the number of blocks covered, 39 − 5 = 34, which is also 36 − 2.
    EXPECT_EQ(rows[1].value, 34);
    EXPECT_EQ(rows[2].value, 2);
    EXPECT_EQ(rows[3].value, 36);
    // The last row is the probability of exceeding P + δ, the complement of the power.
    EXPECT_NEAR(rows[4].value, 1 - 0.9603, 5e-5);
    // None where no interval reaches the confidence, without α or at a refused size.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 10}}).empty());
    // A refused size gives no rows rather than an error, just like a size without an interval.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 1.5}}).empty());
    in.nums.erase("alpha");
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(ToleranceIntervalNonparametricMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    // The same values serve both sentences; the power target is in them even when the power is the
    // quantity reported.
    values.nums = {{"population_coverage", 0.8},
                   {"coverage_margin", 0.15},
                   {"alpha", 0.1},
                   {"power_target", 0.95}};
    const Reported sized{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The power is passed in and its complement printed: 1 − 0.96033 = 0.03967. The bound asked
    // for comes from the target, 1 − 0.95 = 0.05.
    EXPECT_EQ(method.justification(values, solved("participants", 38), sized, 0.96033),
              "A sample of 38 gives a two-sided 90% distribution-free tolerance interval between "
              "two order statistics covering at least 0.8 of the population, whose coverage "
              "exceeds 0.95 with probability 0.03967, against the 0.05 at most asked for "
              "(Guenther 1977; PASS chapter 831).");
    // At ten observations the widest interval reaches only 0.624 confidence.
    const Reported at_power{Selection{none, none}, {}, InferenceTarget::power};
    // A power of 0 prints as probability 1, and the clause about the bound asked for is absent
    // because the size was given, not solved.
    EXPECT_EQ(method.justification(values, solved("participants", 10), at_power, 0),
              "A sample of 10 gives a two-sided 90% distribution-free tolerance interval between "
              "two order statistics covering at least 0.8 of the population, whose coverage "
              "exceeds 0.95 with probability 1 (Guenther 1977; PASS chapter 831). At this size "
              "no interval between two order statistics reaches that confidence: the widest, "
              "from the smallest to the largest observation, covers at least 0.8 of the "
              "population with probability 0.62419 only.");
    // The French scope lasts to the end of the test, so the calls below run in French too.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("participants", 10), at_power, 0),
              "Un échantillon de 10 donne un intervalle de tolérance bilatéral non paramétrique "
              "à 90\u202F% entre deux statistiques d’ordre, couvrant au moins 0,8 de la "
              "population, dont la couverture dépasse 0,95 avec une probabilité de 1 (Guenther "
              "1977\u202F; chapitre 831 de PASS). À cet effectif, aucun intervalle entre deux "
              "statistiques d’ordre n’atteint cette confiance\u202F: le plus large, de la plus "
              "petite à la plus grande observation, ne couvre au moins 0,8 de la population "
              "qu’avec une probabilité de 0,62419.");
    // From here the results are dropped: the calls are made so that their texts are looked up in
    // French before the check for missing keys at the end.
    method.justification(values, solved("participants", 38), sized, 0.96);
    Inputs in = guenther(38);
    method.derived_extras(in.values(), in.sizes);
    // One change for each refusal: P out of range, margin out of range, too few observations, and
    // too many.
    for (const auto& change : std::vector<std::function<void(Inputs&)>>{
             [](Inputs& i) { i.nums["population_coverage"] = 0; },
             [](Inputs& i) { i.nums["coverage_margin"] = 0; },
             [](Inputs& i) { i.sizes["participants"] = 1; },
             [](Inputs& i) { i.sizes["participants"] = 2e6; }}) {
        // A copy, so that each refusal comes from a single fault.
        Inputs bad = in;
        change(bad);
        method.power(bad.context(at_level(0.1)));
    }
    // The refusal of alpha needs its own call, since its value comes from the Analysis and not
    // from the Inputs.
    method.power(in.context(at_level(1)));
    french_texts::expect_no_missing_keys(method);
}

TEST(ToleranceIntervalNonparametricMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = method.fixtures();
    // Asserted first because the checks below go by position: an example added or removed would
    // shift those after it, and a shorter list would be read out of range.
    ASSERT_EQ(own.size(), 338u);
    for (const Fixture& f : own)
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
    EXPECT_EQ(own[0].id, "pass-831-ex1-d0.01-size");
    EXPECT_EQ(own[0].description,
              "Example 1: P 0.9, 95%, δ 0.01, α′ 0.05 => 9309, X(441) to X(8867) (gap 8426)");
    EXPECT_EQ(own[1].expect_key, "order_statistic_gap");
    // The gap of the first example, 8867 − 441, is checked as an example of its own.
    EXPECT_EQ(own[1].expected, 8426);
    EXPECT_EQ(own[6].id, "pass-831-ex2-n600-alpha-prime");
    EXPECT_EQ(own[6].description,
              "Example 2: P 0.9, 95%, δ 0.025, N 600 => α′ 0.342, X(23) to X(576)");
    EXPECT_EQ(own[24].id, "pass-831-ex3-guenther-size");
    EXPECT_EQ(own[25].expect_key, "lower_order_statistic");
    EXPECT_EQ(own[26].id, "meeker-2017-table-j21-p0.5-to-0.56-c0.8-a0.2");
    EXPECT_EQ(own[26].description,
              "at least 0.5 covered with 0.8 confidence, more than 0.56 with probability at most "
              "0.2 => N 199");
    // Written as a difference because 1 − 0.8 and 0.2 are different doubles, and the comparison is
    // exact.
    EXPECT_EQ(own[26].values.values.at("alpha"), ParamValue::real(1 - 0.8));
    // Likewise 0.56 − 0.5 is not the same double as 0.06.
    EXPECT_EQ(own[26].values.values.at("coverage_margin"), ParamValue::real(0.56 - 0.5));
    // The cell 0.5, 0.8, 0.62, 0.01 gives no example: 0.62 at 0.05 is followed
    // by the next confidence.
    EXPECT_EQ(own[26 + 14].id, "meeker-2017-table-j21-p0.5-to-0.62-c0.8-a0.05");
    // The next confidence starts at offset 15; had the skipped cell given an example, it would
    // start at 16.
    EXPECT_EQ(own[26 + 15].id, "meeker-2017-table-j21-p0.5-to-0.56-c0.9-a0.2");
    EXPECT_EQ(own[334].id, "meeker-2017-table-j21-p0.99-to-0.999-c0.99-a0.01");
    // The table ends at index 334, and the last three examples follow it.
    EXPECT_EQ(own[335].id, "meeker-2017-ex9.9-n46-alpha-prime");
    EXPECT_EQ(own[335].source, "Meeker, Hahn & Escobar 2017, §9.4 (printed pp. 170–171)");
    EXPECT_EQ(own[335].description,
              "at least 0.9 covered with 95% confidence, N 46 => probability 0.554 of covering "
              "more than 0.96");
    // Half a unit in the fourth decimal.
    EXPECT_EQ(own.back().tolerance, 0.00005);
}

TEST(ToleranceIntervalNonparametricMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    // Opened before the texts are requested, since the language in force at that moment decides
    // what they contain.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(french_texts::localized_and_checked(method).meta.title,
              "Intervalle de tolérance pour toute donnée continue (non paramétrique, Guenther)");
}

}  // namespace
}  // namespace sorvelt::variances
