/*
 * Checks how assemble merges the shared parameters, a method's declaration and its active
 * modifiers into one schema, and which side wins when two of them use the same id. Most cases
 * start from two_sample_kernel, often with frame_modifier, change one part, and read the result
 * back by id through ids_of and param. Modifiers are passed as pointers to local objects, and
 * their order matters for both the parameter order and the choice of labels. Texts are resolved
 * during assembly in the thread's language, so the French cases must open their language scope
 * before they call assemble.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/assemble.hpp"
#include "core/engine/tests/test_kernel.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::engine {
namespace {

using testing::TestKernel;
using testing::TestModifier;

// Builds on the real-number factory and then swaps the type, so the default is not tied to the
// integer type. The vector cases use this to give a length a default of 2.9 or 0.5, or none at
// all.
ParamSpec integer_param(std::string_view id, std::optional<ParamValue> fallback) {
    ParamSpec spec = ParamSpec::real(id, "Arms", "", Dimension::count, Bounds{1.0, {}, false, false});
    spec.param_type = ParamType{ParamType::Integer{Bounds{1.0, {}, false, false}}};
    spec.default_value = std::move(fallback);
    return spec;
}

ParamSpec choice_param(std::string_view id, std::vector<ChoiceOption> options) {
    ParamSpec spec = ParamSpec::real(id, "Choice", "", Dimension::dimensionless, Bounds{});
    spec.param_type = ParamType{ParamType::Choice{std::move(options)}};
    // A choice has no units, so whatever units the real-number factory may have filled in are
    // removed.
    spec.unit_choices.clear();
    spec.default_unit.reset();
    return spec;
}

// A two-sample design: the outcome-scale effect group, its own texts for the
// level and the target power, a direction, a list of arm weights, a
// solvable count and a fixed number of sites; precision offered.
TestKernel two_sample_kernel() {
    TestKernel kernel;
    // Later cases address the effect as params[0], so `difference` must stay first. The ids
    // power_target and alpha are also those of shared parameters: these two entries lend texts to
    // the shared ones and do not appear a second time in the schema.
    kernel.declared.params = {
        ParamSpec::real("difference", "Difference", "The difference.", Dimension::outcome_scale,
                        Bounds{}),
        ParamSpec::real("power_target", "Power to aim for", "Own help.", Dimension::probability,
                        Bounds{0.0, 1.0, true, true})
            .with_typical("own note", 0.5, 0.99),
        ParamSpec::real("sd", "Standard deviation", "Spread of the outcome.",
                        Dimension::outcome_scale, Bounds{0.0, {}, true, false}),
        ParamSpec::real("alpha", "Two-sided level", "Own level help.", Dimension::probability,
                        Bounds{0.0, 0.5, false, false}),
        choice_param("direction", {ChoiceOption::make("higher_better", "Higher", "")}),
        integer_param("arms", ParamValue::integer(3)),
        ParamSpec::vector("weights", "Weights", "", Dimension::dimensionless, Bounds{}, "arms",
                          "Arm {i}", 0.25)
            .with_default(ParamValue::vector({9.0})),
    };
    // Half-widths and margins are bound through this group, on the dimension of its canonical
    // parameter `difference`. Clearing the groups is how later cases take that binding away.
    ParameterisationGroup effect = testing::effect_group();
    effect.variants.resize(1);
    kernel.declared.groups = {effect};
    SizeAxis sites = SizeAxis::participants("sites", "Sites");
    // Leaves `n` as the only axis that can be solved for, which also decides the wording of its
    // help.
    sites.solvable = false;
    kernel.declared.size_axes = {SizeAxis::participants("n", "Participants per arm"), sites};
    // Later cases reach precision as targets[2] and assurance as targets[3], so the order is
    // fixed. The reason given here for assurance never reaches the schema, because assemble
    // decides that target itself.
    kernel.declared.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        {InferenceTarget::assurance, false, "the kernel's own word"},
    };
    return kernel;
}

// The frame modifier's fragment: a margin on the kernel's scale, a direction
// of its own, and a choice whose first option repeats the kernel's sd.
TestModifier frame_modifier() {
    TestModifier frame("frame");
    frame.params = {
        ParamSpec::on_kernel_scale("margin", "Margin", "", Bounds{0.0, {}, false, false}),
        choice_param("direction", {ChoiceOption::make("lower_better", "Lower", "")}),
        choice_param("endpoint",
                     {ChoiceOption::make("sd", "Standard deviation", "Spread of the outcome."),
                      ChoiceOption::make("other", "Other", "Another endpoint.")}),
    };
    return frame;
}

std::vector<std::string> ids_of(const EffectiveSchema& schema) {
    std::vector<std::string> ids;
    for (const ParamSpec& p : schema.params)
        ids.push_back(p.id);
    return ids;
}

// Returns a reference into the schema, which must therefore outlive it. An unknown id throws with
// its name, so a missing parameter fails the test instead of dereferencing the end iterator.
const ParamSpec& param(const EffectiveSchema& schema, std::string_view id) {
    const auto it = std::ranges::find(schema.params, id, &ParamSpec::id);
    if (it == schema.params.end()) throw std::runtime_error("no parameter " + std::string(id));
    return *it;
}

TEST(Assemble, SharedThenKernelThenAxesThenModifiersInOrder) {
    const TestKernel kernel = two_sample_kernel();
    const TestModifier frame = frame_modifier();
    TestModifier dropout("dropout");
    dropout.params = {
        ParamSpec::real("dropout_rate", "Dropout", "", Dimension::probability, Bounds{})};
    const std::vector<const Modifier*> active = {&frame, &dropout};
    // The admitted list comes from the caller and is passed through to the schema unchanged; it
    // plays no part in which parameters appear. Only the active modifiers contribute those.
    const std::vector<ModifierInfo> admitted = {{"frame", "Analysis frame", {}},
                                                {"dropout", "Dropout", {}}};

    const auto schema = assemble(kernel, admitted, active);
    ASSERT_TRUE(schema.has_value()) << schema.error().text();
    // The modifier's direction gives way to the kernel's.
    EXPECT_EQ(ids_of(*schema),
              (std::vector<std::string>{"alpha", "power_target", "half_width_target",
                                        "difference", "sd", "direction", "arms", "weights", "n",
                                        "sites", "margin", "endpoint", "dropout_rate"}));
    const auto source_of = [&](std::string_view id) { return param(*schema, id).source; };
    // The kernel declares an alpha too, but the entry in the schema is the shared one, so its
    // source is the core. A source tells where the parameter came from, not who worded it.
    EXPECT_EQ(source_of("alpha"), ParamSource::core());
    EXPECT_EQ(source_of("half_width_target"), ParamSource::core());
    EXPECT_EQ(source_of("sd"), ParamSource::kernel());
    EXPECT_EQ(source_of("direction"), ParamSource::kernel());
    EXPECT_EQ(source_of("n"), ParamSource::size_axis("n"));
    EXPECT_EQ(source_of("margin"), ParamSource::modifier("frame"));
    EXPECT_EQ(source_of("dropout_rate"), ParamSource::modifier("dropout"));

    // The kernel lends its texts to the shared level; bounds and default stay shared.
    const ParamSpec& alpha = param(*schema, "alpha");
    EXPECT_EQ(alpha.label, "Two-sided level");
    EXPECT_EQ(alpha.help, "Own level help.");
    // The kernel declared an upper bound of 0.5 and no default. Neither overrides the shared
    // level, which keeps 0 to 1 and 0.05.
    EXPECT_EQ(*alpha.param_type.bounds(), (Bounds{0.0, 1.0, true, true}));
    EXPECT_EQ(alpha.default_value, ParamValue::real(0.05));
    // The target power takes the kernel's label, help, (absent) expert label
    // and note; its range stays 0.8 to 0.9, and the vocabulary fills the label.
    const ParamSpec& power = param(*schema, "power_target");
    EXPECT_EQ(power.label, "Power to aim for");
    EXPECT_EQ(power.typical, (TypicalRange{0.8, 0.9, "own note"}));
    EXPECT_EQ(power.expert_label, "1 \u2212 \u03B2 (target power)");

    // Bound to the outcome-scale group on the canonical parameter's dimension.
    const ScaleRef bound = ScaleRef::group("effect", Dimension::outcome_scale);
    EXPECT_EQ(param(*schema, "half_width_target").scale, bound);
    // assemble is not told the target of the request, so the half-width is listed whenever the
    // kernel offers precision. Marking it required would block requests for the other targets.
    EXPECT_FALSE(param(*schema, "half_width_target").required);
    EXPECT_EQ(param(*schema, "margin").scale, bound);

    EXPECT_EQ(schema->method_id, "test-kernel");
    EXPECT_EQ(schema->effect_param, "difference");
    // The ids keep the order in which the modifiers were passed, the same order as their
    // parameters above.
    EXPECT_EQ(schema->active_modifiers, (std::vector<std::string>{"frame", "dropout"}));
    EXPECT_EQ(schema->admitted_modifiers, admitted);
    EXPECT_EQ(schema->maturity_label, "Beta");
    EXPECT_EQ(schema->module_title, "Means & continuous");
    EXPECT_EQ(schema->references, kernel.references());
    EXPECT_EQ(schema->groups, kernel.declared.groups);
    EXPECT_EQ(schema->size_axes, kernel.declared.size_axes);
}

TEST(Assemble, NoLevelForAKernelThatReadsNone) {
    TestKernel kernel = two_sample_kernel();
    // The kernel still declares its own alpha, with label and help. That declaration must not slip
    // in as an ordinary kernel parameter once the shared level is left out, hence the count of 0
    // below.
    kernel.level_read = false;
    const auto schema = assemble(kernel, {}, {});
    ASSERT_TRUE(schema.has_value());
    EXPECT_EQ(std::ranges::count(ids_of(*schema), "alpha"), 0);
    EXPECT_EQ(ids_of(*schema).front(), "power_target");
}

TEST(Assemble, ModifierDirectionStaysWhenTheKernelHasNone) {
    TestKernel kernel = two_sample_kernel();
    // With the kernel's entry gone there is no clash, so the frame's direction enters the schema
    // under the modifier's own source.
    std::erase_if(kernel.declared.params, [](const ParamSpec& p) { return p.id == "direction"; });
    const TestModifier frame = frame_modifier();
    const std::vector<const Modifier*> active = {&frame};
    const auto schema = assemble(kernel, {}, active);
    ASSERT_TRUE(schema.has_value());
    EXPECT_EQ(std::ranges::count(ids_of(*schema), "direction"), 1);
    EXPECT_EQ(param(*schema, "direction").source, ParamSource::modifier("frame"));
}

// Unlike alpha and power_target, whose kernel declarations only lend texts to the shared
// parameter, a kernel's half-width takes the place of the shared one entirely. The source and
// label are thus the kernel's, and the count of 1 shows that no second entry remains.
TEST(Assemble, KernelHalfWidthReplacesTheSharedOne) {
    TestKernel kernel = two_sample_kernel();
    kernel.declared.groups.clear();  // no binding needed for its own
    kernel.declared.params.push_back(ParamSpec::real("half_width_target", "Own width", "",
                                                     Dimension::outcome_scale, Bounds{}));
    const auto schema = assemble(kernel, {}, {});
    ASSERT_TRUE(schema.has_value()) << schema.error().text();
    EXPECT_EQ(std::ranges::count(ids_of(*schema), "half_width_target"), 1);
    EXPECT_EQ(param(*schema, "half_width_target").source, ParamSource::kernel());
    EXPECT_EQ(param(*schema, "half_width_target").label, "Own width");
}

// Both defects lie in the declarations, not in what a user entered, and assemble returns them as
// errors under the id of the parameter that cannot be bound. The messages name the method, and the
// modifier where one is involved.
TEST(Assemble, TheTwoDeclarationDefects) {
    // Precision offered without an outcome-scale group to measure a width on,
    // whatever the request's target will be.
    TestKernel no_group = two_sample_kernel();
    no_group.declared.groups.clear();
    EXPECT_EQ(assemble(no_group, {}, {}).error(),
              ComputeError::invalid_parameter(
                  "half_width_target",
                  "method `test-kernel` declares the precision target available but has no "
                  "outcome-scale parameterisation group for the half-width to be measured on, "
                  "and does not declare `half_width_target` itself"));

    // A margin on the kernel's scale with nothing to bind it to.
    TestKernel no_precision = no_group;
    // The kernel still has no group, so with precision on it would already be refused for the
    // half-width. Switching it off leaves the margin as the only parameter that needs a binding.
    no_precision.declared.targets[2].available = false;
    const TestModifier frame = frame_modifier();
    const std::vector<const Modifier*> active = {&frame};
    EXPECT_EQ(assemble(no_precision, {}, active).error(),
              ComputeError::invalid_parameter(
                  "margin",
                  "modifier `frame` contributes a parameter on the method's own scale but method "
                  "`test-kernel` declares no outcome-scale parameterisation group to bind it to"));
    // Without the modifier the same kernel assembles.
    EXPECT_TRUE(assemble(no_precision, {}, {}).has_value());
}

TEST(Assemble, NoBindingWhenTheCanonicalParameterIsMissingOrOnTheKernelScale) {
    TestKernel kernel = two_sample_kernel();
    // The half-width would need the same binding as the margin; without precision the outcome
    // depends on the margin alone.
    kernel.declared.targets[2].available = false;
    const TestModifier frame = frame_modifier();
    const std::vector<const Modifier*> active = {&frame};
    // The canonical parameter on the kernel's own scale binds nothing.
    kernel.declared.params[0] =
        ParamSpec::on_kernel_scale("difference", "Difference", "", Bounds{});
    // A margin on the method's scale needs a dimension, and a canonical parameter that is itself
    // on that scale has none to give. The group exists here, so its presence alone is not enough.
    EXPECT_EQ(assemble(kernel, {}, active).error().kind_name(), "invalid_parameter");
    // A group scale binds on its dimension.
    kernel.declared.params[0].scale = ScaleRef::group("other", Dimension::time);
    const auto schema = assemble(kernel, {}, active);
    ASSERT_TRUE(schema.has_value());
    // Only the dimension, time, is taken from the canonical parameter. The group in the binding is
    // `effect`, the kernel's own outcome-scale group, and not the `other` that the parameter
    // refers to.
    EXPECT_EQ(param(*schema, "margin").scale, ScaleRef::group("effect", Dimension::time));
}

// Three axes cover the three kinds of parameter an axis can become here: a whole count becomes an
// integer from 1, a count that need not be whole becomes a real number, and a duration becomes a
// real number on the time dimension. Whether the axis can be solved for decides if it is required
// and which help sentence it gets.
TEST(Assemble, SizeAxesBecomeParameters) {
    TestKernel kernel;
    SizeAxis clusters = SizeAxis::participants("clusters", "Clusters");
    // A default on a whole axis is cut down to an integer, not rounded: 12.9 becomes 12, where
    // rounding would give 13.
    clusters.default_value = 12.9;
    SizeAxis events = SizeAxis::participants("events", "Events").with_help("Events observed.");
    events.kind = SizeKind::events;
    events.whole = false;
    events.solvable = false;
    SizeAxis follow_up = SizeAxis::duration("follow_up", "Follow-up", "Time after accrual.");
    follow_up.default_value = 2.5;
    kernel.declared.size_axes = {clusters, events, follow_up};
    const auto schema = assemble(kernel, {}, {});
    ASSERT_TRUE(schema.has_value());

    const ParamSpec& c = param(*schema, "clusters");
    // The axis has no help of its own, so its label opens the text. Clusters and follow-up can
    // both be solved for, hence the sentence about leaving one empty and filling in the other.
    EXPECT_EQ(c.help, "Clusters. Leave empty to solve for it; fill it in to solve for the other "
                      "size instead.");
    EXPECT_EQ(c.param_type, (ParamType{ParamType::Integer{Bounds{1.0, {}, false, false}}}));
    EXPECT_EQ(c.default_value, ParamValue::integer(12));
    EXPECT_FALSE(c.required);
    EXPECT_EQ(c.scale, ScaleRef::fixed(Dimension::count));
    EXPECT_TRUE(c.unit_choices.empty());
    EXPECT_FALSE(c.default_unit.has_value());

    const ParamSpec& e = param(*schema, "events");
    // The axis's own help takes the place of the label at the start. An axis that cannot be solved
    // for gets the fixed sentence and is required, since no solver would supply its value.
    EXPECT_EQ(e.help, "Events observed. Fixed by the design; always entered.");
    EXPECT_EQ(e.param_type, (ParamType{ParamType::Real{Bounds{0.0, {}, true, false}}}));
    EXPECT_TRUE(e.required);
    EXPECT_FALSE(e.default_value.has_value());

    const ParamSpec& f = param(*schema, "follow_up");
    EXPECT_EQ(f.param_type, (ParamType{ParamType::Real{Bounds{0.0, {}, false, false}}}));
    EXPECT_EQ(f.default_value, ParamValue::real(2.5));
    EXPECT_EQ(f.source, ParamSource::size_axis("follow_up"));
    // A length of time, not a count, in the unit the axis states.
    EXPECT_EQ(f.scale, ScaleRef::fixed(Dimension::time));
    EXPECT_TRUE(f.unit_choices.empty());
    EXPECT_EQ(e.scale, ScaleRef::fixed(Dimension::count));

    // With one solvable axis its help tells when it is produced.
    kernel.declared.size_axes = {clusters, events};
    const auto one = assemble(kernel, {}, {});
    EXPECT_EQ(param(*one, "clusters").help,
              "Clusters. Required when solving for power or detectable effect; produced by the "
              "solver when solving for sample size.");
}

TEST(Assemble, ModifiersReplaceAndRelabelSharedParametersOnly) {
    TestKernel kernel = two_sample_kernel();
    TestModifier multiplicity("multiplicity");
    // Replacing an id removes the shared parameter of that id and nothing else. Alpha disappears
    // altogether, the kernel's own declaration of it included, while `sd` is a plain kernel
    // parameter and stays.
    multiplicity.replaced = {"alpha", "sd"};
    multiplicity.relabelled = {{"power_target", {"Power of each test", "Per test."}}};
    TestModifier assurance("assurance");
    // For a given parameter the first active modifier that relabels it wins, so this text for
    // power_target loses to the one from multiplicity. The rule works per parameter: the new
    // half-width label from the same modifier still applies.
    assurance.relabelled = {{"power_target", {"Never used", ""}},
                            {"half_width_target", {"Width", "Width help."}}};
    const std::vector<const Modifier*> active = {&multiplicity, &assurance};
    const auto schema = assemble(kernel, {}, active);
    ASSERT_TRUE(schema.has_value());
    // The kernel's sd has the superseded id but is not a shared parameter.
    EXPECT_EQ(std::ranges::count(ids_of(*schema), "alpha"), 0);
    EXPECT_EQ(std::ranges::count(ids_of(*schema), "sd"), 1);
    // The modifier's label also beats the kernel's own, `Power to aim for`, so the order of
    // precedence is modifier, kernel, shared text.
    EXPECT_EQ(param(*schema, "power_target").label, "Power of each test");
    EXPECT_EQ(param(*schema, "power_target").help, "Per test.");
    EXPECT_EQ(param(*schema, "half_width_target").label, "Width");
}

// A form names a method's own probability before any result does; a
// modifier that renames the power takes the name over.
TEST(Assemble, TheKernelsWordsForItsPowerUnlessAModifierRenamesIt) {
    TestKernel kernel = two_sample_kernel();
    EXPECT_FALSE(assemble(kernel, {}, {})->power_words.has_value());
    kernel.words = PowerWords{"Probability of correct selection", "the probability of correct selection"};
    EXPECT_EQ(assemble(kernel, {}, {})->power_words,
              (PowerNames{"Probability of correct selection", "the probability of correct selection"}));
    TestModifier fdr("fdr");
    // `power` is not a parameter of this schema, so no label in the form changes. Finding it among
    // the relabelled ids is enough to drop the kernel's words.
    fdr.relabelled = {{"power", {"Average power", ""}}};
    const std::vector<const Modifier*> active = {&fdr};
    EXPECT_FALSE(assemble(kernel, {}, active)->power_words.has_value());
}

// A list's default is rebuilt from its fill and the default of the parameter that gives its
// length, so that the two agree when a form opens. If no usable length or no fill is known, the
// list has no default at all.
TEST(Assemble, VectorDefaultsFollowTheirLengthsDefault) {
    TestKernel kernel;
    const auto list = [](std::string_view id, std::string_view length, std::optional<double> fill) {
        // The list's own default of {7.0} must not survive in any case below: it is either
        // replaced by a filled list or removed.
        return ParamSpec::vector(id, "List", "", Dimension::dimensionless, Bounds{}, length, "",
                                 fill)
            .with_default(ParamValue::vector({7.0}));
    };
    ParamSpec equal = list("fractions", "arms", std::nullopt);
    // The list is created without a fill and gets one here that is computed from the position, not
    // a constant.
    equal.param_type.if_vector()->fill = VectorFill::equal_fractions();
    kernel.declared.params = {
        integer_param("arms", ParamValue::integer(3)),
        integer_param("looks", ParamValue::real(2.9)),
        integer_param("none", std::nullopt),
        integer_param("half", ParamValue::real(0.5)),
        integer_param("vast", ParamValue::integer(10'000'000)),
        list("by_arm", "arms", 0.25),
        list("by_look", "looks", 1.0),
        list("unfilled", "arms", std::nullopt),
        list("no_length", "none", 1.0),
        list("short", "half", 1.0),
        list("too_long", "vast", 1.0),
        equal,
    };
    const auto schema = assemble(kernel, {}, {});
    ASSERT_TRUE(schema.has_value());
    const auto default_of = [&](std::string_view id) { return param(*schema, id).default_value; };
    EXPECT_EQ(default_of("by_arm"), ParamValue::vector({0.25, 0.25, 0.25}));
    // The length 2.9 is cut down to 2, not rounded up to 3.
    EXPECT_EQ(default_of("by_look"), ParamValue::vector({1.0, 1.0}));
    // The fractions are cumulative: with 3 arms, entry k is k/3, and the last is exactly 1.
    EXPECT_EQ(default_of("fractions"), ParamValue::vector({1.0 / 3.0, 2.0 / 3.0, 1.0}));
    // Four different reasons lead to no default: no fill, a length without a default, a length of
    // 0.5 that cuts down to 0, and a length of ten million, which is too long to fill.
    for (std::string_view id : {"unfilled", "no_length", "short", "too_long"})
        EXPECT_FALSE(default_of(id).has_value()) << id;
}

// Two facts decide the target: whether the kernel admits the assurance modifier, and whether that
// modifier is active. Admission comes first, so an active modifier does not help a kernel that
// refuses it, and the reason then says so instead of advising the user to switch it on.
TEST(Assemble, AssuranceTargetIsDecidedHere) {
    const TestModifier assurance("assurance");
    const TestModifier other("dropout");
    const std::string switch_on =
        "Switch on the assurance modifier: a prior on the effect turns the power into an "
        "expected power over the prior, and the size can then be solved for a target assurance "
        "(O'Hagan, Stevens & Campbell 2005).";
    const std::string not_admitted =
        "No source on disk states a prior on this design's effect, so the assurance modifier is "
        "not admitted here.";
    struct Case {
        bool admitted;
        std::vector<const Modifier*> active;
        TargetAvailability expected;
    };
    const Case cases[] = {
        {true, {&assurance}, {InferenceTarget::assurance, true, std::nullopt}},
        {true, {&other}, {InferenceTarget::assurance, false, switch_on}},
        {true, {}, {InferenceTarget::assurance, false, switch_on}},
        {false, {&assurance}, {InferenceTarget::assurance, false, not_admitted}},
        {false, {}, {InferenceTarget::assurance, false, not_admitted}},
    };
    for (const Case& c : cases) {
        TestKernel kernel = two_sample_kernel();
        // The list names other modifiers but not assurance. In the admitted cases the test
        // kernel's own setting is left as it is.
        if (!c.admitted) kernel.admitted = {"frame", "dropout"};
        const auto schema = assemble(kernel, {}, c.active);
        ASSERT_TRUE(schema.has_value());
        // The count stays at 4 because the kernel's entry is overwritten in place at index 3, not
        // joined by a second one.
        ASSERT_EQ(schema->targets.size(), 4u);
        EXPECT_EQ(schema->targets[3], c.expected);
    }

    // A kernel that lists no assurance target gets one, last.
    TestKernel silent = two_sample_kernel();
    // Removes the assurance entry at index 3, so the fourth target found below can only have been
    // added by assemble.
    silent.declared.targets.erase(silent.declared.targets.begin() + 3);
    const auto schema = assemble(silent, {}, {});
    ASSERT_EQ(schema->targets.size(), 4u);
    EXPECT_EQ(schema->targets.back(),
              (TargetAvailability{InferenceTarget::assurance, false, switch_on}));
}

// A small catalogue with gaps: texts without an entry, such as the help of alpha, stay in English.
// Two entries are present but must lose, the shared help of power_target and the label of the
// frame's `sd` option. The quoted space in the solver sentence separates it from the text before
// it.
constexpr std::string_view french_texts = R"(
kernel--test-kernel--title = Noyau d’essai
kernel--test-kernel--param--sd--label = Écart type
kernel--test-kernel--param--sd--help = Dispersion du critère.
kernel--test-kernel--param--alpha--label = Seuil bilatéral
kernel--test-kernel--axis--n--label = Participants par bras
core--param--power_target--help = Aide partagée.
core--axis--help--solvable = {" "}Calculé par le solveur.
modifier--frame--param--margin--label = Marge
modifier--frame--param--endpoint--option--sd--label = jamais utilisé
modifier--frame--param--endpoint--option--other--label = Autre
modifier--multiplicity--relabel--power_target--label = Puissance de chaque test
maturity--beta = Bêta
module--M1--title = Moyennes
vocabulary--power_target = 1 − β (puissance visée)
)";

TEST(Assemble, EveryTextInTheThreadsLanguage) {
    // Both guards are named objects so that they last until the end of the test; an unnamed one
    // would be undone before assemble ran.
    const i18n::ScopedCatalogue catalogue{std::string(french_texts)};
    const auto french = i18n::scope(i18n::Lang::Fr);
    TestKernel kernel = two_sample_kernel();
    kernel.declared.size_axes.resize(1);
    const TestModifier frame = frame_modifier();
    TestModifier relabel("multiplicity");
    relabel.relabelled = {{"power_target", {"Power of each test", "Per test."}}};
    const std::vector<const Modifier*> active = {&frame, &relabel};
    const auto schema = assemble(kernel, {}, active);
    ASSERT_TRUE(schema.has_value());

    EXPECT_EQ(schema->meta.title, "Noyau d’essai");
    EXPECT_EQ(schema->maturity_label, "Bêta");
    EXPECT_EQ(schema->module_title, "Moyennes");
    EXPECT_EQ(param(*schema, "sd").label, "Écart type");
    // The kernel's translated label reaches the shared level.
    EXPECT_EQ(param(*schema, "alpha").label, "Seuil bilatéral");
    EXPECT_EQ(param(*schema, "alpha").help, "Own level help.");
    EXPECT_EQ(param(*schema, "power_target").label, "Puissance de chaque test");
    // The modifier's help has no translation and stays in English. It is not exchanged for the
    // translated shared help, because the choice of source comes before the choice of language.
    EXPECT_EQ(param(*schema, "power_target").help, "Per test.");
    EXPECT_EQ(param(*schema, "power_target").expert_label, "1 − β (puissance visée)");
    // An axis parameter carries the axis's translated label, and its help
    // the translated sentence after the English label.
    EXPECT_EQ(param(*schema, "n").label, "Participants par bras");
    // The axis has no help of its own, so its label, already translated, opens the text.
    EXPECT_EQ(param(*schema, "n").help, "Participants par bras. Calculé par le solveur.");
    EXPECT_EQ(param(*schema, "margin").label, "Marge");
    // An option that repeats a kernel parameter takes the kernel's texts; the
    // others the modifier's.
    const auto& options = param(*schema, "endpoint").param_type.if_choice()->options;
    EXPECT_EQ(options[0].label, "Écart type");
    EXPECT_EQ(options[0].help, "Dispersion du critère.");
    EXPECT_EQ(options[1].label, "Autre");
    EXPECT_EQ(options[1].help, "Another endpoint.");
}

}  // namespace
}  // namespace sorvelt::engine

namespace sorvelt::engine {
namespace {

// No catalogue is supplied, so the expected texts are those built into the program. The kernel is
// the smallest that yields all the shared parameters: offering precision brings in the half-width,
// which in turn needs the group and an outcome-scale `difference` to be bound to.
TEST(Assemble, SharedTextsInFrenchFromTheCompiledCatalogue) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    testing::TestKernel kernel;
    kernel.declared.groups = {testing::effect_group()};
    kernel.declared.params = {ParamSpec::real("difference", "Difference", "",
                                              Dimension::outcome_scale, Bounds{})};
    kernel.declared.size_axes = {SizeAxis::participants("n", "Participants")};
    kernel.declared.targets = {{InferenceTarget::precision, true, std::nullopt}};
    const auto schema = assemble(kernel, {}, {});
    ASSERT_TRUE(schema.has_value());
    // The indices follow the assembly order: 0 alpha, 1 target power, 2 half-width, 3 difference
    // and 4 the axis `n`. The narrow no-break spaces that French sets before a semicolon are
    // written as escapes because they cannot be told from plain spaces by eye.
    const auto& params = schema->params;
    EXPECT_EQ(params[0].label, "Seuil de signification (alpha)");
    EXPECT_EQ(params[0].typical->note,
              "0,05 dans la plupart des essais\u202F; 0,01 pour des conclusions confirmatoires");
    EXPECT_EQ(params[0].expert_label, "α (risque de première espèce)");
    EXPECT_EQ(params[0].unit_choices[1].label, "pour cent");
    EXPECT_EQ(params[1].label, "Puissance visée");
    EXPECT_EQ(params[2].label, "Demi-largeur de l’intervalle de confiance");
    EXPECT_EQ(params[4].help,
              "Participants. À renseigner pour calculer la puissance ou l’effet détectable\u202F; "
              "fourni par le calcul lorsque la taille d’échantillon est recherchée.");
    // The kernel lists precision only, so assemble appends assurance and it is the last target.
    EXPECT_EQ(schema->targets.back().reason,
              "Activez le modificateur d’assurance\u202F: une loi a priori sur l’effet transforme "
              "la puissance en puissance espérée sous cette loi, et la taille peut alors être "
              "calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).");
}

}  // namespace
}  // namespace sorvelt::engine
