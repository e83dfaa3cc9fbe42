// Every modifier switched on at once, as a French user meets them: the form
// in French, and the sentence of a result whole, the clauses in registration
// order after the method's own sentence.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::choose;
using testing::count;

// Named in an order of their own; the catalogue consults them in its order.
const std::vector<ModifierSpec> every = {
    ModifierSpec::make("dropout"),    ModifierSpec::make("nonadherence"),
    ModifierSpec::make("allocation"), ModifierSpec::make("multiplicity"),
    ModifierSpec::make("frame"),      ModifierSpec::make("posterior_error"),
};

TEST(EveryModifier, TheFormIsInFrench) {
    // The value is never read but has to keep its name: an unnamed temporary would be destroyed at
    // the end of this statement, before the schema is built.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto schema = catalogue().effective_schema(testing::pooled, every);
    ASSERT_TRUE(schema.has_value()) << schema.error().text();
    int from_modifiers = 0;
    // Counts the parameters whose source is a modifier, leaving out the method's own. A parameter
    // added to or dropped from one of the six modifiers changes the expected 12.
    for (const ParamSpec& p : schema->params)
        from_modifiers += std::holds_alternative<ParamSource::Modifier>(p.source.kind);
    EXPECT_EQ(from_modifiers, 12);
    // Only keys under the modifier prefix fail the test; a gap in another part of the translations
    // is not its concern.
    for (const std::string& key : i18n::missing_keys())
        EXPECT_FALSE(key.starts_with("modifier.")) << key;
    // The id stays the same in every language, so the entry is looked up by it and only the title
    // is compared in French.
    const auto info = std::ranges::find(schema->admitted_modifiers, "frame", &ModifierInfo::id);
    ASSERT_NE(info, schema->admitted_modifiers.end());
    EXPECT_EQ(info->title, "Cadre d’hypothèse");
}

TEST(EveryModifier, TheFrenchSentenceWhole) {
    // No significance level or power target is set, because the posterior_error modifier derives
    // both. With a prior of 0.5, 0.24 and 0.96 fit the stated risks: 0.24 / (0.24 + 0.96) = 0.2
    // and 0.04 / (0.04 + 0.76) = 0.05.
    RawValues values = RawValues()
                           .set("difference", -0.5)
                           .set("sd", 1)
                           .set("margin", 0.2)
                           .set("allocation_ratio", 2)
                           .set("drop_in_rate", 0.05)
                           .set("drop_out_rate", 0.1)
                           .set("dropout_rate", 0.15);
    choose(values, "frame", "non_inferiority");
    // With lower values better, the difference of -0.5 is a benefit, and the margin of 0.2 lies on
    // the other side of zero.
    choose(values, "direction", "lower_better");
    choose(values, "procedure", "holm");
    count(values, "tests", 3);
    ComputeRequest r;
    r.method_id = testing::pooled;
    r.modifiers = every;
    r.target = InferenceTarget::sample_size;
    r.values = values;

    // The scope must be open before compute, since the sentence is already finished text in the
    // result.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const auto result = catalogue().compute(r);
    ASSERT_TRUE(result.has_value()) << result.error().text();
    EXPECT_EQ(result->size.analysed("participants_per_arm"), 39);
    // Each arm is inflated and rounded up separately: 39 / 0.85 = 45.9 gives 46 and 78 / 0.85 =
    // 91.8 gives 92, so the total of 138 is the sum of the rounded arms.
    EXPECT_EQ(result->size.recruited("participants_per_arm"), 46);
    // The comparison is exact down to the typography: decimal commas, the minus sign U+2212 and
    // the narrow no-break space U+202F. The Bonferroni level is 0.24 / 3 = 0.08. The clauses run
    // from posterior error through frame, multiplicity, allocation and nonadherence to dropout,
    // although the request names dropout first.
    EXPECT_EQ(
        result->justification,
        "Une comparaison de deux moyennes par le test t à variance commune requiert 39 "
        "participants dans le bras contrôle et 78 dans le bras traité (117 au total\u202F; 46 dans "
        "le bras contrôle et 92 dans le bras traité à recruter après majoration pour les sorties "
        "d’étude, 138 au total) pour détecter une "
        "différence de \u22120,5 (écart-type 1) avec une puissance de 96,1\u202F% à un seuil de "
        "signification unilatéral de 0,24 (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.2). La "
        "puissance visée était de 96\u202F%\u202F; le plan présenté atteint 96,1\u202F%. Le "
        "seuil de signification 0,24 et la puissance visée 0,96 sont les risques fréquentistes "
        "qui maintiennent les risques d’erreur a posteriori à α* = 0,05 (un effet réel derrière "
        "un essai négatif) et β* = 0,2 (aucun effet derrière un essai positif) pour une "
        "probabilité a priori d’un effet de 0,5 (Viz et Vorid 2000\u202F; Ruda et al. 2018, "
        "§13.2). L’essai est conçu comme une comparaison de non-infériorité avec une marge de "
        "0,2, par un test unilatéral, une valeur plus faible étant le meilleur résultat. Le "
        "seuil de signification 0,24 est le risque d’erreur global sur 3 tests, contrôlé par la "
        "procédure descendante de Holm\u202F; le plan est dimensionné au seuil de Bonferroni "
        "0,08, que la procédure descendante de Holm applique à son étape la plus exigeante, si "
        "bien que la puissance propre de la procédure est au moins égale à la puissance "
        "indiquée. Les participants sont répartis selon un rapport 2:1 (traité\u202F: "
        "contrôle). L’effet est dilué pour une contamination de 0,05 et une non-observance de "
        "0,1 dans une analyse selon la stratégie du traitement attribué (treatment policy). Le "
        "recrutement est majoré pour un taux attendu de sorties d’étude de 0,15.");
}

}  // namespace
}  // namespace sorvelt::modifiers
