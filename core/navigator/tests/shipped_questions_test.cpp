// The questions of the shipped routing table, the two lookups on them, and
// their JSON form as the front end receives it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/json/codec.hpp"
#include "core/navigator/routing_table.hpp"
#include "core/navigator/shipped_table_text.hpp"

namespace sorvelt {
namespace {

// Returns a table by value, parsed anew at each call, so a test may change its own without
// affecting another.
RoutingTable shipped_english() {
    auto table = RoutingTable::parse(navigator::shipped_table_text());
    EXPECT_TRUE(table) << table.error().message;
    return *table;
}

// The counts add up as 10 + 11 + 5 + 5 + 14 = 45. Adding an option to the shipped table means
// changing its question's row and this total together.
TEST(ShippedQuestions, FiveQuestionsOfFortyFiveOptionsWithDistinctIds) {
    const RoutingTable table = shipped_english();
    EXPECT_EQ(table.version, 1u);
    struct Shape {
        std::string_view id;
        std::size_t options;
        bool multiple;
        bool consequences;  // every option has one
    };
    // In the order of the shipped table, since question i is compared with row i.
    const Shape shapes[] = {{"outcome", 10, false, false},
                            {"comparison", 11, false, false},
                            {"claim", 5, false, true},
                            {"justification", 5, false, true},
                            {"modifiers", 14, true, true}};
    ASSERT_EQ(table.questions.size(), 5u);
    // One set for all five questions: its size of 45 at the end shows that no id is repeated, not
    // even in two different questions.
    std::set<std::string> ids;
    std::set<std::string> modifiers;
    for (std::size_t i = 0; i < 5; ++i) {
        const Question& q = table.questions[i];
        EXPECT_EQ(q.id, shapes[i].id);
        EXPECT_FALSE(q.prompt.empty());
        EXPECT_FALSE(q.help.empty());
        EXPECT_EQ(q.multiple, shapes[i].multiple) << q.id;
        EXPECT_EQ(q.options.size(), shapes[i].options) << q.id;
        for (const Option_& o : q.options) {
            ids.insert(o.id);
            EXPECT_FALSE(o.label.empty() || o.detail.empty()) << o.id;
            // Checked both ways: where the row says true each option must have a consequence, and
            // where it says false none may.
            EXPECT_EQ(o.consequence.empty(), !shapes[i].consequences) << o.id;
            // A modifier may stand only on options of the modifiers question. Some of those
            // options have none, such as those for which the set below holds no name.
            if (o.modifier) {
                EXPECT_EQ(q.id, "modifiers") << o.id;
                modifiers.insert(*o.modifier);
            }
        }
    }
    EXPECT_EQ(ids.size(), 45u);
    // These are modifier names, not option ids: `allocation` and `fdr`, for example, are no
    // options of that question. A set drops repeats, so two options that share a modifier would
    // not show here.
    EXPECT_EQ(modifiers, (std::set<std::string>{"allocation", "dropout", "nonadherence",
                                                "group_sequential", "multiplicity", "fdr"}));
    EXPECT_EQ(table.heuristic.kernel, "pilot-main-trial-ucl");
    EXPECT_EQ(table.heuristic.alternatives, (std::vector<std::string>{"pilot-main-trial-nct"}));
}

// Both lookups return a pointer into the table, or null when nothing matches.
TEST(ShippedQuestions, LookupsFindTheFirstQuestionOfAnIdAndOnlyItsOptions) {
    RoutingTable table = shipped_english();
    ASSERT_NE(table.question("claim"), nullptr);
    EXPECT_EQ(table.question("claim")->prompt, "What do you want to be able to say?");
    const Option_* dropout = table.option("modifiers", "dropout");
    ASSERT_NE(dropout, nullptr);
    EXPECT_EQ(dropout->modifier, "dropout");
    // The id exists, but in another question, so the search must stay within the one named.
    EXPECT_EQ(table.option("claim", "dropout"), nullptr);
    // A near miss in the question's id, then a wrong capital in either id: matching is exact and
    // case-sensitive.
    EXPECT_EQ(table.option("modifier", "dropout"), nullptr);
    EXPECT_EQ(table.option("Modifiers", "dropout"), nullptr);
    EXPECT_EQ(table.option("modifiers", "Dropout"), nullptr);
    EXPECT_EQ(table.question("outcomes"), nullptr);

    // A later question of the same id is never searched.
    Question repeated{"claim", "Another prompt", "", false, {Option_{"dropout", "D", "", "", {}}}};
    // Appending may move the questions in memory, so pointers taken earlier are not used after
    // this line and each lookup is made again.
    table.questions.push_back(repeated);
    EXPECT_EQ(table.question("claim")->prompt, "What do you want to be able to say?");
    // The appended question does have a `dropout` option. Null shows that the search ends with the
    // first `claim` question even when that one lacks the option.
    EXPECT_EQ(table.option("claim", "dropout"), nullptr);
}

TEST(ShippedQuestions, TheirJsonWritesEveryKeyWithANullModifierAndEmptyTexts) {
    const RoutingTable table = shipped_english();
    const Question& outcome = table.questions[0];
    // Compared as text, so the order of the keys counts too. The dash must come out as itself and
    // not as an escape sequence.
    EXPECT_EQ(json::to_compact(outcome.options[1]),
              R"({"id":"binary","label":"A yes/no event","detail":"Responded or not, died or not, )"
              R"(infected or not — compared as a proportion.","consequence":"","modifier":null})");
    EXPECT_EQ(json::to_compact(*table.option("modifiers", "dropout")),
              R"({"id":"dropout","label":"Expected dropout","detail":"Some participants will not )"
              R"(contribute an outcome.","consequence":"The analysed size is inflated for the )"
              R"(dropout you expect, and both numbers — analysed and recruited — are reported.",)"
              R"("modifier":"dropout"})");
    const std::string claim = json::to_compact(*table.question("claim"));
    // A prefix is enough to fix the question's own keys, their order and the start of its options;
    // the remaining option texts can change without touching this test.
    EXPECT_TRUE(claim.starts_with(R"({"id":"claim","prompt":"What do you want to be able to )"
                                  R"(say?","help":"The hypothesis the study will test, or the )"
                                  R"(estimate it will make. Each choice has a consequence the )"
                                  R"(protocol must carry.","multiple":false,"options":[{"id":)"
                                  R"("differ",)"))
        << claim;
    // The claim question showed false, this one shows true. The compact form has no space after
    // the colon.
    EXPECT_NE(json::to_compact(*table.question("modifiers")).find(R"("multiple":true)"),
              std::string::npos);
}

}  // namespace
}  // namespace sorvelt
