// The ratio of two Poisson rates through its contract: the regression
// statistic at unit dispersion, the refusals in their order, the statistics
// and null variances the engine never lets through, the derived rows, the
// sentences and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/rates/two_poisson_ratio/two_poisson_ratio.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::rates {
namespace {

using call_inputs::Inputs;
using refusal_text::refused_on;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One const instance serves every test: the methods called on it are const and the class declares
// no data members, so no test can affect another through it.
const TwoPoissonRatio poisson;

// The shared starting point, returned by value so that each test can alter its own copy. It names
// neither a statistic nor an allocation ratio, so tests that leave those out exercise the
// defaults. The control group expects 2 × 29737 × 0.0005 = 29.737 events, and the treatment group
// twice that.
Inputs gu_example() {
    Inputs in;
    in.nums = {{"rate_control", 0.0005},
               {"log_rate_ratio", std::log(2)},
               {"exposure_control", 2},
               {"exposure_treatment", 2},
               {"dispersion", 1}};
    in.choices = {{"tails", "one_sided"}};
    in.sizes["participants_per_group"] = 29737;
    return in;
}

// Checks an identity over 36 combinations of ratio, allocation and frame: with dispersion 1 and
// the null variance at the anticipated rates, the regression statistic gives the same power as
// log_unconstrained. Ratios on both sides of 1 are included so that both tails matter.
TEST(RateRatioMethods, RegressionAtUnitDispersionWithTheAnticipatedRatesIsW3) {
    for (const double ratio : {0.4, 0.8, 1.3, 3.0}) {
        for (const double allocation : {0.5, 1.0, 2.0}) {
            for (const Frame frame : {Frame::equality(), Frame::non_inferiority(std::log(1.2)),
                                      Frame::equivalence(std::log(1.5))}) {
                // The inputs are rebuilt on each pass, so nothing set for one combination carries
                // over to the next.
                Inputs in = gu_example();
                in.nums["log_rate_ratio"] = std::log(ratio);
                in.nums["allocation_ratio"] = allocation;
                // The exposures are made unequal, 2 against 3.5, so that an exchange of the two
                // groups in one statistic would show up as a difference.
                in.nums["exposure_treatment"] = 3.5;
                // A fractional size is valid input because sizes are real numbers during a search.
                // With allocation 0.5 the treatment group becomes 10000.25.
                in.sizes["participants_per_group"] = 20000.5;
                // Assigning the whole map leaves null_variance out, so it falls back to
                // "true_rates", which the identity depends on.
                in.choices = {{"tails", "two_sided"}, {"method", "log_unconstrained"}};
                in.analysis.frame = frame;
                const double w3 = *poisson.power(in.context());
                in.choices["method"] = "regression";
                EXPECT_NEAR(*poisson.power(in.context()), w3, 1e-12) << ratio << " " << allocation;
            }
        }
    }
}

// Begins with every input missing or wrong and repairs them one at a time. After each repair the
// next refusal must appear, which pins the order of the checks as well as their wording. Moving a
// check in power() changes which message is seen here.
TEST(TwoPoissonRatio, RefusalsInTheirOrder) {
    Inputs in = gu_example();
    in.choices["tails"] = "both";
    in.choices["method"] = "W6";
    // A complete set kept aside for the last comparison; clearing the other inputs does not touch
    // it.
    const Inputs full = gu_example();
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(refused_on(poisson.power(in.context())), "missing rate_control");
    in.nums["rate_control"] = 0;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "rate_control: a rate must be a positive number, got 0");
    in.nums["rate_control"] = 0.0005;
    EXPECT_EQ(refused_on(poisson.power(in.context())), "missing log_rate_ratio");
    // Both values are needed: infinity and NaN fail the finiteness check in different ways, since
    // NaN compares false with everything.
    for (const double bad : {inf, nan}) {
        in.nums["log_rate_ratio"] = bad;
        EXPECT_EQ(refused_on(poisson.power(in.context())),
                  "log_rate_ratio: the log rate ratio must be finite");
    }
    in.nums["log_rate_ratio"] = std::log(2);
    // Absent exposures and dispersion are 1; entered ones must be positive.
    in.nums["exposure_control"] = -1;
    // Four later inputs are now bad together, yet the control exposure must be the one reported
    // because it is checked first.
    in.nums["exposure_treatment"] = 0;
    in.nums["dispersion"] = inf;
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "exposure_control: the control exposure must be a positive number, got \u22121");
    // Erasing the entry, rather than correcting it, also shows that an absent exposure is
    // accepted.
    in.nums.erase("exposure_control");
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "exposure_treatment: the treatment exposure must be a positive number, got 0");
    in.nums.erase("exposure_treatment");
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "dispersion: the dispersion factor must be a positive number, got inf");
    in.nums.erase("dispersion");
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "allocation_ratio: the allocation ratio must be positive");
    in.nums.erase("allocation_ratio");
    EXPECT_EQ(refused_on(poisson.power(in.context())), "missing participants_per_group");
    // A value between 0 and 1 is positive but still too small, so this separates "at least one"
    // from "greater than zero".
    in.sizes["participants_per_group"] = 0.5;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "participants_per_group: at least one subject per group is required");
    // One subject per group is the smallest accepted size. With the design now complete, the
    // refusal moves on to the sidedness, which is read after it.
    in.sizes["participants_per_group"] = 1;
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "tails: `both` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    // The engine refuses an unknown option before any power; only a direct
    // call reaches the statistic's own refusal.
    EXPECT_EQ(refused_on(poisson.power(in.context())),
              "method: `W6` is not one of the test statistics");
    // Without a method the default statistic applies and nothing is left to refuse.
    in.choices.erase("method");
    EXPECT_EQ(refused_on(poisson.power(in.context())), "answered");
    // The absent exposures must give exactly the power of entered ones. The copy already carries
    // dispersion 1, and it is evaluated at the sizes of the other inputs, one per group, so the
    // two calls differ just in whether the 1s are written out.
    Inputs entered = full;
    entered.nums["exposure_control"] = 1;
    entered.nums["exposure_treatment"] = 1;
    EXPECT_EQ(*poisson.power(in.context()), *poisson.power(entered.context().at_sizes(in.sizes)));
}

// The default statistic must ignore dispersion and null_variance, while the regression statistic
// must respond to both. Equality is exact in the first part because an ignored input should not
// alter even the last digit.
TEST(TwoPoissonRatio, DispersionAndNullVarianceMoveOnlyTheRegressionStatistic) {
    Inputs in = gu_example();
    in.choices.erase("tails");  // two-sided by default
    const double w5 = *poisson.power(in.context());
    // Naming the default statistic must be the same as leaving the choice out.
    in.choices["method"] = "variance_stabilised";
    EXPECT_EQ(*poisson.power(in.context()), w5);
    in.nums["dispersion"] = 2.5;
    in.choices["null_variance"] = "restricted_mle";
    EXPECT_EQ(*poisson.power(in.context()), w5);
    in.choices["method"] = "regression";
    // Both regression powers are taken at dispersion 2.5, so the difference between them comes
    // from the null variance alone.
    const double restricted = *poisson.power(in.context());
    in.choices["null_variance"] = "true_rates";
    const double anticipated = *poisson.power(in.context());
    // Lowering the dispersion from 2.5 to 1 shrinks the variance, so the power must rise.
    in.nums["dispersion"] = 1;
    EXPECT_GT(*poisson.power(in.context()), anticipated);
    EXPECT_NE(restricted, anticipated);
}

TEST(TwoPoissonRatio, EachStatisticAtGusFirstExample) {
    // The one-sided power at PASS's 29737 per group, and a direct call of the
    // upper tail, which is all the one-sided frame asks for.
    const Inputs in = gu_example();
    // The fields are positional: control rate, ratio, two exposures, two group sizes, dispersion,
    // and false for the null variance at the anticipated rates. These are the values power()
    // should assemble from the example inputs.
    const two_poisson_ratio::Design design{0.0005, 2, 2, 2, 29737, 29737, 1, false};
    for (const char* statistic : {"variance_stabilised", "unconstrained_mle", "constrained_mle",
                                  "log_unconstrained", "log_constrained", "regression"}) {
        Inputs with = in;
        with.choices["method"] = statistic;
        const double power = *poisson.power(with.context());
        // Exact equality holds the method to passing the upper tail through unchanged at null
        // ratio 1 and level 0.05. It also relies on exp(log 2) coming back as 2.
        EXPECT_EQ(power, *design.reject(statistic, true, 1, 0.05)) << statistic;
        EXPECT_GT(power, 0.85) << statistic;
        EXPECT_LT(power, 0.95) << statistic;
        // With a true ratio of 2, rejecting in the lower tail is nearly impossible, so a mix-up of
        // the two tails would fail here.
        EXPECT_LT(*design.reject(statistic, false, 1, 0.05), 1e-4) << statistic;
    }
    // The size was published for this statistic at 90% power, so it gets a tight tolerance; the
    // others are just required to fall between 0.85 and 0.95.
    EXPECT_NEAR(*design.reject("variance_stabilised", true, 1, 0.05), 0.9, 1e-4);
}

// With allocation 0.5, 8590 controls give 4295 treated subjects. The expected events are 2 × 8590
// × 0.0005 = 8.59 for control and 0.0005 × 8590 × 4 = 17.18 for treatment.
TEST(TwoPoissonRatio, DerivedRowsAtTheSize) {
    Inputs in = gu_example();
    in.nums["log_rate_ratio"] = std::log(4);
    in.nums["allocation_ratio"] = 0.5;
    const IdMap<std::string> none;
    const Values values{in.nums, in.vectors, Selection{none, none}};
    const std::vector<DerivedExtra> rows =
        poisson.derived_extras(values, {{"participants_per_group", 8590}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "participants_group_2");
    EXPECT_EQ(rows[0].value, 4295);
    EXPECT_EQ(rows[1].id, "expected_events_control");
    EXPECT_EQ(rows[1].value, 2 * 8590 * 0.0005);
    EXPECT_EQ(rows[2].id, "expected_events_treatment");
    // These comparisons are exact, so the expression multiplies in the same order as
    // derived_extras. Regrouping the factors in either place can change the last bit.
    EXPECT_EQ(rows[2].value, 0.0005 * (2 * 4295.0) * 4);
    // A size a hair above a whole number counts as that number.
    EXPECT_EQ(
        poisson.derived_extras(values, {{"participants_per_group", 8590.0000000001}})[0].value,
        4295);
    // With no size there is nothing to derive, and the result is empty rather than a failure.
    EXPECT_TRUE(poisson.derived_extras(values, {}).empty());
    // A row that is not finite is left out rather than written.
    in.nums["log_rate_ratio"] = 800;
    // The values were built before the log ratio became 800, so this call relies on them referring
    // to the input map instead of holding a copy. exp(800) exceeds the range of a double, which
    // makes the treatment events infinite.
    const std::vector<DerivedExtra> overflowing =
        poisson.derived_extras(values, {{"participants_per_group", 10}});
    ASSERT_EQ(overflowing.size(), 2u);
    EXPECT_EQ(overflowing[1].id, "expected_events_control");
}

// Wraps plain numbers as a canonical set and leaves its other members at their defaults.
CanonicalSet canonical(IdMap<double> nums) {
    CanonicalSet set;
    set.nums = std::move(nums);
    return set;
}

TEST(TwoPoissonRatio, SentenceWithEachStatisticAndInFrench) {
    const CanonicalSet values = canonical({{"rate_control", 0.0005},
                                           {"log_rate_ratio", std::log(4)},
                                           {"exposure_control", 2},
                                           {"exposure_treatment", 2},
                                           {"allocation_ratio", 0.5},
                                           {"alpha", 0.05}});
    // Two stages of the same axis: the sentence must take its group counts from the analysed
    // stage, 8590 + 4295 = 12885, and mention the recruited 9545 separately.
    const DesignSize size{{{"participants_per_group", SizeStage::analysed, 8590, 8590, true},
                           {"participants_per_group", SizeStage::recruited, 9545, 9545, true}}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::string> variants;
    const Reported reported{Selection{variants, choices}, {}};
    EXPECT_EQ(poisson.justification(values, size, reported, 0.9000123),
              "A two-group study with an event-count outcome requires 8590 control and 4295 "
              "treatment subjects (12885 in all; 9545 recruited in the control group after "
              "dropout inflation), followed for 2 and 2 units of exposure each, for the "
              "variance-stabilised statistic Gu, Ng, Tang and Schucany recommend (W5) to have "
              "90.0% power at a one-sided significance level of 0.05 to detect a rate ratio of 4 "
              "against a control rate of 0.0005 (Gu et al. 2008; Zhu 2017; PASS chapters 437, "
              "546 and 456).");
    // Pairs each statistic id with the wording it must produce. The unknown id at the end falls
    // back to the default statistic's wording, whereas power() refuses it.
    const std::pair<const char*, const char*> clauses[] = {
        {"regression", "for Zhu's Poisson-regression Wald test to have"},
        {"unconstrained_mle", "for Gu's unconstrained Wald statistic on the counts (W1) to"},
        {"constrained_mle", "for Gu's constrained Wald statistic on the counts (W2) to"},
        {"log_unconstrained", "for the unconstrained log-ratio statistic (W3) to"},
        {"log_constrained", "for the constrained log-ratio statistic (W4) to"},
        {"W6", "for the variance-stabilised statistic Gu, Ng, Tang and Schucany recommend (W5)"},
    };
    for (const auto& [statistic, clause] : clauses) {
        // The reported selection was built before this loop, so the test relies on it seeing later
        // changes to this map.
        choices["method"] = statistic;
        EXPECT_NE(poisson.justification(values, size, reported, 0.9).find(clause),
                  std::string::npos)
            << statistic;
    }
    // The language stays switched while this object lives, so it is held in a named variable until
    // the test ends. The French text groups thousands with a narrow no-break space, where the
    // English one writes 8590 without a separator.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(
        poisson.justification(values, size, reported, 0.9)
            .find("Une étude à deux groupes dont le critère est un nombre d’événements "
                  "requiert 8\u202F590 sujets contrôles et 4\u202F295 sujets traités (12\u202F885 "
                  "au total"),
        std::string::npos);
}

// Pins chosen positions, ids and descriptions in the example list, so an insertion or reordering
// shows up here.
TEST(TwoPoissonRatio, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = poisson.fixtures();
    // An assertion that ends the test, because the checks below index as far as entry 37.
    ASSERT_EQ(all.size(), 38u);
    EXPECT_EQ(all[0].id, "pass-437-ex1-rr2");
    EXPECT_EQ(all[0].description,
              "W5, control rate 0.0005 per year, two years' exposure, rate ratio 2, one-sided "
              "0.05, 90% power => 29737 per group");
    EXPECT_EQ(all[5].id, "pass-437-ex2-gu-8590");
    EXPECT_EQ(all[5].modifiers, std::vector<std::string>{"allocation"});
    EXPECT_EQ(all[6].id, "ng-tang-2005-s4-unconstrained_mle-events");
    EXPECT_EQ(all[6].expect_key, "expected_events_control");
    // The published event count has two decimals, 25.69, and half a unit in the last one is 0.005.
    EXPECT_EQ(all[6].tolerance, 0.005);
    EXPECT_EQ(all[6].description,
              "unconstrained_mle, control 0.0008 per year, three years each, rate ratio 2, "
              "one-sided 0.05, 90% power => λ₀ 25.69, 10705 per group");
    EXPECT_EQ(all[10].id, "ng-tang-2005-s4-log_unconstrained-events");
    EXPECT_EQ(all[10].description,
              "log_unconstrained, control 0.0008 per year, three years each, rate ratio 2, "
              "one-sided 0.05, 90% power => λ₀ 26.74");
    EXPECT_EQ(all[11].id, "pass-546-ex1-l1.4");
    EXPECT_EQ(all[14].id, "pass-546-ex2-zhu-true_rates");
    EXPECT_EQ(all[18].id, "pass-460-ex1-l2");
    EXPECT_EQ(all[23].id, "pass-460-ex3-stucke-r0.1-m2-a0.667");
    // The stored ratio is the exact 2/3, although the id shows it rounded to 0.667.
    EXPECT_EQ(all[23].values.values.at("allocation_ratio"), ParamValue::real(2.0 / 3.0));
    EXPECT_EQ(all[23].modifiers, (std::vector<std::string>{"frame", "allocation"}));
    EXPECT_EQ(all[25].id, "pass-460-ex3-stucke-r0.1-m2-a1.000");
    // Equal allocation is the default, so that example leaves the key out instead of storing 1.
    EXPECT_FALSE(all[25].values.values.contains("allocation_ratio"));
    EXPECT_EQ(all[37].id, "pass-460-ex3-stucke-r3-m1.5-a1.500");
    EXPECT_EQ(all[37].description,
              "Equal rates 3, non-inferiority ratio 1.5, allocation 1.500, one-sided 0.025, 80% "
              "power => 27 controls");
}

}  // namespace
}  // namespace sorvelt::rates
