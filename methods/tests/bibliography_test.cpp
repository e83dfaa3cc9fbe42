// Every reference a registered method gives is in the bibliography, so that a
// report can format it in every style: its text is a citation key byte for
// byte, naming the one work filed under the method's own work key. A method
// family that cites a new work adds it to data/bibliography.json (see README).

#include <gtest/gtest.h>

#include <string>

#include "core/bibliography/reference_list.hpp"
#include "core/bibliography/shipped_table.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

TEST(Bibliography, HoldsEveryReferenceOfEveryRegisteredMethod) {
    const Ulvarn facade = ulvarn({});
    const bibliography::Table& table = bibliography::table();
    std::size_t checked = 0;
    for (const auto& method : facade.methods()) {
        for (const Reference& reference : method->references()) {
            ++checked;
            const auto found = bibliography::lookup(table, reference.citation);
            ASSERT_TRUE(found.has_value())
                << method->id() << " cites a text the bibliography lacks:\n"
                << reference.citation;
            EXPECT_EQ(found->citation->works.front(), reference.key)
                << method->id() << ": the bibliography files this text under another work";
            // Known texts are formatted, never shown as written.
            EXPECT_NE(bibliography::render(table, reference.citation,
                                           bibliography::CitationStyle::apa),
                      reference.citation);
        }
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace sorvelt::methods
