/*
 * Checks how canonicalise turns raw entries into the numbers, choices, booleans and lists a
 * computation reads, and what it refuses, warns about or records on the way. A test typically
 * starts from the complete entries, changes a few of them or the schema, and goes through one
 * helper that fixes the kernel and the target. Outside form mode the first refusal is returned; in
 * form mode a refused value is left out and the rest goes on. Texts are compared literally, in
 * English and in French, so a change of wording must be made here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/engine/canonicalise.hpp"
#include "core/engine/tests/canonical_form.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::canonical_form;
using testing::complete_entries;
using testing::TestKernel;

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Each call builds its own kernel and, unless a test passes an altered schema, its own form, so no
// state passes from one call to the next. The target is fixed to power for all tests, which
// matters for the record of entries: the default of power_target is filled in but not listed
// there.
std::expected<Canonicalised, ComputeError> run(const RawValues& raw, bool form_mode = false,
                                               const EffectiveSchema& schema = canonical_form()) {
    const TestKernel kernel;
    return canonicalise(schema, kernel, raw, form_mode, InferenceTarget::power);
}

TEST(Canonicalise, DefaultsFillWhatWasLeftEmpty) {
    const auto c = run(complete_entries());
    ASSERT_TRUE(c.has_value()) << c.error().text();
    // Numbers of both kinds land here as doubles, so the integer `arms` reads 2.0. The optional
    // margin, n and clusters have no default and must not appear at all.
    EXPECT_EQ(c->as_entered, (IdMap<double>{{"alpha", 0.05},
                                            {"arms", 2.0},
                                            {"difference", 1.0},
                                            {"follow_up", 30.0},
                                            {"power_target", 0.8},
                                            {"sd", 2.0}}));
    EXPECT_EQ(c->values.choices, (IdMap<std::string>{{"tails", "two_sided"}}));
    EXPECT_EQ(c->values.bools, (IdMap<bool>{{"paired", false}}));
    EXPECT_EQ(c->values.vectors, (IdMap<std::vector<double>>{{"weights", {0.5, 0.5}}}));
    // Only ids whose value came from a default are listed: difference and sd were entered and stay
    // out, while the choice, the switch and the list count like the numbers.
    EXPECT_EQ(c->defaulted_ids,
              (IdSet{"alpha", "arms", "follow_up", "paired", "power_target", "tails", "weights"}));
    EXPECT_TRUE(c->warnings.empty());
    EXPECT_TRUE(c->solved_ids.empty());
    EXPECT_TRUE(c->derived_ids.empty());
}

TEST(Canonicalise, UnitsBeforeBoundsAndTheDefaultUnit) {
    struct Case {
        std::string_view name;
        std::string param;
        ParamValue value;
        std::optional<std::string> unit;
        std::expected<double, ComputeError> expected;
    };
    // The table pins the order of the checks: unit name, conversion, finiteness, bounds. Were the
    // bounds tested first, 5 percent would be refused by the range from 0 to 1. A value of 1e306
    // years is finite as entered but overflows once multiplied by about 365 days, so finiteness
    // has to be judged after conversion. Six months give 6 × 30.436875 = 182.62125 days.
    const Case cases[] = {
        {"percent converted before the bounds", "alpha", ParamValue::real(5.0), "percent", 0.05},
        {"no unit: the default unit, proportion", "alpha", ParamValue::real(5.0), std::nullopt,
         std::unexpected(ComputeError::invalid_parameter(
             "alpha", "value 5 is outside the legal range (above 0 and below 1)"))},
        {"weeks in days", "follow_up", ParamValue::real(2.0), "weeks", 14.0},
        {"months in days", "follow_up", ParamValue::integer(6), "months", 182.62125},
        {"a unit the parameter does not offer", "alpha", ParamValue::real(0.05), "permille",
         std::unexpected(
             ComputeError::invalid_parameter("alpha", "unknown unit `permille`"))},
        {"the unit is checked before the number", "alpha", ParamValue::real(nan), "permille",
         std::unexpected(
             ComputeError::invalid_parameter("alpha", "unknown unit `permille`"))},
        {"a parameter without unit choices takes no unit", "arms", ParamValue::integer(3),
         "percent",
         std::unexpected(ComputeError::invalid_parameter("arms", "unknown unit `percent`"))},
        {"a real parameter takes an integer", "sd", ParamValue::integer(3), std::nullopt, 3.0},
        {"finite is checked after conversion, before bounds", "follow_up",
         ParamValue::real(1e306), "years",
         std::unexpected(
             ComputeError::invalid_parameter("follow_up", "value must be a finite number"))},
        {"not a number", "sd", ParamValue::real(nan), std::nullopt,
         std::unexpected(
             ComputeError::invalid_parameter("sd", "value must be a finite number"))},
        {"an exclusive bound refuses its end", "sd", ParamValue::real(0.0), std::nullopt,
         std::unexpected(ComputeError::invalid_parameter(
             "sd", "value 0 is outside the legal range (above 0)"))},
        {"an inclusive bound admits its end", "follow_up", ParamValue::real(0.0), std::nullopt,
         0.0},
        {"the value is written in its shortest form", "sd", ParamValue::real(-0.000123456789),
         std::nullopt,
         std::unexpected(ComputeError::invalid_parameter(
             "sd", "value \u22120.000123456789 is outside the legal range (above 0)"))},
    };
    for (const Case& c : cases) {
        RawValues raw = complete_entries();
        // Overwrites rather than inserts, since the cases on sd replace the 2.0 that the complete
        // entries already hold.
        raw.values.insert_or_assign(c.param, c.value);
        if (c.unit) raw.units.insert_or_assign(c.param, *c.unit);
        const auto result = run(raw);
        // Tests whether the case holds a value, not whether that value is nonzero, so the
        // follow-up of 0.0 takes this branch as an accepted case.
        if (c.expected) {
            ASSERT_TRUE(result.has_value()) << c.name << ": " << result.error().text();
            EXPECT_EQ(result->as_entered.at(c.param), *c.expected) << c.name;
        } else {
            EXPECT_EQ(result.error(), c.expected.error()) << c.name;
        }
    }
}

TEST(Canonicalise, AProbabilityTooCloseToAnEndItsRangeExcludesIsThatEnd) {
    // 1 − d/2 rounds to 1 for a distance d ≤ 2⁻⁵³ from the end.
    const double edge = std::ldexp(1.0, -53);
    // Starts after the printed value, so that each case can put its own number in front.
    const std::string at_zero =
        "is too close to 0, which the legal range (above 0 and below 1) excludes, to compute "
        "with: the critical values and limits computed from it cannot tell it from 0; it must "
        "lie more than 2⁻⁵³ (about 1.1 × 10⁻¹⁶) from 0";
    struct Case {
        std::string_view name;
        std::string param;
        double value;
        std::optional<std::string> unit;
        std::optional<std::string> refusal;
    };
    // The two powers are neighbouring doubles: 0.9999999999999999 reads as 1 − 2⁻⁵³ and is
    // refused, 0.9999999999999998 as 1 − 2⁻⁵² and is kept. The percent case passes as entered,
    // 1e-15 being above the limit, but is refused as the converted 1e-17, which is also the number
    // the message shows. The last two cases keep the rule narrow: it applies neither to the open
    // end of a spread nor to an end that the range includes.
    const Case cases[] = {
        {"a level of 1e-17", "alpha", 1e-17, std::nullopt, "value 1e-17 " + at_zero},
        {"a level of 2⁻⁵³", "alpha", edge, std::nullopt,
         "value 1.1102230246251565e-16 " + at_zero},
        {"the next level above 2⁻⁵³", "alpha", std::nextafter(edge, 1.0), std::nullopt,
         std::nullopt},
        {"a power of 1 − 2⁻⁵³", "power_target", 0.9999999999999999, std::nullopt,
         "value 0.9999999999999999 is too close to 1, which the legal range (above 0 and below "
         "1) excludes, to compute with: the critical values and limits computed from it cannot "
         "tell it from 1; it must lie more than 2⁻⁵³ (about 1.1 × 10⁻¹⁶) from 1"},
        {"a power of 1 − 2⁻⁵²", "power_target", 0.9999999999999998, std::nullopt, std::nullopt},
        {"judged after the unit", "alpha", 1e-15, "percent",
         "value 1e-17 " + at_zero},
        {"an end that is not a probability's", "sd", 1e-300, std::nullopt, std::nullopt},
        {"an end the range includes", "follow_up", 1e-300, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        RawValues raw = complete_entries();
        raw.set(c.param, c.value);
        if (c.unit) raw.units.insert_or_assign(c.param, *c.unit);
        const auto result = run(raw);
        if (c.refusal) {
            ASSERT_FALSE(result.has_value()) << c.name;
            EXPECT_EQ(result.error(), ComputeError::invalid_parameter(c.param, *c.refusal))
                << c.name;
        } else {
            ASSERT_TRUE(result.has_value()) << c.name << ": " << result.error().text();
            // Compared for exact equality: a value accepted close to an end is stored as it is,
            // not moved onto the end or away from it.
            EXPECT_EQ(result->as_entered.at(c.param), c.value * (c.unit ? 0.01 : 1.0)) << c.name;
        }
    }
}

TEST(Canonicalise, AListElementTooCloseToAnExcludedEndIsRefused) {
    // The weights' own range includes both ends: a hair from them is kept.
    RawValues raw = complete_entries();
    // Two elements, to match the default of two arms. Both lie outside the typical range 0.1 to
    // 0.9, which may warn but must not refuse.
    raw.set_vector("weights", std::vector<double>{1e-17, 0.9999999999999999});
    const auto kept = run(raw);
    ASSERT_TRUE(kept.has_value()) << kept.error().text();

    EffectiveSchema schema = canonical_form();
    // Position 5 is weights. Making both ends exclusive turns the same two elements, accepted
    // above, into refusals.
    schema.params[5].param_type.if_vector()->bounds = Bounds{0.0, 1.0, true, true};
    // Both elements are now too close to an end, and the message names the first. The element's
    // number stands in the brackets after its label and is not repeated after the word value.
    EXPECT_EQ(run(raw, false, schema).error(),
              ComputeError::invalid_parameter(
                  "weights",
                  "Arm 1 (1e-17): value is too close to 0, which the legal range "
                  "(above 0 and below 1) excludes, to compute with: the critical values and "
                  "limits computed from it cannot tell it from 0; it must lie more than 2⁻⁵³ "
                  "(about 1.1 × 10⁻¹⁶) from 0"));
    // The first element now passes, so the check reaches the second and names the other end of the
    // range.
    raw.set_vector("weights", std::vector<double>{0.5, 0.9999999999999999});
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(run(raw, false, schema).error(),
              ComputeError::invalid_parameter(
                  "weights",
                  "Arm 2 (0,9999999999999999)\u202F: la valeur est trop proche de 1, que le "
                  "domaine admis (strictement supérieur à 0 et strictement inférieur à 1) exclut, "
                  "pour permettre un calcul\u202F: les valeurs critiques et les bornes qui en "
                  "sont calculées ne la distinguent pas de 1\u202F; elle doit s’écarter de 1 de "
                  "plus de 2⁻⁵³ (environ 1,1 × 10⁻¹⁶)"));
}

// Counts: an integer parameter takes whole numbers of either JSON kind; it and
// every size axis stay within 2^53 − 1, so that each count is held exactly.
TEST(Canonicalise, CountsAreWholeAndHeldExactly) {
    // Leaves out the printed value: doubles this large may print in more than one form, and the
    // cases compare only how the reason ends.
    const std::string beyond =
        " is beyond the whole numbers held exactly: its magnitude must be at most "
        "9007199254740991";
    // A size axis has the same limit as an integer parameter but its own wording, since it accepts
    // sizes that are not whole.
    const std::string too_large =
        " is more than the largest size an axis can hold (9007199254740991)";
    struct Case {
        std::string_view name;
        std::string param;
        ParamValue value;
        // The stored value, or the refusal's text from its end: what comes
        // after the printed value (whose digits the number form decides).
        std::expected<double, std::string> expected;
    };
    // Bounds come before wholeness, so 0.5 arms is out of range while 2.5 is not a whole number.
    // The integer 2⁵³ + 1 must be judged before it becomes a double, because it would round to 2⁵³
    // and be reported as a different number. Written as a real it has already rounded, which is
    // why 2⁵³ itself must be refused: it cannot be told from its neighbour. The limit is for
    // counts alone, so an sd of 1e20 is kept.
    const Case cases[] = {
        {"a whole real is a count", "arms", ParamValue::real(3.0), 3.0},
        {"an integer", "arms", ParamValue::integer(3), 3.0},
        {"a fraction is no count", "arms", ParamValue::real(2.5),
         std::unexpected("value 2.5 is not a whole number")},
        {"the bounds come first", "arms", ParamValue::real(-3.0),
         std::unexpected("value \u22123 is outside the legal range (at least 1)")},
        {"a fraction below the bounds is out of range", "arms", ParamValue::real(0.5),
         std::unexpected("value 0.5 is outside the legal range (at least 1)")},
        {"the largest exact count", "arms", ParamValue::integer(9007199254740991),
         9007199254740991.0},
        {"2^53 + 1 as an integer, before it is rounded", "arms",
         ParamValue::integer(9007199254740993), std::unexpected("value 9007199254740993" + beyond)},
        {"2^53 as a real (as 2^53 + 1 written as a real reads)", "arms",
         ParamValue::real(9007199254740992.0), std::unexpected(beyond)},
        {"1e20 as a real", "arms", ParamValue::real(1e20), std::unexpected(beyond)},
        {"2^64 as a real", "arms", ParamValue::real(18446744073709551616.0),
         std::unexpected(beyond)},
        {"1e300 as a real", "arms", ParamValue::real(1e300), std::unexpected(beyond)},
        {"the largest integer", "arms", ParamValue::integer(9223372036854775807),
         std::unexpected("value 9.22337e18" + beyond)},
        {"a size axis keeps a size that is not whole", "n", ParamValue::real(40.5), 40.5},
        {"a size axis at the largest exact count", "n", ParamValue::real(9007199254740991.0),
         9007199254740991.0},
        {"a size axis beyond it, as an integer", "n", ParamValue::integer(9007199254740993),
         std::unexpected("value 9007199254740993" + too_large)},
        {"a size axis beyond it, as a real", "n", ParamValue::real(1e20),
         std::unexpected(too_large)},
        {"a real parameter is no count", "sd", ParamValue::real(1e20), 1e20},
    };
    for (const Case& c : cases) {
        RawValues raw = complete_entries();
        raw.values.insert_or_assign(c.param, c.value);
        const auto result = run(raw);
        if (c.expected) {
            // A count as long as 2^53 − 1 is accepted, while the list of that
            // length it would make is refused after it.
            if (!result) {
                const auto* refused =
                    std::get_if<ComputeError::InvalidParameter>(&result.error().kind);
                // Only a refusal of weights is tolerated, as a sign that the count passed and the
                // list built from it did not. A refusal of the count itself must fail the test.
                ASSERT_TRUE(refused != nullptr && refused->param_id == "weights")
                    << c.name << ": " << result.error().text();
            }
            // Form mode drops the refused list and goes on, so the stored count can be read even
            // where the call above returned an error.
            const auto form = run(raw, true);
            ASSERT_TRUE(form.has_value()) << c.name;
            EXPECT_EQ(form->as_entered.at(c.param), *c.expected) << c.name;
            continue;
        }
        ASSERT_FALSE(result.has_value()) << c.name;
        const auto* refused = std::get_if<ComputeError::InvalidParameter>(&result.error().kind);
        ASSERT_NE(refused, nullptr) << c.name << ": " << result.error().text();
        EXPECT_EQ(refused->param_id, c.param) << c.name;
        // Only the ending is compared, because the digits in front of it are up to the number
        // formatting.
        EXPECT_TRUE(refused->reason.ends_with(c.expected.error()))
            << c.name << ": " << refused->reason;
        // The form leaves the refused count out.
        const auto form = run(raw, true);
        ASSERT_TRUE(form.has_value()) << c.name;
        EXPECT_FALSE(form->as_entered.contains(c.param)) << c.name;
    }
}

TEST(Canonicalise, ASizeThatIsNotWholeSaysWhatTheResultStates) {
    RawValues raw = complete_entries();
    // One size with a fraction and one whole: the single warning below shows that 12.0, though
    // entered as a real, counts as whole.
    raw.set("n", 40.5).set("clusters", 12.0);
    const auto c = run(raw);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    ASSERT_EQ(c->warnings.size(), 1u);
    EXPECT_EQ(c->warnings[0].code, "size_not_whole");
    EXPECT_EQ(c->warnings[0].param_id, "n");
    // The computation and the stated counts differ on purpose: 40.5 is used as entered, and only
    // the counts shown are rounded up. The warning has to state both numbers.
    EXPECT_EQ(c->warnings[0].message,
              "Participants of 40.5 is not a whole number: the computation uses 40.5 as entered, "
              "while the counts the result states are rounded up to 41");
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Runs again under French, since the first result already carries its English text.
    EXPECT_EQ(run(raw)->warnings.at(0).message,
              "la valeur 40,5 de «\u202FParticipants\u202F» n’est pas un nombre entier\u202F: le "
              "calcul utilise 40,5 tel quel, tandis que les effectifs indiqués dans le résultat "
              "sont arrondis à l’entier supérieur, 41");
    raw = complete_entries();
    // The same kind of fraction that only warned on a size axis is refused on an ordinary integer
    // parameter. French is still in force here, hence the decimal comma.
    raw.values.insert_or_assign("arms", ParamValue::real(2.5));
    EXPECT_EQ(run(raw).error(), ComputeError::invalid_parameter(
                                    "arms", "la valeur 2,5 n’est pas un nombre entier"));
}

TEST(Canonicalise, UnitChoicesWithoutAnyUnitRefuseTheEmptyUnit) {
    EffectiveSchema schema = canonical_form();
    // Alpha was not entered, so its own default is what gets read. With choices but no default
    // unit there is nothing to read it in, and it is refused rather than taken as a bare
    // proportion.
    schema.params[0].default_unit.reset();
    EXPECT_EQ(run(complete_entries(), false, schema).error(),
              ComputeError::invalid_parameter("alpha", "unknown unit ``"));
}

TEST(Canonicalise, EachKindOfValueMustMatchItsType) {
    // No kind is converted into another: true is not read as 1 for sd, nor a list of one element
    // as the number 2 for arms. A choice must match an option id exactly, case included; a near
    // miss such as `Two_sided` brings a suggestion, while `both` is too far from either option for
    // one.
    const struct {
        std::string param;
        ParamValue value;
        std::string reason;
    } cases[] = {
        {"tails", ParamValue::real(2.0), "a choice id is required"},
        {"tails", ParamValue::choice("Two_sided"),
         "`Two_sided` is not one of the options; did you mean `two_sided`?"},
        {"tails", ParamValue::choice("both"), "`both` is not one of the options"},
        {"paired", ParamValue::choice("yes"), "a boolean is required"},
        {"weights", ParamValue::real(0.5), "a list of numbers is required"},
        {"sd", ParamValue::boolean(true), "a numeric value is required"},
        {"arms", ParamValue::vector({2.0}), "a numeric value is required"},
    };
    for (const auto& c : cases) {
        RawValues raw = complete_entries();
        raw.values.insert_or_assign(c.param, c.value);
        EXPECT_EQ(run(raw).error(), ComputeError::invalid_parameter(c.param, c.reason)) << c.param;
    }
}

TEST(Canonicalise, TheFirstRefusalInSchemaOrderWins) {
    RawValues raw = complete_entries();
    // The entries are set in another order than the schema's, and three of them are wrong. Alpha
    // stands at position 0, before paired at 3 and sd at 11, so its refusal is the one returned.
    raw.set("sd", -1.0).set("alpha", 2.0);
    raw.values.insert_or_assign("paired", ParamValue::real(1.0));
    EXPECT_EQ(run(raw).error(),
              ComputeError::invalid_parameter(
                  "alpha", "value 2 is outside the legal range (above 0 and below 1)"));
}

TEST(Canonicalise, MissingOnlyWhenRequiredUngroupedAndNoSizeAxis) {
    EffectiveSchema schema = canonical_form();
    schema.params[6].default_value.reset();  // follow_up: required, no default
    EXPECT_EQ(run(complete_entries(), false, schema).error(),
              ComputeError::missing_parameter("follow_up"));
    // Left out in form mode; the parameters of variants and the size axes are
    // never refused here.
    const auto form = run(RawValues{}, true, schema);
    ASSERT_TRUE(form.has_value()) << form.error().text();
    EXPECT_FALSE(form->as_entered.contains("follow_up"));
    EXPECT_FALSE(form->as_entered.contains("n"));
}

TEST(Canonicalise, ARequiredValueIsMissingOnlyUnderTheOptionsThatReadIt) {
    EffectiveSchema schema = canonical_form();
    // follow_up, required without a default, read only by a one-sided test;
    // tails defaults to two-sided.
    schema.params[6].default_value.reset();
    // The modified spec goes back into the same slot, so positions and the order of refusals stay
    // as they were.
    schema.params[6] = std::move(schema.params[6]).used_only_when("tails", {"one_sided"});
    struct Case {
        std::string_view name;
        std::optional<std::string_view> tails;
        bool missing;
    };
    // The first case enters no choice at all: the condition must be judged against the default
    // two_sided, not only against what was entered.
    const Case cases[] = {
        {"the default option does not read it", std::nullopt, false},
        {"an option that does not read it", "two_sided", false},
        {"the option that reads it", "one_sided", true},
    };
    for (const Case& c : cases) {
        RawValues raw = complete_entries();
        if (c.tails) raw.values.insert_or_assign("tails", ParamValue::choice(std::string(*c.tails)));
        const auto result = run(raw, false, schema);
        // Looks for this one error, so a refusal of some other parameter would not be taken for a
        // missing follow-up.
        const bool missing =
            !result.has_value() && result.error() == ComputeError::missing_parameter("follow_up");
        EXPECT_EQ(missing, c.missing) << c.name;
    }
}

TEST(Canonicalise, AtypicalValuesWarnAndTheEndsDoNot) {
    RawValues raw = complete_entries();
    // The target power of 0.95 lies above its typical upper end of 0.9 and warns; the alpha of
    // 0.01 does not.
    raw.set("power_target", 0.95).set("alpha", 0.01);
    // The first element sits exactly on the upper typical end, 0.9, and must stay silent; 0.05 is
    // below 0.1 and warns. Both are within the legal range, so the run succeeds.
    raw.set_vector("weights", std::vector<double>{0.9, 0.05});
    const auto c = run(raw);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    // Warnings follow schema order, power_target at position 1 before weights at 5, and for a list
    // they name the element by its label.
    ASSERT_EQ(c->warnings.size(), 2u);
    EXPECT_EQ(c->warnings[0],
              Warning::about("atypical_value", "power_target",
                             "Target power of 0.95 is outside the typical range 0.8\u20130.9 "
                             "(0.80 is conventional; 0.90 for definitive trials)"));
    EXPECT_EQ(c->warnings[1],
              Warning::about("atypical_value", "weights",
                             "Weights at Arm 2 of 0.05 is outside the typical range "
                             "0.1\u20130.9 (an even split)"));
}

TEST(Canonicalise, ListsMatchTheirLength) {
    struct Case {
        std::string_view name;
        std::optional<std::vector<double>> entered;
        std::optional<ParamValue> arms;
        std::expected<std::vector<double>, std::string> expected;
    };
    // Only a default is stretched to the length `arms` gives; an entered list of the wrong length
    // is an error, so that nobody's weights are made up. A length of 1e12 is itself a legal count,
    // below 2⁵³, so the refusal falls on weights, whose list may hold at most 100000 elements. The
    // finite check names an infinite element just as the bounds check names one out of range.
    const Case cases[] = {
        {"the default refilled to the entered length", std::nullopt, ParamValue::integer(4),
         std::vector<double>{0.5, 0.5, 0.5, 0.5}},
        {"a length entered as a whole real", std::nullopt, ParamValue::real(3.0),
         std::vector<double>{0.5, 0.5, 0.5}},
        {"an entered list of the right length", std::vector<double>{0.1, 0.2, 0.3},
         ParamValue::integer(3), std::vector<double>{0.1, 0.2, 0.3}},
        {"an entered list is never refilled", std::vector<double>{0.1, 0.2, 0.3},
         ParamValue::integer(4), std::unexpected("3 values were given but `arms` is 4")},
        {"no number for the length", std::nullopt, ParamValue::boolean(true),
         std::unexpected("its length is given by `arms`, which has no usable value")},
        {"a refill beyond the longest list", std::nullopt, ParamValue::real(1e12),
         std::unexpected(
             "a list of 1000000000000 elements is longer than the 100000 elements a list may "
             "hold")},
        {"an element out of bounds", std::vector<double>{0.5, 1.5}, std::nullopt,
         std::unexpected("Arm 2 (1.5): value is outside the legal range (at least 0 and at most 1)")},
        {"an element not finite", std::vector<double>{inf, 0.5}, std::nullopt,
         std::unexpected("Arm 1 (inf): value must be a finite number")},
    };
    for (const Case& c : cases) {
        RawValues raw = complete_entries();
        if (c.entered) raw.set_vector("weights", *c.entered);
        if (c.arms) raw.values.insert_or_assign("arms", *c.arms);
        const auto result = run(raw);
        if (c.expected) {
            ASSERT_TRUE(result.has_value()) << c.name << ": " << result.error().text();
            EXPECT_EQ(result->values.vectors.at("weights"), *c.expected) << c.name;
        } else if (c.arms && c.arms->if_bool()) {
            // The length parameter itself is refused first.
            EXPECT_EQ(result.error(),
                      ComputeError::invalid_parameter("arms", "a numeric value is required"));
            const auto form = run(raw, true);
            ASSERT_TRUE(form.has_value());
            EXPECT_FALSE(form->values.vectors.contains("weights")) << c.name;
        } else {
            EXPECT_EQ(result.error(), ComputeError::invalid_parameter("weights", c.expected.error()))
                << c.name;
        }
    }
}

TEST(Canonicalise, ALengthWithoutNumberOrADefaultWithoutFill) {
    EffectiveSchema schema = canonical_form();
    schema.params[4].default_value.reset();  // arms
    // Without this, arms would be reported as missing first; optional and without a default it is
    // simply absent, and the list is the first to notice.
    schema.params[4].required = false;
    EXPECT_EQ(run(complete_entries(), false, schema).error(),
              ComputeError::invalid_parameter(
                  "weights", "its length is given by `arms`, which has no usable value"));
    const auto form = run(complete_entries(), true, schema);
    ASSERT_TRUE(form.has_value());
    EXPECT_FALSE(form->values.vectors.contains("weights"));

    // Only a fill rule refills a default.
    schema = canonical_form();
    // The default still has two elements. With no fill value there is nothing to stretch it with,
    // so three arms give a length mismatch, as for an entered list.
    schema.params[5].param_type.if_vector()->fill.reset();
    RawValues raw = complete_entries();
    raw.values.insert_or_assign("arms", ParamValue::integer(3));
    EXPECT_EQ(run(raw, false, schema).error(),
              ComputeError::invalid_parameter("weights", "2 values were given but `arms` is 3"));
}

TEST(Canonicalise, ElementsConvertByTheirUnitAndUnlabelledOnesAreNumbered) {
    EffectiveSchema schema = canonical_form();
    ParamSpec& weights = schema.params[5];
    // Gives the list real units in place of the dimensionless ones, so that one entered unit
    // converts all of its elements.
    weights.unit_choices = unit_choices(Dimension::probability);
    weights.default_unit = "proportion";
    // An empty label makes messages fall back on the position, counted from 1: `element 2`.
    weights.param_type.if_vector()->element_label.clear();
    RawValues raw = complete_entries();
    // In percent these become 0.5 and 0.25. Were the elements checked before conversion, both
    // would be outside the range from 0 to 1.
    raw.set_vector("weights", std::vector<double>{50.0, 25.0});
    raw.units["weights"] = "percent";
    const auto c = run(raw, false, schema);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    EXPECT_EQ(c->values.vectors.at("weights"), (std::vector<double>{0.5, 0.25}));

    // 250 percent becomes 2.5, and the message shows that converted number, not the one entered.
    raw.set_vector("weights", std::vector<double>{50.0, 250.0});
    EXPECT_EQ(run(raw, false, schema).error(),
              ComputeError::invalid_parameter(
                  "weights",
                  "element 2 (2.5): value is outside the legal range (at least 0 and at most 1)"));
    raw.units["weights"] = "parts";
    EXPECT_EQ(run(raw, false, schema).error(),
              ComputeError::invalid_parameter("weights", "unknown unit `parts`"));
}

TEST(Canonicalise, FormModeLeavesRefusedValuesOut) {
    RawValues raw = complete_entries();
    // Five parameters of all four kinds are refused in one request, where a run outside form mode
    // would stop at alpha.
    raw.set("alpha", 5.0).set("sd", -1.0);
    raw.values.insert_or_assign("tails", ParamValue::choice("both"));
    raw.values.insert_or_assign("paired", ParamValue::real(1.0));
    // The first element warns, the second is refused: the list goes, the warning stays.
    raw.set_vector("weights", std::vector<double>{0.05, 2.0});
    const auto c = run(raw, true);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    // Looks in every store for each id, so that a refused value cannot linger in one of them.
    for (std::string_view id : {"alpha", "sd", "tails", "paired", "weights"}) {
        EXPECT_FALSE(c->as_entered.contains(id)) << id;
        EXPECT_FALSE(c->values.nums.contains(id)) << id;
        EXPECT_FALSE(c->values.choices.contains(id)) << id;
        EXPECT_FALSE(c->values.bools.contains(id)) << id;
        EXPECT_FALSE(c->values.vectors.contains(id)) << id;
    }
    ASSERT_EQ(c->warnings.size(), 1u);
    EXPECT_EQ(c->warnings[0].param_id, "weights");
    // An accepted entry survives the refusals around it.
    EXPECT_EQ(c->as_entered.at("difference"), 1.0);

    // A refused default keeps its id among the defaulted ones.
    EffectiveSchema schema = canonical_form();
    // A power of 2.0 breaks the range from 0 to 1. The id still says that a default was used,
    // though no value is stored, so code reading defaulted_ids must not expect each id to have a
    // value.
    schema.params[1].default_value = ParamValue::real(2.0);
    const auto defaulted = run(complete_entries(), true, schema);
    ASSERT_TRUE(defaulted.has_value());
    EXPECT_TRUE(defaulted->defaulted_ids.contains("power_target"));
    EXPECT_FALSE(defaulted->as_entered.contains("power_target"));
}

// A value no variant or option of the request reads is neither checked nor
// kept: the request computes as if it had not been entered, and the record
// says so. So is a unit it was given.
TEST(Canonicalise, AValueOfAVariantNotChosenIsNeitherCheckedNorKept) {
    RawValues raw = complete_entries();
    // Both entries would be refused if they were read: the variance must be above 0, and the unit
    // is not one it offers. Their acceptance shows that the choice of variant comes before any
    // check of the value.
    raw.set("variance", -4.0);  // the spread is entered as sd
    raw.units.insert_or_assign("variance", "furlongs");
    const auto c = run(raw);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    // The expected result is a run without the two entries plus their two marks in the record.
    // Comparing the whole structure shows that nothing else changes, not even the warnings.
    Canonicalised without = *run(complete_entries());
    without.entries.values.insert_or_assign("variance", Reading::unread);
    without.entries.units.insert_or_assign("variance", Reading::unread);
    EXPECT_EQ(*c, without);
}

// What became of each member: used, a default read in place of one left out
// (not the goals the target leaves aside), not read, or naming nothing.
TEST(Canonicalise, TheRecordSaysWhatBecameOfEachMember) {
    RawValues raw = complete_entries();
    // Mixes entries that are read with one from a variant not chosen, mean_control, and one that
    // names nothing, sdd. Units and variants get the same treatment below, so all three parts of
    // the record are covered.
    raw.set("mean_control", 3.0).set("sdd", 1.0);
    raw.units.insert_or_assign("follow_up", "weeks");
    raw.units.insert_or_assign("alpha", "proportion");
    raw.units.insert_or_assign("alpah", "percent");
    raw.select_variant("spread", "sd").select_variant("efect", "means");
    const auto c = run(raw);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    // The default of power_target is missing from this list because the target is power itself,
    // although its value is still filled in.
    EXPECT_EQ(c->entries.values, (IdMap<Reading>{{"alpha", Reading::defaulted},
                                                 {"arms", Reading::defaulted},
                                                 {"difference", Reading::used},
                                                 {"follow_up", Reading::defaulted},
                                                 {"mean_control", Reading::unread},
                                                 {"paired", Reading::defaulted},
                                                 {"sd", Reading::used},
                                                 {"sdd", Reading::unknown},
                                                 {"tails", Reading::defaulted},
                                                 {"weights", Reading::defaulted}}));
    // A unit with no value to apply to: the default is in its own unit, in
    // which alone it is read.
    EXPECT_EQ(c->as_entered.at("follow_up"), 30.0);
    // Neither alpha nor follow_up has an entered value. The unit of alpha counts as used because
    // it is the one its default is in; weeks differs from the days of the follow-up default and so
    // goes unread.
    EXPECT_EQ(c->entries.units, (IdMap<Reading>{{"alpah", Reading::unknown},
                                                {"alpha", Reading::used},
                                                {"follow_up", Reading::unread}}));
    EXPECT_EQ(c->entries.variants,
              (IdMap<Reading>{{"efect", Reading::unknown}, {"spread", Reading::used}}));
    // One warning for each name that matches nothing: sdd, alpah and efect. Entries merely unread,
    // such as mean_control, are recorded without a warning.
    ASSERT_EQ(c->warnings.size(), 3u);
    EXPECT_EQ(c->warnings[1].message,
              "the unit entered for `alpah` names no parameter of this design and is not used; "
              "did you mean `alpha`?");
    // A unit the parameter does not offer is refused even with no value.
    raw.units.insert_or_assign("follow_up", "hours");
    EXPECT_EQ(run(raw).error(), ComputeError::invalid_parameter("follow_up", "unknown unit `hours`"));
}

TEST(Canonicalise, RefusalsAndWarningsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    RawValues raw = complete_entries();
    raw.set_vector("weights", std::vector<double>{0.5, 1.5});
    // The label `Arm 2` comes from the schema and stays as written, while the sentence around it
    // and the decimal comma follow the language.
    EXPECT_EQ(run(raw).error(),
              ComputeError::invalid_parameter(
                  "weights", "Arm 2 (1,5)\u202F: la valeur est hors du domaine admis (au moins 0 "
                             "et au plus 1)"));
    raw = complete_entries();
    raw.set("power_target", 0.95);
    const auto c = run(raw);
    ASSERT_TRUE(c.has_value());
    // The note in brackets is printed as it was given with the typical range, so it keeps its
    // English words and decimal points inside the French sentence.
    EXPECT_EQ(c->warnings.at(0).message,
              "la valeur 0,95 de «\u202FTarget power\u202F» se situe hors de l’intervalle usuel "
              "0,8\u20130,9 (0.80 is conventional; 0.90 for definitive trials)");
}

}  // namespace
}  // namespace sorvelt::engine
