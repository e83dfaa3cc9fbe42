// One Pearson correlation through the method contract: its identity and
// schema, the reading of its inputs with every refusal, the exact and Fisher
// powers and the half-width at the worked values, the derived rows, the
// conversions of the effect group, the sentences in English and French and
// the published examples in their order.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/correlation/pearson_one/pearson_one.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// Exercises the method through its public contract, from schema to sentences, without going
// through a full computation. entered() builds a set of inputs, at_level() the analysis frame, and
// power_at() joins them into one number. The level reaches the method by two ways: power and
// half-width take it from the frame, while the derived rows read "alpha" among the values. Most
// tests are tables of cases run in a loop, with expected numbers written out. French is switched
// on inside single tests by a scope object.
const PearsonOne method;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The effect is passed as ρ₁ and stored as the difference, the form the method reads. So
// entered(0.5, 0.2, 24) holds −0.3, and an impossible ρ₁ such as 1 is noticed only when the two
// are added again.
Inputs entered(double rho0, double rho1, double n, std::string route = "exact",
               std::string tails = "two_sided") {
    Inputs in;
    in.nums = {{"correlation_null", rho0}, {"difference", rho1 - rho0}, {"alpha", 0.05}};
    in.choices = {{"method", std::move(route)}, {"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// A function that returns a value cannot use ASSERT, so a refusal is recorded with its text and
// NaN returned. NaN fails any later EXPECT_NEAR, which keeps a refusal from passing as a number.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

TEST(PearsonOneMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "correlation-pearson-one");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "One Pearson correlation against a reference value");
    EXPECT_EQ(meta.synonyms.size(), 8u);
    EXPECT_EQ(meta.tags,
              (std::vector<std::string>{"correlation", "continuous", "single-group", "precision"}));
    // begin and end come from two separate calls, so the span has to view storage that outlives a
    // call, not a temporary.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "difference");
    // The null value belongs to the difference, so it is 0 whatever reference is tested.
    EXPECT_EQ(method.effect_null(), EffectNull(0.0));

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Later checks pick parameters by position: 0 the reference, 1 the correlation, 2 the
    // difference, 3 the method.
    EXPECT_EQ(ids, (std::vector<std::string>{"correlation_null", "correlation", "difference",
                                             "method", "tails"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.3));
    EXPECT_EQ(s.params[1].variant, "correlation");
    EXPECT_TRUE(s.params[2].advanced);
    // The difference has no default of its own; one would compete with the 0.3 given for the
    // correlation.
    EXPECT_FALSE(s.params[2].default_value);
    // The bounds of a correlation are open, since Fisher's z is infinite at 1. A difference may go
    // beyond −1: from 0.95 down to −0.95 it is −1.9.
    EXPECT_FALSE(std::get<ParamType::Real>(s.params[0].param_type.kind).bounds.admits(1));
    EXPECT_TRUE(std::get<ParamType::Real>(s.params[2].param_type.kind).bounds.admits(-1.9));
    EXPECT_EQ(s.params[3].default_value, ParamValue::choice("exact"));
    ASSERT_EQ(s.groups.size(), 1u);
    EXPECT_EQ(s.groups[0].default_variant, "correlation");
    EXPECT_EQ(s.groups[0].canonical_variant, "difference");
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    EXPECT_EQ(s.size_axes.at(0).label, "Pairs observed");
    // The count is asserted first because the lines below index into the vector.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_FALSE(s.targets[5].available);
    EXPECT_TRUE(s.targets[5].reason->starts_with("This design has no time axis"));
}

// Fixes both the wording of the refusals and their precedence: reference, difference, pairs,
// method, tails. A user who makes two mistakes is told of the earlier one, so reordering the
// checks in read() shows up here.
TEST(PearsonOneMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string four =
        "participants: at least four pairs are needed: the exact distribution wants two degrees "
        "of freedom and Fisher's z wants n − 3 positive";
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Each variant below removes one entry from valid inputs, so that entry alone explains the
    // answer.
    Inputs no_reference = entered(0, 0.3, 20);
    no_reference.nums.erase("correlation_null");
    Inputs no_difference = entered(0, 0.3, 20);
    no_difference.nums.erase("difference");
    Inputs no_size = entered(0, 0.3, 20);
    no_size.sizes.clear();
    Inputs defaults = entered(0, 0.3, 20);
    defaults.choices.clear();
    // The answer "power" marks inputs that are accepted. Two rows carry two errors to show
    // precedence: (0.5, 1, 3) reports the sum rather than the size, and "bootstrap" with "both"
    // reports the method. The NaN size must be refused as too small; as NaN compares false with
    // any number, the check has to ask for at least 4 and not merely reject what is below 4.
    const std::vector<Case> cases = {
        {entered(0, 0.3, 4), "power"},
        {entered(0, 0.3, 4, "fisher_z"), "power"},
        {entered(0, 0.3, 3.99), four},
        {entered(0, 0.3, 3.99, "fisher_z"), four},
        {entered(0, 0.3, nan), four},
        {no_size, "missing participants"},
        {entered(0.5, 1, 20),
         "difference: the reference correlation 0.5 plus the difference is 1, which is not a "
         "correlation"},
        {entered(0.5, 1, 3),
         "difference: the reference correlation 0.5 plus the difference is "
         "1, which is not a correlation"},
        {no_difference, "missing difference"},
        {entered(1, 0.3, 20),
         "correlation_null: a correlation must lie strictly between −1 and 1; got 1"},
        {entered(-1, 0.3, 20),
         "correlation_null: a correlation must lie strictly between −1 and 1; got \u22121"},
        {no_reference, "missing correlation_null"},
        {entered(0, 0.3, 20, "bootstrap"), "method: `bootstrap` is not one of the methods"},
        {entered(0, 0.3, 20, "bootstrap", "both"), "method: `bootstrap` is not one of the methods"},
        {entered(0, 0.3, 20, "exact", "both"), "tails: `both` is not one of the sidedness options"},
        {defaults, "power"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
        // The same word is passed as the text for success, so one table serves both calls. The
        // half-width therefore refuses an unknown method or sidedness too, although its value uses
        // neither.
        EXPECT_EQ(refusal_of(method.half_width(c.in.context()), "power"), c.answer);
    }
    // With both choices absent the result must be the exact two-sided power. Fisher's z would give
    // about 0.2477 here.
    EXPECT_NEAR(*method.power(defaults.context()), 0.2539364020448, 1e-12);
}

TEST(PearsonOneMethod, TheWorkedPowers) {
    struct Case {
        Inputs in;
        double power;
        double tolerance;
    };
    // Tolerances are half a unit of the last decimal written, hence 5e-5 for the four-decimal
    // 0.4929. Fisher's value can be followed by hand: z(0.3) = 0.30952, times √82 is 2.80283; less
    // 1.95996 leaves 0.84287, whose normal probability is 0.80035. One-sided, 1.64485 is
    // subtracted instead and the power is 0.87656.
    const std::vector<Case> cases = {
        {entered(0, 0.3, 20), 0.25394, 5e-6},
        {entered(0, 0.3, 85, "fisher_z"), 0.80035, 5e-6},
        {entered(0, 0.3, 85, "fisher_z", "one_sided"), 0.87656, 5e-6},
        {entered(0.5, 0.2, 24), 0.36583, 5e-6},
        // Downwards the one-sided test takes the lower critical value.
        {entered(0.5, 0.2, 24, "exact", "one_sided"), 0.4929, 5e-5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(power_at(c.in), c.power, c.tolerance);

    // The same distance swapped in direction, one-sided, by Fisher's z.
    EXPECT_NEAR(power_at(entered(0.3, 0, 85, "fisher_z", "one_sided")), 0.87656, 5e-6);
}

// When ρ₁ equals ρ₀ the power is the chance of a false rejection, which must be the level itself.
// This catches a lost tail: a two-sided power that counted one side alone would give 0.025 at
// alpha 0.05.
TEST(PearsonOneMethod, NoDifferenceRejectsAtTheLevelOnEveryRoute) {
    for (const char* route : {"exact", "fisher_z"}) {
        for (const char* tails : {"two_sided", "one_sided"}) {
            for (double rho : {0.0, 0.5, -0.8}) {
                // 4 is the smallest size accepted, and 9.5 stands for the real sizes tried during
                // a search.
                for (double n : {4.0, 9.5, 60.0}) {
                    for (double alpha : {0.01, 0.05}) {
                        EXPECT_NEAR(power_at(entered(rho, rho, n, route, tails), alpha), alpha,
                                    1e-12)
                            << route << " " << tails << " rho " << rho << " n " << n;
                    }
                }
            }
        }
    }
}

TEST(PearsonOneMethod, TheHalfWidthDependsOnTheAnticipatedCorrelationAlone) {
    const auto at_85 = method.half_width(entered(0, 0.3, 85).context());
    ASSERT_TRUE(at_85.has_value());
    // By hand: e = 1.95996/√82 = 0.21644, so the limits are tanh(0.30952 ± 0.21644), 0.48229 and
    // 0.09281, and half their distance is 0.19474.
    EXPECT_NEAR(*at_85, 0.194739, 5e-7);
    for (double rho0 : {-0.5, 0.0, 0.9}) {
        const auto same = method.half_width(entered(rho0, 0.3, 85, "fisher_z").context());
        ASSERT_TRUE(same.has_value());
        // ρ₁ is rebuilt as the reference plus the difference, so it can differ from 0.3 in the
        // last bit; hence a tolerance and not equality.
        EXPECT_NEAR(*same, *at_85, 1e-15) << rho0;
    }
    // The interval is read at the frame's level.
    const auto at_99 = method.half_width(entered(0, 0.3, 85).context(at_level(0.01)));
    EXPECT_GT(*at_99, *at_85);
}

// Covers which rows appear as well as their values. The critical correlation belongs to the exact
// route and is missing for Fisher's z; inputs that cannot be read yield an empty list rather than
// an error.
TEST(PearsonOneMethod, TheDerivedRows) {
    struct Case {
        Inputs in;
        std::vector<std::string> ids;
        std::vector<double> values;
    };
    // The derived rows see no analysis frame, so without "alpha" among the values there is no
    // level to work with.
    Inputs no_alpha = entered(0, 0.3, 20);
    no_alpha.nums.erase("alpha");
    // 84.5 pairs become 85, but 85.0000000001 must stay 85 where a plain ceiling would give 86:
    // such a trace can be left by a search over real sizes. 3.99 gives no rows although it would
    // round up to 4, so the inputs are checked before the size is made whole.
    const std::vector<Case> cases = {
        {entered(0, 0.3, 20),
         {"fisher_z_alternative", "critical_correlation", "half_width_at_size"},
         {0.309520, 0.443763, 0.409918}},
        {entered(0, 0.3, 85),
         {"fisher_z_alternative", "critical_correlation", "half_width_at_size"},
         {0.309520, 0.213293, 0.194739}},
        // A fractional size is made whole first.
        {entered(0, 0.3, 84.5),
         {"fisher_z_alternative", "critical_correlation", "half_width_at_size"},
         {0.309520, 0.213293, 0.194739}},
        {entered(0, 0.3, 85.0000000001),
         {"fisher_z_alternative", "critical_correlation", "half_width_at_size"},
         {0.309520, 0.213293, 0.194739}},
        // Always the upper critical value, also for a one-sided test downwards.
        {entered(0.5, 0.2, 24, "exact", "one_sided"),
         {"fisher_z_alternative", "critical_correlation", "half_width_at_size"},
         {0.202733, 0.725087, 0.389798}},
        {entered(0, 0.3, 85, "fisher_z"),
         {"fisher_z_alternative", "half_width_at_size"},
         {0.309520, 0.194739}},
        {no_alpha, {}, {}},
        {entered(0, 0.3, 3.99), {}, {}},
        {entered(0.5, 1, 20), {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<DerivedExtra> rows = method.derived_extras(c.in.values(), c.in.sizes);
        // Asserted, since the loop below indexes both lists by the same i.
        ASSERT_EQ(rows.size(), c.ids.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].id, c.ids[i]);
            EXPECT_NEAR(rows[i].value, c.values[i], 5e-7) << rows[i].id;
        }
    }
    const std::vector<DerivedExtra> rows =
        method.derived_extras(entered(0, 0.3, 20).values(), {{"participants", 20}});
    // The label states the confidence level, 95% for alpha 0.05, so it has to be composed from the
    // inputs.
    EXPECT_EQ(rows[2].label, "Half the width of the 95% Fisher-z confidence interval at this size");
}

// to_canonical has three outcomes: a number, no value when the reference is still missing, and an
// error for an unknown group or variant. The double dereference below unwraps the expected and
// then the optional. from_canonical has no error and answers an unknown name with no value.
TEST(PearsonOneMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"correlation", 0.5}, {"correlation_null", 0.2}};
    // 0.5 − 0.2 is not exactly 0.3 in binary, so this one is compared within a tolerance.
    EXPECT_NEAR(**method.to_canonical("effect", "correlation", in.values()), 0.3, 1e-15);
    in.nums = {{"correlation", 0.5}};
    // Missing reference: the correlation alone does not determine a difference, which counts as
    // not yet known and not as a mistake.
    EXPECT_EQ(*method.to_canonical("effect", "correlation", in.values()), std::nullopt);
    in.nums = {{"difference", -0.25}};
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), -0.25);
    EXPECT_EQ(method.to_canonical("effect", "correlation_2", in.values()).error(),
              ComputeError::unknown_variant("effect", "correlation_2"));
    EXPECT_EQ(method.to_canonical("size", "difference", in.values()).error(),
              ComputeError::unknown_group("size"));

    // 0.5 and −0.25 are exact in binary, and so is their sum, which lets the list be compared for
    // equality.
    in.nums = {{"difference", -0.25}, {"correlation_null", 0.5}};
    EXPECT_EQ(method.from_canonical("effect", "correlation", in.values()),
              (std::vector<IdValue>{{"correlation", 0.25}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", -0.25}}));
    EXPECT_FALSE(method.from_canonical("other", "difference", in.values()));
    // Going back needs the reference as well, since ρ₁ is the reference plus the difference.
    in.nums.erase("correlation_null");
    EXPECT_FALSE(method.from_canonical("effect", "correlation", in.values()));
}

// Compares whole sentences, so spacing, plural, rounding and number format are fixed along with
// the wording. The English checks come first because the French scope holds until the end of the
// test.
TEST(PearsonOneMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {{"correlation_null", 0}, {"difference", 0.3}, {"alpha", 0.05}};
    // Nothing is selected here, so the sentence has to fall back on "two-sided" and the exact
    // distribution.
    const Reported exact{Selection{none, none}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 112), exact, 0.90101),
        "A single-group study requires 112 pairs to detect a correlation of 0.3 against a "
        "reference of 0 with 90.1% power at a two-sided significance level of 0.05, by the "
        "exact distribution of the sample correlation.");
    const IdMap<std::string> fisher_one_sided = {{"method", "fisher_z"}, {"tails", "one_sided"}};
    const Reported fisher{Selection{none, fisher_one_sided}, {}, InferenceTarget::power};
    // 85 are analysed and 95 recruited. 0.876561 is shown as 87.7%.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 85, 95), fisher,
                                   0.876561),
              "A single-group study requires 85 pairs (95 recruited after dropout inflation) to "
              "detect a correlation of 0.3 against a reference of 0 with 87.7% power at a "
              "one-sided significance level of 0.05, by Fisher's z approximation.");

    // The half-width in the sentence is quoted from this row, as it was entered.
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 0.03, "0.03", std::nullopt, ParamRole::entered, {}}};
    const Reported precision{Selection{none, none}, rows, InferenceTarget::precision};
    values.nums = {{"correlation_null", 0}, {"difference", -0.9}, {"alpha", 0.05}};
    // The achieved power is given as 0 and must not appear. The minus sign expected is U+2212, not
    // a hyphen.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 161), precision, 0),
        "A single-group study requires 161 pairs to estimate a correlation of about \u22120.9 to "
        "within ±0.03 — half the width of the two-sided 95% confidence interval by Fisher's "
        "z transformation (Virevi and Wright 2000).");

    // The scope object must be kept in a variable: French applies while it lives.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Four-digit counts show the French grouping, a narrow no-break space in 1 161 and 1 290. The
    // correlation takes a decimal comma, whereas "0.03" keeps its point because it is quoted text.
    EXPECT_EQ(method.justification(values, contract_inputs::solved("participants", 1161, 1290),
                                   precision, 0),
              "Une étude à un seul groupe requiert 1\u202F161 paires (1\u202F290 à recruter après "
              "majoration pour les sorties d’étude) pour estimer une corrélation d’environ \u22120,9 à "
              "±0.03 près — la demi-largeur de l’intervalle de confiance bilatéral à 95\u202F% par "
              "la transformation z de Fisher (Virevi et Wright 2000).");
    // A nonzero reference with a negative difference: the sentence must show 0,2, the sum, and not
    // the difference.
    values.nums = {{"correlation_null", 0.5}, {"difference", -0.3}, {"alpha", 0.05}};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 68), exact, 0.80378),
        "Une étude à un seul groupe requiert 68 paires pour détecter une corrélation de 0,2 "
        "face à une référence de 0,5 avec une puissance de 80,4\u202F% à un seuil de "
        "signification bilatéral de 0,05, par la loi exacte du coefficient de corrélation "
        "empirique.");
    french_texts::expect_no_missing_keys(method);
}

// Positions 0 to 8 are the nine powers, 9 to 12 the single examples, 13 to 20 the Fisher sizes and
// 21 to 30 the intervals. The first and last entries of most groups are pinned, so an insertion or
// swap is noticed.
TEST(PearsonOneMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = pearson_one_examples();
    ASSERT_EQ(own.size(), 31u);
    EXPECT_EQ(own[0].id, "pass-800-ex1-a0.01-n20");
    EXPECT_EQ(own[0].description,
              "ρ 0.3 against 0, two-sided alpha 0.01, 20 pairs => power 0.09401");
    EXPECT_EQ(own[8].id, "pass-800-ex1-a0.1-n100");
    EXPECT_EQ(own[8].expected, 0.9223);
    EXPECT_EQ(own[9].id, "pass-800-ex2-size");
    EXPECT_EQ(own[9].target, InferenceTarget::sample_size);
    EXPECT_EQ(own[11].description,
              "ρ 0.2 against a reference of 0.5, two-sided 0.05, 24 pairs => power 0.36583 "
              "(Graybill: 0.366)");
    EXPECT_EQ(own[12].id, "pass-800-ex4-graybill-r0.3");
    // 0.1995 lies halfway between two three-decimal values and must round away from zero, to
    // 0.200.
    EXPECT_EQ(own[12].description,
              "ρ 0.3 against a reference of 0.5, two-sided 0.05, 24 pairs => power 0.1995 "
              "(Graybill: 0.200)");
    EXPECT_EQ(own[13].id, "vuvez-3.4.1-a0.05-r0.1-p0.8");
    EXPECT_EQ(own[13].values.values.at("method"), ParamValue::choice("fisher_z"));
    // A tolerance in pairs, not in power: the answer of this group is a size.
    EXPECT_EQ(own[13].tolerance, 2);
    EXPECT_EQ(own[21].id, "pass-801-ex1-w0.06-r-0.9");
    EXPECT_EQ(own[21].description,
              "planning correlation -0.9, two-sided 95% Fisher-z interval of width 0.06 "
              "(half-width 0.03) => 161 pairs");
    EXPECT_EQ(own.back().id, "pass-801-ex1-w0.06-r0");
    EXPECT_EQ(own.back().target, InferenceTarget::precision);
    // Holds for the whole list: no modifiers, the effect entered as a correlation, and no "tails",
    // so the two-sided default applies.
    for (const Fixture& f : own) {
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "correlation") << f.id;
        EXPECT_FALSE(f.values.values.contains("tails")) << f.id;
    }
}

TEST(PearsonOneMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Localising must keep the list of synonyms at its length; a count that differs from the
    // English one means an entry was lost or added.
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Une corrélation de Pearson comparée à une valeur de référence");
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    // Labels are composed when the rows are made, so they are requested again with French in
    // force.
    const std::vector<DerivedExtra> rows =
        method.derived_extras(entered(0, 0.3, 20).values(), {{"participants", 20}});
    EXPECT_EQ(rows[2].label,
              "Demi-largeur de l’intervalle de confiance à 95\u202F% par le z de Fisher à cet "
              "effectif");
    // Refusals are translated too. Three pairs leave n − 3 at 0, the value at which Fisher's
    // standard error 1/√(n − 3) has no finite value.
    EXPECT_EQ(refusal_of(method.power(entered(0, 0.3, 3).context())),
              "participants: il faut au moins quatre paires\u202F: la loi exacte demande deux "
              "degrés de liberté et le z de Fisher demande que n − 3 soit positif");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
