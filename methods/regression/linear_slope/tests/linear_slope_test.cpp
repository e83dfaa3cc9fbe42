// The simple linear regression slope through its contract: identity and
// schema, the published examples through the catalogue, the shared t-test
// power (no effect at the level, a negative departure as its mirror image,
// both tails two-sided), the fewest observations, the refusals in the order
// the inputs are read, the two spreads of the outcome and the boundary of
// the total one, the conversions back, the derived rows with their rounding
// and the sentence in English and French.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "methods/regression/linear_slope/linear_slope.hpp"
#include "methods/regression/linear_slope/t_test_power.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::regression {
namespace {

// One instance serves all the tests: the class has no data members and its methods are const, so
// no test can affect another.
const LinearSlope method;

using contract_inputs::Inputs;
using refusal_text::refusal_of;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// A complete set of inputs that the power accepts, for tests to alter one at a time. The
// noncentrality is delta·7.5·√n/4, so 18.75·delta at the default 100 observations. The size is a
// double because fractional sizes are allowed.
Inputs design(double delta, double n = 100, std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"slope_null", 0}, {"slope_difference", delta}, {"sd_x", 7.5}, {"sd_residual", 4}};
    in.choices = {{"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a refusal the
// NaN it returns makes the caller's comparison fail as well, as NaN is neither equal nor near to
// anything.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(Analysis{Frame::equality(), alpha}));
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(nan);
}

TEST(LinearSlopeMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "regression-linear-slope");
    EXPECT_EQ(method.metadata().title, "Simple linear regression slope");
    EXPECT_EQ(method.metadata().module, "M7");
    EXPECT_EQ(method.effect_param(), "slope_difference");
    EXPECT_EQ(method.effect_null(), 0.0);
    // The two iterators come from separate calls, which works only while both calls return a view
    // of the same storage.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    const ParameterSchema s = method.schema();
    std::vector<std::string> ids, advanced;
    for (const ParamSpec& p : s.params) {
        ids.push_back(p.id);
        if (p.advanced) advanced.push_back(p.id);
    }
    // The checks by position below rest on this order: 0 is the slope, 2 the departure, 5 the
    // total spread and 6 the sidedness.
    EXPECT_EQ(ids, (std::vector<std::string>{"slope", "slope_null", "slope_difference", "sd_x",
                                             "sd_residual", "sd_y", "tails"}));
    EXPECT_EQ(advanced, std::vector<std::string>{"slope_difference"});
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0.5));
    EXPECT_EQ(s.params[2].default_value, std::nullopt);
    EXPECT_EQ(s.params[5].default_value, std::nullopt);
    EXPECT_EQ(s.params[6].default_value, ParamValue::choice("two_sided"));
    // Asserted, not just expected, so that a missing group ends the test before the indexing
    // below.
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].canonical_variant, "slope_difference");
    EXPECT_TRUE(s.groups[0].is_outcome_scale);
    EXPECT_EQ(s.groups[1].id, "variation");
    EXPECT_EQ(s.groups[1].default_variant, "residual");
    EXPECT_FALSE(s.groups[1].is_outcome_scale);
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    ASSERT_EQ(s.targets.size(), 6u);
    EXPECT_EQ(s.targets[3].reason,
              "A confidence-interval width for a regression slope is not sized here: the G*Power "
              "manual offers none and PASS's chapter is not on disk.");
}

// One G*Power example, twelve rows of PASS Example 1 and one of Example 2. Positions 1 and 10 are
// therefore the first and the tenth PASS row, at 5 and 20 observations, both with slope 0.3.
TEST(LinearSlopeMethod, FourteenPublishedExamplesReproduce) {
    const std::vector<Fixture> examples = method.fixtures();
    ASSERT_EQ(examples.size(), 14u);
    EXPECT_EQ(examples[1].id, "pass-740-example-1-n5-b0.3");
    EXPECT_EQ(examples[10].description,
              "Slope 0.3, X at ±1 (SD 1), residual SD 0.6, one-sided 0.025, 20 observations => "
              "power 0.5620");
    // This example must leave the sidedness unset, so that reproducing it also exercises the
    // two-sided default.
    EXPECT_EQ(examples[0].values.values.count("tails"), 0u);
    catalogue_checks::expect_examples_reproduced("regression-linear-slope", 14);
}

// Dupont and Plummer's slope: the total spread 4 converts to a residual
// spread of √(16 − 0.50025²), the noncentrality is −1.26052 on 98 degrees of
// freedom, two-sided.
TEST(LinearSlopeMethod, DupontAndPlummersSlopeFromTheTotalSpread) {
    // No effect variant and no null slope are given: the entered slope alone is enough to find
    // what the predictor explains.
    Inputs entered;
    entered.nums = {{"slope", -0.0667}, {"sd_y", 4}, {"sd_x", 7.5}};
    const auto sd = method.to_canonical("variation", "total", entered.values());
    // Two layers are tested, the expected for a refusal and the optional for inputs that are
    // absent; only then is the double dereference below valid.
    ASSERT_TRUE(sd && *sd);
    EXPECT_NEAR(**sd, 3.968595461558157, 1e-15);
    Inputs in = design(-0.0667);
    in.nums["sd_residual"] = **sd;
    // With the choice removed, the power has to fall back to two-sided to reach the published
    // value.
    in.choices.clear();
    const double power = power_at(in);
    EXPECT_NEAR(power, 0.238969, 1e-6);
    const double t = dist::t_quantile(0.975, 98);
    // The factor 10 is √100, the square root of the number of observations.
    const double ncp = -0.0667 * 7.5 * 10 / **sd;
    EXPECT_NEAR(ncp, -1.26052, 1e-5);
    // Recomputes both tails from the noncentral t distribution itself. Nearly all the power lies
    // in the lower tail, as the noncentrality is negative, but the upper one is still counted.
    EXPECT_NEAR(power, (1 - dist::nct_cdf(t, 98, ncp)) + dist::nct_cdf(-t, 98, ncp), 1e-15);
}

// No departure rejects at the level; one-sided, a negative departure looks
// down and is the mirror image of the positive one; two-sided counts both
// tails.
TEST(LinearSlopeMethod, TheTTestPowerBySideAndSign) {
    // The sizes give 1, 5.5 and 38 degrees of freedom: the fewest allowed, a fractional number and
    // an ordinary one.
    for (double n : {3.0, 7.5, 40.0}) {
        for (const std::string tails : {"one_sided", "two_sided"}) {
            // With no departure the noncentrality is 0 and the power is the level itself: 0.025 in
            // one tail, or 0.0125 in each of two.
            EXPECT_NEAR(power_at(design(0, n, tails), 0.025), 0.025, 1e-14) << n << " " << tails;
            EXPECT_NEAR(power_at(design(-0.05, n, tails)), power_at(design(0.05, n, tails)), 1e-14)
                << n << " " << tails;
        }
        const double df = n - 2;
        // The same product the method forms, −0.09375·√n; at 40 observations it is about −0.593.
        const double ncp = -0.05 * 7.5 * std::sqrt(n) / 4;
        const double t1 = dist::t_quantile(0.95, df);
        // Exact equality is asked for, so rearranging the arithmetic of the noncentrality or the
        // quantile in an algebraically equal way may still fail here.
        EXPECT_EQ(power_at(design(-0.05, n, "one_sided")), dist::nct_cdf(-t1, df, ncp));
        // A noncentrality of exactly 0 belongs to the upper tail.
        EXPECT_EQ(linear_slope::t_test_power(true, 0, df, 0.05), 1 - dist::nct_cdf(t1, df, 0.0));
        const double t2 = dist::t_quantile(0.975, df);
        // The departure is positive here while ncp was built for the negative one, hence the −ncp.
        EXPECT_NEAR(power_at(design(0.05, n)),
                    (1 - dist::nct_cdf(t2, df, -ncp)) + dist::nct_cdf(-t2, df, -ncp), 1e-15);
    }
}

// Most cases spoil two inputs at once, and the expected text names the one that must be reported
// first. All three numbers must be present before either spread is checked for its range; the size
// comes next and the sidedness last.
TEST(LinearSlopeMethod, RefusalsInTheOrderTheInputsAreRead) {
    struct Case {
        std::string what;
        Inputs in;
        std::string answer;
    };
    // Each case starts from a fresh valid design, so the only faults in it are those its change
    // introduces.
    const auto with = [](auto change) {
        Inputs in = design(0.05);
        change(in);
        return in;
    };
    const std::string sd = ": a standard deviation must be positive";
    // The same text is expected for 2.9 and for NaN. Comparisons with NaN are false, so a bare "n
    // < 3" test would let NaN through.
    const std::string fewer =
        "participants: at least three observations are needed: the test has N − 2 degrees of "
        "freedom";
    // An answer of "power" stands for success: it is what refusal_of gives when there is a value.
    // It marks three observations as the boundary that is accepted, with one degree of freedom.
    const std::vector<Case> cases = {
        {"no difference", with([](Inputs& in) {
             in.nums.erase("slope_difference");
             in.nums.erase("sd_x");
         }),
         "missing slope_difference"},
        {"no predictor SD", with([](Inputs& in) {
             in.nums.erase("sd_x");
             in.nums.erase("sd_residual");
         }),
         "missing sd_x"},
        {"no residual SD before a bad predictor SD", with([](Inputs& in) {
             in.nums.erase("sd_residual");
             in.nums["sd_x"] = 0;
         }),
         "missing sd_residual"},
        {"predictor SD 0", with([](Inputs& in) { in.nums["sd_x"] = 0; }), "sd_x" + sd},
        {"predictor SD infinite before the residual", with([](Inputs& in) {
             in.nums["sd_x"] = infinity;
             in.nums["sd_residual"] = -1;
         }),
         "sd_x" + sd},
        {"residual SD NaN", with([](Inputs& in) { in.nums["sd_residual"] = nan; }),
         "sd_residual" + sd},
        {"no size before the sidedness", with([](Inputs& in) {
             in.sizes.clear();
             in.choices["tails"] = "left";
         }),
         "missing participants"},
        {"2.9 observations", with([](Inputs& in) { in.sizes["participants"] = 2.9; }), fewer},
        {"size not a number", with([](Inputs& in) { in.sizes["participants"] = nan; }), fewer},
        {"three observations", with([](Inputs& in) { in.sizes["participants"] = 3; }), "power"},
        {"sidedness", with([](Inputs& in) { in.choices["tails"] = "left"; }),
         "tails: `left` is not one of the sidedness options"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer) << c.what;
    // An unset sidedness must give exactly the two-sided power, not merely one close to it.
    Inputs unset = design(0.05);
    unset.choices.clear();
    EXPECT_EQ(power_at(unset), power_at(design(0.05)));
}

// σ_y must exceed the spread |b₁|σ_x the slope explains: equal is refused,
// just above gives a small positive residual spread; b₁ is the slope, or the
// null plus the departure.
TEST(LinearSlopeMethod, TheTotalSpreadMustExceedWhatTheSlopeExplains) {
    const std::string refusal_at_3 =
        "sd_y: the outcome's total spread 3 cannot be below the spread the slope explains, "
        "|b₁|σ_x = 3";
    // The sd is compared only where the answer is "sd"; in the refused cases its 0 is a filler.
    struct Case {
        IdMap<double> nums;
        std::string answer;
        double sd;
        std::string variant = "slope";
    };
    // In the first two cases |±1.5|·2 = 3 equals σ_y and would leave a residual of 0, by which the
    // noncentrality can't be divided. A σ_y of 3.000001 leaves about 0.00245. The product 1e308·10
    // overflows and has its own message. Where the variant is the slope, 0.5 gives √(25 − 1) and
    // the stray departure of 9 is ignored; reading 1 + 9 instead would explain 20 and be refused.
    const Case cases[] = {
        {{{"slope", 1.5}, {"sd_x", 2}, {"sd_y", 3}}, refusal_at_3, 0},
        {{{"slope", -1.5}, {"sd_x", 2}, {"sd_y", 3}}, refusal_at_3, 0},
        {{{"slope", 1.5}, {"sd_x", 2}, {"sd_y", 2}},
         "sd_y: the outcome's total spread 2 cannot be below the spread the slope explains, "
         "|b₁|σ_x = 3",
         0},
        {{{"slope", 1.5}, {"sd_x", 2}, {"sd_y", 3.000001}},
         "sd",
         std::sqrt(3.000001 * 3.000001 - 9)},
        {{{"slope", 1e308}, {"sd_x", 10}, {"sd_y", 3}},
         "sd_y: the spread the slope explains, |b₁|σ_x, is too large to be computed",
         0},
        {{{"slope_null", 1}, {"slope_difference", 0.5}, {"sd_x", 2}, {"sd_y", 5}},
         "sd",
         4,
         "slope_difference"},
        {{{"slope", 0.5}, {"slope_null", 1}, {"slope_difference", 9}, {"sd_x", 2}, {"sd_y", 5}},
         "sd",
         std::sqrt(24.0)},
        // The difference spelling reads 1 + 0.1, not the slope's value left
        // beside it (its default on the form).
        {{{"slope", 0.5}, {"slope_null", 1}, {"slope_difference", 0.1}, {"sd_x", 2}, {"sd_y", 5}},
         "sd",
         std::sqrt(25 - 1.1 * 1.1 * 4),
         "slope_difference"},
    };
    for (const Case& c : cases) {
        Inputs in;
        // The effect's variant is set even though the variation is what gets converted, because it
        // decides which slope enters |b₁|σ_x.
        in.nums = c.nums;
        in.variants["effect"] = c.variant;
        const auto sd = method.to_canonical("variation", "total", in.values());
        if (c.answer == "sd") {
            ASSERT_TRUE(sd && *sd) << refusal_of(sd);
            // The tolerance scales with the expected value, so the residual near 0.00245 is held
            // as tightly in relative terms as the one of 4.
            EXPECT_NEAR(**sd, c.sd, 1e-12 * c.sd);
            EXPECT_GT(**sd, 0);
        } else {
            EXPECT_EQ(refusal_of(sd), c.answer);
        }
    }
    // Each set lacks something: the null slope that the departure is added to, σ_x, or σ_y. Absent
    // inputs yield an empty optional and not an error, so comparing with nullopt also fails if the
    // method refuses.
    for (const IdMap<double>& partial :
         {IdMap<double>{{"slope_difference", 0.5}, {"sd_x", 2}, {"sd_y", 5}},
          IdMap<double>{{"slope", 0.5}, {"sd_y", 5}}, IdMap<double>{{"slope", 0.5}, {"sd_x", 2}}}) {
        Inputs in;
        in.nums = partial;
        EXPECT_EQ(method.to_canonical("variation", "total", in.values()), std::nullopt);
    }
}

// Going to canonical, an absent input gives an empty result while an unknown variant or group is
// an error. Coming back, from_canonical has no error to return, so all of these give an empty
// optional.
TEST(LinearSlopeMethod, TheConversionsBothWays) {
    Inputs in;
    in.nums = {{"slope", 0.5}, {"slope_null", 0.2}, {"sd_residual", 3}};
    // The expected value is the same subtraction in doubles, which is why exact equality can be
    // asked for.
    EXPECT_EQ(method.to_canonical("effect", "slope", in.values()), 0.5 - 0.2);
    EXPECT_EQ(method.to_canonical("variation", "residual", in.values()), 3.0);
    in.nums = {{"slope", 0.5}};
    EXPECT_EQ(method.to_canonical("effect", "slope", in.values()), std::nullopt);
    in.nums = {{"slope_difference", -0.3}};
    EXPECT_EQ(method.to_canonical("effect", "slope_difference", in.values()), -0.3);
    EXPECT_EQ(method.to_canonical("effect", "ratio", in.values()).error(),
              ComputeError::unknown_variant("effect", "ratio"));
    EXPECT_EQ(method.to_canonical("variation", "pooled", in.values()).error(),
              ComputeError::unknown_variant("variation", "pooled"));
    EXPECT_EQ(method.to_canonical("spread", "total", in.values()).error(),
              ComputeError::unknown_group("spread"));

    // The numbers are a 3-4-5 triangle: the slope is 1 + 0.5 = 1.5, it explains 1.5·2 = 3, and
    // with a residual of 4 the total spread is exactly 5.
    in.nums = {{"slope_null", 1}, {"slope_difference", 0.5}, {"sd_x", 2}, {"sd_residual", 4}};
    EXPECT_EQ(method.from_canonical("effect", "slope", in.values()),
              (std::vector<IdValue>{{"slope", 1.5}}));
    EXPECT_EQ(method.from_canonical("effect", "slope_difference", in.values()),
              (std::vector<IdValue>{{"slope_difference", 0.5}}));
    EXPECT_EQ(method.from_canonical("variation", "residual", in.values()),
              (std::vector<IdValue>{{"sd_residual", 4}}));
    EXPECT_EQ(method.from_canonical("variation", "total", in.values()),
              (std::vector<IdValue>{{"sd_y", 5}}));
    EXPECT_FALSE(method.from_canonical("variation", "pooled", in.values()));
    EXPECT_FALSE(method.from_canonical("spread", "total", in.values()));
    // The removals add up: first σ_x, without which there is no total spread, then the null slope,
    // without which the departure can't become a slope.
    in.nums.erase("sd_x");
    EXPECT_FALSE(method.from_canonical("variation", "total", in.values()));
    in.nums.erase("slope_null");
    EXPECT_FALSE(method.from_canonical("effect", "slope", in.values()));
}

TEST(LinearSlopeMethod, DerivedRowsFollowTheirRules) {
    // Only the size and the sidedness of this design survive; the next line replaces its numbers.
    Inputs in = design(0.5, 10.2);
    in.nums = {{"slope_null", 1}, {"slope_difference", 0.5}, {"sd_x", 2}, {"sd_residual", 4}};
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "correlation_implied");
    // The correlation is b₁σ_x/σ_y = 3/5, from the whole slope of 1.5, and R² is its square. The
    // noncentrality below uses only the departure of 0.5.
    EXPECT_NEAR(rows[0].value, 0.6, 1e-15);
    EXPECT_EQ(rows[1].id, "r_squared_implied");
    EXPECT_NEAR(rows[1].value, 0.36, 1e-15);
    EXPECT_EQ(rows[2].id, "noncentrality");
    // 10.2 observations round up to 11.
    EXPECT_NEAR(rows[2].value, 0.5 * 2 * std::sqrt(11.0) / 4, 1e-15);
    // The slope becomes 1 − 2.5 = −1.5, the same steepness downwards, so the correlation keeps its
    // size and takes the slope's sign.
    in.nums["slope_difference"] = -2.5;
    EXPECT_NEAR(method.derived_extras(in.values(), in.sizes)[0].value, -0.6, 1e-15);
    // A steep slope implies a correlation of 1, not 0 from an overflowed σ_y;
    // rows beyond the doubles are left out.
    in.nums["slope_difference"] = 1e300;
    const auto steep = method.derived_extras(in.values(), in.sizes);
    // The noncentrality, about 1.66e300, is still finite, so all three rows remain.
    ASSERT_EQ(steep.size(), 3u);
    EXPECT_EQ(steep[0].value, 1.0);
    EXPECT_EQ(steep[1].value, 1.0);
    // Now the slope times σ_x is itself beyond the largest double, and no row is left.
    in.nums["slope_difference"] = 1e308;
    in.nums["sd_x"] = 10;
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());

    struct Case {
        std::string what;
        Inputs in;
        std::size_t rows;
    };
    const auto with = [](auto change) {
        Inputs in = design(0.5, 10);
        change(in);
        return in;
    };
    // The rows come all together or not at all. A size of 2.9 would round up to 3 but still gives
    // none, so the minimum applies to the size before rounding.
    const std::vector<Case> cases = {
        {"as entered", with([](Inputs&) {}), 3},
        {"three observations", with([](Inputs& in) { in.sizes["participants"] = 3; }), 3},
        {"2.9 observations", with([](Inputs& in) { in.sizes["participants"] = 2.9; }), 0},
        {"no size", with([](Inputs& in) { in.sizes.clear(); }), 0},
        {"no null", with([](Inputs& in) { in.nums.erase("slope_null"); }), 0},
        {"no difference", with([](Inputs& in) { in.nums.erase("slope_difference"); }), 0},
        {"predictor SD 0", with([](Inputs& in) { in.nums["sd_x"] = 0; }), 0},
        {"residual SD negative", with([](Inputs& in) { in.nums["sd_residual"] = -1; }), 0},
        {"no residual SD", with([](Inputs& in) { in.nums.erase("sd_residual"); }), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(method.derived_extras(c.in.values(), c.in.sizes).size(), c.rows) << c.what;
}

TEST(LinearSlopeMethod, SentencesInEnglishAndFrench) {
    CanonicalSet values;
    values.nums = {{"slope_null", 0},
                   {"slope_difference", -0.0667},
                   {"sd_x", 7.5},
                   {"sd_residual", 3.968595461558157},
                   {"alpha", 0.05}};
    const IdMap<std::string> none;
    // With no choices and no reported rows, the sentence has to use its fallbacks: two-sided, and
    // the canonical numbers in place of quoted text.
    const Reported plain{Selection{none, none}, {}, InferenceTarget::power};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 100), plain, 0.238969),
        "A simple linear regression on 100 observations, the predictor spread with a "
        "standard deviation of 7.5 and the outcome scattered about the line with a residual "
        "standard deviation of 3.968595, detects a slope of \u22120.0667 against a null slope of "
        "0 with 23.9% power at a two-sided significance level of 0.05, by the t-test on "
        "N − 2 degrees of freedom.");
    // A value that is not "two_sided" is worded as one-sided, as the next sentence shows.
    const IdMap<std::string> other = {{"tails", "both"}};
    // These rows carry the text as entered, so the sentence must print "7.5 mg" and not the bare
    // number.
    const std::vector<AssumptionRow> rows = {reported_rows::row("sd_x", 7.5, "7.5 mg"),
                                             reported_rows::row("slope_null", 0, "0")};
    const Reported quoted{Selection{none, other}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "A simple linear regression on 1200 observations (1334 recruited after dropout "
              "inflation), the predictor spread with a standard deviation of 7.5 mg and the "
              "outcome scattered about the line with a residual standard deviation of 3.968595, "
              "detects a slope of \u22120.0667 against a null slope of 0 with 80.0% power at a "
              "one-sided significance level of 0.05, by the t-test on N − 2 degrees of "
              "freedom.");
    // Kept in a named variable so that French stays in force for the rest of the test.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Computed numbers take the decimal comma and the narrow no-break space in thousands, while
    // the quoted "7.5 mg" is left as entered.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   quoted, 0.8),
              "Une régression linéaire simple sur 1\u202F200 observations (1\u202F334 à recruter "
              "après majoration pour les sorties d’étude), le prédicteur étant dispersé avec un "
              "écart-type de 7.5 mg et le critère autour de la droite avec un écart-type résiduel "
              "de 3,968595, détecte une pente de \u22120,0667 face à une pente de 0 sous l’hypothèse "
              "nulle, avec une puissance de 80,0\u202F% à un seuil de signification unilatéral de "
              "0,05, par le test t à N − 2 degrés de liberté.");
    // Placed after the sentence has been rendered in French, so that its keys are among those
    // looked up.
    french_texts::expect_no_missing_keys(method);
}

TEST(LinearSlopeMethod, EveryTextIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_EQ(texts.meta.title, "Pente d’une régression linéaire simple");
    // The powers are discarded: the calls are made for the refusals they render, here too few
    // observations and an unknown sidedness.
    for (const Inputs& in : {design(0.1, 2), design(0.1, 10, "left")})
        (void)method.power(in.context());
    // Reaches the refusal of a spread that isn't positive, which the two designs above don't
    // trigger.
    Inputs sd = design(0.1);
    sd.nums["sd_x"] = 0;
    (void)method.power(sd.context());
    Inputs total;
    // The slope explains 2·2 = 4, more than the total of 3, so this refusal shows two different
    // numbers in its text.
    total.nums = {{"slope", 2}, {"sd_x", 2}, {"sd_y", 3}};
    EXPECT_EQ(refusal_of(method.to_canonical("variation", "total", total.values())),
              "sd_y: la dispersion totale du critère, 3, ne peut être inférieure à la dispersion "
              "qu’explique la pente, |b₁|σ_x = 4");
    // A valid design, so that the derived rows are produced and their texts are looked up before
    // the final check.
    const Inputs rows = design(0.1);
    (void)method.derived_extras(rows.values(), rows.sizes);
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::regression
