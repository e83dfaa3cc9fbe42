// The stratified win ratio through its contract and the catalogue: the
// design's refusals in their order, the power against R and in its
// identities (one stratum, equal strata, no effect, scale-free weights and
// shares), the derived rows, the sentence in both languages, the catalogue
// row, the French texts and the published examples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/composite/win_ratio_stratified/win_ratio_stratified.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::composite {
namespace {

using refusal_text::refusal_of;

// One constant instance serves all the tests; the inputs travel with each call, so no test can
// disturb another through it.
const WinRatioStratified method;

// A complete, valid design that a test then alters where it needs to. With no choices set, the
// effects are read as win ratios and the test is two-sided.
struct Inputs {
    IdMap<double> nums{{"p_tie", 0.3}, {"treated_share", 0.5}};
    IdMap<std::string> choices;
    IdMap<std::vector<double>> vectors{{"stratum_effect", {1.5, 1.6, 1.5}},
                                       {"stratum_weight", {1, 1, 1}},
                                       {"stratum_share", {1, 1, 1}}};
    IdMap<double> sizes{{"participants", 573}};
    Analysis analysis{};

    // The context is built afresh from the current maps, so a test can edit the inputs between two
    // calls and compare the results.
    std::expected<double, ComputeError> power() const {
        return method.power({nums, choices, vectors, sizes, analysis});
    }
    // The selection's first map stays empty; the second carries the choices, which is where the
    // design looks for the stratum spelling.
    std::vector<DerivedExtra> rows() const {
        const IdMap<std::string> none;
        return method.derived_extras(Values{nums, vectors, Selection{none, choices}}, sizes);
    }
};

// The rows follow the order in which the design checks its inputs: tie probability, treated share,
// the three lists, their lengths, the effects, then the signs of weights and shares, and last the
// participants. A single thing is broken per row, and the whole text of the refusal is compared.
TEST(WinRatioStratified, TheDesignRefusesInItsOrder) {
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured a variable would not convert to it.
        void (*change)(Inputs&);
        const char* expected;
    } cases[] = {
        {[](Inputs& in) { in.nums.erase("p_tie"); }, "missing p_tie"},
        {[](Inputs& in) { in.nums["p_tie"] = 1; }, "p_tie: the tie probability lies in [0, 1)"},
        {[](Inputs& in) { in.nums.erase("treated_share"); }, "missing treated_share"},
        {[](Inputs& in) { in.nums["treated_share"] = 0; },
         "treated_share: the treated share lies strictly between 0 and 1"},
        {[](Inputs& in) { in.nums["treated_share"] = 1; },
         "treated_share: the treated share lies strictly between 0 and 1"},
        {[](Inputs& in) { in.vectors["stratum_effect"] = {}; }, "missing stratum_effect"},
        {[](Inputs& in) { in.vectors.erase("stratum_weight"); }, "missing stratum_weight"},
        {[](Inputs& in) { in.vectors.erase("stratum_share"); }, "missing stratum_share"},
        {[](Inputs& in) {
             // Two shares against three effects. The lists are present and not empty, so it is the
             // comparison of lengths that refuses.
             in.vectors["stratum_share"] = {1, 1};
         },
         "strata: every stratum needs an effect, a weight and a share"},
        {[](Inputs& in) {
             // A win ratio of 0 with ties of 0.3 gives a loss of 0.7/(0 + 1) = 0.7 and a win of 0,
             // and strata are counted from 1 in the message.
             in.vectors["stratum_effect"] = {1.5, 0, 1.5};
         },
         "stratum_effect: stratum 2: win 0 and loss 0.7 are not probabilities with a tie "
         "probability of 0.3"},
        {[](Inputs& in) {
             in.choices["stratum_spelling"] = "p_win";
             // Read as win probabilities, the first two strata leave losses of 0.4 and 0.5, but
             // 0.7 uses up everything the ties leave, so the third has a loss of 0.
             in.vectors["stratum_effect"] = {0.3, 0.2, 0.7};
         },
         "stratum_effect: stratum 3: win 0.7 and loss 0 are not probabilities with a tie "
         "probability of 0.3"},
        {[](Inputs& in) {
             in.vectors["stratum_weight"] = {1, -1, 1};
         },
         "stratum_weight: every stratum's value must be positive"},
        {[](Inputs& in) {
             // NaN has to be refused along with zero and negative values, although it compares
             // false with everything.
             in.vectors["stratum_share"] = {1, 1, NAN};
         },
         "stratum_share: every stratum's value must be positive"},
        {[](Inputs& in) { in.sizes.clear(); }, "missing participants"},
        {[](Inputs& in) { in.sizes["participants"] = 1.5; },
         "participants: at least two participants are required"},
        {[](Inputs& in) { in.nums["p_tie"] = 0; }, "power"},
    };
    // A fresh set of inputs per case keeps one change from reaching the next. The last row expects
    // "power", the text refusal_of gives when nothing is refused: a tie probability of 0 is
    // allowed.
    for (const auto& c : cases) {
        Inputs in;
        c.change(in);
        EXPECT_EQ(refusal_of(in.power()), c.expected);
    }
}

// All fields are doubles, even the number of strata and the two flags, so a reference row is a
// flat list of numbers. The rows are filled in by position, so the order here must match that of
// the included file.
struct Reference {
    double strata, e1, e2, e3, w1, w2, w3, s1, s2, s3, by_probability, p_tie, k, one_sided, alpha,
        n, win_ratio, variance, power;
};
constexpr Reference references[] = {
#include "methods/composite/win_ratio_stratified/tests/reference/stratified_win_reference.inc"
};

// Turns a reference row into inputs. A row has room for three strata; the lists are cut to the
// number it really has, so the unused places never reach the design, which would count them as
// strata.
Inputs from(const Reference& r) {
    Inputs in;
    const auto first = [&](std::vector<double> xs) {
        xs.resize(static_cast<std::size_t>(r.strata));
        return xs;
    };
    in.vectors = {{"stratum_effect", first({r.e1, r.e2, r.e3})},
                  {"stratum_weight", first({r.w1, r.w2, r.w3})},
                  {"stratum_share", first({r.s1, r.s2, r.s3})}};
    in.nums = {{"p_tie", r.p_tie}, {"treated_share", r.k}};
    // The flags only ever add a choice. Without one the design falls back to win ratios and a
    // two-sided test, so those cases also cover the missing keys.
    if (r.by_probability == 1) in.choices["stratum_spelling"] = "p_win";
    if (r.one_sided == 1) in.choices["tails"] = "one_sided";
    in.analysis.alpha = r.alpha;
    in.sizes["participants"] = r.n;
    return in;
}

// A missing row comes back as NaN, and EXPECT_NEAR fails on NaN, so a renamed or dropped row
// cannot pass unnoticed.
double row(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &DerivedExtra::id);
    return found == rows.end() ? NAN : found->value;
}

// Against R (six designs): the combined ratio, its variance and the power
// within 1e-13; weights and shares scaled by a constant change nothing.
TEST(WinRatioStratified, AgreesWithRAndIsScaleFree) {
    for (const Reference& r : references) {
        Inputs in = from(r);
        EXPECT_NEAR(*in.power(), r.power, 1e-13) << r.n;
        const auto rows = in.rows();
        EXPECT_NEAR(row(rows, "win_ratio_combined"), r.win_ratio, 1e-13) << r.n;
        EXPECT_NEAR(row(rows, "variance_log_win_ratio"), r.variance, 1e-15) << r.n;
        // Doubling the weights doubles both sums of the ratio, and multiplies the numerator and
        // the denominator of the variance by 4. The shares are divided by their total, so the
        // factor of 7 vanishes before the sizes are formed.
        for (auto& w : in.vectors["stratum_weight"])
            w *= 2;
        for (auto& s : in.vectors["stratum_share"])
            s *= 7;
        EXPECT_NEAR(*in.power(), r.power, 1e-13) << r.n;
    }
}

TEST(WinRatioStratified, OneStratumEqualStrataAndNoEffect) {
    // One stratum: WR = win/loss, V = 4(1 + t)/(3k(1 − k)(1 − t)n).
    Inputs one;
    one.vectors = {{"stratum_effect", {1.8}}, {"stratum_weight", {1}}, {"stratum_share", {1}}};
    one.nums = {{"p_tie", 0.2}, {"treated_share", 0.4}};
    one.sizes["participants"] = 250;
    const auto rows = one.rows();
    EXPECT_NEAR(row(rows, "win_ratio_combined"), 1.8, 1e-14);
    // Written out from the inputs: 4.8 over 144, or about 0.0333.
    EXPECT_NEAR(row(rows, "variance_log_win_ratio"), 4 * 1.2 / (3 * 0.4 * 0.6 * 0.8 * 250), 1e-15);
    // Equal weights and shares: WR = Σ win / Σ loss and V does not depend on
    // the number of strata.
    Inputs equal;
    // Four equal strata of n/4 give Σ size³/(Σ size²)² = 4(n/4)³/(16(n/4)⁴) = 1/n, the same as one
    // stratum of n, so the power has to agree.
    equal.vectors = {{"stratum_effect", {1.8, 1.8, 1.8, 1.8}},
                     {"stratum_weight", {1, 1, 1, 1}},
                     {"stratum_share", {1, 1, 1, 1}}};
    equal.nums = one.nums;
    equal.sizes = one.sizes;
    EXPECT_NEAR(*equal.power(), *one.power(), 1e-14);
    Inputs in;
    // Strata that differ show that the combined value is a ratio of sums and not a mean of ratios:
    // about 1.258/0.842 = 1.494 here, where the mean of 1.3, 2.0 and 1.3 would be 1.533.
    in.vectors["stratum_effect"] = {1.3, 2.0, 1.3};
    const double loss = 0.7 / 2.3, loss_2 = 0.7 / 3;
    EXPECT_NEAR(row(in.rows(), "win_ratio_combined"),
                (2 * 1.3 * loss + 2 * loss_2) / (2 * loss + loss_2), 1e-14);
    // No effect: Φ(−z), α/2 two-sided and α one-sided.
    in.vectors["stratum_effect"] = {1, 1, 1};
    in.nums["p_tie"] = 0.1;
    EXPECT_NEAR(*in.power(), 0.025, 1e-15);
    in.choices["tails"] = "one_sided";
    EXPECT_NEAR(*in.power(), 0.05, 1e-15);
    // A harmful pattern has its reciprocal's power.
    in.vectors["stratum_effect"] = {1 / 1.5, 1 / 1.6, 1 / 1.5};
    const double harm = *in.power();
    in.vectors["stratum_effect"] = {1.5, 1.6, 1.5};
    EXPECT_NEAR(harm, *in.power(), 1e-14);
}

TEST(WinRatioStratified, DerivedRows) {
    Inputs in;
    // Shares of 2, 1 and 1 become a half and two quarters of the 573 participants: 286.5, 143.25
    // and 143.25. The sizes are not rounded, and these fractions are exact in binary, so the
    // checks below can ask for equality.
    in.vectors["stratum_share"] = {2, 1, 1};
    std::vector<std::string> ids;
    for (const DerivedExtra& r : in.rows())
        ids.push_back(r.id);
    // The order of the rows is checked as well as their names: stratum ratios, combined values,
    // stratum sizes, then the treated total.
    EXPECT_EQ(ids, (std::vector<std::string>{"win_ratio_1", "win_ratio_2", "win_ratio_3",
                                             "win_ratio_combined", "variance_log_win_ratio",
                                             "stratum_size_1", "stratum_size_2", "stratum_size_3",
                                             "participants_treated"}));
    const auto rows = in.rows();
    EXPECT_NEAR(row(rows, "win_ratio_2"), 1.6, 1e-14);
    EXPECT_EQ(row(rows, "stratum_size_1"), 286.5);
    EXPECT_EQ(row(rows, "stratum_size_3"), 143.25);
    EXPECT_EQ(row(rows, "participants_treated"), 286.5);
    EXPECT_EQ(rows[0].label, "Win ratio in stratum 1");
    // Below two participants the rows that depend on a size disappear, and the three stratum
    // ratios remain because they need none.
    in.sizes["participants"] = 1.5;
    EXPECT_EQ(in.rows().size(), 3u);
    // A tie probability the design refuses leaves no rows at all, not even the ratios.
    in.nums["p_tie"] = -0.1;
    EXPECT_TRUE(in.rows().empty());
    const IdMap<std::string> none;
    EXPECT_EQ(refusal_of(method.to_canonical("effect", "",
                                             Values{in.nums, in.vectors, Selection{none, none}})),
              "unknown_parameterisation");
}

TEST(WinRatioStratified, TheSentenceInBothLanguages) {
    CanonicalSet values;
    // Only the tie probability and alpha are given as values. The number of strata, the combined
    // ratio and the treated total in the expected text therefore have to come from the reported
    // rows.
    values.nums = {{"p_tie", 0.3}, {"alpha", 0.05}};
    const DesignSize size{{{"participants", SizeStage::analysed, 573, 573, true},
                           {"participants", SizeStage::recruited, 637, 637, true}}};
    const std::vector<AssumptionRow> rows{reported_rows::row("win_ratio_1", 1.5),
                                          reported_rows::row("win_ratio_2", 1.6),
                                          reported_rows::row("win_ratio_3", 1.5),
                                          reported_rows::row("win_ratio_combined", 1.5324675),
                                          reported_rows::row("participants_treated", 286.5)};
    const IdMap<std::string> none;
    // The sentence is rendered anew on each call, so the same lambda serves both languages,
    // depending on the scope in force at the time.
    const auto sentence = [&] {
        return method.justification(values, size, Reported{Selection{none, none}, rows}, 0.9009);
    };
    EXPECT_EQ(sentence(),
              "A stratified two-group trial with 3 strata, each stratum's pairs compared on a "
              "prioritised composite and the win ratios combined with fixed weights, requires 573 "
              "participants in all (637 recruited after dropout inflation) (286.5 on treatment) "
              "to show a weighted stratified win ratio of 1.532468 when 0.3 of pairs tie, with "
              "90.1% power at a two-sided significance level of 0.05 by the log win ratio's z "
              "test with Yu & Ganju's variance carried across strata (Dong et al. 2018; PASS "
              "chapter 353).");
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(sentence().find("comptant 3 strates"), std::string::npos) << sentence();
}

TEST(WinRatioStratified, CatalogueRowFrenchTextsAndPublishedExamples) {
    const auto found = catalogue_checks::row("composite-win-ratio-stratified");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->admitted_modifiers, (std::vector<std::string>{"dropout"}));

    const std::vector<Fixture> all = method.fixtures();
    // Asserted, not merely expected: the indexing below reaches all[5], so the test must stop here
    // if the list is shorter.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[1].id, "pass-353-example-1-x1.04");
    EXPECT_EQ(all[5].id, "pass-353-example-2-variance_log_win_ratio");
    EXPECT_EQ(all[5].description,
              "Example 2, PASS's hand calculation: two strata of 100, win probabilities 0.31 and "
              "0.32, tie 0.5, weights 1.5 and 2.2, one-sided 0.05 => variance of the log ratio "
              "0.082863");
    catalogue_checks::expect_examples_reproduced("composite-win-ratio-stratified", 6u);

    const auto french = i18n::scope(i18n::Lang::Fr);
    french_texts::localized_and_checked(method);
}

}  // namespace
}  // namespace sorvelt::composite
