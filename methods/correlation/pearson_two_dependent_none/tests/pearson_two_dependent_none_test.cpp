// Two dependent correlations without a common variable through the contract
// and the catalogue: the level at no difference, the refusals in the order
// they are read (all four cross-correlations before any check), the matrix
// check and its zero pivots, the conversions, the sentence, its French texts
// and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using pearson_two_dependent_none::Cross;
using pearson_two_dependent_none::valid_correlation_matrix;
using refusal_text::refusal_of;

// One constant instance serves all the tests, which works because its methods are const and each
// test passes its own inputs.
const PearsonTwoDependentNone method;
constexpr std::string_view id = "correlation-pearson-two-dependent-none";

// PASS 839's cross-correlations.
Inputs design(double ab, double difference, double n = 103) {
    // The choices stay empty, so a test that sets none exercises the defaults.
    Inputs in;
    in.nums = {{"correlation_ab", ab},  {"difference", difference}, {"correlation_ac", 0.7},
               {"correlation_ad", 0.5}, {"correlation_bc", 0.5},    {"correlation_bd", 0.8}};
    in.sizes = {{"participants", n}};
    return in;
}

// Takes the inputs by value, so setting the test does not touch the caller's design. A refusal
// becomes −1, which no power can equal, and so fails the comparisons with expected powers.
double power_of(Inputs in, std::string_view test = "pooled") {
    in.choices = {{"test_type", std::string(test)}};
    return method.power(in.context()).value_or(-1);
}

TEST(PearsonTwoDependentNone, NoDifferenceTestsAtTheLevelWhicheverTheTest) {
    for (const double ab : {0.3, 0.55}) {
        EXPECT_NEAR(power_of(design(ab, 0)), 0.05, 1e-15) << ab;
        // Exact equality is meant: with no difference the pooled mean is ρ_ab itself, so c0 and c1
        // come from the same arithmetic.
        EXPECT_EQ(power_of(design(ab, 0), "pooled"), power_of(design(ab, 0), "unpooled"));
    }
    EXPECT_NEAR(power_of(design(0.5, 0.1)), 0.28942, 1e-5);
    // Away from the null the two must part, which shows that test_type reaches the calculation: c0
    // is about 0.476 pooled and 0.478 unpooled.
    EXPECT_NE(power_of(design(0.5, 0.1), "pooled"), power_of(design(0.5, 0.1), "unpooled"));
}

TEST(PearsonTwoDependentNone, RefusesInTheOrderItReads) {
    const auto refused = [](Inputs in) { return refusal_of(method.power(in.context())); };
    const std::string not_a_correlation = "a correlation must lie strictly between −1 and 1; got ";
    // The difference: ρ_cd = 1 and −1 refused, −0.9 accepted.
    EXPECT_EQ(refused(design(0.5, 0.5)),
              "difference: ρ_ab 0.5 plus the difference is 1, which is not a correlation");
    EXPECT_EQ(refused(design(0.5, -1.5)),
              "difference: ρ_ab 0.5 plus the difference is \u22121, which is not a correlation");
    // ρ_cd is −0.9 here, a correlation in itself, so the refusal must not be about the difference.
    // The input is still refused later, because such a ρ_cd does not fit the four
    // cross-correlations.
    EXPECT_NE(refused(design(0.5, -1.4)).substr(0, 10), "difference");
    // All four cross-correlations are read before any is checked.
    Inputs late = design(0.5, 0.1, 3);
    // Several faults at once: ρ_ac is out of range, ρ_bd is absent and n is 3. The missing value
    // must be the one reported.
    late.nums["correlation_ac"] = 1;
    late.nums.erase("correlation_bd");
    EXPECT_EQ(refused(late), "missing correlation_bd");
    late.nums["correlation_bd"] = 0.8;
    // With all four present, two are out of range, and the first in the order ac, ad, bc, bd is
    // named.
    late.nums["correlation_bc"] = -2;
    EXPECT_EQ(refused(late), "correlation_ac: " + not_a_correlation + "1");
    late.nums["correlation_ac"] = 0.7;
    EXPECT_EQ(refused(late), "correlation_bc: " + not_a_correlation + "\u22122");
    // The matrix before the size, the size before the choices.
    Inputs matrix = design(0.5, 0.1, 3);
    // Each value is a correlation by itself, but the last pivot falls to about −1.16. The size of
    // 3 is wrong too and must not be reported first.
    matrix.nums["correlation_bd"] = -0.8;
    EXPECT_EQ(refused(matrix),
              "correlation_ac: the six correlations do not form a valid correlation matrix (it is "
              "not positive semi-definite); no four variables can have these correlations");
    Inputs tiny = design(0.5, 0.1, 3);
    // The unknown test is there to show that the size is refused before the choices are read.
    tiny.choices = {{"test_type", "exact"}};
    EXPECT_EQ(refused(tiny),
              "participants: more than three subjects are needed for Fisher's z to have a "
              "variance");
    Inputs test = design(0.5, 0.1);
    // Both choices are unknown; the test is named first, and the sidedness only once the test is
    // corrected.
    test.choices = {{"test_type", "exact"}, {"tails", "both"}};
    EXPECT_EQ(refused(test), "test_type: `exact` is not one of Steiger's tests");
    test.choices["test_type"] = "pooled";
    EXPECT_EQ(refused(test), "tails: `both` is not one of the sidedness options");
    Inputs none = design(0.5, 0.1);
    none.nums.clear();
    EXPECT_EQ(refused(none), "missing correlation_ab");
}

TEST(PearsonTwoDependentNone, TheMatrixCheckRefusesWhatNoFourVariablesCanHave) {
    // The cases reach the different exits of the check. The first zero pivot comes from ρ_ac 0.6
    // and ρ_bc 0.8 with a and b uncorrelated, where c is fully determined by a and b. The same
    // variable twice makes the second pivot zero. The last case fails at the third pivot, about
    // −15.2.
    const struct {
        const char* what;
        double ab, cd;
        Cross cross;
        bool valid;
    } cases[] = {
        {"PASS 839's", 0.5, 0.6, {0.7, 0.5, 0.5, 0.8}, true},
        {"identity", 0, 0, {0, 0, 0, 0}, true},
        {"a zero pivot with something below it", 0, 0.5, {0.6, 0, 0.8, 0}, false},
        {"a zero pivot with nothing below it", 0, 0, {0.6, 0, 0.8, 0}, true},
        {"a and b the same variable", 1, 0.3, {0.5, 0.2, 0.5, 0.2}, true},
        {"a and b the same variable, c and d not seeing it", 1, 0.3, {0.5, 0.2, 0.4, 0.2}, false},
        {"negative definite", 0.9, 0.9, {-0.9, 0.9, 0.9, -0.9}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valid_correlation_matrix(c.ab, c.cd, c.cross), c.valid) << c.what;
    // The last pivot 1 − ρ_ad² − ρ_bd² − L43² at −1e-13 and −1e-11 (a and b
    // uncorrelated with each other and with c).
    const auto last_pivot = [](double p4) {
        // Chooses ρ_bd so that 1 − 0.6² − ρ_bd² equals p4. The two values tried lie on either side
        // of the −1e-12 tolerance, so a change of that constant by a factor of ten or more shows
        // up.
        const double bd = std::sqrt(1 - 0.36 - p4);
        return valid_correlation_matrix(0, 0, {0, 0.6, 0, bd});
    };
    EXPECT_TRUE(last_pivot(-1e-13));
    EXPECT_FALSE(last_pivot(-1e-11));
    // The note's case through the method: refused with ρ_cd 0.5, a power at 0.
    Inputs in;
    // With c determined by a and b, and d uncorrelated with both, ρ_cd can only be 0; a difference
    // of 0.5 is therefore impossible.
    in.nums = {{"correlation_ab", 0}, {"difference", 0.5},     {"correlation_ac", 0.6},
               {"correlation_ad", 0}, {"correlation_bc", 0.8}, {"correlation_bd", 0}};
    in.sizes = {{"participants", 50}};
    EXPECT_EQ(refusal_of(method.power(in.context())).substr(0, 14), "correlation_ac");
    // Now ρ_cd is 0 and the singular matrix is accepted: a zero pivot alone is no ground for
    // refusal.
    in.nums["difference"] = 0;
    EXPECT_EQ(refusal_of(method.power(in.context())), "power");
}

TEST(PearsonTwoDependentNone, ConvertsTheEffect) {
    Inputs in;
    in.nums = {{"correlation_ab", 0.5}, {"correlation_cd", 0.7}};
    // The two dereferences open the expected and then the optional inside it. The comparison
    // allows for rounding, since 0.7 − 0.5 is not exactly 0.2 in binary.
    EXPECT_NEAR(**method.to_canonical("effect", "correlation_cd", in.values()), 0.2, 1e-15);
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "correlation_ac", in.values())),
              "unknown_parameterisation");
    Inputs back;
    back.nums = {{"correlation_ab", 0.5}, {"difference", 0.20262}};
    // The expected value is written as the same sum, so the comparison can be exact.
    EXPECT_EQ(method.from_canonical("effect", "correlation_cd", back.values()),
              (std::vector<IdValue>{{"correlation_cd", 0.5 + 0.20262}}));
    // Without ρ_ab there is nothing to add the difference to, and the conversion yields no value
    // rather than an error.
    back.nums.erase("correlation_ab");
    EXPECT_FALSE(method.from_canonical("effect", "correlation_cd", back.values()));
}

TEST(PearsonTwoDependentNone, TheSentence) {
    CanonicalSet values;
    values.nums = {{"correlation_ab", 0.5}, {"difference", 0.1}, {"alpha", 0.05}};
    const IdMap<std::string> none;
    // No choices are recorded, so the sentence has to fall back on pooled and two-sided.
    const Reported reported{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The power of 0.9004 is printed with one decimal, as 90.0%.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 535), reported,
                                   0.9004),
              "A single-group design measuring four variables on 535 subjects detects a "
              "correlation of c with d of 0.6 against a correlation of a with b of 0.5 (a "
              "difference of 0.1), given the four cross-correlations entered, with 90.0% power "
              "at a two-sided significance level of 0.05, by Steiger's pooled Fisher-z Z-test "
              "for dependent correlations.");
}

TEST(PearsonTwoDependentNone, EveryTextHasItsFrenchForm) {
    // Held in a variable so that it lasts to the end of the test; everything rendered below
    // depends on it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // Left empty on purpose of coverage alone: the sentences are rendered for their keys, and
    // their numbers are not compared.
    CanonicalSet values;
    const IdMap<std::string> none;
    for (const char* test : {"pooled", "unpooled"}) {
        for (const char* tails : {"two_sided", "one_sided"}) {
            const IdMap<std::string> choices{{"test_type", test}, {"tails", tails}};
            method.justification(values, contract_inputs::solved("participants", 10, 12),
                                 Reported{Selection{none, choices}, {}}, 0.8);
        }
    }
    // These three inputs reach the three refusals whose texts power() renders itself: the
    // difference, the matrix and the size.
    Inputs matrix = design(0.5, 0.1);
    matrix.nums["correlation_bd"] = -0.8;
    for (const Inputs& in : {design(0.5, 0.5), matrix, design(0.5, 0.1, 3)})
        (void)method.power(in.context());
    // Has to come last, after the sentences and refusals above have been rendered.
    french_texts::expect_no_missing_keys(method);
}

TEST(PearsonTwoDependentNone, PublishedExamplesReproduce) {
    // Eleven is the grid of nine powers, the size and the detectable difference; adding an example
    // means raising it.
    catalogue_checks::expect_examples_reproduced(id, 11);
}

}  // namespace
}  // namespace sorvelt::correlation
