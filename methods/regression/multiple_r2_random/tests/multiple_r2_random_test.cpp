// The squared multiple correlation with random predictors through its
// contract: identity and schema, the published examples through the
// catalogue, the power at no effect, at a reference of zero (the beta law),
// below the reference and two-sided, the bounds of ρ², the fewest
// observations, the refusals in the order the inputs are read, the size
// limit that keeps the law summed (and a search that cannot reach its target
// ending there), the conversions, the derived rows and the sentence in
// English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/base/processor_time.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/squared_multiple_correlation.hpp"
#include "methods/regression/multiple_r2_random/multiple_r2_random.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

// One constant instance serves every test, so no test can leave state behind in it for the next.
const MultipleR2Random method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Used as a bad input and as the value power_at returns after a refusal.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// ρ₀², Δ, m predictors and n observations, one-sided unless said.
Inputs design(double rho0, double delta, double m = 5, double n = 100,
              std::string tails = "one_sided") {
    // The inputs are already canonical: the effect is the difference, so the schema's bounds and
    // the conversion from ρ₁² are not involved. This lets a test hand the method values that a
    // form would refuse.
    Inputs in;
    in.nums = {{"r_squared_null", rho0}, {"r_squared_difference", delta}, {"predictors", m}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// A refusal is recorded with its text and NaN is returned. The caller's own comparison then fails
// too, as NaN is neither near, equal to nor greater than a number.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

// The derived rows with alpha among the values.
std::vector<DerivedExtra> rows_of(Inputs in, double alpha = 0.05) {
    // The derived rows read alpha from the values, where the power takes it from the analysis. The
    // inputs were passed by value, so the caller's copy keeps no alpha.
    in.nums["alpha"] = alpha;
    return method.derived_extras(in.values(), in.sizes);
}

// Builds a request for the tests that go through the facade, and so through defaults, conversion
// and the size search as well.
ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "regression-multiple-r2-random";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// Pins what the rest of the program and the saved texts rely on: ids, order, defaults, bounds and
// references. A deliberate change to the schema has to be made here too.
TEST(MultipleR2RandomMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-multiple-r2-random");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M7");
    EXPECT_EQ(meta.title, "Multiple regression R² (random predictors, exact)");
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"regression", "continuous", "single-group"}));
    EXPECT_EQ(meta.synonyms.size(), 7u);
    EXPECT_EQ(meta.maturity, Maturity::validated);
    EXPECT_EQ(method.effect_param(), "r_squared_difference");
    EXPECT_EQ(method.effect_null(), 0.0);
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids, advanced;
    // The difference counts as required even though it belongs to one variant and has no default.
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
        EXPECT_TRUE(p.unit_choices.empty()) << p.id;
        EXPECT_TRUE(p.required) << p.id;
    }
    // This order is what gives the indices used below their meaning: 0 is ρ₁², 1 the reference, 2
    // the difference, 3 the predictors and 4 the sidedness.
    EXPECT_EQ(ids, (std::vector<std::string>{"r_squared", "r_squared_null", "r_squared_difference",
                                             "predictors", "tails"}));
    EXPECT_EQ(advanced, std::vector<std::string>{"r_squared_difference"});
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.13));
    // The flags say whether an end is excluded, so 0 and 0.999 are both allowed here, while −1 and
    // 1 are not allowed for the difference.
    EXPECT_EQ(s.params[0].param_type,
              (ParamType{ParamType::Real{Bounds{0.0, 0.999, false, false}}}));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0));
    EXPECT_EQ(s.params[2].default_value, std::nullopt);
    EXPECT_EQ(s.params[2].param_type, (ParamType{ParamType::Real{Bounds{-1.0, 1.0, true, true}}}));
    EXPECT_EQ(s.params[3].default_value, ParamValue::integer(5));
    // The number of predictors starts at 1 and has no upper bound in the schema.
    EXPECT_EQ(s.params[3].param_type,
              (ParamType{ParamType::Integer{Bounds{1.0, std::nullopt, false, false}}}));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("one_sided"));
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "r_squared");
    EXPECT_EQ(s.groups[0].canonical_variant, "difference");
    ASSERT_EQ(s.size_axes.size(), 1u);
    EXPECT_EQ(s.size_axes[0].id, "participants");
    EXPECT_EQ(s.size_axes[0].label, "Observations");
    ASSERT_EQ(s.targets.size(), 6u);
    // The reason contains the phrase that the schema hands to coefficient_targets, so this also
    // checks that it fits the sentence.
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a population squared multiple correlation is not "
              "sized here: the G*Power manual offers none and PASS's chapter is not on disk.");
    std::vector<std::string> keys;
    for (const Reference& r : method.references())
        keys.push_back(r.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"gpower31", "sampson1974", "gatsonis1989", "shieh2007"}));
}

TEST(MultipleR2RandomMethod, FourPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    // The test stops here on a wrong count, because the entries are read by index below.
    ASSERT_EQ(examples.size(), 4u);
    EXPECT_EQ(examples[0].id, "gpower-7-example-1");
    EXPECT_EQ(examples[0].values.values.at("predictors"), ParamValue::integer(5));
    // The first example must leave the sidedness out, so that reproducing it also proves the
    // default; the last one enters it.
    EXPECT_EQ(examples[0].values.values.count("tails"), 0u);
    EXPECT_EQ(examples[3].id, "pass-858-example-2-shieh-kung");
    EXPECT_EQ(examples[3].values.values.at("tails"), ParamValue::choice("one_sided"));
    // Runs the examples through the catalogue, where the checks above only look at how they are
    // written down.
    catalogue_checks::expect_examples_reproduced("regression-multiple-r2-random", 4);

    // The critical R² the manual quotes beside Shieh and Kung's power.
    const auto rows = rows_of(design(0.3, 0.1, 5, 100));
    ASSERT_EQ(rows.size(), 2u);
    // Half a unit in the sixth decimal, so the value has to round to the printed 0.456625.
    EXPECT_NEAR(rows[0].value, 0.456625, 5e-7);
}

// No effect rejects at the level: one-sided in the upper tail, two-sided in
// both, whatever the reference, the predictors and the size, up to the
// resolution of the critical R². At ρ₀² 0.999 with a handful of observations
// the critical values lie within 1e-9 of 1, where neighbouring doubles
// (1.1e-16 apart) move the law by up to about 2e-11.
TEST(MultipleR2RandomMethod, NoEffectRejectsAtTheLevel) {
    // The sizes stay within the limit at the largest reference: 120 observations are below the 139
    // allowed at 0.999.
    for (double rho0 : {0.0, 0.3, 0.9, 0.999}) {
        for (double m : {1.0, 6.0}) {
            for (double n : {m + 2, 40.5, 120.0}) {
                // The looser bound applies to the fewest observations at 0.999 and nowhere else.
                // Comparing doubles with == is sound here, since both sides come from the same
                // literal or the same sum m + 2.
                const double tolerance = rho0 == 0.999 && n == m + 2 ? 1e-10 : 1e-12;
                for (const std::string tails : {"one_sided", "two_sided"}) {
                    // The two-sided test must total the same 0.025, which means 0.0125 in each
                    // tail.
                    EXPECT_NEAR(power_at(design(rho0, 0, m, n, tails), 0.025), 0.025, tolerance)
                        << rho0 << " " << m << " " << n << " " << tails;
                }
            }
        }
    }
}

// Against a reference of zero the null law of R² is Beta(m/2, (n − m − 1)/2):
// the critical value is its quantile, and a one-sided test looks upward.
TEST(MultipleR2RandomMethod, AReferenceOfZeroIsTheBetaLaw) {
    // One predictor with three observations gives Beta(1/2, 1/2), whose density is unbounded at
    // both ends, a hard case for the quantile.
    for (double m : {1.0, 4.0}) {
        for (double n : {m + 2, 30.0, 200.0}) {
            const auto rows = rows_of(design(0, 0.1, m, n));
            ASSERT_EQ(rows.size(), 2u);
            // Feeding the critical value back into the beta law must return 1 − α = 0.95, which
            // checks the quantile without calling the routine that produced it.
            EXPECT_NEAR(dist::beta_inc_reg(m / 2, (n - m - 1) / 2, rows[0].value), 0.95, 1e-13)
                << m << " " << n;
            // The power is the upper tail beyond that critical value, now under the law at ρ₁² =
            // 0.1.
            EXPECT_NEAR(power_at(design(0, 0.1, m, n)),
                        1 - dist::squared_multiple_correlation_cdf(rows[0].value, 0.1, m, n),
                        1e-13);
            // Even a slight effect of 0.02 has to lift the power above the level, down to the
            // fewest observations.
            EXPECT_GT(power_at(design(0, 0.02, m, n)), 0.05) << m << " " << n;
        }
    }
}

// An R² below the reference: the one-sided test looks down, and entering ρ₁²
// below ρ₀² gives the same negative difference.
TEST(MultipleR2RandomMethod, BelowTheReferenceTheTestLooksDown) {
    // Starts from what a user would enter, so the sign of the effect comes out of the conversion
    // rather than being typed in.
    Inputs entered;
    entered.nums = {{"r_squared", 0.05}, {"r_squared_null", 0.2}};
    const auto delta = method.to_canonical("effect", "r_squared", entered.values());
    // Two layers are checked: the outer one holds an error for an unknown group or variant, the
    // inner one is empty when an input is missing.
    ASSERT_TRUE(delta && *delta);
    // A tolerance is needed because 0.05 − 0.2 in doubles need not equal the literal −0.15.
    EXPECT_NEAR(**delta, -0.15, 1e-16);
    const Inputs below = design(0.2, **delta, 5, 153);
    const double power = power_at(below);
    // The same power the published size example quotes for 153 observations.
    EXPECT_NEAR(power, 0.901051, 5e-7);
    // Looking down, the rejection region lies below the 0.05 quantile of the law at the reference,
    // so the power is the cdf there and not its complement.
    const double q = dist::squared_multiple_correlation_quantile(0.05, 0.2, 5, 153);
    // Exact equality holds because the same calls receive the same doubles. ρ₁² is therefore
    // written as 0.2 plus the difference; a literal 0.05 could differ in the last bit.
    EXPECT_EQ(power, dist::squared_multiple_correlation_cdf(q, 0.2 + **delta, 5, 153));
}

// Two-sided splits α: each tail at α/2 under the reference, and the derived
// critical value is the upper one, 1 − α/2.
TEST(MultipleR2RandomMethod, TwoSidedSplitsAlphaBetweenTheTails) {
    struct Case {
        double rho0, delta, m, n;
    };
    // Covers a zero reference, effects above and below a non-zero one, and another number of
    // predictors.
    const Case cases[] = {
        {0.0, 0.1, 5, 95}, {0.3, 0.1, 5, 100}, {0.2, -0.15, 5, 153}, {0.5, 0.05, 3, 60}};
    for (const Case& c : cases) {
        const double rho1 = c.rho0 + c.delta;
        // With α = 0.05 each tail gets 0.025, which puts the critical values at the 0.025 and
        // 0.975 quantiles under the reference.
        const double low = dist::squared_multiple_correlation_quantile(0.025, c.rho0, c.m, c.n);
        const double high = dist::squared_multiple_correlation_quantile(0.975, c.rho0, c.m, c.n);
        // The alternative's mass in both rejection regions, added lower tail first. The comparison
        // below is exact, so rearranging this sum could break it through rounding alone.
        const double both = dist::squared_multiple_correlation_cdf(low, rho1, c.m, c.n) +
                            (1 - dist::squared_multiple_correlation_cdf(high, rho1, c.m, c.n));
        const double two_sided = power_at(design(c.rho0, c.delta, c.m, c.n, "two_sided"));
        EXPECT_EQ(two_sided, both) << c.rho0 << " " << c.delta;
        // More than the one tail in the effect's direction at α/2.
        EXPECT_GT(two_sided, power_at(design(c.rho0, c.delta, c.m, c.n), 0.025));
        // A two-sided 0.05 and a one-sided 0.025 share the upper critical value, so both rows must
        // equal the 0.975 quantile. This includes the case with a negative effect, where the
        // one-sided test itself rejects below the lower one.
        const auto two = rows_of(design(c.rho0, c.delta, c.m, c.n, "two_sided"), 0.05);
        const auto one = rows_of(design(c.rho0, c.delta, c.m, c.n), 0.025);
        ASSERT_EQ(two.size(), 2u);
        ASSERT_EQ(one.size(), 2u);
        EXPECT_EQ(two[0].value, high);
        EXPECT_EQ(one[0].value, high);
    }
}

// 0.999 is the largest R² taken, on either value; above it the maximum
// message, and from 1 (or below 0) the range message.
TEST(MultipleR2RandomMethod, TheBoundsOfAPopulationR2) {
    // The message is the same for both values and is prefixed with the parameter it concerns.
    const std::string max_text =
        ": a population R² must be at most 0.999: above it less than a thousandth of the "
        "outcome's variance is unexplained, and the sample R²'s distribution is a mixture whose "
        "length grows as 1/(1 − ρ²); got ";
    // This text quotes the R² that was checked. When the alternative is out of range that is the
    // sum and not the entered difference: 0.5 with 0.6 says "got 1.1".
    const std::string range_text = ": a squared multiple correlation must lie in [0, 1); got ";
    struct Case {
        double rho0, delta;
        std::string answer;
    };
    // The answer "power" stands for no refusal. The reference is judged first, so 1 with −0.5 is
    // refused although the sum, 0.5, would be valid. An infinite difference makes the sum
    // infinite, which gets the "must be a number" text and not the range text.
    const Case cases[] = {
        {0.999, 0, "power"},
        {0.5, 0.499, "power"},
        {0.9991, 0, "r_squared_null" + max_text + "0.9991"},
        {1, -0.5, "r_squared_null" + range_text + "1"},
        {-0.01, 0.5, "r_squared_null" + range_text + "\u22120.01"},
        {0.5, 0.4995, "r_squared_difference" + max_text + "0.9995"},
        {0.5, 0.6, "r_squared_difference" + range_text + "1.1"},
        {0.5, 0.5, "r_squared_difference" + range_text + "1"},
        {0.25, -0.5, "r_squared_difference" + range_text + "\u22120.25"},
        {0.2, 0.1 - 0.2, "power"},
        {nan, 0.1, "r_squared_null: a squared multiple correlation must be a number in [0, 1)"},
        {0.3, infinity,
         "r_squared_difference: a squared multiple correlation must be a number in [0, 1)"},
    };
    // At 60 observations neither m + 2 nor the size limit at 0.999, which is 139, can interfere
    // with the answers.
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(method.power(design(c.rho0, c.delta, 5, 60).context())), c.answer)
            << c.rho0 << " " << c.delta;
    }
}

// n = m + 2 is the fewest observations, and the size need not be whole; the
// derived rows round it up first.
TEST(MultipleR2RandomMethod, TheFewestObservations) {
    // The text gives no figures, so one string serves each row that is refused.
    const std::string fewer = "participants: at least m + 2 observations are needed";
    // The two answers can differ for one size. The power refuses 6.999 with five predictors
    // because 7 are needed, while the derived rows round it up to 7 and are shown.
    struct Case {
        double m, n;
        std::string power;
        std::size_t rows;
    };
    // Counts beyond the whole doubles are compared as a difference: 8e17 + 2
    // rounds to 8e17, and the next double is 128 above.
    const Case cases[] = {
        {5, 7, "power", 2}, {5, 6.999, fewer, 2},        {5, 6.5, fewer, 2},
        {5, 6, fewer, 0},   {5, 6.0000000005, fewer, 0}, {5, 7.25, "power", 2},
        {1, 3, "power", 2}, {1, 2.5, fewer, 2},          {1, 2, fewer, 0},
        {5, nan, fewer, 0}, {8e17, 8e17, fewer, 0},      {8e17, 8e17 + 128, "power", 2},
    };
    for (const Case& c : cases) {
        // Beta laws at both values, which no size limit bounds.
        EXPECT_EQ(refusal_of(method.power(design(0, 0, c.m, c.n).context())), c.power)
            << c.m << " " << c.n;
        EXPECT_EQ(rows_of(design(0, 0, c.m, c.n)).size(), c.rows) << c.m << " " << c.n;
    }
}

// The order decides which message a user sees when several inputs are wrong, so most cases carry a
// second fault that must stay unreported.
TEST(MultipleR2RandomMethod, RefusalsInTheOrderTheInputsAreRead) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Starts each case from a valid design and applies its change, so the faults in a case are
    // just the ones written there.
    const auto with = [](auto change) {
        Inputs in = design(0.2, 0.1);
        change(in);
        return in;
    };
    // Read together the cases fix the sequence: both effect values must be present, then the
    // reference is checked, then the sum, the predictors, the size and last the sidedness. A
    // missing difference is thus reported even when the reference is 2, and "left" goes unnoticed
    // while the size is too small.
    const std::vector<Case> cases = {
        {"no reference", with([](Inputs& in) {
             in.nums.erase("r_squared_null");
             in.nums.erase("r_squared_difference");
         }),
         "missing r_squared_null"},
        {"no difference", with([](Inputs& in) {
             in.nums.erase("r_squared_difference");
             in.nums["r_squared_null"] = 2;
         }),
         "missing r_squared_difference"},
        {"the reference before the sum", with([](Inputs& in) {
             in.nums["r_squared_null"] = 1.5;
             in.nums["r_squared_difference"] = -1;
         }),
         "r_squared_null: a squared multiple correlation must lie in [0, 1); got 1.5"},
        {"the sum before the predictors", with([](Inputs& in) {
             in.nums["r_squared_difference"] = 0.9;
             in.nums["predictors"] = 0;
         }),
         "r_squared_difference: a squared multiple correlation must lie in [0, 1); got 1.1"},
        {"no predictors", with([](Inputs& in) {
             in.nums.erase("predictors");
             in.sizes.clear();
         }),
         "missing predictors"},
        {"no predictor", with([](Inputs& in) { in.nums["predictors"] = 0; }),
         "predictors: at least one predictor is needed"},
        {"predictors not a number", with([](Inputs& in) { in.nums["predictors"] = nan; }),
         "predictors: at least one predictor is needed"},
        {"no size", with([](Inputs& in) {
             in.sizes.clear();
             in.choices["tails"] = "left";
         }),
         "missing participants"},
        {"too few before the sidedness", with([](Inputs& in) {
             in.sizes["participants"] = 6;
             in.choices["tails"] = "left";
         }),
         "participants: at least m + 2 observations are needed"},
        {"sidedness", with([](Inputs& in) { in.choices["tails"] = "left"; }),
         "tails: `left` is not one of the sidedness options"},
        {"no sidedness is one-sided", with([](Inputs& in) { in.choices.clear(); }), "power"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
    // Compares the error itself, since matching text alone would not show that it has the
    // missing-parameter kind.
    EXPECT_EQ(method.power(with([](Inputs& in) { in.sizes.clear(); }).context()).error(),
              ComputeError::missing_parameter("participants"));
    // The case above only shows that an absent sidedness is accepted; this shows that it gives the
    // one-sided number.
    Inputs unset = design(0.2, 0.1);
    unset.choices.clear();
    EXPECT_EQ(power_at(unset), power_at(design(0.2, 0.1)));
}

// The law is summed up to squared_multiple_correlation_largest_n at the
// larger of ρ₀² and ρ₁²: the size limit says so, and the power refuses a
// size beyond it instead of stopping in the law.
TEST(MultipleR2RandomMethod, TheSizeIsBoundedWhereTheLawIsSummed) {
    // Kept without the parameter name, because the size note uses it as it stands and the refusal
    // puts "participants: " in front.
    const std::string limit_999 =
        "at a population R² of 0.999 the exact law of the sample R² is summed for at most 139 "
        "observations: beyond them its mixture grows past 200,000 terms";
    struct Case {
        double rho0, delta;
        std::optional<double> limit;
    };
    // The first three cases reach 0.999 from either side or from both, and share the limit 139.
    // There is no limit when both values are 0, where no mixture is summed, nor when a value is
    // out of range, as 1.5 or 0.3 + 0.8 are; the power reports those.
    const Case cases[] = {
        {0.999, 0, 139},      {0.99, 0.009, 139},     {0.999, -0.009, 139},
        {0.99, 0, 14016},     {0.5, 0.4, 1541668},    {0.5, 0, 69375018},
        {0, 0, std::nullopt}, {1.5, 0, std::nullopt}, {0.3, 0.8, std::nullopt},
    };
    for (const Case& c : cases) {
        const Inputs in = design(c.rho0, c.delta);
        const auto note = method.size_limit(in.context(), "participants");
        // Stops on a mismatch and names the case; the value is compared only when there is one.
        ASSERT_EQ(note.has_value(), c.limit.has_value()) << c.rho0 << " " << c.delta;
        if (note) {
            EXPECT_EQ(note->value, *c.limit) << c.rho0 << " " << c.delta;
        }
    }
    const auto note = method.size_limit(design(0.999, 0).context(), "participants");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->message, limit_999);
    // Another axis gets no note, even with effect values that do have a limit.
    EXPECT_FALSE(method.size_limit(design(0.999, 0).context(), "other_axis"));

    // The limit itself is still accepted, and 139.5 is refused: the power compares the size as
    // given and does not round it down.
    EXPECT_NEAR(power_at(design(0.999, 0, 5, 139)), 0.05, 1e-12);
    EXPECT_EQ(refusal_of(method.power(design(0.999, 0, 5, 139.5).context())),
              "participants: " + limit_999);
    // Here the reference is only 0.99, which alone would allow 14016 observations; the
    // alternative, 0.99 + 0.009, brings the limit down to 139.
    EXPECT_EQ(refusal_of(method.power(design(0.99, 0.009, 5, 140).context())),
              "participants: " + limit_999);
    // The message quotes the larger of the two values, 0.99, and not the reference of 0.5.
    EXPECT_EQ(refusal_of(method.power(design(0.5, 0.49, 5, 14017).context())),
              "participants: at a population R² of 0.99 the exact law of the sample R² is summed "
              "for at most 14016 observations: beyond them its mixture grows past 200,000 terms");
    // Beta laws at both values have no limit; at a billion observations the
    // incomplete beta (shape 5e8) is good to about 1e-10.
    EXPECT_NEAR(power_at(design(0, 0, 5, 1e9)), 0.05, 1e-9);
    // The rows need the law under the reference only.
    EXPECT_EQ(rows_of(design(0.5, 0.49, 5, 14017)).size(), 2u);
    // With the reference at 0.99 the limit does apply to the rows. They round the size up before
    // checking it, so 14016.5 becomes 14017 and gives none.
    EXPECT_EQ(rows_of(design(0.99, 0, 5, 14016)).size(), 2u);
    EXPECT_EQ(rows_of(design(0.99, 0, 5, 14016.5)).size(), 0u);
}

// A reference of 0.999 with no difference cannot reach any power above the
// level: the search ends at the limit within a fraction of a second and says
// why, rather than walking the mixture at a billion observations.
TEST(MultipleR2RandomMethod, AnUnreachableTargetEndsAtTheLimit) {
    // Predictors, level and target power are left to their defaults, which is where the 0.05, the
    // 0.8 and the 7 in the message come from: five predictors need 5 + 2 observations.
    RawValues v = RawValues()
                      .set("r_squared_null", 0.999)
                      .set("r_squared_difference", 0)
                      .select_variant("effect", "difference");
    // Processor time is measured so that a busy machine, which delays the test without giving it
    // work, does not fail it.
    const double start = processor_seconds();
    const auto sized = catalogue_checks::facade().compute(request(InferenceTarget::sample_size, v));
    const double seconds = processor_seconds() - start;
    ASSERT_FALSE(sized);
    EXPECT_EQ(sized.error().kind_name(), "no_solution");
    // The power is flat at the level for every size, so the search must name the zero effect as
    // the cause and not advise a larger study.
    EXPECT_EQ(sized.error().text(),
              "no solution for `sample_size`: the power is 0.05 at every size from 7 up to the "
              "largest searched (139 observations), so no size reaches the target power 0.8: the "
              "effect entered is exactly the value the test compares against (a difference of "
              "zero, a ratio of one), and a larger study only ever rejects at the significance "
              "level. Enter the smallest effect worth detecting.");
    // A loose bound: it is there to catch a search that runs on past the limit, not to measure
    // speed.
    EXPECT_LT(seconds, 2.0);

    // A difference too small for any size up to the limit ends there too.
    v.set("r_squared_null", 0.9).set("r_squared_difference", 0.0001);
    const double small_start = processor_seconds();
    const auto small = catalogue_checks::facade().compute(request(InferenceTarget::sample_size, v));
    const double small_seconds = processor_seconds() - small_start;
    ASSERT_FALSE(small);
    EXPECT_EQ(small.error().kind_name(), "no_solution");
    // This time the power does rise, so the message gives the value reached at the limit and
    // suggests a larger effect or a lower target.
    EXPECT_EQ(small.error().text(),
              "no solution for `sample_size`: the power rises with the size (observations) but "
              "is still 0.160883 at the largest size searched (1538415 observations), so no size "
              "reaches the target power 0.8: the size this effect needs lies beyond 1538415 "
              "(observations), the largest size this method admits. Enter a larger effect, or a "
              "lower target power.");
    // Ties the size in the message to the method's own limit. It follows the larger value, 0.9001,
    // and so lies a little below the 1541668 allowed at exactly 0.9.
    const auto limit = method.size_limit(design(0.9, 0.0001).context(), "participants");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->value, 1538415);
    EXPECT_LT(small_seconds, 5.0);
}

// Checks both directions of the conversion, and that a missing input is told apart from a name
// that does not exist.
TEST(MultipleR2RandomMethod, TheEffectAsAnR2OrItsDifference) {
    Inputs in;
    in.nums = {{"r_squared", 0.4}, {"r_squared_null", 0.3}};
    // Written as 0.4 − 0.3 because the comparison is exact and that difference, in doubles, is not
    // the literal 0.1.
    EXPECT_EQ(method.to_canonical("effect", "r_squared", in.values()), 0.4 - 0.3);
    in.nums = {{"r_squared", 0.4}};
    // Without the reference no difference can be formed. The answer is then an empty value and not
    // an error.
    EXPECT_EQ(method.to_canonical("effect", "r_squared", in.values()), std::nullopt);
    in.nums = {{"r_squared_difference", -0.15}};
    EXPECT_EQ(method.to_canonical("effect", "difference", in.values()), -0.15);
    // A difference that is present does not stand in for the R² that the chosen variant asks for.
    EXPECT_EQ(method.to_canonical("effect", "r_squared", in.values()), std::nullopt);
    in.nums.clear();
    EXPECT_EQ(method.to_canonical("effect", "difference", in.values()), std::nullopt);
    // Nothing has been entered at this point, yet the unknown name is what gets reported, so names
    // are checked before inputs.
    EXPECT_EQ(method.to_canonical("effect", "f_squared", in.values()).error(),
              ComputeError::unknown_variant("effect", "f_squared"));
    EXPECT_EQ(method.to_canonical("size", "difference", in.values()).error(),
              ComputeError::unknown_group("size"));

    // The way back adds the reference to the difference: 0.1 against 0.3 returns an R² of 0.4,
    // under the id of the parameter that the variant enters.
    in.nums = {{"r_squared_difference", 0.1}, {"r_squared_null", 0.3}};
    EXPECT_EQ(method.from_canonical("effect", "r_squared", in.values()),
              (std::vector<IdValue>{{"r_squared", 0.1 + 0.3}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"r_squared_difference", 0.1}}));
    EXPECT_FALSE(method.from_canonical("effect", "f_squared", in.values()));
    EXPECT_FALSE(method.from_canonical("size", "difference", in.values()));
    in.nums = {{"r_squared_difference", 0.1}};
    // Unlike the way there, a missing input on the way back gives no usable result at all; the R²
    // needs both values, the difference only itself.
    EXPECT_FALSE(method.from_canonical("effect", "r_squared", in.values()));
    in.nums = {{"r_squared_null", 0.3}};
    EXPECT_FALSE(method.from_canonical("effect", "difference", in.values()));
}

TEST(MultipleR2RandomMethod, DerivedRowsFollowTheirRules) {
    // A fractional size and a negative difference, so rounding and direction are both exercised.
    const auto rows = rows_of(design(0.2, -0.15, 5, 152.5));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "critical_r_squared");
    EXPECT_EQ(rows[0].label,
              "Sample R² beyond which the reference is rejected (upper critical value) at this "
              "size");
    // The upper critical value, even below the reference, at ⌈152.5⌉.
    EXPECT_EQ(rows[0].value, dist::squared_multiple_correlation_quantile(0.95, 0.2, 5, 153));
    EXPECT_EQ(rows[1].id, "f_squared");
    // f² is ρ₁²/(1 − ρ₁²), here 0.05/0.95, about 0.0526. The denominator is spelled out from the
    // reference and the difference so that the exact comparison sees the same rounding.
    EXPECT_EQ(rows[1].value, (0.2 - 0.15) / (1 - 0.2 + 0.15));

    struct Case {
        std::string what;
        Inputs in;
        std::size_t rows;
    };
    // Alpha is set here and derived_extras is called directly below, because rows_of would put
    // alpha back into the cases that remove or change it.
    const auto with = [](auto change) {
        Inputs in = design(0.3, 0.1, 5, 20);
        in.nums["alpha"] = 0.05;
        change(in);
        return in;
    };
    // The rows come as a pair or not at all: one unusable input drops both, even f², which needs
    // neither the size nor alpha. An alpha of 1e-17 is positive, but 1 − 1e-17 is exactly 1 in
    // doubles, where no critical value can be taken. In the last two cases the reference of 0.999
    // sets the limit, so 140 observations give nothing and 139 give both.
    const std::vector<Case> cases = {
        {"as entered", with([](Inputs&) {}), 2},
        {"reference 0.9995, beyond the power's maximum", with([](Inputs& in) {
             in.nums["r_squared_null"] = 0.9995;
             in.nums["r_squared_difference"] = 0;
         }),
         2},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), 0},
        {"no reference", with([](Inputs& in) { in.nums.erase("r_squared_null"); }), 0},
        {"reference 1", with([](Inputs& in) { in.nums["r_squared_null"] = 1; }), 0},
        {"negative reference", with([](Inputs& in) { in.nums["r_squared_null"] = -0.1; }), 0},
        {"no difference", with([](Inputs& in) { in.nums.erase("r_squared_difference"); }), 0},
        {"sum of 1", with([](Inputs& in) { in.nums["r_squared_difference"] = 0.7; }), 0},
        {"negative sum", with([](Inputs& in) { in.nums["r_squared_difference"] = -0.4; }), 0},
        {"no predictors", with([](Inputs& in) { in.nums.erase("predictors"); }), 0},
        {"no predictor", with([](Inputs& in) { in.nums["predictors"] = 0; }), 0},
        {"no alpha", with([](Inputs& in) { in.nums.erase("alpha"); }), 0},
        {"alpha 1", with([](Inputs& in) { in.nums["alpha"] = 1; }), 0},
        {"alpha 0", with([](Inputs& in) { in.nums["alpha"] = 0; }), 0},
        {"alpha rounding 1 − alpha to 1", with([](Inputs& in) { in.nums["alpha"] = 1e-17; }), 0},
        {"size beyond the limit at the reference", with([](Inputs& in) {
             in.nums["r_squared_null"] = 0.999;
             in.nums["r_squared_difference"] = -0.5;
             in.sizes["participants"] = 140;
         }),
         0},
        {"size at the limit at the reference", with([](Inputs& in) {
             in.nums["r_squared_null"] = 0.999;
             in.nums["r_squared_difference"] = -0.5;
             in.sizes["participants"] = 139;
         }),
         2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(method.derived_extras(c.in.values(), c.in.sizes).size(), c.rows) << c.what;
}

TEST(MultipleR2RandomMethod, SentencesInEnglishAndFrench) {
    // Canonical values hold no ρ₁², so the 0.05 in the sentences has to be worked out from the
    // reference and the difference.
    CanonicalSet values;
    values.nums = {{"r_squared_null", 0.2},
                   {"r_squared_difference", -0.15},
                   {"predictors", 5},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    // With no choices and no reported rows the sentence falls back on the one-sided clause and on
    // plain numbers.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 153), plain, 0.901051),
        "A multiple regression of the outcome on 5 predictors sampled with it requires 153 "
        "observations to detect a population R² of 0.05 against a reference of 0.2 with "
        "90.1% power at a one-sided significance level of 0.05, by the exact distribution "
        "of the sample R² under the random-predictor model.");

    const IdMap<std::string> two_sided = {{"tails", "two_sided"}};
    // Reported rows carry the text a value was shown with, and the sentence repeats it: the
    // reference appears as "20%" while ρ₁², which has no row, stays 0.05.
    const std::vector<AssumptionRow> rows = {reported_rows::row("predictors", 5, "5"),
                                             reported_rows::row("r_squared_null", 0.2, "20%")};
    const Reported quoted{Selection{none, two_sided}, rows, InferenceTarget::sample_size};
    // The second number is the recruited size. Its clause appears only when such a size is given,
    // as the sentence above shows.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "A multiple regression of the outcome on 5 predictors sampled with it requires 1200 "
              "observations (1334 recruited after dropout inflation) to detect a population R² "
              "of 0.05 against a reference of 20% with 80.0% power at a two-sided significance "
              "level of 0.05, by the exact distribution of the sample R² under the "
              "random-predictor model.");

    // Switches the language for the rest of the test, so the English sentences have to be checked
    // before it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Numbers formatted by the renderer take the decimal comma and the narrow no-break space, in 1
    // 200 and before the percent sign. The quoted "20%" is passed on as text and keeps its own
    // form.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "Une régression multiple du critère sur 5 prédicteurs échantillonnés avec lui "
              "requiert 1\u202F200 observations (1\u202F334 à recruter après majoration pour les "
              "sorties d’étude) pour détecter un R² de population de 0,05 face à une référence de "
              "20%, avec une puissance de 80,0\u202F% à un seuil de signification bilatéral de "
              "0,05, selon la loi exacte du R² observé sous le modèle à prédicteurs aléatoires.");
    // A sentence that fell back on English for some clause could slip past a reader, so absent
    // keys are checked separately.
    french_texts::expect_no_missing_keys(method);
}

// Walks through the texts that the sentence test does not reach: metadata, schema, refusals, size
// note and row labels.
TEST(MultipleR2RandomMethod, EveryTextIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Localises the metadata and the schema as a whole; the two checks below it sample one text
    // from each.
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title,
              "R² d’une régression multiple (prédicteurs aléatoires, loi exacte)");
    EXPECT_EQ(texts.schema.params[3].label, "Nombre de prédicteurs (m)");
    // Every refusal, row label and size note renders from the catalogue.
    for (const Inputs& in : {design(nan, 0), design(1, 0), design(0.9995, 0), design(0.2, 0.1, 0),
                             design(0.2, 0.1, 5, 3), design(0.999, 0, 5, 200)}) {
        (void)method.power(in.context());
    }
    (void)method.size_limit(design(0.5, 0).context(), "participants");
    (void)rows_of(design(0.2, 0.1));
    // The calls above discard their results. They are made so that each message has been rendered
    // in French before the missing keys are looked for.
    french_texts::expect_no_missing_keys(method);
    // A sample refusal: the parameter id in front stays as it is and only the sentence after it is
    // translated.
    EXPECT_EQ(refusal_of(method.power(design(0.2, 0.1, 5, 3).context())),
              "participants: il faut au moins m + 2 observations");
}

}  // namespace
}  // namespace sorvelt::regression
