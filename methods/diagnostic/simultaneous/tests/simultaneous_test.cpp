// One test's sensitivity and specificity sized together, through its
// contract and through the catalogue: the published examples, the two
// floored strata of one total, the empty strata, the exact test's stratum
// limit, the refusals in their order, the derived rows, the precision target
// with its half-width below 1, and the sentences in both languages.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/simultaneous/simultaneous.hpp"
#include "methods/diagnostic/stratum_power.hpp"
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

// Checks the method on two levels: direct calls on this shared object with hand-built inputs, and
// full requests through the catalogue. Most direct tests start from pass_270, a published design,
// and change one entry at a time so that a difference in the result has one cause. Refusals are
// compared by their text, since the entry named and the order of the checks are part of what
// callers see. The last test runs the texts under French and then asks whether a translation key
// was missing.
const Simultaneous method;

// PASS chapter 270's Example 1 design at a screened total.
Inputs pass_270(std::optional<double> total, double prevalence = 0.06,
                std::string_view test = "exact", std::string_view tails = "two_sided") {
    Inputs in;
    // The level sits among the numbers because derived_extras reads it there; a test can also hand
    // power and half_width a level of their own through the context.
    in.nums = {{"sensitivity_null", 0.71}, {"sensitivity", 0.781},     {"specificity_null", 0.82},
               {"specificity", 0.902},     {"prevalence", prevalence}, {"alpha", 0.05}};
    in.choices = {{"test", std::string(test)}, {"tails", std::string(tails)}};
    // Leaving the total out gives a request without a size, which is a different case from a size
    // of zero.
    if (total) in.sizes = {{"participants", *total}};
    return in;
}

Analysis at_level(double alpha) {
    return Analysis{Frame::equality(), alpha};
}

// The order is kept, so comparing the result with a list checks the sequence of the rows as well
// as their presence.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

double row_value(const std::vector<DerivedExtra>& rows, std::string_view id) {
    const auto found = std::ranges::find(rows, id, &DerivedExtra::id);
    // Not a number equals nothing, so an exact comparison fails on a missing row. A default of 0
    // would pass wrongly where an empty stratum is expected to report a power of 0.
    return found == rows.end() ? std::numeric_limits<double>::quiet_NaN() : found->value;
}

ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "diagnostic-sensitivity-and-specificity";
    r.target = target;
    r.values = std::move(values);
    return r;
}

// Both accuracies have the same values, so at a prevalence of 0.01 it is the small diseased
// stratum that limits the design. No target is set; callers chain it on.
RawValues entered(double prevalence) {
    return RawValues()
        .set("sensitivity_null", 0.5)
        .set("sensitivity", 0.6)
        .set("specificity_null", 0.5)
        .set("specificity", 0.6)
        .set("prevalence", prevalence)
        .set("alpha", 0.05);
}

TEST(DiagnosticSimultaneous, PublishedExamplesReproduceThroughTheCatalogue) {
    // The count is 4 × 2 + 4 + 1 + 8 + 5 = 26, the second fixture of each power row included.
    catalogue_checks::expect_examples_reproduced("diagnostic-sensitivity-and-specificity", 26);
    const std::vector<Fixture> fixtures = method.fixtures();
    EXPECT_EQ(fixtures.front().id, "pass-270-example-1-both-n300-se0.781");
    EXPECT_EQ(fixtures[1].id, "pass-270-example-1-both-n300-se0.781-specificity");
    EXPECT_EQ(fixtures[1].description,
              "Example 1: 300 screened => specificity power 0.97191 as a row");
    // Position 8 is the first after the eight power fixtures. This check and its neighbours fail
    // when a builder is moved or a row is added before them.
    EXPECT_EQ(fixtures[8].id, "pass-270-example-2-both-se0.781");
    EXPECT_EQ(fixtures[12].id, "pass-270-example-3-both-1100");
    EXPECT_EQ(fixtures[13].id, "pass-273-example-1-se0.5-p0.2");
    EXPECT_EQ(fixtures.back().id, "li-fine-2004-table-2-method-0-p0.7");
    EXPECT_NE(fixtures.back().description.find("=> 310 screened, Method 0 (131 diseased, 93 "
                                               "non-diseased, over their shares; the specificity "
                                               "binding)"),
              std::string::npos);
    // Ids and descriptions are data: the same in a French thread.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The fixtures are built again while the French scope is active, where numbers elsewhere take
    // a decimal comma; an id must still read se0.781.
    const std::vector<Fixture> in_french = method.fixtures();
    for (std::size_t i = 0; i < fixtures.size(); ++i) {
        EXPECT_EQ(in_french[i].id, fixtures[i].id);
        EXPECT_EQ(in_french[i].description, fixtures[i].description);
    }
}

TEST(DiagnosticSimultaneous, OneTotalIsSplitIntoTwoFlooredStrata) {
    struct Case {
        double prevalence, total, diseased, non_diseased;
    };
    // For the first row 0.06 × 6683 = 400.98 floors to 400 and 0.94 × 6683 = 6282.02 to 6282,
    // together 6682. In the last, half of one participant floors to 0 on both sides, so a total of
    // 1 leaves both strata empty.
    const Case cases[] = {
        // One participant fewer than N.
        {0.06, 6683, 400, 6282},
        {0.06, 300, 18, 282},
        // Products that land just below a whole number stay at it.
        {0.07, 100, 7, 93},
        {0.35, 60, 21, 39},
        {0.5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Inputs in = pass_270(c.total, c.prevalence);
        const auto rows = method.derived_extras(in.values(), in.sizes);
        EXPECT_EQ(row_value(rows, "diseased"), c.diseased) << c.prevalence << " " << c.total;
        EXPECT_EQ(row_value(rows, "non_diseased"), c.non_diseased)
            << c.prevalence << " " << c.total;
    }
    // The joint power is the smaller stratum's, each the exact test at its
    // whole count.
    Inputs in = pass_270(6683);
    // The counts 400 and 6282 are the strata of the first case above, written out so that the
    // expected powers do not depend on the method's own split.
    const double se = stratum_power::exact_power(400, true, 0.71, 0.781, 0.05);
    const double sp = stratum_power::exact_power(6282, true, 0.82, 0.902, 0.05);
    // Exact equality is meant: the method should pass the same whole counts to the same function,
    // and a tolerance could hide a fractional stratum.
    EXPECT_EQ(*method.power(in.context()), std::min(se, sp));
    const auto rows = method.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(row_value(rows, "power_sensitivity"), se);
    EXPECT_EQ(row_value(rows, "power_specificity"), sp);
}

TEST(DiagnosticSimultaneous, EmptyStrataHaveNoPowerAndTheWholeUnitInterval) {
    // Prevalence 0.01 at 50 screened: no diseased participant.
    Inputs in = pass_270(50, 0.01);
    // 0.01 × 50 = 0.5 floors to 0 diseased, while 49 non-diseased remain. The empty stratum
    // decides both results, since 0 is the smallest possible power and 1 the largest half-width.
    EXPECT_EQ(*method.power(in.context()), 0.0);
    EXPECT_EQ(*method.half_width(in.context()), 1.0);
    const auto rows = method.derived_extras(in.values(), in.sizes);
    // An empty stratum still answers, so its rows are listed with these values and not left out as
    // a refused pair would be.
    EXPECT_EQ(row_value(rows, "power_sensitivity"), 0.0);
    EXPECT_EQ(row_value(rows, "half_width_sensitivity"), 1.0);

    // With both strata empty the test is never looked at; once a stratum has
    // a participant an unknown test is refused.
    Inputs bad = pass_270(1, 0.5, "bootstrap");
    // At a total of 1 and prevalence 0.5 both strata are empty and the unknown test name goes
    // unnoticed; at 2 each holds one participant and the name is refused.
    EXPECT_EQ(*method.power(bad.context()), 0.0);
    bad.sizes["participants"] = 2;
    EXPECT_EQ(refusal_of(method.power(bad.context())), "test: `bootstrap` is not one of the tests");
}

TEST(DiagnosticSimultaneous, TheExactTestsStratumLimitBoundsAnEnteredTotal) {
    // At 60,000 screened a prevalence of 0.1 leaves 54,000 non-diseased,
    // beyond the exact test's 50,000; at 0.2 the strata are 12,000 and 48,000.
    const std::string beyond =
        "participants: the non-diseased stratum holds 54000 of the participants screened, beyond "
        "the 50000 the exact test is enumerated for in a stratum; the normal approximation sizes "
        "designs of that order";
    EXPECT_EQ(refusal_of(method.power(pass_270(60000, 0.1).context())), beyond);
    // "power" is what refusal_of returns here for a result that was not refused. Both strata,
    // 12,000 and 48,000, are within the limit.
    EXPECT_EQ(refusal_of(method.power(pass_270(60000, 0.2).context())), "power");
    // The same 54,000 non-diseased are accepted by the normal approximation, which shows that the
    // limit belongs to the exact test and not to the total.
    EXPECT_EQ(refusal_of(method.power(pass_270(60000, 0.1, "normal").context())), "power");

    // The power pair is left out, the half-width pair is not.
    const Inputs in = pass_270(60000, 0.1);
    // The 6,000 diseased could be tested on their own, but the powers are listed as a pair or not
    // at all, so no reader takes one stratum's power for the design's.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), in.sizes)),
              (std::vector<std::string>{"diseased", "non_diseased", "half_width_sensitivity",
                                        "half_width_specificity"}));
}

TEST(DiagnosticSimultaneous, TheNormalApproximationCountsTheTailOfTheEffectOnly) {
    // Obuchowski's formula on each stratum of 1000 at the distance from the
    // null value, in either direction: a two-sided test takes z at alpha/2
    // and does not add the far tail.
    const auto obuchowski = [](double p0, double p1) {
        // For 0.71 against 0.781 the gap is 0.071, z·σ₀ is about 1.96 × 0.01435 = 0.0281 and σ₁
        // about 0.01308, so the power is the normal probability below 3.28, roughly 0.9995.
        const double z = dist::norm_quantile(1 - 0.05 / 2);
        return dist::norm_cdf((std::fabs(p1 - p0) - z * std::sqrt(p0 * (1 - p0) / 1000)) /
                              std::sqrt(p1 * (1 - p1) / 1000));
    };
    // 2000 screened at a prevalence of 0.5 give the 1000 per stratum that the formula above is
    // written for.
    Inputs up = pass_270(2000, 0.5, "normal");
    const double up_power = *method.power(up.context());
    EXPECT_NEAR(up_power, std::min(obuchowski(0.71, 0.781), obuchowski(0.82, 0.902)), 1e-15);
    Inputs down = up;
    // Both anticipated values now lie below their nulls, which checks that the distance is taken
    // without its sign.
    down.nums["sensitivity"] = 0.65;
    down.nums["specificity"] = 0.78;
    EXPECT_NEAR(*method.power(down.context()),
                std::min(obuchowski(0.71, 0.65), obuchowski(0.82, 0.78)), 1e-15);
    // A perfect test has no variance: sure power once z·σ₀ is below the gap.
    Inputs perfect = up;
    // At a value of 1 σ₁ is 0 and the formula would divide by it. The gaps of 0.29 and 0.18 are
    // well above z·σ₀, about 0.028 and 0.024, so the answer expected is exactly 1.
    perfect.nums["sensitivity"] = 1;
    perfect.nums["specificity"] = 1;
    EXPECT_EQ(*method.power(perfect.context()), 1.0);
    // ... but no interval width to size.
    EXPECT_EQ(refusal_of(method.half_width(perfect.context())),
              "sensitivity: an interval for a sensitivity of 1 has no width to size");
    // The sensitivity gets a width again so that the refusal can reach the specificity, which also
    // shows that 0 is refused just as 1 is.
    perfect.nums["sensitivity"] = 0.9;
    perfect.nums["specificity"] = 0;
    EXPECT_EQ(refusal_of(method.half_width(perfect.context())),
              "specificity: an interval for a specificity of 0 has no width to size");

    // Any sidedness but "one_sided" is two-sided.
    Inputs odd = pass_270(2000, 0.5, "normal", "One-sided");
    // The capital and the hyphen make this a different string from one_sided, and it must give
    // exactly the two-sided power.
    EXPECT_EQ(*method.power(odd.context()), up_power);
}

TEST(DiagnosticSimultaneous, RefusalsInTheirOrder) {
    Inputs in;
    // The unknown test is there from the start and is reported near the end, which shows that the
    // design and the total are checked before it.
    in.choices = {{"test", "bootstrap"}};
    // Each step below repairs just the entry last refused and then asks again, so the sequence of
    // messages is the order of the checks. Reordering the steps would test something else.
    const auto next = [&] { return refusal_of(method.power(in.context())); };
    EXPECT_EQ(next(), "missing prevalence");
    in.nums["prevalence"] = 1;
    EXPECT_EQ(next(), "prevalence: must lie strictly between 0 and 1");
    in.nums["prevalence"] = 0.5;
    EXPECT_EQ(next(), "missing sensitivity_null");
    in.nums["sensitivity_null"] = 0;
    EXPECT_EQ(next(), "sensitivity_null: must lie strictly between 0 and 1");
    in.nums["sensitivity_null"] = 0.7;
    EXPECT_EQ(next(), "missing specificity_null");
    // Not a number compares false with everything, so it would slip through a check that looks for
    // values at or below 0 or at or above 1; the refusal must hold for it too.
    in.nums["specificity_null"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(next(), "specificity_null: must lie strictly between 0 and 1");
    in.nums["specificity_null"] = 0.7;
    EXPECT_EQ(next(), "missing sensitivity");
    // 1.2 is out of range, yet the next message is about the missing specificity: both anticipated
    // values are looked up before either range is checked.
    in.nums["sensitivity"] = 1.2;
    EXPECT_EQ(next(), "missing specificity");
    // With both values now out of range, the sensitivity is the one named.
    in.nums["specificity"] = -0.1;
    EXPECT_EQ(next(), "sensitivity: must be a proportion");
    in.nums["sensitivity"] = 0.9;
    EXPECT_EQ(next(), "specificity: must be a proportion");
    in.nums["specificity"] = 0.9;
    EXPECT_EQ(next(), "missing participants");
    // Half a participant is a size that is present but below one, so this is a separate refusal
    // from the missing size just before.
    in.sizes["participants"] = 0.5;
    EXPECT_EQ(next(), "participants: at least one participant is required");
    EXPECT_EQ(refusal_of(method.half_width(in.context())),
              "participants: at least one participant is required");
    // Ten screened at 0.5 give five in each stratum, enough for the test's name to be looked at.
    in.sizes["participants"] = 10;
    EXPECT_EQ(next(), "test: `bootstrap` is not one of the tests");
    // The test is still the unknown one, but the half-width does not read it and names the
    // interval instead.
    in.choices["interval"] = "Wald";
    EXPECT_EQ(refusal_of(method.half_width(in.context())),
              "interval: `Wald` is not one of the interval formulas");
    // A refused design lists no row.
    in.nums["specificity"] = 2;
    EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
}

TEST(DiagnosticSimultaneous, AStratumWithoutAWidthDoesNotLetTheOtherDecide) {
    // One diseased participant at 0.99 has no real corrected score limits at
    // alpha 0.1: the design has no half-width, not the non-diseased one.
    Inputs in = pass_270(100, 0.01);
    // One diseased participant and 99 non-diseased; the latter have a width of their own, which
    // must not become the design's.
    in.nums["sensitivity"] = 0.99;
    in.choices["interval"] = "wilson_cc";
    // The prefix alone is compared, which is enough to show the refusal lies on the interval and
    // leaves the rest of the wording free to change.
    EXPECT_EQ(refusal_of(method.half_width(in.context(at_level(0.1)))).substr(0, 10), "interval: ");
    const auto rows = method.derived_extras(in.values(), in.sizes);
    // The level among the numbers is still 0.05 here; the 0.1 above was given to the context
    // alone.
    EXPECT_EQ(row_value(rows, "diseased"), 1);
    // derived_extras takes its level from the values, so it has to be set here to reach the same
    // case as the direct call.
    in.nums["alpha"] = 0.1;
    // Both half-widths disappear although one stratum has its own, and the pair of powers is
    // unaffected.
    EXPECT_EQ(ids_of(method.derived_extras(in.values(), in.sizes)),
              (std::vector<std::string>{"diseased", "non_diseased", "power_sensitivity",
                                        "power_specificity"}));
}

TEST(DiagnosticSimultaneous, TheHalfWidthTargetLiesBelowOne) {
    const ParameterSchema schema = method.schema();
    const auto goal = std::ranges::find(schema.params, "half_width_target", &ParamSpec::id);
    ASSERT_NE(goal, schema.params.end());
    // Being optional is what lets sample-size and power requests leave this entry out.
    EXPECT_FALSE(goal->required);

    const Ulvarn& facade = catalogue_checks::facade();
    // An empty stratum's half-width of 1 never meets the target.
    const auto whole = facade.compute(
        request(InferenceTarget::precision, entered(0.01).set("half_width_target", 1)));
    ASSERT_FALSE(whole);
    EXPECT_EQ(whole.error().kind_name(), "invalid_parameter");
    // The refusal must name the entry itself, which shows it was stopped by the schema's range and
    // not by a search that found nothing.
    EXPECT_EQ(contract_inputs::param_of(whole.error()), "half_width_target");

    // Just below 1 both strata need a participant.
    const auto wide = facade.compute(
        request(InferenceTarget::precision, entered(0.01).set("half_width_target", 0.999)));
    ASSERT_TRUE(wide) << wide.error().text();
    // At a prevalence of 0.01 the first diseased participant appears at a total of 100, as 99
    // floors to 0, so no smaller total can have a half-width below 1.
    EXPECT_GE(wide->size.analysed("participants").value_or(0), 100);
}

TEST(DiagnosticSimultaneous, TheSearchScansWholeTotalsForTheFirstThatReaches) {
    EXPECT_EQ(method.size_search({}), SizeSearch::exhaustive);
    // The choice of test does not change the search: the normal approximation is scanned in the
    // same way as the exact test.
    EXPECT_EQ(method.size_search({{"test", "normal"}}), SizeSearch::exhaustive);
    // Both strata floored from one total: a larger total can lose power.
    bool lost = false;
    // Starting from 0 keeps the first total from counting as a loss, since no power lies below it.
    double previous = 0;
    // Over this range the diseased stratum grows from 396 to 402, enough to meet a drop in the
    // exact test's power. The loop ends at the first fall, as one is all the claim needs.
    for (double total = 6600; total <= 6700 && !lost; ++total) {
        const double power = *method.power(pass_270(total).context());
        lost = power < previous;
        previous = power;
    }
    EXPECT_TRUE(lost);

    // The level, the test and the sidedness are left out, so this request also relies on the
    // defaults; for the test that is the exact one.
    RawValues v = RawValues()
                      .set("sensitivity_null", 0.71)
                      .set("sensitivity", 0.781)
                      .set("specificity_null", 0.82)
                      .set("specificity", 0.902)
                      .set("prevalence", 0.06)
                      .set("power_target", 0.9);
    const auto result =
        catalogue_checks::facade().compute(request(InferenceTarget::sample_size, std::move(v)));
    ASSERT_TRUE(result) << result.error().text();
    // 6684 is the first total with 401 diseased. The check that follows shows 6683, with 400,
    // still below 0.9, so the solver has not overshot.
    EXPECT_EQ(result->size.analysed("participants"), 6684);
    EXPECT_LT(*method.power(pass_270(6683).context()), 0.9);
}

TEST(DiagnosticSimultaneous, TheSentencesOfBothTargets) {
    CanonicalSet values;
    values.nums = {{"sensitivity_null", 0.8}, {"sensitivity", 0.9}, {"specificity_null", 0.85},
                   {"specificity", 0.95},     {"prevalence", 0.7},  {"alpha", 0.0253}};
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    // The counts match the total, 0.7 × 310 = 217 and 0.3 × 310 = 93. Rows with a third value
    // supply the text to quote, which is how 70% appears in the sentence in place of 0.7.
    const std::vector<AssumptionRow> rows = {
        row("sensitivity_null", 0.8, "0.8"), row("specificity_null", 0.85, "0.85"),
        row("prevalence", 0.7, "70%"),       row("diseased", 217, "217"),
        row("non_diseased", 93, "93"),       row("power_sensitivity", 0.983013),
        row("power_specificity", 0.905948)};
    const Reported power{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    // The choices name no test, so the wording falls back to the exact one. The specificity has
    // the smaller power, so it binds and the sensitivity's power is quoted.
    EXPECT_EQ(method.justification(values, solved("participants", 310, 345), power, 0.905948),
              "Showing that the test's sensitivity of 0.9 differs from 0.8 and its specificity of "
              "0.95 from 0.85 with at least 90.6% power for each at a one-sided significance "
              "level of 0.0253 by the exact binomial test on each stratum requires screening 310 "
              "participants (345 recruited after dropout inflation) — 217 diseased and 93 "
              "non-diseased at a prevalence of 70%, the specificity's test binding (the "
              "sensitivity's power is 0.983013) (PASS chapter 270).");
    const IdMap<std::string> normal{{"test", "normal"}};
    // Without rows the strata and binding clauses vanish together and the null values are taken
    // from the canonical numbers.
    const Reported bare{Selection{none, normal}, {}, InferenceTarget::power};
    EXPECT_EQ(method.justification(values, solved("participants", 310), bare, 0.5),
              "Showing that the test's sensitivity of 0.9 differs from 0.8 and its specificity of "
              "0.95 from 0.85 with at least 50.0% power for each at a two-sided significance "
              "level of 0.0253 by the normal approximation on each stratum requires screening "
              "310 participants (PASS chapter 270).");

    // The precision sentence: the level in the engine's number form, and the
    // comma before a binding clause left empty.
    values.nums["alpha"] = 0.025;
    const IdMap<std::string> wilson{{"interval", "wilson"}};
    // The counts are those of a prevalence of 0.2 (0.2 × 15310 = 3062) while the values still say
    // 0.7, so the expected text shows that the sentence repeats what is reported and does not
    // derive the strata itself.
    const std::vector<AssumptionRow> widths = {
        row("half_width_target", 0.02, "0.02"), row("diseased", 3062), row("non_diseased", 12248),
        row("half_width_sensitivity", 0.019997), row("half_width_specificity", 0.009961)};
    const Reported precise{Selection{none, wilson}, widths, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("participants", 15310), precise, 0),
              "Estimating a sensitivity of 0.9 and a specificity of 0.95 each to within ±0.02 by "
              "a two-sided 97.5% Wilson score interval requires screening 15310 participants — "
              "3062 diseased and 12248 non-diseased at a prevalence of 0.7, the sensitivity's "
              "interval binding (PASS chapter 273).");
    // A single half-width cannot name the binding interval and there are no counts, so both
    // clauses are empty while the comma of the template remains.
    const std::vector<AssumptionRow> goal_only = {row("half_width_target", 0.02, "0.02"),
                                                  row("half_width_sensitivity", 0.01)};
    const Reported unbound{Selection{none, none}, goal_only, InferenceTarget::precision};
    EXPECT_EQ(method.justification(values, solved("participants", 900), unbound, 0),
              "Estimating a sensitivity of 0.9 and a specificity of 0.95 each to within ±0.02 by "
              "a two-sided 97.5% exact (Clopper–Pearson) interval requires screening 900 "
              "participants,  (PASS chapter 273).");

    // The scope lasts to the end of the test. The same report is reused, so the difference lies in
    // the rendering: decimal commas, and thousands grouped with a narrow no-break space.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(method.justification(values, solved("participants", 15310, 17012), precise, 0),
              "Estimer une sensibilité de 0,9 et une spécificité de 0,95, chacune à ±0,02 près, "
              "par un intervalle du score de Wilson bilatéral à 97,5\u202F% requiert de dépister "
              "15\u202F310 participants (17\u202F012 à recruter après majoration pour les sorties "
              "d’étude) — 3\u202F062 malades et 12\u202F248 non-malades à une prévalence de 0,7, "
              "l’intervalle de la sensibilité étant déterminant (PASS, chapitre 273).");
}

TEST(DiagnosticSimultaneous, EveryTextHasItsFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The results of most calls from here on are discarded. What counts is that each text is
    // rendered once while French is active, so that a missing key can be noticed.
    const french_texts::Localized texts = french_texts::localized_and_checked(method);
    EXPECT_NE(texts.meta.title, method.metadata().title);
    Inputs in = pass_270(6683);
    (void)method.derived_extras(in.values(), in.sizes);
    // An unknown test brings out that refusal's text; the changes that follow do the same for the
    // missing width, the range of a proportion and the size.
    in.choices["test"] = "other";
    (void)method.power(in.context());
    in.nums["sensitivity"] = 1;
    (void)method.half_width(in.context());
    in.nums["sensitivity"] = 2;
    (void)method.power(in.context());
    in.sizes["participants"] = 0;
    // The sensitivity is put back in range because the design is checked before the size;
    // otherwise the size refusal would not be reached.
    in.nums["sensitivity"] = 0.9;
    (void)method.power(in.context());
    CanonicalSet values;
    values.nums = in.nums;
    const IdMap<std::string> none;
    const IdMap<std::string> options{{"test", "normal"}, {"tails", "one_sided"}};
    // Swapping the two numbers makes each accuracy bind in turn. As they serve as powers and as
    // half-widths, 0.9 and 0.8 give the specificity's test and the sensitivity's interval, and the
    // second pair gives the other two wordings.
    for (const auto& [se, sp] : {std::pair{0.9, 0.8}, std::pair{0.8, 0.9}}) {
        const std::vector<AssumptionRow> rows = {row("diseased", 40),
                                                 row("non_diseased", 600),
                                                 row("power_sensitivity", se),
                                                 row("power_specificity", sp),
                                                 row("half_width_sensitivity", se),
                                                 row("half_width_specificity", sp)};
        // The recruited count of 700 brings in the dropout clause, which the call after this loop
        // leaves out.
        for (const InferenceTarget target :
             {InferenceTarget::sample_size, InferenceTarget::precision}) {
            (void)method.justification(values, solved("participants", 640, 700),
                                       Reported{Selection{none, none}, rows, target}, 0.8);
        }
        (void)method.justification(values, solved("participants", 640),
                                   Reported{Selection{none, options}, rows, InferenceTarget::power},
                                   0.8);
    }
    // Has to come last, since it judges the texts rendered by the calls above.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::diagnostic
