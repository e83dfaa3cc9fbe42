// One ROC design setting: what it reads from a request and refuses, the
// binormal index of an area over the whole curve and over a false-positive
// range (and of one no curve reaches), the variance of an estimated area,
// and the diseased count of a size.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc.hpp"
#include "methods/diagnostic/roc_setting.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::diagnostic {
namespace {

using refusal_text::refusal_of;
using roc_one::Setting;

constexpr double inf = std::numeric_limits<double>::infinity();
// Not-a-number fails every ordered comparison, so a limit written as `x <= 0` would let it pass;
// the refusal tests below feed it to the slope, both rates, the areas and the diseased count.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The refusal names fpr_upper whichever end of the range is at fault, so the rows with a bad
// fpr_lower expect this same text.
const std::string range_text =
    "fpr_upper: the false-positive range must run from a lower rate in [0, 1) to a higher one in "
    "(0, 1]";

// Builds the binormal setting directly, without the checks of Setting::from. The fields are filled
// by position (slope, lower rate, upper rate, non-diseased per diseased), and as the first four
// are all doubles, a swapped pair would still compile.
Setting rating(double b = 1, double lower = 0, double upper = 1, double R = 1) {
    return Setting{b, lower, upper, R, true};
}

TEST(RocSetting, ReadsTheRequestWithItsDefaults) {
    const auto defaults = Setting::from({}, {});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->sd_ratio, 1);
    EXPECT_EQ(defaults->fpr_lower, 0);
    EXPECT_EQ(defaults->fpr_upper, 1);
    EXPECT_EQ(defaults->non_diseased_ratio, 1);
    EXPECT_TRUE(defaults->binormal);
    EXPECT_TRUE(defaults->whole_curve());

    const auto entered = Setting::from(
        {{"sd_ratio", 1.5}, {"fpr_lower", 0.1}, {"fpr_upper", 0.2}, {"non_diseased_ratio", 2}},
        {{"data", "rating"}});
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->sd_ratio, 1.5);
    EXPECT_EQ(entered->non_diseased_ratio, 2);
    // The rates 0.1 to 0.2 leave out part of the curve, which is what makes the setting partial.
    EXPECT_FALSE(entered->whole_curve());
    // Only "continuous", byte for byte, selects Hanley & McNeil.
    EXPECT_FALSE(Setting::from({}, {{"data", "continuous"}})->binormal);
    // A near miss in the spelling is not refused: it falls back to the binormal variance.
    EXPECT_TRUE(Setting::from({}, {{"data", "Continuous"}})->binormal);
}

// Some rows hold two faults at once, and their answer shows which check comes first: a
// not-a-number slope hides fpr_upper = 2, and a partial range with continuous data hides a ratio
// of 0.
TEST(RocSetting, RefusesTheSlopeTheRangeAndTheRatioInThatOrder) {
    struct Case {
        IdMap<double> nums;
        std::string data;
        std::string answer;
    };
    // An answer of "power" stands for a request that was accepted, as in the last row. Entries
    // left out take their defaults, so fpr_lower = 1 alone asks for the empty range 1 to 1, and
    // fpr_lower = 0.1 alone for the partial range 0.1 to 1.
    const Case cases[] = {
        {{{"sd_ratio", 0}}, "rating", "sd_ratio: must be positive"},
        {{{"sd_ratio", -1}}, "rating", "sd_ratio: must be positive"},
        {{{"sd_ratio", inf}}, "rating", "sd_ratio: must be positive"},
        {{{"sd_ratio", nan}, {"fpr_upper", 2}}, "rating", "sd_ratio: must be positive"},
        {{{"fpr_lower", 0.2}, {"fpr_upper", 0.2}}, "rating", range_text},
        {{{"fpr_lower", 1}}, "rating", range_text},
        {{{"fpr_upper", 1.2}}, "rating", range_text},
        {{{"fpr_lower", -0.1}}, "rating", range_text},
        {{{"fpr_lower", nan}}, "rating", range_text},
        {{{"fpr_upper", nan}}, "rating", range_text},
        {{{"fpr_upper", 0.2}, {"non_diseased_ratio", 0}},
         "continuous",
         "fpr_upper: Hanley & McNeil's approximation is for the whole curve; choose rating data "
         "for a partial range"},
        {{{"fpr_lower", 0.1}},
         "continuous",
         "fpr_upper: Hanley & McNeil's approximation is for the whole curve; choose rating data "
         "for a partial range"},
        {{{"non_diseased_ratio", 0}}, "rating", "non_diseased_ratio: must be positive"},
        {{{"non_diseased_ratio", -2}}, "continuous", "non_diseased_ratio: must be positive"},
        {{{"non_diseased_ratio", inf}}, "rating", "non_diseased_ratio: must be positive"},
        {{{"fpr_upper", 0.2}}, "rating", "power"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(Setting::from(c.nums, {{"data", c.data}})), c.answer) << c.answer;
    }
}

// The area is made from a known intercept through Φ(a/√(1 + b²)), so index must undo that step and
// return a = 1.2.
TEST(RocSetting, TheWholeCurvesIndexIsTheAreaWithItsBinormalIntercept) {
    const double auc = dist::norm_cdf(1.2 / std::sqrt(2.0));
    EXPECT_NEAR(auc, 0.80193, 5e-6);
    const auto index = rating().index("auc", auc);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->area, auc);
    EXPECT_NEAR(index->a, 1.2, 1e-15);
    // With a = 1.2 and b = 1, f is e^(−a²/(2(1 + b²)))/√(2π(1 + b²)) = e^(−0.36)/√(4π) ≈ 0.19681,
    // and g is −f·a·b/(1 + b²) = −0.6·f ≈ −0.11809.
    EXPECT_NEAR(index->f, 0.19681, 5e-6);
    EXPECT_NEAR(index->g, -0.11809, 5e-6);
    // Chance as the null: a = 0, and the whole curve's f and g there.
    const auto chance = rating(1.5).index("auc_null", 0.5);
    ASSERT_TRUE(chance);
    EXPECT_EQ(chance->a, 0);
    // Zeros of either sign compare equal, so this holds g to zero and not to its sign.
    EXPECT_EQ(chance->g, -0.0);
    // At a = 0 the exponential is 1, and 1 + 1.5² = 3.25 is all that the slope contributes.
    EXPECT_EQ(chance->f, 1 / std::sqrt(2 * std::numbers::pi * 3.25));
}

// The entered area A′ is on the full-area scale and turns into the partial area pmin + (2A′ −
// 1)(pmax − pmin). Here pmin = 0.2²/2 = 0.02 is the area under the chance line and pmax = 0.2 that
// under a perfect curve, so 0.8 becomes 0.02 + 0.6·0.18 = 0.128.
TEST(RocSetting, APartialRangesAreaStandsForItsMcClishPartialArea) {
    // Over rates 0 to 0.2, pmin 0.02 and pmax 0.2.
    struct Case {
        double entered, partial;
    };
    const Case cases[] = {{0.8, 0.128}, {0.825, 0.137}, {0.85, 0.146}, {0.9, 0.164}};
    const Setting setting = rating(1, 0, 0.2, 2);
    for (const Case& c : cases) {
        const auto index = setting.index("auc", c.entered);
        ASSERT_TRUE(index) << c.entered;
        EXPECT_NEAR(index->area, c.partial, 1e-15) << c.entered;
        // Feeding the intercept back through the quadrature proves that it solves for the partial
        // area, not for the entered 0.8 or 0.9.
        EXPECT_NEAR(roc::partial_area(index->a, 1, 0, 0.2), c.partial, 1e-15) << c.entered;
        const roc::Derivatives d = roc::f_g(index->a, 1, 0, 0.2);
        // Exact equality holds because the same function is evaluated at the same intercept, slope
        // and range; any second formula for the derivatives would need a tolerance.
        EXPECT_EQ(index->f, d.f);
        EXPECT_EQ(index->g, d.g);
    }
    // The null may be chance on a partial range too: the chance line's own
    // partial area.
    const auto chance = setting.index("auc_null", 0.5);
    ASSERT_TRUE(chance);
    // An entered 0.5 makes 2A′ − 1 zero, which leaves pmin alone.
    EXPECT_NEAR(chance->area, 0.02, 1e-15);
}

// The partial area grows with the intercept, so the ends −10 and 10 bound what a slope can reach.
// At B = 5 over 0 to 0.2, an intercept of 10 gives about 0.2 − Φ(−10/√26) ≈ 0.1751: an entered
// 0.93 needs 0.1748 and is accepted, while 0.94 needs 0.1784 and is refused.
TEST(RocSetting, AnAreaNoBinormalCurveReachesIsRefusedNamingTheSlopeAndRange) {
    struct Case {
        double b, lower, upper, area;
        std::string_view param;
        std::string answer;
    };
    const Case cases[] = {
        {5, 0, 0.2, 0.95, "difference",
         "difference: no binormal curve of slope B = 5 with an intercept between −10 and 10 has "
         "this area over false-positive rates 0 to 0.2"},
        {5, 0, 0.2, 0.94, "auc_null",
         "auc_null: no binormal curve of slope B = 5 with an intercept between −10 and 10 has "
         "this area over false-positive rates 0 to 0.2"},
        {10, 0, 0.2, 0.56, "auc",
         "auc: no binormal curve of slope B = 10 with an intercept between −10 and 10 has this "
         "area over false-positive rates 0 to 0.2"},
        // Steep curves over high rates: even an intercept of −10 gives more
        // than the partial area asked for.
        {10, 0.9, 1, 0.55, "auc",
         "auc: no binormal curve of slope B = 10 with an intercept between −10 and 10 has this "
         "area over false-positive rates 0.9 to 1"},
        // Just inside the reach of an intercept of 10.
        {5, 0, 0.2, 0.93, "auc", "power"},
        {10, 0, 0.2, 0.555, "auc", "power"},
    };
    for (const Case& c : cases) {
        // The id passed to index comes back at the head of the message, so the caller decides
        // which input of the form is blamed.
        EXPECT_EQ(refusal_of(rating(c.b, c.lower, c.upper).index(c.param, c.area)), c.answer)
            << c.b << " " << c.area;
    }
}

// Only auc_null may equal 0.5, since chance is a legitimate null; the areas under the other ids
// must exceed it. The upper end 1 is excluded for both kinds.
TEST(RocSetting, AreasOutsideTheirRangeAreRefused) {
    const std::string null_text =
        "auc_null: a null area under the ROC curve lies between 0.5 (chance) and 1 on the "
        "full-area scale";
    const auto area_text = [](std::string_view id) {
        return std::string(id) +
               ": an area under the ROC curve must lie strictly between 0.5 and 1 on the "
               "full-area scale";
    };
    struct Case {
        std::string_view param;
        double area;
        std::string answer;
    };
    const Case cases[] = {
        {"auc_null", 0.5, "power"},
        {"auc_null", 0.49, null_text},
        {"auc_null", 1, null_text},
        {"auc_null", nan, null_text},
        {"difference", 0.5, area_text("difference")},
        {"difference", 1, area_text("difference")},
        {"auc_2", 1.02, area_text("auc_2")},
        {"difference", nan, area_text("difference")},
        {"difference", 0.5000001, "power"},
    };
    // The limits apply to the area as entered, on the full-area scale, so a partial range must
    // give the same answers, word for word, as the whole curve.
    for (const Setting& setting : {rating(), rating(1, 0, 0.2)}) {
        for (const Case& c : cases) {
            EXPECT_EQ(refusal_of(setting.index(c.param, c.area)), c.answer)
                << c.param << " " << c.area;
        }
    }
}

TEST(RocSetting, TheBinormalVarianceCarriesNoCovarianceOfTheEstimatesOfAAndB) {
    // At slope 1 it is Obuchowski & McClish's e^(−a²/2)·(5a² + 8 + (a² + 8)/R)
    // over 32π (their 0.0099 rounded), the a–b covariance term left out.
    for (const double R : {0.5, 1.0, 1.5, 4.0}) {
        for (const double auc : {0.5, 0.7, 0.8, 0.95}) {
            const Setting setting = rating(1, 0, 1, R);
            // Read as auc_null so that the grid can include 0.5, where a = 0; an id such as
            // difference would refuse it.
            const auto index = setting.index("auc_null", auc);
            ASSERT_TRUE(index);
            const double a = index->a;
            // It follows from f²(1 + 1/R + a²/2) + g²(1 + R)/(2R) with f² = e^(−a²/2)/(4π) and g²
            // = f²a²/4. At a = 0 and R = 1 it is 16/(32π) ≈ 0.159.
            const double published =
                std::exp(-a * a / 2) * (5 * a * a + 8 + (a * a + 8) / R) / (32 * std::numbers::pi);
            EXPECT_NEAR(setting.variance(*index), published, 1e-15 * published) << R << " " << auc;
        }
    }
}

// These variances are per diseased participant, to be divided by the diseased count. At an area of
// 0.8 and two non-diseased per diseased, the value is 0.0711 + 0.0267/2 ≈ 0.0844.
TEST(RocSetting, HanleyAndMcNeilsVariancesForAContinuousScore) {
    // The large-sample form is the small-sample one's leading term.
    const Setting continuous{1, 0, 1, 2, false};
    const auto index = continuous.index("auc", 0.8);
    ASSERT_TRUE(index);
    // Q₁ = A/(2 − A) and Q₂ = 2A²/(1 + A), about 0.6667 and 0.7111 at A = 0.8; each enters through
    // its excess over A² = 0.64.
    const double q1 = 0.8 / 1.2;
    const double q2 = 2 * 0.64 / 1.8;
    EXPECT_NEAR(continuous.variance(*index), (q2 - 0.64) + (q1 - 0.64) / 2, 1e-16);
    EXPECT_EQ(continuous.variance(*index), roc_one::hanley_mcneil_variance(0.8, 2));
    const double n = 1e7;
    // Multiplying by n puts the small-sample variance on the per-participant scale. What remains
    // is (0.16 − 0.0267 − 0.0711)/(2n), about 3e-9 at this n, hence a tolerance of 1e-8.
    EXPECT_NEAR(roc_one::hanley_mcneil_small_sample_variance(0.8, n, 2 * n) * n,
                continuous.variance(*index), 1e-8);
    // The factor 9 is the diseased count less one and goes with Q₁; 19 is the non-diseased count
    // less one and goes with Q₂. Swapping the two counts would change the result.
    EXPECT_NEAR(roc_one::hanley_mcneil_small_sample_variance(0.8, 10, 20),
                (0.8 * 0.2 + 9 * (q1 - 0.64) + 19 * (q2 - 0.64)) / 200, 1e-17);
}

// An absent count is reported as missing, while one below 2 or not a number is refused with a
// reason. A fractional size such as 2.5 is kept as it is, not rounded.
TEST(RocSetting, TheDiseasedCountOfASize) {
    EXPECT_EQ(refusal_of(roc_one::count({})), "missing diseased");
    EXPECT_EQ(refusal_of(roc_one::count({{"diseased", 1.5}})),
              "diseased: at least two diseased participants are required");
    EXPECT_EQ(refusal_of(roc_one::count({{"diseased", nan}})),
              "diseased: at least two diseased participants are required");
    EXPECT_EQ(*roc_one::count({{"diseased", 2}}), 2);
    EXPECT_EQ(*roc_one::count({{"diseased", 2.5}}), 2.5);
}

}  // namespace
}  // namespace sorvelt::diagnostic
