// Bowker's test of symmetry through its contract: every input looked up
// before any is judged, the powers either side of the textbook's size, the
// degrees of freedom, the noncentrality row, the sentence and the published
// examples.

#include <gtest/gtest.h>

#include "core/i18n/lang.hpp"
#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"
#include "methods/categorical/tests/catalogue.hpp"
#include "methods/shared/tests/answer_text.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;
using call_inputs::Inputs;

// Shared by the tests below, which pass all inputs with each call.
const MarginalHomogeneity method;

// The textbook's design with a size left open. The discrepancy is kept as 0.32 / 3, the unrounded
// sum behind 0.1067, because the schema's 0.107 would shift the fifth decimal of the powers. Alpha
// is set twice, as a number and in the analysis settings, so change both together.
Inputs monocytes(double n) {
    Inputs in;
    in.nums = {{"categories", 3}, {"shift_discrepancy", 0.32 / 3}, {"alpha", 0.05}};
    in.sizes = {{"participants_total", n}};
    in.analysis.alpha = 0.05;
    return in;
}

// Starts from no inputs and adds one unacceptable value at a time. As long as a later input is
// absent, the answer names that one and not the bad value already present.
TEST(MarginalHomogeneity, LooksUpEveryInputBeforeJudgingAny) {
    Inputs in;
    EXPECT_EQ(answer(method.power(in.context())), "missing categories");
    in.nums["categories"] = 1;
    EXPECT_EQ(answer(method.power(in.context())), "missing shift_discrepancy");
    in.nums["shift_discrepancy"] = 0;
    // Too few categories and no symmetry to detect, but the size is missing.
    EXPECT_EQ(answer(method.power(in.context())), "missing participants_total");
    // Now the three inputs are present and each is unacceptable, so the message shows which is
    // judged first. Each step below repairs one value and uncovers the next refusal.
    in.sizes["participants_total"] = 0;
    EXPECT_EQ(answer(method.power(in.context())),
              "categories: a shift table has at least two categories");
    // Two is the smallest number of categories accepted.
    in.nums["categories"] = 2;
    EXPECT_EQ(answer(method.power(in.context())),
              "shift_discrepancy: a perfectly symmetric table has nothing to detect");
    in.nums["shift_discrepancy"] = 0.001;
    EXPECT_EQ(answer(method.power(in.context())),
              "participants_total: at least one subject is required");
    // One subject is the smallest size accepted, and a tiny discrepancy is answered with a low
    // power, not refused.
    in.sizes["participants_total"] = 1;
    EXPECT_EQ(answer(method.power(in.context())), "answered");
}

// 0.8 lies between the two powers, so 103 is the smallest whole size that reaches 80%. The
// tolerance is half a unit in the fifth decimal, the precision the values are written to.
TEST(MarginalHomogeneity, ThePowersEitherSideOfTheTextbooksSize) {
    EXPECT_NEAR(*method.power(monocytes(102).context()), 0.79909, 5e-6);
    EXPECT_NEAR(*method.power(monocytes(103).context()), 0.80335, 5e-6);
    // Unrounded: 102.21 lies between them.
    const double at = *method.power(monocytes(102.21).context());
    EXPECT_GT(at, 0.79909);
    EXPECT_LT(at, 0.80335);
}

// With no size given there is one row, the r(r − 1)/2 pairs of categories: 4·3/2 = 6 and 20·19/2 =
// 190.
TEST(MarginalHomogeneity, DegreesOfFreedomAndTheNoncentralityAtAWholeSize) {
    Inputs in = monocytes(103);
    for (const auto& [categories, df] :
         {std::pair{2.0, 1.0}, std::pair{3.0, 3.0}, std::pair{4.0, 6.0}, std::pair{20.0, 190.0}}) {
        in.nums["categories"] = categories;
        const auto rows = method.derived_extras(in.values(), {});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].id, "degrees_of_freedom");
        EXPECT_EQ(rows[0].value, df);
    }
    // The noncentrality is size times discrepancy at a whole size: a hair above 103 counts as 103,
    // while 102.2 goes up to 103, both giving 10.98667. The loop above leaves categories at 20,
    // which changes the first row but not this one.
    for (const double size : {103.0000000005, 102.2}) {
        const auto rows = method.derived_extras(in.values(), {{"participants_total", size}});
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].id, "noncentrality");
        EXPECT_EQ(rows[1].value, 103 * (0.32 / 3));
    }
    // A missing input gives an empty list here, where power() gives an error.
    in.nums.erase("categories");
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants_total", 103}}).empty());
}

// Pins the wording and the rounding: 0.80335 is shown as 80.3% and 0.32 / 3 as 0.106667. With no
// separate recruited count, the clause about dropouts is absent.
TEST(MarginalHomogeneity, TheSentence) {
    Inputs in = monocytes(103);
    EXPECT_EQ(method.justification(in.canonical(), call_inputs::size_on("participants_total", 103),
                                   in.reported(), 0.80335),
              "A before-and-after study requires 103 subjects, each classified into 3 categories "
              "twice, for the test of symmetry of the shift table to have 80.3% power at a "
              "significance level of 0.05, given a shift discrepancy of 0.106667 on 3 degrees of "
              "freedom. The test is Bowker's test of symmetry, which Ruda presents under the "
              "Stuart–Maxwell name (Ruda, Vodi, Vazu and Zodovazozo, §6.4.2, Equations 6.6 and "
              "6.7).");
    // No language is passed to justification(); the scope held in this local switches it, so the
    // check above sees English and the one below French. The third argument of size_on, 115,
    // brings in the recruitment clause.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_total", 103, 115),
                             in.reported(), 0.80335),
        "Une étude avant-après requiert 103 sujets (115 à recruter après majoration pour les "
        "sorties d’étude), classés chacun deux fois dans 3 catégories, pour que le test de "
        "symétrie du tableau de glissement ait une puissance de 80,3\u202F% à un seuil de "
        "signification de 0,05, pour une discordance du glissement de 0,106667 à 3 degrés "
        "de liberté. Le test est le test de symétrie de Bowker, que Ruda présente sous le "
        "nom de Stuart–Maxwell (Ruda, Vodi, Vazu et Zodovazozo, §6.4.2, équations 6.6 et "
        "6.7).");
}

TEST(MarginalHomogeneity, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    // Stops the test if the count differs, since the checks below index up to 10 and would read
    // past the end of a shorter list.
    ASSERT_EQ(all.size(), 11u);
    // The textbook rounds its size down: 102 within one subject of this method's 103.
    EXPECT_EQ(all[0].id, "ruda-6-4-3-2-monocytes");
    EXPECT_EQ(all[0].expected, 102);
    EXPECT_EQ(all[0].tolerance, 1);
    EXPECT_EQ(all[1].id, "pass-151-ex2-chows-table");
    EXPECT_EQ(all[1].expected, 103);
    EXPECT_EQ(all[1].tolerance, 0);
    EXPECT_EQ(all[2].id, "pass-151-ex2-power-at-103");
    EXPECT_EQ(all[3].id, "pass-151-ex1-n60");
    EXPECT_EQ(all[3].description,
              "Four categories, discrepancy 0.1, 60 pairs, alpha 0.05 => power 0.40283");
    EXPECT_EQ(all[9].description,
              "Four categories, discrepancy 0.1, 180 pairs, alpha 0.05 => power 0.9107");
    EXPECT_EQ(all[10].id, "pass-151-ex1-n200");
}

// Goes through the facade, so the size search is tested and not just power(). At 3 degrees of
// freedom 80% power needs a noncentrality of about 102.21 × 0.10667 = 10.9, so a discrepancy of
// 0.001 needs about 10,900 subjects, not far above the bound.
TEST(MarginalHomogeneity, AVerySmallDiscrepancyGivesAVeryLargeTrial) {
    RawValues v = RawValues().set("shift_discrepancy", 0.001).set("power_target", 0.8);
    const auto sized = testing::facade().compute(
        testing::request("categorical-marginal-homogeneity", InferenceTarget::sample_size, v));
    // The result is dereferenced next, so a failed computation must end the test here, with its
    // error text.
    ASSERT_TRUE(sized) << sized.error().text();
    EXPECT_GT(*sized->size.analysed("participants_total"), 10'000);
}

}  // namespace
}  // namespace sorvelt::categorical
