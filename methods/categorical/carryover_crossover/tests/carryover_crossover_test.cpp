// The carryover test of a binary crossover through its contract: the
// textbook's powers either side of its size, a contrast's sign, a contrast of
// zero (power α at every size, so no size for a higher target), the
// refusals in their order, the derived rows, the sentence and the example.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"
#include "methods/categorical/tests/catalogue.hpp"
#include "methods/shared/tests/answer_text.hpp"
#include "methods/shared/tests/call_inputs.hpp"

namespace sorvelt::categorical {
namespace {

using answer_text::answer;
using call_inputs::Inputs;

// One constant object serves all the tests, since the member functions they call are const and
// each test builds its own inputs.
const CarryoverCrossover method;

constexpr double inf = std::numeric_limits<double>::infinity();

// The textbook design at n subjects per sequence. It sets no tails choice, and the tests that use
// it as it stands expect two-sided results.
Inputs hypoglycaemia(double n) {
    Inputs in;
    // Alpha is held both here and in the analysis settings below; keep the two equal, so that
    // power and sentence speak of the same level.
    in.nums = {{"carryover_contrast", 0.89},
               {"sd_sequence_1", 2.3},
               {"sd_sequence_2", 2.4},
               {"alpha", 0.05}};
    in.sizes = {{"participants_per_sequence", n}};
    in.analysis.alpha = 0.05;
    return in;
}

// At 109 the standard error is √(11.05/109) = 0.3184, so power is Φ(0.89/0.3184 − 1.96) = Φ(0.835)
// = 0.798; at 110 it is Φ(0.848) = 0.802. The target of 0.8 is crossed between the two.
TEST(CarryoverCrossover, TheTextbooksPowersEitherSideOfItsSize) {
    EXPECT_NEAR(*method.power(hypoglycaemia(109).context()), 0.79823, 5e-6);
    EXPECT_NEAR(*method.power(hypoglycaemia(110).context()), 0.80181, 5e-6);
    // The tolerance is wider here because 109.49 is itself rounded: an error of 0.005 subjects
    // moves power by about 2e-5, at some 0.0036 per subject.
    EXPECT_NEAR(*method.power(hypoglycaemia(109.49).context()), 0.8, 5e-5);
}

TEST(CarryoverCrossover, TheSignOfTheContrastDoesNotMatter) {
    for (const char* tails : {"two_sided", "one_sided"}) {
        // Built afresh for each sidedness, so the negated contrast of one pass does not reach the
        // next. At 80 subjects the two-sided power is about 0.67, far enough from 0 and 1 for a
        // wrong sign to show.
        Inputs in = hypoglycaemia(80);
        in.choices["tails"] = tails;
        const double positive = *method.power(in.context());
        in.nums["carryover_contrast"] = -0.89;
        // Equality is exact: the sign has to drop out before any rounding could differ.
        EXPECT_EQ(*method.power(in.context()), positive) << tails;
    }
}

// With no contrast the two rejection tails hold 0.025 each and sum to 0.05, so this also shows
// that the far tail is counted; the near tail alone would give 0.025.
TEST(CarryoverCrossover, NoContrastHasPowerAlphaAtEverySize) {
    Inputs in = hypoglycaemia(1);
    in.nums["carryover_contrast"] = 0;
    for (const double n : {1.0, 110.0, 1e6}) {
        in.sizes["participants_per_sequence"] = n;
        EXPECT_NEAR(*method.power(in.context()), 0.05, 1e-15) << n;
    }
    // Power stays at 0.05 whatever the size, so the search for 0.8 has to end in a refusal and not
    // in some very large size.
    RawValues v = RawValues().set("carryover_contrast", 0).set("power_target", 0.8);
    const auto sized = testing::facade().compute(
        testing::request("categorical-carryover-crossover", InferenceTarget::sample_size, v));
    ASSERT_FALSE(sized);
    EXPECT_EQ(sized.error().kind_name(), "no_solution");
}

// Each step repairs just the input last complained of, so the next refusal in the order comes to
// light. The steps build on one another and cannot be reordered.
TEST(CarryoverCrossover, RefusalsInTheirOrder) {
    Inputs in;
    // Wrong from the start, yet reported last, after every other input has passed.
    in.choices["tails"] = "both";
    EXPECT_EQ(answer(method.power(in.context())), "missing carryover_contrast");
    // An infinite contrast counts as present; it is judged after both deviations.
    in.nums["carryover_contrast"] = inf;
    EXPECT_EQ(answer(method.power(in.context())), "missing sd_sequence_1");
    // Zero is not complained of yet, because both deviations are looked up before either is
    // judged.
    in.nums["sd_sequence_1"] = 0;
    EXPECT_EQ(answer(method.power(in.context())), "missing sd_sequence_2");
    in.nums["sd_sequence_2"] = -1;
    // Both deviations bad: the first sequence's is reported.
    EXPECT_EQ(answer(method.power(in.context())),
              "sd_sequence_1: a standard deviation must be positive");
    in.nums["sd_sequence_1"] = 2.3;
    EXPECT_EQ(answer(method.power(in.context())),
              "sd_sequence_2: a standard deviation must be positive");
    in.nums["sd_sequence_2"] = 2.4;
    EXPECT_EQ(answer(method.power(in.context())),
              "carryover_contrast: the carryover contrast must be finite");
    in.nums["carryover_contrast"] = 0.89;
    EXPECT_EQ(answer(method.power(in.context())), "missing participants_per_sequence");
    in.sizes["participants_per_sequence"] = 0.9;
    EXPECT_EQ(answer(method.power(in.context())),
              "participants_per_sequence: at least one subject per sequence is required");
    // Exactly 1 is accepted, which leaves the tails choice as the one bad input.
    in.sizes["participants_per_sequence"] = 1;
    EXPECT_EQ(answer(method.power(in.context())),
              "tails: `both` is not one of the sidedness options");
}

TEST(CarryoverCrossover, DerivedRowsAtAWholeSize) {
    // The fractional size is taken up to 110, which gives the divisor below and the total of 220.
    const Inputs in = hypoglycaemia(109.49);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "standard_error_at_size");
    EXPECT_DOUBLE_EQ(rows[0].value, std::sqrt((2.3 * 2.3 + 2.4 * 2.4) / 110));
    EXPECT_EQ(rows[1].id, "participants_total");
    EXPECT_EQ(rows[1].value, 220);
    // Rounded up, 0.5 would be 1 and would pass, so the empty result shows that the limit applies
    // to the size as given.
    EXPECT_TRUE(method.derived_extras(in.values(), {{"participants_per_sequence", 0.5}}).empty());
    // A copy, so that the deviation of 0 is the one difference from the inputs that gave two rows.
    Inputs no_sd = in;
    no_sd.nums["sd_sequence_2"] = 0;
    EXPECT_TRUE(method.derived_extras(no_sd.values(), in.sizes).empty());
}

// The English wording comes without a recruited size, the French with one and one-sided, so both
// forms of the clause and both sidednesses are covered.
TEST(CarryoverCrossover, TheSentence) {
    Inputs in = hypoglycaemia(110);
    EXPECT_EQ(
        method.justification(in.canonical(), call_inputs::size_on("participants_per_sequence", 110),
                             in.reported(), 0.80181),
        "A two-sequence, two-period crossover trial with a binary outcome requires 110 "
        "subjects per sequence, 220 in all, for the test of a carryover (treatment-by-period "
        "interaction) to have 80.2% power at a two-sided significance level of 0.05 to "
        "detect a carryover contrast of 0.89 on the log-odds scale, given score standard "
        "deviations of 2.3 and 2.4 in the two sequences (Becker and Balagtas 1993; Ruda, "
        "Vodi, Vazu and Zodovazozo 2017, §6.5).");
    in.choices["tails"] = "one_sided";
    // The language holds while this object lives, so it needs a name and must come after the
    // English check.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The total stays at 220 although 123 are recruited per sequence. French also brings the
    // decimal comma and a narrow no-break space before the percent sign and the semicolon.
    EXPECT_EQ(method.justification(in.canonical(),
                                   call_inputs::size_on("participants_per_sequence", 110, 123),
                                   in.reported(), 0.80181),
              "Un essai croisé à deux séquences et deux périodes à critère binaire requiert 110 "
              "sujets par séquence, 220 au total (123 à recruter par séquence après majoration "
              "pour les sorties d’étude), pour que le test d’un effet de report (interaction "
              "traitement × période) ait une puissance de 80,2\u202F% à un seuil de signification "
              "unilatéral de 0,05 pour détecter un contraste de report de 0,89 sur l’échelle des "
              "log-cotes, pour des écarts-types du score de 2,3 et 2,4 dans les deux séquences "
              "(Becker et Balagtas 1993\u202F; Ruda, Vodi, Vazu et Zodovazozo 2017, §6.5).");
}

TEST(CarryoverCrossover, ThePublishedExample) {
    const std::vector<Fixture> all = method.fixtures();
    // A fatal check, so that the first element is not read from an empty list.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].id, "ruda-6-5-2-nocturnal-hypoglycaemia");
    EXPECT_EQ(all[0].expect_key, "participants_per_sequence");
    EXPECT_EQ(all[0].expected, 110);
}

}  // namespace
}  // namespace sorvelt::categorical
