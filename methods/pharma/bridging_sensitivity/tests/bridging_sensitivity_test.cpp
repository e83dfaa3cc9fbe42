// The test of sensitivity through its contract and the catalogue: PASS's
// original study (its pooled SD and t statistic), the size and the two
// probabilities at Δ 0.7 and 1, the index from its components, the result
// entered as a t statistic and back, the degrees of freedom, the refusals in
// their order, the rows and the sentence at unequal allocation, the French
// texts and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const method serves the tests; whatever varies between them is held in their Inputs.
const BridgingSensitivity method;
constexpr std::string_view id = "pharma-bridging-sensitivity";
const std::string axis(bridging_means::size_axis);

// PASS's original study: 30/30, SDs 8.4 and 9.3, D_O −6.7, α 0.05.
Inputs pass_original(double delta) {
    // Neither a bridging size nor an allocation ratio is set. Power is refused until a size is
    // added, and the groups count as equal.
    Inputs in;
    in.nums = {{"original_size_treatment", 30},
               {"original_size_control", 30},
               {"original_sd_treatment", 8.4},
               {"original_sd_control", 9.3},
               {"original_difference", -6.7},
               {"sensitivity_index", delta},
               {"alpha", 0.05}};
    return in;
}

// Takes the inputs by value, so setting the size leaves the caller's copy alone. A refusal fails
// the test with its text and returns −1, which no power can equal.
double power_at(Inputs in, double n) {
    in.sizes = {{axis, n}};
    const auto power = method.power(in.context());
    EXPECT_TRUE(power) << refusal_of(power);
    return power.value_or(-1);
}

// Returns −1 for a row that is not there, a value outside the range of a probability, so a missing
// row fails any comparison with a published figure.
double row_of(const Inputs& in, std::string_view row) {
    for (const DerivedExtra& r : method.derived_extras(in.values(), {}))
        if (r.id == row) return r.value;
    return -1;
}

TEST(BridgingSensitivity, PassesOriginalStudy) {
    const Inputs in = pass_original(0.7);
    // With equal groups the pooled variance is the plain mean of the two: (8.4² + 9.3²)/2 = (70.56
    // + 86.49)/2 = 78.525, whose root is 8.8614.
    EXPECT_NEAR(*bridging_sensitivity::pooled_sd(in.nums), 8.8614332926, 1e-10);
    EXPECT_NEAR(*bridging_sensitivity::original_t(in.nums), -2.9283060158, 1e-10);
    // The solver returns the least whole size that reaches the target; the next line shows that 46
    // gives 0.70923, just over 0.7.
    EXPECT_EQ(in.solve(method, 0.7).value_or(-1), 46);
    EXPECT_NEAR(power_at(in, 46), 0.70923, 5e-6);
    EXPECT_NEAR(row_of(in, "generalizability_probability"), 0.5223, 5e-5);
    // The sign of D_O does not change the two-sided power.
    Inputs positive = in;
    positive.nums["original_difference"] = 6.7;
    // The two signs put the power in opposite tails, so the sums may differ by rounding; hence
    // 1e-14 and not exact equality.
    EXPECT_NEAR(power_at(positive, 46), power_at(in, 46), 1e-14);
    // At Δ 1 the two probabilities coincide.
    const Inputs one = pass_original(1);
    // Comes before the equality check on purpose: if both rows were missing, row_of would give −1
    // twice and the two would still compare equal.
    EXPECT_NEAR(row_of(one, "generalizability_probability"), 0.82109, 5e-6);
    // Exact equality holds because Δ × T(x) is T(x) itself when Δ is 1.
    EXPECT_EQ(row_of(one, "generalizability_probability"),
              row_of(one, "reproducibility_probability"));
}

TEST(BridgingSensitivity, TheIndexFromItsComponents) {
    Inputs in;
    in.nums = {{"relative_mean_difference", 0.05}, {"sd_ratio", 0.8}};
    // The first star opens the result, which could be an error, and the second the optional value
    // inside it. 1.05/0.8 is 1.3125.
    EXPECT_EQ(**method.to_canonical("sensitivity", "components", in.values()), 1.3125);
    // A zero ratio cannot be divided by. The conversion still succeeds but holds no value, and the
    // same goes for a missing ratio; neither is an error at this stage.
    in.nums["sd_ratio"] = 0;
    EXPECT_FALSE(*method.to_canonical("sensitivity", "components", in.values()));
    in.nums.erase("sd_ratio");
    EXPECT_FALSE(*method.to_canonical("sensitivity", "components", in.values()));
    EXPECT_FALSE(method.from_canonical("sensitivity", "components", in.values()));
    // An unknown variant of a known group and an unknown group, next, end in the same kind of
    // error, distinct from the empty value above.
    EXPECT_EQ(method.to_canonical("sensitivity", "ratio", in.values()).error().kind_name(),
              "unknown_parameterisation");
    EXPECT_EQ(method.to_canonical("margin", "fraction", in.values()).error().kind_name(),
              "unknown_parameterisation");
}

TEST(BridgingSensitivity, TheResultAsATStatisticAndBack) {
    Inputs in;
    in.nums = {{"original_size_treatment", 15},
               {"original_size_control", 15},
               {"original_sd_treatment", 1},
               {"original_sd_control", 1},
               {"original_t", 2.58}};
    const auto d_o = method.to_canonical("original", "t_statistic", in.values());
    ASSERT_TRUE(d_o && *d_o);
    // The difference is t times the pooled SD times √(1/15 + 1/15): 2.58 × 1 × 0.36515 = 0.94208.
    EXPECT_NEAR(**d_o, 0.9420827989, 1e-10);
    // Removed so that the way back has only the mean difference to work from and cannot return the
    // t that was typed in.
    in.nums.erase("original_t");
    in.nums["original_difference"] = **d_o;
    const auto back = method.from_canonical("original", "t_statistic", in.values());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->front().id, "original_t");
    EXPECT_NEAR(back->front().value, 2.58, 1e-12);
}

TEST(BridgingSensitivity, RefusesInTheOrderItReads) {
    // Drops one input and sets a valid size, so the refusal can only come from the dropped name
    // and not from a missing size.
    const auto without = [](std::string_view name) {
        Inputs in = pass_original(0.8);
        in.nums.erase(std::string(name));
        in.sizes = {{axis, 30}};
        return in;
    };
    Inputs small = pass_original(0.8);
    // One subject in each group makes two in all, which leaves 2 − 2 = 0 degrees of freedom for
    // the pooled SD.
    small.nums["original_size_treatment"] = small.nums["original_size_control"] = 1;
    small.sizes = {{axis, 30}};
    Inputs one = pass_original(0.8);
    one.sizes = {{axis, 1}};
    // A missing SD and a study of two subjects share one message, because both leave the original
    // study without a pooled SD or a t statistic. Only the index, the difference and the bridging
    // size are reported missing by name.
    const struct {
        const char* what;
        Inputs in;
        std::string expected;
    } cases[] = {
        {"index", without("sensitivity_index"), "missing sensitivity_index"},
        {"difference", without("original_difference"), "missing original_difference"},
        {"sd", without("original_sd_control"),
         "original_size_treatment: the original study needs more than two subjects in all for its "
         "pooled standard deviation and its t statistic"},
        {"two in all", small,
         "original_size_treatment: the original study needs more than two subjects in all for its "
         "pooled standard deviation and its t statistic"},
        {"no size", pass_original(0.8), "missing participants_per_arm"},
        {"one a group", one,
         "participants_per_arm: the bridging study needs more than two subjects in all for its t "
         "test to have degrees of freedom"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.expected) << c.what;
    // Two a group is the smallest size accepted, four subjects with 2 degrees of freedom, and
    // matches the least size the schema allows.
    EXPECT_GT(power_at(pass_original(0.8), 2), 0);
    // Without the level or a pooled SD only the size rows are derived.
    Inputs no_alpha = pass_original(0.8);
    no_alpha.nums.erase("alpha");
    // At equal allocation the size adds one row, the total. An unequal one adds the treatment
    // group's row as well, as the next test shows.
    EXPECT_EQ(method.derived_extras(no_alpha.values(), {{axis, 30}}).size(), 1u);
}

TEST(BridgingSensitivity, AnUnequalAllocationInTheRowsAndTheSentence) {
    Inputs in = pass_original(0.8);
    // The axis counts the control group when allocation is unequal, so 40 there means 40 × 2 = 80
    // treated and 120 in all.
    in.nums["allocation_ratio"] = 2;
    std::vector<std::string> ids;
    for (const DerivedExtra& row : method.derived_extras(in.values(), {{axis, 40}}))
        ids.push_back(row.id + "=" + engine::format_num_en(row.value));
    // Three rows for the original study and two for the sizes. The assertion stops the test here,
    // before ids[3] and ids[4] could be read past the end.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[3], "participants_treatment=80");
    EXPECT_EQ(ids[4], "participants_total=120");
    CanonicalSet values;
    values.nums = in.nums;
    const IdMap<std::string> none;
    // Called directly, without the catalogue, with an empty selection and nothing else reported;
    // the achieved power 0.7 is printed as 70.0%.
    const std::string sentence = method.justification(values, contract_inputs::solved(axis, 40),
                                                      Reported{Selection{none, none}, {}}, 0.7);
    EXPECT_TRUE(
        sentence.starts_with("A two-group bridging study in the new region requires 40 "
                             "subjects in the control group and 80 in the treatment "
                             "group (120 in all) for its two-sided t test at a "
                             "significance level of 0.05 to reproduce the original "
                             "study's result with 70.0% power, at a sensitivity index of "
                             "0.8"))
        << sentence;
    // The minus is the typographic sign U+2212 and not a hyphen, so a search for "-2.928306" would
    // not find it.
    EXPECT_NE(sentence.find("(pooled SD 8.861433, t statistic \u22122.928306); its reproducibility "
                            "probability is 0.821"),
              std::string::npos)
        << sentence;
}

TEST(BridgingSensitivity, EveryTextHasItsFrenchForm) {
    // Kept in a named variable so that French stays in force for the whole test; it has to come
    // before any text is rendered.
    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    ComputeRequest request;
    request.method_id = std::string(id);
    request.values = bridging_sensitivity::original(30, 30, 8.4, 9.3);
    request.values.set("original_difference", -6.7).set("sensitivity_index", 0.7);
    // Runs the whole computation through the catalogue, so the justification is the one a user
    // gets. Δ 0.7 and the 0.7 target from original() lead to 46 subjects per group.
    const auto result = catalogue_checks::facade().compute(request);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_TRUE(result->justification.starts_with(
        "Une étude de transposition à deux groupes dans la nouvelle région requiert 46 sujets par "
        "groupe"))
        << result->justification;
    Inputs in = pass_original(0.8);
    in.nums["original_size_treatment"] = in.nums["original_size_control"] = 1;
    in.sizes = {{axis, 30}};
    // The result is dropped on purpose: the call is made so that the refusal's text is looked up
    // in French. The call at one subject a group does the same for the other refusal.
    method.power(in.context());
    in = pass_original(0.8);
    in.sizes = {{axis, 1}};
    method.power(in.context());
    // Must stay last, since it can only report the keys that the renderings above have asked for.
    french_texts::expect_no_missing_keys(method);
}

TEST(BridgingSensitivity, PublishedExamplesReproduce) {
    // 67 is the sum of the three builders: 22 from PASS chapter 266, 14 from chapter 264 and 31
    // from Vodi and Ruda.
    catalogue_checks::expect_examples_reproduced(id, 67);
}

}  // namespace
}  // namespace sorvelt::pharma
