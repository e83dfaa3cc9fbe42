// Two diagnostic tests in separate groups, through the contract and through
// the catalogue: the published examples of both ids, the enumeration's limit
// of 2,000 per group with and without an allocation ratio and the search
// that stops there, group 2 enumerated at the count the result reports, the
// normal approximation's tails, the derived rows, the refusals in their
// order, and the sentence in both languages.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::diagnostic {
namespace {

using contract_inputs::Inputs;
using contract_inputs::solved;
using refusal_text::refusal_of;
using reported_rows::row;

// Two shared constant methods, one per measure, are driven by small input sets that the tests
// build, alter one entry at a time and pass to power or to the derived rows. Many expected values
// come from calling the numeric functions with explicit arguments, so those checks pin which
// counts, tails and proportions the method passes on, not the arithmetic itself. Tests that need
// the sample-size search go through the catalogue instead, and the sentence tests feed in
// ready-made rows and sizes.
const TwoIndependent sensitivities(Measure::sensitivity);
const TwoIndependent specificities(Measure::specificity);

// Without n no size is entered, which suits size_limit, as it works from the ratio and method
// alone. The axis must match the measure: power() for specificities looks for
// non_diseased_per_group and refuses the design as missing it otherwise.
Inputs entered(double p1, double d, std::optional<double> n,
               std::string_view method = "enumeration",
               std::string_view axis = "diseased_per_group") {
    Inputs in;
    in.nums = {{"value_1", p1}, {"difference", d}, {"alpha", 0.05}};
    in.choices = {{"method", std::string(method)}, {"variance", "pooled"}, {"tails", "two_sided"}};
    if (n) in.sizes = {{std::string(axis), *n}};
    return in;
}

// Order is kept, so comparing the result with a list also pins the order in which the rows are
// reported.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

// Variance, tails and alpha are left to their defaults unless the caller sets alpha in the values.
ComputeRequest request(std::string_view method, RawValues values) {
    ComputeRequest r;
    r.method_id = "diagnostic-two-sensitivities";
    r.target = InferenceTarget::sample_size;
    r.values = std::move(values.select_variant("effect", "difference"));
    example::choose(r.values, "method", method);
    return r;
}

TEST(DiagnosticTwoIndependent, PublishedExamplesReproduceThroughTheCatalogue) {
    catalogue_checks::expect_examples_reproduced("diagnostic-two-sensitivities", 18);
    catalogue_checks::expect_examples_reproduced("diagnostic-two-specificities", 8);
    const std::vector<Fixture> se = sensitivities.fixtures();
    // Fixtures are read by position here, so inserting one at the front or appending one at the
    // end changes these expectations.
    EXPECT_EQ(se[0].id, "pass-275-example-1-nd60-se0.781");
    EXPECT_EQ(se[1].id, "pass-275-example-1-nd60-se0.781-alpha");
    EXPECT_EQ(se[0].description,
              "Example 1: Se₁ 0.71, Se₂ 0.781, 60 diseased per group (20% of 300), pooled z "
              "enumerated => power 0.14899");
    EXPECT_EQ(se.back().id, "machin-2018-example-21.4-parallel-196");
    EXPECT_EQ(specificities.fixtures().back().id, "pass-274-example-3-machin-2009");
    EXPECT_EQ(sensitivities.metadata().maturity, Maturity::validated);
    EXPECT_EQ(specificities.metadata().maturity, Maturity::beta);
    EXPECT_EQ(specificities.schema().size_axes.at(0).label,
              "Non-diseased participants per group (group 1 when the allocation is unequal)");
}

TEST(DiagnosticTwoIndependent, TheEnumerationRunsUpTo2000PerGroup) {
    // An accepted design reads "power" in the expectations below; a refused one reads as the axis
    // or input followed by its reason.
    const auto at = [](double n, double ratio = 1) {
        Inputs in = entered(0.7, 0.1, n);
        in.nums["allocation_ratio"] = ratio;
        return refusal_of(sensitivities.power(in.context()));
    };
    const std::string beyond =
        "diseased_per_group: the enumeration runs up to 2000 per group in the stratum; the "
        "normal approximation sizes designs of that order";
    // The minimum is tested on the entered number before rounding, so 0.9 is refused although it
    // would round to 1.
    EXPECT_EQ(at(0.9),
              "diseased_per_group: at least one participant per group in the stratum is "
              "required");
    EXPECT_EQ(at(1), "power");
    // The limit is tested after std::round: 2000.4 becomes 2000 and is accepted, while 2000.5
    // rounds away from zero to 2001 and is refused.
    EXPECT_EQ(at(2000.4), "power");
    EXPECT_EQ(at(2000.5), beyond);
    // Group 2 holds 2002 at a ratio of 2.
    EXPECT_EQ(at(1000, 2), "power");
    // Group 1 is well inside the limit, but 2 × 1001 = 2002 puts group 2 past it, and the refusal
    // still names the group 1 axis.
    EXPECT_EQ(at(1001, 2), beyond);
    // The approximation returns before the limit is looked at, so 9000 per group passes.
    EXPECT_EQ(refusal_of(sensitivities.power(entered(0.7, 0.1, 9000, "normal").context())),
              "power");

    // The limit keeps the search within it, group 2 included.
    Inputs limit = entered(0.7, 0.1, std::nullopt);
    // The limit is the smaller of 2000 and ⌊(2000 + 1e-9)/r⌋. A ratio of 1 gives 2000 and a ratio
    // of 2 gives 1000.
    EXPECT_EQ(sensitivities.size_limit(limit.context(), "diseased_per_group")->value, 2000);
    limit.nums["allocation_ratio"] = 2;
    EXPECT_EQ(sensitivities.size_limit(limit.context(), "diseased_per_group")->value, 1000);
    limit.nums["allocation_ratio"] = 1.5;
    // 2000/1.5 = 1333.3, cut to 1333. Group 2 is then 1999.5, rounded up to 2000; one more in
    // group 1 would give 2001.
    EXPECT_EQ(sensitivities.size_limit(limit.context(), "diseased_per_group")->value, 1333);
    // No note at all for the approximation, which has no such bound.
    EXPECT_FALSE(
        sensitivities.size_limit(entered(0.7, 0.1, {}, "normal").context(), "diseased_per_group"));

    // So a design needing about 1,500 per group is found rather than refused
    // past the doubling at 2,048.
    const auto result = catalogue_checks::facade().compute(
        request("enumeration",
                RawValues().set("value_1", 0.8).set("difference", 0.04).set("power_target", 0.8)));
    ASSERT_TRUE(result) << result.error().text();
    const std::int64_t n = *result->size.analysed("diseased_per_group");
    // By the unpooled approximation the need is about (1.96 + 0.84)² × (0.8 × 0.2 + 0.84 ×
    // 0.16)/0.04² ≈ 1,440, so the answer should fall between these bounds.
    EXPECT_GT(n, 1400);
    EXPECT_LE(n, 2000);
    // Power is recomputed at the count found, so the search is held to its target and not merely
    // to a plausible range.
    EXPECT_GE(*sensitivities.power(entered(0.8, 0.04, n).context()), 0.8);
}

TEST(DiagnosticTwoIndependent, Group2IsEnumeratedAtTheCountTheResultReports) {
    // 1.25 × 25 = 31.25 is 32 in group 2, as the rows say.
    Inputs in = entered(0.6, 0.2, 25);
    in.nums["allocation_ratio"] = 1.25;
    // Exact equality is meant: both sides run the same function on the same arguments, and a
    // different group 2 count, such as 31, would show.
    EXPECT_EQ(*sensitivities.power(in.context()),
              two_independent::enumerated(25, 32, true, true, 0.6, 0.8, 1, 0.05));
    const auto rows = sensitivities.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(rows.at(0).id, "stratum_group_2");
    EXPECT_EQ(rows.at(0).value, 32);
    // The total adds the two whole counts, 25 + 32, not 25 + 31.25.
    EXPECT_EQ(rows.at(1).value, 57);
    // The normal approximation takes group 2 as r·n₁ unrounded.
    in.choices["method"] = "normal";
    EXPECT_EQ(*sensitivities.power(in.context()),
              two_independent::normal_power(25, 31.25, true, true, 0.6, 0.8, 0.05));
}

TEST(DiagnosticTwoIndependent, TheTailsOfBothMethods) {
    // No difference: the normal two-sided power is the level, the enumerated
    // one the realised size at test 1's value.
    EXPECT_NEAR(two_independent::normal_power(100, 100, true, true, 0.7, 0.7, 0.05), 0.05, 1e-15);
    // With p1 = p2 the sum over rejecting pairs is the test's size. The discrete counts keep it
    // from having to equal 0.05, so it is compared with the enumeration and not with the level.
    EXPECT_EQ(*sensitivities.power(entered(0.7, 0.0, 80).context()),
              two_independent::enumerated(80, 80, true, true, 0.7, 0.7, 1, 0.05));
    // One-sided with test 2 the worse: the lower tail in the enumeration, |d|
    // in the approximation.
    Inputs worse = entered(0.8, -0.1, 150);
    worse.choices["tails"] = "one_sided";
    const double lower = *sensitivities.power(worse.context());
    // The second proportion is written 0.8 - 0.1 to give the same double as the method's 0.8 +
    // (-0.1). The sign is −1 because the difference is negative, so a pair rejects when T lies
    // below −z.
    EXPECT_EQ(lower, two_independent::enumerated(150, 150, false, true, 0.8, 0.8 - 0.1, -1, 0.05));
    EXPECT_GT(lower, 0.5);
    // The same design with sign +1 looks in the wrong tail and almost never rejects. Losing the
    // sign would therefore turn a power above one half into one below 0.01.
    EXPECT_LT(two_independent::enumerated(150, 150, false, true, 0.8, 0.7, 1, 0.05), 0.01);
    worse.choices["method"] = "normal";
    // With equal groups, swapping the two proportions changes the sign of d and leaves both
    // standard deviations the same up to rounding. The one-sided form uses |d|, so the powers
    // agree within a tolerance, though not necessarily bit for bit.
    EXPECT_NEAR(*sensitivities.power(worse.context()),
                two_independent::normal_power(150, 150, false, true, 0.8 - 0.1, 0.8, 0.05), 1e-15);
}

TEST(DiagnosticTwoIndependent, TheDerivedRows) {
    // The normal approximation's 24.46 per group is 25, and at a prevalence
    // of 0.25 the strata are screened as 100, 100 and 200.
    const auto result =
        catalogue_checks::facade().compute(request("normal", RawValues()
                                                                 .set("value_1", 0.27)
                                                                 .set("difference", 0.66 - 0.27)
                                                                 .set("prevalence", 0.25)
                                                                 .set("power_target", 0.8)));
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed("diseased_per_group"), 25);
    // A row that is absent gives nullopt, which lets the check on actual_alpha below confirm that
    // the approximation reports no realised size.
    const auto value = [&](std::string_view id) {
        const auto found = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
        return found == result->assumptions.end() ? std::optional<double>() : found->value;
    };
    EXPECT_EQ(value("screened_group_1"), 100);
    EXPECT_EQ(value("screened_group_2"), 100);
    EXPECT_EQ(value("participants_screened"), 200);
    EXPECT_EQ(value("actual_alpha"), std::nullopt);

    struct Case {
        std::string_view method;
        double n, ratio;
        std::optional<double> prevalence;
        std::vector<std::string> ids;
    };
    // A prevalence adds the three screening rows. The realised size needs the enumeration with
    // both groups within 2000: 2001 fails on group 1, and 1001 at a ratio of 2 fails on group 2
    // with 2002. Those designs keep their count rows, while 0.5 per group is below one participant
    // and yields no rows even with a prevalence.
    const Case cases[] = {
        {"enumeration",
         60,
         1,
         0.2,
         {"stratum_group_2", "stratum_total", "screened_group_1", "screened_group_2",
          "participants_screened", "actual_alpha"}},
        {"enumeration", 60, 1, std::nullopt, {"stratum_group_2", "stratum_total", "actual_alpha"}},
        {"normal", 60, 1, std::nullopt, {"stratum_group_2", "stratum_total"}},
        {"enumeration", 2001, 1, std::nullopt, {"stratum_group_2", "stratum_total"}},
        {"enumeration", 1001, 2, std::nullopt, {"stratum_group_2", "stratum_total"}},
        {"enumeration", 0.5, 1, 0.2, {}},
    };
    for (const Case& c : cases) {
        Inputs in = entered(0.71, 0.071, c.n, c.method);
        in.nums["allocation_ratio"] = c.ratio;
        // The entry is left out when there is no prevalence, because its presence alone decides
        // whether screening rows are made.
        if (c.prevalence) in.nums["prevalence"] = *c.prevalence;
        EXPECT_EQ(ids_of(sensitivities.derived_extras(in.values(), in.sizes)), c.ids)
            << c.method << " " << c.n << " " << c.ratio;
    }
    // The non-diseased share is 1 − prevalence; the realised size is taken
    // with both groups at test 2's value.
    Inputs sp = entered(0.75, 0.0375, 240, "enumeration", "non_diseased_per_group");
    // The share is 1 − 0.2 = 0.8, so 240 per group means 240/0.8 = 300 screened in each. Using the
    // prevalence itself would give 1200.
    sp.nums["prevalence"] = 0.2;
    const auto rows = specificities.derived_extras(sp.values(), sp.sizes);
    EXPECT_EQ(rows[0].label, "Non-diseased participants in group 2");
    EXPECT_EQ(rows[2].value, 300);
    // The realised size comes last, after two stratum rows and three screening rows. Test 2's
    // value is 0.75 + 0.0375 = 0.7875, passed for both groups.
    EXPECT_EQ(rows[5].value,
              two_independent::enumerated(240, 240, true, true, 0.7875, 0.7875, 1, 0.05));
}

TEST(DiagnosticTwoIndependent, RefusalsInTheirOrder) {
    Inputs in;
    // The unknown method is there from the start yet is reported last, since power() checks the
    // proportions and then the size before it looks at the method.
    in.choices = {{"method", "bootstrap"}};
    // The inputs are captured by reference, so each call sees the entry just corrected and moves
    // on to the next refusal.
    const auto next = [&] { return refusal_of(specificities.power(in.context())); };
    EXPECT_EQ(next(), "missing value_1");
    in.nums["value_1"] = 0;
    EXPECT_EQ(next(), "value_1: must lie strictly between 0 and 1");
    in.nums["value_1"] = 0.7;
    EXPECT_EQ(next(), "missing difference");
    // The sum is exactly 0, and both ends of the unit interval are excluded for test 2 as they are
    // for test 1.
    in.nums["difference"] = -0.7;
    EXPECT_EQ(next(),
              "difference: test 1's 0.7 plus the difference \u22120.7 is 0, which is not a "
              "proportion");
    in.nums["difference"] = 0.1;
    EXPECT_EQ(next(), "missing non_diseased_per_group");
    in.sizes["non_diseased_per_group"] = 0.5;
    EXPECT_EQ(next(),
              "non_diseased_per_group: at least one participant per group in the stratum "
              "is required");
    in.sizes["non_diseased_per_group"] = 50;
    EXPECT_EQ(next(), "method: `bootstrap` is not one of the methods");
    // With no choice made the method counts as the enumeration. Its power can dip as the counts
    // grow, because the rejection region changes in whole steps, so it gets the exhaustive search;
    // the approximation gets the continuous one.
    EXPECT_EQ(specificities.size_search({}), SizeSearch::exhaustive);
    EXPECT_EQ(specificities.size_search({{"method", "normal"}}), SizeSearch::continuous);
}

TEST(DiagnosticTwoIndependent, TheSentence) {
    CanonicalSet values;
    values.nums = {
        {"value_1", 0.71}, {"difference", 0.781 - 0.71}, {"alpha", 0.05}, {"prevalence", 0.2}};
    const IdMap<std::string> none;
    // These figures are supplied, not computed, so the test is about wording. They do agree with
    // one another: 788/0.2 = 3940 to screen per group, 7880 in all.
    const std::vector<AssumptionRow> rows = {
        row("value_1", 0.71, "0.71"),       row("difference", 0.071, "0.071"),
        row("prevalence", 0.2, "20%"),      row("stratum_group_2", 788),
        row("participants_screened", 7880), row("actual_alpha", 0.05004, "0.05004")};
    // With no options selected, the sentence must read as two-sided, pooled and enumerated, the
    // same defaults that power() uses.
    const Reported enumerated{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(sensitivities.justification(values, solved("diseased_per_group", 788, 876),
                                          enumerated, 0.90031),
              "Showing that two diagnostic tests given to separate groups differ in sensitivity — "
              "0.781 against 0.71 (a difference of 0.071) — with 90.0% power at a two-sided "
              "significance level of 0.05 by the pooled z-test with the power enumerated over the "
              "two binomials (PASS chapter 275 after Li & Fine 2004, realised size 0.05004) "
              "requires 788 diseased participants in group 1 (876 recruited after dropout "
              "inflation) and 788 in group 2, which at a prevalence of 20% means screening 7880 "
              "participants in all.");
    const IdMap<std::string> normal{
        {"method", "normal"}, {"variance", "unpooled"}, {"tails", "one_sided"}};
    // No rows are given here, though the values still hold a prevalence of 0.2. The expected
    // sentence leaves out group 2, the screening total and the realised size, so those clauses
    // hang on the rows.
    const Reported bare{Selection{none, normal}, {}, InferenceTarget::power};
    EXPECT_EQ(specificities.justification(values, solved("non_diseased_per_group", 240), bare, 0.5),
              "Showing that two diagnostic tests given to separate groups differ in specificity — "
              "0.781 against 0.71 (a difference of 0.071) — with 50.0% power at a one-sided "
              "significance level of 0.05 by the unpooled z-test by the normal approximation "
              "(PASS chapter 274; Machin 2018, eq. 21.16) requires 240 non-diseased participants "
              "in group 1.");
    // French applies from here to the end of the scope, so the English sentences have to be built
    // before this line.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The count is 1240 here, not 240, so that the French thousands separator, a narrow no-break
    // space, appears along with the decimal comma.
    EXPECT_EQ(
        specificities.justification(values, solved("non_diseased_per_group", 1240), bare, 0.5),
        "Montrer que deux tests diagnostiques appliqués à des groupes distincts diffèrent "
        "par leur spécificité — 0,781 contre 0,71 (une différence de 0,071) — avec une "
        "puissance de 50,0\u202F% à un seuil de signification unilatéral de 0,05 par le test z "
        "à variances séparées par l’approximation normale (PASS, chapitre 274\u202F; Machin "
        "2018, éq. 21.16) requiert 1\u202F240 participants non malades dans le groupe 1.");
}

// Most calls below are made for the texts they render and their results are dropped. A new
// refusal, row or wording needs a call here that reaches it, ahead of the key checks at the end.
TEST(DiagnosticTwoIndependent, EveryTextHasItsFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const TwoIndependent* method : {&sensitivities, &specificities}) {
        const french_texts::Localized texts = french_texts::localized_and_checked(*method);
        // metadata() builds its title from English literals whatever the language, so an equal
        // title would mean the localized one was not translated.
        EXPECT_NE(texts.meta.title, method->metadata().title);
        const std::string axis(two_independent::axis_of(method->measure()));
        // The method "other" passes the proportion and size checks and so reaches the refusal for
        // an unknown method.
        Inputs in = entered(0.7, 0.1, 40, "other", axis);
        in.nums["prevalence"] = 0.2;
        (void)method->power(in.context());
        // With 40 per group, a prevalence and the enumeration, all six derived rows are produced,
        // so every row label is rendered.
        in.choices["method"] = "enumeration";
        (void)method->derived_extras(in.values(), in.sizes);
        // Zero renders the refusal for an empty stratum, and 6000 below the one for a group past
        // the enumeration's limit.
        in.sizes[axis] = 0;
        (void)method->power(in.context());
        in.sizes[axis] = 6000;
        (void)method->power(in.context());
        // 0.7 + 0.4 = 1.1 is not a proportion. This is checked before the size, so the 6000 still
        // entered does not hide the refusal.
        in.nums["difference"] = 0.4;
        (void)method->power(in.context());
        CanonicalSet values;
        values.nums = in.nums;
        const IdMap<std::string> none;
        const std::vector<AssumptionRow> rows = {row("stratum_group_2", 40),
                                                 row("participants_screened", 400),
                                                 row("actual_alpha", 0.05, "0.05")};
        // The four pairs of method and variance are worded one-sided; the call after the loops,
        // with no options and no rows, covers the default wording.
        for (const std::string_view how : {"enumeration", "normal"}) {
            for (const std::string_view variance : {"pooled", "unpooled"}) {
                const IdMap<std::string> options{{"method", std::string(how)},
                                                 {"variance", std::string(variance)},
                                                 {"tails", "one_sided"}};
                (void)method->justification(
                    values, solved(axis, 40, 44),
                    Reported{Selection{none, options}, rows, InferenceTarget::sample_size}, 0.8);
            }
        }
        (void)method->justification(values, solved(axis, 40),
                                    Reported{Selection{none, none}, {}, InferenceTarget::power},
                                    0.8);
    }
    // The checks come after both measures have been rendered. The second stem is the beginning
    // shared by the two ids, so it stands for both.
    french_texts::expect_no_missing_keys("methods.diagnostic.two_independent");
    french_texts::expect_no_missing_keys("kernel.diagnostic-two-s");
}

}  // namespace
}  // namespace sorvelt::diagnostic
