// McNemar's test by the normal approximation through its contract: powers,
// half-widths and sizes against the closed forms in R, the refusals in their
// order, the sentences for a power and for an interval in English and
// French, and its published examples through the catalogue.

#include <gtest/gtest.h>

#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/paired_mcnemar_z/paired_mcnemar_z.hpp"
#include "methods/proportions/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::proportions {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::solved;

const PairedMcNemarZ method;

// Rows are filled by position, so the order of these fields has to match the columns of the
// reference table. The sidedness is a double like its neighbours, and entered() reads a value
// above zero as one-sided.
struct PowerCase {
    double pi_d, d, n, alpha, one_sided, power, half_width;
};
// Only first is compared with the solver's answer; root is printed when a case fails.
struct SizeCase {
    double pi_d, d, alpha, one_sided, target, root, first;
};

// The reference file is included inside the initialiser, and the macro defined around it picks
// which rows it yields. Undefining the macro afterwards keeps these rows out of the second
// inclusion below.
constexpr PowerCase powers[] = {
#define MCNEMAR_Z_POWERS
#include "methods/proportions/tests/reference/paired_normal_reference.inc"
#undef MCNEMAR_Z_POWERS
};
constexpr SizeCase sizes[] = {
#define MCNEMAR_Z_SIZES
#include "methods/proportions/tests/reference/paired_normal_reference.inc"
#undef MCNEMAR_Z_SIZES
};

// Without n the size is left out altogether, which is what a case for the solver needs; power and
// half-width cases pass one.
Inputs entered(double pi_d, double d, std::optional<double> n, double one_sided = 0) {
    Inputs in;
    in.nums = {{"p_discordant", pi_d}, {"difference", d}};
    if (n) in.sizes = {{"pairs", *n}};
    in.choices = {{"tails", one_sided > 0 ? "one_sided" : "two_sided"}};
    return in;
}

TEST(PairedMcNemarZ, PowersHalfWidthsAndSizesAgreeWithTheClosedFormsInR) {
    // Guards against a table that has lost rows, with which the loop would still pass while
    // checking far less.
    ASSERT_GE(std::size(powers), 700u);
    for (const PowerCase& c : powers) {
        const Inputs in = entered(c.pi_d, c.d, c.n, c.one_sided);
        const Analysis analysis{Frame::equality(), c.alpha};
        EXPECT_NEAR(*method.power(in.context(analysis)), c.power, 1e-14)
            << c.pi_d << " " << c.d << " " << c.n << " " << c.alpha << " " << c.one_sided;
        // The half-width is held to a relative tolerance, a few units in the last place of a
        // double, where the power above has an absolute one.
        EXPECT_NEAR(*method.half_width(in.context(analysis)), c.half_width, 1e-15 * c.half_width);
    }
    ASSERT_GE(std::size(sizes), 150u);
    for (const SizeCase& c : sizes) {
        const Inputs in = entered(c.pi_d, c.d, std::nullopt, c.one_sided);
        const auto n = in.solve(method, c.target, Analysis{Frame::equality(), c.alpha});
        // Stops the test on a refusal, before the result is dereferenced, and prints the reason.
        ASSERT_TRUE(n) << n.error().text();
        // The table stores the whole number of pairs as a double, hence the cast before an exact
        // comparison.
        EXPECT_EQ(*n, static_cast<std::int64_t>(c.first)) << c.pi_d << " " << c.d << " " << c.root;
    }
}

// The contexts here are given no analysis, and the figures hold for the two-sided 0.05 level. At
// 59 pairs, 0.3 × √59 = 2.304 less 1.96 × √0.7 = 1.640 leaves 0.664; divided by √(0.7 − 0.09) =
// 0.781 that is 0.851, and the normal probability below it is 0.8026.
TEST(PairedMcNemarZ, RuzadudasExampleAndTheOneSidedMirror) {
    // 59 pairs first reach 0.80: 0.8026 there, 0.7955 at 58.
    EXPECT_NEAR(*method.power(entered(0.7, -0.3, 59).context()), 0.8026, 5e-5);
    EXPECT_NEAR(*method.power(entered(0.7, -0.3, 58).context()), 0.7955, 5e-5);
    EXPECT_NEAR(*method.power(entered(0.48, 0.16, 193).context()), 0.9003, 5e-5);
    EXPECT_NEAR(*method.half_width(entered(0.28, -0.2, 50).context()), 0.13579, 5e-6);
    // One-sided power looks in the direction of the shift, whatever its sign.
    EXPECT_EQ(*method.power(entered(0.5, 0.1, 80, 1).context()),
              *method.power(entered(0.5, -0.1, 80, 1).context()));
    // A real number of pairs is used as it is.
    EXPECT_LT(*method.power(entered(0.7, -0.3, 58.5).context()),
              *method.power(entered(0.7, -0.3, 59).context()));
    // Together with the comparison before it, this puts 58.5 strictly between 58 and 59, so
    // rounding in either direction would fail.
    EXPECT_GT(*method.power(entered(0.7, -0.3, 58.5).context()),
              *method.power(entered(0.7, -0.3, 58).context()));
}

// Starts from a single input, an unknown sidedness, and mends one thing at a time. The bad choice
// of tails stays in place throughout, which shows that every other refusal comes before it.
TEST(PairedMcNemarZ, RefusalsInTheirOrder) {
    Inputs in;
    in.choices = {{"tails", "both"}};
    const std::vector<std::pair<std::string, double>> steps = {
        {"p_discordant", 0.2}, {"difference", 0.3}, {"pairs", 0.5}};
    // Each pass expects the next parameter to be reported missing and then enters a bad value for
    // it. A difference of 0.3 against 0.2 discordant is already impossible on the last pass, yet
    // the missing pairs are still what is reported: absence is settled for all three before any
    // range is looked at.
    for (const auto& [id, value] : steps) {
        const auto missing = method.power(in.context());
        EXPECT_EQ(missing.error().kind_name(), "missing_parameter");
        EXPECT_EQ(param_of(missing.error()), id);
        EXPECT_EQ(param_of(method.half_width(in.context()).error()), id);
        (id == "pairs" ? in.sizes : in.nums)[id] = value;
    }
    // |d| ≥ π_D, then fewer than one pair, then the sidedness.
    EXPECT_EQ(param_of(method.power(in.context()).error()), "difference");
    in.nums["difference"] = 0.1;
    const auto half = method.power(in.context());
    EXPECT_EQ(param_of(half.error()), "pairs");
    EXPECT_EQ(std::get<ComputeError::InvalidParameter>(half.error().kind).reason,
              "at least one pair is required");
    EXPECT_EQ(param_of(method.half_width(in.context()).error()), "pairs");
    // One pair is the smallest size accepted, so the refusal moves on to the sidedness.
    in.sizes["pairs"] = 1;
    EXPECT_EQ(param_of(method.power(in.context()).error()), "tails");
    // The interval does not read the sidedness.
    EXPECT_TRUE(method.half_width(in.context()));
}

// Holds what the sentences need beyond the size: 0.7 discordant and a change of −0.3, which they
// split into shifts of 0.2 and 0.5.
CanonicalSet canonical(double alpha) {
    CanonicalSet values;
    values.nums = {{"p_discordant", 0.7}, {"difference", -0.3}, {"alpha", alpha}};
    return values;
}

TEST(PairedMcNemarZ, TheSentencesForAPowerAndForAnInterval) {
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    // The precision sentence takes its "±0.1" from this row, found by its id; the canonical values
    // hold no half-width.
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 0.1, "0.1", std::nullopt, ParamRole::entered, {}}};
    // No choice is recorded here, and the sentence must then say two-sided. The power of 0.80264
    // is shown to one decimal, as 80.3%.
    const Reported power{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(method.justification(canonical(0.05), solved("pairs", 59), power, 0.80264),
              "A paired design requires 59 pairs to detect a change of \u22120.3 in the proportion "
              "positive (0.2 of pairs shifting negative to positive against 0.5 shifting positive "
              "to negative, 0.7 discordant in all) with 80.3% power at a two-sided significance "
              "level of 0.05, by McNemar's test on the discordant pairs sized by the normal "
              "approximation of Ruda, Vodi, Vazu and Zodovazozo (Equation 6.5).");
    // The second map of the selection carries the choices, so this one turns the wording to
    // one-sided.
    const Reported one{Selection{none, one_sided}, {}, InferenceTarget::sample_size};
    EXPECT_NE(method.justification(canonical(0.05), solved("pairs", 59, 66), one, 0.8)
                  .find("59 pairs (66 recruited after dropout inflation) to detect"),
              std::string::npos);
    EXPECT_NE(method.justification(canonical(0.05), solved("pairs", 59), one, 0.8)
                  .find("at a one-sided significance level"),
              std::string::npos);
    // The confidence of a level of 0.025 is 97.5%, not a rounded 98%.
    const Reported interval{Selection{none, none}, rows, InferenceTarget::precision};
    // The achieved value of 0 must leave no trace in the text, since an interval has no power to
    // quote.
    EXPECT_EQ(method.justification(canonical(0.025), solved("pairs", 200, 220), interval, 0),
              "A paired design requires 200 pairs (220 recruited after dropout inflation) to "
              "estimate a change of about \u22120.3 in the proportion positive (0.7 of pairs "
              "discordant) to within ±0.1 — half the width of the two-sided 97.5% Wald interval "
              "for a difference of paired proportions, taken at those anticipated values (PASS "
              "chapter 102, after Fleiss, Levin and Paik). It is not the interval McNemar's test "
              "inverts.");
}

TEST(PairedMcNemarZ, FrenchTextsOfTheSchemaAndSentences) {
    // Held in a named variable so that French stays in force to the end of the test; an unnamed
    // result would be destroyed at the end of this statement.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    french_texts::expect_no_missing_keys("methods.proportions");
    // A translated list of synonyms has to keep as many entries as the English one.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    const IdMap<std::string> none;
    const Reported power{Selection{none, none}, {}, InferenceTarget::sample_size};
    // The size of 1234 is large enough to show the French thousands separator, a narrow no-break
    // space, which also stands before the percent sign; decimals take a comma.
    EXPECT_EQ(method.justification(canonical(0.05), solved("pairs", 1234), power, 0.8),
              "Un plan apparié requiert 1\u202F234 paires pour détecter une variation de \u22120,3 de "
              "la proportion de positifs (0,2 des paires passant de négatif à positif contre 0,5 "
              "passant de positif à négatif, 0,7 de paires discordantes en tout) avec une "
              "puissance de 80,0\u202F% à un seuil de signification bilatéral de 0,05, par le test "
              "de McNemar sur les paires discordantes dimensionné par l’approximation normale de "
              "Ruda, Vodi, Vazu et Zodovazozo (équation 6.5).");
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Demi-largeur", 0.1, "0,1", std::nullopt, ParamRole::entered, {}}};
    const Reported interval{Selection{none, none}, rows, InferenceTarget::precision};
    EXPECT_NE(method.justification(canonical(0.025), solved("pairs", 200), interval, 0)
                  .find("97,5\u202F%"),
              std::string::npos);
    // The sizes are empty, so this first extra must be available from the proportions alone.
    EXPECT_EQ(method.derived_extras(Values{canonical(0.05).nums, {}, Selection{none, none}}, {})
                  .at(0)
                  .label,
              "Proportion de paires passant de négatif à positif (p₀₁)");
}

TEST(PairedMcNemarZ, PublishedExamplesReproduceThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    const auto reports = facade.method_validation("proportions-paired-mcnemar-z");
    // The two ASSERT lines come first because the calls below read the reports and take the first
    // and last of them.
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 4u);
    catalogue_checks::expect_passed(*reports);
    EXPECT_EQ(reports->front().fixture_id, "ruda-6.4.3.1-nocturnal-hypoglycaemia");
    EXPECT_EQ(reports->back().expect_key, "half_width");

    // The ratio entered for the difference it stands for: ψ = 2 at π_D 0.3
    // is d = 0.1, and the result shows both.
    ComputeRequest r;
    // The ratio of 2 splits 0.3 into 0.2 and 0.1, whose difference is 0.1. No level is entered in
    // either request, so both use the same default.
    r.method_id = "proportions-paired-mcnemar-z";
    r.target = InferenceTarget::power;
    r.values = RawValues()
                   .set("p_discordant", 0.3)
                   .set("discordant_ratio", 2)
                   .set("pairs", 300)
                   .select_variant("effect", "ratio");
    const auto by_ratio = facade.compute(r);
    ASSERT_TRUE(by_ratio) << by_ratio.error().text();
    // Assigning a new set of values drops the variant chosen above along with the ratio, so the
    // second request is read by its difference.
    r.values = RawValues().set("p_discordant", 0.3).set("difference", 0.1).set("pairs", 300);
    const auto by_difference = facade.compute(r);
    ASSERT_TRUE(by_difference) << by_difference.error().text();
    // Compared within a tolerance because the converted difference may differ from 0.1 in its last
    // bits.
    EXPECT_NEAR(*by_ratio->achieved.get("power"), *by_difference->achieved.get("power"), 1e-14);
    EXPECT_NEAR(*by_ratio->achieved.get("half_width"), *by_difference->achieved.get("half_width"),
                1e-15);
}

}  // namespace
}  // namespace sorvelt::proportions
