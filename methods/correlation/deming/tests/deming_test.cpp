// Deming regression through the method contract: identity and schema, the
// reading of its inputs with every refusal in its order, which test's power
// counts, the conversions of both groups, the derived rows at a whole size,
// the sentence in English and French and the published examples in their
// order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/deming/deming.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

const Deming method;
// Serves as a bad input in the refusal cases and as the result of a power that was refused.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Canonical inputs as the power reads them. Callers pass the slope, and the departure b − 1 is
// stored, so 1.03 becomes about 0.03. The defaults for range and CV are those of the published
// examples, and the level is fixed at 0.05.
Inputs entered(double a, double b, double n, std::string based_on = "both", double x_min = 3,
               double x_max = 6, double cv = 0.02) {
    Inputs in;
    in.nums = {{"intercept", a}, {"slope_difference", b - 1}, {"x_min", x_min},
               {"x_max", x_max}, {"measurement_cv", cv},      {"alpha", 0.05}};
    in.choices = {{"based_on", std::move(based_on)}};
    in.sizes = {{"participants", n}};
    return in;
}

// A refusal is recorded as a failure with its text, and NaN is returned. NaN equals nothing,
// itself included, so a comparison made with it fails as well instead of passing by accident.
double power_at(const Inputs& in) {
    const auto power = method.power(in.context());
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

TEST(DemingMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "agreement-deming-regression");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Deming regression (method comparison)");
    EXPECT_EQ(meta.synonyms.size(), 8u);
    EXPECT_EQ(meta.tags,
              (std::vector<std::string>{"agreement", "regression", "continuous", "single-group"}));
    EXPECT_EQ(meta.maturity, Maturity::beta);
    // The span is copied into a vector so that it can be compared and printed.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "slope_difference");
    // The canonical effect is B − 1, so its null value is zero, not one.
    EXPECT_EQ(method.effect_null(), EffectNull(0.0));

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Pins the order of the parameters, which the checks by index below rely on.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"intercept", "slope", "slope_difference", "x_min", "x_max",
                                        "measurement_cv", "measurement_sd", "based_on"}));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(1.03));
    EXPECT_EQ(s.params[1].variant, "slope");
    EXPECT_TRUE(s.params[2].advanced);
    // One variant per group carries the default: the slope and the CV do, the departure and the SD
    // do not.
    EXPECT_FALSE(s.params[2].default_value);
    // A departure of −1 would be a slope of zero; the bound excludes it.
    EXPECT_FALSE(std::get<ParamType::Real>(s.params[2].param_type.kind).bounds.admits(-1));
    EXPECT_EQ(s.params[5].group, "variation");
    EXPECT_EQ(s.params[6].variant, "sd");
    EXPECT_FALSE(s.params[6].default_value);
    EXPECT_EQ(s.params[7].default_value, ParamValue::choice("both"));
    ASSERT_EQ(s.groups.size(), 2u);
    EXPECT_EQ(s.groups[0].default_variant, "slope");
    EXPECT_EQ(s.groups[0].canonical_variant, "slope_difference");
    EXPECT_TRUE(s.groups[0].is_outcome_scale);
    EXPECT_EQ(s.groups[1].default_variant, "cv");
    EXPECT_EQ(s.groups[1].canonical_variant, "cv");
    EXPECT_FALSE(s.groups[1].is_outcome_scale);
    EXPECT_EQ(s.size_axes.at(0).label, "Specimens (each measured twice by each method)");
    // Asserted, not expected, because the lines below index the list. The first three targets are
    // available; the fourth, the interval width, must give its reason.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[3].available);
    EXPECT_EQ(s.targets[3].reason,
              "Linnet sizes the two tests, not an interval; PASS offers no "
              "width target for Deming regression, and none is built.");
}

// Many cases carry two faults at once, and the expected answer shows which check comes first.
// Moving a check in the reading of the inputs therefore changes an answer here even if every
// single fault is still caught.
TEST(DemingMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string four =
        "participants: at least four specimens are needed: the tests have "
        "N − 2 degrees of freedom";
    const std::string slope_one =
        "slope_difference: a slope of exactly one is the null "
        "hypothesis; the slope's test has nothing to detect";
    const std::string intercept_zero =
        "intercept: an intercept of exactly zero is the null "
        "hypothesis; the intercept's test has nothing to detect";
    const std::string midpoint =
        "x_min: the measurements' midpoint must be positive for a "
        "coefficient of variation to mean something";
    const std::string range = "x_max: the largest measurement must exceed the smallest";
    // The answer is the refusal's text, or "power" when the inputs are accepted.
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Removes one number from otherwise valid inputs, to tell a missing value from a bad one.
    const auto without = [](std::string id) {
        Inputs in = entered(0.2, 1.03, 50);
        in.nums.erase(id);
        return in;
    };
    Inputs no_size = entered(0.2, 1.03, 50);
    no_size.sizes.clear();
    // With no choice made, based_on falls back to "both".
    Inputs defaults = entered(0.2, 1.03, 50);
    defaults.choices.clear();
    // Pairs that fix the order: a slope of one with 3 specimens is answered by the slope, so the
    // effects come before the size; "either" with 3 specimens is answered by the choice; a range
    // from −6 to 3 or from 6 to 6 with a CV of 0 is answered by the range, so the range comes
    // before the CV. Exactly 4 specimens pass, while 3.5 and NaN are refused.
    const std::vector<Case> cases = {
        {entered(0.2, 1.03, 4), "power"},
        {entered(0.2, 1.03, 3.5), four},
        {entered(0.2, 1.03, nan), four},
        {no_size, "missing participants"},
        // The null value of a test that does not count is accepted.
        {entered(0.2, 1, 50, "intercept"), "power"},
        {entered(0, 1.03, 50, "slope"), "power"},
        {entered(0.2, 1, 3, "both"), slope_one},
        {entered(0.2, 1, 50, "slope"), slope_one},
        {entered(0, 1.03, 3, "both"), intercept_zero},
        {entered(0, 1.03, 50, "intercept"), intercept_zero},
        // Both nulls under both: the slope is checked first.
        {entered(0, 1, 50, "both"), slope_one},
        {entered(0.2, 1.03, 3, "either"), "based_on: `either` is not one of the tests"},
        {entered(0.2, 1.03, 50, "both", 3, 6, 0),
         "measurement_cv: the measurement coefficient "
         "of variation must be positive"},
        {entered(0.2, 1.03, 50, "both", 3, 6, nan),
         "measurement_cv: the measurement "
         "coefficient of variation must be positive"},
        {without("measurement_cv"), "missing measurement_cv"},
        {entered(0.2, 1.03, 50, "both", -6, 3, 0), midpoint},
        {entered(0.2, 1.03, 50, "both", -3, 3, 0), midpoint},
        {entered(0.2, 1.03, 50, "both", 6, 6, 0), range},
        {entered(0.2, 1.03, 50, "both", 6, 3, 0), range},
        {without("x_max"), "missing x_max"},
        {without("x_min"), "missing x_min"},
        {without("slope_difference"), "missing slope_difference"},
        {without("intercept"), "missing intercept"},
        {defaults, "power"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
    // An absent choice must give the very same power as an explicit "both", not merely be
    // accepted.
    EXPECT_EQ(power_at(defaults), power_at(entered(0.2, 1.03, 50)));
    // A range whose spread squared overflows is refused before the CV is read.
    const std::string wide =
        refusal_of(method.power(entered(0.2, 1.03, 50, "both", 2812, 1.5e154, 0).context()));
    // The square of 1.5e154 is about 2.25e308, beyond the largest double of about 1.8e308,
    // although the ends and their sum are finite. The CV of 0 would be refused too, so this text
    // shows which check answered.
    EXPECT_EQ(wide, "x_max: the measuring range from 2812 to 1.5e154 is too wide to compute with");
}

TEST(DemingMethod, BothTestsTakeTheWeakerPower) {
    // Linnet's Example: at 286 specimens the slope's test decides; at 62 the
    // intercept's, so B 1.05 and 1.06 need the same 62.
    EXPECT_NEAR(power_at(entered(0.2, 1.02, 286, "slope")), 0.9003, 1e-5);
    EXPECT_NEAR(power_at(entered(0.2, 1.05, 62, "intercept")), 0.90181, 1e-5);
    // Covers sizes where either test may be the weaker. Equality is exact because "both" should
    // pick one of the two powers, not compute a third.
    for (const double b : {1.02, 1.05, 1.06}) {
        for (const double n : {10.0, 62.0, 286.0}) {
            const double slope = power_at(entered(0.2, b, n, "slope"));
            const double intercept = power_at(entered(0.2, b, n, "intercept"));
            EXPECT_EQ(power_at(entered(0.2, b, n)), std::min(slope, intercept)) << b << " " << n;
        }
    }
    // At B 1.05 and 62 specimens the intercept's test is the weaker, which is the condition for
    // the next check.
    EXPECT_LT(power_at(entered(0.2, 1.05, 62, "intercept")),
              power_at(entered(0.2, 1.05, 62, "slope")));
    // The intercept's power does not depend on the slope, so a steeper slope leaves the smaller
    // power unchanged to the last bit.
    EXPECT_EQ(power_at(entered(0.2, 1.06, 62)), power_at(entered(0.2, 1.05, 62)));
    // The sign of a departure does not matter; a negative intercept neither.
    EXPECT_EQ(power_at(entered(-0.2, 0.97, 129)), power_at(entered(0.2, 1.03, 129)));
    // Real sizes enter the formulas as they come.
    EXPECT_LT(power_at(entered(0.2, 1.03, 128.5)), power_at(entered(0.2, 1.03, 129)));
    // With the check above, this places the power at 128.5 strictly between those at 128 and 129;
    // rounding the size either way would make one of the two comparisons fail.
    EXPECT_GT(power_at(entered(0.2, 1.03, 128.5)), power_at(entered(0.2, 1.03, 128)));
}

// The results are nested: the outer layer holds an error for an unknown group or variant, the
// inner one is empty when the values do not allow a conversion. Hence two dereferences for a
// number and one for an empty result.
TEST(DemingMethod, TheEffectAndTheVariationInEachVariant) {
    Inputs in;
    in.nums = {{"slope", 1.03}};
    // The subtraction 1.03 − 1 is not exactly 0.03 in binary, so a tolerance is needed. The
    // canonical variants below pass their value through and are compared exactly.
    EXPECT_NEAR(**method.to_canonical("effect", "slope", in.values()), 0.03, 1e-15);
    in.nums = {{"slope_difference", -0.25}};
    EXPECT_EQ(*method.to_canonical("effect", "slope_difference", in.values()), -0.25);
    // Only the departure is present here, so the slope has nothing to convert.
    EXPECT_EQ(*method.to_canonical("effect", "slope", in.values()), std::nullopt);
    in.nums = {{"measurement_sd", 0.09}, {"x_min", 3}, {"x_max", 6}};
    // The midpoint of 3 and 6 is 4.5, and 0.09 / 4.5 = 0.02.
    EXPECT_NEAR(**method.to_canonical("variation", "sd", in.values()), 0.02, 1e-15);
    in.nums = {{"measurement_cv", 0.03}};
    EXPECT_EQ(*method.to_canonical("variation", "cv", in.values()), 0.03);
    // A midpoint that is not positive gives no value, not an error; the power
    // refuses such a range itself.
    in.nums = {{"measurement_sd", 0.09}, {"x_min", -6}, {"x_max", 3}};
    // The midpoint of −6 and 3 is −1.5.
    EXPECT_EQ(*method.to_canonical("variation", "sd", in.values()), std::nullopt);
    in.nums = {{"measurement_sd", 0.09}, {"x_min", 3}};
    // Without x_max there is no midpoint to divide by.
    EXPECT_EQ(*method.to_canonical("variation", "sd", in.values()), std::nullopt);
    // An unknown name is an error, unlike a missing value, and the error says whether the group or
    // the variant was at fault.
    EXPECT_EQ(method.to_canonical("variation", "variance", in.values()).error(),
              ComputeError::unknown_variant("variation", "variance"));
    EXPECT_EQ(method.to_canonical("effect", "intercept", in.values()).error(),
              ComputeError::unknown_variant("effect", "intercept"));
    EXPECT_EQ(method.to_canonical("range", "cv", in.values()).error(),
              ComputeError::unknown_group("range"));

    // The way back, from canonical values to the entered form: the slope is 1 + 0.03, and the SD
    // is the CV times the midpoint.
    in.nums = {{"slope_difference", 0.03}, {"measurement_cv", 0.02}, {"x_min", 3}, {"x_max", 6}};
    EXPECT_EQ(method.from_canonical("effect", "slope", in.values()),
              (std::vector<IdValue>{{"slope", 1.03}}));
    EXPECT_EQ(method.from_canonical("effect", "slope_difference", in.values()),
              (std::vector<IdValue>{{"slope_difference", 0.03}}));
    EXPECT_EQ(method.from_canonical("variation", "cv", in.values()),
              (std::vector<IdValue>{{"measurement_cv", 0.02}}));
    // Written as the CV times the sum of the ends, halved, instead of 0.09, since no tolerance is
    // allowed for rounding here.
    EXPECT_EQ(method.from_canonical("variation", "sd", in.values()),
              (std::vector<IdValue>{{"measurement_sd", 0.02 * 9 / 2}}));
    // In this direction an unknown group or variant gives an empty result, the same answer as a
    // missing value, with no error to tell them apart.
    EXPECT_FALSE(method.from_canonical("variation", "variance", in.values()));
    EXPECT_FALSE(method.from_canonical("range", "cv", in.values()));
    in.nums.erase("x_max");
    EXPECT_FALSE(method.from_canonical("variation", "sd", in.values()));
    in.nums.erase("slope_difference");
    EXPECT_FALSE(method.from_canonical("effect", "slope", in.values()));
}

TEST(DemingMethod, TheDerivedRowsAtTheWholeSize) {
    const Inputs slope_only = entered(0.2, 1.05, 62, "slope");
    const std::vector<DerivedExtra> rows =
        method.derived_extras(slope_only.values(), slope_only.sizes);
    std::vector<std::string> ids;
    for (const DerivedExtra& row : rows)
        ids.push_back(row.id);
    // Fixes the order of the rows and guards the indexing that follows.
    ASSERT_EQ(ids, (std::vector<std::string>{"measurement_sd_derived",
                                             "systematic_difference_at_midpoint", "power_intercept",
                                             "power_slope"}));
    // The SD is 0.02 × 4.5 = 0.09, the CV times the midpoint.
    EXPECT_NEAR(rows[0].value, 0.09, 1e-16);
    // At the midpoint the methods differ by A + (B − 1) × 4.5 = 0.2 + 0.225 = 0.425.
    EXPECT_NEAR(rows[1].value, 0.2 + 0.05 * 4.5, 1e-15);
    // Both powers, whichever test the size rests on.
    EXPECT_EQ(rows[2].value, power_at(entered(0.2, 1.05, 62, "intercept")));
    EXPECT_EQ(rows[3].value, power_at(entered(0.2, 1.05, 62, "slope")));
    EXPECT_EQ(rows[2].label, "Power of the test that the intercept is zero at this size");
    // A null value the size does not rest on still has its row: the level's half.
    const Inputs flat = entered(0.2, 1, 62, "intercept");
    // With no departure the shifted t value is just minus the two-sided critical value, and the
    // central t law has 0.05 / 2 = 0.025 below it. The power itself would refuse this slope if its
    // test counted.
    EXPECT_NEAR(method.derived_extras(flat.values(), flat.sizes)[3].value, 0.025, 1e-15);
    // Both sizes must give the rows of 62: 61.2 is rounded up, while an excess of 1e-10, as a
    // search may leave behind, must not push the size to 63.
    for (const double size : {61.2, 62.0000000001}) {
        const std::vector<DerivedExtra> at =
            method.derived_extras(slope_only.values(), {{"participants", size}});
        ASSERT_EQ(at.size(), 4u);
        EXPECT_EQ(at[2].value, rows[2].value) << size;
        EXPECT_EQ(at[3].value, rows[3].value) << size;
    }
    // Inputs the rows cannot be computed from give an empty list, not an error or a partial one:
    // too few specimens, a range of zero width, a negative midpoint, a CV of zero, and no level.
    Inputs no_alpha = entered(0.2, 1.05, 62);
    no_alpha.nums.erase("alpha");
    for (const Inputs& in : {entered(0.2, 1.05, 3), entered(0.2, 1.05, 62, "both", 3, 3),
                             entered(0.2, 1.05, 62, "both", -6, 3),
                             entered(0.2, 1.05, 62, "both", 3, 6, 0), no_alpha}) {
        EXPECT_TRUE(method.derived_extras(in.values(), in.sizes).empty());
    }
}

TEST(DemingMethod, SentencesInEnglishAndFrench) {
    // The second map of a Selection holds the choices; left empty, the sentence speaks of both
    // tests.
    const IdMap<std::string> none;
    const IdMap<std::string> slope = {{"based_on", "slope"}};
    const IdMap<std::string> intercept = {{"based_on", "intercept"}};
    CanonicalSet values;
    values.nums = {{"intercept", 0.2}, {"slope_difference", 0.02}, {"x_min", 3},
                   {"x_max", 6},       {"measurement_cv", 0.02},   {"alpha", 0.05}};
    // Just two values have a reported text, "0.20" and "2%". The range has none, so its ends are
    // written from the canonical numbers.
    const std::vector<AssumptionRow> rows = {
        {"intercept", "A", 0.2, "0.20", std::nullopt, ParamRole::entered, {}},
        {"measurement_cv", "CV", 0.02, "2%", std::nullopt, ParamRole::entered, {}}};
    // 0.90030 is written as 90.0%, with one decimal.
    const Reported both{Selection{none, none}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 286), both, 0.90030),
        "A method-comparison study analysed by Deming regression, with 286 specimens "
        "measured in duplicate by each method over a range of 3 to 6 at a measurement "
        "coefficient of variation of 2%, gives each of the tests that the slope is one and "
        "the intercept is zero at least 90.0% power against an intercept of 0.20 and a "
        "slope of 1.02, at a two-sided significance level of 0.05 (Linnet 1999).");
    // 286 are analysed and 318 recruited, so the recruitment clause appears; the first sentence,
    // solved without a recruited number, has none.
    const Reported by_slope{Selection{none, slope}, rows, InferenceTarget::power};
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 286, 318),
                                   by_slope, 0.9003),
              "A method-comparison study analysed by Deming regression, with 286 specimens (318 "
              "recruited after dropout inflation) measured in duplicate by each method over a "
              "range of 3 to 6 at a measurement coefficient of variation of 2%, gives the test "
              "that the slope is one at least 90.0% power against an intercept of 0.20 and a "
              "slope of 1.02, at a two-sided significance level of 0.05 (Linnet 1999).");

    // The language holds while this object lives, so it needs a name: an unnamed temporary would
    // end at once and leave the rest in English.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const Reported by_intercept{Selection{none, intercept}, rows,
                                InferenceTarget::detectable_effect};
    // Numbers formatted here follow French usage, as in 1,02 and the narrow no-break space in 1
    // 062, but the reported texts "0.20" and "2%" are quoted unchanged.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1062),
                                   by_intercept, 0.90181),
              "Une étude de comparaison de méthodes analysée par régression de Deming, avec "
              "1\u202F062 échantillons mesurés en double par chaque méthode sur une étendue de 3 "
              "à 6 et un coefficient de variation de la mesure de 2%, donne au test de nullité de "
              "l’ordonnée à l’origine une puissance d’au moins 90,2\u202F% face à une ordonnée à "
              "l’origine de 0.20 et une pente de 1,02, au seuil de signification bilatéral de "
              "0,05 (Linnet 1999).");
    french_texts::expect_no_missing_keys(method);
}

TEST(DemingMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = deming_examples();
    // Five sizes, two powers of single tests and the example after Linnet. Asserted because the
    // entries are read by index below.
    ASSERT_EQ(own.size(), 8u);
    EXPECT_EQ(own[0].id, "pass-837-ex1-b1.02");
    // The description is put together from the row's numbers, so this also checks how they are
    // written: "1.02" and "286", without trailing zeros or decimals.
    EXPECT_EQ(own[0].description,
              "A 0.2, B 1.02, X 3 to 6, CV 0.02, two-sided 0.05, 90% power "
              "for both tests => 286 specimens");
    EXPECT_EQ(own[4].id, "pass-837-ex1-b1.06");
    EXPECT_EQ(own[4].expected, 62);
    EXPECT_EQ(own[5].id, "pass-837-ex1-slope-power-286");
    EXPECT_EQ(own[5].target, InferenceTarget::power);
    // The powers are published to five decimals, so a tolerance of one unit in the last place is
    // used.
    EXPECT_EQ(own[5].tolerance, 0.00001);
    EXPECT_EQ(own[6].id, "pass-837-ex1-intercept-power-62");
    EXPECT_EQ(own[7].id, "pass-837-ex2-linnet");
    EXPECT_EQ(own[7].expected, 36);
    // The examples enter the slope and the CV as published. The slope is not the canonical form,
    // so a full run also exercises its conversion to B − 1.
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "slope") << f.id;
        EXPECT_EQ(f.values.variants.at("variation"), "cv") << f.id;
    }
}

// Goes through the catalogue by the method's id, not through the object above, and also fixes the
// number of examples; adding one means changing the count here and in the previous test.
TEST(DemingMethod, TheCatalogueReproducesEveryPublishedExample) {
    catalogue_checks::expect_examples_reproduced("agreement-deming-regression", 8);
}

// Covers texts from three places: the description and schema, the labels of the derived rows, and
// a refusal.
TEST(DemingMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Régression de Deming (comparaison de méthodes)");
    // Compares the count with the method's own list, so a synonym lost in translation shows.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    const Inputs in = entered(0.2, 1.05, 62);
    EXPECT_EQ(method.derived_extras(in.values(), in.sizes)[3].label,
              "Puissance du test d’une pente égale à un à cet effectif");
    EXPECT_EQ(refusal_of(method.power(entered(0.2, 1.03, 3.5).context())),
              "participants: il faut au moins quatre échantillons\u202F: les tests ont N − 2 "
              "degrés de liberté");
    // Comes last so that the texts rendered above are included in the check for missing keys.
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
