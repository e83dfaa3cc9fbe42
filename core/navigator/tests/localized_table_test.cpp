// The routing table in the caller's language: the key of every shown text,
// what a French thread reads, what it records as missing, and the report's
// description of a stored path.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/json/codec.hpp"
#include "core/navigator/routing_table.hpp"
#include "core/navigator/shipped_table_text.hpp"
#include "core/navigator/table_texts.hpp"

namespace sorvelt {
namespace {

// Parses the compiled-in text without localizing it, so the result is English whatever language
// the calling thread has set. EXPECT is used because ASSERT needs a function that returns void.
RoutingTable english_table() {
    auto table = RoutingTable::parse(navigator::shipped_table_text());
    EXPECT_TRUE(table) << table.error().message;
    return *table;
}

// The shipped questions with two small routes, the second with an override
// of each trigger kind and one without a trigger.
RoutingTable keyed_table() {
    // Starting from the shipped table keeps its questions and heuristic, so their keys can be
    // tested beside those of the entries written here.
    RoutingTable t = english_table();
    // The refusals are written with rare_event before delayed_effect, the reverse of their byte
    // order, so that the order of the keys can be told from the order of writing.
    Route first{"measurement", "two_parallel", "means-two-sample-pooled", {}, "Pooled.", {},
                {{"rare_event", "Rare."}, {"delayed_effect", "Delayed."}}, {}, {}};
    first.when = {
        Override{"precise", std::nullopt, std::nullopt, "means-two-sample-welch", {}, "Welch.",
                 {}, {}, {}},
    };
    Route second{"measurement", "paired", "means-crossover-2x2", {}, "Crossover.", {}, {}, {}, {}};
    // Later tests reach these by position: when[0] is the modifier override with a refusal of its
    // own. The last has no trigger, so its key falls back to its kernel id.
    second.when = {
        Override{std::nullopt, "highly_variable", std::nullopt, "pharma-rsabe-fda", {}, "RSABE.",
                 {}, {{"narrow_therapeutic_index", "Either, not both."}}, {}},
        Override{std::nullopt, std::nullopt, "smallest_effect", "means-one-sample", {}, "Effect.",
                 {}, {}, {}},
        Override{std::nullopt, std::nullopt, std::nullopt, "means-wilcoxon-signed-rank", {},
                 "No trigger.", {}, {}, {}},
    };
    t.routes = {first, second};
    t.unrouted = {Unrouted{"time_to_event", "paired", "No paired survival.", {}}};
    t.search_only = {SearchOnly{"means-crossover-williams", "Search for it."}};
    return t;
}

// Takes the table by value because for_each_text wants a mutable one; the visitor here only
// records keys and leaves the texts alone.
std::vector<std::string> keys_of(RoutingTable table) {
    std::vector<std::string> keys;
    navigator::for_each_text(table, [&keys](const std::string& key, std::string&) {
        keys.push_back(key);
    });
    return keys;
}

bool has(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

// The expected keys cover each kind of entry and each form of trigger segment. They are the
// contract with the translations: a renamed key silently falls back to English.
TEST(LocalizedTable, EveryShownTextHasAKeyMadeOfTheIdsAroundIt) {
    const std::vector<std::string> keys = keys_of(keyed_table());
    for (std::string_view key : {
             "navigator.question.outcome.prompt",
             "navigator.question.outcome.help",
             "navigator.question.outcome.option.measurement.label",
             "navigator.question.outcome.option.measurement.detail",
             "navigator.question.modifiers.option.dropout.consequence",
             "navigator.route.measurement.two_parallel.why",
             "navigator.route.measurement.two_parallel.refuse.rare_event",
             "navigator.route.measurement.two_parallel.when.claim-precise.why",
             "navigator.route.measurement.paired.when.modifier-highly_variable.why",
             "navigator.route.measurement.paired.when.modifier-highly_variable.refuse."
             "narrow_therapeutic_index",
             "navigator.route.measurement.paired.when.justification-smallest_effect.why",
             "navigator.route.measurement.paired.when.kernel-means-wilcoxon-signed-rank.why",
             "navigator.unrouted.time_to_event.paired.because",
             "navigator.search-only.means-crossover-williams.because",
             "navigator.heuristic.why",
         }) {
        EXPECT_TRUE(has(keys, key)) << key;
    }
    // Empty texts have nothing to translate: the outcome options' consequences.
    EXPECT_FALSE(has(keys, "navigator.question.outcome.option.measurement.consequence"));
    // A route's refusals come in the byte order of their option ids.
    const auto delayed = std::ranges::find(keys, "navigator.route.measurement.two_parallel.refuse.delayed_effect");
    // Being direct neighbours shows both that delayed_effect comes first and that nothing is
    // visited between the two refusals.
    EXPECT_EQ(delayed + 1, std::ranges::find(keys, "navigator.route.measurement.two_parallel.refuse.rare_event"));
    // 5 prompts, 5 help texts, 45 labels, 45 details, 24 consequences.
    const std::vector<std::string> shipped = keys_of(english_table());
    // The prefix keeps the heuristic's and the shipped routes' keys out of the count. The number
    // follows the shipped data, so adding or emptying a question text changes it.
    EXPECT_EQ(std::ranges::count_if(shipped,
                                    [](const std::string& key) {
                                        return key.starts_with("navigator.question.");
                                    }),
              124);
}

// No catalogue is set up here: the whole table must compare equal after localizing, not just its
// texts.
TEST(LocalizedTable, InEnglishTheTableIsUnchanged) {
    const RoutingTable table = keyed_table();
    EXPECT_EQ(RoutingTable::localized(table), table);
}

// Three keys are translated and the rest are not, so one table shows a replaced text, a text that
// kept its English and the record of what was missing.
TEST(LocalizedTable, InFrenchTextsComeFromTheCatalogueAndAMissingKeyKeepsItsEnglish) {
    // Message names write "--" where the table's keys have ".". The escape inside the quoted
    // braces is left for the catalogue to resolve, and the expected prompt holds the resulting
    // narrow no-break space.
    const i18n::ScopedCatalogue french(
        "navigator--question--outcome--prompt = À quoi ressemble votre critère principal{\"\\u202F\"}?\n"
        "navigator--route--measurement--two_parallel--refuse--rare_event = Rare, en français.\n"
        "navigator--route--measurement--paired--when--modifier-highly_variable--refuse--"
        "narrow_therapeutic_index = L’un ou l’autre.\n");
    // The named variable keeps French in force to the end of the test; a temporary would end the
    // scope on this line.
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    const RoutingTable english = keyed_table();
    // Localizes the same English table twice: the second result must match the first, so nothing
    // may be used up or carried over between requests.
    for (int request = 0; request < 2; ++request) {
        const RoutingTable table = RoutingTable::localized(english);
        EXPECT_EQ(table.questions[0].prompt, "À quoi ressemble votre critère principal\u202F?");
        EXPECT_EQ(table.routes[0].refuse.at("rare_event"), "Rare, en français.");
        // The neighbour of a translated refusal in the same map has no message, so it keeps its
        // English; the fallback works text by text, not entry by entry.
        EXPECT_EQ(table.routes[0].refuse.at("delayed_effect"), "Delayed.");
        EXPECT_EQ(table.routes[1].when[0].refuse.at("narrow_therapeutic_index"), "L’un ou l’autre.");
        EXPECT_EQ(table.routes[0].why, "Pooled.");
        // Everything but the texts stays as written.
        EXPECT_EQ(table.routes[1].when[0].modifier, "highly_variable");
        // The modifier an option switches on is an id, not a shown text. Translating it would
        // break the lookup in the registry.
        EXPECT_EQ(table.questions[4].options[1].modifier, "dropout");
        EXPECT_EQ(table.version, english.version);
    }
    // Untranslated texts are recorded, translated ones are not. The empty consequences are absent
    // for another reason: for_each_text passes over them, so they are not looked up at all.
    const std::set<std::string> missing = i18n::missing_keys();
    EXPECT_TRUE(missing.contains("navigator.route.measurement.two_parallel.why"));
    EXPECT_TRUE(missing.contains("navigator.route.measurement.paired.when.kernel-means-wilcoxon-signed-rank.why"));
    EXPECT_FALSE(missing.contains("navigator.question.outcome.prompt"));
    EXPECT_FALSE(missing.contains("navigator.question.outcome.option.binary.consequence"));
    EXPECT_FALSE(missing.contains("navigator.question.comparison.option.paired.consequence"));
}

// An answered question gives one row of prompt and label; an unanswered claim, justification or
// modifier question gives none. Several modifiers share one row, joined by ", ".
TEST(LocalizedTable, DescribesAStoredPathWithPromptsAndLabelsOrTheIdsThemselves) {
    const RoutingTable table = english_table();
    using Rows = std::vector<DescriptionRow>;
    const std::string outcome = "What does your primary outcome look like?";
    const std::string comparison = "How will you compare?";
    const std::string modifiers = "Anything that changes the arithmetic?";
    struct Case {
        Answers answers;
        Rows rows;
    };
    // The second and third cases answer the same two modifiers in opposite orders, and the row
    // follows the answers, not the table. In the last case "dropout, old_option" becomes "Expected
    // dropout, old_option": one unknown id does not spoil the known one beside it.
    const Case cases[] = {
        {{"measurement", "two_parallel", std::nullopt, std::nullopt, {}},
         {{outcome, "A measurement"}, {comparison, "Two groups in parallel"}}},
        {{"binary", "paired", "non_inferior", "heuristic", {"dropout", "interim_look"}},
         {{outcome, "A yes/no event"},
          {comparison, "The same participants measured twice, or crossed over"},
          {"What do you want to be able to say?", "That it is not worse by more than a given margin"},
          {"Which sample size justification applies?", "A rule of thumb from a pilot"},
          {modifiers, "Expected dropout, A planned interim look"}}},
        {{"binary", "paired", std::nullopt, std::nullopt, {"interim_look", "dropout"}},
         {{outcome, "A yes/no event"},
          {comparison, "The same participants measured twice, or crossed over"},
          {modifiers, "A planned interim look, Expected dropout"}}},
        // Ids an older table stored and this one no longer has.
        {{"weight", "two_parallel", "bigger", std::nullopt, {"dropout", "old_option"}},
         {{outcome, "weight"},
          {comparison, "Two groups in parallel"},
          {"What do you want to be able to say?", "bigger"},
          {modifiers, "Expected dropout, old_option"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.describe(c.answers), c.rows) << json::to_compact(c.answers);

    // A table without the questions shows their ids.
    RoutingTable bare = table;
    // With no questions there is neither a prompt nor a label to find, so both columns fall back
    // to ids and a stored path can still be shown.
    bare.questions.clear();
    EXPECT_EQ(bare.describe({"measurement", "paired", std::nullopt, std::nullopt, {"dropout"}}),
              (Rows{{"outcome", "measurement"}, {"comparison", "paired"}, {"modifiers", "dropout"}}));
}

// The first comparison has to run before French is set, since shipped() answers in the caller's
// language while english_table() does not.
TEST(LocalizedTable, TheShippedTableIsParsedAndTranslatedForTheCaller) {
    EXPECT_EQ(RoutingTable::shipped(), english_table());
    const i18n::ScopedCatalogue french(
        "navigator--question--claim--option--differ--label = Que les groupes diffèrent\n");
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    // This second call to shipped() gives French after the first gave English, so the language of
    // an earlier call must not stick to the table.
    EXPECT_EQ(RoutingTable::shipped().option("claim", "differ")->label, "Que les groupes diffèrent");
}

}  // namespace
}  // namespace sorvelt
