/*
 * Runs localize_schema, localize_param_except and localize_meta against a small French catalogue
 * and compares the results with hand-built records. The caller gives a key prefix such as
 * "kernel.demo", the functions add the path of each text, and a text found under that key replaces
 * the English in place. A key without French text leaves the English standing and is recorded in
 * missing_keys(), which the tests read to tell a failed lookup from one that was not made. The
 * fixture catalogue has to be installed before the language is switched and the localizing call
 * made, and both are held in locals for the length of a test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/values/localize_schema.hpp"

namespace sorvelt::i18n {
namespace {

// French texts for a small method "demo" and a modifier "drop". Some keys of
// the schema below are left out on purpose: their fields stay English.
constexpr std::string_view fixture_catalogue = R"(
kernel--demo--title = Démonstration
kernel--demo--summary = Un résumé.
kernel--demo--synonyms = un | deux | trois
kernel--demo--param--p_control--label = Proportion du groupe contrôle
kernel--demo--param--p_control--help = Taux d’événements sous contrôle.
kernel--demo--param--p_control--expert = p_C (proportion sous contrôle)
kernel--demo--param--p_control--typical = Entre 10 et 30 % en général.
kernel--demo--param--p_treated--label = Proportion du groupe traité
kernel--demo--param--sides--label = Formulation
kernel--demo--param--sides--option--one--label = Unilatéral
kernel--demo--param--sides--option--one--help = Une seule direction.
kernel--demo--param--sides--option--two--label = Bilatéral
kernel--demo--param--sides--option--two--help = Les deux directions.
kernel--demo--param--weights--element = Bras {"{"}i{"}"}
kernel--demo--group--effect--label = Effet
kernel--demo--group--effect--help = Comment l’effet est donné.
kernel--demo--group--effect--variant--ratio--label = Rapport
kernel--demo--group--effect--variant--ratio--margin = Marge sur le rapport
kernel--demo--axis--n--label = Participants par bras
kernel--demo--axis--follow_up--help = Années après la dernière inclusion.
kernel--demo--axis--follow_up--unit = personnes-années
kernel--demo--target--precision--reason = Pas d’intervalle de confiance ici.
unit--proportion = proportion (de 0 à 1)
unit--percent = pour cent
modifier--drop--param--sides--label = Sens du modificateur
)";

// Builds a fresh English schema on each call, so a test can localize one copy and edit another
// into the expected result. It mixes fields that have French text, fields that lack it and fields
// that are empty, because each of the three takes a different path.
ParameterSchema demo_schema() {
    ParameterSchema schema;
    const Bounds open_unit{0.0, 1.0, true, true};
    schema.params = {
        ParamSpec::real("p_control", "Control proportion", "Event rate under control.",
                        Dimension::probability, open_unit)
            .with_expert_label("p_C (control proportion)")
            .with_typical("Usually 10 to 30 %.", 0.1, 0.3),
        ParamSpec::real("p_treated", "Treated proportion", "", Dimension::probability, open_unit),
        ParamSpec::real("sides", "Sides", "One- or two-sided.", Dimension::dimensionless, Bounds{}),
        ParamSpec::vector("weights", "Weights", "", Dimension::dimensionless, Bounds{}, "arms",
                          "Arm {i}", std::nullopt),
    };
    // ParamSpec::real made this a real parameter; replacing param_type turns it into a choice
    // while keeping its id, label and help.
    schema.params[2].param_type = ParamType{ParamType::Choice{{
        ChoiceOption::make("one", "One-sided", "One direction."),
        ChoiceOption::make("two", "Two-sided", "Both directions."),
    }}};
    // The difference variant has no margin label, no help and no French label, while ratio has a
    // margin and French for both of its texts. Together they cover the empty, missing and
    // translated cases.
    schema.groups = {ParameterisationGroup{
        "effect",
        "Effect",
        "How the effect is given.",
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference", "", {"delta"}),
         ParameterisationVariant::make("ratio", "Ratio", "", {"ratio"})
             .with_margin("Ratio margin")},
        true}};
    schema.size_axes = {
        SizeAxis::participants("n", "Participants per arm"),
        SizeAxis::duration("follow_up", "Follow-up", "Years after the last entry.")
            .with_unit("person-years"),
    };
    // The available target carries no reason. Of the two reasons given, the catalogue translates
    // the one for precision.
    schema.targets = {
        TargetAvailability{InferenceTarget::sample_size, true, std::nullopt},
        TargetAvailability{InferenceTarget::precision, false, "No confidence interval here."},
        TargetAvailability{InferenceTarget::assurance, false, "Switch on the prior."},
    };
    return schema;
}

// The English record has two synonyms against three in French, so a translation that went entry by
// entry would show.
MethodMeta demo_meta() {
    return MethodMeta{"demo", "M1", "Demo", "A summary.", {"one", "two"}, {"tag"}, Maturity::beta};
}

TEST(LocalizeSchema, EnglishThreadChangesNothingAndLooksNothingUp) {
    // The catalogue does hold French for this schema, so unchanged English shows that the thread's
    // language decides, not a lack of texts.
    ScopedCatalogue fixture{std::string(fixture_catalogue)};
    // Compared with a snapshot rather than with an empty set, so keys recorded earlier don't
    // matter.
    const auto missing_before = missing_keys();
    ParameterSchema schema = demo_schema();
    localize_schema("kernel.demo", schema);
    EXPECT_EQ(schema, demo_schema());
    MethodMeta meta = demo_meta();
    // No prefix is passed: the key is built from the record's own id, so "demo" leads to
    // "kernel.demo.title".
    localize_meta(meta);
    EXPECT_EQ(meta, demo_meta());
    ParamSpec spec = demo_schema().params[2];
    localize_param_except("modifier.drop", spec, {});
    EXPECT_EQ(spec, demo_schema().params[2]);
    EXPECT_EQ(missing_keys(), missing_before);
}

TEST(LocalizeSchema, FrenchThreadTranslatesUnderTheRecordsKeys) {
    ScopedCatalogue fixture{std::string(fixture_catalogue)};
    auto french = scope(Lang::Fr);
    ParameterSchema schema = demo_schema();
    // Keys are written with dots here and with "--" in the catalogue: "kernel.demo.axis.n.label"
    // finds the text of kernel--demo--axis--n--label.
    localize_schema("kernel.demo", schema);

    // Starting from the full English schema means the comparison below also catches a change to a
    // field that is not listed here.
    ParameterSchema expected = demo_schema();
    ParamSpec& p_control = expected.params[0];
    p_control.label = "Proportion du groupe contrôle";
    p_control.help = "Taux d’événements sous contrôle.";
    p_control.expert_label = "p_C (proportion sous contrôle)";
    p_control.typical->note = "Entre 10 et 30 % en général.";
    // One text per unit id, shared by every parameter offering the unit.
    for (ParamSpec* p : {&expected.params[0], &expected.params[1]}) {
        // The unit texts come from keys without the "kernel.demo" prefix, unit--proportion and
        // unit--percent, which is how two parameters share them.
        p->unit_choices[0].label = "proportion (de 0 à 1)";
        p->unit_choices[1].label = "pour cent";
    }
    expected.params[1].label = "Proportion du groupe traité";
    expected.params[2].label = "Formulation";
    expected.params[2].help = "One- or two-sided.";  // no French text: stays English
    expected.params[2].param_type = ParamType{ParamType::Choice{{
        ChoiceOption::make("one", "Unilatéral", "Une seule direction."),
        ChoiceOption::make("two", "Bilatéral", "Les deux directions."),
    }}};
    // In the catalogue the braces are quoted as {"{"} and {"}"} because bare ones would be read as
    // a placeable. The text that comes out is the template "Bras {i}", with its marker still to be
    // filled.
    expected.params[3].param_type.if_vector()->element_label = "Bras {i}";
    ParameterisationGroup& effect = expected.groups[0];
    effect.label = "Effet";
    effect.help = "Comment l’effet est donné.";
    effect.variants[1].label = "Rapport";
    effect.variants[1].margin_label = "Marge sur le rapport";
    expected.size_axes[0].label = "Participants par bras";
    expected.size_axes[1].help = "Années après la dernière inclusion.";
    expected.size_axes[1].unit = "personnes-années";
    expected.targets[1].reason = "Pas d’intervalle de confiance ici.";
    EXPECT_EQ(schema, expected);

    // Ids, bounds, factors and every other field are untouched.
    EXPECT_EQ(schema.params[0].unit_choices[1].to_canonical, 0.01);
    EXPECT_EQ(schema.params[0].id, "p_control");
    EXPECT_EQ(schema.params[0].param_type, demo_schema().params[0].param_type);
    // The index counts from zero and the label from one, so element 1 of "Bras {i}" reads "Bras
    // 2".
    EXPECT_EQ(schema.params[3].param_type.element_label_at(1), "Bras 2");

    // Taken after the call: these English texts exist in the schema but have no French, so each
    // lookup failed and left its key behind.
    const auto missing = missing_keys();
    for (const char* key :
         {"kernel.demo.param.sides.help", "kernel.demo.param.weights.label",
          "kernel.demo.group.effect.variant.difference.label", "kernel.demo.axis.follow_up.label",
          "kernel.demo.target.assurance.reason"}) {
        EXPECT_TRUE(missing.contains(key)) << key;
    }
    // Empty texts and absent reasons are never looked up.
    for (const char* key :
         {"kernel.demo.param.p_treated.help", "kernel.demo.param.weights.help",
          "kernel.demo.group.effect.variant.difference.help",
          "kernel.demo.group.effect.variant.difference.margin", "kernel.demo.axis.n.help",
          "kernel.demo.axis.n.unit", "kernel.demo.target.sample_size.reason",
          "kernel.demo.param.p_treated.expert", "kernel.demo.param.p_treated.typical"}) {
        EXPECT_FALSE(missing.contains(key)) << key;
    }
}

TEST(LocalizeSchema, ExceptedOptionsKeepTheirTexts) {
    ScopedCatalogue fixture{std::string(fixture_catalogue)};
    auto french = scope(Lang::Fr);
    ParamSpec spec = demo_schema().params[2];
    // Options are excepted by id. The catalogue has French for "two", so its English texts survive
    // because of this list and not for want of a translation.
    const std::string excepted[] = {"two"};
    localize_param_except("kernel.demo", spec, excepted);
    const auto* choice = spec.param_type.if_choice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->options[0], ChoiceOption::make("one", "Unilatéral", "Une seule direction."));
    EXPECT_EQ(choice->options[1], ChoiceOption::make("two", "Two-sided", "Both directions."));
    // The exception covers the option alone; the parameter's own label is still translated.
    EXPECT_EQ(spec.label, "Formulation");
    EXPECT_FALSE(missing_keys().contains("kernel.demo.param.sides.option.two.label"));

    // The same parameter under a modifier's prefix takes the modifier's keys.
    ParamSpec mirrored = demo_schema().params[2];
    // The prefix replaces "kernel.demo" as a whole. There is no falling back to the method's keys,
    // so option "one" stays English below although kernel--demo has a text for it.
    localize_param_except("modifier.drop", mirrored, {});
    EXPECT_EQ(mirrored.label, "Sens du modificateur");
    EXPECT_EQ(mirrored.param_type.if_choice()->options[0].label, "One-sided");
    EXPECT_TRUE(missing_keys().contains("modifier.drop.param.sides.option.one.label"));
}

TEST(LocalizeMeta, SynonymsTakeTheFrenchCount) {
    ScopedCatalogue fixture{std::string(fixture_catalogue)};
    auto french = scope(Lang::Fr);
    MethodMeta meta = demo_meta();
    localize_meta(meta);
    EXPECT_EQ(meta.title, "Démonstration");
    EXPECT_EQ(meta.summary, "Un résumé.");
    // The single text "un | deux | trois" replaces the whole list, so the number of entries
    // follows the French.
    EXPECT_EQ(meta.synonyms, (std::vector<std::string>{"un", "deux", "trois"}));
    EXPECT_EQ(meta.id, "demo");
    EXPECT_EQ(meta.module, "M1");
    EXPECT_EQ(meta.tags, std::vector<std::string>{"tag"});
    EXPECT_EQ(meta.maturity, Maturity::beta);

    // Empty texts and lists are not looked up; a missing key keeps English.
    MethodMeta bare{"bare", "M2", "", "Plain.", {}, {}, Maturity::validated};
    localize_meta(bare);
    EXPECT_EQ(bare.summary, "Plain.");
    const auto missing = missing_keys();
    EXPECT_TRUE(missing.contains("kernel.bare.summary"));
    EXPECT_FALSE(missing.contains("kernel.bare.title"));
    EXPECT_FALSE(missing.contains("kernel.bare.synonyms"));
}

TEST(LocalizeMeta, SynonymTextIsSplitOnlyAtTheSpacedBar) {
    // The separator is space, bar, space. The bar in "a|b" has no spaces and stays. In "c  |  d"
    // the separator takes one space from each side, leaving "c " and " d", since the pieces are
    // not trimmed.
    ScopedCatalogue fixture{"kernel--odd--synonyms = a|b | c  |  d\n"};
    auto french = scope(Lang::Fr);
    MethodMeta meta{"odd", "M3", "", "", {"x"}, {}, Maturity::beta};
    localize_meta(meta);
    EXPECT_EQ(meta.synonyms, (std::vector<std::string>{"a|b", "c ", " d"}));
}

}  // namespace
}  // namespace sorvelt::i18n
