// Resolution of answers on the shipped questions with small routes written
// for each case, against a fake registry holding the methods a case names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"
#include "core/navigator/routing_table.hpp"
#include "core/navigator/shipped_table_text.hpp"
#include "core/navigator/tests/fake_registry.hpp"

namespace sorvelt {
namespace {

using navigator_testing::FakeRegistry;
using Ids = std::vector<std::string>;

const std::string differ_consequence =
    "The test is two-sided at the significance level you set, and the smallest difference worth "
    "detecting is what the power is computed for.";
const std::string precise_consequence =
    "There is no hypothesis test: the size is the smallest at which the confidence interval is "
    "as narrow as you ask, at the confidence level you set.";
const std::string non_inferior_consequence =
    "Non-inferiority needs a margin that you must justify clinically, and is tested one-sided at "
    "the level you set.";
const std::string dropout_consequence =
    "The analysed size is inflated for the dropout you expect, and both numbers — analysed and "
    "recruited — are reported.";

// The shipped questions and heuristic, with the routes a case gives.
RoutingTable table_with(std::vector<Route> routes, std::vector<Unrouted> unrouted = {}) {
    auto table = RoutingTable::parse(navigator::shipped_table_text());
    EXPECT_TRUE(table) << table.error().message;
    // Only the routes and the unrouted pairs are replaced. Option ids, labels, consequences, the
    // heuristic and the version stay those of the shipped text, and the expected sentences below
    // are built from them.
    table->routes = std::move(routes);
    table->unrouted = std::move(unrouted);
    return *table;
}

// This function takes refuse before absorbs, while Route's initialisers take absorbs before
// refuse. Both travel in braces at the call sites, so mixing them up is easy to overlook.
Route route(std::string outcome, std::string comparison, std::string kernel, Ids alternatives = {},
            Refusals refuse = {}, Ids absorbs = {}) {
    return Route{std::move(outcome),      std::move(comparison), std::move(kernel),
                 std::move(alternatives), "Why the route.",      std::move(absorbs),
                 std::move(refuse),       {},                    {}};
}

// The kernel is copied into the override rather than moved, because the sentence that follows in
// the same initialiser list reads it again.
Override by_claim(std::string claim, std::string kernel, Ids alternatives = {}) {
    return Override{std::move(claim), std::nullopt, std::nullopt, kernel, std::move(alternatives),
                    "Why " + kernel + ".", {}, {}, {}};
}

// As with route(), refuse comes before absorbs in the parameters and after it in the initialisers.
// The option is the id of an answer such as "interim_look", not of the modifier it switches on,
// such as "group_sequential".
Override by_modifier(std::string option, std::string kernel, Ids alternatives = {},
                     Refusals refuse = {}, Ids absorbs = {}) {
    return Override{std::nullopt, std::move(option), std::nullopt, kernel, std::move(alternatives),
                    "Why " + kernel + ".", std::move(absorbs), std::move(refuse), {}};
}

Override by_justification(std::string justification, std::string kernel) {
    return Override{std::nullopt, std::nullopt, std::move(justification), kernel, {},
                    "Why " + kernel + ".", {}, {}, {}};
}

// With only a pair given, the claim and the justification stay unanswered, which differs from
// answering "differ": the resolver may then take a claim itself.
Answers answers(std::string outcome, std::string comparison,
                std::optional<std::string> claim = std::nullopt,
                std::optional<std::string> justification = std::nullopt, Ids modifiers = {}) {
    return Answers{std::move(outcome), std::move(comparison), std::move(claim),
                   std::move(justification), std::move(modifiers)};
}

// Tells an error from a refusal and reports either with the answers that led to it. After a
// failure it returns an empty Recommendation, so the caller's own expectations run on and may fail
// as well; the first message is the one to read.
Recommendation recommended(const RoutingTable& table, const Answers& a, const Registry& registry) {
    const auto resolution = table.resolve(a, registry);
    if (!resolution) {
        ADD_FAILURE() << json::to_compact(a) << ": " << resolution.error().message;
        return {};
    }
    if (!std::holds_alternative<Recommendation>(*resolution)) {
        ADD_FAILURE() << json::to_compact(a) << ": " << json::to_compact(*resolution);
        return {};
    }
    return std::get<Recommendation>(*resolution);
}

// The mirror of recommended(): a recommendation counts as a failure here, as does an error.
// Refusals are a regular result, so they arrive in the value and not in error().
Refusal refused(const RoutingTable& table, const Answers& a, const Registry& registry) {
    const auto resolution = table.resolve(a, registry);
    if (!resolution) {
        ADD_FAILURE() << json::to_compact(a) << ": " << resolution.error().message;
        return {};
    }
    if (!std::holds_alternative<Refusal>(*resolution)) {
        ADD_FAILURE() << json::to_compact(a) << ": " << json::to_compact(*resolution);
        return {};
    }
    return std::get<Refusal>(*resolution);
}

// Reduces suggestions to their ids, in order, for the tests in which titles do not matter.
Ids suggested(const Refusal& refusal) {
    Ids out;
    for (const Alternative& a : refusal.suggest)
        out.push_back(a.kernel_id);
    return out;
}

// The base case the other tests vary. The claim is unanswered and is taken as "differ", which is
// why that consequence is the single note although no claim was given.
TEST(Resolve, APlainPathRecommendsTheRoutesKernelForASampleSize) {
    FakeRegistry registry;
    registry.add("means-two-sample-pooled").meta.title = "Two-sample t test, pooled variance";
    registry.add("means-two-sample-welch").meta.title = "Welch's t test";
    // means-mann-whitney is named here but was not added to the registry. The route's kernel is
    // held to a stricter rule: a missing one is an error.
    const RoutingTable table = table_with({route("measurement", "two_parallel",
                                                 "means-two-sample-pooled",
                                                 {"means-mann-whitney", "means-two-sample-welch"})});
    const Recommendation r = recommended(table, answers("measurement", "two_parallel"), registry);
    EXPECT_EQ(r.kernel_id, "means-two-sample-pooled");
    EXPECT_EQ(r.title, "Two-sample t test, pooled variance");
    EXPECT_EQ(r.module_title, "Module M1");
    // An alternative the catalogue does not hold is dropped without a word.
    EXPECT_EQ(r.alternatives, (std::vector<Alternative>{{"means-two-sample-welch", "Welch's t test"}}));
    EXPECT_EQ(r.why, "Why the route.");
    EXPECT_TRUE(r.modifiers.empty());
    EXPECT_TRUE(r.modifier_titles.empty());
    EXPECT_TRUE(r.choices.empty());
    EXPECT_EQ(r.target, InferenceTarget::sample_size);
    EXPECT_EQ(r.notes, (Ids{differ_consequence}));
    EXPECT_EQ(r.table_version, 1u);
}

// Answers that do not fit the questions are errors, not refusals. Ids are compared exactly, so
// "Two_parallel" with a capital is unknown, and the message quotes the id as answered.
TEST(Resolve, AnAnswerThatNamesNoOptionOfItsQuestionIsAnError) {
    FakeRegistry registry;
    registry.add("k");
    RoutingTable table = table_with({route("measurement", "two_parallel", "k")});
    struct Case {
        Answers answers;
        std::string message;
    };
    // "precision" is an option of the justification question and "differ" one of the claim
    // question; each is refused under the other. In the last modifier case but one, "dropout"
    // passes and "dropouts" after it is reported.
    const Case cases[] = {
        {answers("weight", "two_parallel"), "`weight` is not an option of the `outcome` question"},
        {answers("measurement", "Two_parallel"),
         "`Two_parallel` is not an option of the `comparison` question"},
        // No id is shared between questions.
        {answers("measurement", "two_parallel", "precision"),
         "`precision` is not an option of the `claim` question"},
        {answers("measurement", "two_parallel", std::nullopt, "differ"),
         "`differ` is not an option of the `justification` question"},
        {answers("measurement", "two_parallel", std::nullopt, std::nullopt, {"dropout", "dropouts"}),
         "`dropouts` is not an option of the `modifiers` question"},
        // Checked before the pair is looked up.
        {answers("binary", "paired", std::nullopt, std::nullopt, {"drop"}),
         "`drop` is not an option of the `modifiers` question"},
    };
    for (const Case& c : cases) {
        const auto resolution = table.resolve(c.answers, registry);
        ASSERT_FALSE(resolution) << json::to_compact(c.answers);
        EXPECT_EQ(resolution.error().message, c.message);
    }
    // The claim question stands at index 2. Without it even "differ" has nothing to match, and the
    // same message is given as for an unknown id.
    table.questions.erase(table.questions.begin() + 2);  // no claim question
    EXPECT_EQ(table.resolve(answers("measurement", "two_parallel", "differ"), registry).error().message,
              "`differ` is not an option of the `claim` question");
}

// The pair is looked up before the claim, the justification and the modifiers can have an effect,
// so they cannot change this refusal.
TEST(Resolve, APairWithoutARouteIsRefusedWithItsUnroutedSentenceWhateverTheOtherAnswers) {
    FakeRegistry registry;
    registry.add("survival-logrank-schoenfeld").meta.title = "Log-rank test (Schoenfeld)";
    registry.add("pilot-main-trial-ucl");
    // Of the two suggested methods only the log-rank test is registered, so the other is dropped
    // just as a missing alternative is. The routed pair is there to show that a table with routes
    // still refuses the pairs it lacks.
    const RoutingTable table = table_with(
        {route("measurement", "two_parallel", "k")},
        {Unrouted{"time_to_event", "paired", "No method compares survival within participants.",
                  {"survival-logrank-schoenfeld", "survival-paired-unbuilt"}}});
    // The second set of answers includes "heuristic", and the pilot method is registered, so a
    // resolver that turned to the heuristic before looking up the pair would recommend it here.
    for (const Answers& a :
         {answers("time_to_event", "paired"),
          answers("time_to_event", "paired", "equivalent", "heuristic", {"dropout", "rare_event"})}) {
        const Refusal r = refused(table, a, registry);
        EXPECT_EQ(r.because, "No method compares survival within participants.");
        EXPECT_EQ(r.suggest, (std::vector<Alternative>{
                                 {"survival-logrank-schoenfeld", "Log-rank test (Schoenfeld)"}}));
    }
    // Neither a route nor an unrouted entry: the labels, lower-cased.
    for (const Answers& a : {answers("binary", "paired"), answers("binary", "paired", std::nullopt, "heuristic")}) {
        // The sentence is put together from labels: "A yes/no event" becomes "a yes/no event"
        // inside it. With no entry for the pair there is nothing to suggest.
        const Refusal r = refused(table, a, registry);
        EXPECT_EQ(r.because,
                  "No method in this build sizes a yes/no event compared as the same participants "
                  "measured twice, or crossed over. The catalogue and its search are the way in.");
        EXPECT_TRUE(r.suggest.empty());
    }
}

// On a routed pair the heuristic justification replaces the route: kernel, alternatives and why
// come from the table's heuristic, and the route only shows that the pair is known.
TEST(Resolve, TheHeuristicJustificationLeadsToThePilotMethodsOnEveryRoutedPair) {
    FakeRegistry registry;
    registry.add("pilot-main-trial-ucl").meta.title = "Main trial from a pilot's upper confidence limit";
    registry.add("pilot-main-trial-nct").meta.title = "Main trial from the non-central t";
    // The route's override, refusals and absorptions play no part.
    Route r = route("measurement", "two_parallel", "k", {}, {{"dropout", "Refused."}, {"equivalent", "Refused."}});
    r.when = {by_modifier("dropout", "other")};
    const RoutingTable table = table_with({r});
    const std::string heuristic_consequence = table.option("justification", "heuristic")->consequence;

    // The claim and the modifier are not applied, so a second note lists them by label:
    // "equivalent" becomes "that the two are equivalent" and "dropout" becomes "expected dropout".
    // The target stays sample_size.
    const Recommendation rec = recommended(
        table, answers("measurement", "two_parallel", "equivalent", "heuristic", {"dropout"}), registry);
    EXPECT_EQ(rec.kernel_id, "pilot-main-trial-ucl");
    EXPECT_EQ(rec.title, "Main trial from a pilot's upper confidence limit");
    EXPECT_EQ(rec.alternatives, (std::vector<Alternative>{
                                    {"pilot-main-trial-nct", "Main trial from the non-central t"}}));
    EXPECT_EQ(rec.why, table.heuristic.why);
    EXPECT_TRUE(rec.modifiers.empty());
    EXPECT_TRUE(rec.choices.empty());
    EXPECT_EQ(rec.target, InferenceTarget::sample_size);
    EXPECT_EQ(rec.notes,
              (Ids{heuristic_consequence,
                   "The pilot's rules size the pilot whatever the main trial's design, so these "
                   "answers are not applied to it: that the two are equivalent, expected dropout. "
                   "They apply to the main trial, sized afterwards from the pilot's estimates."}));
    // With no claim and no modifiers there is nothing left unapplied, so the second note is
    // dropped. The claim taken by default is not listed, as nobody answered it.
    EXPECT_EQ(recommended(table, answers("measurement", "two_parallel", std::nullopt, "heuristic"), registry)
                  .notes,
              (Ids{heuristic_consequence}));

    // The pilot method is missing although the route's own "k" is present: the resolver reports an
    // error and does not fall back to the route.
    FakeRegistry without_pilot;
    without_pilot.add("k");
    const auto error = table.resolve(answers("measurement", "two_parallel", std::nullopt, "heuristic"), without_pilot);
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error().message, "heuristic method `pilot-main-trial-ucl` is not registered");
}

// Precision wins whenever the claim is "precise" or the justification is "precision". Otherwise
// "smallest_effect" gives detectable_effect and "resource_constraint" gives power, and the
// remaining cases size a sample.
TEST(Resolve, TheTargetFollowsTheClaimAndTheJustification) {
    FakeRegistry registry;
    registry.add("k");
    const RoutingTable table = table_with({route("measurement", "two_parallel", "k")});
    struct Case {
        std::optional<std::string> claim;
        std::optional<std::string> justification;
        InferenceTarget target;
    };
    // The combined rows fix the precedence. "precise" with "resource_constraint" gives precision
    // and not power, and "differ" with "precision" gives precision because the justification
    // replaces the claim.
    const Case cases[] = {
        {std::nullopt, std::nullopt, InferenceTarget::sample_size},
        {std::nullopt, "a_priori_power", InferenceTarget::sample_size},
        {"precise", std::nullopt, InferenceTarget::precision},
        {"differ", "smallest_effect", InferenceTarget::detectable_effect},
        {"equivalent", "smallest_effect", InferenceTarget::detectable_effect},
        {"precise", "smallest_effect", InferenceTarget::precision},
        {std::nullopt, "resource_constraint", InferenceTarget::power},
        {"precise", "resource_constraint", InferenceTarget::precision},
        {"differ", "precision", InferenceTarget::precision},
    };
    for (const Case& c : cases) {
        const Answers a = answers("measurement", "two_parallel", c.claim, c.justification);
        EXPECT_EQ(recommended(table, a, registry).target, c.target) << json::to_compact(a);
    }
}

// The precision justification puts "precise" in force in place of the answered claim, and
// overrides, target, frame and notes then follow the claim in force.
TEST(Resolve, ThePrecisionJustificationResolvesThePreciseClaimAndNotesAMarginItWillNotApply) {
    FakeRegistry registry;
    registry.add("means-two-sample-pooled");
    registry.add("means-two-sample-welch");
    Route r = route("measurement", "two_parallel", "means-two-sample-pooled");
    // The answer below is "non_inferior", so this override can be chosen only if the claim has
    // been replaced before the overrides are searched.
    r.when = {by_claim("precise", "means-two-sample-welch")};
    const RoutingTable table = table_with({r});
    const std::string precision_consequence = table.option("justification", "precision")->consequence;

    const Recommendation rec = recommended(
        table, answers("measurement", "two_parallel", "non_inferior", "precision"), registry);
    EXPECT_EQ(rec.kernel_id, "means-two-sample-welch");  // the override of the claim in force
    EXPECT_EQ(rec.target, InferenceTarget::precision);
    // "non_inferior" would switch the frame on and choose "non_inferiority". Both lists stay empty
    // because the replaced claim no longer counts.
    EXPECT_TRUE(rec.modifiers.empty());
    EXPECT_TRUE(rec.choices.empty());
    // The order is the lost margin first, then the consequence of the claim in force, then that of
    // the justification. The consequence of the answered claim is not among them, since it would
    // describe a test that is not done.
    EXPECT_EQ(rec.notes,
              (Ids{"The precision justification sizes the confidence interval's width; the margin "
                   "of 'that it is not worse by more than a given margin' is not applied to the "
                   "calculation — compare the interval with the margin in the protocol.",
                   precise_consequence, precision_consequence}));
    // A claim without a margin is replaced without a note.
    EXPECT_EQ(recommended(table, answers("measurement", "two_parallel", "differ", "precision"), registry)
                  .notes,
              (Ids{precise_consequence, precision_consequence}));
}

// Before falling back to "differ", the resolver looks at which claims the design refuses. If one
// is left, that one is taken and a note says so.
TEST(Resolve, AnUnansweredClaimIsTakenWhenTheDesignLeavesOnlyOne) {
    FakeRegistry registry;
    registry.add("prediction-development-binary");
    registry.add("means-one-sample");
    // Refusing the three margin claims leaves "differ" and "precise". Adding a refusal of "differ"
    // in the copy below leaves "precise" alone, which is what the prediction route needs.
    const Refusals margins = {{"superior_by_margin", "Margin."}, {"non_inferior", "Margin."}, {"equivalent", "Margin."}};
    Refusals all_but_precise = margins;
    all_but_precise["differ"] = "A prediction model is not sized to a test.";
    Route prediction = route("binary", "prediction_model", "prediction-development-binary", {}, all_but_precise);
    // Refuses one claim and leaves several, so there is no single claim to take.
    Route differ_only = route("binary", "one_group", "means-one-sample", {}, {{"differ", "Not a difference."}});
    // The override's refusals count with the route's.
    Route split = route("binary", "two_parallel", "means-one-sample", {}, {{"differ", "Not a difference."}});
    // The route refuses "differ" and this override refuses the three margin claims. Together they
    // leave "precise", but only when "smallest_effect" is answered and the override is chosen.
    split.when = {by_justification("smallest_effect", "means-one-sample")};
    split.when[0].refuse = margins;
    const RoutingTable table = table_with({prediction, differ_only, split});

    // The target changes with the claim: "precise" gives precision where an unanswered claim would
    // otherwise size a sample for a test. The note about the claim comes before the claim's own
    // consequence.
    const Recommendation taken = recommended(table, answers("binary", "prediction_model"), registry);
    EXPECT_EQ(taken.target, InferenceTarget::precision);
    EXPECT_EQ(taken.notes,
              (Ids{"No claim was answered; this design makes one claim, 'that the estimate is "
                   "precise enough', and the path takes it.",
                   precise_consequence}));
    // "smallest_effect" alone would give detectable_effect. Once "precise" is taken as the one
    // claim left, the target is precision, as in the table of targets above.
    EXPECT_EQ(recommended(table, answers("binary", "two_parallel", std::nullopt, "smallest_effect"), registry)
                  .target,
              InferenceTarget::precision);
    // Several claims left: "differ" stays and is refused; an answered claim is never replaced.
    EXPECT_EQ(refused(table, answers("binary", "one_group"), registry).because, "Not a difference.");
    // The same design as above, but with "differ" answered: an explicit claim runs into its
    // refusal although "precise" is the only one the design admits.
    EXPECT_EQ(refused(table, answers("binary", "prediction_model", "differ"), registry).because,
              "A prediction model is not sized to a test.");
    // Without "smallest_effect" the override is not chosen, so its refusals do not count. Several
    // claims remain, "differ" is taken and the route refuses it.
    EXPECT_EQ(refused(table, answers("binary", "two_parallel"), registry).because, "Not a difference.");
}

// A margin claim is carried out by the "frame" modifier together with a choice for "frame". The
// method must admit that modifier, unless the entry absorbs the claim and so needs no frame.
TEST(Resolve, AMarginClaimSwitchesTheFrameOnUnlessTheEntryAbsorbsIt) {
    FakeRegistry registry;
    registry.add("proportions-two-sample-z").meta.title = "Two proportions, z test";
    auto& no_frame = registry.add("categorical-chi-square-independence");
    no_frame.meta.title = "Chi-square test of independence";
    // Leaves "frame" out of what the method admits, which a margin claim needs. The method serves
    // two routes below, one that absorbs "equivalent" and one that does not.
    no_frame.admitted = {"dropout"};
    registry.add("proportions-two-sample-risk-ratio");
    const RoutingTable table = table_with(
        {route("binary", "two_parallel", "proportions-two-sample-z"),
         route("categorical", "two_parallel", "categorical-chi-square-independence",
               {"proportions-two-sample-risk-ratio"}),
         route("binary", "dose_escalation", "categorical-chi-square-independence", {}, {},
               {"differ", "equivalent"})});

    // Claim ids and frame values differ: "non_inferior" becomes "non_inferiority",
    // "superior_by_margin" becomes "superiority_margin" and "equivalent" becomes "equivalence".
    const Recommendation framed =
        recommended(table, answers("binary", "two_parallel", "non_inferior"), registry);
    EXPECT_EQ(framed.modifiers, (Ids{"frame"}));
    EXPECT_EQ(framed.modifier_titles, (Ids{"Title of modifier frame"}));
    EXPECT_EQ(framed.choices, (IdMap<std::string>{{"frame", "non_inferiority"}}));
    EXPECT_EQ(framed.notes, (Ids{non_inferior_consequence}));
    EXPECT_EQ(recommended(table, answers("binary", "two_parallel", "superior_by_margin"), registry).choices,
              (IdMap<std::string>{{"frame", "superiority_margin"}}));
    EXPECT_EQ(recommended(table, answers("binary", "two_parallel", "equivalent"), registry).choices,
              (IdMap<std::string>{{"frame", "equivalence"}}));

    // The refusal names the method by its title and the claim by its label, so both reach the
    // user. Recommending the method without the frame would drop the margin in silence.
    const Refusal no_margin =
        refused(table, answers("categorical", "two_parallel", "non_inferior"), registry);
    EXPECT_EQ(no_margin.because,
              "Chi-square test of independence does not take a margin: that it is not worse by "
              "more than a given margin is tested only as a difference in this build. The "
              "catalogue's search lists the methods that do.");
    // The suggestion is the route's alternative; the resolver passes it on as the table lists it,
    // provided it is registered.
    EXPECT_EQ(suggested(no_margin), (Ids{"proportions-two-sample-risk-ratio"}));

    // Absorbed: no frame, and no consequence noted, whether answered or taken as "differ".
    for (const Answers& a : {answers("binary", "dose_escalation", "equivalent"),
                             answers("binary", "dose_escalation")}) {
        // This route uses the very method that does not admit "frame", yet "equivalent" is
        // recommended: absorbing the claim skips the check. An absorbed claim also adds no note,
        // unlike an absorbed modifier option, which is still noted.
        const Recommendation absorbed = recommended(table, a, registry);
        EXPECT_TRUE(absorbed.modifiers.empty()) << json::to_compact(a);
        EXPECT_TRUE(absorbed.choices.empty());
        EXPECT_TRUE(absorbed.notes.empty());
    }
}

// A preset maps an answered option id to choices for the method, and these end up in one map with
// the choice the frame sets.
TEST(Resolve, PresetsComeFromTheChosenEntryOrElseTheRouteAndAreNeverMerged) {
    FakeRegistry registry;
    registry.add("proportions-two-sample-z");
    registry.add("regression-logistic");
    Route r = route("binary", "two_parallel", "proportions-two-sample-z", {}, {}, {"dropout"});
    // Two option ids have presets: a claim, with two choices, and a modifier option that this
    // route also absorbs.
    r.preset = {{"non_inferior", {{"variance", "score"}, {"tails", "one_sided"}}},
                {"dropout", {{"dropout_scale", "fraction"}}}};
    r.when = {by_modifier("baseline_covariate", "regression-logistic")};
    r.when[0].preset = {{"non_inferior", {{"variance", "wald"}}}};
    const RoutingTable table = table_with({r});

    // Three entries result: "variance" and "tails" from the route's preset and "frame" from the
    // margin claim itself. With "differ", which has no preset, the map is empty.
    EXPECT_EQ(recommended(table, answers("binary", "two_parallel", "non_inferior"), registry).choices,
              (IdMap<std::string>{{"frame", "non_inferiority"}, {"tails", "one_sided"}, {"variance", "score"}}));
    EXPECT_TRUE(recommended(table, answers("binary", "two_parallel", "differ"), registry).choices.empty());
    // The chosen override has its own preset for "non_inferior", so "variance" is "wald". The
    // route's "tails" is gone as well, where a merge would have kept "one_sided" from a preset
    // meant for another method.
    EXPECT_EQ(recommended(table, answers("binary", "two_parallel", "non_inferior", std::nullopt, {"baseline_covariate"}), registry)
                  .choices,
              (IdMap<std::string>{{"frame", "non_inferiority"}, {"variance", "wald"}}));
    // A modifier option's preset applies even when the option is absorbed.
    const Recommendation absorbed =
        recommended(table, answers("binary", "two_parallel", std::nullopt, std::nullopt, {"dropout"}), registry);
    EXPECT_EQ(absorbed.choices, (IdMap<std::string>{{"dropout_scale", "fraction"}}));
    EXPECT_TRUE(absorbed.modifiers.empty());
    EXPECT_EQ(absorbed.notes, (Ids{differ_consequence, dropout_consequence}));
}

// The choice of the sides of a method's test, by default on the side given.
ParamSpec tails_param(std::string fallback) {
    // Starts from a real-valued parameter to get the remaining fields filled, then turns it into a
    // choice of two.
    ParamSpec spec = ParamSpec::real("tails", "Sides", "", Dimension::dimensionless, Bounds{});
    spec.param_type = ParamType{ParamType::Choice{{ChoiceOption::make("two_sided", "Two-sided", ""),
                                                   ChoiceOption::make("one_sided", "One-sided", "")}}};
    // A choice has no unit, so the units that belong to a real number are removed along with the
    // type. The default value is replaced below for the same reason.
    spec.unit_choices.clear();
    spec.default_unit.reset();
    spec.default_value = ParamValue::choice(std::move(fallback));
    return spec;
}

// Which wording is used depends on the sides in force. A preset of "tails" comes first, then the
// default of the method's own "tails" parameter, then the entry's one_sided flag; without these
// the test is two-sided.
TEST(Resolve, ATestOfNoDifferenceIsNotedWithTheSidesOfTheMethodsOwnTest) {
    const std::string one_sided =
        "The test is one-sided at the significance level you set, and the smallest difference worth "
        "detecting is what the power is computed for.";
    FakeRegistry registry;
    registry.add("phase2-simon-two-stage");
    // The fallback given to tails_param is what the note must follow when the answers preset
    // nothing. The first and the last method have no such parameter, so for them the entry
    // decides.
    registry.add("proportions-one-sample-z").declared.params.push_back(tails_param("one_sided"));
    registry.add("means-two-sample-pooled").declared.params.push_back(tails_param("two_sided"));
    registry.add("rates-one-poisson");
    Route by_construction = route("binary", "single_arm_early_stopping", "phase2-simon-two-stage");
    by_construction.one_sided = true;
    // A method's own choice of sides decides over its entry.
    Route chosen = route("binary", "one_group", "proportions-one-sample-z");
    chosen.one_sided = true;
    Route preset = route("measurement", "two_parallel", "means-two-sample-pooled");
    // This method is two-sided by default, and the preset for "differ" turns it to "one_sided".
    // Its route leaves the flag alone, so the note can only come from the preset.
    preset.preset = {{"differ", {{"tails", "one_sided"}}}};
    Route plain = route("count_rate", "one_group", "rates-one-poisson");
    const RoutingTable table = table_with({by_construction, chosen, preset, plain});
    const auto notes = [&](std::string outcome, std::string comparison, std::optional<std::string> claim) {
        return recommended(table, answers(std::move(outcome), std::move(comparison), std::move(claim)), registry).notes;
    };
    // Runs with the claim unanswered and with "differ" answered. Both must agree, so a claim taken
    // by default picks up the preset of "differ" just as an answered one does.
    for (const std::optional<std::string>& claim : {std::optional<std::string>(), std::optional<std::string>("differ")}) {
        EXPECT_EQ(notes("binary", "single_arm_early_stopping", claim), (Ids{one_sided}));
        EXPECT_EQ(notes("binary", "one_group", claim), (Ids{one_sided}));
        EXPECT_EQ(notes("measurement", "two_parallel", claim), (Ids{one_sided}));
        EXPECT_EQ(notes("count_rate", "one_group", claim), (Ids{differ_consequence}));
    }
    // The registry keeps methods in the order added, so index 1 is proportions-one-sample-z. Its
    // default is now two-sided while its route still says one_sided, and the note follows the
    // method.
    registry.methods[1]->declared.params.back() = tails_param("two_sided");
    EXPECT_EQ(notes("binary", "one_group", std::nullopt), (Ids{differ_consequence}));
}

// One override at most is chosen. The kind of trigger is compared first, and the written order
// settles ties within a kind.
TEST(Resolve, OverridesAreChosenByModifierThenClaimThenJustificationEachInWrittenOrder) {
    FakeRegistry registry;
    for (const char* id : {"pooled", "welch", "ancova", "mmrm", "exponential"})
        registry.add(id);
    Route r = route("measurement", "two_parallel", "pooled", {"welch"});
    // The claim override is written before the modifier ones so that written order and precedence
    // disagree. The "ancova" entry absorbs "repeated_measures", and the case that answers both
    // modifiers still ends in a recommendation.
    r.when = {by_claim("precise", "welch", {"pooled"}),
              by_modifier("baseline_covariate", "ancova", {}, {}, {"repeated_measures"}),
              by_justification("smallest_effect", "exponential"),
              by_modifier("repeated_measures", "mmrm")};
    const RoutingTable table = table_with({r});
    struct Case {
        Answers answers;
        std::string kernel;
    };
    // "precise" with "smallest_effect" has two candidates, and the claim wins: "welch". With
    // "differ" no claim override matches, so the justification gives "exponential". With
    // "repeated_measures" added to "smallest_effect", the modifier wins: "mmrm". Later checks use
    // these rows by index, so new rows belong at the end.
    const Case cases[] = {
        {answers("measurement", "two_parallel"), "pooled"},
        {answers("measurement", "two_parallel", "precise"), "welch"},
        {answers("measurement", "two_parallel", std::nullopt, "precision"), "welch"},
        {answers("measurement", "two_parallel", "precise", "smallest_effect"), "welch"},
        {answers("measurement", "two_parallel", "differ", "smallest_effect"), "exponential"},
        // A modifier override wins over an earlier-written claim override …
        {answers("measurement", "two_parallel", "precise", std::nullopt, {"baseline_covariate"}), "ancova"},
        // … and among modifier overrides the first written wins, whatever the answers' order.
        {answers("measurement", "two_parallel", std::nullopt, std::nullopt, {"repeated_measures", "baseline_covariate"}),
         "ancova"},
        {answers("measurement", "two_parallel", std::nullopt, "smallest_effect", {"repeated_measures"}), "mmrm"},
    };
    for (const Case& c : cases) {
        const Recommendation rec = recommended(table, c.answers, registry);
        EXPECT_EQ(rec.kernel_id, c.kernel) << json::to_compact(c.answers);
        // The reason shown comes from the chosen entry. Only "pooled" is the route's own kernel,
        // and the helpers build the overrides' sentences from their kernel ids.
        EXPECT_EQ(rec.why, c.kernel == "pooled" ? "Why the route." : "Why " + c.kernel + ".");
    }
    // The chosen entry's own list, even when empty, replaces the route's.
    EXPECT_TRUE(recommended(table, cases[5].answers, registry).alternatives.empty());
    // Row 1 chose "welch", whose own list is "pooled"; the route's list would have named the
    // chosen method itself as an alternative.
    EXPECT_EQ(recommended(table, cases[1].answers, registry).alternatives,
              (std::vector<Alternative>{{"pooled", "Title of pooled"}}));
    // The trigger passes without a note of its own.
    EXPECT_EQ(recommended(table, cases[6].answers, registry).notes,
              (Ids{differ_consequence,
                   table.option("modifiers", "repeated_measures")->consequence}));
}

// Several answers of one path may be refused, and the user sees a single sentence. Within the
// modifiers the order is the one answered, not the order of the refusal map.
TEST(Resolve, TheFirstRefusedAnswerEndsThePathInClaimJustificationModifierOrder) {
    FakeRegistry registry;
    for (const char* id : {"pooled", "welch", "ancova"})
        registry.add(id);
    Route r = route("measurement", "two_parallel", "pooled", {"welch"},
                    {{"differ", "R differ"}, {"smallest_effect", "R effect"}, {"dropout", "R dropout"},
                     {"nonadherence", "R nonadherence"}});
    // Has its own sentence for "dropout" but none for "nonadherence", so the cases show both the
    // override's refusal and the fall back to the route's. "missing" is not registered and must
    // not be suggested.
    r.when = {by_modifier("baseline_covariate", "ancova", {"pooled", "missing"}, {{"dropout", "O dropout"}})};
    const RoutingTable table = table_with({r});
    struct Case {
        Answers answers;
        std::string because;
        Ids suggest;
    };
    // In the first two cases claim, justification and modifier are all refused, and the claim's
    // sentence wins, even when "differ" was only taken by default. "equivalent" is not refused,
    // which lets the later answers be reached. The last case takes its sentence from the route but
    // its suggestions from the override, as the override is the entry chosen.
    const Case cases[] = {
        {answers("measurement", "two_parallel", "differ", "smallest_effect", {"dropout"}), "R differ", {"welch"}},
        {answers("measurement", "two_parallel", std::nullopt, "smallest_effect", {"dropout"}), "R differ", {"welch"}},
        {answers("measurement", "two_parallel", "equivalent", "smallest_effect", {"dropout"}), "R effect", {"welch"}},
        {answers("measurement", "two_parallel", "equivalent", std::nullopt, {"nonadherence", "dropout"}),
         "R nonadherence", {"welch"}},
        // The chosen override's refusal before the route's, its alternatives suggested.
        {answers("measurement", "two_parallel", "equivalent", std::nullopt, {"baseline_covariate", "dropout"}),
         "O dropout", {"pooled"}},
        {answers("measurement", "two_parallel", "equivalent", std::nullopt, {"baseline_covariate", "nonadherence"}),
         "R nonadherence", {"pooled"}},
    };
    for (const Case& c : cases) {
        const Refusal refusal = refused(table, c.answers, registry);
        EXPECT_EQ(refusal.because, c.because) << json::to_compact(c.answers);
        EXPECT_EQ(suggested(refusal), c.suggest) << json::to_compact(c.answers);
    }
}

// A modifier option ends in one of three ways: its modifier is switched on, the entry absorbs it,
// or the path is refused. The first and the second both leave a note.
TEST(Resolve, ModifierOptionsSwitchTheirModifiersOnOrAreRefusedInTheOrderAnswered) {
    FakeRegistry registry;
    registry.add("k").meta.title = "Two-sample t test";
    auto& narrow = registry.add("narrow");
    narrow.meta.title = "McNemar's test";
    // Admits "multiplicity" but not "dropout", so of two answered options the first passes and the
    // second is refused.
    narrow.admitted = {"frame", "multiplicity"};
    registry.add("gs");
    // Declared with "fdr" first. The registry looks the pair up in both directions, so the order
    // of the answers does not matter.
    registry.declare_conflict("fdr", "multiplicity", "both would own the level each test runs at");
    registry.declare_conflict("dropout", "frame", "a reason");
    Route gs = route("measurement", "paired", "k");
    gs.when = {by_modifier("interim_look", "gs")};
    // The first route absorbs "multiple_tests". The "several_groups" route uses the same kernel
    // without absorbing it, which lets the conflict with "many_features" come to light there.
    const RoutingTable table = table_with(
        {route("measurement", "two_parallel", "k", {}, {}, {"multiple_tests"}),
         route("binary", "paired", "narrow", {"k"}), route("measurement", "several_groups", "k"),
         gs});
    const auto option = [&table](std::string_view id) { return *table.option("modifiers", id); };

    const Recommendation on = recommended(
        table,
        answers("measurement", "two_parallel", "non_inferior", std::nullopt,
                {"unequal_allocation", "nonadherence", "unequal_allocation", "multiple_tests"}),
        registry);
    // "frame" comes first because the claim is handled before the modifiers, then "allocation" and
    // "nonadherence" as answered. The option ids differ from the modifiers they switch on:
    // "unequal_allocation" gives "allocation".
    EXPECT_EQ(on.modifiers, (Ids{"frame", "allocation", "nonadherence"}));
    EXPECT_EQ(on.modifier_titles, (Ids{"Title of modifier frame", "Title of modifier allocation",
                                       "Title of modifier nonadherence"}));
    // Answered twice: switched on once, noted twice; absorbed: noted, not switched on.
    EXPECT_EQ(on.notes, (Ids{non_inferior_consequence, option("unequal_allocation").consequence,
                             option("nonadherence").consequence,
                             option("unequal_allocation").consequence,
                             option("multiple_tests").consequence}));

    // A modifier option that triggers an override still switches its modifier on.
    EXPECT_EQ(recommended(table, answers("measurement", "paired", std::nullopt, std::nullopt, {"interim_look"}), registry)
                  .modifiers,
              (Ids{"group_sequential"}));

    struct Case {
        Answers answers;
        std::string because;
    };
    // In the second case "fdr" and "multiplicity" clash although an unrelated modifier stands
    // between them, so a new modifier is checked against those already on and not just the last.
    // In the third, the frame comes from a claim and has no option label, so its id is shown. The
    // last two differ by whether an override was chosen: if so, the sentence names the answer that
    // led there and the method it led to.
    const Case cases[] = {
        {answers("binary", "paired", std::nullopt, std::nullopt, {"multiple_tests", "dropout"}),
         "McNemar's test does not take the `dropout` modifier, so the Navigator will not switch it "
         "on and will not size the design without it. " + dropout_consequence},
        {answers("measurement", "several_groups", std::nullopt, std::nullopt,
                 {"many_features", "unequal_allocation", "multiple_tests"}),
         "many features tested at once and several primary tests cannot both shape one design: both "
         "would own the level each test runs at. Choose the one the analysis will use."},
        {answers("measurement", "two_parallel", "equivalent", std::nullopt, {"dropout"}),
         "frame and expected dropout cannot both shape one design: a reason. Choose the one the "
         "analysis will use."},
        {answers("measurement", "two_parallel", std::nullopt, std::nullopt, {"dropout", "rare_event"}),
         "There is no method in this build for two-sample t test with an unusually small expected "
         "event rate. " + option("rare_event").consequence},
        {answers("measurement", "paired", std::nullopt, std::nullopt, {"rare_event", "interim_look"}),
         "A planned interim look leads to title of gs, which has nothing for an unusually small "
         "expected event rate: no method in this build combines the two. Keep the one the trial "
         "has, and size the other question separately."},
    };
    for (const Case& c : cases) {
        const Refusal refusal = refused(table, c.answers, registry);
        EXPECT_EQ(refusal.because, c.because) << json::to_compact(c.answers);
    }
    // A method that does not admit the modifier is refused with the route's alternatives, here
    // "k", which does admit it.
    EXPECT_EQ(suggested(refused(table, cases[0].answers, registry)), (Ids{"k"}));
}

// The target follows from the answers and the method has to offer it. If it does not, the path is
// refused with the method's own reason.
TEST(Resolve, TheTargetMustBeOneTheMethodOffers) {
    FakeRegistry registry;
    auto& method = registry.add("k");
    method.meta.title = "Dunnett's many-to-one comparison";
    // A target may be listed more than once. For precision, the first of the two reasons is shown.
    // For detectable_effect, a later entry that is available outweighs the earlier one that is
    // not. Power is not listed at all.
    method.declared.targets = {
        TargetAvailability{InferenceTarget::sample_size, true, std::nullopt},
        TargetAvailability{InferenceTarget::precision, false, "this design sizes no interval."},
        TargetAvailability{InferenceTarget::precision, false, "a second reason."},
        TargetAvailability{InferenceTarget::detectable_effect, false, "no effect search."},
        TargetAvailability{InferenceTarget::detectable_effect, true, std::nullopt},
    };
    registry.add("alt");
    const RoutingTable table = table_with({route("measurement", "several_groups", "k", {"alt"})});
    const Refusal precision = refused(table, answers("measurement", "several_groups", "precise"), registry);
    // "precise" asks for the target precision, which the sentence spells out as the size that
    // gives an interval its width. The reason keeps its own full stop.
    EXPECT_EQ(precision.because,
              "Dunnett's many-to-one comparison cannot solve for the size that gives a confidence "
              "interval its width: this design sizes no interval. The catalogue's search lists the "
              "methods that can.");
    EXPECT_EQ(suggested(precision), (Ids{"alt"}));
    // An unlisted target counts as not available. With no reason to quote, the place of the reason
    // stays empty and two spaces follow the colon.
    EXPECT_EQ(refused(table, answers("measurement", "several_groups", std::nullopt, "resource_constraint"), registry)
                  .because,
              "Dunnett's many-to-one comparison cannot solve for the power at a given size:  The "
              "catalogue's search lists the methods that can.");
    // The unavailable entry comes first in the list, so stopping at the first match would refuse
    // this path.
    EXPECT_EQ(recommended(table, answers("measurement", "several_groups", std::nullopt, "smallest_effect"), registry)
                  .target,
              InferenceTarget::detectable_effect);
}

// The table's refusals need nothing from the chosen method, so they are given before it is looked
// up. A design the table refuses is therefore answered even if its method is not registered.
TEST(Resolve, AChosenMethodTheCatalogueDoesNotHoldIsAnErrorAfterTheTablesRefusals) {
    FakeRegistry registry;
    registry.add("alt");
    // Only "alt" is registered. It is not recommended in place of the missing kernel.
    const RoutingTable table = table_with(
        {route("measurement", "two_parallel", "means-two-sample-pooled", {"alt"}, {{"rare_event", "Rare."}})});
    const auto error = table.resolve(answers("measurement", "two_parallel"), registry);
    ASSERT_FALSE(error);
    EXPECT_EQ(error.error().message, "method `means-two-sample-pooled` is not registered");
    // The page names the method and tells what it is from the route.
    EXPECT_EQ(error.error().missing_kernel, "means-two-sample-pooled");
    // The error carries the entry's own explanation, since there is no registered method to take a
    // title from.
    EXPECT_EQ(error.error().why, table.routes.front().why);
    // The same route with the same missing method, but "rare_event" is refused by the table, so
    // the result is a refusal and not an error.
    EXPECT_EQ(refused(table, answers("measurement", "two_parallel", std::nullopt, std::nullopt, {"rare_event"}), registry)
                  .because,
              "Rare.");
}

// Two sources of text meet in one sentence: the resolver's own message is looked up when
// resolving, while the labels inside it were translated when the table was localized.
TEST(Resolve, ItsOwnTextsAreInTheCallersLanguageAndTheTablesInTheLanguageItWasLocalisedTo) {
    FakeRegistry registry;
    const i18n::ScopedCatalogue french(
        "navigator--resolve--unrouted = Aucune méthode de cette version ne dimensionne { $outcome } "
        "comparé selon { $comparison }.\n"
        "navigator--question--outcome--option--binary--label = Un événement oui/non\n"
        "navigator--question--comparison--option--paired--label = Les mêmes participants mesurés deux fois\n"
        "navigator--error--not-an-option = `{ $answer }` n’est pas une option de la question `{ $question }`\n");
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    // With no routes and no unrouted entries, each valid pair ends in the general sentence, which
    // is built from two labels. Localizing has to come after French is set.
    const RoutingTable table = RoutingTable::localized(table_with({}));
    // "Un événement oui/non" and "Les mêmes participants" begin with a small letter inside the
    // sentence, so the lowering applies to translated labels too.
    EXPECT_EQ(refused(table, answers("binary", "paired"), registry).because,
              "Aucune méthode de cette version ne dimensionne un événement oui/non comparé selon "
              "les mêmes participants mesurés deux fois.");
    // Answers are given by id in either language: "binaire" is no id, although the label is
    // French. The question is also named by its id, `outcome`, in the translated message.
    EXPECT_EQ(table.resolve(answers("binaire", "paired"), registry).error().message,
              "`binaire` n’est pas une option de la question `outcome`");
}

}  // namespace
}  // namespace sorvelt
