// The stage sizes Fleming's design reads back from its result's rows: which
// ids count as a stage size, in what order, and none at all.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/phase2/fleming/fleming_stages.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::phase2::fleming {
namespace {

using reported_rows::row;

TEST(FlemingStages, TheStageSizeRowsInRowOrder) {
    const std::vector<AssumptionRow> rows = {
        row("stage_size_1", 10, "10"), row("accept_stage_1", 0, "0"), row("stage_size_2", 10, "10"),
        row("reject_stage_2", 3, "3"), row("stage_size_3", 15, "15"),
    };
    EXPECT_EQ(stage_size_texts(rows), (std::vector<std::string>{"10", "10", "15"}));
    EXPECT_EQ(method_id, "phase2-fleming-multistage");
}

TEST(FlemingStages, ThePrefixRules) {
    struct Case {
        std::string id;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"stage_size_", true},                             // the 11-byte prefix alone
        {"stage_size_12", true},   {"stage_size", false},  // without its final underscore
        {"stage_sizes1", false},                           // a letter in place of the underscore
        {"Stage_size_1", false},                           // compared with its case
        {"x_stage_size_1", false}, {"", false},
    };
    for (const Case& c : cases) {
        const std::vector<AssumptionRow> rows = {row(c.id, 5, "5")};
        EXPECT_EQ(stage_size_texts(rows).size(), c.kept ? 1u : 0u) << c.id;
    }
    EXPECT_TRUE(stage_size_texts({}).empty());
}

}  // namespace
}  // namespace sorvelt::phase2::fleming
