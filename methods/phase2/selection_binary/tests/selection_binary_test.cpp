// The randomised phase II selection design through the method contract: the
// refusals in order, the size's rounding and cap, the worked cases of two and
// three treatments, P_CS bounded and the tie share never negative, a size
// found just below the cap, the conversions, the sentence, the French texts,
// the published examples, and the probabilities and sizes against an
// enumeration over R's dbinom (the table's script names the version).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/phase2/selection_binary/selection_binary.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2::selection {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const Selection method;
// Stands both for a bad input and, as the size given to at(), for no size at all.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// with_ties is the probability of a correct selection when ties are broken at random, and strict
// the part in which the best treatment alone has the most responses. The counts are doubles so
// that a row is a plain list of numbers; they are cast where used.
struct ProbabilityCase {
    double n, groups, p0, p1, with_ties, strict;
};
// One generated file holds both tables, and the macro defined around the include chooses which of
// them it yields. It is undefined straight after, so that the second include below gives the sizes
// alone.
constexpr ProbabilityCase reference_probabilities[] = {
#define SELECTION_BINARY_PROBABILITIES
#include "methods/phase2/selection_binary/tests/reference/selection_binary_reference.inc"
#undef SELECTION_BINARY_PROBABILITIES
};

// n is the size per treatment that the search must return for the target, compared exactly.
struct SizeCase {
    double groups, p0, difference, target, n;
};
constexpr SizeCase reference_sizes[] = {
#define SELECTION_BINARY_SIZES
#include "methods/phase2/selection_binary/tests/reference/selection_binary_reference.inc"
#undef SELECTION_BINARY_SIZES
};

// A NaN size leaves the axis out of the inputs, which is how the tests ask for a solve or provoke
// the "missing" refusal. A NaN rate or number of treatments is kept and reaches the method as it
// is.
Inputs at(double groups, double p0, double difference, double n) {
    Inputs in;
    in.nums = {{"groups", groups}, {"p_worst", p0}, {"difference", difference}};
    if (!std::isnan(n)) in.sizes = {{"participants_per_group", n}};
    return in;
}

// Takes its inputs by value, so the caller's set is left whole and calls can be nested to drop
// several ids.
Inputs without(Inputs in, const std::string& id) {
    in.nums.erase(id);
    return in;
}

// Many cases hold more than one bad input, and the text expected shows which check comes first.
// at(1, 0, -1, 0) is wrong in all four numbers, yet only p_worst is named. Both rates are looked
// for before either is judged: p_worst 0 with no difference gives "missing difference". The number
// of treatments follows, then the size.
TEST(SelectionBinary, RefusesInputsInOrderBeforeTheSize) {
    const std::string difference = "difference: the best treatment's rate ";
    const std::string cap =
        "participants_per_group: the selection probabilities are summed up to 20000 per group; a "
        "selection design of that order is not what the procedure is for";
    // The upper rate is p_worst plus the difference and must stay below 1, so 0.9 with 0.1 is
    // refused at exactly 1. 0.3 − 0.1 prints as 0.19999999999999998 because the text shows the
    // double in full. The last two cases expect "power", meaning no refusal: 1 and 20000 are both
    // allowed, while 0.5 and 20000.5 are not.
    const std::vector<std::pair<Inputs, std::string>> cases = {
        {without(without(at(3, 0.2, 0.1, 10), "p_worst"), "difference"), "missing p_worst"},
        {without(at(3, 0, 0.1, 10), "difference"), "missing difference"},
        {at(1, 0, -1, 0), "p_worst: 0 is not a proportion strictly between 0 and 1"},
        {at(3, nan, 0.1, 10), "p_worst: NaN is not a proportion strictly between 0 and 1"},
        {at(3, 0.9, 0.1, 10), difference + "1 must exceed the worst's 0.9 and stay below 1"},
        {at(3, 0.3, 0, 10), difference + "0.3 must exceed the worst's 0.3 and stay below 1"},
        {at(3, 0.3, -0.1, 10),
         difference + "0.19999999999999998 must exceed the worst's 0.3 and stay below 1"},
        {without(at(3, 0.2, 0.1, 0), "groups"), "missing groups"},
        {at(1, 0.2, 0.1, 0), "groups: at least two treatments are needed to select among"},
        {at(nan, 0.2, 0.1, 10), "groups: at least two treatments are needed to select among"},
        {at(3, 0.2, 0.1, nan), "missing participants_per_group"},
        {at(3, 0.2, 0.1, 0.5), "participants_per_group: at least 1 participant is required"},
        {at(3, 0.2, 0.1, 20000.5), cap},
        {at(3, 0.2, 0.1, 1), "power"},
        {at(3, 0.2, 0.1, 20000), "power"},
    };
    for (const auto& [in, expected] : cases)
        EXPECT_EQ(refusal_of(method.power(in.context())), expected) << expected;
    // Where the power would be refused, here for a size over the cap and then for a single
    // treatment, the extra rows come back empty and no error is raised.
    EXPECT_TRUE(method.derived_extras(at(3, 0.2, 0.1, 20001).values(), at(3, 0.2, 0.1, 20001).sizes)
                    .empty());
    EXPECT_TRUE(
        method.derived_extras(at(1, 0.2, 0.1, 20).values(), at(1, 0.2, 0.1, 20).sizes).empty());
}

TEST(SelectionBinary, TheWorkedCasesOfTwoAndThreeTreatments) {
    // Two treatments: P(X₁ > X₀) + ½·P(X₁ = X₀), 29 the least size at 0.9.
    const CorrectSelection two = correct_selection(29, 2, 0.65, 0.8);
    // The two figures differ by the ties' share: 0.90054 − 0.87498 = 0.02556, which is half the
    // probability of a tie between two treatments. Without that share 29 would fall short of 0.9.
    EXPECT_NEAR(two.with_ties, 0.90054, 5e-6);
    EXPECT_NEAR(two.strict, 0.87498, 5e-6);
    // 28 falling short shows that the solved 29 is the least size and not merely one that is large
    // enough.
    EXPECT_LT(correct_selection(28, 2, 0.65, 0.8).with_ties, 0.9);
    EXPECT_EQ(*at(2, 0.65, 0.15, nan).solve(method, 0.9), 29);
    // Three treatments at 44 per treatment, and the rows that go with them.
    const auto rows =
        method.derived_extras(at(3, 0.2, 0.15, 44).values(), at(3, 0.2, 0.15, 44).sizes);
    ASSERT_EQ(rows.size(), 3u);
    // The two probability rows add up to the power: 0.881493 + 0.021290 = 0.902783, the value
    // checked below. The total is 3 × 44 = 132. The rows are checked by position, so their order
    // is part of what is tested.
    EXPECT_EQ(rows[0].id, "p_select_strict");
    EXPECT_NEAR(rows[0].value, 0.881493, 5e-7);
    EXPECT_EQ(rows[1].id, "p_select_by_tie");
    EXPECT_NEAR(rows[1].value, 0.021290, 5e-7);
    EXPECT_EQ(rows[2].id, "participants_total");
    EXPECT_EQ(rows[2].value, 132);
    EXPECT_NEAR(*method.power(at(3, 0.2, 0.15, 44).context()), 0.902783, 5e-7);
    EXPECT_LT(*method.power(at(3, 0.2, 0.15, 43).context()), 0.9);
}

// Sums over many binomial terms can drift past 1 or leave a tiny negative difference through
// rounding. The grid therefore runs from one participant to 400, from two treatments to the
// schema's limit of 20, and up to a rate of 0.99999, where nearly all the probability sits at the
// top count.
TEST(SelectionBinary, TheProbabilityIsBoundedAndTheTieShareNeverNegative) {
    for (std::uint64_t g : {2u, 3u, 7u, 20u}) {
        for (std::uint64_t n : {1u, 2u, 5u, 60u, 400u}) {
            for (const auto& [p0, p1] : {std::pair{0.01, 0.02}, {0.2, 0.35}, {0.9, 0.99999}}) {
                const CorrectSelection p = correct_selection(n, g, p0, p1);
                EXPECT_LE(p.with_ties, 1.0) << g << " " << n << " " << p0;
                // This difference is what the user sees as the tie share, so even a rounding error
                // below zero would show up as a negative probability.
                EXPECT_GE(p.with_ties - p.strict, 0.0) << g << " " << n << " " << p0;
                EXPECT_GE(p.strict, 0.0);
            }
        }
    }
    // One per treatment: a single response against none, or ties at random.
    const CorrectSelection one = correct_selection(1, 2, 0.4, 0.7);
    // Strictly best means one response against none, 0.7 × 0.6 = 0.42. The treatments tie at one
    // response with 0.28 and at none with 0.18, and half of that 0.46 goes to the best, giving
    // 0.65.
    EXPECT_NEAR(one.strict, 0.7 * 0.6, 1e-15);
    EXPECT_NEAR(one.with_ties, 0.7 * 0.6 + 0.5 * (0.7 * 0.4 + 0.3 * 0.6), 1e-15);
}

// The search must be able to use the range right up to the limit it declares. A difference of
// 0.0068 at p₀ 0.5 needs 17759 per treatment, close under 20000, and 17758 is checked to fall
// short.
TEST(SelectionBinary, TheCapIsDeclaredAndASizeJustBelowItIsFound) {
    const auto limit =
        method.size_limit(at(2, 0.5, 0.0068, nan).context(), "participants_per_group");
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->value, 20000);
    // The limit belongs to the design's own axis; asking for any other name yields none.
    EXPECT_FALSE(method.size_limit(at(2, 0.5, 0.0068, nan).context(), "participants"));
    Inputs in = at(2, 0.5, 0.0068, nan);
    const auto solved = in.solve(method, 0.9);
    ASSERT_TRUE(solved) << solved.error().text();
    EXPECT_EQ(*solved, 17759);
    in.sizes = {{"participants_per_group", 17758}};
    EXPECT_LT(*method.power(in.context()), 0.9);
}

TEST(SelectionBinary, ConversionsBothWays) {
    Inputs in;
    in.nums = {{"p_worst", 0.2}, {"p_best", 0.35}};
    // The first star opens the expected and the second the optional inside it. The comparison is
    // approximate because 0.35 − 0.2 in doubles need not equal the literal 0.15.
    EXPECT_NEAR(**method.to_canonical("effect", "p_best", in.values()), 0.15, 1e-15);
    in.nums = {{"p_worst", 0.2}, {"difference", 0.15}};
    // Exact equality holds here because the expected value is written as the same addition, 0.2 +
    // 0.15, and not as 0.35.
    EXPECT_EQ(method.from_canonical("effect", "p_best", in.values()),
              (std::vector<IdValue>{{"p_best", 0.2 + 0.15}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", 0.15}}));
    in.nums.erase("p_worst");
    // A missing base rate is no error in either direction: from_canonical returns nothing, and
    // to_canonical succeeds with an empty value. Errors are kept for names that are not known,
    // with the group checked before the variant.
    EXPECT_EQ(method.from_canonical("effect", "p_best", in.values()), std::nullopt);
    EXPECT_EQ(*method.to_canonical("effect", "p_best", in.values()), std::nullopt);
    EXPECT_EQ(method.to_canonical("size", "p_best", in.values()).error(),
              ComputeError::unknown_group("size"));
    EXPECT_EQ(method.to_canonical("effect", "rate", in.values()).error(),
              ComputeError::unknown_variant("effect", "rate"));
}

// The sentence is first built from hand-made rows, to fix its wording exactly, and then through
// the whole computation, to show that the total really reaches it.
TEST(SelectionBinary, SentenceWithAndWithoutRecruitedNumbers) {
    CanonicalSet values;
    values.nums = {{"groups", 3}, {"p_worst", 0.2}, {"difference", 0.15}};
    const IdMap<std::string> none;
    const AssumptionRow rows[] = {reported_rows::row("participants_total", 132, "132")};
    // The qualified sorvelt::Selection is needed, since within this namespace the plain name is
    // the method under test.
    const Reported reported{sorvelt::Selection{none, none}, rows, InferenceTarget::sample_size};
    const std::string head =
        "A randomised phase II selection design (Simon, Wittes & Ellenberg 1985) with 3 "
        "treatments and 44 participants per treatment";
    const std::string tail =
        ", 132 in all selects the treatment with the most responses, ties broken at random; if "
        "one treatment's true response rate exceeds the others' 0.2 by 0.15, it is selected with "
        "probability 90.3% (exact binomial calculation). No significance test is run, so no type I "
        "error applies.";
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants_per_group", 44),
                                   reported, 0.902783),
              head + tail);
    // The second number is the recruited size. The sentence keeps 44 as the size per treatment and
    // adds the 49 in brackets between the size and the total.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants_per_group", 44, 49),
                             reported, 0.902783),
        head + " (49 recruited after dropout inflation)" + tail);
    // With no reported rows there is no total to quote, and the clause must vanish without leaving
    // a gap before "selects".
    const Reported bare{sorvelt::Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_NE(method
                  .justification(values, contract_inputs::solved("participants_per_group", 44),
                                 bare, 0.902783)
                  .find("per treatment selects"),
              std::string::npos);
    // No size and no level are given: the computation has to solve for 44 itself and then pass the
    // total of 132 on to the sentence.
    ComputeRequest r;
    r.method_id = "phase2-selection-binary";
    r.values = RawValues()
                   .set("groups", 3)
                   .set("p_worst", 0.2)
                   .set("difference", 0.15)
                   .set("power_target", 0.9);
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_group"), 44);
    EXPECT_NE(result->justification.find("44 participants per treatment, 132 in all selects"),
              std::string::npos)
        << result->justification;
}

// The probabilities must agree to 1e-13, close to what doubles can hold after long sums, so this
// checks the summation itself and not just the published digits. The sizes must match exactly.
TEST(SelectionBinary, AgreesWithAnEnumerationOverDbinomInR) {
    for (const ProbabilityCase& c : reference_probabilities) {
        const CorrectSelection p = correct_selection(
            static_cast<std::uint64_t>(c.n), static_cast<std::uint64_t>(c.groups), c.p0, c.p1);
        EXPECT_NEAR(p.with_ties, c.with_ties, 1e-13) << c.n << " " << c.groups;
        EXPECT_NEAR(p.strict, c.strict, 1e-13) << c.n << " " << c.groups;
    }
    for (const SizeCase& c : reference_sizes) {
        const auto solved = at(c.groups, c.p0, c.difference, nan).solve(method, c.target);
        ASSERT_TRUE(solved) << c.groups;
        EXPECT_EQ(*solved, static_cast<std::int64_t>(c.n)) << c.groups << " " << c.p0;
    }
}

TEST(SelectionBinary, EveryTextHasItsFrenchForm) {
    // The guard keeps French in force until the end of the test, so every text rendered below is
    // looked up in that language.
    const auto guard = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
    // Each input reaches a different refusal: the range of p_worst, the upper rate reaching 1, the
    // number of treatments, and the cap. The results are thrown away because only the rendering of
    // the texts matters.
    for (const Inputs& in :
         {at(3, 0, 0.1, 10), at(3, 0.9, 0.1, 10), at(1, 0.2, 0.1, 10), at(3, 0.2, 0.1, 30000)})
        (void)method.power(in.context());
    (void)method.size_limit(at(3, 0.2, 0.1, 10).context(), "participants_per_group");
    (void)method.derived_extras(at(3, 0.2, 0.1, 10).values(), at(3, 0.2, 0.1, 10).sizes);
    CanonicalSet values;
    values.nums = at(3, 0.2, 0.1, 10).nums;
    const AssumptionRow rows[] = {reported_rows::row("participants_total", 30, "30")};
    const IdMap<std::string> none;
    const Reported reported{sorvelt::Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_TRUE(method
                    .justification(values,
                                   contract_inputs::solved("participants_per_group", 10, 12),
                                   reported, 0.5)
                    .starts_with("Un plan de sélection randomisé de phase II (Simon"));
    // Has to stay last: it can only judge the texts that the calls above have already rendered.
    french_texts::expect_no_missing_keys(method);
}

TEST(SelectionBinary, PublishedExamplesReproduce) {
    // 24 is two fixtures for each of the 11 PASS rows plus the two from Machin; adding an example
    // means raising it.
    catalogue_checks::expect_examples_reproduced("phase2-selection-binary", 24);
    const std::vector<Fixture> examples = method.fixtures();
    EXPECT_EQ(examples[0].id, "pass-357-ex1-d0.1-size");
    EXPECT_EQ(examples[1].id, "pass-357-ex1-d0.1-pcs");
    EXPECT_EQ(examples[1].description,
              "Example 1: G 3, P0 0.2, D 0.1, Pr(Best) 0.9 => 93 per group (actual 0.90142), "
              "maximum over rates 124");
    EXPECT_EQ(examples[6].id, "pass-357-ex2-p0.1-size");
    EXPECT_EQ(examples[6].description,
              "Example 2 (Simon et al. 1985 Table 3): G 3, P0 0.1, D 0.15, Pr(Best) 0.9 => 31 per "
              "group (actual 0.90256)");
    EXPECT_EQ(examples[22].id, "machin-18.4-lung");
    EXPECT_EQ(examples[23].id, "machin-18.5-lymphoma");
}

}  // namespace
}  // namespace sorvelt::phase2::selection
