// One test's sensitivity or specificity through its contract and through
// the catalogue: the two ids one type serves, the published examples, the
// anticipated values of 0 and 1 under each test, the stratum's rounding and
// limit, the derived rows, the conversions, the refusals in their order, and
// the sentences in both languages.

#include <gtest/gtest.h>

#include <limits>

#include "core/i18n/lang.hpp"
#include "methods/diagnostic/one_sample/one_sample.hpp"
#include "methods/diagnostic/stratum_power.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::diagnostic {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;
using contract_inputs::solved;
using reported_rows::row;

// The two objects differ only in the flag given here and are const, so the tests below can share
// them. A stratum for the first goes under the axis "diseased", for the second under
// "non_diseased".
const OneSample sensitivity(Measure::sensitivity);
const OneSample specificity(Measure::specificity);

// Stands in for a stratum that is not a number. Comparisons such as nan < 1 are false, so a lower
// bound written that way would let it through; the rounding test shows that it is refused.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Builds the inputs of a design from its numbers. An empty n leaves the sizes empty, which is how
// a missing stratum looks, and the default axis suits sensitivity, so a caller testing specificity
// must pass "non_diseased". The 0.05 stored under "alpha" is the entered level; a context may run
// at another one, see at_level.
Inputs entered(double p0, double delta, std::optional<double> n, std::string_view test = "exact",
               std::string_view tails = "two_sided", std::string_view axis = "diseased") {
    Inputs in;
    in.nums = {{"null_value", p0}, {"difference", delta}, {"alpha", 0.05}};
    if (n) in.sizes = {{std::string(axis), *n}};
    in.choices = {{"test", std::string(test)}, {"tails", std::string(tails)}};
    return in;
}

// Gives a run a level of its own while the entered "alpha" stays at 0.05, so a test can tell which
// of the two a method reads.
Analysis at_level(double alpha) {
    return Analysis{Frame::equality(), alpha};
}

// Folds a result into one string so that answers and refusals can stand in the same table. A
// success drops its number, so tests that need the power itself dereference the result instead.
std::string answer(const std::expected<double, ComputeError>& power) {
    if (power) return "answered";
    return param_of(power.error()) + ": " + reason_of(power.error());
}

// Keeps the order of the rows, so comparing the ids checks their sequence as well as their
// presence.
std::vector<std::string> ids_of(const std::vector<DerivedExtra>& rows) {
    std::vector<std::string> ids;
    for (const DerivedExtra& r : rows)
        ids.push_back(r.id);
    return ids;
}

// Runs both ids through the catalogue and then pins a few fixtures by position and by name. The
// positions matter because the specificity fixtures join two groups, 13 and then 174.
TEST(DiagnosticOneSample, PublishedExamplesReproduceThroughTheCatalogue) {
    const Ulvarn& facade = catalogue_checks::facade();
    catalogue_checks::expect_examples_reproduced("diagnostic-sensitivity", 28);
    catalogue_checks::expect_examples_reproduced("diagnostic-specificity", 13 + 174);

    // With 13 fixtures in the first group, index 12 is its last and index 13 opens the second
    // group. A fixture inserted into the first group moves both, and the sum 13 + 174 above has to
    // change with it.
    const auto specificities = facade.method_validation("diagnostic-specificity");
    ASSERT_TRUE(specificities);
    EXPECT_EQ(specificities->at(12).fixture_id, "pass-272-example-2-hajian-tilaki-759");
    EXPECT_EQ(specificities->at(13).fixture_id, "hajian-tilaki-2014-table-2-sp0.7-d0.03-p0.05");
    EXPECT_EQ(specificities->back().fixture_id, "hajian-tilaki-2014-table-2-sp0.95-d0.1-p0.2");
    // Searches by fixture_id through the projection, so this check does not depend on where the
    // cell stands in the table. The assertion that follows must come before the dereference, since
    // a failed search yields end().
    const auto cell = std::ranges::find(
        *specificities, "hajian-tilaki-2014-table-2-sp0.8-d0.03-p0.1", &FixtureReport::fixture_id);
    ASSERT_NE(cell, specificities->end());
    EXPECT_EQ(cell->expected, 759);

    // Ids and descriptions are data: the same in a French thread.
    const std::vector<Fixture> english = specificity.fixtures();
    // The scope holds French until the end of the test, so the English list has to be taken before
    // it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const std::vector<Fixture> in_french = specificity.fixtures();
    // Must stop the test on a mismatch, because the loop indexes both lists with the bounds of the
    // English one.
    ASSERT_EQ(in_french.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(in_french[i].id, english[i].id);
        EXPECT_EQ(in_french[i].description, english[i].description);
    }
    EXPECT_EQ(english.back().description,
              "specificity 0.95, simple asymptotic 95% interval with a margin of 0.1, prevalence "
              "0.2 => 23 screened (his z = 1.96 and the total rounded to the nearest; this "
              "engine rounds the stratum and then the total up, so one above is allowed)");
}

// Checks that one flag moves the id, the size axis, the labels and the synonyms together. A mix,
// such as the specificity id with the diseased axis, would size the wrong stratum.
TEST(DiagnosticOneSample, TheFlagChoosesTheIdTheStratumAndItsWords) {
    EXPECT_EQ(sensitivity.id(), "diagnostic-sensitivity");
    EXPECT_EQ(specificity.id(), "diagnostic-specificity");
    const ParameterSchema se = sensitivity.schema();
    const ParameterSchema sp = specificity.schema();
    // Fatal, so that the lookups of element 0 below cannot run on an empty list.
    ASSERT_EQ(se.size_axes.size(), 1u);
    EXPECT_EQ(se.size_axes[0].id, "diseased");
    EXPECT_EQ(se.size_axes[0].label,
              "Diseased participants (the stratum the sensitivity is estimated on)");
    EXPECT_EQ(sp.size_axes[0].id, "non_diseased");
    EXPECT_EQ(sp.size_axes[0].label,
              "Non-diseased participants (the stratum the specificity is estimated on)");
    EXPECT_EQ(se.params[0].label, "Null sensitivity (Se₀)");
    EXPECT_EQ(sp.params[0].label, "Null specificity (Sp₀)");
    std::vector<std::string> params;
    for (const ParamSpec& p : sp.params)
        params.push_back(p.id);
    // The order is part of the check: params[0] above and params[3] below are picked by position.
    EXPECT_EQ(params, (std::vector<std::string>{"null_value", "alternative_value", "difference",
                                                "prevalence", "test", "tails", "interval"}));
    // Index 3 is "prevalence" in the list just compared. It may be left out, in which case the
    // rows on screening are not derived.
    EXPECT_FALSE(sp.params[3].required);
    // The form offered first and the form computed with differ: the anticipated value is the
    // default, while the difference is canonical. The conversions tested further down link the
    // two.
    EXPECT_EQ(sp.groups.at(0).default_variant, "alternative_value");
    EXPECT_EQ(sp.groups.at(0).canonical_variant, "difference");
    EXPECT_EQ(sensitivity.metadata().synonyms.front(), "sensitivity");
    EXPECT_EQ(specificity.metadata().tags,
              (std::vector<std::string>{"diagnostic", "specificity", "binary", "exact"}));

    // The counted words of the upper critical count.
    Inputs se_in = entered(0.7, 0.15, 40, "exact", "one_sided");
    // The same design on the other axis. With a positive difference, one-sided, and no prevalence,
    // the upper critical count is the first derived row, which is why at(0) finds it.
    Inputs sp_in = entered(0.7, 0.15, 40, "exact", "one_sided", "non_diseased");
    EXPECT_EQ(sensitivity.derived_extras(se_in.values(), se_in.sizes).at(0).label,
              "Rejects at this many positives among the diseased or more");
    EXPECT_EQ(specificity.derived_extras(sp_in.values(), sp_in.sizes).at(0).label,
              "Rejects at this many negatives among the non-diseased or more");
    // A stratum on the other id's axis is no stratum.
    EXPECT_EQ(specificity.power(se_in.context()).error().kind_name(), "missing_parameter");
}

// The power of an exact binomial test moves in a sawtooth as the count grows, so a search that
// assumes it only rises could miss the smallest adequate size. The normal formula is smooth and
// can be searched continuously.
TEST(DiagnosticOneSample, TheSizeSearchFollowsTheTest) {
    EXPECT_EQ(sensitivity.size_search({}), SizeSearch::exhaustive);
    EXPECT_EQ(sensitivity.size_search({{"test", "exact"}}), SizeSearch::exhaustive);
    // The match is case-sensitive: "Normal" is not "normal" and falls back to the exhaustive
    // search, as a missing choice does.
    EXPECT_EQ(sensitivity.size_search({{"test", "Normal"}}), SizeSearch::exhaustive);
    EXPECT_EQ(sensitivity.size_search({{"test", "normal"}}), SizeSearch::continuous);
}

// The anticipated value is p0 + delta, here 0.8 + 0.2 = 1 or 0.2 - 0.2 = 0. The exact test has an
// answer at both ends, while the normal approximation and the interval refuse.
TEST(DiagnosticOneSample, AnticipatedValuesOfZeroAndOneUnderEachTest) {
    // The last two fields hold what answer() returns for the power and for the half-width of the
    // same inputs.
    struct Case {
        double p0, delta;
        std::string_view test, tails;
        std::string power;
        std::string half_width;
    };
    // The variance of a proportion is p(1 - p), which is 0 at p = 1 and at p = 0, so the
    // approximation has nothing to divide by. The refusal points to the exact test as the way out.
    const std::string no_variance_1 =
        "difference: the normal approximation has no variance at a sensitivity of 1; the exact "
        "test sizes that design";
    const std::string no_variance_0 =
        "difference: the normal approximation has no variance at a sensitivity of 0; the exact "
        "test sizes that design";
    // The half-width refusal does not depend on the test: the rows for the exact test expect it as
    // well as those for the normal one.
    const std::string no_width_1 =
        "difference: an interval for a sensitivity of 1 has no width to size";
    const std::string no_width_0 =
        "difference: an interval for a sensitivity of 0 has no width to size";
    const Case cases[] = {
        {0.8, 0.2, "exact", "one_sided", "answered", no_width_1},
        {0.8, 0.2, "exact", "two_sided", "answered", no_width_1},
        {0.2, -0.2, "exact", "one_sided", "answered", no_width_0},
        {0.8, 0.2, "normal", "one_sided", no_variance_1, no_width_1},
        {0.2, -0.2, "normal", "two_sided", no_variance_0, no_width_0},
    };
    for (const Case& c : cases) {
        const Inputs in = entered(c.p0, c.delta, 30, c.test, c.tails);
        // The streamed test name and difference tell which row of the table failed.
        EXPECT_EQ(answer(sensitivity.power(in.context())), c.power) << c.test << " " << c.delta;
        EXPECT_EQ(answer(sensitivity.half_width(in.context())), c.half_width) << c.delta;
    }
    // A perfect test is shown surely once the region has an upper part.
    EXPECT_EQ(*sensitivity.power(entered(0.8, 0.2, 30, "exact", "one_sided").context()), 1.0);

    // The null value itself may not be 0 or 1.
    for (const double p0 : {0.0, 1.0}) {
        // A difference of 0 keeps the anticipated value equal to the null value, and the refusal
        // must still name null_value, not the difference.
        const auto refused = sensitivity.power(entered(p0, 0.0, 30).context());
        EXPECT_EQ(answer(refused), "null_value: must lie strictly between 0 and 1") << p0;
    }
}

TEST(DiagnosticOneSample, TheStratumIsRoundedForTheExactTestWithinItsLimit) {
    // Varies the stratum and the test alone; the design stays at 0.7 against 0.8, one-sided.
    const auto power_at = [](double n, std::string_view test) {
        return sensitivity.power(entered(0.7, 0.1, n, test, "one_sided").context());
    };
    // 1.4 rounds to 1, so the two exact powers must be the same double, not merely close.
    EXPECT_EQ(*power_at(1.4, "exact"), *power_at(1, "exact"));
    EXPECT_EQ(*power_at(50000.4, "exact"), *power_at(50000, "exact"));
    EXPECT_EQ(answer(power_at(0.999, "exact")),
              "diseased: at least one participant in the stratum is required");
    EXPECT_EQ(answer(power_at(0.999, "normal")),
              "diseased: at least one participant in the stratum is required");
    EXPECT_EQ(answer(power_at(nan, "exact")),
              "diseased: at least one participant in the stratum is required");
    // 50000.5 rounds to 50001, one above the limit. The same stratum is then answered by the
    // normal approximation, which has no such limit here.
    EXPECT_EQ(answer(power_at(50000.5, "exact")),
              "diseased: the exact test is enumerated up to 50000 in the stratum; the normal "
              "approximation sizes designs of that order");
    // The normal approximation takes the stratum as given.
    ASSERT_TRUE(power_at(50000.5, "normal"));
    // The anticipated value is written as 0.7 + 0.1, not 0.8, because EXPECT_EQ compares doubles
    // exactly and the sum must be formed the way the method forms it.
    EXPECT_EQ(*power_at(50000.5, "normal"),
              stratum_power::normal_power(false, 50000.5, 0.7, 0.7 + 0.1, 0.05));
    // Had the normal path rounded too, 1.4 and 1 would give the same power.
    EXPECT_NE(*power_at(1.4, "normal"), *power_at(1, "normal"));
}

// The rows come in two independent groups: those on screening need a prevalence, and those on the
// region need the exact test within its limit. The table crosses these conditions and pins the
// order of the ids.
TEST(DiagnosticOneSample, TheDerivedRowsHoldTheTotalToScreenAndTheExactRegion) {
    struct Case {
        std::string_view test, tails;
        double delta;
        std::optional<double> prevalence;
        double n;
        std::vector<std::string> ids;
    };
    // In the last row a stratum of 0.5 is below one participant, so even the prevalence yields
    // nothing. With 60000 the stratum is usable but too large to enumerate, so the screening rows
    // stay.
    const Case cases[] = {
        {"exact",
         "two_sided",
         0.1,
         0.06,
         90.2,
         {"participants_screened", "other_stratum", "critical_count_upper", "critical_count_lower",
          "actual_alpha"}},
        {"exact", "one_sided", 0.1, std::nullopt, 90, {"critical_count_upper", "actual_alpha"}},
        // A one-sided test that the test is worse uses the lower tail alone.
        {"exact", "one_sided", -0.1, std::nullopt, 90, {"critical_count_lower", "actual_alpha"}},
        {"normal", "two_sided", 0.1, 0.06, 90, {"participants_screened", "other_stratum"}},
        {"normal", "two_sided", 0.1, std::nullopt, 90, {}},
        // Beyond the exact test's limit only the prevalence rows remain.
        {"exact", "two_sided", 0.1, 0.06, 60000, {"participants_screened", "other_stratum"}},
        {"exact", "two_sided", 0.1, 0.06, 0.5, {}},
    };
    for (const Case& c : cases) {
        Inputs in = entered(0.7, c.delta, c.n, c.test, c.tails);
        // The key is added only where the case has a value, because an absent prevalence and a
        // prevalence of some number are different inputs.
        if (c.prevalence) in.nums["prevalence"] = *c.prevalence;
        EXPECT_EQ(ids_of(sensitivity.derived_extras(in.values(), in.sizes)), c.ids)
            << c.test << " " << c.tails << " " << c.delta << " " << c.n;
    }

    // The stratum is counted up before the total: 90.2 diseased are 91, at 6%
    // 1517 screened.
    Inputs in = entered(0.7, 0.1, 90.2, "exact", "two_sided");
    in.nums["prevalence"] = 0.06;
    const auto rows = sensitivity.derived_extras(in.values(), in.sizes);
    // 91 / 0.06 = 1516.67, which is counted up to 1517. Dividing the fractional 90.2 instead would
    // give 1503.33 and so 1504, too few for 91 diseased.
    EXPECT_EQ(rows[0].value, 1517);
    // The other stratum is the remainder of the total, 1426, not a separately rounded share.
    EXPECT_EQ(rows[1].value, 1517 - 91);
    // The region and its realised size at the entered level, for the whole
    // stratum of 90.
    const binomial::Region region = stratum_power::exact_region(90, true, 0.7, 0.1, 0.05);
    // The entered 90.2 is used in two ways: counted up to 91 for the screening rows above, but
    // rounded to 90 for the region, as the power rounds it.
    EXPECT_EQ(rows[2].value, region.upper);
    EXPECT_EQ(rows[3].value, *region.lower);
    // The realised size is the probability of the rejection region at the null value 0.7, not at
    // the anticipated 0.8.
    EXPECT_EQ(rows[4].value, region.probability(90, 0.7));

    // The empty upper region at 3 diseased: no critical count is shown, and
    // the power is nil.
    Inputs three = entered(0.5, 0.3, 3, "exact", "one_sided");
    // With a null value of 0.5, three positives out of three have probability 0.5 cubed = 0.125,
    // above 0.05, so no count can reject. The realised size row remains.
    EXPECT_EQ(ids_of(sensitivity.derived_extras(three.values(), three.sizes)),
              (std::vector<std::string>{"actual_alpha"}));
    EXPECT_EQ(*sensitivity.power(three.context()), 0.0);

    // At δ = 0 one-sided, the power is the realised size when the frame's
    // level is the entered one.
    Inputs null = entered(0.7, 0.0, 60, "exact", "one_sided");
    // With no difference the anticipated value is the null value, so both sides are the
    // probability of the same region. back() reads the realised size because it is the last row.
    EXPECT_EQ(*sensitivity.power(null.context()),
              sensitivity.derived_extras(null.values(), null.sizes).back().value);

    // A null value that is refused leaves no rows.
    Inputs bad = entered(1.0, 0.0, 60);
    // A prevalence is entered so that the empty result shows the refusal stopping the screening
    // rows too, not just those on the region.
    bad.nums["prevalence"] = 0.1;
    EXPECT_TRUE(sensitivity.derived_extras(bad.values(), bad.sizes).empty());
}

// The group "effect" has two forms, and the tests below check that the variant argument, not the
// presence of a key, decides which number is read.
TEST(DiagnosticOneSample, TheEffectIsEnteredAsTheAnticipatedValueOrTheDifference) {
    Inputs in;
    in.nums = {{"null_value", 0.71}, {"alternative_value", 0.781}};
    // The expected value is the unrounded subtraction, since 0.781 - 0.71 need not equal the
    // literal 0.071 as a double.
    EXPECT_EQ(*sensitivity.to_canonical("effect", "alternative_value", in.values()), 0.781 - 0.71);
    // Both forms are now present and disagree: 0.781 would mean a difference of 0.071, not 0.05.
    in.nums["difference"] = 0.05;
    EXPECT_EQ(*sensitivity.to_canonical("effect", "difference", in.values()), 0.05);
    const auto back = sensitivity.from_canonical("effect", "alternative_value", in.values());
    ASSERT_TRUE(back);
    // Going back starts from the canonical difference, giving 0.76, and ignores the stale 0.781
    // still in the inputs.
    EXPECT_EQ(*back, (std::vector<IdValue>{{"alternative_value", 0.71 + 0.05}}));
    in.nums.erase("null_value");
    // Without the null value there is nothing to convert from. The outer result still holds a
    // value, an empty optional, so this is incomplete input and not an error; an unknown group or
    // variant below is an error.
    EXPECT_EQ(*sensitivity.to_canonical("effect", "alternative_value", in.values()), std::nullopt);
    EXPECT_EQ(sensitivity.from_canonical("effect", "alternative_value", in.values()), std::nullopt);

    const auto group = sensitivity.to_canonical("baseline", "difference", in.values());
    EXPECT_EQ(group.error(), ComputeError::unknown_group("baseline"));
    const auto variant = sensitivity.to_canonical("effect", "proportion", in.values());
    EXPECT_EQ(variant.error(), ComputeError::unknown_variant("effect", "proportion"));
}

// Starts with everything missing or wrong and mends one input at a time, so each refusal shows
// which check comes next. The bad test and interval names are there from the start and must stay
// silent until the numbers and the stratum are in order.
TEST(DiagnosticOneSample, RefusalsInTheirOrder) {
    Inputs in;
    in.choices = {{"test", "bootstrap"}, {"interval", "Wald"}};
    // Captures the inputs by reference, so each call sees the latest change.
    const auto next = [&] { return answer(specificity.power(in.context())); };
    EXPECT_EQ(specificity.power(in.context()).error(),
              ComputeError::missing_parameter("null_value"));
    in.nums["null_value"] = 1.2;
    EXPECT_EQ(next(), "null_value: must lie strictly between 0 and 1");
    in.nums["null_value"] = 0.9;
    EXPECT_EQ(specificity.power(in.context()).error(),
              ComputeError::missing_parameter("difference"));
    // 0.9 + 0.2 = 1.1 is refused on the difference, because the null value by itself is already
    // valid.
    in.nums["difference"] = 0.2;
    EXPECT_EQ(next(),
              "difference: the null specificity 0.9 plus the difference 0.2 is 1.1, which is not "
              "a proportion");
    in.nums["difference"] = 0.05;
    EXPECT_EQ(specificity.power(in.context()).error(),
              ComputeError::missing_parameter("non_diseased"));
    // The last missing number arrives, and only then does the unknown test name surface.
    in.sizes["non_diseased"] = 40;
    EXPECT_EQ(next(), "test: `bootstrap` is not one of the tests");

    // The half-width reads the value, then its width, then the stratum,
    // then the formula.
    EXPECT_EQ(answer(specificity.half_width(in.context())),
              "interval: `Wald` is not one of the interval formulas");
    // The interval name is still wrong here, yet the stratum is named, which shows that the
    // stratum is checked before the formula.
    in.sizes["non_diseased"] = 0.5;
    EXPECT_EQ(answer(specificity.half_width(in.context())),
              "non_diseased: at least one participant in the stratum is required");
    // A missing stratum and one that is too small give different errors, the first without a
    // reason sentence of its own.
    in.sizes.clear();
    EXPECT_EQ(specificity.half_width(in.context()).error(),
              ComputeError::missing_parameter("non_diseased"));
    // 0.9 + 0.1 = 1 while the stratum is still missing: the refusal moves to the difference, so
    // the width is considered before the stratum.
    in.nums["difference"] = 0.1;
    EXPECT_EQ(answer(specificity.half_width(in.context())),
              "difference: an interval for a specificity of 1 has no width to size");
}

// The entered level is 0.05 and the first run is at 0.1, so a match with the 0.1 interval proves
// that the run's level is used. The stratum of 100.5 is passed on without rounding.
TEST(DiagnosticOneSample, ThePrecisionTargetUsesTheChosenFormulaAtTheRunsLevel) {
    Inputs in = entered(0.5, 0.3, 100.5);
    in.choices["interval"] = "wilson_cc";
    EXPECT_EQ(*sensitivity.half_width(in.context(at_level(0.1))),
              *stratum::interval_half_width("wilson_cc", 0.8, 100.5, 0.1));
    // Without a choice the formula falls back to Clopper–Pearson, and the default context runs at
    // 0.05.
    in.choices.erase("interval");
    EXPECT_EQ(*sensitivity.half_width(in.context()),
              *stratum::interval_half_width("clopper_pearson", 0.8, 100.5, 0.05));
    // The corrected score limits that are not real are refused on the
    // interval, never answered as not a number.
    Inputs small = entered(0.5, 0.49, 1);
    // One participant with an anticipated value of 0.99 is extreme enough to leave the corrected
    // formula without real limits.
    small.choices["interval"] = "wilson_cc";
    EXPECT_EQ(param_of(sensitivity.half_width(small.context(at_level(0.1))).error()), "interval");
}

// Compares whole sentences, since the clauses depend on the target, on the choices and on which
// rows are reported. The figures are handed in, not computed, so the wording is tested apart from
// the power.
TEST(DiagnosticOneSample, TheSentencesOfBothTargets) {
    CanonicalSet values;
    // The difference is again the unrounded subtraction; the sentence must still print 0.781 and
    // 0.071.
    values.nums = {
        {"null_value", 0.71}, {"difference", 0.781 - 0.71}, {"alpha", 0.05}, {"prevalence", 0.06}};
    const IdMap<std::string> none;
    const std::vector<AssumptionRow> rows = {
        row("null_value", 0.71, "0.71"), row("difference", 0.071, "0.071"),
        row("prevalence", 0.06, "6%"), row("participants_screened", 6684, "6684"),
        row("actual_alpha", 0.047425, "0.047425")};
    // Both selections are empty, so the sentence has to fall back to the exact test and the
    // two-sided level.
    const Reported power{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(sensitivity.justification(values, solved("diseased", 401, 446), power, 0.9002315),
              "Showing that the test's sensitivity of 0.781 differs from 0.71 (a change of "
              "0.071) with 90.0% power at a two-sided significance level of 0.05 by the exact "
              "binomial test (PASS chapter 270 after Li & Fine 2004, realised size 0.047425) "
              "requires 401 diseased participants (446 recruited after dropout inflation), which "
              "at a prevalence of 6% means screening 6684 participants in a prospective design.");

    // No rows are reported here, and although the values still hold a prevalence of 0.06, the
    // sentence has no screening clause. That clause needs the reported rows.
    const IdMap<std::string> normal{{"test", "normal"}, {"tails", "one_sided"}};
    const Reported bare{Selection{none, normal}, {}, InferenceTarget::power};
    EXPECT_EQ(specificity.justification(values, solved("non_diseased", 93), bare, 0.8),
              "Showing that the test's specificity of 0.781 differs from 0.71 (a change of "
              "0.071) with 80.0% power at a one-sided significance level of 0.05 by the normal "
              "approximation (Obuchowski 1998; Machin 2018, eq. 21.15) requires 93 non-diseased "
              "participants.");

    CanonicalSet interval;
    // The anticipated value is 0.5 + 0.4 = 0.9, and the confidence level is 1 - 0.025 = 97.5%.
    interval.nums = {{"null_value", 0.5}, {"difference", 0.4}, {"alpha", 0.025}};
    const IdMap<std::string> wald{{"interval", "wald"}};
    const std::vector<AssumptionRow> goal = {row("half_width_target", 0.02, "0.02")};
    const Reported precise{Selection{none, wald}, goal, InferenceTarget::precision};
    // The level in the engine's number form (97.5, not 98) and the target
    // half-width, not the one achieved.
    EXPECT_EQ(specificity.justification(interval, solved("non_diseased", 1054), precise, 0),
              "Estimating the specificity of the test, anticipated at 0.9, to within ±0.02 by a "
              "two-sided 97.5% simple asymptotic interval requires 1054 non-diseased "
              "participants (PASS chapter 272).");
    // With no interval chosen the sentence names the default, Clopper–Pearson. Only its closing
    // part is compared, so the check leaves the opening words free.
    const Reported exact{Selection{none, none}, goal, InferenceTarget::precision};
    interval.nums["alpha"] = 0.05;
    EXPECT_NE(sensitivity.justification(interval, solved("diseased", 914), exact, 0)
                  .find("by a two-sided 95% exact (Clopper–Pearson) interval requires 914 "
                        "diseased participants (PASS chapter 271)."),
              std::string::npos);

    // In French the numbers take a decimal comma and, from four digits, a
    // narrow no-break space between groups of three.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // The level was reset to 0.05 above, hence 95% here with the same Wald selection. The third
    // argument of solved, 1016, brings in the recruitment clause.
    EXPECT_EQ(specificity.justification(interval, solved("non_diseased", 914, 1016), precise, 0),
              "Estimer la spécificité du test, attendue à 0,9, à ±0,02 près par un intervalle "
              "asymptotique simple bilatéral à 95\u202F% requiert 914 participants non malades "
              "(1\u202F016 à recruter après majoration pour les sorties d’étude) (PASS, chapitre 272).");
    // Texts already made in a row are quoted as they stand, so 0.047425 keeps its point and 6% its
    // spacing, while the 6684 to screen is formatted anew with French grouping.
    EXPECT_NE(sensitivity.justification(values, solved("diseased", 401), power, 0.9002315)
                  .find("par le test binomial exact (PASS, chapitre 270, d’après Li et Fine "
                        "2004, taille réelle 0.047425) requiert 401 participants malades, ce qui, "
                        "à une prévalence de 6%, revient à dépister 6\u202F684 participants dans un "
                        "plan prospectif."),
              std::string::npos);
}

// Calls the methods for the texts they render, so most results are discarded. Each new message
// needs an input here that reaches it, or its missing translation goes unnoticed by this test.
TEST(DiagnosticOneSample, EveryTextHasItsFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    for (const OneSample* method : {&sensitivity, &specificity}) {
        const french_texts::Localized texts = french_texts::localized_and_checked(*method);
        // A title left in English would equal the one in metadata() and fail.
        EXPECT_NE(texts.meta.title, method->metadata().title);
        // 0.9 + 0.2 = 1.1 brings out the refusal of a value that is not a proportion. The axis
        // comes from the measure, so that the loop suits both objects.
        Inputs refused = entered(0.9, 0.2, 40, "normal", "two_sided",
                                 std::string(one_sample::axis_of(method->measure())));
        (void)method->power(refused.context());
        // 0.9 + 0.1 = 1 reaches the refusals at the end of the range: no variance for the normal
        // test and no width for the interval.
        refused.nums["difference"] = 0.1;
        (void)method->power(refused.context());
        (void)method->half_width(refused.context());
        refused.choices["test"] = "other";
        (void)method->power(refused.context());
        // The exact two-sided test with a prevalence reaches both groups of derived rows and their
        // labels. The total is 90 / 0.2 = 450, the figure reported to the sentences below.
        Inputs rows = entered(0.7, 0.1, 90, "exact", "two_sided",
                              std::string(one_sample::axis_of(method->measure())));
        rows.nums["prevalence"] = 0.2;
        (void)method->derived_extras(rows.values(), rows.sizes);
        CanonicalSet values;
        values.nums = rows.nums;
        const IdMap<std::string> none;
        const std::vector<AssumptionRow> reported = {row("participants_screened", 450),
                                                     row("actual_alpha", 0.04, "0.04")};
        // These two targets use different sentences; the one for power follows with the normal,
        // one-sided words.
        for (const InferenceTarget target :
             {InferenceTarget::sample_size, InferenceTarget::precision}) {
            (void)method->justification(
                values, solved(std::string(one_sample::axis_of(method->measure())), 90, 100),
                Reported{Selection{none, none}, reported, target}, 0.8);
        }
        const IdMap<std::string> options{{"test", "normal"}, {"tails", "one_sided"}};
        (void)method->justification(values, solved("diseased", 90),
                                    Reported{Selection{none, options}, {}, InferenceTarget::power},
                                    0.8);
    }
    // Has to come after the loop, once both measures have rendered their texts.
    french_texts::expect_no_missing_keys("methods.diagnostic");
}

}  // namespace
}  // namespace sorvelt::diagnostic
