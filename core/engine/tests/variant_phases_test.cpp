#include <gtest/gtest.h>

#include "core/engine/canonical_param.hpp"
#include "core/engine/canonicalise.hpp"
#include "core/engine/tests/canonical_form.hpp"
#include "core/engine/variant_phases.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::canonical_form;
using testing::complete_entries;
using testing::Conversion;
using testing::TestKernel;

std::expected<Canonicalised, ComputeError> run(const TestKernel& kernel, const RawValues& raw,
                                               std::optional<InferenceTarget> target =
                                                   InferenceTarget::power,
                                               bool form_mode = false,
                                               const EffectiveSchema& schema = canonical_form()) {
    return canonicalise(schema, kernel, raw, form_mode, target);
}

std::vector<std::string> calls(const TestKernel& kernel) {
    std::vector<std::string> out;
    for (const Conversion& c : kernel.conversions)
        out.push_back(c.group + "/" + c.variant);
    return out;
}

TEST(Variants, DefaultVariantsAreConvertedToo) {
    const TestKernel kernel;
    const auto c = run(kernel, complete_entries());
    ASSERT_TRUE(c.has_value()) << c.error().text();
    EXPECT_EQ(c->chosen_variants,
              (IdMap<std::string>{{"effect", "difference"}, {"spread", "sd"}}));
    EXPECT_EQ(calls(kernel), (std::vector<std::string>{"effect/difference", "spread/sd"}));
    EXPECT_EQ(c->values.nums.at("difference"), 1.0);
    EXPECT_EQ(c->values.nums.at("sd"), 2.0);
}

TEST(Variants, EachGroupConvertsFromTheValuesAsEntered) {
    // The spread group converts first.
    EffectiveSchema schema = canonical_form();
    std::swap(schema.groups[0], schema.groups[1]);
    const TestKernel kernel;
    RawValues raw;
    raw.set("standardised", 0.5).set("sd", 3.0).set("variance", 16.0);
    raw.select_variant("effect", "standardised").select_variant("spread", "variance");
    const auto c = run(kernel, raw, InferenceTarget::power, false, schema);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    // The effect reads the sd as entered (its standardised variant lists it,
    // so it is read though the spread is entered as a variance), not the one
    // the spread group made.
    EXPECT_EQ(c->values.nums.at("difference"), 1.5);
    EXPECT_EQ(c->values.nums.at("sd"), 4.0);
    EXPECT_EQ(c->as_entered.at("sd"), 3.0);
    EXPECT_FALSE(c->as_entered.contains("difference"));
}

TEST(Variants, AnUnknownVariantIsRefusedInFormModeToo) {
    RawValues raw = complete_entries();
    raw.select_variant("spread", "range");
    for (bool form_mode : {false, true}) {
        const TestKernel kernel;
        EXPECT_EQ(run(kernel, raw, InferenceTarget::power, form_mode).error(),
                  ComputeError::unknown_variant("spread", "range"));
    }
}

TEST(Variants, MissingEntriesOfTheChosenVariant) {
    RawValues raw;
    raw.set("sd", 2.0).set("mean_treatment", 5.0);
    raw.select_variant("effect", "means");
    const TestKernel kernel;
    EXPECT_EQ(run(kernel, raw).error(), ComputeError::missing_parameter("mean_control"));
    // In form mode the group is left unconverted and the others go on.
    const TestKernel form_kernel;
    const auto form = run(form_kernel, raw, std::nullopt, true);
    ASSERT_TRUE(form.has_value());
    EXPECT_FALSE(form->values.nums.contains("difference"));
    EXPECT_EQ(calls(form_kernel), (std::vector<std::string>{"spread/sd"}));

    // An optional entry left empty leaves the group as it is.
    EffectiveSchema schema = canonical_form();
    schema.params[9].required = false;  // mean_control
    const TestKernel optional_kernel;
    const auto optional = run(optional_kernel, raw, InferenceTarget::power, false, schema);
    ASSERT_TRUE(optional.has_value());
    EXPECT_FALSE(optional->values.nums.contains("difference"));

    // An entry the schema does not know is missing outside form mode only.
    schema = canonical_form();
    schema.groups[0].variants[1].params.push_back("baseline");
    raw.set("mean_control", 4.0);
    const TestKernel unknown_kernel;
    EXPECT_EQ(run(unknown_kernel, raw, InferenceTarget::power, false, schema).error(),
              ComputeError::missing_parameter("baseline"));
    EXPECT_TRUE(run(unknown_kernel, raw, std::nullopt, true, schema).has_value());
}

// A chosen variant whose optional entries are empty must not hand the target
// the default of another variant's parameter: with "difference" defaulted,
// choosing the two means and entering neither is refused when the target
// uses the difference, and left as it is in form mode and for a target that
// leaves it aside (as a half-width goal is left aside by a power). A
// difference entered beside the means is another variant's value, which is
// not read: the means are still missing.
TEST(Variants, AnEmptyOptionalVariantNeverTakesAnotherVariantsDefault) {
    EffectiveSchema schema = canonical_form();
    for (ParamSpec& p : schema.params) {
        if (p.id == "mean_control" || p.id == "mean_treatment") p.required = false;
        if (p.id == "difference") p = p.with_default(ParamValue::real(0.7));
    }
    RawValues raw;
    raw.set("sd", 2.0);
    raw.select_variant("effect", "means");
    const TestKernel kernel;
    EXPECT_EQ(run(kernel, raw, InferenceTarget::power, false, schema).error(),
              ComputeError::missing_parameter("mean_treatment"));
    raw.set("mean_treatment", 5.0);
    EXPECT_EQ(run(kernel, raw, InferenceTarget::sample_size, false, schema).error(),
              ComputeError::missing_parameter("mean_control"));

    const auto form = run(kernel, raw, std::nullopt, true, schema);
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->values.nums.at("difference"), 0.7);

    EffectiveSchema goal = schema;
    goal.groups[0].variants[0].params = {"half_width_target"};
    for (ParamSpec& p : goal.params)
        if (p.id == "difference") p.id = "half_width_target";
    const auto aside = run(kernel, raw, InferenceTarget::power, false, goal);
    ASSERT_TRUE(aside.has_value()) << aside.error().text();

    raw.set("difference", 0.9);
    EXPECT_EQ(run(kernel, raw, InferenceTarget::sample_size, false, schema).error(),
              ComputeError::missing_parameter("mean_control"));
}

// The standardised effect reads the spread group's SD: an empty SD is asked
// for before the effect is converted, whichever group comes first, never
// refused as an effect that cannot be converted.
TEST(Variants, AnEntryAnotherGroupReadsIsAskedForBeforeAnyConversion) {
    for (const bool spread_first : {false, true}) {
        EffectiveSchema schema = canonical_form();
        if (spread_first) std::swap(schema.groups[0], schema.groups[1]);
        RawValues raw;
        raw.set("standardised", 0.5);
        raw.select_variant("effect", "standardised");
        const TestKernel kernel;
        EXPECT_EQ(run(kernel, raw, InferenceTarget::power, false, schema).error(),
                  ComputeError::missing_parameter("sd"))
            << spread_first;
        EXPECT_TRUE(kernel.conversions.empty()) << spread_first;
    }
}

// A group of the interval's precision (one of its variants lists the
// half-width goal) is read by the precision target alone: its required
// entries are asked for there, and set aside by every other target.
TEST(Variants, APrecisionGroupsEntriesAreAskedForByThePrecisionTargetAlone) {
    EffectiveSchema schema = canonical_form();
    schema.params.push_back(
        ParamSpec::real("half_width_target", "Half-width", "", Dimension::dimensionless, Bounds{})
            .in_variant("precision", "half_width"));
    schema.params.push_back(
        ParamSpec::real("interval_width", "Width", "", Dimension::dimensionless, Bounds{})
            .in_variant("precision", "width"));
    ParameterisationGroup precision;
    precision.id = "precision";
    precision.default_variant = "half_width";
    precision.canonical_variant = "half_width";
    precision.variants = {
        ParameterisationVariant::make("half_width", "Half-width", "", {"half_width_target"}),
        ParameterisationVariant::make("width", "Width", "", {"interval_width"})};
    schema.groups.push_back(precision);
    struct Case {
        InferenceTarget target;
        std::string_view variant;
        std::optional<ComputeError> error;
    };
    const Case cases[] = {
        {InferenceTarget::precision, "half_width",
         ComputeError::missing_parameter("half_width_target")},
        {InferenceTarget::precision, "width", ComputeError::missing_parameter("interval_width")},
        {InferenceTarget::power, "half_width", std::nullopt},
        {InferenceTarget::sample_size, "width", std::nullopt},
    };
    for (const Case& c : cases) {
        RawValues raw = complete_entries();
        raw.select_variant("precision", std::string(c.variant));
        TestKernel kernel;
        const auto result = run(kernel, raw, c.target, false, schema);
        if (c.error) {
            EXPECT_EQ(result.error(), *c.error) << c.variant;
        } else {
            EXPECT_TRUE(result.has_value()) << c.variant << ": " << result.error().text();
        }
    }
}

// A value a computation finds missing under a group's canonical name is the
// chosen variant's empty entry, the field the user has to fill.
TEST(Variants, AMissingCanonicalValueIsAskedForAsTheChosenVariantEntersIt) {
    const EffectiveSchema schema = canonical_form();
    const ComputeError canonical = ComputeError::missing_parameter("difference");
    struct Case {
        std::string_view name;
        std::optional<std::string> variant;
        IdMap<double> entered;
        ComputeError error;
        ComputeError named;
    };
    const Case cases[] = {
        {"the standardised variant, empty", "standardised", {}, canonical,
         ComputeError::missing_parameter("standardised")},
        {"the two means, the treatment's entered", "means", {{"mean_treatment", 5.0}}, canonical,
         ComputeError::missing_parameter("mean_control")},
        {"the canonical variant itself", std::nullopt, {}, canonical, canonical},
        {"a variant whose entries are all there", "standardised",
         {{"standardised", 0.5}, {"sd", 2.0}}, canonical, canonical},
        {"a value of no group", "standardised", {}, ComputeError::missing_parameter("alpha"),
         ComputeError::missing_parameter("alpha")},
    };
    for (const Case& c : cases) {
        RawValues raw;
        for (const auto& [id, x] : c.entered) raw.set(id, x);
        if (c.variant) raw.select_variant("effect", *c.variant);
        EXPECT_EQ(missing_as_entered(c.error, schema, raw), c.named) << c.name;
    }
}

TEST(Variants, TheMethodsRefusalsAndInconvertibleEntries) {
    RawValues raw = complete_entries();
    TestKernel refusing;
    refusing.refused_variant = "sd";
    for (bool form_mode : {false, true}) {
        EXPECT_EQ(run(refusing, raw, InferenceTarget::power, form_mode).error(),
                  ComputeError::invalid_parameter("sd", "refused"));
    }
    TestKernel inconvertible;
    inconvertible.inconvertible_variant = "difference";
    EXPECT_EQ(run(inconvertible, raw).error(),
              ComputeError::invalid_parameter(
                  "difference", "the value 1 cannot be used: with the other values entered, it "
                                "gives no \u201cDifference\u201d"));
    const auto form = run(inconvertible, raw, std::nullopt, true);
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->values.nums.at("difference"), 1.0);  // as entered
}

TEST(Variants, TheSolvedEffectAndTheSolvedAxisReachTheConversions) {
    RawValues raw;
    raw.set("sd", 2.0).set("n", 20.0);
    TestKernel kernel;
    const auto effect = run(kernel, raw, InferenceTarget::detectable_effect);
    ASSERT_TRUE(effect.has_value()) << effect.error().text();
    // The effect is solved for: its group is not converted, nor needs an entry.
    ASSERT_EQ(calls(kernel), (std::vector<std::string>{"spread/sd"}));
    EXPECT_EQ(kernel.conversions[0].effect_group, "effect");
    EXPECT_EQ(kernel.conversions[0].solved_axis, std::nullopt);

    const struct {
        std::optional<InferenceTarget> target;
        std::optional<std::string> axis;
    } cases[] = {
        // n is entered, so the empty clusters axis is the one solved.
        {InferenceTarget::sample_size, "clusters"},
        {InferenceTarget::duration, "clusters"},
        {InferenceTarget::power, std::nullopt},
        {std::nullopt, std::nullopt},
    };
    raw.set("difference", 1.0);
    for (const auto& c : cases) {
        TestKernel k;
        ASSERT_TRUE(run(k, raw, c.target).has_value());
        EXPECT_EQ(k.conversions.at(0).solved_axis, c.axis);
        EXPECT_EQ(k.conversions.at(0).effect_group, std::nullopt);
    }
}

TEST(Margins, ReadAsTheChosenVariantsFirstEntry) {
    RawValues raw;
    raw.set("standardised", 0.5).set("sd", 4.0).set("margin", 0.25);
    raw.select_variant("effect", "standardised");
    TestKernel kernel;
    const auto c = run(kernel, raw);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    EXPECT_EQ(c->values.nums.at("margin"), 1.0);  // 0.25 standard deviations of 4
    EXPECT_EQ(c->as_entered.at("margin"), 0.25);
    ASSERT_EQ(kernel.conversions.size(), 3u);
    EXPECT_EQ(kernel.conversions[2].nums.at("standardised"), 0.25);

    // A chosen variant without a margin label leaves the margin as entered.
    raw = RawValues{};
    raw.set("mean_treatment", 5.0).set("mean_control", 3.0).set("sd", 4.0).set("margin", 0.25);
    raw.select_variant("effect", "means");
    const auto means = run(kernel, raw);
    EXPECT_EQ(means->values.nums.at("margin"), 0.25);
    EXPECT_EQ(means->values.nums.at("difference"), 2.0);

    // Inconvertible: refused naming the variant by its label, kept in form mode.
    raw = RawValues{};
    raw.set("standardised", 0.5).set("sd", 4.0).set("margin", 0.25);
    raw.select_variant("effect", "standardised");
    TestKernel once;
    once.inconvertible_variant = "standardised";
    EXPECT_EQ(run(once, raw, InferenceTarget::detectable_effect).error(),
              ComputeError::invalid_parameter(
                  "margin", "a margin entered as Standardised difference could not be converted "
                            "to the scale the effect is analysed on"));
    EXPECT_EQ(run(once, raw, std::nullopt, true)->values.nums.at("margin"), 0.25);
}

// A conversion that overflows is refused naming the entry, never carried on
// as an infinite effect or margin; what converts to a finite number passes.
TEST(Variants, AConversionThatIsNotFiniteIsRefused) {
    const i18n::Scope english(i18n::Lang::En);
    RawValues raw;
    raw.set("standardised", 1e308).set("sd", 10.0);
    raw.select_variant("effect", "standardised");
    const TestKernel kernel;
    EXPECT_EQ(run(kernel, raw).error(),
              ComputeError::invalid_parameter(
                  "standardised", "the value 1e308 is too extreme for this computation: "
                                  "\u201cDifference\u201d would not be a finite number"));
    raw.set("standardised", 0.5).set("margin", 1e308);
    EXPECT_EQ(run(kernel, raw).error(),
              ComputeError::invalid_parameter(
                  "margin",
                  "a margin entered as Standardised difference gives no finite number "
                  "on the scale the effect is analysed on"));
    raw.set("margin", 1e306);
    const auto finite = run(kernel, raw);
    ASSERT_TRUE(finite.has_value()) << finite.error().text();
    EXPECT_EQ(finite->values.nums.at("margin"), 1e307);
}

TEST(Margins, OnlyOnAnOutcomeScaleGroupAndNeverTheHalfWidth) {
    EffectiveSchema schema = canonical_form();
    ParamSpec half_width = schema.params[13];
    half_width.id = "half_width_target";
    schema.params.push_back(half_width);
    schema.groups[0].variants[0].margin_label = "Margin";
    RawValues raw = complete_entries();
    raw.set("margin", 0.3).set("half_width_target", 0.7);
    TestKernel kernel;
    kernel.null = 1.0;
    const auto c = run(kernel, raw, InferenceTarget::power, false, schema);
    ASSERT_TRUE(c.has_value()) << c.error().text();
    EXPECT_EQ(calls(kernel), (std::vector<std::string>{"effect/difference", "spread/sd",
                                                       "effect/difference"}));
    EXPECT_EQ(c->values.nums.at("half_width_target"), 0.7);

    schema.groups[0].is_outcome_scale = false;
    TestKernel other;
    ASSERT_TRUE(run(other, raw, InferenceTarget::power, false, schema).has_value());
    EXPECT_EQ(other.conversions.size(), 2u);
}

TEST(CanonicalParamOf, TheCanonicalVariantsFirstParameter) {
    std::vector<ParameterisationGroup> groups = {testing::effect_group(), testing::spread_group()};
    EXPECT_EQ(canonical_param_of(groups, "spread"), "sd");
    EXPECT_EQ(canonical_param_of(groups, "shape").error(), ComputeError::unknown_group("shape"));
    groups[1].canonical_variant = "iqr";
    EXPECT_EQ(canonical_param_of(groups, "spread").error(),
              ComputeError::unknown_variant("spread", "iqr"));
    groups[0].variants[0].params.clear();
    EXPECT_EQ(canonical_param_of(groups, "effect").error(),
              ComputeError::invalid_parameter("effect", "canonical variant declares no parameter"));
}

TEST(CanonicalUnitLabel, DaysOfATimeParameterOrItsOwnTimeUnit) {
    const ParamSpec time = ParamSpec::real("t", "T", "", Dimension::time, Bounds{});
    EXPECT_EQ(canonical_unit_label(time), "days");
    ParamSpec grouped = time;
    grouped.scale = ScaleRef::group("effect", Dimension::time);
    EXPECT_EQ(canonical_unit_label(grouped), "days");
    ParamSpec weeks_only = time;
    weeks_only.unit_choices.erase(weeks_only.unit_choices.begin());
    EXPECT_EQ(canonical_unit_label(weeks_only), std::nullopt);
    EXPECT_EQ(canonical_unit_label(ParamSpec::real("p", "P", "", Dimension::probability, Bounds{})),
              std::nullopt);
    EXPECT_EQ(canonical_unit_label(ParamSpec::on_kernel_scale("m", "M", "", Bounds{})),
              std::nullopt);
    // A time that offers no unit is in the method's own.
    const ParamSpec own = ParamSpec::real("t", "T", "", Dimension::dimensionless, Bounds{}).in_own_time_unit();
    EXPECT_EQ(canonical_unit_label(own), "time units");
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(canonical_unit_label(own), "unités de temps");
}

}  // namespace
}  // namespace sorvelt::engine
