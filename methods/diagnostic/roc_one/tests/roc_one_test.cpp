// One ROC area through its contract and through the catalogue: the
// published examples, the power's edges (below alpha, at a difference of 0,
// in either direction), the half-width of either score model, the
// refusals, the conversions of the anticipated area, the derived rows and
// the sentences in both languages.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/roc_one/roc_one.hpp"
#include "methods/diagnostic/roc_setting.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::diagnostic {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using reported_rows::row;

// Checks the method at two levels: directly, by calling power, half_width, derived_extras and
// justification on canonical inputs, and through the catalogue's facade, which also converts the
// entries and searches for a size. entered() and canonical() build inputs for the direct calls,
// while pass_260() and request() build what a user would submit. Most tests start from one valid
// input and change a single entry, so a different answer can be traced to that entry. The method
// object is constant and shared, so the tests do not depend on their order.
const RocOne method;

// PASS 260's first example: AUC₀ 0.8, rating data, B 1, R 2, whole curve.
Inputs entered(double auc_null, double difference, double diseased, double R = 2) {
    Inputs in;
    in.nums = {{"auc_null", auc_null}, {"difference", difference}, {"non_diseased_ratio", R},
               {"sd_ratio", 1},        {"fpr_lower", 0},           {"fpr_upper", 1},
               {"alpha", 0.05}};
    in.choices = {{"data", "rating"}, {"tails", "two_sided"}};
    in.sizes = {{"diseased", diseased}};
    return in;
}

// Sets the level through the analysis, separately from the "alpha" entry that entered() fills in.
Analysis at_level(double alpha) {
    return Analysis{Frame::equality(), alpha};
}

// Keeps the order of the rows, so comparing ids also pins the positions that the tests index
// afterwards.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "diagnostic-roc-auc-one";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// Leaves data, tails, sd_ratio and fpr_lower unset, so these requests also exercise the schema's
// defaults, and enters the area so that the conversion to a difference is run.
RawValues pass_260(double auc, double fpr_upper = 1) {
    RawValues v = RawValues()
                      .set("auc_null", 0.8)
                      .set("auc", auc)
                      .set("non_diseased_ratio", 2)
                      .set("fpr_upper", fpr_upper)
                      .set("alpha", 0.05)
                      .select_variant("effect", "auc");
    return v;
}

TEST(DiagnosticRocOne, PublishedExamplesReproduceThroughTheCatalogue) {
    // 24 is 7 powers, 3 whole-curve sizes, 3 partial-range sizes and Example 4, followed by 2
    // intervals from the paper and 8 from chapter 261.
    catalogue_checks::expect_examples_reproduced("diagnostic-roc-auc-one", 24);
    const std::vector<Fixture> fixtures = method.fixtures();
    EXPECT_EQ(fixtures.front().id, "pass-260-example-1-n20-auc0.825");
    EXPECT_EQ(fixtures.front().description,
              "Example 1: AUC₀ 0.8, AUC₁ 0.825, rating data, B 1, R 2, 20 diseased => power "
              "0.04806");
    // Positions follow from the table lengths: 7 is the first size row after seven powers, 12 the
    // last partial one (7 + 3 + 2), and 13 and 14 the single examples that come next.
    EXPECT_EQ(fixtures[7].id, "pass-260-example-2-auc0.825");
    EXPECT_EQ(fixtures[12].id, "pass-260-example-3-partial-auc0.9");
    EXPECT_EQ(fixtures[13].id, "pass-260-example-4-obuchowski-mcclish-162");
    EXPECT_EQ(fixtures[14].id, "obuchowski-mcclish-1997-example-1-161");
    EXPECT_EQ(fixtures.back().id, "pass-261-example-1-auc0.9-w0.1");
    EXPECT_EQ(fixtures.back().description,
              "Example 1: AUC 0.9, Hanley & McNeil's standard error, 95% interval of width 0.1, "
              "equal groups => 79 per group");
}

TEST(DiagnosticRocOne, ThePowersEdges) {
    // Twenty diseased leave the power below alpha.
    const auto low = method.power(entered(0.8, 0.025, 20).context());
    ASSERT_TRUE(low);
    EXPECT_NEAR(*low, 0.04806, 5e-6);
    // A two-sided power can fall below alpha because it counts rejections in the direction of the
    // difference alone. It therefore starts from alpha/2 = 0.025 at no difference and has risen
    // only to 0.048 here.
    EXPECT_LT(*low, 0.05);

    // At a difference of 0 the power is Φ(−z): alpha/2 two-sided, alpha
    // one-sided, over the whole curve and over a range.
    for (const double upper : {1.0, 0.2}) {
        Inputs none = entered(0.8, 0, 100);
        none.nums["fpr_upper"] = upper;
        // With equal areas V₀ and V₁ are the same and cancel, which leaves Φ(−1.96) = 0.025. This
        // is why the range, which changes the variance, must not change the answer.
        EXPECT_NEAR(*method.power(none.context()), 0.025, 1e-15) << upper;
        none.choices["tails"] = "one_sided";
        EXPECT_NEAR(*method.power(none.context()), 0.05, 1e-15) << upper;
    }

    // A negative difference counts in its own direction, V₁ taken at 0.75.
    const auto down = method.power(entered(0.8, -0.05, 100).context());
    const auto up = method.power(entered(0.8, 0.05, 100).context());
    ASSERT_TRUE(down && up);
    EXPECT_NEAR(*down, 0.368, 5e-4);
    EXPECT_NEAR(*up, 0.349, 5e-4);
    // Below 50% power the numerator 10 · 0.05 − z·√V₀ is negative. The larger V₁ at 0.75 then
    // brings the ratio closer to 0, and the power closer to one half, than the smaller V₁ at 0.85
    // does.
    EXPECT_GT(*down, *up);

    // One-sided takes z at alpha, only an option spelled exactly so.
    Inputs one = entered(0.8, 0.05, 100);
    one.choices["tails"] = "one_sided";
    const auto one_sided = method.power(one.context());
    one.choices["tails"] = "One_sided";
    EXPECT_EQ(*method.power(one.context()), *up);
    // The same design as entered() at R 2, written as the setting used inside the method: slope 1,
    // rates 0 to 1, ratio 2.
    const roc_one::Setting setting{1, 0, 1, 2, true};
    // The variance takes the index of the curve and not the area, so each area is converted first.
    // The conversion can fail, which is why its result is dereferenced.
    const double v0 = setting.variance(*setting.index("auc_null", 0.8));
    const double v1 = setting.variance(*setting.index("auc", 0.85));
    // The power written out by hand: 10 is √100 for the diseased, V₀ scales the critical value and
    // V₁ the spread under the anticipated area. Swapping the two variances would still look
    // plausible but would fail here.
    EXPECT_NEAR(
        *one_sided,
        dist::norm_cdf((10 * 0.05 - dist::norm_upper_quantile(0.05) * std::sqrt(v0)) / std::sqrt(v1)),
        1e-15);
    // A fractional size is not rounded.
    const auto fractional = method.power(entered(0.8, 0.05, 100.5).context());
    // Both inequalities are strict, so rounding 100.5 down or up would make the power equal to a
    // neighbour's and fail one of them.
    EXPECT_GT(*fractional, *up);
    EXPECT_LT(*fractional, *method.power(entered(0.8, 0.05, 101).context()));
}

TEST(DiagnosticRocOne, TheHalfWidthOfEitherScoreModel) {
    // A continuous score, AUC 0.6, R 1: 975 diseased are just too few for a
    // half-width of 0.025 by Hanley & McNeil's small-sample variance, where
    // their large-sample one would take 975.
    Inputs continuous = entered(0.55, 0.05, 975, 1);
    continuous.choices["data"] = "continuous";
    EXPECT_NEAR(*method.half_width(continuous.context()), 0.0250019, 5e-8);
    const double z = dist::norm_upper_quantile(0.025);
    // Shows that the choice of variance decides the size: the large-sample formula already meets
    // 0.025 at 975, so using it would give one participant fewer per group than the published 976.
    EXPECT_LT(z * std::sqrt(roc_one::hanley_mcneil_variance(0.6, 1) / 975), 0.025);
    continuous.sizes["diseased"] = 976;
    // 976 is the first size under 0.025, in agreement with the published row for an area of 0.6
    // and a width of 0.05.
    EXPECT_NEAR(*method.half_width(continuous.context()), 0.0249891, 5e-8);
    // The interval is two-sided whatever the test.
    const double two_sided = *method.half_width(continuous.context());
    continuous.choices["tails"] = "one_sided";
    EXPECT_EQ(*method.half_width(continuous.context()), two_sided);
    // The non-diseased are R times the diseased, not rounded.
    continuous.nums["non_diseased_ratio"] = 1.5;
    continuous.sizes["diseased"] = 101;
    // The level is taken from the analysis: 0.1 gives z at 0.05, although the "alpha" entry still
    // says 0.05. The second group goes in as 101 · 1.5 = 151.5, and rounding it to 152 would break
    // the exact equality.
    EXPECT_EQ(*method.half_width(continuous.context(at_level(0.1))),
              dist::norm_upper_quantile(0.05) *
                  std::sqrt(roc_one::hanley_mcneil_small_sample_variance(0.6, 101, 151.5)));

    // Rating data: z·√(V₁/n); the null area does not enter.
    Inputs rating = entered(0.75, dist::norm_cdf(1.2 / std::sqrt(2.0)) - 0.75, 160, 1.5);
    // An outside reference value, so the variance is not checked against itself. The size follows
    // as z²·V₁ / 0.05² = 3.8415 · 0.10407 / 0.0025 ≈ 159.9, so 160 meets the half-width and 159
    // misses it.
    const double v1 = 0.10406672707218621;  // pROC's var.params.obuchowski(1.2, 1, 1.5)
    EXPECT_NEAR(*method.half_width(rating.context()), z * std::sqrt(v1 / 160), 1e-14);
    EXPECT_LE(*method.half_width(rating.context()), 0.05);
    rating.sizes["diseased"] = 159;
    EXPECT_GT(*method.half_width(rating.context()), 0.05);
    // Null and difference move together so that the anticipated area stays the same. At 159
    // diseased the half-width must still miss 0.05.
    rating.nums["auc_null"] = 0.6;
    rating.nums["difference"] = dist::norm_cdf(1.2 / std::sqrt(2.0)) - 0.6;
    EXPECT_GT(*method.half_width(rating.context()), 0.05);
}

TEST(DiagnosticRocOne, PowerAndHalfWidthRefuse) {
    const std::string area_text =
        "difference: an area under the ROC curve must lie strictly between 0.5 and 1 on the "
        "full-area scale";
    struct Case {
        std::string_view change;
        std::string answer;
    };
    // Starts from a valid input and applies the one change that is named; "none" matches no branch
    // and leaves the input as it is. Changes that assign a whole new list to nums also drop the
    // other entries, so those cases run on the method's defaults for slope, range and ratio.
    const auto changed = [](std::string_view change) {
        Inputs in = entered(0.8, 0.05, 100);
        if (change == "no auc_null") in.nums.erase("auc_null");
        if (change == "no difference") in.nums.erase("difference");
        if (change == "no size") in.sizes.clear();
        if (change == "1.5 diseased") in.sizes["diseased"] = 1.5;
        // A null of 0.5 is allowed because the anticipated area is then 0.55. In the next case the
        // difference is 0 as well, so the anticipated area is 0.5 itself and is refused.
        if (change == "chance null") in.nums["auc_null"] = 0.5;
        if (change == "chance both") in.nums = {{"auc_null", 0.5}, {"difference", 0}};
        if (change == "above one") in.nums = {{"auc_null", 0.97}, {"difference", 0.05}};
        // The anticipated area is 1 − 0.1 = 0.9 and valid, so the null is the one value at fault.
        if (change == "null above one") in.nums = {{"auc_null", 1}, {"difference", -0.1}};
        if (change == "continuous range") {
            in.choices["data"] = "continuous";
            in.nums["fpr_upper"] = 0.2;
        }
        if (change == "slope") in.nums["sd_ratio"] = -1;
        if (change == "ratio") in.nums["non_diseased_ratio"] = 0;
        if (change == "range") in.nums["fpr_lower"] = 1;
        if (change == "out of reach") {
            in.nums = {
                {"auc_null", 0.8}, {"difference", 0.15}, {"sd_ratio", 5}, {"fpr_upper", 0.2}};
        }
        return in;
    };
    // Each answer must come from the power and the half-width alike. A refusal is written as the
    // parameter, a colon and the reason, so the table also pins which entry is blamed; a sum of
    // null and difference out of bounds is blamed on the difference.
    const Case cases[] = {
        {"none", "answered"},
        {"no auc_null", "missing auc_null"},
        {"no difference", "missing difference"},
        {"no size", "missing diseased"},
        {"1.5 diseased", "diseased: at least two diseased participants are required"},
        {"chance null", "answered"},
        {"chance both", area_text},
        {"above one", area_text},
        {"continuous range",
         "fpr_upper: Hanley & McNeil's approximation is for the whole curve; choose rating data "
         "for a partial range"},
        {"slope", "sd_ratio: must be positive"},
        {"ratio", "non_diseased_ratio: must be positive"},
        {"range",
         "fpr_upper: the false-positive range must run from a lower rate in [0, 1) to a higher "
         "one in (0, 1]"},
        {"out of reach",
         "difference: no binormal curve of slope B = 5 with an intercept between −10 and 10 has "
         "this area over false-positive rates 0 to 0.2"},
    };
    for (const Case& c : cases) {
        const Inputs in = changed(c.change);
        EXPECT_EQ(refusal_text::refused_on(method.power(in.context())), c.answer) << c.change;
        EXPECT_EQ(refusal_text::refused_on(method.half_width(in.context())), c.answer) << c.change;
    }
    // Only the power checks the null area.
    const Inputs null_above_one = changed("null above one");
    EXPECT_EQ(refusal_of(method.power(null_above_one.context())),
              "auc_null: a null area under the ROC curve lies between 0.5 (chance) and 1 on the "
              "full-area scale");
    // The half-width never uses the null itself, only the anticipated area of 0.9 built from it,
    // so the same input is answered here.
    EXPECT_TRUE(method.half_width(null_above_one.context()));
}

TEST(DiagnosticRocOne, AnAreaOutOfTheCurvesReachIsRefusedBeforeAnySearch) {
    // Slope 5 over rates 0 to 0.2 reaches no area above about 0.93: the
    // bisection's intercept would stop at 10 and size the wrong curve.
    const Ulvarn& facade = catalogue_checks::facade();
    const auto refused =
        facade.compute(request(InferenceTarget::sample_size,
                               pass_260(0.95, 0.2).set("sd_ratio", 5).set("power_target", 0.9)));
    // The refusal must come before the size is searched for. A search on a capped intercept would
    // end in an ordinary-looking number for a curve that does not have the entered area.
    ASSERT_FALSE(refused);
    // Named as the area it was entered as, not as the difference it is read in.
    EXPECT_EQ(contract_inputs::param_of(refused.error()), "auc");
    EXPECT_EQ(contract_inputs::reason_of(refused.error()),
              "no binormal curve of slope B = 5 with an intercept between −10 and 10 has this "
              "area over false-positive rates 0 to 0.2");
    // The null out of reach is refused on its own parameter.
    const auto null =
        facade.compute(request(InferenceTarget::sample_size, RawValues(pass_260(0.96, 0.2))
                                                                 .set("auc_null", 0.95)
                                                                 .set("sd_ratio", 5)
                                                                 .set("power_target", 0.9)));
    ASSERT_FALSE(null);
    // The anticipated 0.96 is out of reach as well, so getting auc_null here also shows that the
    // null is the one reported when both areas fail.
    EXPECT_EQ(contract_inputs::param_of(null.error()), "auc_null");
    // Within reach the same slope is sized.
    const auto sized =
        facade.compute(request(InferenceTarget::sample_size,
                               pass_260(0.9, 0.2).set("sd_ratio", 5).set("power_target", 0.9)));
    ASSERT_TRUE(sized) << sized.error().text();
    // 0.9 lies inside the reach of about 0.93, so it is the area and not the steep slope that
    // causes the refusals above.
    EXPECT_GT(*sized->size.analysed("diseased"), 0);
}

TEST(DiagnosticRocOne, EveryTargetIsSolvedOnTheDiseased) {
    const Ulvarn& facade = catalogue_checks::facade();
    // The Obuchowski & McClish interval: 160, where their rounded f and g
    // give 161.
    const auto interval = facade.compute(
        request(InferenceTarget::precision, RawValues()
                                                .set("auc_null", 0.75)
                                                .set("auc", dist::norm_cdf(1.2 / std::sqrt(2.0)))
                                                .set("non_diseased_ratio", 1.5)
                                                .set("half_width_target", 0.05)
                                                .select_variant("effect", "auc")));
    ASSERT_TRUE(interval) << interval.error().text();
    // The exact variance gives 159.9, rounded up to 160. The matching fixture allows a gap of one
    // for this reason; here the engine's own result is pinned.
    EXPECT_EQ(interval->size.analysed("diseased"), 160);
    // The detectable difference at PASS 260's 381 diseased is just under
    // the 0.05 that needs them.
    const auto effect =
        facade.compute(request(InferenceTarget::detectable_effect,
                               pass_260(0.85).set("diseased", 381).set("power_target", 0.9)));
    ASSERT_TRUE(effect) << effect.error().text();
    const auto difference = effect->achieved.get("detectable_effect");
    ASSERT_TRUE(difference);
    EXPECT_LT(*difference, 0.05);
    // The lower limit catches a solver that stops early. Rounding up adds less than one
    // participant to about 381, which moves the difference by a small fraction of a percent and so
    // cannot bring it near 0.0495.
    EXPECT_GT(*difference, 0.0495);
    // The power at an entered size.
    const auto power =
        facade.compute(request(InferenceTarget::power, pass_260(0.9).set("diseased", 100)));
    ASSERT_TRUE(power) << power.error().text();
    EXPECT_NEAR(*power->achieved.get("power"), 0.94738, 5e-6);
}

TEST(DiagnosticRocOne, TheAnticipatedAreaIsConvertedToTheDifferenceAndBack) {
    Inputs in = entered(0.8, 0.05, 100);
    // The area of 0.9 deliberately disagrees with the difference of 0.05, which implies 0.85. Each
    // result below then shows which of the two entries was read.
    in.nums["auc"] = 0.9;
    // The outer dereference passes the possible error and the inner one the possible absence of a
    // value. The area variant reads 0.9 − 0.8 = 0.1 and ignores the entered difference.
    EXPECT_NEAR(**method.to_canonical("effect", "auc", in.values()), 0.1, 1e-16);
    EXPECT_EQ(**method.to_canonical("effect", "difference", in.values()), 0.05);
    // The way back uses the null and the difference, so it returns 0.85 and not the 0.9 still
    // among the values.
    EXPECT_EQ(*method.from_canonical("effect", "auc", in.values()),
              (std::vector<IdValue>{{"auc", 0.8 + 0.05}}));
    EXPECT_EQ(*method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.05}}));
    // An unknown group or variant yields no value in this direction, while to_canonical reports it
    // as an error.
    EXPECT_EQ(method.from_canonical("precision", "auc", in.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "area", in.values()), std::nullopt);
    in.nums.erase("auc_null");
    // A missing null is no error in the conversion: the call succeeds and holds no value, unlike
    // the unknown names below.
    EXPECT_EQ(*method.to_canonical("effect", "auc", in.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "auc", in.values()), std::nullopt);
    EXPECT_EQ(method.to_canonical("precision", "auc", in.values()).error(),
              ComputeError::unknown_group("precision"));
    EXPECT_EQ(method.to_canonical("effect", "area", in.values()).error(),
              ComputeError::unknown_variant("effect", "area"));
}

TEST(DiagnosticRocOne, TheDerivedRowsFollowTheRangeTheModelAndTheSize) {
    // Obuchowski & McClish's R 1.5 at 161 diseased: ⌈241.5⌉ non-diseased.
    Inputs in = entered(0.7995, 0.05, 161, 1.5);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    // Intercepts and variances come first, then the counts, then the standard error. The checks
    // below rely on these positions, for example 4 for the non-diseased and 6 for the standard
    // error.
    EXPECT_EQ(ids_of(rows), (std::vector<std::string>{"binormal_a_null", "binormal_a",
                                                      "variance_null", "variance", "non_diseased",
                                                      "participants_total", "standard_error"}));
    // 161 · 1.5 = 241.5 is rounded up to 242 whole people, and the total is 161 + 242 = 403. The
    // power works with the unrounded product instead.
    EXPECT_EQ(rows[4].value, 242);
    EXPECT_EQ(rows[5].value, 403);
    // With slope 1 over the whole curve the area is Φ(A/√2), so the intercept is √2 times the
    // normal quantile of the area.
    EXPECT_NEAR(rows[0].value, std::sqrt(2.0) * dist::norm_quantile(0.7995), 1e-15);
    EXPECT_NEAR(rows[6].value, std::sqrt(rows[3].value / 161), 1e-16);

    // Over a range the partial areas lead; a continuous score has no
    // intercepts and its standard error is the small-sample one.
    in.nums["auc_null"] = 0.8;
    in.nums["fpr_upper"] = 0.2;
    // Without a size the counts and the standard error have nothing to be computed from, so those
    // three rows are expected to vanish.
    in.sizes.clear();
    const auto partial = method.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(ids_of(partial),
              (std::vector<std::string>{"partial_area_null", "partial_area", "binormal_a_null",
                                        "binormal_a", "variance_null", "variance"}));
    // McClish's scale undone by hand: over rates 0 to 0.2 chance has the area 0.2²/2 = 0.02 and a
    // perfect curve 0.2. An area of 0.8 lies 0.6 of the way from chance to perfect, so the partial
    // area is 0.02 + 0.6 · 0.18 = 0.128, and 0.85 gives 0.02 + 0.7 · 0.18 = 0.146.
    EXPECT_NEAR(partial[0].value, 0.128, 1e-15);
    EXPECT_NEAR(partial[1].value, 0.146, 1e-15);
    in.nums["fpr_upper"] = 1;
    in.choices["data"] = "continuous";
    in.sizes = {{"diseased", 975}};
    in.nums["non_diseased_ratio"] = 1;
    in.nums["auc_null"] = 0.55;
    const auto continuous = method.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(ids_of(continuous),
              (std::vector<std::string>{"variance_null", "variance", "non_diseased",
                                        "participants_total", "standard_error"}));
    // The variance row shows the large-sample value, which does not depend on the size, while the
    // standard error uses the small-sample one. The standard error of a continuous score is
    // therefore not the root of this row divided by n.
    EXPECT_EQ(continuous[1].value, roc_one::hanley_mcneil_variance(0.6, 1));
    EXPECT_NEAR(dist::norm_upper_quantile(0.025) * continuous[4].value, 0.0250019, 5e-8);

    // 1.5 diseased, refused by the power, still count as 2 here; below 1
    // there are no counts; a refused setting or area gives no rows.
    Inputs small = entered(0.8, 0.05, 1.5, 1.5);
    const auto few = method.derived_extras(small.values(), small.sizes);
    ASSERT_EQ(few.size(), 7u);
    // The diseased are rounded first, 1.5 to 2, and the ratio is applied to the rounded count: 2 ·
    // 1.5 = 3 non-diseased and 5 in all.
    EXPECT_EQ(few[4].value, 3);
    EXPECT_EQ(few[5].value, 5);
    small.sizes["diseased"] = 0.5;
    // The four rows that remain are the two intercepts and the two variances, which need no size.
    EXPECT_EQ(method.derived_extras(small.values(), small.sizes).size(), 4u);
    // 0.8 + 0.2 puts the anticipated area at 1, just outside the open interval, so no row can be
    // computed.
    small.nums["difference"] = 0.2;
    EXPECT_TRUE(method.derived_extras(small.values(), small.sizes).empty());
    small.nums["difference"] = 0.05;
    small.nums["sd_ratio"] = 0;
    EXPECT_TRUE(method.derived_extras(small.values(), small.sizes).empty());
    // Erasing the slope brings back its default, so the missing difference is the one reason left
    // for an empty list.
    small.nums.erase("sd_ratio");
    small.nums.erase("difference");
    EXPECT_TRUE(method.derived_extras(small.values(), small.sizes).empty());
}

// Holds numbers only. The sentence takes its choices from the Reported object, so each case below
// passes data and tails there.
CanonicalSet canonical(double upper, double alpha = 0.05) {
    CanonicalSet values;
    values.nums = {{"auc_null", 0.8},        {"difference", 0.05}, {"sd_ratio", 1},
                   {"fpr_lower", 0},         {"fpr_upper", upper}, {"alpha", alpha},
                   {"non_diseased_ratio", 2}};
    return values;
}

TEST(DiagnosticRocOne, TheSentences) {
    const IdMap<std::string> none;
    // The figures fit together as a real result would: 381 · 2 = 762 non-diseased and 381 + 762 =
    // 1143 in all. The display text "1,143" must reach the sentence unchanged.
    const std::vector<AssumptionRow> rows = {
        row("auc_null", 0.8, "0.8"),     row("difference", 0.05, "0.05"),
        row("sd_ratio", 1, "1"),         row("non_diseased_ratio", 2, "2"),
        row("non_diseased", 762, "762"), row("participants_total", 1143, "1,143")};
    const IdMap<std::string> rating{{"data", "rating"}, {"tails", "two_sided"}};
    const Reported test{Selection{none, rating}, rows, InferenceTarget::sample_size};
    // The achieved 0.90012 is printed as 90.0%, and the recruited number appears because 424 was
    // passed beside the 381 analysed.
    EXPECT_EQ(method.justification(canonical(1), solved("diseased", 381, 424), test, 0.90012),
              "Showing that the area under the ROC curve over the whole curve is 0.85 rather "
              "than 0.8 (a difference of 0.05) with 90.0% power at a two-sided significance "
              "level of 0.05 under the binormal model with B = 1 (Obuchowski & McClish 1997) "
              "requires 381 diseased participants (424 recruited after dropout inflation) and "
              "762 non-diseased (R = 2), 1,143 in all (PASS chapter 260).");

    // Over a range, one-sided, without count rows.
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    const Reported partial{Selection{none, one_sided}, {}, InferenceTarget::power};
    // With no rows the non-diseased clause disappears and the quoted numbers come from the
    // canonical values. The data choice is absent too, which checks that the wording falls back to
    // the binormal model.
    EXPECT_EQ(method.justification(canonical(0.2), solved("diseased", 645), partial, 0.9),
              "Showing that the area under the ROC curve over false-positive rates 0 to 0.2 (on "
              "McClish's full-area scale) is 0.85 rather than 0.8 (a difference of 0.05) with "
              "90.0% power at a one-sided significance level of 0.05 under the binormal model "
              "with B = 1 (Obuchowski & McClish 1997) requires 645 diseased participants (PASS "
              "chapter 260).");

    // The interval of a continuous score, at a level the engine's numbers
    // write with a decimal.
    const IdMap<std::string> continuous{{"data", "continuous"}};
    const std::vector<AssumptionRow> interval_rows = {row("half_width_target", 0.025),
                                                      row("non_diseased", 976, "976"),
                                                      row("participants_total", 1952, "1,952")};
    const Reported interval{Selection{none, continuous}, interval_rows, InferenceTarget::precision};
    // An alpha of 0.025 must become 97.5% and not be rounded to a whole percentage. The achieved
    // power is passed as 0 because this template does not print it.
    EXPECT_EQ(method.justification(canonical(1, 0.025), solved("diseased", 976), interval, 0),
              "Estimating the area under the ROC curve over the whole curve, anticipated at "
              "0.85, to within ±0.025 by a two-sided 97.5% interval under Hanley & McNeil's "
              "(1982) approximation for a continuous score requires 976 diseased participants "
              "and 976 non-diseased (R = 2), 1,952 in all (PASS chapter 261).");

    // The language stays French until this object goes out of scope at the end of the test, so
    // English sentences have to be checked before this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The rows carry their thousands separator in the display text, a narrow no-break space here,
    // while the decimal commas come from rendering the numbers in French.
    const std::vector<AssumptionRow> french_rows = {row("non_diseased", 1200, "1\u202F200"),
                                                    row("participants_total", 1800, "1\u202F800")};
    const Reported in_french{Selection{none, rating}, french_rows, InferenceTarget::sample_size};
    // Checks the number format along with the translation: 0.2 becomes 0,2 and a power of 0.8123
    // becomes 81,2 with a narrow no-break space before the percent sign.
    EXPECT_EQ(method.justification(canonical(0.2), solved("diseased", 600, 660), in_french, 0.8123),
              "Montrer que l’aire sous la courbe ROC sur les taux de faux positifs de 0 à 0,2 "
              "(sur l’échelle de l’aire entière de McClish) vaut 0,85 plutôt que 0,8 (une "
              "différence de 0,05) avec une puissance de 81,2\u202F% à un seuil de signification "
              "bilatéral de 0,05 sous le modèle binormal avec B = 1 (Obuchowski et McClish 1997) "
              "requiert 600 participants malades (660 à recruter après majoration pour les "
              "sorties d’étude) et 1\u202F200 non-malades (R = 2), 1\u202F800 au total (PASS, "
              "chapitre 260).");
}

TEST(DiagnosticRocOne, EveryTextHasItsFrench) {
    // The calls below are made for the texts they render, so their results are dropped. Lookups
    // that find no French are caught by the checks that follow.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_NE(texts.meta.title, method.metadata().title);
    for (const std::string_view data : {"rating", "continuous"}) {
        Inputs in = entered(0.8, 0.05, 100);
        in.choices["data"] = std::string(data);
        // The partial range goes with rating data alone, because a continuous score refuses it
        // before other texts are reached.
        in.nums["fpr_upper"] = data == "rating" ? 0.2 : 1;
        (void)method.derived_extras(in.values(), in.sizes);
        (void)method.power(in.context());
        // One diseased participant triggers the refusal that asks for at least two, a text the
        // valid size of 100 does not reach.
        in.sizes["diseased"] = 1;
        (void)method.half_width(in.context());
        for (const std::string_view tails : {"one_sided", "two_sided"}) {
            const IdMap<std::string> none;
            const IdMap<std::string> options{{"data", std::string(data)},
                                             {"tails", std::string(tails)}};
            const std::vector<AssumptionRow> rows = {row("non_diseased", 20)};
            CanonicalSet values = canonical(data == "rating" ? 0.2 : 1);
            // These two targets are enough to reach both sentence templates, because every target
            // other than precision shares one.
            for (const InferenceTarget target :
                 {InferenceTarget::sample_size, InferenceTarget::precision}) {
                (void)method.justification(values, solved("diseased", 20, 22),
                                           Reported{Selection{none, options}, rows, target}, 0.8);
            }
        }
    }
    // Has to come after the loops, since a text that was never rendered cannot show up as missing.
    french_texts::expect_no_missing_keys(method);
    // The setting's and the areas' refusals, which the two ROC methods share.
    for (const IdMap<double>& nums : std::initializer_list<IdMap<double>>{
             {{"sd_ratio", 0}},
             {{"fpr_lower", 1}},
             {{"non_diseased_ratio", 0}},
             {{"auc_null", 0.4}, {"difference", 0.5}},
             {{"auc_null", 0.8}, {"difference", 0.3}},
             {{"auc_null", 0.8}, {"difference", 0.15}, {"sd_ratio", 5}, {"fpr_upper", 0.2}}}) {
        // A fresh input for each set, so that one refused entry does not hide the next refusal.
        Inputs in = entered(0.8, 0.05, 100);
        for (const auto& [id, value] : nums)
            in.nums[id] = value;
        (void)method.power(in.context());
    }
    // Handled outside the loop because this refusal also needs a choice changed, and the loop sets
    // numbers only.
    Inputs in = entered(0.8, 0.05, 100);
    in.nums["fpr_upper"] = 0.2;
    in.choices["data"] = "continuous";
    (void)method.power(in.context());
    // Checks by key prefix this time, since these refusals belong to the setting that both ROC
    // methods use and not to this method's own texts.
    french_texts::expect_no_missing_keys("methods.diagnostic.roc");
}

}  // namespace
}  // namespace sorvelt::diagnostic
