// Two diagnostic tests on the same participants, through the contract and
// through the catalogue: the published examples of both ids, the bounds of
// the proportion discordant, the exact power's limit of 5,000 and the search
// that stops there, Machin's approximation with every discordant pair on one
// side, the effect entered as test 2's value, the derived rows, the refusals
// in their order, and the sentence in both languages.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/i18n/lang.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/diagnostic/paired/paired.hpp"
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

// Checks the method at two levels: direct calls on the two shared const objects below, and full
// requests through the catalogue's facade where the search for a size matters. The helper
// entered() builds inputs for the direct calls and request() builds the facade's. Refusals are
// compared as text, and the answer "power" in those comparisons stands for a call that succeeded.
// The two French tests hold a language scope until they end, so their expected strings depend on
// it.
const Paired sensitivities(Measure::sensitivity);
const Paired specificities(Measure::specificity);

// Builds two-sided inputs at alpha 0.05. The axis must match the measure of the object called,
// "non_diseased" for specificities, or the size will not be found.
Inputs entered(double p1, double d, double q, std::optional<double> n,
               std::string_view test = "exact", std::string_view axis = "diseased") {
    Inputs in;
    in.nums = {{"value_1", p1}, {"difference", d}, {"proportion_discordant", q}, {"alpha", 0.05}};
    in.choices = {{"test", std::string(test)}, {"tails", "two_sided"}};
    // Without n no size is set at all, which is the state in which a search asks for its limit.
    if (n) in.sizes = {{std::string(axis), *n}};
    return in;
}

// Keeps the order of the rows, so the comparisons below check order as well as content.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

// Callers leave out alpha and the sidedness, so the schema's defaults apply. The check on Machin's
// formula, which uses the 0.975 quantile, depends on their being 0.05 and two-sided.
ComputeRequest request(std::string_view test, RawValues values) {
    ComputeRequest r;
    r.method_id = "diagnostic-paired-sensitivities";
    r.target = InferenceTarget::sample_size;
    r.values = std::move(values);
    example::choose(r.values, "test", test);
    return r;
}

TEST(DiagnosticPaired, PublishedExamplesReproduceThroughTheCatalogue) {
    // The counts are the sums of the tables: 6 + 4 + 2 for the sensitivities and 5 + 2 + 3 for the
    // specificities.
    catalogue_checks::expect_examples_reproduced("diagnostic-paired-sensitivities", 12);
    catalogue_checks::expect_examples_reproduced("diagnostic-paired-specificities", 10);
    const std::vector<Fixture> se = sensitivities.fixtures();
    EXPECT_EQ(se.front().id, "pass-276-example-1-nd60-se0.781");
    // Pins the number formatting inside a description: 240 / 0.2 shown as 1200, and the tolerance
    // written 0.00003 and not in scientific notation.
    EXPECT_EQ(se[1].description,
              "Example 1: Se₁ 0.71, Se₂ 0.781, discordance 0.3, 240 diseased (20% of 1200) => "
              "power 0.4769; PASS omits the far tail of the two-sided test, this engine counts "
              "it, 0.00003 above at most");
    EXPECT_EQ(se.back().id, "machin-2009-example-13-4-miettinen");
    const std::vector<Fixture> sp = specificities.fixtures();
    EXPECT_EQ(sp.front().id, "pass-232-example-1-nnd240-sp0.7875");
    EXPECT_EQ(sp.back().id, "pass-232-example-3-machin-pd0.6");
    EXPECT_EQ(sensitivities.id(), "diagnostic-paired-sensitivities");
    EXPECT_EQ(specificities.id(), "diagnostic-paired-specificities");
    EXPECT_EQ(specificities.schema().size_axes.at(0).label,
              "Non-diseased participants (each given both tests)");
}

TEST(DiagnosticPaired, TheProportionDiscordantLiesBetweenTheDifferenceAndItsMaximum) {
    struct Case {
        double p1, d, q;
        std::string answer;
    };
    // Both ends of the permitted range appear with a value just inside and one just outside. The
    // row at 0.5 + 1e-13 falls within the 1e-12 allowance that absorbs rounding in the bound, and
    // 0.51 does not. For 0.27 and 0.66 the bound is min(0.27, 0.34) + min(0.66, 0.73) = 0.93.
    const Case cases[] = {
        // q = |d| is accepted, in either direction.
        {0.7, 0.1, 0.1, "power"},
        {0.7, -0.1, 0.1, "power"},
        {0.7, 0.1, 0.09,
         "proportion_discordant: the proportion discordant must be at least the "
         "absolute difference 0.1: a difference can only live in discordant pairs"},
        // For 0.7 and 0.8 the largest discordance is 0.3 + 0.2 = 0.5.
        {0.7, 0.1, 0.5, "power"},
        {0.7, 0.1, 0.5 + 1e-13, "power"},
        {0.7, 0.1, 0.51,
         "proportion_discordant: the proportion discordant cannot exceed min(p₂, "
         "1 − p₁) + min(p₁, 1 − p₂) = 0.5 for these two values"},
        // For 0.27 and 0.66, 0.93, well above the independence value 0.5736.
        {0.27, 0.39, 0.93, "power"},
        {0.27, 0.39, 0.94,
         "proportion_discordant: the proportion discordant cannot exceed min(p₂, "
         "1 − p₁) + min(p₁, 1 − p₂) = 0.93 for these two values"},
    };
    for (const Case& c : cases) {
        // A stratum of 100 is acceptable to the exact power, so a refusal can come only from the
        // discordance.
        const Inputs in = entered(c.p1, c.d, c.q, 100);
        EXPECT_EQ(refusal_of(sensitivities.power(in.context())), c.answer)
            << c.p1 << " " << c.d << " " << c.q;
    }
}

TEST(DiagnosticPaired, MachinsApproximationWithEveryDiscordantPairOnOneSide) {
    // At q = |d| the odds of the discordant cells are infinite (or nil); the
    // power is the formula's limit, which q a little above |d| approaches.
    for (const double d : {0.1, -0.1}) {
        for (const double n : {20.0, 60.0, 400.0}) {
            // Starting from 0.5 keeps test 2's value a valid proportion in both directions, 0.6 or
            // 0.4.
            const double at = *sensitivities.power(entered(0.5, d, 0.1, n, "machin").context());
            const double near =
                *sensitivities.power(entered(0.5, d, 0.1 + 1e-9, n, "machin").context());
            EXPECT_NEAR(at, near, 1e-6) << d << " " << n;
            // A limit taken carelessly at infinite odds could come out as certainty. Even at n =
            // 400 the power stays below 1: (√40 − 1.96) / √0.9 is about 4.60.
            EXPECT_LT(at, 1.0);
        }
    }
    // So the search does not stop at its floor.
    const auto result = catalogue_checks::facade().compute(
        request("machin", RawValues()
                              .set("value_1", 0.5)
                              .set("difference", 0.1)
                              .set("proportion_discordant", 0.1)
                              .set("power_target", 0.9)
                              .select_variant("effect", "difference")));
    ASSERT_TRUE(result) << result.error().text();
    // The limiting formula is written out here independently of the method, with q = |d| = 0.1 and
    // so 1 − q = 0.9 under the root.
    const double z = dist::norm_quantile(0.975);
    const auto n = static_cast<double>(*result->size.analysed("diseased"));
    // Together these two lines prove the size is the smallest that works: the target is met at n
    // and missed at n − 1. By the formula that is 101, where the argument of norm_cdf is about
    // 1.284 against the 1.2816 needed; at 100 it is about 1.267.
    EXPECT_GE(dist::norm_cdf((std::sqrt(0.1 * n) - z) / std::sqrt(0.9)), 0.9);
    EXPECT_LT(dist::norm_cdf((std::sqrt(0.1 * (n - 1)) - z) / std::sqrt(0.9)), 0.9);
}

TEST(DiagnosticPaired, TheExactPowerEnumeratesUpTo5000) {
    const auto at = [](double n) {
        return refusal_of(sensitivities.power(entered(0.7, 0.05, 0.3, n).context()));
    };
    // The upper limit applies to the stratum rounded to a whole number, so 5000.4 passes and
    // 5000.5 is refused. The lower limit applies to the unrounded value: 0.9 is refused although
    // it would round to 1.
    EXPECT_EQ(at(5000.4), "power");
    EXPECT_EQ(at(5000.5),
              "diseased: the enumeration runs up to 5000 in the stratum; the normal "
              "approximation sizes designs of that order");
    EXPECT_EQ(at(0.9), "diseased: at least one participant in the stratum is required");
    EXPECT_EQ(at(1), "power");
    // The approximations take any stratum.
    EXPECT_EQ(refusal_of(sensitivities.power(entered(0.7, 0.05, 0.3, 9000, "connor").context())),
              "power");

    // The limit bounds the exact search only, so a design needing about
    // 4,500 pairs is found rather than refused past the doubling at 8,192.
    const Inputs exact = entered(0.7, 0.0265, 0.3, std::nullopt);
    // A limit is reported for the exact test on the method's own axis. The other stratum's axis
    // and a normal approximation both give none.
    ASSERT_TRUE(sensitivities.size_limit(exact.context(), "diseased"));
    EXPECT_EQ(sensitivities.size_limit(exact.context(), "diseased")->value, 5000);
    EXPECT_FALSE(sensitivities.size_limit(exact.context(), "non_diseased"));
    EXPECT_FALSE(
        sensitivities.size_limit(entered(0.7, 0.0265, 0.3, {}, "connor").context(), "diseased"));
    const auto result = catalogue_checks::facade().compute(
        request("exact", RawValues()
                             .set("value_1", 0.7)
                             .set("difference", 0.0265)
                             .set("proportion_discordant", 0.3)
                             .set("power_target", 0.9)
                             .select_variant("effect", "difference")));
    ASSERT_TRUE(result) << result.error().text();
    // The size found is fed back into the power, which confirms the target independently of the
    // search. The normal formula puts it near (1.96 + 1.28)² × 0.3 / 0.0265², about 4,490, hence
    // the range checked.
    const std::int64_t n = *result->size.analysed("diseased");
    EXPECT_GT(n, 4000);
    EXPECT_LE(n, 5000);
    EXPECT_GE(*sensitivities.power(entered(0.7, 0.0265, 0.3, n).context()), 0.9);
    // Beyond the limit the request is answered with it.
    const auto beyond = catalogue_checks::facade().compute(
        request("exact", RawValues()
                             .set("value_1", 0.7)
                             .set("difference", 0.02)
                             .set("proportion_discordant", 0.3)
                             .set("power_target", 0.9)
                             .select_variant("effect", "difference")));
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error().kind_name(), "no_solution");
}

TEST(DiagnosticPaired, TheEffectIsTest2sValueOrTheDifference) {
    Inputs in;
    in.nums = {{"value_1", 0.7}, {"value_2", 0.8}};
    // The result is an optional inside an expected, hence the two dereferences: the outer one for
    // an error, the inner one for a value not entered yet.
    const auto difference = sensitivities.to_canonical("effect", "value_2", in.values());
    // In floating point, and that value reaches the power.
    EXPECT_EQ(**difference, 0.10000000000000009);
    // With the difference set to 0.05, going back gives 0.7 + 0.05 = 0.75. The value_2 of 0.8
    // still in the inputs must not be picked up.
    in.nums["difference"] = 0.05;
    EXPECT_EQ(**sensitivities.to_canonical("effect", "difference", in.values()), 0.05);
    EXPECT_EQ(*sensitivities.from_canonical("effect", "value_2", in.values()),
              (std::vector<IdValue>{{"value_2", 0.75}}));
    // Without test 1's value neither direction can be worked out. That is an empty result and not
    // an error, since the user may still be filling in the form.
    in.nums.erase("value_1");
    EXPECT_EQ(*sensitivities.to_canonical("effect", "value_2", in.values()), std::nullopt);
    EXPECT_EQ(sensitivities.from_canonical("effect", "value_2", in.values()), std::nullopt);
    // Unknown ids are errors even while test 1's value is absent, so the ids are checked before
    // the numbers are read.
    EXPECT_EQ(sensitivities.to_canonical("precision", "value_2", in.values()).error(),
              ComputeError::unknown_group("precision"));
    EXPECT_EQ(sensitivities.to_canonical("effect", "value_1", in.values()).error(),
              ComputeError::unknown_variant("effect", "value_1"));

    // No choice means the exact default and a search over whole strata. The id is matched by case,
    // so "Exact" is not the exact test and gets the continuous search.
    EXPECT_EQ(sensitivities.size_search({}), SizeSearch::exhaustive);
    EXPECT_EQ(sensitivities.size_search({{"test", "Exact"}}), SizeSearch::continuous);
    EXPECT_EQ(sensitivities.size_search({{"test", "miettinen"}}), SizeSearch::continuous);
}

TEST(DiagnosticPaired, RefusalsInTheirOrder) {
    Inputs in;
    // An unknown method is present from the start yet is reported last, after the design and the
    // size have passed. Every step below repairs the current fault and so exposes the next one.
    in.choices = {{"test", "bootstrap"}};
    // Captures the inputs by reference, so a call sees the edits made just before it.
    const auto next = [&] { return refusal_of(specificities.power(in.context())); };
    EXPECT_EQ(next(), "missing value_1");
    in.nums["value_1"] = 1;
    EXPECT_EQ(next(), "value_1: must lie strictly between 0 and 1");
    in.nums["value_1"] = 0.7;
    EXPECT_EQ(next(), "missing difference");
    // 0.7 + 0.3 lands on 1 exactly, which is refused: the second value must lie strictly inside
    // the range, like the first.
    in.nums["difference"] = 0.3;
    EXPECT_EQ(next(),
              "difference: test 1's 0.7 plus the difference 0.3 is 1, which is not a "
              "proportion");
    in.nums["difference"] = 0.1;
    EXPECT_EQ(next(), "missing proportion_discordant");
    in.nums["proportion_discordant"] = 0;
    EXPECT_EQ(next(), "proportion_discordant: must lie strictly between 0 and 1");
    in.nums["proportion_discordant"] = 0.3;
    EXPECT_EQ(next(), "missing non_diseased");
    in.sizes["non_diseased"] = 0.5;
    EXPECT_EQ(next(), "non_diseased: at least one participant in the stratum is required");
    in.sizes["non_diseased"] = 50;
    EXPECT_EQ(next(), "test: `bootstrap` is not one of the methods");
}

TEST(DiagnosticPaired, TheDerivedRows) {
    Inputs in = entered(0.7, 0.1, 0.3, 40.2, "exact", "non_diseased");
    in.nums["prevalence"] = 0.2;
    const auto rows = specificities.derived_extras(in.values(), in.sizes);
    EXPECT_EQ(ids_of(rows),
              (std::vector<std::string>{"discordant_up", "discordant_down",
                                        "discordant_independent", "participants_screened",
                                        "other_stratum", "discordant_pairs_expected"}));
    // The two cells are (0.3 + 0.1) / 2 = 0.2 and (0.3 − 0.1) / 2 = 0.1. The third row is the
    // discordance the tests would have if independent, 0.24 + 0.14 = 0.38.
    EXPECT_NEAR(rows[0].value, 0.2, 1e-15);
    EXPECT_NEAR(rows[1].value, 0.1, 1e-15);
    EXPECT_NEAR(rows[2].value, 0.8 * 0.3 + 0.2 * 0.7, 1e-15);
    // 41 non-diseased at a share of 0.8: 52 screened.
    EXPECT_EQ(rows[3].value, 52);
    // Screening works in whole people: 40.2 is raised to 41, and 41 / 0.8 = 51.25 to 52, leaving
    // 11 in the other stratum.
    EXPECT_EQ(rows[4].value, 52 - 41);
    // Expected pairs are an average, so they use the size as given: 0.3 × 40.2 = 12.06.
    EXPECT_EQ(rows[5].value, 0.3 * 40.2);

    in.nums.erase("prevalence");
    EXPECT_EQ(ids_of(specificities.derived_extras(in.values(), in.sizes)),
              (std::vector<std::string>{"discordant_up", "discordant_down",
                                        "discordant_independent", "discordant_pairs_expected"}));
    // Below one participant the rows that depend on a size drop out and the three that describe
    // the design remain.
    in.sizes["non_diseased"] = 0.5;
    EXPECT_EQ(specificities.derived_extras(in.values(), in.sizes).size(), 3u);
    // A discordance of 0.05 is less than the difference of 0.1, so the design is refused and no
    // row is derived from it.
    in.nums["proportion_discordant"] = 0.05;
    EXPECT_TRUE(specificities.derived_extras(in.values(), in.sizes).empty());
}

TEST(DiagnosticPaired, TheSentence) {
    CanonicalSet values;
    values.nums = {{"value_1", 0.71},
                   {"difference", 0.781 - 0.71},
                   {"proportion_discordant", 0.3},
                   {"alpha", 0.05},
                   {"prevalence", 0.2}};
    const IdMap<std::string> none;
    // These rows supply the quoted text, including "20%" for a prevalence stored as 0.2. The
    // screened total has a number but no text, so it is formatted by the sentence itself.
    const std::vector<AssumptionRow> rows = {
        row("value_1", 0.71, "0.71"), row("difference", 0.071, "0.071"),
        row("proportion_discordant", 0.3, "0.3"), row("prevalence", 0.2, "20%"),
        row("participants_screened", 3215)};
    // Empty selections exercise the fallbacks, the exact test and two-sided.
    const Reported exact{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(sensitivities.justification(values, solved("diseased", 643, 715), exact, 0.90012),
              "Showing that two diagnostic tests given to the same participants differ in "
              "sensitivity — 0.781 against 0.71 (a difference of 0.071), with 0.3 of the stratum "
              "discordant — with 90.0% power at a two-sided significance level of 0.05 by "
              "McNemar's test with the power enumerated over the discordant pairs (PASS chapter "
              "276 after Schork & Ruzaduda 1980) requires 643 diseased participants (715 "
              "recruited after dropout inflation), which at a prevalence of 20% means screening "
              "3215 participants.");
    const IdMap<std::string> machin{{"test", "machin"}, {"tails", "one_sided"}};
    // Without reported rows the figures are formatted from the canonical values. The prevalence is
    // still among them, yet no screening clause appears, because that clause depends on the
    // screened row.
    const Reported bare{Selection{none, machin}, {}, InferenceTarget::power};
    EXPECT_EQ(specificities.justification(values, solved("non_diseased", 240), bare, 0.18368),
              "Showing that two diagnostic tests given to the same participants differ in "
              "specificity — 0.781 against 0.71 (a difference of 0.071), with 0.3 of the stratum "
              "discordant — with 18.4% power at a one-sided significance level of 0.05 by Machin, "
              "Campbell, Fayers & Pinol's (1997) normal approximation, PASS chapter 276's "
              "requires 240 non-diseased participants.");
    // Numbers formatted by the sentence now use the decimal comma and the narrow no-break space,
    // as in 0,781. Quoted row text stays as it was supplied, so 0.71 keeps its point in this
    // fixture.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(sensitivities.justification(values, solved("diseased", 1643), exact, 0.9),
              "Montrer que deux tests diagnostiques appliqués aux mêmes participants diffèrent "
              "par leur sensibilité — 0,781 contre 0.71 (une différence de 0.071), avec 0.3 de "
              "la strate discordante — avec une puissance de 90,0\u202F% à un seuil de "
              "signification bilatéral de 0,05 par le test de McNemar, la puissance étant "
              "énumérée sur les paires discordantes (PASS, chapitre 276, d’après Schork et "
              "Ruzaduda 1980) requiert 1\u202F643 participants malades, ce qui, à une prévalence "
              "de 20%, revient à dépister 3\u202F215 participants.");
}

// The calls below are made for the texts they render, not for their results, which are discarded.
// They walk through the refusals and clauses so that the two checks at the end can report a key
// without French; a new message needs a call here to be covered.
TEST(DiagnosticPaired, EveryTextHasItsFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const Paired* method : {&sensitivities, &specificities}) {
        const french_texts::Localized texts = french_texts::localized_and_checked(*method);
        EXPECT_NE(texts.meta.title, method->metadata().title);
        const std::string axis(paired::axis_of(method->measure()));
        // "other" is not a method id, so the first power call reaches the refusal for an unknown
        // method.
        Inputs in = entered(0.7, 0.1, 0.3, 40, "other", axis);
        in.nums["prevalence"] = 0.2;
        (void)method->power(in.context());
        (void)method->derived_extras(in.values(), in.sizes);
        in.sizes[axis] = 0;
        (void)method->power(in.context());
        // Both lines are needed for the enumeration's limit: a stratum above 5,000 and the exact
        // test.
        in.sizes[axis] = 6000;
        in.choices["test"] = "exact";
        (void)method->power(in.context());
        // 0.7 + 0.4 exceeds 1, which brings out the refusal of the difference. It is then put back
        // to 0.1, so that the discordances of 0.05 and 0.9 fail on their own bounds, too small and
        // too large.
        in.nums["difference"] = 0.4;
        (void)method->power(in.context());
        in.nums["difference"] = 0.1;
        in.nums["proportion_discordant"] = 0.05;
        (void)method->power(in.context());
        in.nums["proportion_discordant"] = 0.9;
        (void)method->power(in.context());
        // The discordance is still 0.9 here, which does not matter: the sentence formats the
        // design without checking it.
        CanonicalSet values;
        values.nums = in.nums;
        const IdMap<std::string> none;
        const std::vector<AssumptionRow> rows = {row("participants_screened", 200)};
        // Covers the four method clauses with the one-sided, recruited and screened texts. The
        // call after the loop covers the two-sided wording and the sentence without optional
        // clauses.
        for (const std::string_view test : {"exact", "connor", "machin", "miettinen"}) {
            const IdMap<std::string> options{{"test", std::string(test)}, {"tails", "one_sided"}};
            (void)method->justification(
                values, solved(axis, 40, 44),
                Reported{Selection{none, options}, rows, InferenceTarget::sample_size}, 0.8);
        }
        (void)method->justification(
            values, solved(axis, 40),
            Reported{Selection{none, none}, {}, InferenceTarget::sample_size}, 0.8);
    }
    // Must come after both methods have run, since it looks at what the calls above asked for.
    french_texts::expect_no_missing_keys("methods.diagnostic.paired");
    french_texts::expect_no_missing_keys("kernel.diagnostic-paired");
}

}  // namespace
}  // namespace sorvelt::diagnostic
