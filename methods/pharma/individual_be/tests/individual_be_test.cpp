// Individual bioequivalence through its contract and the catalogue: the
// defaults in both designs with their certified powers around the size, the
// below-half refusals, the constant-scaled row with Ruda's floor, the target
// powers refused, a criterion at zero, the cap, the sign of δ, the order of
// the refusals, the derived rows, the sentence in English and French, and
// the published examples.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/individual_be/individual_be.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using individual_be::Ibe;
using refusal_text::refusal_of;

// One const instance serves the direct tests, so no test can leave state in it for the next. The
// tests through the catalogue reach the method by its id instead.
const IndividualBioequivalence method;
constexpr std::string_view id = "pharma-individual-be";
constexpr std::string_view axis = individual_be::size_axis;

// The schema's defaults in the given design.
Inputs defaults(std::string_view design = "crossover_2x4") {
    // No size is set here. A test of the power must add one, while a test of the design search
    // leaves it out because the size is the result.
    Inputs in;
    in.nums = {{"mean_difference", 0},  {"sd_interaction", 0},
               {"sd_within_test", 0.2}, {"sd_within_reference", 0.2},
               {"theta_ibe", 2.4948},   {"sigma_0", 0.2},
               {"alpha", 0.05}};
    in.choices = {{"design", std::string(design)}};
    return in;
}

// The inputs are taken by value, so setting the size here leaves the caller's copy unchanged and
// the same inputs can be tried at several sizes.
std::expected<double, ComputeError> power_at(Inputs in, double n) {
    in.sizes = {{std::string(axis), n}};
    return method.power(in.context());
}

std::expected<Design, ComputeError> design_for(const Inputs& in, double goal) {
    return method.design(in.context(), goal);
}

// A refusal fails the expectation with its text and then yields −1, which no real size equals. The
// test carries on without reading a value that is not there.
double size_of(const Inputs& in, double goal = 0.8) {
    const auto d = design_for(in, goal);
    EXPECT_TRUE(d) << refusal_of(d, "design");
    return d ? d->sizes.at(std::string(axis)) : -1;
}

// Each design is pinned from both sides of the 80% target. Four periods give 0.7909 at 12 and
// 0.8179 at 13, so 13 is the least size; three periods give 0.7836 at 14 and 0.8087 at 15, so 15
// is.
TEST(IndividualBioequivalence, TheDefaultsInBothDesigns) {
    const auto four = Ibe::read(defaults().nums, "crossover_2x4");
    ASSERT_TRUE(four);
    EXPECT_TRUE(four->four_period);
    // σ_WR equal to σ₀ is reference-scaled.
    EXPECT_TRUE(four->reference_scaled());
    // With δ and σ_D at zero and equal within-subject variances, only the scaled limit remains:
    // −2.4948 × 0.2² = −0.099792.
    EXPECT_NEAR(four->gamma(), -0.099792, 1e-15);
    // Both within-subject variances are 0.2² = 0.04. The four-period contrast comes to that same
    // 0.04 and the three-period one below to 0.06, one and a half times as much, which is why the
    // shorter design needs more subjects.
    EXPECT_NEAR(four->var_contrast(), 0.04, 1e-15);
    EXPECT_EQ(size_of(defaults()), 13);
    EXPECT_NEAR(*power_at(defaults(), 12), 0.7909, 5e-5);
    EXPECT_NEAR(*power_at(defaults(), 13), 0.8179, 5e-5);
    const Inputs three = defaults("extra_reference_2x3");
    EXPECT_NEAR(Ibe::read(three.nums, "extra_reference_2x3")->var_contrast(), 0.06, 1e-15);
    EXPECT_EQ(size_of(three), 15);
    EXPECT_NEAR(*power_at(three, 14), 0.7836, 5e-5);
    EXPECT_NEAR(*power_at(three, 15), 0.8087, 5e-5);
}

TEST(IndividualBioequivalence, TooSmallADesignCertifiesNoPower) {
    // Two and three subjects pass the floor of two that the variance estimators need, so what
    // refuses them is the criterion failing to certify one half.
    for (const double n : {2.0, 3.0}) {
        EXPECT_EQ(refusal_of(power_at(defaults(), n)),
                  "participants_per_sequence: at " + engine::format_num_en(n) +
                      " subjects per sequence the criterion of Equation 10.18 does not certify "
                      "even a 50% power, and the power it reports starts there: the design is "
                      "far too small for these values");
    }
    // A very large design certifies ten nines, never 1.
    EXPECT_EQ(*power_at(defaults(), 1e6), 0.9999999999);
}

// γ is the same as for the defaults, since the two within-subject variances cancel and σ₀ still
// sets the limit: 0.0225 − 0.0225 − 2.4948 × 0.04 = −0.099792. The smaller variances alone bring
// the size down from 13 to 4.
TEST(IndividualBioequivalence, AConstantScaledRowBelowRudasFloor) {
    // Row r1: σ_WT = σ_WR = 0.15, below σ₀.
    Inputs in = defaults();
    in.nums["sd_within_test"] = in.nums["sd_within_reference"] = 0.15;
    const auto ibe = Ibe::read(in.nums, "crossover_2x4");
    EXPECT_FALSE(ibe->reference_scaled());
    EXPECT_NEAR(ibe->gamma(), -0.099792, 1e-15);
    EXPECT_EQ(size_of(in), 4);
    in.choices["design"] = "extra_reference_2x3";
    EXPECT_EQ(size_of(in), 5);
    const IdMap<double> four{{std::string(axis), 4}};
    // Rows 0 and 1 hold the criterion, and the size rows follow. The recommendation is max(4, 10)
    // = 10, but the total stays with the size given, 2 × 4 = 8, and not with the recommended one.
    const auto rows = method.derived_extras(in.values(), four);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].id, "recommended_per_sequence");
    EXPECT_EQ(rows[2].value, 10);
    EXPECT_EQ(rows[3].value, 8);
}

// Both ends are excluded: a target of exactly 0.5 and one of exactly 1 are refused. The last line
// shows that refusal_of returns its second argument when there is no refusal, so "design" there
// means that 0.8 was accepted.
TEST(IndividualBioequivalence, TheTargetPowerLiesAboveOneHalfAndBelowOne) {
    const std::string refused =
        "power_target: the criterion sizes a design for a power above 50% and below 100%";
    EXPECT_EQ(refusal_of(design_for(defaults(), 0.5), "design"), refused);
    EXPECT_EQ(refusal_of(design_for(defaults(), 1), "design"), refused);
    EXPECT_EQ(refusal_of(design_for(defaults(), 0.8), "design"), "design");
}

// Halves and quarters are exact in binary, so γ is exactly zero and can be compared with
// EXPECT_EQ. Zero must be refused like a positive value, by the power and by the design search
// alike.
TEST(IndividualBioequivalence, ACriterionAtZeroIsNotBioequivalent) {
    // σ_D = σ_WT = σ_WR = σ₀ = 0.5 at θ 1: γ = 0.25 + 0.25 − 0.25 − 0.25 = 0.
    Inputs in = defaults();
    for (const char* sd : {"sd_interaction", "sd_within_test", "sd_within_reference", "sigma_0"})
        in.nums[sd] = 0.5;
    in.nums["theta_ibe"] = 1;
    ASSERT_EQ(Ibe::read(in.nums, "crossover_2x4")->gamma(), 0);
    const std::string refused =
        "sd_within_reference: the values entered do not meet the individual bioequivalence "
        "criterion (the linearised criterion γ is 0, and only a negative γ is bioequivalent), so "
        "no number of subjects can show it. Check the difference of means, the variances and the "
        "limit θ_IBE";
    // The power is asked for at 20 subjects, a size well above the floor, so the criterion is the
    // only reason left to refuse.
    EXPECT_EQ(refusal_of(power_at(in, 20)), refused);
    EXPECT_EQ(refusal_of(design_for(in, 0.8), "design"), refused);
    // Just below zero the search reaches its cap.
    in.nums["sd_interaction"] = 0.4999;
    // σ_D = 0.4999 gives 0.24990001 + 0.25 − 0.25 − 0.25 = −0.00009999, printed as −0.0001. The
    // criterion is now met, so the values are no longer refused; the search runs up to 100000 per
    // sequence and ends in "no_solution", another kind of error with its own text.
    const auto far = design_for(in, 0.8);
    ASSERT_FALSE(far);
    EXPECT_EQ(far.error().kind_name(), "no_solution");
    EXPECT_NE(far.error().text().find("no design of up to 100000 subjects per sequence meets "
                                      "Equation 10.18: the criterion γ = \u22120.0001 is too close to "
                                      "zero for the variances entered"),
              std::string::npos)
        << far.error().text();
}

// The difference enters the criterion squared: 0.05 and −0.05 both add 0.0025, giving γ =
// −0.097292. The results are compared for exact equality, not within a tolerance, because the sign
// has to vanish before any rounding can differ.
TEST(IndividualBioequivalence, TheSignOfTheDifferenceDoesNotMatter) {
    Inputs up = defaults();
    Inputs down = defaults();
    up.nums["mean_difference"] = 0.05;
    down.nums["mean_difference"] = -0.05;
    const auto a = Ibe::read(up.nums, "crossover_2x4");
    const auto b = Ibe::read(down.nums, "crossover_2x4");
    EXPECT_EQ(a->gamma(), b->gamma());
    EXPECT_EQ(a->u(20, 0.05), b->u(20, 0.05));
    EXPECT_EQ(size_of(up), size_of(down));
}

// When several inputs are wrong, the refusal names the first one in reading order, and this table
// fixes that order. Changing the order of the checks changes the message a user sees, even if the
// same inputs are refused.
TEST(IndividualBioequivalence, RefusesInTheOrderItReads) {
    // A valid size of 10 is set so that the erased number is the only thing missing.
    const auto without = [](std::string_view name) {
        Inputs in = defaults();
        in.nums.erase(std::string(name));
        in.sizes = {{std::string(axis), 10}};
        return in;
    };
    // This input is wrong twice: δ = 1 makes γ = 1 − 0.099792, which is positive, and 1.5 subjects
    // lie below the floor of two. The expected text names the size, which shows that it is checked
    // before the criterion.
    Inputs not_met = defaults();
    not_met.nums["mean_difference"] = 1;
    not_met.sizes = {{std::string(axis), 1.5}};
    // Values whose criterion overflows once printed "γ is inf" as not bioequivalent.
    const auto huge = [](std::initializer_list<std::pair<const char*, double>> set) {
        Inputs in = defaults();
        for (const auto& [name, value] : set) in.nums[name] = value;
        in.sizes = {{std::string(axis), 10}};
        return in;
    };
    // The message is the same for each overflow; only the input named in front of it differs. An
    // excessive within-test deviation is reported under mean_difference, as an excessive
    // difference is. For theta_ibe the value 1e308 is still finite, and it is the product with σ₀²
    // = 1e6 that overflows.
    const std::string overflow =
        ": the criterion overflows at these values: the difference of means, a standard "
        "deviation, the limit θ_IBE or the constant σ₀ is far too large";
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"interaction", without("sd_interaction"), "missing sd_interaction"},
        {"difference", without("mean_difference"), "missing mean_difference"},
        {"sigma_0", without("sigma_0"), "missing sigma_0"},
        {"huge difference", huge({{"mean_difference", 8.17e307}, {"sigma_0", 1671}}),
         "mean_difference" + overflow},
        {"huge within-test SD", huge({{"sd_within_test", 3.65e307}}), "mean_difference" + overflow},
        {"huge sigma_0", huge({{"sigma_0", 1e200}}), "sigma_0" + overflow},
        {"huge theta_ibe", huge({{"theta_ibe", 1e308}, {"sigma_0", 1000}}),
         "theta_ibe" + overflow},
        {"no size", defaults(), "missing participants_per_sequence"},
        // The floor of two comes before the criterion.
        {"1.5 per sequence", not_met,
         "participants_per_sequence: the variance estimators need at least two subjects per "
         "sequence"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
    // The target of 0.3 would be refused too, but the missing limit is reported first: the inputs
    // are read before the target is judged.
    EXPECT_EQ(refusal_of(design_for(without("theta_ibe"), 0.3), "design"), "missing theta_ibe");
    // Derived rows have no way to refuse, so a missing input gives an empty list instead of an
    // error.
    EXPECT_TRUE(method.derived_extras(without("sd_within_test").values(), {}).empty());
}

// The rows are compared as one ordered list, so a change of order fails as a change of value does.
// At 13 subjects the recommendation is max(13, 10) = 13 and the total is 2 × 13 = 26.
TEST(IndividualBioequivalence, DerivesTheCriterionThenTheSizes) {
    const Inputs in = defaults();
    std::vector<std::string> rows;
    for (const DerivedExtra& row : method.derived_extras(in.values(), {{std::string(axis), 13}}))
        rows.push_back(row.id + "=" + engine::format_num_en(row.value));
    EXPECT_EQ(rows,
              (std::vector<std::string>{"gamma=-0.099792", "var_contrast=0.04",
                                        "recommended_per_sequence=13", "participants_total=26"}));
    // Without a size only the first two rows remain, as γ and the contrast's variance do not
    // depend on it.
    EXPECT_EQ(method.derived_extras(in.values(), {}).size(), 2u);
}

// The request carries no size, so the catalogue has to solve for it, and it must arrive at the 15
// subjects and the power of 0.8087 that the method gives when called directly. The sentence prints
// that power to one decimal, 80.9%.
TEST(IndividualBioequivalence, ThroughTheCatalogue) {
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values = individual_be::values(0, 0.2, 0.2, 0, "extra_reference_2x3");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed(axis), 15);
    EXPECT_NEAR(result->achieved.get("power").value_or(-1), 0.8087, 5e-5);
    EXPECT_TRUE(result->justification.starts_with(
        "A two-sequence, three-period extra-reference design (TRR/RTR) requires 15 subjects per "
        "sequence, 30 in total, to show individual bioequivalence with 80.9% power"))
        << result->justification;
    // The detectable effect is refused with the criterion's reason.
    request.target = InferenceTarget::detectable_effect;
    // The same request is used again with only its target changed, so the refusal cannot come from
    // the values, which have just been accepted.
    const auto refused = catalogue_checks::facade().compute(request);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().text().find("The mean difference is something individual "
                                          "bioequivalence tolerates"),
              std::string::npos)
        << refused.error().text();
}

// The achieved power is a fixed 0.85317, not one computed from the values, so the wording is
// tested apart from the calculation; it prints as 85.3%. Only sigma_0 and theta_ibe have a
// reported row, and the other quantities are quoted from the numbers in values.
std::string sentence_of(const CanonicalSet& values, const DesignSize& size,
                        std::string_view design) {
    using reported_rows::row;
    const IdMap<std::string> none;
    const IdMap<std::string> choices{{"design", std::string(design)}};
    const std::vector<AssumptionRow> rows{row("sigma_0", 0.2, "0.2"),
                                          row("theta_ibe", 2.4948, "2.4948")};
    return method.justification(values, size, Reported{Selection{none, choices}, rows}, 0.85317);
}

// The first sentence is compared in full: at 4 subjects with σ_WR = 0.15 it holds the
// constant-scaled clause and the floor clause, and no recruited one.
TEST(IndividualBioequivalence, TheSentenceNamesTheDesignTheScalingAndTheFloor) {
    CanonicalSet values;
    values.nums = defaults().nums;
    values.nums["sd_within_test"] = values.nums["sd_within_reference"] = 0.15;
    EXPECT_EQ(sentence_of(values, contract_inputs::solved(axis, 4), "crossover_2x4"),
              "A two-sequence, four-period replicated crossover (TRTR/RTRT) requires 4 subjects "
              "per sequence, 8 in total, to show individual bioequivalence with 85.3% power, the "
              "95% upper confidence bound of the linearised criterion (Hyslop, Hsuan and "
              "Holder's, one-sided significance level 0.05) falling below zero at a limit θ_IBE "
              "of 2.4948 (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.4, Equation 10.18). It assumes "
              "a difference of 0 between the formulations' means on the log scale, a "
              "subject-by-formulation standard deviation of 0, and within-subject standard "
              "deviations of 0.15 (test) and 0.15 (reference); the criterion is constant-scaled, "
              "the reference's within-subject standard deviation being below σ₀ = 0.2. The test "
              "is asymptotic, and Ruda recommends at least 10 subjects per sequence rather than 4 "
              "(n* = max(n, 10)). The constraint that the observed ratio of geometric means lie "
              "within 80–125% is not part of this calculation.");
    // Only the reference's deviation is raised to σ₀, while the test's stays at 0.15, so the
    // change of clause shows that the reference alone decides the scaling.
    values.nums["sd_within_reference"] = 0.2;
    const std::string at_ten =
        sentence_of(values, contract_inputs::solved(axis, 10, 12), "extra_reference_2x3");
    EXPECT_TRUE(
        at_ten.starts_with("A two-sequence, three-period extra-reference design "
                           "(TRR/RTR) requires 10 subjects per sequence (12 recruited "
                           "per sequence after dropout inflation), 20 in total"))
        << at_ten;
    // "The constraint" follows directly on "σ₀ = 0.2." here, which shows that at 10 subjects the
    // floor clause is empty and leaves no stray space.
    EXPECT_NE(at_ten.find("the criterion is reference-scaled, the reference's within-subject "
                          "standard deviation being at least σ₀ = 0.2. The constraint"),
              std::string::npos)
        << at_ten;
}

TEST(IndividualBioequivalence, EveryTextHasItsFrenchForm) {
    // The scope is kept in a named variable so that French stays in force until the end of the
    // test; a temporary would end on this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values = individual_be::values(0, 0.15, 0.15, 0, "crossover_2x4");
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "Un plan croisé répliqué à deux séquences et quatre périodes (TRTR/RTRT) requiert 4 "
        "sujets par séquence"))
        << result->justification;
    // From here on the results are dropped on purpose. The calls are made so that each text is
    // rendered in French once, before the last line looks for missing keys; a new clause or
    // refusal needs a call here to be covered.
    CanonicalSet values;
    values.nums = defaults().nums;
    sentence_of(values, contract_inputs::solved(axis, 4, 5), "extra_reference_2x3");
    sentence_of(values, contract_inputs::solved(axis, 4, 5), "crossover_2x4");
    method.derived_extras(defaults().values(), {{std::string(axis), 4}});
    // One subject meets the floor of two, two subjects the refusal below one half, and a target of
    // 1 the refusal of the target.
    power_at(defaults(), 1);
    power_at(defaults(), 2);
    design_for(defaults(), 1);
    Inputs far = defaults();
    // δ = 1 renders the refusal of an unmet criterion. With δ back at zero and θ = 0.0001, γ is
    // −0.000004: negative, but so close to zero that the search renders its message about the cap.
    far.nums["mean_difference"] = 1;
    power_at(far, 10);
    far.nums["mean_difference"] = 0;
    far.nums["theta_ibe"] = 1e-4;
    design_for(far, 0.8);
    french_texts::expect_no_missing_keys(method);
}

TEST(IndividualBioequivalence, PublishedExamplesReproduce) {
    catalogue_checks::expect_examples_reproduced(id, 130);
}

}  // namespace
}  // namespace sorvelt::pharma
