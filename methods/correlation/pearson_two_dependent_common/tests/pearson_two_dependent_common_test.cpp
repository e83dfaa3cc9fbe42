// Two dependent correlations with a variable in common through the contract
// and the catalogue: the level at no difference, the pooled and unpooled
// tests, the refusals in the order they are read, the determinant check, the
// conversions, the sentence, its French texts and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const PearsonTwoDependentCommon method;
constexpr std::string_view id = "correlation-pearson-two-dependent-common";

// Supplies the canonical difference directly, bypassing the conversion from ρ_ac. No level is set,
// so the tests rely on the default of 0.05.
Inputs design(double ab, double difference, double bc, double n = 103) {
    Inputs in;
    in.nums = {{"correlation_ab", ab}, {"difference", difference}, {"correlation_bc", bc}};
    in.sizes = {{"participants", n}};
    return in;
}

// A refusal becomes −1, a value no power can take, so an unexpected error shows up as a failed
// comparison. The inputs are taken by value, which lets one design be reused with several choices.
double power_of(Inputs in, std::string_view test = "pooled", std::string_view tails = "two_sided") {
    in.choices = {{"test_type", std::string(test)}, {"tails", std::string(tails)}};
    return method.power(in.context()).value_or(-1);
}

// With ρ_ac equal to ρ_ab the mean of the two is the same value, so c₀ equals c₁, both standard
// errors coincide and the chance of rejecting is exactly the level. The ρ_bc values all form a
// valid matrix with 0.45 twice; at −0.5 the determinant is still 0.1425. A size of 4.5 shows that
// fractional sizes above 3 work.
TEST(PearsonTwoDependentCommon, NoDifferenceTestsAtTheLevelWhicheverTheTest) {
    for (const double bc : {-0.5, 0.05, 0.7}) {
        for (const double n : {4.5, 103.0, 5000.0}) {
            const Inputs in = design(0.45, 0, bc, n);
            EXPECT_NEAR(power_of(in, "pooled"), 0.05, 1e-15) << bc << " " << n;
            EXPECT_EQ(power_of(in, "pooled"), power_of(in, "unpooled"));
            EXPECT_NEAR(power_of(in, "pooled", "one_sided"), 0.05, 1e-15);
        }
    }
    // With a difference the two tests part, through the null variance only.
    const Inputs in = design(0.4, 0.1, 0.1);
    // The grid entry for 0.4, 0.5 and 0.1, reached here through a difference of 0.1.
    EXPECT_NEAR(power_of(in, "pooled"), 0.14407, 1e-5);
    EXPECT_NE(power_of(in, "pooled"), power_of(in, "unpooled"));
    // The one-sided test spends the whole level in the direction of the difference, so its
    // critical value is lower, about 1.645 against 1.960.
    EXPECT_GT(power_of(in, "pooled", "one_sided"), power_of(in, "pooled"));
}

// Most cases also carry a later fault, usually a size of 3, so the message shows which check came
// first. For instance, a ρ_ab of 1 with a ρ_bc of 2 and 3 subjects must complain about ρ_ab.
// Moving a check in `power` breaks these cases even if each refusal still works alone.
TEST(PearsonTwoDependentCommon, RefusesInTheOrderItReads) {
    const auto refused = [](Inputs in) { return refusal_of(method.power(in.context())); };
    const std::string not_a_correlation = "a correlation must lie strictly between −1 and 1; got ";
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"ab missing",
         [] {
             Inputs x = design(0.4, 0.1, 0.1, 3);
             x.nums.clear();
             return x;
         }(),
         "missing correlation_ab"},
        {"ab", design(1, 0.1, 2, 3), "correlation_ab: " + not_a_correlation + "1"},
        {"difference missing",
         [] {
             Inputs x = design(0.4, 0.1, 2, 3);
             x.nums.erase("difference");
             return x;
         }(),
         "missing difference"},
        // ρ_ac = 1 is refused before ρ_bc is read.
        {"difference",
         [] {
             Inputs x = design(0.5, 0.5, 0.1, 3);
             x.nums.erase("correlation_bc");
             return x;
         }(),
         "difference: ρ_ab 0.5 plus the difference is 1, which is not a correlation"},
        {"bc missing",
         [] {
             Inputs x = design(0.4, 0.1, 0.1, 3);
             x.nums.erase("correlation_bc");
             return x;
         }(),
         "missing correlation_bc"},
        {"bc", design(0.4, 0.1, -1.5, 3), "correlation_bc: " + not_a_correlation + "\u22121.5"},
        {"matrix", design(0.8, 0, -0.5, 3),
         "correlation_bc: ρ_ab 0.8, ρ_ac 0.8 and ρ_bc \u22120.5 do not form a valid correlation matrix "
         "(its determinant is \u22121.1700); no three variables can have these correlations"},
        {"participants missing",
         [] {
             Inputs x = design(0.4, 0.1, 0.1);
             x.sizes.clear();
             return x;
         }(),
         "missing participants"},
        {"participants", design(0.4, 0.1, 0.1, 3),
         "participants: more than three subjects are needed for Fisher's z to have a variance"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refused(c.in), c.expected) << c.what;
    // Both choices are wrong at first, and the test type must be named. Once it is corrected, the
    // same inputs reach the sidedness check.
    Inputs test = design(0.4, 0.1, 0.1);
    test.choices = {{"test_type", "exact"}, {"tails", "both"}};
    EXPECT_EQ(refused(test), "test_type: `exact` is not one of Steiger's tests");
    test.choices["test_type"] = "unpooled";
    EXPECT_EQ(refused(test), "tails: `both` is not one of the sidedness options");
    // The limit itself is refused above, but anything over it is accepted; a refusal would appear
    // here as −1.
    EXPECT_GT(power_of(design(0.4, 0.1, 0.1, 3.0001)), 0);
}

TEST(PearsonTwoDependentCommon, TheDeterminantMayBeZeroWithinRounding) {
    // ρ_ab = ρ_ac = 0.6: the determinant 0.28 + 0.72·ρ_bc − ρ_bc² is zero at
    // ρ_bc = −0.28 and falls with slope 1.28 below it.
    const auto det = [](double bc) { return 1 - 0.36 - 0.36 - bc * bc + 2 * 0.6 * 0.6 * bc; };
    // Keeps 14 characters, the length of "correlation_bc", which cuts the message down to the
    // input it names. The shorter "power", which stands for a call that succeeded, passes through
    // whole.
    const auto at = [](double bc) {
        return refusal_of(method.power(design(0.6, 0, bc).context())).substr(0, 14);
    };
    const double edge = -0.28;
    EXPECT_NEAR(det(edge), 0, 1e-15);
    // Steps from the edge by the wanted determinant divided by the slope, after taking off the
    // rounding left at the edge. That moves ρ_bc by about 7.8e-14 here and 7.8e-12 on the next
    // line, giving determinants ten times smaller and ten times larger than the 1e-12 tolerance in
    // `power`.
    const double accepted = edge + (-1e-13 - det(edge)) / 1.28;
    const double refused = edge + (-1e-11 - det(edge)) / 1.28;
    EXPECT_NEAR(det(accepted), -1e-13, 1e-15);
    EXPECT_NEAR(det(refused), -1e-11, 1e-15);
    EXPECT_EQ(at(accepted), "power");
    EXPECT_EQ(at(refused), "correlation_bc");
}

TEST(PearsonTwoDependentCommon, ConvertsTheEffect) {
    Inputs in;
    in.nums = {{"correlation_ab", 0.4}, {"correlation_ac", 0.71157}};
    // Dereferenced twice: once for the expected result, once for the optional inside it.
    EXPECT_NEAR(**method.to_canonical("effect", "correlation_ac", in.values()), 0.31157, 1e-15);
    in.nums.erase("correlation_ab");
    // The call succeeds but holds no number, so a missing ρ_ab is distinct from the errors for an
    // unknown variant or group below.
    EXPECT_FALSE(*method.to_canonical("effect", "correlation_ac", in.values()));
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "ratio", in.values())),
              "unknown_parameterisation");
    EXPECT_EQ(refusal_of(method.to_canonical("spread", "difference", in.values())),
              "unknown_parameterisation");
    Inputs back;
    back.nums = {{"correlation_ab", 0.4}, {"difference", 0.25}};
    EXPECT_EQ(method.from_canonical("effect", "correlation_ac", back.values()),
              (std::vector<IdValue>{{"correlation_ac", 0.65}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", back.values()),
              (std::vector<IdValue>{{"difference", 0.25}}));
}

// ρ_ac is not among the values, so the 0.5 in the text shows that it was rebuilt from 0.4 and 0.1.
// Unpooled and one-sided are chosen because they are not the defaults, which proves the choices
// reach the sentence.
TEST(PearsonTwoDependentCommon, TheSentenceNamesTheTestAndTheDropout) {
    CanonicalSet values;
    values.nums = {
        {"correlation_ab", 0.4}, {"difference", 0.1}, {"correlation_bc", 0.1}, {"alpha", 0.05}};
    const IdMap<std::string> variants;
    const IdMap<std::string> choices{{"test_type", "unpooled"}, {"tails", "one_sided"}};
    const Reported reported{Selection{variants, choices}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1333, 1482),
                                   reported, 0.9),
              "A single-group design measuring three variables on 1333 subjects (1482 recruited "
              "after dropout inflation) detects a correlation of a with c of 0.5 against a "
              "correlation of a with b of 0.4 (a difference of 0.1), when b and c correlate at "
              "0.1, with 90.0% power at a one-sided significance level of 0.05, by Steiger's "
              "unpooled Fisher-z Z-test for dependent correlations.");
}

// Rendering comes first and the check for missing keys last, so every text has to be produced in
// between. The values are left empty because only the wording matters: the numbers become NaN, and
// the loops cover both test names with both sidedness words.
TEST(PearsonTwoDependentCommon, EveryTextHasItsFrenchForm) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    CanonicalSet values;
    const IdMap<std::string> none;
    for (const char* test : {"pooled", "unpooled"}) {
        for (const char* tails : {"two_sided", "one_sided"}) {
            const IdMap<std::string> choices{{"test_type", test}, {"tails", tails}};
            method.justification(values, contract_inputs::solved("participants", 10, 12),
                                 Reported{Selection{none, choices}, {}}, 0.8);
        }
    }
    // One input for each refusal worded in `power`: ρ_ac reaching 1, a determinant of −1.17, and 3
    // subjects. The results are discarded, since rendering the message is the purpose.
    for (const Inputs& in : {design(0.5, 0.5, 0.1), design(0.8, 0, -0.5), design(0.4, 0.1, 0.1, 3)})
        (void)method.power(in.context());
    Inputs test = design(0.4, 0.1, 0.1);
    // Reaches the refusal in `pooled_of`, whose key sits under "methods.correlation" and not under
    // the method's own name, hence the second check on that prefix below.
    test.choices = {{"test_type", "exact"}};
    (void)method.power(test.context());
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.correlation");
}

TEST(PearsonTwoDependentCommon, PublishedExamplesReproduce) {
    // 29 is the 3 × 3 × 3 grid plus the size and the detectable difference, so an example lost
    // from the list fails the test as well.
    catalogue_checks::expect_examples_reproduced(id, 29);
}

}  // namespace
}  // namespace sorvelt::correlation
