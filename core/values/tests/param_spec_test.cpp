/*
 * Pins the JSON text of ParamSpec and ParameterisationGroup, together with the factories and
 * chained builders that make them. A factory sets the type, scale and units from its arguments,
 * each builder returns a changed copy, and a test may then assign fields directly for forms the
 * factories don't offer. The expected texts are compared character by character, so member order,
 * null members and number formatting are part of what is kept. Shared fragments for the units and
 * for the default tail are joined into several of these texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt {
namespace {

using json::to_compact;

// The open interval between 0 and 1: the two flags exclude the ends themselves, so a rate of
// exactly 0 or 1 is out of bounds.
const Bounds open_unit{0.0, 1.0, true, true};

// The raw string needs the delimiter j because the label "proportion (0-1)" contains a parenthesis
// followed by a quote, which would end a plain R"( literal early.
constexpr std::string_view probability_units =
    R"j("unit_choices":[{"id":"proportion","label":"proportion (0-1)","to_canonical":1.0},)j"
    R"({"id":"percent","label":"percent","to_canonical":0.01}],"default_unit":"proportion")";

// The members that follow the units when no builder has been used. It includes the closing brace,
// so it must come last in an expected text. There is no expert_label or used_when in it, since
// those two are left out when unset rather than written as null.
constexpr std::string_view plain_tail =
    R"("default":null,"typical":null,"source":{"source":"kernel"},"group":null,"variant":null,)"
    R"("initial_role":"entered","required":true,"advanced":false})";

TEST(ParamSpec, ProbabilityWithExclusiveBoundsWritesTheFlatForm) {
    const ParamSpec p = ParamSpec::real("p_control", "Control-group proportion", "The event rate.",
                                        Dimension::probability, open_unit);
    // The type is written flat: "type" and its bounds sit beside id and label, not in an object of
    // their own.
    EXPECT_EQ(
        to_compact(p),
        std::string(
            R"({"id":"p_control","label":"Control-group proportion","help":"The event rate.",)"
            R"("type":"real","bounds":{"min":0.0,"max":1.0,"exclusive_min":true,"exclusive_max":true},)"
            R"("scale":"fixed","dimension":"probability",)") +
            std::string(probability_units) + "," + std::string(plain_tail));
}

TEST(ParamSpec, TheEnginesSignificanceLevelChain) {
    // The builder takes the note before low and high, while the JSON writes low, high and then the
    // note. The expert label goes to the end, after advanced.
    const ParamSpec alpha =
        ParamSpec::real("alpha", "Significance level (alpha)", "The type I error rate.",
                        Dimension::probability, open_unit)
            .with_default(ParamValue::real(0.05))
            .with_typical("0.05 in most trials; 0.01 for confirmatory claims", 0.01, 0.05)
            .with_expert_label("α (type I error rate)");
    EXPECT_EQ(
        to_compact(alpha),
        std::string(
            R"j({"id":"alpha","label":"Significance level (alpha)","help":"The type I error rate.",)j"
            R"("type":"real","bounds":{"min":0.0,"max":1.0,"exclusive_min":true,"exclusive_max":true},)"
            R"("scale":"fixed","dimension":"probability",)") +
            std::string(probability_units) +
            R"(,"default":{"kind":"real","value":0.05},)"
            R"("typical":{"low":0.01,"high":0.05,"note":"0.05 in most trials; 0.01 for confirmatory claims"},)"
            R"("source":{"source":"kernel"},"group":null,"variant":null,"initial_role":"entered",)"
            R"j("required":true,"advanced":false,"expert_label":"α (type I error rate)"})j");
}

TEST(ParamSpec, BoolChoiceGroupAndModifierForms) {
    ParamSpec flag = ParamSpec::real("continuity", "Continuity correction", "",
                                     Dimension::dimensionless, Bounds{});
    // A bool has no bounds, so replacing the type also removes the "bounds" member that the real
    // type would have written.
    flag.param_type = ParamType{ParamType::Bool{}};
    EXPECT_EQ(
        to_compact(flag),
        R"({"id":"continuity","label":"Continuity correction","help":"","type":"bool","scale":"fixed",)"
        R"("dimension":"dimensionless","unit_choices":[],"default_unit":null,)" +
            std::string(plain_tail));

    // in_variant fills both group and variant, which appear as two separate members in the JSON.
    ParamSpec sides = ParamSpec::real("sides", "Sides", "h", Dimension::dimensionless, Bounds{})
                          .with_default(ParamValue::choice("two"))
                          .in_variant("effect", "difference");
    sides.param_type = ParamType{ParamType::Choice{{ChoiceOption::make("one", "One-sided", "a"),
                                                    ChoiceOption::make("two", "Two-sided", "b")}}};
    // A group scale writes a third member, scale_group, between scale and dimension. Assigning
    // scale doesn't recompute the units set by real(); neither of the two dimensions used here has
    // units, so the empty list still fits.
    sides.scale = ScaleRef::group("effect", Dimension::outcome_scale);
    sides.source = ParamSource::modifier("multiplicity");
    // These fields are set to the opposite of what the factory gives, to show that they are
    // written from the value and not as constants.
    sides.required = false;
    sides.advanced = true;
    sides.initial_role = ParamRole::default_value;
    EXPECT_EQ(
        to_compact(sides),
        R"({"id":"sides","label":"Sides","help":"h","type":"choice","options":[)"
        R"({"id":"one","label":"One-sided","help":"a"},{"id":"two","label":"Two-sided","help":"b"}],)"
        R"("scale":"group","scale_group":"effect","dimension":"outcome_scale","unit_choices":[],)"
        R"("default_unit":null,"default":{"kind":"choice","value":"two"},"typical":null,)"
        R"("source":{"source":"modifier","modifier_id":"multiplicity"},"group":"effect",)"
        R"("variant":"difference","initial_role":"default","required":false,"advanced":true})");
}

TEST(ParamSpec, TheSettingsThatReadItAreWrittenLastAndOnlyWhenThereAreAny) {
    const ParamSpec hazard =
        ParamSpec::real("hazard", "Hazard", "", Dimension::dimensionless, Bounds{})
            .used_only_when("route", {"simulation"})
            .used_only_when("layers", {"two", "three"});
    // Each used_only_when call adds a condition after the earlier ones, whereas with_default and
    // the like replace what was there.
    EXPECT_EQ(hazard.used_when, (std::vector<UsedWhen>{UsedWhen::of("route", {"simulation"}),
                                                       UsedWhen::of("layers", {"two", "three"})}));
    const std::string json = to_compact(hazard);
    EXPECT_TRUE(json.ends_with(
        R"("advanced":false,"used_when":[{"choice":"route","options":["simulation"]},)"
        R"({"choice":"layers","options":["two","three"]}]})"))
        << json;
    // Without a condition the member is left out altogether, not written as an empty list.
    EXPECT_EQ(to_compact(ParamSpec::real("hazard", "Hazard", "", Dimension::dimensionless,
                                         Bounds{}))
                  .find("used_when"),
              std::string::npos);
    // Beside some spellings of another quantity, under some targets and
    // beside another parameter's value.
    const ParamSpec sd = ParamSpec::real("sd", "SD", "", Dimension::dimensionless, Bounds{})
                             .used_only_in_variants("effect", {"difference", "means"})
                             .used_only_under({InferenceTarget::sample_size})
                             .used_only_with("threshold");
    const std::string sd_json = to_compact(sd);
    EXPECT_TRUE(sd_json.ends_with(
        R"("used_when":[{"group":"effect","variants":["difference","means"]},)"
        R"({"targets":["sample_size"]},{"value":"threshold"}]})"))
        << sd_json;
}

TEST(ParamSpec, VectorWithAndWithoutConstantFill) {
    // A lower bound of 0 that is itself excluded and no upper bound, which is written as
    // "max":null.
    const Bounds positive{0.0, std::nullopt, true, false};
    // "arms" is the id of the parameter that gives the length. "Arm {i}" is kept and written as a
    // template, with the marker unfilled.
    const ParamSpec plain = ParamSpec::vector("weights", "Weights", "w", Dimension::dimensionless,
                                              positive, "arms", "Arm {i}", std::nullopt);
    EXPECT_EQ(to_compact(plain),
              R"({"id":"weights","label":"Weights","help":"w","type":"vector",)"
              R"("bounds":{"min":0.0,"max":null,"exclusive_min":true,"exclusive_max":false},)"
              R"("length_param":"arms","element_label":"Arm {i}","fill":null,"scale":"fixed",)"
              R"("dimension":"dimensionless","unit_choices":[],"default_unit":null,)" +
                  std::string(plain_tail));

    // The last argument chooses the fill: nullopt gives "fill":null as above, and a number gives a
    // constant rule with that value.
    const ParamSpec filled = ParamSpec::vector("looks", "Look times", "", Dimension::time, Bounds{},
                                               "k", "Look {i}", 1.0);
    const auto* vector = filled.param_type.if_vector();
    // Stops the test before the pointer is followed, since if_vector gives null for other types.
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->fill, VectorFill::constant(1.0));
    // The unit defaults come from the dimension for vectors just as for reals: time offers four
    // units and starts with days.
    EXPECT_EQ(filled.default_unit, "days");
    EXPECT_EQ(filled.unit_choices.size(), 4u);
    EXPECT_NE(to_compact(filled).find(R"("fill":{"rule":"constant","value":1.0},"scale":"fixed")"),
              std::string::npos);
}

TEST(ParamSpec, IntegerKeepsItsBoundsAndDimension) {
    // The bounds of an integer parameter are still written as reals (1.0), but its default is an
    // integer value and is written as 2.
    const ParamSpec strata = ParamSpec::integer("strata", "Strata", "s", Dimension::count,
                                                Bounds{1.0, std::nullopt, false, false})
                                 .with_default(ParamValue::integer(2));
    EXPECT_EQ(to_compact(strata),
              R"({"id":"strata","label":"Strata","help":"s","type":"integer",)"
              R"("bounds":{"min":1.0,"max":null,"exclusive_min":false,"exclusive_max":false},)"
              R"("scale":"fixed","dimension":"count","unit_choices":[],"default_unit":null,)"
              R"("default":{"kind":"integer","value":2},"typical":null,)"
              R"("source":{"source":"kernel"},"group":null,"variant":null,)"
              R"("initial_role":"entered","required":true,"advanced":false})");
}

TEST(ParamSpec, OnKernelScaleHasNoDimensionNorUnits) {
    const ParamSpec margin =
        ParamSpec::on_kernel_scale("margin", "Margin", "m", Bounds{0.0, std::nullopt, true, false});
    // The "dimension" member is missing rather than null here, while unit_choices and default_unit
    // are still written. A reader of this text has to allow for its absence.
    EXPECT_EQ(to_compact(margin),
              R"({"id":"margin","label":"Margin","help":"m","type":"real",)"
              R"("bounds":{"min":0.0,"max":null,"exclusive_min":true,"exclusive_max":false},)"
              R"("scale":"kernel_scale","unit_choices":[],"default_unit":null,)" +
                  std::string(plain_tail));
}

TEST(ParamSpec, UnitsOfEachDimension) {
    // Without units there is no canonical unit either: the list is empty and both optionals are
    // unset.
    for (Dimension d : {Dimension::count, Dimension::dimensionless, Dimension::outcome_scale}) {
        const ParamSpec p = ParamSpec::real("x", "X", "", d, Bounds{});
        EXPECT_TRUE(p.unit_choices.empty());
        EXPECT_FALSE(p.default_unit.has_value());
        EXPECT_EQ(canonical_unit(d), std::nullopt);
    }
    const std::vector<Unit> time = unit_choices(Dimension::time);
    // Each factor turns an amount in the unit into days: 2 weeks is 2 times 7.0, or 14 days. The
    // canonical unit is the one with factor 1.0.
    const std::vector<Unit> expected = {{"days", "days", 1.0},
                                        {"weeks", "weeks", 7.0},
                                        {"months", "months", 30.436875},
                                        {"years", "years", 365.2425}};
    EXPECT_EQ(time, expected);
    // A month is exactly a twelfth of the year of 365.2425 days.
    EXPECT_EQ(time[2].to_canonical, time[3].to_canonical / 12.0);
    EXPECT_EQ(canonical_unit(Dimension::time), "days");
    EXPECT_EQ(canonical_unit(Dimension::probability), "proportion");
    EXPECT_EQ(ParamSpec::real("x", "X", "", Dimension::time, Bounds{}).default_unit, "days");
    // 5 percent times 0.01 must give the very double that 0.05 denotes; the comparison has no
    // tolerance, so a factor that was off by rounding would fail.
    EXPECT_EQ(unit_choices(Dimension::probability)[1].to_canonical * 5.0, 0.05);
}

TEST(ParamSpec, BuildersReplaceAndCopyDeeply) {
    const ParamSpec base = ParamSpec::real("n", "N", "", Dimension::count, Bounds{});
    // Each setting is made twice with different values, and the second must win completely: no
    // part of the first typical range, group or variant may remain. The default even changes kind,
    // from real to integer.
    const ParamSpec twice = base.with_default(ParamValue::real(1.0))
                                .with_default(ParamValue::integer(3))
                                .with_typical("first", 1.0, 2.0)
                                .with_typical("second", 5.0, 4.0)
                                .in_variant("g", "a")
                                .in_variant("h", "b")
                                .with_expert_label("first")
                                .with_expert_label("n (second)");
    EXPECT_EQ(twice.default_value, ParamValue::integer(3));
    EXPECT_EQ(twice.typical,
              (TypicalRange{5.0, 4.0, "second"}));  // unchecked: low above high is kept
    EXPECT_EQ(twice.group, "h");
    EXPECT_EQ(twice.variant, "b");
    EXPECT_EQ(twice.expert_label, "n (second)");
    // The builders left the original alone.
    EXPECT_EQ(base, ParamSpec::real("n", "N", "", Dimension::count, Bounds{}));
    // The typical range must belong to each copy. If copies shared it, changing the note here
    // would alter twice as well.
    ParamSpec copy = twice;
    copy.typical->note = "changed";
    EXPECT_EQ(twice.typical->note, "second");
}

TEST(Parameterisation, VariantLookupAndForms) {
    // Two variants carry the id "ratio" on purpose, to show which one the lookup gives.
    ParameterisationGroup effect{
        "effect",
        "Effect",
        "How the effect is given",
        "difference",
        "difference",
        {ParameterisationVariant::make("difference", "Difference", "d", {"mean_difference"}),
         ParameterisationVariant::make("ratio", "Ratio", "r", {"mean_ratio", "cv"})
             .with_margin("Ratio margin"),
         ParameterisationVariant::make("ratio", "Second ratio", "", {})},
        true};
    ASSERT_NE(effect.variant("ratio"), nullptr);
    // The first match wins, and the pointer leads into the variants vector itself. It is therefore
    // good only as long as that vector isn't reallocated and the element stays in place.
    EXPECT_EQ(effect.variant("ratio"), &effect.variants[1]);
    // Ids are compared with case, and an empty id finds nothing rather than falling back to the
    // default variant.
    EXPECT_EQ(effect.variant("Ratio"), nullptr);
    EXPECT_EQ(effect.variant(""), nullptr);
    // Drops the second "ratio" now that the lookup is checked, so the expected text has two
    // variants.
    effect.variants.pop_back();
    // Unlike a parameter's expert label, an unset margin label is written out as null.
    EXPECT_EQ(
        to_compact(effect),
        R"({"id":"effect","label":"Effect","help":"How the effect is given","default_variant":"difference",)"
        R"("canonical_variant":"difference","variants":[)"
        R"({"id":"difference","label":"Difference","help":"d","params":["mean_difference"],"margin_label":null},)"
        R"({"id":"ratio","label":"Ratio","help":"r","params":["mean_ratio","cv"],"margin_label":"Ratio margin"}],)"
        R"("is_outcome_scale":true})");
}

}  // namespace
}  // namespace sorvelt
