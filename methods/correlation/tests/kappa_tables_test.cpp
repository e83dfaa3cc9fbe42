// The kappa method's reading of its inputs and the largest standard error of
// kappa over the agreement tables: the worked values, every refusal in the
// order they are tested, and the margins that admit no table.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/kappa_example_values.hpp"
#include "methods/correlation/kappa_tables.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation::kappa {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A complete set of inputs with 200 participants. The tails are left out on purpose of the
// default: read then answers two-sided, as ReadingRefusesInItsOrder checks.
Inputs entered(std::vector<double> frequencies, double reference, double difference) {
    Inputs in;
    in.nums = {{"kappa_null", reference}, {"difference", difference}};
    in.vectors = {{"category_frequencies", std::move(frequencies)}};
    in.sizes = {{"participants", 200}};
    return in;
}

// The refusal's text, or "read" when the inputs are accepted, so a table of cases can hold both
// outcomes in one string.
std::string read_refusal(const Inputs& in) {
    return refusal_of(read(in.context()), "read");
}

TEST(KappaTables, TheWorkedLargestStandardErrors) {
    struct Case {
        std::vector<double> p;
        double kappa;
        double tau;
    };
    // In the last case the chance agreement is 0.25 + 0.25 = 0.5, so a kappa of 0.5 needs an
    // observed agreement of 0.5 + 0.5·0.5 = 0.75. With equal margins both diagonal cells must be
    // equal, hence 0.375 each, and the maximum is taken over a single table.
    const std::vector<Case> cases = {
        {{0.4, 0.5, 0.1}, 0.4, 0.896358},
        {{0.4, 0.5, 0.1}, 0.6, 0.766504},
        // The only table: 0.375 on the diagonal, 0.125 off it.
        {{0.5, 0.5}, 0.5, std::sqrt(0.75)},
    };
    for (const Case& c : cases) {
        const auto tau = tau_max(c.p, c.kappa);
        ASSERT_TRUE(tau) << tau.error().text();
        // Half a unit in the sixth decimal, the precision to which the first two worked values are
        // written.
        EXPECT_NEAR(*tau, c.tau, 5e-7) << c.kappa;
    }
    // The square root is known in closed form, so this case is also held to nearly full double
    // precision.
    EXPECT_NEAR(*tau_max(std::vector<double>{0.5, 0.5}, 0.5), std::sqrt(0.75), 1e-14);
}

// A thread remembers its last four answers: asked again after others have
// taken their slots, each margin and kappa gets its own answer back, and a
// refusal is never remembered as an answer.
TEST(KappaTables, RememberedStandardErrorsAreTheirOwn) {
    struct Case {
        std::vector<double> p;
        double kappa;
    };
    // Six cases against four slots, so going round them forces answers out. Neighbours differ in
    // kappa alone, in the order of the margins, in one share or in length, so a lookup that
    // compared too little would hand back another case's answer. The second and third cases are
    // the same categories in another order and share one maximum, which is why no inequality is
    // asked of them below.
    const std::vector<Case> cases = {
        {{0.4, 0.5, 0.1}, 0.4}, {{0.4, 0.5, 0.1}, 0.6}, {{0.5, 0.4, 0.1}, 0.6},
        {{0.4, 0.4, 0.2}, 0.6}, {{0.3, 0.3, 0.2, 0.2}, 0.6}, {{0.25, 0.25, 0.25, 0.25}, 0.6},
    };
    // A standard error cannot be negative, so −1 marks a refusal without being mistaken for an
    // answer.
    std::vector<double> first;
    for (const Case& c : cases)
        first.push_back(tau_max(c.p, c.kappa).value_or(-1));
    // The second round starts again at the first case, after the last ones have been asked. The
    // comparison is exact: a remembered answer and a recomputed one must be the same double.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(tau_max(cases[i].p, cases[i].kappa).value_or(-1), first[i]) << i;
            // This refused question is put after each case, so it is repeated while the answers
            // around it change and must still be refused each time.
            EXPECT_FALSE(tau_max(std::vector<double>{0.9, 0.1}, -0.5));
        }
    }
    // Margins of the same length with another share give another error.
    EXPECT_NE(first[1], first[3]);
    EXPECT_NE(first[4], first[5]);
}

TEST(KappaTables, FrequenciesAreScaledToProbabilitiesOrRefused) {
    const auto scaled = normalised_frequencies(std::vector<double>{2, 3, 5});
    ASSERT_TRUE(scaled);
    // Exact equality holds because the sum is 10 and a correctly rounded 2/10 is the very double
    // that the literal 0.2 denotes; likewise for the other two.
    EXPECT_EQ(*scaled, (std::vector<double>{0.2, 0.3, 0.5}));
    // Twenty categories is the largest number accepted; twenty-one is refused below.
    EXPECT_TRUE(normalised_frequencies(std::vector<double>(20, 1.0)));

    struct Case {
        std::vector<double> values;
        std::string refusal;
    };
    const std::string positive = "category_frequencies: every category frequency must be positive";
    // Infinity is refused in the same words as zero and negative values: it would make the sum
    // infinite and leave no usable shares. Not-a-number gets the same answer.
    const std::vector<Case> cases = {
        {{1}, "categories: at least two categories are needed"},
        {{}, "categories: at least two categories are needed"},
        {std::vector<double>(21, 1.0),
         "categories: at most 20 categories are supported: the agreement table's programme grows "
         "as the fourth power of their number"},
        {{0.5, 0, 0.5}, positive},
        {{0.5, -0.1}, positive},
        {{0.5, inf}, positive},
        {{nan, 0.5}, positive},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(normalised_frequencies(c.values), "scaled"), c.refusal);
}

TEST(KappaTables, ReadingTakesEachKappaInsideTheAttainableRange) {
    const std::string refused_low =
        "a kappa of \u22120.7242 is not attainable with these frequencies: it must lie below 1 and "
        "above −p_e/(1 − p_e) = \u22120.7241, where the observed agreement would be zero";
    struct Case {
        std::vector<double> p;
        double reference;
        double difference;
        std::string answer;
    };
    // For (0.4, 0.5, 0.1) the chance agreement is 0.16 + 0.25 + 0.01 = 0.42, so the lower bound is
    // −0.42/0.58 ≈ −0.72414: −0.7241 lies just inside it and −0.7242 just outside. The kappa under
    // the null is tested first and blamed on kappa_null; the sum of the two inputs is tested next
    // and blamed on difference, as with 0.4 + 0.6 = 1. The row (9, 1) shows that the frequencies
    // are scaled before the bounds are worked out.
    const std::vector<Case> cases = {
        {{0.4, 0.5, 0.1}, -0.7241, 0.2, "read"},
        {{0.4, 0.5, 0.1}, -0.7242, 0.2, "kappa_null: " + refused_low},
        {{0.4, 0.5, 0.1},
         1,
         -0.2,
         "kappa_null: a kappa of 1 is not attainable with these frequencies: it must lie below 1 "
         "and above −p_e/(1 − p_e) = \u22120.7241, where the observed agreement would be zero"},
        {{0.4, 0.5, 0.1},
         nan,
         0.2,
         "kappa_null: a kappa of NaN is not attainable with these frequencies: it must lie below "
         "1 and above −p_e/(1 − p_e) = \u22120.7241, where the observed agreement would be zero"},
        {{0.4, 0.5, 0.1},
         0.4,
         0.6,
         "difference: a kappa of 1 is not attainable with these frequencies: it must lie below 1 "
         "and above −p_e/(1 − p_e) = \u22120.7241, where the observed agreement would be zero"},
        {{0.4, 0.5, 0.1}, 0, -0.7242, "difference: " + refused_low},
        // A category above one half forces agreement on 2·0.9 − 1 = 0.8 of
        // the subjects: p_e = 0.82 and the lowest kappa is −0.02/0.18.
        {{0.9, 0.1},
         -0.5,
         0.9,
         "kappa_null: a kappa of \u22120.5 is not attainable with these frequencies: with a category "
         "above one half the raters agree on at least 0.8000 of the subjects, so kappa cannot "
         "fall below \u22120.1111"},
        {{0.9, 0.1},
         0.5,
         -0.75,
         "difference: a kappa of \u22120.25 is not attainable with these frequencies: with a category "
         "above one half the raters agree on at least 0.8000 of the subjects, so kappa cannot "
         "fall below \u22120.1111"},
        {{0.9, 0.1}, -0.11, 0.5, "read"},
        {{9, 1}, -0.11, 0.5, "read"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_refusal(entered(c.p, c.reference, c.difference)), c.answer)
            << c.reference << " + " << c.difference;
    }
}

TEST(KappaTables, ReadingRefusesInItsOrder) {
    Inputs in = entered({2, 3, 5}, 0.4, 0.2);
    const auto read_in = read(in.context());
    ASSERT_TRUE(read_in);
    EXPECT_EQ(read_in->frequencies, (std::vector<double>{0.2, 0.3, 0.5}));
    EXPECT_EQ(read_in->reference, 0.4);
    // The anticipated kappa is a sum, and 0.4 + 0.2 in doubles is not exactly the double 0.6,
    // hence the tolerance.
    EXPECT_NEAR(read_in->anticipated, 0.6, 1e-15);
    EXPECT_EQ(read_in->participants, 200);
    EXPECT_FALSE(read_in->one_sided);
    // The same inputs are read again with the tails given, so the change of answer can come from
    // that choice alone.
    in.choices["tails"] = "one_sided";
    EXPECT_TRUE(read(in.context())->one_sided);

    struct Case {
        void (*change)(Inputs&);
        std::string answer;
    };
    // Here the chance agreement is 0.04 + 0.09 + 0.25 = 0.38, which gives the bound −0.38/0.62 ≈
    // −0.6129.
    const std::string above_one =
        "a kappa of 1 is not attainable with these frequencies: it must lie below 1 and above "
        "−p_e/(1 − p_e) = \u22120.6129, where the observed agreement would be zero";
    // Read from the bottom up, the rows give the order in which read refuses: a missing
    // kappa_null, a missing difference, the frequencies, the range of each kappa, the
    // participants, and last the tails. The first row also shows that two participants are enough.
    // A new row has to go where its input is read, or an earlier change will hide its refusal.
    const std::vector<Case> cases = {
        {[](Inputs& i) { i.sizes["participants"] = 2; }, "read"},
        {[](Inputs& i) { i.choices["tails"] = "both"; },
         "tails: `both` is not one of the sidedness options"},
        {[](Inputs& i) { i.sizes["participants"] = 1.5; },
         "participants: at least two subjects are needed"},
        {[](Inputs& i) { i.sizes["participants"] = nan; },
         "participants: at least two subjects are needed"},
        {[](Inputs& i) { i.sizes.clear(); }, "missing participants"},
        {[](Inputs& i) { i.nums["difference"] = 0.6; }, "difference: " + above_one},
        {[](Inputs& i) { i.nums["kappa_null"] = 1; }, "kappa_null: " + above_one},
        {[](Inputs& i) { i.vectors["category_frequencies"] = {1}; },
         "categories: at least two categories are needed"},
        {[](Inputs& i) { i.vectors["category_frequencies"] = {}; }, "missing category_frequencies"},
        {[](Inputs& i) { i.vectors.clear(); }, "missing category_frequencies"},
        {[](Inputs& i) { i.nums.erase("difference"); }, "missing difference"},
        {[](Inputs& i) { i.nums.erase("kappa_null"); }, "missing kappa_null"},
    };
    // Each change comes on top of the ones before it and touches an input
    // read earlier, so each row shows its refusal comes before the last.
    Inputs changed = entered({2, 3, 5}, 0.4, 0.2);
    for (const Case& c : cases) {
        // The change stays in place for the rows that follow; starting each row from fresh inputs
        // would no longer test the order.
        c.change(changed);
        EXPECT_EQ(read_refusal(changed), c.answer);
    }
}

TEST(KappaTables, MarginsWithoutATableAreNoSolution) {
    // (0.9, 0.1) cannot agree on less than 0.8, and κ = −0.5 asks for 0.73.
    const auto tau = tau_max(std::vector<double>{0.9, 0.1}, -0.5);
    ASSERT_FALSE(tau);
    // tau_max is called here without read before it, so it has to find out by itself that no table
    // exists. It reports this as a problem without a solution and not as a refused input.
    EXPECT_EQ(
        tau.error(),
        ComputeError::no_solution(
            "power", "no agreement table has these category frequencies and a kappa of \u22120.5"));
    // At the lowest kappa the one table with 0.8 on the diagonal remains.
    EXPECT_TRUE(tau_max(std::vector<double>{0.9, 0.1}, -0.02 / 0.18));
}

TEST(KappaTables, RefusalsInFrench) {
    // The numbers inside the sentences follow the language too: −0,5 and 0,8000 with a decimal
    // comma.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(read_refusal(entered({0.9, 0.1}, -0.5, 0.9)),
              "kappa_null: un kappa de \u22120,5 est inaccessible avec ces fréquences\u202F: une "
              "catégorie dépassant la moitié, les deux observateurs concordent sur au moins 0,8000 "
              "des sujets, si bien que le kappa ne peut descendre sous \u22120,1111");
    EXPECT_EQ(refusal_of(normalised_frequencies(std::vector<double>(21, 1.0)), "scaled"),
              "categories: au plus 20 catégories sont admises\u202F: le programme linéaire de la "
              "table d’accord croît comme la puissance quatrième de leur nombre");
}

TEST(KappaExampleValues, TheRequestOfAnExample) {
    const std::vector<double> frequencies = {4, 5, 1};
    const RawValues values = fixture_values(frequencies, 0.4, 0.6122);
    EXPECT_EQ(values.values.at("kappa_null"), ParamValue::real(0.4));
    EXPECT_EQ(values.values.at("kappa"), ParamValue::real(0.6122));
    EXPECT_EQ(values.values.at("alpha"), ParamValue::real(0.05));
    // The number of categories is not passed in; it follows from the three frequencies, which
    // themselves go into the request as entered and not scaled to sum to 1.
    EXPECT_EQ(values.values.at("categories"), ParamValue::integer(3));
    EXPECT_EQ(values.values.at("category_frequencies"), ParamValue::vector(frequencies));
    EXPECT_EQ(values.variants.at("effect"), "kappa");
    EXPECT_FALSE(values.values.contains("tails"));
    // The five values checked above are the whole request, so neither the tails nor a power target
    // is in it.
    EXPECT_EQ(values.values.size(), 5u);

    // The one-sided example takes just the frequencies and supplies both kappas, the power target
    // and the tails itself.
    const RawValues one_sided = one_sided_fixture_values(frequencies);
    EXPECT_EQ(one_sided.values.at("kappa_null"), ParamValue::real(0.4));
    EXPECT_EQ(one_sided.values.at("kappa"), ParamValue::real(0.6));
    EXPECT_EQ(one_sided.values.at("power_target"), ParamValue::real(0.8));
    EXPECT_EQ(one_sided.values.at("tails"), ParamValue::choice("one_sided"));

    const std::vector<double> numbers = {0.5, 2, 1.0 / 3, -0.25};
    // Set to French to show that formatted_numbers keeps the decimal point whatever the language,
    // with 1/3 cut to 0.333333.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(formatted_numbers(numbers),
              (std::vector<std::string>{"0.5", "2", "0.333333", "-0.25"}));
}

}  // namespace
}  // namespace sorvelt::correlation::kappa
