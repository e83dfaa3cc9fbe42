// Population bioequivalence through its contract and the catalogue: Ruda's
// worked example, the constant-scaled criterion, a criterion at zero and its
// ceiling, the two-subject floor, the sign of δ, the degenerate ζ and the
// order of the refusals, the derived rows, the sentence in English and
// French, and the published examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/population_be/population_be.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using population_be::criterion;
using refusal_text::refusal_of;

// One constant instance serves all the tests below; what varies between them is the inputs.
const PopulationBioequivalence method;
constexpr std::string_view id = "pharma-population-be";
constexpr std::string_view axis = population_be::size_axis;

// The worked example of §10.3.1 at the defaults of θ_PBE and σ₀.
Inputs worked() {
    // Returns a fresh set on each call, so a test can change or erase entries without affecting
    // another. No size is set: the tests add one or solve for it.
    Inputs in;
    in.nums = {{"mean_difference", 0},
               {"sd_between_test", 0.4},
               {"sd_between_reference", 0.4},
               {"sd_within_test", 0.1},
               {"sd_within_reference", 0.1},
               {"between_subject_correlation", 0.75},
               {"theta_pbe", 1.7448},
               {"sigma_0", 0.2},
               {"alpha", 0.05}};
    return in;
}

// Takes the inputs by value, so the size it sets stays out of the caller's copy. The size is a
// double because several tests probe between whole numbers. A refusal is recorded with its text
// and returned as −1, which no power can equal.
double power_at(Inputs in, double n) {
    in.sizes = {{std::string(axis), n}};
    const auto power = method.power(in.context());
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(-1);
}

TEST(PopulationBioequivalence, RudasWorkedExample) {
    const auto c = criterion(worked().nums);
    ASSERT_TRUE(c);
    // With δ 0 and both total variances 0.4² + 0.1² = 0.17, the difference of variances cancels
    // and λ is −1.7448·0.17 = −0.296616.
    EXPECT_NEAR(c->lambda, -0.296616, 1e-12);
    // The expected ζ is written to six decimals, so the tolerance is half a unit of the sixth.
    EXPECT_NEAR(c->zeta, 0.167580, 5e-7);
    EXPECT_NEAR(c->var_total_test, 0.17, 1e-15);
    EXPECT_NEAR(c->var_total_reference, 0.17, 1e-15);
    EXPECT_NEAR(c->theta_at_values, 0, 1e-15);
    EXPECT_TRUE(c->reference_scaled);
    // Equation 10.11 gives 11.78 before rounding.
    EXPECT_LT(power_at(worked(), 11.77), 0.8);
    // Together with the line before, this brackets the unrounded size between 11.77 and 11.78, a
    // tighter check than the whole size of 12 gives.
    EXPECT_GT(power_at(worked(), 11.78), 0.8);
    // By hand: 0.296616·√(11/0.16758) = 2.403, less z₀.₉₅ = 1.645, leaves 0.758, and Φ(0.758) =
    // 0.776. One more subject per sequence raises the argument to 0.865 and the power to 0.8065.
    EXPECT_NEAR(power_at(worked(), 11), 0.7759, 5e-5);
    EXPECT_NEAR(power_at(worked(), 12), 0.8065, 5e-5);
    EXPECT_EQ(worked().solve(method, 0.8).value_or(-1), 12);
}

// With σ_BR at 0 the reference's total variance is 0.1² = 0.01, below σ₀² = 0.04. The resulting λ
// is positive (0.090208), so this test looks at the criterion alone and solves no size.
TEST(PopulationBioequivalence, AReferenceBelowTheConstantIsConstantScaled) {
    Inputs in = worked();
    in.nums["sd_between_reference"] = 0;
    const auto c = criterion(in.nums);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->reference_scaled);
    // M = σ₀² = 0.04 and a = 1.
    EXPECT_NEAR(c->lambda, 0.17 - 0.01 - 1.7448 * 0.04, 1e-15);
    // The numerator 0.17 − 0.01 is divided by σ₀² and not by the reference's 0.01, which would
    // give 16 where 4 is expected.
    EXPECT_NEAR(c->theta_at_values, 0.16 / 0.04, 1e-12);
    // σ₀² is a constant and adds no variance, so σ²_TR enters with weight 1; under reference
    // scaling the weight would be 1 + θ_PBE. With δ and σ_BR both 0, the squares of the two total
    // variances are all that remains.
    EXPECT_NEAR(c->zeta, 0.17 * 0.17 + 0.01 * 0.01, 1e-15);
}

TEST(PopulationBioequivalence, ACriterionAtZeroOrAboveHasTheCeilingAlpha) {
    // Constant-scaled at σ₀ 0.5 and θ 1: δ² = θσ₀² = 0.25 makes λ exactly 0.
    Inputs in = worked();
    in.nums["sigma_0"] = 0.5;
    in.nums["theta_pbe"] = 1;
    in.nums["mean_difference"] = 0.5;
    const auto c = criterion(in.nums);
    ASSERT_TRUE(c);
    // Compared exactly because zero is the boundary under test: λ = 0 has to count as not met, and
    // even a tiny negative residue would take away the ceiling.
    EXPECT_EQ(c->lambda, 0);
    const Analysis analysis{Frame::equality(), 0.05, Direction::higher_better};
    const auto ceiling = method.power_ceiling(in.context(analysis), axis);
    ASSERT_TRUE(ceiling);
    // At λ = 0 the term that grows with n vanishes and the power is Φ(−z₀.₉₅) = 0.05 at any size,
    // so the ceiling is the level itself.
    EXPECT_EQ(ceiling->value, 0.05);
    EXPECT_EQ(ceiling->message,
              "the values entered do not meet the population bioequivalence criterion (the "
              "linearised criterion λ is 0, and only a negative λ is bioequivalent), so no number "
              "of subjects can show it: the power never exceeds the significance level. Check the "
              "difference of means, the variances and the limit θ_PBE");
    // The ceiling belongs to the subjects per sequence; another axis gets none, though the
    // criterion is just as unmet.
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), "other_axis"));
    // The power still answers, at the level.
    EXPECT_NEAR(power_at(in, 40), 0.05, 1e-15);
    // Slightly negative: no ceiling, and a large size.
    in.nums["mean_difference"] = 0.49;
    // Here λ = 0.49² − 0.25 = −0.0099. The ceiling depends on the sign of λ, not on how close it
    // is to zero.
    EXPECT_FALSE(method.power_ceiling(in.context(analysis), axis));
    // The size grows as ζ·(z₀.₉₅ + z₀.₈)²/λ², so a λ this near to zero makes it very large but
    // still finite.
    EXPECT_GT(in.solve(method, 0.8).value_or(-1), 1000);
}

// Runs a whole computation instead of calling the method, to show that an unreachable target ends
// in a refusal quoting the ceiling. With δ 0.8, λ = 0.64 − 0.296616 = 0.343384, which is positive.
TEST(PopulationBioequivalence, TheCeilingStopsTheSearchThroughTheCatalogue) {
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values = population_be::values(0.4, 0.4, 0.1, 0.1, 0.8);
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind_name(), "no_solution");
    EXPECT_NE(result.error().text().find("cannot exceed 0.05"), std::string::npos)
        << result.error().text();
}

// δ enters the criterion and its variance as a square, so the results are compared with exact
// equality and no tolerance.
TEST(PopulationBioequivalence, TheSignOfTheDifferenceDoesNotMatter) {
    Inputs up = worked();
    Inputs down = worked();
    up.nums["mean_difference"] = 0.1;
    down.nums["mean_difference"] = -0.1;
    EXPECT_EQ(criterion(up.nums)->lambda, criterion(down.nums)->lambda);
    EXPECT_EQ(criterion(up.nums)->zeta, criterion(down.nums)->zeta);
    EXPECT_EQ(power_at(up, 20), power_at(down, 20));
    // The two fallbacks differ, so a pair of failed solves cannot pass as equal.
    EXPECT_EQ(up.solve(method, 0.8).value_or(-1), down.solve(method, 0.8).value_or(-2));
}

TEST(PopulationBioequivalence, EqualBetweenSDsAtCorrelationOneDropTheInteraction) {
    // Cell r1-1, printed 37 per sequence at ρ 0.75 and 36 at ρ 1: Equation
    // 10.11 gives 36.71 and 36.41, which Ruda rounds to nearest and the
    // engine rounds up to the smallest size that reaches the power.
    Inputs in = worked();
    in.nums["sd_between_test"] = in.nums["sd_between_reference"] = 0.1;
    in.nums["sd_within_reference"] = 0.4;
    in.nums["mean_difference"] = 0.4726;
    // A size of 36.5 lies between the two unrounded answers, so it separates the correlations
    // where the whole sizes do not: both solves give 37.
    EXPECT_LT(power_at(in, 36.5), 0.8);
    EXPECT_EQ(in.solve(method, 0.8).value_or(-1), 37);
    in.nums["between_subject_correlation"] = 1;
    EXPECT_GT(power_at(in, 36.5), 0.8);
    EXPECT_EQ(in.solve(method, 0.8).value_or(-1), 37);
    // σ²_D = 0: ζ keeps only the total variances and the within terms.
    const double d2 = 0.4726 * 0.4726;
    // Term by term: σ²_TT = 0.02; 2.7448 = 1 + θ_PBE is the weight of σ²_TR = 0.17 under reference
    // scaling; 0.0001 is σ²_BT·σ²_BR; 0.01 and 0.16 are the within-subject variances, which δ²
    // multiplies.
    EXPECT_NEAR(
        criterion(in.nums)->zeta,
        0.02 * 0.02 + 2.7448 * 2.7448 * 0.17 * 0.17 - 2 * 2.7448 * 0.0001 + 2 * d2 * (0.01 + 0.16),
        1e-14);
}

// A refusal reports the first problem met, and the criterion is formed before the size is looked
// at. The cases therefore carry a valid size unless the size is what they test.
TEST(PopulationBioequivalence, RefusesInTheOrderItReads) {
    // Erases one entry from a complete set, so the refusal expected is the one for that entry.
    const auto without = [](std::string_view name) {
        Inputs in = worked();
        in.nums.erase(std::string(name));
        in.sizes = {{std::string(axis), 10}};
        return in;
    };
    // No within-subject variability and perfectly correlated formulations,
    // constant-scaled: ζ is exactly zero.
    Inputs flat = worked();
    // Both total variances are 0.01, below σ₀² = 0.04, so their weights are 1 and the squares
    // 0.0001 + 0.0001 are cancelled by the covariance term 2·0.0001.
    flat.nums["sd_between_test"] = flat.nums["sd_between_reference"] = 0.1;
    flat.nums["sd_within_test"] = flat.nums["sd_within_reference"] = 0;
    flat.nums["between_subject_correlation"] = 1;
    flat.sizes = {{std::string(axis), 10}};
    // Limits or a constant large enough for θ_PBE·max(σ₀², σ²_TR) to overflow
    // made λ −∞, which passed every test of bioequivalence at two subjects.
    Inputs huge_constant = worked();
    // A finite entry whose square is beyond the range of a double, so the overflow is in σ₀² and
    // the refusal names sigma_0.
    huge_constant.nums["sigma_0"] = 1.4e308;
    huge_constant.sizes = {{std::string(axis), 10}};
    Inputs huge_limit = worked();
    // σ₀² is about 1.04e7 and still finite; it is the product with θ_PBE that overflows. At the
    // default σ₀ the multiplier would be 0.17 and 1.4e308 would not overflow, hence the raised
    // constant.
    huge_limit.nums["sigma_0"] = 3230;
    huge_limit.nums["theta_pbe"] = 1.4e308;
    huge_limit.sizes = {{std::string(axis), 10}};
    Inputs huge_difference = worked();
    // δ² would be 1e400, so the refusal names the difference of means.
    huge_difference.nums["mean_difference"] = 1e200;
    huge_difference.sizes = {{std::string(axis), 10}};
    const std::string overflow =
        ": the criterion overflows at these values: the difference of means, a standard "
        "deviation, the limit θ_PBE or the constant σ₀ is far too large";
    Inputs no_size = worked();
    Inputs few = worked();
    // Just below the floor of two, and not a whole number: the unrounded size is what gets tested.
    few.sizes = {{std::string(axis), 1.9}};
    // The expected text starts with the parameter that is refused, so the table checks which input
    // is named as well as the wording.
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"difference", without("mean_difference"), "missing mean_difference"},
        {"correlation", without("between_subject_correlation"),
         "missing between_subject_correlation"},
        {"sigma_0", without("sigma_0"), "missing sigma_0"},
        {"degenerate", flat,
         "sd_within_test: the moment estimator of the criterion has no variance at these values "
         "(no within-subject variability and perfectly correlated formulations), so Equation "
         "10.11 has nothing to size"},
        {"huge sigma_0", huge_constant, "sigma_0" + overflow},
        {"huge theta_pbe", huge_limit, "theta_pbe" + overflow},
        {"huge difference", huge_difference, "mean_difference" + overflow},
        {"no size", no_size, "missing participants_per_sequence"},
        {"1.9 per sequence", few,
         "participants_per_sequence: the variance estimators need at least two subjects per "
         "sequence"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
    // Exactly two subjects per sequence is accepted, and since λ is negative the power is above
    // the level even there.
    EXPECT_GT(power_at(worked(), 2), 0.05);
    // A criterion that cannot be formed derives nothing and has no ceiling.
    EXPECT_TRUE(method.derived_extras(flat.values(), flat.sizes).empty());
    // No ceiling here does not mean that the criterion is met: λ could not be formed, and power()
    // is where the reason is given.
    EXPECT_FALSE(method.power_ceiling(flat.context(), axis));
}

// The rows are compared as one ordered list of printed values, so a change of order, name or
// rounding shows up. The total is 2·12 = 24.
TEST(PopulationBioequivalence, DerivesTheCriterionThenTheTotal) {
    const Inputs in = worked();
    const IdMap<double> solved{{std::string(axis), 12}};
    std::vector<std::string> rows;
    for (const DerivedExtra& row : method.derived_extras(in.values(), solved))
        rows.push_back(row.id + "=" + engine::format_num_en(row.value));
    EXPECT_EQ(rows, (std::vector<std::string>{"lambda=-0.296616", "theta_at_values=0",
                                              "var_total_test=0.17", "var_total_reference=0.17",
                                              "zeta=0.16758", "participants_total=24"}));
    // Without a size the five rows of the criterion remain and the total is left out.
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 5u);
}

// Supplies reported rows for σ₀ and θ_PBE alone, so the SDs, δ and ρ in the sentence come from the
// canonical numbers. The achieved power of 0.80652 is expected to print as 80.7%.
std::string sentence_of(const CanonicalSet& values, const DesignSize& size) {
    using reported_rows::row;
    const IdMap<std::string> none;
    const std::vector<AssumptionRow> rows{row("sigma_0", 0.2, "0.2"),
                                          row("theta_pbe", 1.7448, "1.7448")};
    return method.justification(values, size, Reported{Selection{none, none}, rows}, 0.80652);
}

TEST(PopulationBioequivalence, TheSentenceNamesTheScalingAndTheRecruitment) {
    CanonicalSet values;
    values.nums = worked().nums;
    // The last two arguments are the analysed and the recruited size; 24 in total follows from the
    // 12.
    EXPECT_EQ(sentence_of(values, contract_inputs::solved(axis, 12, 14)),
              "A two-sequence, two-period crossover requires 12 subjects per sequence (14 "
              "recruited per sequence after dropout inflation), 24 in total, to show population "
              "bioequivalence with 80.7% power, the 95% upper confidence bound of the linearised "
              "criterion (one-sided significance level 0.05) falling below zero at a limit θ_PBE "
              "of 1.7448 (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.3, Equation 10.11). It assumes "
              "a difference of 0 between the formulations' means on the log scale, "
              "between-subject standard deviations of 0.4 (test) and 0.4 (reference), "
              "within-subject standard deviations of 0.1 (test) and 0.1 (reference), and a "
              "between-subject correlation of 0.75; the criterion is reference-scaled, the "
              "reference's total standard deviation being at least σ₀ = 0.2. The constraint that "
              "the observed ratio of geometric means lie within 80–125% is not part of this "
              "calculation.");
    // The reference's total SD becomes 0.1, below σ₀ = 0.2, which selects the other scaling
    // clause.
    values.nums["sd_between_reference"] = 0;
    const std::string constant = sentence_of(values, contract_inputs::solved(axis, 12));
    // With no recruited size the comma must follow "per sequence" directly, which shows that the
    // empty clause leaves no stray space.
    EXPECT_NE(constant.find("per sequence, 24 in total"), std::string::npos);
    EXPECT_NE(constant.find("the criterion is constant-scaled, the reference's total standard "
                            "deviation being below σ₀ = 0.2."),
              std::string::npos);
    // A criterion that cannot be formed falls back to the constant-scaled clause.
    values.nums.erase("sd_within_test");
    EXPECT_NE(sentence_of(values, contract_inputs::solved(axis, 12)).find("constant-scaled"),
              std::string::npos);
}

TEST(PopulationBioequivalence, EveryTextHasItsFrenchForm) {
    // The named variable holds the French setting until the end of the test; a temporary would
    // drop it at once.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values = population_be::values(0.4, 0.4, 0.1, 0.1, 0);
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "Un plan croisé à deux séquences et deux périodes requiert 12 sujets par séquence"))
        << result->justification;
    // From here to the final checks the results are thrown away: the calls are made so that their
    // texts are looked up in French, and they have to come before the check for missing keys.
    Inputs in = worked();
    // Makes λ = 1 − 0.296616, which is positive, so that power_ceiling() writes its message.
    in.nums["mean_difference"] = 1;
    method.power_ceiling(in.context(), axis);
    method.derived_extras(in.values(), {{std::string(axis), 4}});
    CanonicalSet values;
    values.nums = in.nums;
    sentence_of(values, contract_inputs::solved(axis, 12, 14));
    // With the two lines that follow, this makes ζ zero, so power() answers with the refusal for
    // an estimator without variance, even though the size of 1 is also too small.
    in.nums["sd_within_test"] = in.nums["sd_within_reference"] = 0;
    in.nums["sd_between_test"] = in.nums["sd_between_reference"] = 0.1;
    in.nums["between_subject_correlation"] = 1;
    in.sizes = {{std::string(axis), 1}};
    method.power(in.context());
    in = worked();
    // The inputs were reset first because the refusal over ζ would otherwise come before the one
    // over the size.
    in.sizes = {{std::string(axis), 1}};
    method.power(in.context());
    french_texts::expect_no_missing_keys(method);
    french_texts::expect_no_missing_keys("methods.pharma.aggregate");
}

TEST(PopulationBioequivalence, PublishedExamplesReproduce) {
    // The count is 53·2 sizes, 51 criteria and the worked example. A new table row adds three, or
    // two if its λ is set aside, and this number has to follow.
    catalogue_checks::expect_examples_reproduced(id, 158);
}

}  // namespace
}  // namespace sorvelt::pharma
