// The shipped routing table against the catalogue: every method it names is
// one of the planned ids, each accounted for once; every path of answers
// ends in a recommendation or a refusal the table wrote, never a navigator
// error; the table's worked paths; and its answers through the real facade,
// where most of the catalogue is not built yet.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "core/navigator/requests.hpp"
#include "core/navigator/tests/fake_registry.hpp"
#include "methods/catalogue_plan.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

using navigator_testing::FakeRegistry;
using Ids = std::vector<std::string>;

// A function-local static, so the shipped table is built once, on first use. The tests and helpers
// share that one object, and the Route references that route_of returns point into it and stay
// valid between calls.
const RoutingTable& english_table() {
    static const RoutingTable table = RoutingTable::shipped();
    return table;
}

// A registry holding every planned id, each admitting every modifier and
// offering every target: what the table asks of the finished catalogue.
const FakeRegistry& whole_catalogue() {
    // Built by a lambda called on the spot, which lets the registry be filled in a loop and still
    // be const afterwards. With every planned id present, no path can fail for want of a method,
    // so what the tests see comes from the table.
    static const FakeRegistry registry = [] {
        FakeRegistry r;
        for (const PlannedMethod& planned : catalogue_plan())
            r.add(std::string(planned.id));
        return r;
    }();
    return registry;
}

// Sorts the table's ids into recommended, suggested and search-only, then compares their union
// with the plan. The counts fit together: 128 recommended, 3 that are suggested and never
// recommended, and 59 search-only make 190 planned ids. Adding a method to the plan or moving one
// in the table means changing the matching count here.
TEST(RoutingTableCatalogue, EveryMethodItNamesIsPlannedAndEveryPlannedMethodIsNamedOnce) {
    std::set<std::string> planned;
    for (const PlannedMethod& p : catalogue_plan())
        planned.insert(std::string(p.id));
    const RoutingTable& t = english_table();
    std::set<std::string> recommended, kernels, suggested, search_only;
    // A kernel goes into both sets, an alternative only into `recommended`. That is why `kernels`
    // is the smaller set: of the 128 recommended ids, 69 are the first choice somewhere and the
    // other 59 appear only as alternatives.
    const auto recommend = [&](const std::string& kernel, const Ids& alternatives) {
        recommended.insert(kernel);
        kernels.insert(kernel);
        recommended.insert(alternatives.begin(), alternatives.end());
    };
    for (const Route& r : t.routes) {
        recommend(r.kernel, r.alternatives);
        for (const Override& w : r.when)
            recommend(w.kernel, w.alternatives);
    }
    recommend(t.heuristic.kernel, t.heuristic.alternatives);
    for (const Unrouted& u : t.unrouted)
        suggested.insert(u.suggest.begin(), u.suggest.end());
    for (const SearchOnly& s : t.search_only) {
        // insert reports false in `second` when the id is already there, so a repeated search-only
        // entry is caught here; the set alone would hide it.
        EXPECT_TRUE(search_only.insert(s.kernel).second) << s.kernel << " listed twice";
        EXPECT_FALSE(s.because.empty()) << s.kernel;
    }
    for (const auto* group : {&recommended, &suggested, &search_only}) {
        for (const std::string& id : *group)
            EXPECT_TRUE(planned.contains(id)) << id << " is no method id of the catalogue";
    }
    EXPECT_EQ(recommended.size(), 128u);
    EXPECT_EQ(kernels.size(), 69u);
    EXPECT_EQ(suggested.size(), 33u);
    // Of the 33 suggested ids, 30 are also recommended by some route. The remaining three can be
    // reached only through the suggestions of a refusal, so they are listed by name.
    std::set<std::string> only_suggested;
    for (const std::string& id : suggested) {
        if (!recommended.contains(id)) only_suggested.insert(id);
    }
    EXPECT_EQ(only_suggested, (std::set<std::string>{"diagnostic-mrmc", "pharma-dose-response-survival",
                                                     "reference-interval-regression"}));
    EXPECT_EQ(search_only.size(), 59u);
    std::set<std::string> named = recommended;
    named.insert(suggested.begin(), suggested.end());
    // Runs before the search-only ids join `named`; after that insertion every one of them would
    // be found and the check would fail for each.
    for (const std::string& id : search_only)
        EXPECT_FALSE(named.contains(id)) << id << " is search-only and named elsewhere";
    named.insert(search_only.begin(), search_only.end());
    // Equality of sets works in both directions: an id the plan lacks fails, and so does a planned
    // id the table never names.
    EXPECT_EQ(named, planned);
}

// Every sentence with which the table itself refuses a path.
std::set<std::string> table_sentences(const RoutingTable& t) {
    // Refusal sentences live in three places: a route's own refusals, those of its overrides, and
    // the single reason of an unrouted pair. A new place for them in the table has to be collected
    // here too, or the path test will reject its sentences.
    std::set<std::string> out;
    for (const Route& r : t.routes) {
        for (const auto& [id, sentence] : r.refuse)
            out.insert(sentence);
        for (const Override& w : r.when) {
            for (const auto& [id, sentence] : w.refuse)
                out.insert(sentence);
        }
    }
    for (const Unrouted& u : t.unrouted)
        out.insert(u.because);
    return out;
}

// Walks the product of all outcomes, comparisons, claims and justifications with at most one
// modifier. Combinations of two or more modifiers are not walked here; TheTablesWorkedPaths
// samples a few of them.
TEST(RoutingTableCatalogue, EveryPathEndsInARecommendationOrARefusalTheTableWrote) {
    const RoutingTable& t = english_table();
    const std::set<std::string> sentences = table_sentences(t);
    const auto ids_of = [&t](std::string_view question, bool with_none) {
        std::vector<std::optional<std::string>> out;
        // An empty optional stands for a question left unanswered. Outcome and comparison are
        // asked for without it, which is what makes dereferencing them in the Answers below valid.
        if (with_none) out.emplace_back();
        for (const Option_& o : t.question(question)->options)
            out.emplace_back(o.id);
        return out;
    };
    std::size_t paths = 0, recommendations = 0;
    for (const auto& outcome : ids_of("outcome", false)) {
        for (const auto& comparison : ids_of("comparison", false)) {
            for (const auto& claim : ids_of("claim", true)) {
                for (const auto& justification : ids_of("justification", true)) {
                    for (const auto& modifier : ids_of("modifiers", true)) {
                        const Answers a{*outcome, *comparison, claim, justification,
                                        modifier ? Ids{*modifier} : Ids{}};
                        const auto resolution = t.resolve(a, whole_catalogue());
                        ++paths;
                        // An ASSERT rather than an EXPECT: it stops at the first bad path instead
                        // of printing thousands, and it keeps the next line from dereferencing a
                        // failed resolution.
                        ASSERT_TRUE(resolution) << json::to_compact(a) << ": " << resolution.error().message;
                        if (const auto* refusal = std::get_if<Refusal>(&*resolution)) {
                            ASSERT_TRUE(sentences.contains(refusal->because))
                                << json::to_compact(a) << ": " << refusal->because;
                        } else {
                            ++recommendations;
                        }
                    }
                }
            }
        }
    }
    // 110 pairs of outcome and comparison, five claims or none, five justifications or none, and
    // fourteen modifiers or none: 59,400 paths. Adding an option to any question changes this
    // product.
    EXPECT_EQ(paths, 110u * 6 * 6 * 15);
    // Without this, a table that refused every path in its own words would pass.
    EXPECT_GT(recommendations, 0u);
}

// Resolves against the whole catalogue and insists on a recommendation. ASSERT cannot be used in a
// function that returns a value, so a failure is recorded with EXPECT and an empty Recommendation
// goes back to the caller.
Recommendation recommended(const Answers& a) {
    const auto resolution = english_table().resolve(a, whole_catalogue());
    EXPECT_TRUE(resolution && std::holds_alternative<Recommendation>(*resolution))
        << json::to_compact(a) << ": "
        << (resolution ? json::to_compact(*resolution) : resolution.error().message);
    return resolution && std::holds_alternative<Recommendation>(*resolution)
               ? std::get<Recommendation>(*resolution)
               : Recommendation{};
}

Refusal refused(const Answers& a) {
    const auto resolution = english_table().resolve(a, whole_catalogue());
    EXPECT_TRUE(resolution && std::holds_alternative<Refusal>(*resolution))
        << json::to_compact(a) << ": "
        << (resolution ? json::to_compact(*resolution) : resolution.error().message);
    return resolution && std::holds_alternative<Refusal>(*resolution) ? std::get<Refusal>(*resolution)
                                                                      : Refusal{};
}

// Keeps the order of the list, so comparing its result with an Ids literal also checks the order
// in which the table suggests the methods.
Ids ids_of(const std::vector<Alternative>& list) {
    Ids out;
    for (const Alternative& a : list)
        out.push_back(a.kernel_id);
    return out;
}

const Route& route_of(std::string_view outcome, std::string_view comparison) {
    for (const Route& r : english_table().routes) {
        if (r.outcome == outcome && r.comparison == comparison) return r;
    }
    // The function returns a reference and has nothing to refer to when no route matches. Throwing
    // makes a mistyped pair, or one that is unrouted, fail the calling test at once.
    throw std::logic_error("no route");
}

TEST(RoutingTableCatalogue, TheTablesWorkedPaths) {
    const RoutingTable& t = english_table();
    // Takes the expected sentence from the table, so rewording a consequence does not break the
    // test. The question and the option must both exist, since the result of the lookup is
    // dereferenced unchecked.
    const auto consequence = [&t](std::string_view question, std::string_view id) {
        return t.option(question, id)->consequence;
    };

    // The plain parallel design.
    const Recommendation plain = recommended({"measurement", "two_parallel", {}, {}, {}});
    EXPECT_EQ(plain.kernel_id, "means-two-sample-pooled");
    EXPECT_EQ(plain.target, InferenceTarget::sample_size);
    EXPECT_TRUE(plain.modifiers.empty() && plain.choices.empty());
    // The claim was left blank, yet the note is the one for "differ": on this route an unanswered
    // claim is treated as a test of difference.
    EXPECT_EQ(plain.notes, (Ids{consequence("claim", "differ")}));

    // A margin on two proportions keeps the z test and presets the score variance.
    const Recommendation margin = recommended({"binary", "two_parallel", "non_inferior", {}, {}});
    EXPECT_EQ(margin.kernel_id, "proportions-two-sample-z");
    // The claim of non-inferiority switches on the "frame" modifier and fills two choices, the
    // frame itself and the variance. The same pair with the claim "differ" must leave the choices
    // empty, so the preset belongs to the claim and not to the route.
    EXPECT_EQ(margin.modifiers, (Ids{"frame"}));
    EXPECT_EQ(margin.choices, (IdMap<std::string>{{"frame", "non_inferiority"}, {"variance", "score"}}));
    EXPECT_TRUE(recommended({"binary", "two_parallel", "differ", {}, {}}).choices.empty());

    // Modifier overrides come first, and carry their own refusals.
    const auto refusal_of = [](const Route& r, std::size_t n, std::string_view id) {
        // Overrides are counted from 1 here, so n = 2 reads when[1]. The calls below depend on the
        // order of a route's overrides: inserting one ahead of the others shifts every number.
        // `at` throws if the override has no refusal under that id.
        return r.when[n - 1].refuse.at(std::string(id));
    };
    EXPECT_EQ(refused({"measurement", "paired", "equivalent", {}, {"highly_variable", "narrow_therapeutic_index"}}).because,
              refusal_of(route_of("measurement", "paired"), 2, "narrow_therapeutic_index"));
    EXPECT_EQ(refused({"measurement", "two_parallel", {}, {}, {"repeated_measures", "replicate_ecgs"}}).because,
              refusal_of(route_of("measurement", "two_parallel"), 2, "repeated_measures"));
    // Refusals are keyed by option id whatever the question: this one and the next are found under
    // a claim, the two before under a modifier.
    EXPECT_EQ(refused({"binary", "paired", "non_inferior", {}, {"rare_event"}}).because,
              refusal_of(route_of("binary", "paired"), 4, "non_inferior"));
    EXPECT_EQ(refused({"measurement", "two_parallel", "precise", {}, {"baseline_covariate"}}).because,
              refusal_of(route_of("measurement", "two_parallel"), 3, "precise"));
    // The accuracy override does not repeat the route's refusals of the
    // bioequivalence and QT options; the route's still answer them.
    EXPECT_EQ(refused({"accuracy", "one_group", {}, "smallest_effect", {"highly_variable"}}).because,
              route_of("accuracy", "one_group").refuse.at("highly_variable"));

    // Absorbed options switch nothing on.
    const Recommendation dunnett = recommended({"measurement", "several_groups", {}, {}, {"multiple_tests"}});
    EXPECT_EQ(dunnett.kernel_id, "means-dunnett-vs-control");
    EXPECT_TRUE(dunnett.modifiers.empty());
    const Recommendation simon = recommended({"binary", "single_arm_early_stopping", {}, {}, {"interim_look"}});
    EXPECT_EQ(simon.kernel_id, "phase2-simon-two-stage");
    EXPECT_TRUE(simon.modifiers.empty());
    // The absorbed modifier is gone from `modifiers`, but its consequence still reaches the user
    // as the last note.
    EXPECT_EQ(simon.notes.back(), consequence("modifiers", "interim_look"));
    // Answering "differ" and leaving the claim blank must come to the same thing here. Unlike the
    // plain parallel design, this one carries no note about a test of difference.
    for (const Answers& a : {Answers{"binary", "dose_escalation", "differ", {}, {}},
                             Answers{"binary", "dose_escalation", {}, {}, {}}}) {
        const Recommendation crm = recommended(a);
        EXPECT_EQ(crm.kernel_id, "pharma-dose-escalation-crm");
        EXPECT_TRUE(crm.modifiers.empty() && crm.notes.empty()) << json::to_compact(a);
    }
    EXPECT_TRUE(recommended({"variability", "paired", {}, {}, {"replicate_crossover"}}).modifiers.empty());

    // The prediction-model routes take the precise claim for the user.
    for (std::string_view outcome : {"measurement", "binary", "time_to_event"}) {
        const Recommendation model = recommended({std::string(outcome), "prediction_model", {}, {}, {}});
        EXPECT_EQ(model.target, InferenceTarget::precision) << outcome;
        // Has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(model.notes.empty());
        EXPECT_EQ(model.notes.front(),
                  "No claim was answered; this design makes one claim, 'that the estimate is precise "
                  "enough', and the path takes it.");
        const Route& r = route_of(outcome, "prediction_model");
        // An equality of two booleans checks both sides at once: every claim but "precise" must
        // have a refusal on the route, and "precise" must have none. The justifications follow the
        // same pattern with two exceptions, so three of the five are refused.
        for (const Option_& o : t.question("claim")->options)
            EXPECT_EQ(r.refuse.contains(o.id), o.id != "precise") << outcome << " " << o.id;
        for (const Option_& o : t.question("justification")->options)
            EXPECT_EQ(r.refuse.contains(o.id), o.id != "precision" && o.id != "heuristic") << outcome << " " << o.id;
    }

    // Unrouted pairs, whatever the other answers.
    const Refusal single_arm = refused({"measurement", "single_arm_early_stopping", {}, "heuristic", {}});
    // Asked with the "heuristic" justification to show that an unrouted pair is refused before the
    // table's general heuristic can answer it.
    EXPECT_EQ(ids_of(single_arm.suggest), (Ids{"means-one-sample", "phase2-simon-two-stage"}));
    EXPECT_EQ(ids_of(refused({"time_to_event", "paired", {}, {}, {}}).suggest), (Ids{"survival-logrank-schoenfeld"}));
    for (std::string_view outcome : {"count_rate", "ordinal", "categorical", "accuracy", "correlation",
                                     "agreement", "variability"}) {
        EXPECT_EQ(ids_of(refused({std::string(outcome), "dose_escalation", {}, {}, {}}).suggest),
                  (Ids{"pharma-dose-escalation-crm"}))
            << outcome;
    }
    EXPECT_EQ(ids_of(refused({"accuracy", "several_groups", {}, {}, {}}).suggest),
              (Ids{"diagnostic-mrmc", "diagnostic-two-sensitivities"}));
}

TEST(RoutingTableCatalogue, ThroughTheRealFacadeUnbuiltMethodsAreNamedAndBuiltOnesRecommended) {
    const Ulvarn facade = ulvarn({});
    const auto pooled = navigator::resolve(facade, {"measurement", "two_parallel", {}, {}, {}});
    ASSERT_TRUE(pooled) << pooled.error().message;
    // std::get throws if the answer is a refusal, which fails the test, so the variant needs no
    // check of its own here.
    const auto& recommendation = std::get<Recommendation>(*pooled);
    EXPECT_EQ(recommendation.kernel_id, "means-two-sample-pooled");
    EXPECT_EQ(recommendation.title, facade.kernel("means-two-sample-pooled")->metadata().title);
    // Its alternatives are not built yet: the list holds what the catalogue holds.
    for (const Alternative& a : recommendation.alternatives)
        EXPECT_NE(facade.kernel(a.kernel_id), nullptr) << a.kernel_id;
    const auto mcnemar = navigator::resolve(facade, {"binary", "paired", {}, {}, {}});
    ASSERT_TRUE(mcnemar) << mcnemar.error().message;
    const auto& paired = std::get<Recommendation>(*mcnemar);
    EXPECT_EQ(paired.kernel_id, "proportions-paired-mcnemar-z");
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(paired.alternatives.size(), 2u);
    EXPECT_EQ(paired.alternatives[0].kernel_id, "proportions-paired-mcnemar-exact");
    const auto tite = navigator::resolve(facade, {"time_to_event", "dose_escalation", {}, {}, {}});
    ASSERT_TRUE(tite) << tite.error().message;
    EXPECT_EQ(std::get<Recommendation>(*tite).kernel_id, "pharma-dose-escalation-tite-crm");
    const auto exposure = navigator::resolve(facade, {"measurement", "dose_escalation", {}, {}, {}});
    ASSERT_TRUE(exposure) << exposure.error().message;
    EXPECT_EQ(std::get<Recommendation>(*exposure).kernel_id, "pharma-dose-proportionality");
    // Every route either recommends its method, when the catalogue holds it,
    // or names the method it lacks.
    for (const Route& route : english_table().routes) {
        // Only outcome and comparison are answered, so a route whose kernel is present may still
        // be refused, or fail for another reason. What must not happen is an error naming a
        // lacking method. The recommended kernel need not be the route's own; it only has to be in
        // the facade.
        const auto resolved =
            navigator::resolve(facade, {route.outcome, route.comparison, {}, {}, {}});
        if (facade.kernel(route.kernel) != nullptr) {
            if (resolved) {
                EXPECT_TRUE(std::holds_alternative<Refusal>(*resolved) ||
                            facade.kernel(std::get<Recommendation>(*resolved).kernel_id) != nullptr)
                    << route.kernel;
            } else {
                EXPECT_TRUE(resolved.error().missing_kernel.empty()) << resolved.error().message;
            }
        } else {
            // When the facade lacks the route's kernel, the answer must be an error, not a refusal
            // and not a quiet switch to an alternative, and `missing_kernel` must carry the id.
            ASSERT_FALSE(resolved) << route.kernel;
            EXPECT_EQ(resolved.error().missing_kernel, route.kernel);
            EXPECT_EQ(resolved.error().message, "method `" + route.kernel + "` is not registered");
        }
    }
}

// A recommendation notes a test of no difference with the sides of the
// method's test: one-sided where its own level says so (a phase II design's
// "alpha, one-sided") or its "tails" choice does by default.
TEST(RoutingTableCatalogue, ATestOfNoDifferenceIsNotedAsTheMethodTestsIt) {
    const Ulvarn facade = ulvarn({});
    const RoutingTable& t = english_table();
    const std::string two_sided = t.option("claim", "differ")->consequence;
    const std::string one_sided =
        "The test is one-sided at the significance level you set, and the smallest difference worth "
        "detecting is what the power is computed for.";
    // Reads the sides of the test from the method's own schema, independently of the navigator's
    // notes. The first sign found decides: an "alpha" label containing "one-sided", or a "tails"
    // input whose default is "one_sided". The default is tested for presence before its choice is
    // read.
    const auto tested_one_sided = [](const Method& method) {
        for (const ParamSpec& p : method.schema().params) {
            if (p.id == "alpha" && p.label.find("one-sided") != std::string::npos) return true;
            if (p.id == "tails" && p.default_value && p.default_value->if_choice() &&
                *p.default_value->if_choice() == "one_sided")
                return true;
        }
        return false;
    };
    std::size_t checked = 0;
    bool simon = false;
    for (const Route& route : t.routes) {
        const Method* method = facade.kernel(route.kernel);
        if (method == nullptr) continue;
        const auto resolved = navigator::resolve(facade, {route.outcome, route.comparison, {}, {}, {}});
        ASSERT_TRUE(resolved) << resolved.error().message;
        if (!std::holds_alternative<Recommendation>(*resolved)) continue;
        const Recommendation& r = std::get<Recommendation>(*resolved);
        const bool noted_two = std::ranges::find(r.notes, two_sided) != r.notes.end();
        const bool noted_one = std::ranges::find(r.notes, one_sided) != r.notes.end();
        // Recommendations carrying neither sentence, such as those sized for precision, say
        // nothing about sides and are not counted.
        if (!noted_two && !noted_one) continue;
        ++checked;
        simon = simon || route.kernel == "phase2-simon-two-stage";
        // If only the two-sided sentence was noted, `noted_one` is false and the schema must show
        // no one-sided sign; if the one-sided one was noted, it must show one.
        EXPECT_EQ(noted_one, tested_one_sided(*method)) << route.kernel;
    }
    // The loop skips routes for several reasons, so these two lines prove it still checked
    // something: the Simon design by name, and more than 20 routes in all.
    EXPECT_TRUE(simon);
    EXPECT_GT(checked, 20u);
}

}  // namespace
}  // namespace sorvelt::methods
