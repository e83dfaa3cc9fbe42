// The Bland–Altman agreement method through the method contract: identity and
// schema, the reading of its inputs with every refusal in its order, the
// classic and exact powers at their edges, the brackets of the two constant
// searches and their refusal past the cap, the half-width rules, the derived
// rows at a whole size, the sentences in English and French and the
// published examples in their order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/chi_squared.hpp"
#include "methods/correlation/bland_altman/bland_altman.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// The tests in this file share this one object, so they can call const members on it but cannot
// leave settings behind for one another. Whatever a case varies has to travel in its `Inputs`.
const BlandAltman method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Alpha is entered among the numbers because `derived_extras` takes no analysis and reads its
// level from there. `power` and `half_width` follow the level of the analysis passed to `context`,
// so changing this entry alone does not move them. Neither the precision rule nor the assurance
// probability is set here.
Inputs entered(double mean, double sd, double delta, double central, double n,
               std::string test = "classic") {
    Inputs in;
    in.nums = {{"mean_difference", mean},
               {"sd_difference", sd},
               {"maximum_difference", delta},
               {"central_proportion", central},
               {"alpha", 0.05}};
    in.choices = {{"method", std::move(test)}};
    in.sizes = {{"participants", n}};
    return in;
}

// With σ = 1 the half-widths come out in units of the standard deviation, and the mean of 0 plays
// no part in them. No target is entered, so a test compares the returned half-width with its own
// bound.
Inputs widths(double n, std::string rule, double assurance = 0.9) {
    Inputs in = entered(0, 1, 2.5, 0.95, n);
    in.choices["precision_rule"] = std::move(rule);
    in.nums["assurance_probability"] = assurance;
    return in;
}

// The level is the one thing the tests vary in the analysis. It overrides the 0.05 that `entered`
// puts among the numbers.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A refusal is recorded with its text and then turned into NaN. ASSERT cannot be used in a
// function that returns a value, and NaN makes the caller's own comparison fail too, even one of
// equality, instead of letting a made-up number pass.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

double half_width_at(const Inputs& in, double alpha = 0.05) {
    const auto half_width = method.half_width(in.context(at_level(alpha)));
    EXPECT_TRUE(half_width.has_value()) << refusal_of(half_width);
    return half_width.value_or(nan);
}

// The exact test's size at the boundary of the null for the constant c, by
// the method's own rule.
double shieh_size(double n, double central, double c) {
    // In units of the standard error, t is the mean of the differences and `upper` is the boundary
    // z·σ. The test rejects when |t| + c·s/σ stays within `upper`, so given t the variance ratio
    // must not exceed (gap/c)², and n − 1 times that ratio is chi-squared. The size therefore
    // falls as c grows, which is what lets a search bracket the constant.
    const double upper = bland_altman::limit_quantile(central) * std::sqrt(n);
    return 2 * bland_altman::integrate(upper, [&](double t) {
               const double gap = upper - t;
               return std::exp(-t * t / 2) / std::sqrt(2 * std::numbers::pi) *
                      dist::chi2_cdf((n - 1) * gap * gap / (c * c), n - 1);
           });
}

TEST(BlandAltmanMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "agreement-bland-altman");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Bland–Altman agreement of two measurement methods");
    EXPECT_EQ(meta.synonyms.size(), 9u);
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"agreement", "continuous", "paired",
                                                   "single-group", "precision"}));
    EXPECT_EQ(meta.maturity, Maturity::beta);
    // Begin and end come from two separate calls, so `admitted_modifiers` has to hand out views of
    // the same lasting sequence rather than a fresh container each time.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "maximum_difference");
    EXPECT_EQ(method.references().size(), 5u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // The order is pinned as well as the names, because the checks below reach each parameter by
    // its position. A parameter inserted in the middle would shift every index after it.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"mean_difference", "sd_difference", "maximum_difference",
                                        "central_proportion", "method", "precision_rule",
                                        "assurance_probability", "half_width_target"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0));
    // A bias may be negative, so −5 is admitted, while a standard deviation of 0 and a central
    // proportion of 1 are turned away by the schema's bounds before a calculation would refuse
    // them.
    EXPECT_TRUE(std::get<ParamType::Real>(s.params[0].param_type.kind).bounds.admits(-5));
    EXPECT_FALSE(std::get<ParamType::Real>(s.params[1].param_type.kind).bounds.admits(0));
    EXPECT_EQ(s.params[2].default_value, ParamValue::real(2.5));
    EXPECT_FALSE(std::get<ParamType::Real>(s.params[3].param_type.kind).bounds.admits(1));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("classic"));
    EXPECT_EQ(s.params[5].default_value, ParamValue::choice("expected_width"));
    EXPECT_TRUE(s.params[6].advanced);
    EXPECT_EQ(s.params[6].default_value, ParamValue::real(0.9));
    // The target is optional and has no default, so code that reads it must cope with its absence.
    // The derived rows do so by leaving out the achieved assurance.
    EXPECT_FALSE(s.params[7].required);
    EXPECT_FALSE(s.params[7].default_value);
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    EXPECT_EQ(s.size_axes.at(0).label, "Subjects (each measured once by each method)");
    // As the power refuses fewer than three subjects, the axis starts at
    // three, and so does the form's field.
    EXPECT_EQ(s.size_axes.at(0).smallest, 3);
    // The schema is also read through the facade, where the size axis has become an integer
    // parameter like the others. This shows that the axis's smallest value carries over to that
    // field's lower bound.
    const auto effective = catalogue_checks::facade().effective_schema(method.id(), {});
    ASSERT_TRUE(effective.has_value());
    const auto field = std::ranges::find(effective->params, "participants", &ParamSpec::id);
    // This must stop the test, since the next line dereferences the iterator.
    ASSERT_NE(field, effective->params.end());
    EXPECT_EQ(std::get<ParamType::Integer>(field->param_type.kind).bounds.min, 3.0);
    ASSERT_EQ(s.targets.size(), 6u);
    // Availability is checked by position: the first four targets are offered and the last two are
    // listed but not offered.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_FALSE(s.targets[5].available);
}

// Inputs with several faults fix the order of the checks: standard deviation first, then maximum
// difference, central proportion, number of subjects and the name of the test. For example, σ 0
// with δ 0 and P* 0 answers for σ, and P* 1 with 2 subjects answers for P*. Swapping two checks in
// the method changes which message a user sees.
TEST(BlandAltmanMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string three = "participants: at least three subjects are needed";
    const std::string central =
        "central_proportion: the central proportion must lie strictly "
        "between 0 and 1";
    const std::string sd =
        "sd_difference: the standard deviation of the differences must be "
        "positive";
    const std::string delta =
        "maximum_difference: the largest acceptable difference must be "
        "positive";
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Leaving a number out differs from entering a bad one: an absent input is reported as
    // missing, while NaN gets the message of the range it fails.
    const auto without = [](std::string id) {
        Inputs in = entered(0.5, 2.5, 7, 0.95, 60);
        in.nums.erase(id);
        return in;
    };
    // An empty size map answers "missing participants", whereas a size of NaN is told that three
    // subjects are needed. A size of 2.9 is refused as well, so the size is not rounded up to 3
    // before it is checked.
    Inputs no_size = entered(0.5, 2.5, 7, 0.95, 60);
    no_size.sizes.clear();
    Inputs defaults = entered(0.5, 2.5, 7, 0.95, 60);
    defaults.choices.clear();
    const std::vector<Case> cases = {
        {entered(0.5, 2.5, 7, 0.95, 3), "power"},
        {entered(0.5, 2.5, 7, 0.999, 60), "power"},
        {entered(0.5, 2.5, 7, 0.95, 2.9), three},
        {entered(0.5, 2.5, 7, 0.95, 2), three},
        {entered(0.5, 2.5, 7, 0.95, nan), three},
        {entered(0.5, 2.5, 7, 0.95, 2, "both"), three},
        {no_size, "missing participants"},
        {entered(0.5, 2.5, 7, 1, 2), central},
        {entered(0.5, 2.5, 7, 0, 60), central},
        {entered(0.5, 2.5, 7, nan, 60), central},
        {without("central_proportion"), "missing central_proportion"},
        {entered(0.5, 2.5, 0, 0, 60), delta},
        {entered(0.5, 2.5, -1, 0.95, 60), delta},
        {without("maximum_difference"), "missing maximum_difference"},
        {entered(0.5, 0, 0, 0, 60), sd},
        {entered(0.5, nan, 7, 0.95, 60), sd},
        {without("sd_difference"), "missing sd_difference"},
        {without("mean_difference"), "missing mean_difference"},
        // The text is quoted as chosen, trailing blank and all.
        {entered(0.5, 2.5, 7, 0.95, 60, "exact "), "method: `exact ` is not one of the tests"},
        {defaults, "power"},
    };
    for (const Case& c : cases) {
        // `refusal_of` gives the refusal's text, or a label when the call succeeded; that label is
        // "power" unless another is passed.
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
        // Passing "power" as the success label lets both calls share one column of answers. It
        // also shows that the half-width checks the maximum difference and the name of the test,
        // although neither sets its width.
        EXPECT_EQ(refusal_of(method.half_width(c.in.context()), "power"), c.answer);
    }
    // With no choices at all the result equals that of an explicit "classic", so the fallback in
    // the code agrees with the schema's default.
    EXPECT_EQ(power_at(defaults), power_at(entered(0.5, 2.5, 7, 0.95, 60)));
}

TEST(BlandAltmanMethod, ThePrecisionRulesAndTheirRefusals) {
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Erased rather than set to a bad value, so that the answer is "missing" and not the message
    // about the range.
    Inputs no_assurance = widths(52, "assured_width");
    no_assurance.nums.erase("assurance_probability");
    const std::string assurance =
        "assurance_probability: the assurance probability must lie "
        "strictly between 0 and 1";
    // The assurance probability is checked under the assured rule alone. The same value of 1 that
    // is refused there passes under the expected rule, so a leftover entry cannot block a user who
    // has switched rules.
    const std::vector<Case> cases = {
        {widths(52, "assured_width", 1), assurance},
        {widths(52, "assured_width", 0), assurance},
        {widths(52, "assured_width", nan), assurance},
        {no_assurance, "missing assurance_probability"},
        {widths(52, "assured"), "precision_rule: `assured` is not one of the precision rules"},
        // An assurance probability the expected rule never reads.
        {widths(52, "expected_width", 1), "half-width"},
        {widths(52, "assured_width", 0.999), "half-width"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.half_width(c.in.context()), "half-width"), c.answer);

    // The worked sizes of both rules: 52 meets 2.5 in expectation and 51 does
    // not; 115 meets it with probability 0.9 and 114 does not.
    EXPECT_LE(half_width_at(widths(52, "expected_width")), 2.5);
    // Testing the size just below the worked one shows that 52 is the smallest that meets the
    // bound, not merely one that does. The pair 115 and 114 does the same for the assured rule.
    EXPECT_GT(half_width_at(widths(51, "expected_width")), 2.5);
    EXPECT_LE(half_width_at(widths(115, "assured_width")), 2.5);
    EXPECT_GT(half_width_at(widths(114, "assured_width")), 2.5);
    // Without a rule the expected one; at assurance ½ the assured half-width
    // is k·σ·√(median of χ²_ν/ν), just below the expected one's c₄.
    Inputs no_rule = widths(52, "expected_width");
    // The key is erased, not emptied, since an unknown rule name would be refused.
    no_rule.choices.erase("precision_rule");
    EXPECT_EQ(half_width_at(no_rule), half_width_at(widths(52, "expected_width")));
    // At 52 subjects ν is 51, and the two multipliers are about 0.9935 for the root of the median
    // and 0.9951 for c₄. The gap is small but has a definite sign, so a strict comparison holds.
    EXPECT_LT(half_width_at(widths(52, "assured_width", 0.5)),
              half_width_at(widths(52, "expected_width")));
    // The half-width scales with σ; the bias does not enter.
    Inputs wide = widths(52, "expected_width");
    wide.nums["sd_difference"] = 19.61;
    wide.nums["mean_difference"] = -3;
    // The two sides multiply in a different order and may differ in the last bits of a value near
    // 49, so a tolerance is used here instead of equality.
    EXPECT_NEAR(half_width_at(wide), 19.61 * half_width_at(widths(52, "expected_width")), 1e-12);
}

// The powers of 0 below are compared for equality, not nearness: a tiny negative number left by
// rounding or by adding up the two sides would fail.
TEST(BlandAltmanMethod, TheClassicPowerIsClampedAndTheExactPowerEndsWithItsRegion) {
    // δ far below z·σ: both noncentralities are large and negative.
    for (double n : {3.0, 10.0, 200.0, 5000.0})
        EXPECT_EQ(power_at(entered(0, 1, 0.2, 0.95, n)), 0) << n;
    // Here the bias alone exceeds δ. The upper limit is about 4.96, outside 2.5, while the lower
    // is about 1.04 and inside, so one failing side must be enough to bring the power to 0.
    EXPECT_EQ(power_at(entered(3, 1, 2.5, 0.95, 40)), 0);
    // The exact test at δ√n/(σc) below the lower end of V's range: the
    // rejection region is empty and the power is exactly 0.
    const double c = *bland_altman::shieh_constant(200, 0.95, 0.05);
    // V is the sample standard deviation over σ, whose spread is about 1/√(2ν). Ten such steps
    // below 1 give 1 − 10/√398, about 0.499, as the start of its range at 200 subjects.
    const double lower = 1 - 10 / std::sqrt(2.0 * 199);
    // The start of the range has a floor of 1e-9. Being above it shows that the formula, not the
    // floor, decides the two cases that follow.
    EXPECT_GT(lower, 1e-9);
    const double root_n = std::sqrt(200.0);
    // A rejection needs V to be at most δ√n/(σc). Choosing δ as a multiple of lower·c/√n puts that
    // bound 0.1% below the start of the range and then 0.1% above it, so the region goes from
    // empty to barely open.
    EXPECT_EQ(power_at(entered(0, 1, 0.999 * lower * c / root_n, 0.95, 200, "exact")), 0);
    EXPECT_GT(power_at(entered(0, 1, 1.001 * lower * c / root_n, 0.95, 200, "exact")), 0);
    // At ν = 2 the range of V starts at 1e-9: any δ leaves a region.
    EXPECT_GT(power_at(entered(0, 1, 0.01, 0.95, 3, "exact")), 0);
    // Both routes stay probabilities when agreement is certain.
    for (const char* test : {"classic", "exact"}) {
        // With δ at 100 standard deviations the true power is 1 to within rounding. The upper
        // check catches a sum or an integral that creeps past 1, the lower one a result that loses
        // mass.
        const double power = power_at(entered(0, 1, 100, 0.8, 400, test));
        EXPECT_LE(power, 1) << test;
        EXPECT_GT(power, 1 - 1e-9) << test;
    }
}

// Where the truth lies in the test's null, no number of subjects shows
// agreement more often than the ceiling: α/2 for the classic limits once an
// expected limit lies outside ±δ, α for the exact test once ±δ covers no
// more than P* of the differences; the note says which and what to enter.
TEST(BlandAltmanMethod, ThePowerCeilingWhereTheTruthLiesInTheNull) {
    // The messages are compared word for word, so the language is fixed for as long as this object
    // lives.
    const i18n::Scope english(i18n::Lang::En);
    struct Case {
        double mean, sd, delta;
        const char* test;
        // Empty means that no note is expected, because power can still grow with the number of
        // subjects.
        std::optional<double> ceiling;
    };
    // The same truth can lie in one test's null and not in the other's. With mean 0.5, SD 1 and δ
    // 2.4 the upper limit 0.5 + 1.96 = 2.46 is outside, which caps the classic test, yet enough of
    // the differences lie within ±2.4 for the exact test to have no ceiling.
    const Case cases[] = {
        // z·σ = 2.012883 beyond 1.852, with no bias and with one.
        {0, 1.027, 1.852, "classic", 0.025},
        {0.5, 1.0, 2.4, "classic", 0.025},
        {0, 1.027, 2.5, "classic", std::nullopt},
        // ±2.4 covers 0.969 of differences of mean 0.5, SD 1: above 0.95.
        {0.5, 1.0, 2.4, "exact", std::nullopt},
        {0, 1.027, 1.852, "exact", 0.05},
    };
    for (const Case& c : cases) {
        const Inputs in = entered(c.mean, c.sd, c.delta, 0.95, 100, c.test);
        const auto note = method.power_ceiling(in.context(at_level(0.05)), "participants");
        // This stops the test on a mismatch, since the ceiling is dereferenced below whenever a
        // note was given.
        ASSERT_EQ(note.has_value(), c.ceiling.has_value()) << c.mean << " " << c.test;
        if (!note) continue;
        EXPECT_EQ(note->value, *c.ceiling);
        EXPECT_NE(note->message.find("Enter a larger acceptable difference"), std::string::npos);
        // The ceiling is held against the computed power from the smallest size admitted up to
        // 100000. That ties the note to the power function itself, so a change to either one alone
        // shows up here.
        for (const double n : {3.0, 10.0, 100.0, 1000.0, 100000.0})
            EXPECT_LE(power_at(entered(c.mean, c.sd, c.delta, 0.95, n, c.test)), note->value) << n;
    }
    const Inputs outside = entered(0, 1.027, 1.852, 0.95, 100);
    EXPECT_EQ(method.power_ceiling(outside.context(at_level(0.05)), "participants")->message,
              "the expected limits of agreement, \u22122.012883 to 2.012883, do not lie within "
              "±1.852, the largest acceptable difference, so no number of subjects shows that "
              "they do. Enter a larger acceptable difference, or differences of smaller bias or "
              "spread");
}

TEST(BlandAltmanMethod, TheExactTestHoldsItsSizeAtTheBoundaryOfTheNull) {
    // μ = 0 and δ = z·σ: the power is the size R(c) = α.
    for (double n : {3.0, 14.0, 90.0}) {
        for (double central : {0.8, 0.95}) {
            for (double alpha : {0.01, 0.05}) {
                // With σ = 1 and no bias, a δ equal to this quantile covers exactly the central
                // proportion, 1.96 for 0.95. That is the edge of the null, where the power of a
                // test equals its size.
                const double z = bland_altman::limit_quantile(central);
                EXPECT_NEAR(power_at(entered(0, 1, z, central, n, "exact"), alpha), alpha, 1e-10)
                    << n << " " << central << " " << alpha;
            }
        }
    }
}

TEST(BlandAltmanMethod, TheBracketsOfTheTwoConstantSearches) {
    // Shieh's constant when R(1) ≤ α already: the bisection runs between
    // 0.000001 and 1.
    EXPECT_LE(shieh_size(3, 0.1, 1), 0.05);
    const double small = *bland_altman::shieh_constant(3, 0.1, 0.05);
    EXPECT_LT(small, 1);
    EXPECT_GT(small, 0.000001);
    // Putting the constant back into the test's own integral checks the root itself. The bracket
    // checks above would also pass for a wrong value between the ends.
    EXPECT_NEAR(shieh_size(3, 0.1, small), 0.05, 1e-12);
    // Doubled from 1: at 3 subjects and α 0.01 the constant lies in (8, 16).
    const double doubled = *bland_altman::shieh_constant(3, 0.8, 0.01);
    EXPECT_GT(doubled, 8);
    EXPECT_LT(doubled, 16);
    EXPECT_NEAR(shieh_size(3, 0.8, doubled), 0.01, 1e-12);
    // The tolerance factor when C(4z) ≥ 1 − α already: the bisection runs
    // between z/2 and 4z; at 3 subjects the doubling passes 4z.
    const double z = bland_altman::limit_quantile(0.95);
    // With z about 1.96 the bracket runs from about 0.98 to 7.84. Thirty subjects give a factor
    // inside it, while three leave so little information on σ that the factor exceeds 7.84.
    const double inside = *bland_altman::tolerance_factor(30, 0.95, 0.05);
    EXPECT_GT(inside, z / 2);
    EXPECT_LT(inside, 4 * z);
    EXPECT_GT(*bland_altman::tolerance_factor(3, 0.95, 0.05), 4 * z);
}

TEST(BlandAltmanMethod, ASearchThatReachesItsCapIsRefusedNotReturned) {
    // At 3 subjects, P* 0.95 and α 1e-6 the factor is about 2446, beyond the
    // doubling's end near 1000: no factor up to the cap covers.
    const auto factor = bland_altman::tolerance_factor(3, 0.95, 1e-6);
    ASSERT_FALSE(factor.has_value());
    EXPECT_EQ(factor.error().kind_name(), "no_solution");
    EXPECT_EQ(factor.error().text(),
              "no solution for `precision`: no tolerance factor up to 1003.50156 covers the range "
              "of agreement with probability 0.999999 with 3 subjects.");
    // The level of 1e-6 comes from the analysis, not from the 0.05 among the entered numbers. The
    // refusal of the search has to pass through `half_width` unchanged and not become a width
    // computed from the cap.
    EXPECT_EQ(refusal_of(method.half_width(widths(3, "expected_width").context(at_level(1e-6)))),
              "no_solution");
    // One more subject brings the factor below the cap, so the refusal belongs to this extreme
    // corner and not to small levels in general.
    EXPECT_TRUE(method.half_width(widths(4, "expected_width").context(at_level(1e-6))));
    // Shieh's constant at α 1e-13 with 3 subjects lies beyond 2²⁰.
    const auto constant = bland_altman::shieh_constant(3, 0.95, 1e-13);
    ASSERT_FALSE(constant.has_value());
    EXPECT_EQ(constant.error().text(),
              "no solution for `power`: no critical constant up to 1048576 holds the exact test's "
              "size at 1e-13 with 3 subjects.");
    EXPECT_EQ(
        refusal_of(method.power(entered(0.5, 1, 7, 0.95, 3, "exact").context(at_level(1e-13)))),
        "no_solution");
    // The classic route has no constant to search for.
    EXPECT_TRUE(method.power(entered(0.5, 1, 7, 0.95, 3).context(at_level(1e-13))));
    // The derived rows leave out what has no value there.
    Inputs exact = widths(3, "assured_width");
    exact.choices["method"] = "exact";
    // The level is changed among the numbers here, because `derived_extras` receives no analysis.
    exact.nums["alpha"] = 1e-13;
    // A positive target would normally bring the achieved assurance row. That row is absent below
    // because it is computed from the tolerance factor, which was not found.
    exact.nums["half_width_target"] = 2;
    std::vector<std::string> rows;
    for (const DerivedExtra& row : method.derived_extras(exact.values(), exact.sizes))
        rows.push_back(row.id);
    // The three rows left need neither search. A failed search drops its own row and what depends
    // on it, not the whole list.
    EXPECT_EQ(rows, (std::vector<std::string>{"limit_lower", "limit_upper",
                                              "central_proportion_within_delta"}));
}

TEST(BlandAltmanMethod, TheDerivedRowsAtTheWholeSize) {
    Inputs exact = widths(40, "assured_width");
    exact.choices["method"] = "exact";
    exact.nums["half_width_target"] = 2.5;
    const std::vector<DerivedExtra> rows = method.derived_extras(exact.values(), exact.sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // This must stop the test when the rows differ, as the checks below read them by index.
    ASSERT_EQ(ids, (std::vector<std::string>{"limit_lower", "limit_upper",
                                             "central_proportion_within_delta", "critical_constant",
                                             "tolerance_factor", "assurance_actual"}));
    const double z = 1.959963984540054;
    EXPECT_NEAR(rows[0].value, -z, 1e-15);
    EXPECT_NEAR(rows[1].value, z, 1e-15);
    EXPECT_EQ(rows[0].label, "Lower limit of agreement, D̄ − 1.959964 σ");
    // With mean 0, σ 1 and δ 2.5 the share within ±δ is 2Φ(2.5) − 1, about 0.98758.
    EXPECT_NEAR(rows[2].value, 0.9875806693484477, 1e-15);
    // Equality is meant: the row must show the very constant that the exact test uses, not one
    // recomputed by another route.
    EXPECT_EQ(rows[3].value, *bland_altman::shieh_constant(40, 0.95, 0.05));
    const double k = *bland_altman::tolerance_factor(40, 0.95, 0.05);
    EXPECT_EQ(rows[4].value, k);
    // The interval's half-width is k times the sample standard deviation, so it stays within 2.5
    // when s² is at most (2.5/k)². Multiplied by ν = 39, with σ = 1, that bound is a chi-squared
    // quantile, and its probability is the assurance reached at 40 subjects.
    EXPECT_NEAR(rows[5].value, dist::chi2_cdf(39 * std::pow(2.5 / k, 2), 39), 1e-15);

    // The classic test has no constant; the expected rule no assurance; a
    // target that is not positive none either.
    Inputs classic = exact;
    classic.choices["method"] = "classic";
    // Five instead of six rows: each variation takes away one row and leaves the others in place.
    EXPECT_EQ(method.derived_extras(classic.values(), classic.sizes).size(), 5u);
    Inputs expected = exact;
    expected.choices["precision_rule"] = "expected_width";
    EXPECT_EQ(method.derived_extras(expected.values(), expected.sizes).size(), 5u);
    Inputs no_target = exact;
    no_target.nums["half_width_target"] = 0;
    EXPECT_EQ(method.derived_extras(no_target.values(), no_target.sizes).size(), 5u);
    no_target.nums.erase("half_width_target");
    EXPECT_EQ(method.derived_extras(no_target.values(), no_target.sizes).size(), 5u);

    // Rows are read at ⌈n − 1e-9⌉.
    for (const double size : {39.2, 40.0000000001}) {
        const std::vector<DerivedExtra> at =
            method.derived_extras(exact.values(), {{"participants", size}});
        ASSERT_EQ(at.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(at[i].value, rows[i].value) << size << " " << rows[i].id;
    }
    // An excess of 0.00001 is larger than the allowance, so this size reads as 41 and its
    // tolerance factor differs from that at 40.
    EXPECT_NE(method.derived_extras(exact.values(), {{"participants", 40.00001}})[4].value, k);

    // Without a level, a positive σ or a size of at least three there is no basis for the table,
    // so it comes back empty. This differs from a failed search, which costs single rows.
    Inputs no_alpha = exact;
    no_alpha.nums.erase("alpha");
    Inputs no_sd = exact;
    no_sd.nums["sd_difference"] = 0;
    Inputs small = exact;
    small.sizes = {{"participants", 2}};
    Inputs no_size = exact;
    no_size.sizes.clear();
    for (const Inputs& in : {no_alpha, no_sd, small, no_size})
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(BlandAltmanMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    const IdMap<std::string> exact = {{"method", "exact"}};
    const IdMap<std::string> assured = {{"precision_rule", "assured_width"}};
    CanonicalSet values;
    values.nums = {{"mean_difference", 0.5},
                   {"sd_difference", 2.5},
                   {"maximum_difference", 7},
                   {"central_proportion", 0.95},
                   {"alpha", 0.05}};
    // The third row's assurance of 0.95 is present for each sentence, so the sentence for the
    // expected rule also shows that it is left out where it does not apply.
    const std::vector<AssumptionRow> rows = {
        {"sd_difference", "σ", 2.5, "2.50", std::nullopt, ParamRole::entered, {}},
        {"half_width_target", "Half-width", 2.5, "2.5", std::nullopt, ParamRole::entered, {}},
        {"assurance_probability", "Assurance", 0.95, "0.95", std::nullopt, ParamRole::entered, {}}};
    const Reported sized{Selection{none, none}, rows, InferenceTarget::sample_size};
    // The standard deviation appears as "2.50", the text held by its row, and not as the number
    // 2.5 among the values. The power of 0.80123 is shown to one decimal.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 60), sized, 0.80123),
        "A method-comparison study of 60 subjects, each measured once by each method, has "
        "80.1% power to show that the central 0.95 of the paired differences (mean 0.5, "
        "standard deviation 2.50) lies within ±7, by the Bland–Altman limits of agreement "
        "with 95% confidence intervals on each limit (Lu et al.).");
    // The detectable effect as target gives the same kind of power sentence as the sample size
    // does; precision switches to the sentence about the half-width. The test is chosen through
    // the second map of the selection.
    const Reported shieh{Selection{none, exact}, rows, InferenceTarget::detectable_effect};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 34, 38), shieh, 0.8),
        "A method-comparison study of 34 subjects (38 recruited after dropout inflation), "
        "each measured once by each method, has 80.0% power to show that the central 0.95 "
        "of the paired differences (mean 0.5, standard deviation 2.50) lies within ±7, by "
        "Shieh's exact test at a significance level of 0.05.");
    const Reported expected{Selection{none, none}, rows, InferenceTarget::precision};
    // The power is passed as 0 since a precision sentence has none to report, and it must not
    // surface in the text.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 52), expected, 0),
        "A method-comparison study of 52 subjects, each measured once by each method, "
        "estimates the Bland–Altman range of agreement — the central 0.95 of the "
        "differences, whose standard deviation is about 2.50 — by Jan and Shieh's exact "
        "two-sided 95% tolerance interval to a half-width of at most 2.5 in expectation.");
    const Reported assured_rule{Selection{none, assured}, rows, InferenceTarget::precision};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 606), assured_rule, 0),
        "A method-comparison study of 606 subjects, each measured once by each method, "
        "estimates the Bland–Altman range of agreement — the central 0.95 of the "
        "differences, whose standard deviation is about 2.50 — by Jan and Shieh's exact "
        "two-sided 95% tolerance interval to a half-width of at most 2.5 with probability "
        "0.95.");

    // French holds from here to the end of the test, so the English sentences have to come before
    // this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Numbers formatted by the method take a decimal comma and a narrow no-break space between
    // thousands, as in 1 200. Texts taken from the rows are inserted as they are, which is why
    // "2.50" keeps its point.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1200, 1334),
                                   sized, 0.9),
              "Une étude de comparaison de méthodes portant sur 1\u202F200 sujets (1\u202F334 à "
              "recruter après majoration pour les sorties d’étude), chacun mesuré une fois par "
              "chaque méthode, a une puissance de 90,0\u202F% pour montrer que la part centrale "
              "0,95 des différences appariées (moyenne 0,5, écart type 2.50) reste dans ±7, par "
              "les limites de concordance de Bland–Altman avec un intervalle de confiance à "
              "95\u202F% sur chaque limite (Lu et al.).");
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 606), assured_rule, 0),
        "Une étude de comparaison de méthodes portant sur 606 sujets, chacun mesuré une "
        "fois par chaque méthode, estime l’étendue de concordance de Bland–Altman — la part "
        "centrale 0,95 des différences, dont l’écart type est d’environ 2.50 — par "
        "l’intervalle de tolérance exact bilatéral à 95\u202F% de Jan et Shieh, avec une "
        "demi-largeur d’au plus 2.5 avec une probabilité de 0.95.");
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 34), shieh, 0.8),
              "Une étude de comparaison de méthodes portant sur 34 sujets, chacun mesuré une fois "
              "par chaque méthode, a une puissance de 80,0\u202F% pour montrer que la part "
              "centrale 0,95 des différences appariées (moyenne 0,5, écart type 2.50) reste dans "
              "±7, par le test exact de Shieh au seuil de signification de 0,05.");
    french_texts::expect_no_missing_keys(method);
}

TEST(BlandAltmanMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = bland_altman_examples();
    // This must stop the test, since the checks below index up to 27 and read the last element.
    ASSERT_EQ(own.size(), 36u);
    EXPECT_EQ(own[0].id, "pass-427-ex1-p0.8-sd2.5");
    EXPECT_EQ(own[0].description,
              "classic: δ 7, D̄ 0.5, σ 2.5, 95% limits with 95% intervals, power 0.8 => 60 "
              "subjects");
    EXPECT_EQ(own[5].id, "pass-427-ex1-p0.9-sd2.7");
    EXPECT_EQ(own[6].id, "pass-427-ex2-lu-n200");
    EXPECT_EQ(own[6].description,
              "classic: δ 2.5, D̄ 0.2, σ 1, 95% limits with 95% intervals, 200 subjects => power "
              "0.7983");
    // The published power has four decimals, so rounding alone can account for a difference of
    // 0.00005. The tolerance sits just above that.
    EXPECT_EQ(own[6].tolerance, 0.00006);
    EXPECT_EQ(own[10].id, "pass-576-ex1-p0.8-sd2.5");
    EXPECT_EQ(own[10].description,
              "exact: δ 7, D̄ 0.5, σ 2.5, P₀* 0.95, alpha 0.05, power 0.8 => 34 subjects");
    EXPECT_EQ(own[16].id, "pass-576-ex2-shieh-p0.8");
    EXPECT_EQ(own[16].description,
              "exact: δ 0.1, D̄ 0.011, σ 0.044, P₀* 0.8, alpha 0.05, power 0.8 => 14 subjects");
    EXPECT_EQ(own[18].id, "pass-582-ex1-p0.9-w2.2");
    EXPECT_EQ(own[18].description,
              "expected half-width of the 95% tolerance interval for the central 0.9 of "
              "differences, σ 1, at most 2.2 => 42 subjects");
    EXPECT_EQ(own[18].target, InferenceTarget::precision);
    EXPECT_EQ(own[26].id, "pass-582-ex2-jan-shieh");
    EXPECT_EQ(own[27].id, "pass-577-ex1-a0.9-w2.2");
    EXPECT_EQ(own[27].description,
              "assured half-width of the 95% tolerance interval for the central 0.95, σ 1, at "
              "most 2.2 with probability 0.9 => 504 subjects");
    EXPECT_EQ(own.back().id, "pass-577-ex2-jan-shieh");
    EXPECT_EQ(own.back().expected, 354);
    for (const Fixture& f : own) {
        // None of the examples applies dropout, so their expected sizes are the numbers analysed,
        // before any inflation.
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.expect_key, f.target == InferenceTarget::power ? "power" : "participants")
            << f.id;
        if (f.target != InferenceTarget::power) {
            // Sizes are whole numbers and must match exactly. Only an example whose result is a
            // power may carry a tolerance.
            EXPECT_EQ(f.tolerance, 0) << f.id;
        }
    }
}

TEST(BlandAltmanMethod, TheCatalogueReproducesEveryPublishedExample) {
    // The count repeats the 36 asserted for `bland_altman_examples`, so adding an example means
    // changing both.
    catalogue_checks::expect_examples_reproduced("agreement-bland-altman", 36);
}

TEST(BlandAltmanMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Concordance de Bland–Altman entre deux méthodes de mesure");
    // Compares the number of synonyms, so that none is lost or added in translation.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    Inputs exact = widths(40, "assured_width");
    exact.choices["method"] = "exact";
    exact.nums["half_width_target"] = 2.5;
    const std::vector<DerivedExtra> rows = method.derived_extras(exact.values(), exact.sizes);
    // The quantile inside the label follows the language too: 1,959964 here against 1.959964 in
    // English.
    EXPECT_EQ(rows[0].label, "Limite inférieure de concordance, D̄ − 1,959964 σ");
    // Parameter names and the quoted choice stay as they are in both languages; the sentence
    // around them is what is translated.
    EXPECT_EQ(refusal_of(method.power(entered(0.5, 2.5, 7, 0.95, 2.9).context())),
              "participants: il faut au moins trois sujets");
    EXPECT_EQ(refusal_of(method.power(entered(0.5, 2.5, 7, 0.95, 60, "exact ").context())),
              "method: `exact ` n’est pas l’un des tests proposés");
    EXPECT_EQ(
        bland_altman::tolerance_factor(3, 0.95, 1e-6).error().text(),
        "aucune solution pour `precision`\u202F: aucun facteur de tolérance jusqu’à "
        "1\u202F003,50156 ne couvre l’étendue de concordance avec une probabilité de 0,999999 "
        "avec 3 sujets.");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
