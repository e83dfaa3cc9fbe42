// The French of the shipped routing table: every text it shows has a key of
// its own and a French message in the compiled catalogue, and a French
// thread loads it without a single missing key.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/i18n/render.hpp"
#include "core/navigator/routing_table.hpp"
#include "core/navigator/shipped_table_text.hpp"
#include "core/navigator/table_texts.hpp"

namespace sorvelt {
namespace {

// Text and string literals only: a table text has no arguments to fill.
bool plain_text(const i18n::fluent::Pattern& pattern) {
    using Kind = i18n::fluent::Expression::Kind;
    for (const auto& element : pattern.elements) {
        const i18n::fluent::Expression* e = element.expression.get();
        while (e != nullptr && e->kind == Kind::placeable)
            e = e->inner.get();
        if (element.expression && (e == nullptr || e->kind != Kind::string_literal)) return false;
    }
    return true;
}

TEST(ShippedTableFrench, EveryShownTextHasOneKeyAndAFrenchMessageOfPlainText) {
    auto table = RoutingTable::parse(navigator::shipped_table_text());
    ASSERT_TRUE(table) << table.error().message;
    std::set<std::string> keys;
    std::vector<std::string> problems;
    navigator::for_each_text(*table, [&](const std::string& key, std::string&) {
        if (!keys.insert(key).second) problems.push_back("a second text under " + key);
        const i18n::fluent::Pattern* french = i18n::french().find(key);
        if (french == nullptr) {
            problems.push_back("no French message for " + key);
        } else if (!plain_text(*french)) {
            problems.push_back("the French message of " + key + " has placeholders");
        }
    });
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << report;
}

TEST(ShippedTableFrench, AFrenchThreadLoadsItWithoutAMissingKey) {
    // The record of missing keys lives as long as the process: only what this
    // load adds to it counts.
    const std::set<std::string> before = i18n::missing_keys();
    const auto in_french = i18n::scope(i18n::Lang::Fr);
    const RoutingTable table = RoutingTable::shipped();
    EXPECT_EQ(table.question("outcome")->prompt,
              "À quoi ressemble votre critère de jugement principal\u202F?");
    EXPECT_EQ(table.routes.front().refuse.at("unequal_allocation"),
              "Un seul groupe n’a pas de répartition à déséquilibrer.");
    EXPECT_EQ(i18n::missing_keys(), before);
}

}  // namespace
}  // namespace sorvelt
