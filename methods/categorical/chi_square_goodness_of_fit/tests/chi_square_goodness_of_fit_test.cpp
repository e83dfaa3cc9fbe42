// The chi-square goodness-of-fit test through its contract: the refusals in
// their order, w from two distributions in any scale, the derived rows, the
// sentence with its clauses, the published examples, and the count
// parameters as the catalogue bounds and defaults them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"
#include "methods/categorical/tests/catalogue.hpp"
#include "methods/shared/tests/answer_text.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;
using call_inputs::Inputs;

const ChiSquareGoodnessOfFit method;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The valid baseline that several tests copy and then damage. It has 5 − 1 − 2 = 2 degrees of
// freedom and N w² = 193 · 0.04 = 7.72.
Inputs normality() {
    Inputs in;
    in.nums = {{"categories", 5}, {"parameters_estimated", 2}, {"effect_size_w", 0.2}};
    in.sizes = {{"participants", 193}};
    in.analysis.alpha = 0.1;
    return in;
}

// Starts from empty numbers and sizes and repairs only what the last refusal named, so the order
// of these statements is itself the order of checks being tested.
TEST(ChiSquareGoodnessOfFit, RefusalsInTheirOrder) {
    Inputs in = normality();
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(answer(method.power(in.context())), "missing categories");
    in.nums["categories"] = 3;
    EXPECT_EQ(answer(method.power(in.context())), "missing effect_size_w");
    // NaN stands beside zero and a negative value because it fails every comparison: a check
    // written as w <= 0 would let it pass.
    for (const double bad : {0.0, -0.1, nan}) {
        in.nums["effect_size_w"] = bad;
        EXPECT_EQ(answer(method.power(in.context())),
                  "effect_size_w: the effect size w must be positive: two identical "
                  "distributions have nothing to detect");
    }
    // With w now valid the next check is reached: 3 − 1 − 2 = 0 degrees of freedom.
    in.nums["effect_size_w"] = 0.3;
    in.nums["parameters_estimated"] = 2;
    EXPECT_EQ(answer(method.power(in.context())),
              "parameters_estimated: 3 categories less one and less 2 estimated parameters leave "
              "no degrees of freedom");
    // One estimated parameter leaves a single degree of freedom, so the refusal moves on to the
    // size cleared at the start.
    in.nums["parameters_estimated"] = 1;
    EXPECT_EQ(answer(method.power(in.context())), "missing participants");
    in.sizes["participants"] = 0.5;
    EXPECT_EQ(answer(method.power(in.context())), "participants: at least one subject is required");
    // Two categories and nothing estimated leave one degree of freedom.
    in.nums = {{"categories", 2}, {"effect_size_w", 0.3}};
    // Exactly one subject is the smallest size accepted. The count of estimated parameters is
    // absent from the new map and must act as zero.
    in.sizes["participants"] = 1;
    EXPECT_EQ(answer(method.power(in.context())), "answered");
}

// The tolerance of 5e-6 is half a unit in the fifth decimal, the precision to which the expected
// power is written.
TEST(ChiSquareGoodnessOfFit, PowerAtTheSizeAsTheEngineGivesIt) {
    Inputs in = normality();
    EXPECT_NEAR(*method.power(in.context()), 0.80046, 5e-6);
    // A fractional size must give a power strictly between those of its whole neighbours. If the
    // size were rounded inside the calculation, 192.5 would match 192 or 193 and one of the strict
    // comparisons would fail.
    in.sizes["participants"] = 192.5;
    const double between = *method.power(in.context());
    in.sizes["participants"] = 192;
    EXPECT_LT(*method.power(in.context()), between);
    EXPECT_LT(between, 0.80046);
}

TEST(ChiSquareGoodnessOfFit, WFromTwoDistributionsInAnyScale) {
    Inputs in;
    // Both lists sum to 100 and are normalised to 0.25, 0.45, 0.30 and 0.20, 0.60, 0.20. The
    // squared differences over the reference give 0.0025 / 0.25 = 0.01, 0.0225 / 0.45 = 0.05 and
    // 0.01 / 0.3, which add up to w².
    in.vectors = {{"null_probability", {25, 45, 30}}, {"alternative_probability", {20, 60, 20}}};
    const auto w = method.to_canonical("effect", "distributions", in.values());
    // The result has two layers: the outer one holds a value or a refusal, the inner one is empty
    // when there was nothing to convert. Both must be filled before w is read.
    ASSERT_TRUE(w && *w);
    EXPECT_NEAR(**w * **w, 0.01 + 0.05 + 0.01 / 0.3, 1e-15);

    // Each refusal on its own list, the reference's first.
    in.vectors["null_probability"] = {0, 0, 0};
    // Both lists are invalid at this point, so the message shows which one is checked first.
    in.vectors["alternative_probability"] = {-1, 0, 0};
    EXPECT_EQ(answer(method.to_canonical("effect", "distributions", in.values())),
              "null_probability: the category frequencies sum to zero");
    in.vectors["null_probability"] = {1, 1, 1};
    EXPECT_EQ(answer(method.to_canonical("effect", "distributions", in.values())),
              "alternative_probability: every category frequency must be a finite non-negative "
              "number");
    // Each list is acceptable by itself here; only the lengths, 4 against 3, disagree.
    in.vectors["alternative_probability"] = {1, 2, 3, 4};
    EXPECT_EQ(answer(method.to_canonical("effect", "distributions", in.values())),
              "alternative_probability: 4 alternative probabilities were given for 3 null ones");
    // The lengths agree again at 4, which lets the check on the zero in the second reference
    // category be reached.
    in.vectors["null_probability"] = {1, 0, 1, 1};
    EXPECT_EQ(answer(method.to_canonical("effect", "distributions", in.values())),
              "null_probability: a category the null hypothesis gives no probability cannot be "
              "tested: the statistic divides by it");
    // Equal distributions give w = 0, which the power refuses.
    in.vectors = {{"null_probability", {1, 2, 3}}, {"alternative_probability", {2, 4, 6}}};
    EXPECT_EQ(*method.to_canonical("effect", "distributions", in.values()), 0.0);
    // A list not entered leaves nothing to convert.
    in.vectors.erase("alternative_probability");
    EXPECT_EQ(*method.to_canonical("effect", "distributions", in.values()), std::nullopt);

    in.nums["effect_size_w"] = 0.25;
    // The leftover reference list does not matter to this variant, which reads w alone.
    EXPECT_EQ(*method.to_canonical("effect", "w", in.values()), 0.25);
    EXPECT_EQ(method.to_canonical("effect", "counts", in.values()).error(),
              ComputeError::unknown_variant("effect", "counts"));
    EXPECT_EQ(method.to_canonical("shape", "w", in.values()).error(),
              ComputeError::unknown_group("shape"));
    using Ids = std::vector<IdValue>;
    EXPECT_EQ(method.from_canonical("effect", "w", in.values()), (Ids{{"effect_size_w", 0.25}}));
    // A single w cannot be turned back into two distributions, so this variant has no inverse and
    // yields an empty optional instead of an error.
    EXPECT_EQ(method.from_canonical("effect", "distributions", in.values()), std::nullopt);
    EXPECT_EQ(method.from_canonical("shape", "w", in.values()), std::nullopt);
}

TEST(ChiSquareGoodnessOfFit, DerivedRows) {
    Inputs in = normality();
    // The size is rounded up with a small tolerance: 104.0000000005 counts as 104, while 104.01
    // needs 105 subjects. The statistic then uses the whole number, giving 104 · 0.04 = 4.16 and
    // 105 · 0.04 = 4.2.
    for (const auto& [size, whole] : {std::pair{104.0000000005, 104.0}, std::pair{104.01, 105.0}}) {
        const auto rows = method.derived_extras(in.values(), {{"participants", size}});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].id, "degrees_of_freedom");
        EXPECT_EQ(rows[0].value, 2);
        EXPECT_EQ(rows[1].id, "chi_square_at_size");
        EXPECT_DOUBLE_EQ(rows[1].value, whole * 0.04);
    }
    in.nums.erase("parameters_estimated");
    // With nothing estimated the degrees of freedom are 5 − 1 = 4, and without a size the
    // statistic's row is left out.
    const auto rows = method.derived_extras(in.values(), {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value, 4);
    // Without the number of categories no row is produced, even though a size is given.
    in.nums.erase("categories");
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants", 10}}).empty());
}

TEST(ChiSquareGoodnessOfFit, TheSentenceAndItsClauses) {
    Inputs in = normality();
    // The baseline sets alpha only on the analysis settings; the sentence takes it from the
    // canonical values, so it is entered there as well.
    in.nums["alpha"] = 0.1;
    EXPECT_EQ(method.justification(in.canonical(), call_inputs::size_on("participants", 193),
                                   in.reported(), 0.80046),
              "A single-group study requires 193 subjects, each classified into one of 5 "
              "categories, for Pearson's chi-square goodness-of-fit test on 2 degrees of freedom "
              "(the categories less one, less 2 estimated from the sample) to have 80.0% power at "
              "a significance level of 0.1 to detect a departure from the reference distribution "
              "of effect size w = 0.2 (Vuvez 1988, chapter 7; Ruda, Vodi, Vazu and Zodovazozo "
              "2017, §6.1).");
    in.nums.erase("parameters_estimated");
    // The second number is the recruited size. Because it differs from the 1234 analysed, the
    // sentence gains the dropout clause, while the clause on estimated parameters disappears.
    const std::string sentence = method.justification(
        in.canonical(), call_inputs::size_on("participants", 1234, 1372), in.reported(), 0.8);
    EXPECT_NE(sentence.find("requires 1234 subjects (1372 recruited after dropout inflation), "),
              std::string::npos)
        << sentence;
    EXPECT_NE(sentence.find("on 4 degrees of freedom (the categories less one) to have"),
              std::string::npos)
        << sentence;

    // The language holds while this object lives, that is to the end of the test, so English
    // expectations have to come before it. The French text also pins the number format: a decimal
    // comma and a narrow no-break space between thousands.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(in.canonical(), call_inputs::size_on("participants", 1234, 1372),
                                   in.reported(), 0.8),
              "Une étude à un seul groupe requiert 1\u202F234 sujets (1\u202F372 à recruter après "
              "majoration pour les sorties d’étude), classés chacun dans l’une de 5 catégories, "
              "pour que le test d’ajustement du chi-deux de Pearson à 4 degrés de liberté (les "
              "catégories moins une) ait une puissance de 80,0\u202F% à un seuil de signification "
              "de 0,1 pour détecter un écart à la distribution de référence de taille d’effet w = "
              "0,2 (Vuvez 1988, chapitre 7\u202F; Ruda, Vodi, Vazu et Zodovazozo 2017, §6.1).");
}

// The assertions address the examples by position, so adding or reordering one means updating the
// indices here.
TEST(ChiSquareGoodnessOfFit, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].id, "ruda-6-1-2-blood-pressure");
    EXPECT_EQ(all[0].values.variants.at("effect"), "distributions");
    EXPECT_EQ(all[0].values.values.at("categories"), ParamValue::integer(3));
    EXPECT_EQ(all[1].id, "pass-250-ex4-normality-size");
    EXPECT_EQ(all[1].values.values.at("parameters_estimated"), ParamValue::integer(2));
    EXPECT_EQ(all[2].id, "pass-250-ex4-normality-power");
    EXPECT_EQ(all[2].expect_key, "power");
    for (const Fixture& f : all)
        EXPECT_TRUE(f.modifiers.empty());
}

TEST(ChiSquareGoodnessOfFit, TheCatalogueBoundsAndDefaultsTheCounts) {
    RawValues v = RawValues().set("effect_size_w", 0.3).set("power_target", 0.8);
    // Goes through the facade rather than the method, because the defaults and bounds under test
    // belong to the catalogue. Only w and the target power are entered.
    const auto sized = testing::facade().compute(testing::request(
        "categorical-chi-square-goodness-of-fit", InferenceTarget::sample_size, v));
    ASSERT_TRUE(sized) << sized.error().text();
    // Three categories by default: two degrees of freedom.
    const auto df =
        std::ranges::find(sized->assumptions, "degrees_of_freedom", &AssumptionRow::param_id);
    ASSERT_NE(df, sized->assumptions.end());
    EXPECT_EQ(df->value, 2);
    EXPECT_EQ(sized->size.analysed("participants"), 108);
    // One value lies below the admitted range and one above it. Each attempt works on its own copy
    // of the values, so the two refusals are independent.
    for (const std::int64_t outside : {1, 65}) {
        RawValues bad = v;
        bad.values.insert_or_assign("categories", ParamValue::integer(outside));
        const auto refused = testing::facade().compute(testing::request(
            "categorical-chi-square-goodness-of-fit", InferenceTarget::sample_size, bad));
        ASSERT_FALSE(refused) << outside;
        EXPECT_EQ(refused.error().kind_name(), "invalid_parameter");
    }
}

}  // namespace
}  // namespace sorvelt::categorical
