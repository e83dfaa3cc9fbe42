// The Poisson regression method through its contract: identity and schema,
// the published examples through the catalogue, the three variance methods
// on Signorini's swimmers, the power's behaviour at no effect, at ±β₁,
// under adjustment and a longer exposure and at the size's edges, its
// refusals (among them the inputs whose variance leaves the doubles), the
// conversions, the derived rows and the sentence in English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/regression/poisson/poisson.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

// Const and shared by all the tests, so no test can leave state behind for another.
const Poisson method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Also used as the result of a failed helper: NaN is near nothing, so the caller's comparison
// fails too.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

const std::vector<std::string> all_methods = {"demidenko_corrected", "demidenko", "signorini"};

// Signorini's swimmers: base rate 0.85, rate ratio 1.3, half exposed,
// one-sided.
Inputs swimmers(std::string_view method_option, double n = 600) {
    // The effect is given as a logarithm, the form `power` reads. R² is left unset, which the
    // method accepts as no adjustment. The level is not an input here but part of the Analysis.
    Inputs in;
    in.nums = {{"base_rate", 0.85},
               {"log_rate_ratio", std::log(1.3)},
               {"mean_exposure", 1},
               {"binary_prevalence", 0.5}};
    in.choices = {
        {"covariate", "binary"}, {"method", std::string(method_option)}, {"tails", "one_sided"}};
    in.sizes = {{"participants", n}};
    return in;
}

// Lyles, Dod and Ruzadudaon's normal covariate: β₀ 0.5, β₁ −0.15.
Inputs lyles(std::string_view method_option, double n = 200) {
    // Starts from the swimmers and overrides what differs. The prevalence of 0.5 stays in the
    // inputs and must have no influence, since the covariate is now normal.
    Inputs in = swimmers(method_option, n);
    in.nums["base_rate"] = std::exp(0.5);
    in.nums["log_rate_ratio"] = -0.15;
    in.choices["covariate"] = "continuous_normal";
    in.choices["tails"] = "two_sided";
    return in;
}

// Expects an answer; tests of refusals call `method.power` themselves.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

// The continuous root of the engine's size search.
double exact_size(Inputs in, double target) {
    // The size is the unknown. `in` was passed by value, so the caller's inputs keep theirs.
    in.sizes.clear();
    const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, Analysis{}};
    const auto solved =
        engine::solve_size(at, target, {}, method.schema().size_axes.front(), "sample_size");
    // The continuous root lets callers compare ratios of sizes, which rounding to whole subjects
    // would blur.
    EXPECT_TRUE(solved) << refusal_of(solved, "size");
    return solved ? solved->exact : nan;
}

TEST(PoissonMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-poisson");
    EXPECT_EQ(method.metadata().id, "regression-poisson");
    EXPECT_EQ(method.metadata().module, "M7");
    EXPECT_EQ(method.metadata().title, "Poisson regression coefficient");
    EXPECT_EQ(method.metadata().tags,
              (std::vector<std::string>{"regression", "count", "single-group"}));
    EXPECT_EQ(method.effect_param(), "log_rate_ratio");
    // Zero is the null on the log scale and corresponds to a rate ratio of 1.
    EXPECT_EQ(method.effect_null(), 0.0);
    // The two iterators come from separate calls, so `admitted_modifiers` has to give a view of
    // the same storage each time.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids, advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
    }
    // Compares the order as well as the names, which is what makes the positional checks below
    // meaningful.
    EXPECT_EQ(ids, (std::vector<std::string>{"base_rate", "rate_ratio", "log_rate_ratio",
                                             "mean_exposure", "covariate", "binary_prevalence",
                                             "r_squared_covariates", "method", "tails"}));
    EXPECT_EQ(advanced, std::vector<std::string>{"log_rate_ratio"});
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.85));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(1.3));
    EXPECT_EQ(s.params[3].default_value, ParamValue::real(1));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("binary"));
    EXPECT_EQ(s.params[5].default_value, ParamValue::real(0.5));
    EXPECT_FALSE(s.params[5].unit_choices.empty());
    EXPECT_EQ(s.params[7].default_value, ParamValue::choice("demidenko_corrected"));
    // ASSERT, since the next lines index into the group.
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "rate_ratio");
    EXPECT_EQ(s.groups[0].canonical_variant, "log_rate_ratio");
    ASSERT_EQ(s.groups[0].variants.size(), 2u);
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    // Guards the access to index 3 that follows, the width target that is listed with a reason
    // instead of being sized.
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a Poisson regression coefficient is not sized here: "
              "the G*Power manual offers none and PASS's chapter is not on disk.");
}

TEST(PoissonMethod, TwentyPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    // Guards the fixed indices below. A fixture inserted in the middle keeps the list valid but
    // moves every index after it.
    ASSERT_EQ(examples.size(), 20u);
    // "r2" followed by the value 0.1, not a value of 20.1.
    EXPECT_EQ(examples[3].id, "gpower-30-signorini-swimmers-signorini-r20.1");
    EXPECT_EQ(examples[4].id, "gpower-30-lyles-normal-demidenko-corrected-exact");
    EXPECT_EQ(examples[4].description,
              "standard normal covariate, β₀ 0.5, β₁ \u22120.1, two-sided 0.05, 200 subjects, "
              "corrected Demidenko => power 0.444593");
    // The generated descriptions write the slope with a plain hyphen, whereas the hand-written one
    // above uses the typographic minus (U+2212). Both forms are pinned.
    EXPECT_EQ(examples[5].description,
              "continuous_normal covariate, β₀ 0.5, β₁ -0.1, two-sided 0.05, 200 subjects, "
              "demidenko_corrected => power 0.445");
    // Index 11 is the first binary row: four swimmers, the six-decimal power and six normal rows
    // come before it.
    EXPECT_EQ(examples[11].id, "gpower-30-lyles-binary-b-0.2-demidenko");
    EXPECT_EQ(examples[11].description,
              "binary covariate with 0.2 exposed, β₀ 0.5, β₁ -0.2, two-sided 0.05, 200 subjects, "
              "demidenko => power 0.268");
    // Shows that the two-sided test really comes from the schema's default and is not entered by
    // the example.
    EXPECT_EQ(examples[11].values.values.count("tails"), 0u);
    EXPECT_EQ(examples.back().id, "pass-870-example-2-signorini-power0.95");
    // The checks above look only at ids and texts; this one compares the computed answers with the
    // published ones.
    catalogue_checks::expect_examples_reproduced("regression-poisson", 20);
}

TEST(PoissonMethod, TheSwimmersUnderEachVarianceMethod) {
    struct Case {
        std::string method;
        double r2;
        std::int64_t n;
    };
    // The same four sizes as the fixtures, but solved through the method directly, with the effect
    // entered as log(1.3) and not as a ratio.
    const Case cases[] = {
        {"signorini", 0, 697},
        {"demidenko", 0, 655},
        {"demidenko_corrected", 0, 649},
        {"signorini", 0.1, 774},
    };
    for (const Case& c : cases) {
        Inputs in = swimmers(c.method);
        in.nums["r_squared_covariates"] = c.r2;
        // `swimmers` fills in 600 subjects, which has to go before the size can be solved for.
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, 0.95), c.n) << c.method << " " << c.r2;
    }
}

// The power depends on n, t and R² only through n × t × (1 − R²), so at a fixed power a change in
// one factor must be offset exactly by the size.
TEST(PoissonMethod, OnlyTheProductOfSizeExposureAndUnexplainedShareCounts) {
    for (const std::string& m : all_methods) {
        for (const Inputs& setting : {swimmers(m), lyles(m)}) {
            // The continuous root is the yardstick for both changes. The tolerance below scales
            // with it, one part in a million.
            const double root = exact_size(setting, 0.9);
            Inputs longer = setting;
            // Twice the exposure doubles the events each subject contributes, so half the subjects
            // suffice.
            longer.nums["mean_exposure"] = 2;
            EXPECT_NEAR(exact_size(longer, 0.9), root / 2, 1e-6 * root) << m;
            Inputs adjusted = setting;
            // The unexplained share is 1 − 0.19 = 0.81, hence a root larger by 1 / 0.81, about
            // 1.235.
            adjusted.nums["r_squared_covariates"] = 0.19;
            EXPECT_NEAR(exact_size(adjusted, 0.9), root / 0.81, 1e-6 * root) << m;
        }
    }
}

// Without an effect the power is the rejection rate under the null, so it must equal the level at
// every size, under every method and for both covariates.
TEST(PoissonMethod, NoEffectRejectsAtTheLevelAndFindsNoSize) {
    for (const std::string& m : all_methods) {
        for (const Inputs& setting : {swimmers(m), lyles(m)}) {
            // The loop variable is a std::string built from each literal, so it can be stored in
            // `choices` and printed.
            for (const std::string tails : {"one_sided", "two_sided"}) {
                for (double n : {2.0, 50.0, 5000.0}) {
                    Inputs in = setting;
                    in.nums["log_rate_ratio"] = 0;
                    in.choices["tails"] = tails;
                    in.sizes["participants"] = n;
                    // For the two-sided test this holds only if both tails are counted, 0.0125 +
                    // 0.0125. The tail in the direction of the effect alone would give half the
                    // level.
                    EXPECT_NEAR(power_at(in, 0.025), 0.025, 1e-15) << m << " " << tails;
                }
            }
        }
        // The power stays at the level however many subjects are added, so the search for 0.8 has
        // to end in "no_solution" instead of returning some very large size.
        Inputs none = swimmers(m);
        none.nums["log_rate_ratio"] = 0;
        none.sizes.clear();
        const auto size = none.solve(method, 0.8);
        ASSERT_FALSE(size) << m;
        EXPECT_EQ(size.error().kind_name(), "no_solution") << m;
    }
}

// Uses the normal covariate because it is symmetric about zero, so changing the sign of β₁ leaves
// the variance unchanged. For a binary covariate the sign changes the exposed group's rate, and
// with it the variance.
TEST(PoissonMethod, ANegativeEffectGivesThePowerOfItsSize) {
    for (const std::string& m : all_methods) {
        for (const std::string tails : {"one_sided", "two_sided"}) {
            Inputs up = lyles(m);
            up.choices["tails"] = tails;
            // Copied before the sign is changed, so `down` keeps −0.15 from `lyles` while `up`
            // gets 0.15. The one-sided case passes because that test looks in the direction of the
            // effect.
            Inputs down = up;
            up.nums["log_rate_ratio"] = 0.15;
            EXPECT_NEAR(power_at(down), power_at(up), 1e-15) << m << " " << tails;
        }
    }
}

TEST(PoissonMethod, TwoSubjectsAreTheFewest) {
    for (const std::string& m : all_methods) {
        // Two is the inclusive lower bound, in line with the minimum on the schema's size axis.
        EXPECT_TRUE(method.power(swimmers(m, 2).context())) << m;
        // NaN compares false with everything, so a check written as "n < 2" would let it through;
        // the condition has to refuse whatever is not at least 2.
        for (double n : {1.99, nan}) {
            EXPECT_EQ(refusal_of(method.power(swimmers(m, n).context())),
                      "participants: at least two subjects are needed")
                << m << " " << n;
        }
        Inputs no_size = swimmers(m);
        no_size.sizes.clear();
        // An absent size is a different error from one that is too small: it names the missing
        // parameter.
        EXPECT_EQ(method.power(no_size.context()).error(),
                  ComputeError::missing_parameter("participants"));
    }
}

TEST(PoissonMethod, TheShareExposedCountsForABinaryCovariateOnly) {
    for (const std::string& m : all_methods) {
        // The reference has a prevalence of 0.5 among its inputs, a valid value that must count
        // for nothing.
        const double reference = power_at(lyles(m));
        for (double b : {0.0, 1.0, 3.0, nan}) {
            Inputs normal = lyles(m);
            normal.nums["binary_prevalence"] = b;
            // Exact equality, even with a share of NaN: the value must not enter the arithmetic at
            // all.
            EXPECT_EQ(power_at(normal), reference) << m << " " << b;
            Inputs binary = swimmers(m);
            binary.nums["binary_prevalence"] = b;
            // Both ends are excluded, since at 0 or 1 all subjects share one covariate value and
            // no slope can be estimated.
            EXPECT_EQ(refusal_of(method.power(binary.context())),
                      "binary_prevalence: the proportion with X = 1 must lie strictly between 0 "
                      "and 1")
                << m << " " << b;
        }
    }
}

// Each case changes a single input of a valid setting, except where a second change shows which
// check comes first.
TEST(PoissonMethod, RefusalsInTheOrderTheInputsAreRead) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Each call builds fresh inputs, so the cases cannot affect one another.
    const auto with = [](auto change) {
        Inputs in = swimmers("demidenko_corrected");
        change(in);
        return in;
    };
    // "power" as an answer means that nothing was refused: a missing exposure counts as 1. The
    // bounds are tested at their edges, with R² allowed to be 0 but not 1.
    const std::vector<Case> cases = {
        {"no base rate", with([](Inputs& in) { in.nums.erase("base_rate"); }), "missing base_rate"},
        {"zero base rate", with([](Inputs& in) { in.nums["base_rate"] = 0; }),
         "base_rate: the base rate must be positive"},
        {"infinite base rate", with([](Inputs& in) {
             // Two inputs are bad at once. The answer names the base rate, which shows that it is
             // checked before the effect is looked up.
             in.nums["base_rate"] = infinity;
             in.nums.erase("log_rate_ratio");
         }),
         "base_rate: the base rate must be positive"},
        {"no effect", with([](Inputs& in) { in.nums.erase("log_rate_ratio"); }),
         "missing log_rate_ratio"},
        {"NaN effect", with([](Inputs& in) { in.nums["log_rate_ratio"] = nan; }),
         "log_rate_ratio: the log rate ratio must be finite"},
        {"no exposure is one", with([](Inputs& in) { in.nums.erase("mean_exposure"); }), "power"},
        {"negative exposure", with([](Inputs& in) { in.nums["mean_exposure"] = -1; }),
         "mean_exposure: the mean exposure must be positive"},
        {"infinite exposure", with([](Inputs& in) { in.nums["mean_exposure"] = infinity; }),
         "mean_exposure: the mean exposure must be positive"},
        {"covariate", with([](Inputs& in) { in.choices["covariate"] = "gamma"; }),
         "covariate: `gamma` is not one of the covariate distributions"},
        {"prevalence", with([](Inputs& in) { in.nums["binary_prevalence"] = 1; }),
         "binary_prevalence: the proportion with X = 1 must lie strictly between 0 and 1"},
        {"r2 of 1", with([](Inputs& in) { in.nums["r_squared_covariates"] = 1; }),
         "r_squared_covariates: the covariate's R² on the others must lie in [0, 1)"},
        {"r2 NaN", with([](Inputs& in) { in.nums["r_squared_covariates"] = nan; }),
         "r_squared_covariates: the covariate's R² on the others must lie in [0, 1)"},
        {"method", with([](Inputs& in) { in.choices["method"] = "hsieh"; }),
         "method: `hsieh` is not one of the methods"},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), "missing participants"},
        {"tails", with([](Inputs& in) { in.choices["tails"] = "left"; }),
         "tails: `left` is not one of the sidedness options"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
}

// An exp(β₁) or a variance beyond the doubles is refused on the input
// concerned instead of answering a power of not-a-number, one half, zero or
// one; finite values nearby are answered as computed.
TEST(PoissonMethod, InputsBeyondDoublePrecisionAreRefusedOnTheInputConcerned) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Unlike the helper in the previous test, this one takes the starting inputs, because the
    // limits differ between the binary and the normal setting.
    const auto with = [](Inputs in, auto change) {
        change(in);
        return in;
    };
    // The common ending of the variance messages. Being a std::string, it also lets the adjacent
    // literals be joined with `+`.
    const std::string beyond = " cannot be computed";
    const std::string effect =
        "log_rate_ratio: with this log rate ratio the variance of its "
        "estimate, or the rate averaged over the covariate," +
        beyond;
    // The largest double is about 1.8e308, or exp(709.8), so exp(710) overflows, while exp(−746)
    // rounds to zero. exp(−740) is still a tiny nonzero number: it passes the check on the ratio
    // and is caught at the variance instead. With a normal covariate the average rate grows with
    // exp(β₁² / 2), so the limit comes much earlier: 38² / 2 is 722, already beyond the range. In
    // the exposure case 600 subjects × 1e306 would be 6e308.
    const std::vector<Case> cases = {
        {"exp overflows",
         with(swimmers("signorini"), [](Inputs& in) { in.nums["log_rate_ratio"] = 710; }),
         "log_rate_ratio: a log rate ratio of 710 puts the rate ratio exp(β₁) too far from 1 to be "
         "computed"},
        {"exp underflows",
         with(swimmers("demidenko"), [](Inputs& in) { in.nums["log_rate_ratio"] = -746; }),
         "log_rate_ratio: a log rate ratio of \u2212746 puts the rate ratio exp(β₁) too far from 1 to "
         "be computed"},
        {"binary, the exposed rate vanishes",
         with(swimmers("demidenko_corrected"),
              [](Inputs& in) { in.nums["log_rate_ratio"] = -740; }),
         effect},
        {"normal, the variance underflows",
         with(lyles("demidenko"), [](Inputs& in) { in.nums["log_rate_ratio"] = 39; }), effect},
        {"normal, the mean rate overflows",
         with(lyles("demidenko_corrected"), [](Inputs& in) { in.nums["log_rate_ratio"] = 38; }),
         effect},
        {"tiny base rate",
         with(swimmers("signorini"), [](Inputs& in) { in.nums["base_rate"] = 1e-308; }),
         "base_rate: the base rate is so far from 1 that the variance of the log rate ratio" +
             beyond},
        {"tiny share",
         with(swimmers("signorini"), [](Inputs& in) { in.nums["binary_prevalence"] = 1e-309; }),
         "binary_prevalence: the proportion with X = 1 is so close to 0 or 1 that the variance "
         "of the log rate ratio" +
             beyond},
        {"huge exposure",
         with(swimmers("demidenko"), [](Inputs& in) { in.nums["mean_exposure"] = 1e306; }),
         "mean_exposure: the mean exposure is so large that the information it gives" + beyond},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;

    // Representable extremes are answered as computed, unclamped.
    EXPECT_EQ(
        power_at(with(lyles("demidenko"), [](Inputs& in) { in.nums["log_rate_ratio"] = 38; })),
        1.0);
    // An effect of 1e-12 is answered and not treated as zero or refused; its power is the
    // one-sided level to within the tolerance. The check just above uses 38 with plain Demidenko,
    // which is answered, although the corrected method is refused at that value.
    EXPECT_NEAR(power_at(with(swimmers("signorini"),
                              [](Inputs& in) { in.nums["log_rate_ratio"] = 1e-12; })),
                0.05, 1e-9);
}

// `to_canonical` has three outcomes, all covered here: a value, an empty result when the parameter
// is absent, and an error when the value, variant or group is not acceptable.
TEST(PoissonMethod, TheEffectAsARateRatioOrItsLogarithm) {
    Inputs in;
    in.nums = {{"rate_ratio", 1.3}};
    // Exact equality holds because the conversion is a single logarithm of the same double.
    EXPECT_EQ(method.to_canonical("effect", "rate_ratio", in.values()), std::log(1.3));
    in.nums = {{"log_rate_ratio", -0.2}};
    EXPECT_EQ(method.to_canonical("effect", "log_rate_ratio", in.values()), -0.2);
    in.nums.clear();
    // Not having entered the effect yet is no error for the conversion; `power` is what reports it
    // as missing.
    EXPECT_EQ(method.to_canonical("effect", "rate_ratio", in.values()), std::nullopt);
    EXPECT_EQ(method.to_canonical("effect", "log_rate_ratio", in.values()), std::nullopt);
    // NaN belongs in this list because it fails every comparison and must be caught by requiring
    // the ratio to be positive.
    for (double ratio : {0.0, -1.3, nan}) {
        in.nums = {{"rate_ratio", ratio}};
        EXPECT_EQ(refusal_of(method.to_canonical("effect", "rate_ratio", in.values())),
                  "rate_ratio: a rate ratio must be positive")
            << ratio;
    }
    // An infinite ratio passes here; the power refuses its logarithm.
    in.nums = {{"rate_ratio", infinity}};
    // The logarithm of infinity is infinity. The finiteness check on the log rate ratio in `power`
    // is what stops it.
    EXPECT_EQ(method.to_canonical("effect", "rate_ratio", in.values()), infinity);
    EXPECT_EQ(method.to_canonical("effect", "odds_ratio", in.values()).error(),
              ComputeError::unknown_variant("effect", "odds_ratio"));
    // "rate_ratio" is a known variant, but the group is looked at as well, and its name is the one
    // reported.
    EXPECT_EQ(method.to_canonical("rate", "rate_ratio", in.values()).error(),
              ComputeError::unknown_group("rate"));

    in.nums = {{"log_rate_ratio", std::log(1.3)}};
    // The way back takes the exponential, so 1.3 returns through log and exp with a rounding
    // error, hence the tolerance. The canonical variant passes through unchanged and is compared
    // exactly.
    const auto back = method.from_canonical("effect", "rate_ratio", in.values());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at(0).id, "rate_ratio");
    EXPECT_NEAR(back->at(0).value, 1.3, 1e-15);
    EXPECT_EQ(method.from_canonical("effect", "log_rate_ratio", in.values()),
              (std::vector<IdValue>{{"log_rate_ratio", std::log(1.3)}}));
    EXPECT_FALSE(method.from_canonical("effect", "odds_ratio", in.values()));
    EXPECT_FALSE(method.from_canonical("rate", "rate_ratio", in.values()));
    in.nums.clear();
    // With the canonical value absent there is nothing to convert, so the result is empty or
    // refused, never a ratio made up from a default.
    EXPECT_FALSE(method.from_canonical("effect", "rate_ratio", in.values()));
}

TEST(PoissonMethod, DerivedRowsFollowTheirRules) {
    // A fractional size on purpose: the events must be counted for 697 whole subjects and not for
    // 696.5.
    Inputs in = swimmers("signorini", 696.5);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "rate_one_unit_higher");
    // 0.85 × 1.3, the rate among the exposed.
    EXPECT_NEAR(rows[0].value, 1.105, 1e-15);
    EXPECT_EQ(rows[1].id, "mean_rate");
    // The two groups' rates weighted by their shares: 0.5 × 0.85 + 0.5 × 1.105 = 0.9775.
    EXPECT_NEAR(rows[1].value, 0.9775, 1e-15);
    EXPECT_EQ(rows[2].id, "expected_events");
    // 697 subjects × exposure 1 × 0.9775, about 681.3 events. The events themselves are not
    // rounded.
    EXPECT_NEAR(rows[2].value, 0.9775 * 697, 1e-12);
    EXPECT_EQ(rows[2].label, "Events expected in the study, N × t × mean rate");

    Inputs normal = lyles("signorini", 200);
    normal.nums["mean_exposure"] = 2.5;
    const auto continuous = method.derived_extras(normal.values(), normal.sizes);
    ASSERT_EQ(continuous.size(), 3u);
    // For a standard normal covariate the average of exp(β₁X) is exp(β₁² / 2), so the mean rate is
    // exp(0.5 + 0.01125), about 1.667, above the reference rate whatever the sign of β₁.
    EXPECT_NEAR(continuous[1].value, std::exp(0.5 + 0.15 * 0.15 / 2), 1e-15);
    // Size and exposure both multiply the mean rate: 1.667 × 2.5 × 200, about 834 events.
    EXPECT_NEAR(continuous[2].value, continuous[1].value * 2.5 * 200, 1e-12);

    // `events_per_mean_rate` is the expected whole number of subjects times the exposure, which
    // keeps the check independent of how the mean rate is obtained.
    struct Case {
        std::string what;
        Inputs in;
        std::size_t rows;
        double events_per_mean_rate;
    };
    const auto with = [](auto change) {
        Inputs in = swimmers("demidenko", 10);
        change(in);
        return in;
    };
    // The rows come all three or not at all. The size is rounded up, but an excess as small as
    // 1e-10 is taken for rounding noise: 10.0000000001 counts as 10, 10.1 as 11. A zero or
    // negative exposure counts as 1 here, although `power` refuses a negative one. Inputs that
    // give no usable rate or size yield no rows and no error.
    const std::vector<Case> cases = {
        {"ten subjects", with([](Inputs&) {}), 3, 10},
        {"just above ten", with([](Inputs& in) { in.sizes["participants"] = 10.0000000001; }), 3,
         10},
        {"ten and a tenth", with([](Inputs& in) { in.sizes["participants"] = 10.1; }), 3, 11},
        {"two subjects", with([](Inputs& in) { in.sizes["participants"] = 2; }), 3, 2},
        {"no exposure", with([](Inputs& in) { in.nums["mean_exposure"] = 0; }), 3, 10},
        {"negative exposure", with([](Inputs& in) { in.nums["mean_exposure"] = -3; }), 3, 10},
        {"double exposure", with([](Inputs& in) { in.nums["mean_exposure"] = 2; }), 3, 20},
        {"1.99 subjects", with([](Inputs& in) { in.sizes["participants"] = 1.99; }), 0, 0},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), 0, 0},
        {"no base rate", with([](Inputs& in) { in.nums.erase("base_rate"); }), 0, 0},
        {"zero base rate", with([](Inputs& in) { in.nums["base_rate"] = 0; }), 0, 0},
        {"no effect", with([](Inputs& in) { in.nums.erase("log_rate_ratio"); }), 0, 0},
        {"share of 1", with([](Inputs& in) { in.nums["binary_prevalence"] = 1; }), 0, 0},
        {"normal ignores the share", with([](Inputs& in) {
             // The share of 1 that removes the rows for a binary covariate is harmless once the
             // covariate is normal.
             in.choices["covariate"] = "continuous_normal";
             in.nums["binary_prevalence"] = 1;
         }),
         3, 10},
        {"rate ratio beyond the doubles", with([](Inputs& in) { in.nums["log_rate_ratio"] = 800; }),
         0, 0},
    };
    for (const Case& c : cases) {
        const auto at = method.derived_extras(c.in.values(), c.in.sizes);
        // ASSERT, as the lines below index into the rows.
        ASSERT_EQ(at.size(), c.rows) << c.what;
        // The empty cases have no events to look at.
        if (c.rows == 3) {
            EXPECT_NEAR(at[2].value, at[1].value * c.events_per_mean_rate, 1e-12) << c.what;
        }
    }
}

TEST(PoissonMethod, SentencesInEnglishAndFrench) {
    // R² is left out, so the sentence has to say 0 for it. The effect is given only as a logarithm
    // and must still read as a ratio of 1.3.
    CanonicalSet values;
    values.nums = {{"log_rate_ratio", std::log(1.3)},
                   {"base_rate", 0.85},
                   {"mean_exposure", 1},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    const IdMap<std::string> swimmer_choices = {
        {"covariate", "binary"}, {"method", "signorini"}, {"tails", "one_sided"}};
    // No assumption rows, so each quoted value falls back to its number, and the prevalence to
    // 0.5.
    const Reported swimmers_reported{
        Selection{none, swimmer_choices}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 697),
                                   swimmers_reported, 0.95012),
              "A Poisson regression requires 697 subjects, each observed over an exposure of 1, "
              "to detect a rate ratio of 1.3 for a binary covariate with 0.5 of subjects exposed, "
              "from a base rate of 0.85, adjusted for other covariates explaining 0 of it, with "
              "95.0% power at a one-sided significance level of 0.05, by the Wald test sized by "
              "Signorini's formula.");

    // "score" is not one of the methods and the covariate is missing, which exercises both
    // fallbacks: the corrected method and the continuous covariate.
    const IdMap<std::string> other = {{"method", "score"}, {"tails", "two_sided"}};
    // These texts carry units. The sentence must repeat them as written and not format the numbers
    // again.
    const std::vector<AssumptionRow> rows = {
        reported_rows::row("mean_exposure", 2.5, "2.5 years"),
        reported_rows::row("base_rate", 0.85, "0.85 per year"),
        reported_rows::row("r_squared_covariates", 0.19, "0.19")};
    const Reported quoted{Selection{none, other}, rows, InferenceTarget::sample_size};
    // The exposure now exists only as a reported row, from which the sentence takes "2.5 years".
    values.nums.erase("mean_exposure");
    // The second count is the number to recruit, which makes the dropout clause appear after
    // "subjects".
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "A Poisson regression requires 1200 subjects (1334 recruited after dropout "
              "inflation), each observed over an exposure of 2.5 years, to detect a rate ratio of "
              "1.3 for a continuous covariate, per standard deviation, from a base rate of 0.85 "
              "per year, adjusted for other covariates explaining 0.19 of it, with 80.0% power "
              "at a two-sided significance level of 0.05, by the Wald test sized by Demidenko's "
              "large-sample method with variance correction.");
    const IdMap<std::string> plain = {{"method", "demidenko"}};
    // With neither a row nor a canonical value the exposure reads as 1. Only this part of the
    // sentence is searched for, as the rest is covered above.
    EXPECT_NE(method
                  .justification(values, contract_inputs::solved("participants", 10),
                                 Reported{Selection{none, plain}, {}, InferenceTarget::power}, 0.5)
                  .find("each observed over an exposure of 1, to detect a rate ratio of 1.3"),
              std::string::npos);

    // The language lasts as long as this object, here to the end of the test. It needs a name,
    // since a temporary would end at once, and the English expectations have to come before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Numbers formatted by the renderer follow French usage, as in "1,3" and the narrow no-break
    // space in 1 200, while the quoted rows keep their text as entered, as in "2.5 years".
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "Une régression de Poisson requiert 1\u202F200 sujets (1\u202F334 à recruter après "
              "majoration pour les sorties d’étude), chacun observé sur une exposition de 2.5 "
              "years, pour détecter un rapport des taux de 1,3 pour une covariable continue, par "
              "écart-type, à partir d’un taux de référence de 0.85 per year, avec un ajustement "
              "sur d’autres covariables qui en expliquent 0.19, avec une puissance de "
              "80,0\u202F% à un seuil de signification bilatéral de 0,05, par le test de Wald "
              "dimensionné selon la méthode asymptotique de Demidenko avec correction de "
              "variance.");
    // Placed after the sentence so that the keys it used are covered too.
    french_texts::expect_no_missing_keys(method);
}

TEST(PoissonMethod, EveryTextIsInFrench) {
    // Must be in force before any text is produced, including those of the schema and the
    // metadata.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Coefficient d’une régression de Poisson");
    EXPECT_EQ(texts.schema.params[3].label, "Exposition moyenne (t)");
    // Every refusal, clause and row label renders from the catalogue.
    for (const std::string& m : all_methods) {
        (void)method.power(swimmers(m, 1).context());
        // Together with the size of 1 above, this renders two kinds of refusal for each method:
        // too few subjects, and an effect of 39 whose variance or mean rate leaves the doubles.
        Inputs in = lyles(m);
        in.nums["log_rate_ratio"] = 39;
        (void)method.power(in.context());
    }
    // The derived rows need a setting that yields them, as their labels are rendered only when the
    // rows exist.
    const Inputs rows = swimmers("signorini");
    (void)method.derived_extras(rows.values(), rows.sizes);
    // Has to stay last: a text rendered after it would escape the check.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
