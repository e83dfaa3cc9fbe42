// The plan of a dose-response trial: the whole group sizes and their rows,
// Ruda's total among them, and the plan clause of the sentences in each of
// its forms, in English and French.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/format_num.hpp"
#include "core/i18n/lang.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/shared/tests/call_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/reported_rows.hpp"

namespace sorvelt::pharma::dose_response {
namespace {

// Flattens the rows into one string of id=value pairs, so a single comparison checks the ids,
// their order, their values and that no further row was added. The separator goes in front of each
// pair but the first, and with no rows at all the result is the empty string.
std::string rows_of(const std::vector<double>& relative_sizes, double v,
                    std::optional<double> total = std::nullopt) {
    std::string out;
    for (const DerivedExtra& row :
         plan_rows(relative_sizes, {{"participants_reference", v}}, total))
        out += (out.empty() ? "" : " ") + row.id + "=" + engine::format_num_en(row.value);
    return out;
}

// The other groups are scaled from group 1's size after it is rounded up, not from the raw value:
// 44.48 becomes 45 and four equal groups make 180, whereas rounding 44.48 to the nearest for the
// other three would give 45 + 3·44 = 177. In the unequal case 45·1.5 = 67.5 becomes 68, and 45 +
// 68 = 113. With shares 0.01 and 0.04 of 10, the products 0.1 and 0.4 are each raised to 1, hence
// 12.
TEST(DoseResponsePlanRows, RoundGroupOneUpAndTheOthersToTheNearest) {
    const std::vector<double> four(4, 1.0);
    const struct {
        std::vector<double> relative_sizes;
        double v;
        std::string expected;
    } cases[] = {
        {four, 44.48, "participants_total=180 participants_per_group=45"},
        // A hair above a whole number stays on it.
        {four, 45.0000000001, "participants_total=180 participants_per_group=45"},
        {four, 45.001, "participants_total=184 participants_per_group=46"},
        // 67.5 rounds away from zero; unequal groups have no per-group row.
        {{1, 1.5}, 45, "participants_total=113"},
        // Ruda's minimum-variance plan: 180, 128, 114 and 103.
        {{1, 0.711, 0.634, 0.574}, 179.97, "participants_total=525"},
        // A group whose share rounds below one participant still holds one.
        {{1, 0.01, 0.04}, 10, "participants_total=12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows_of(c.relative_sizes, c.v), c.expected) << c.v;
    // The total of 525 could hide two rounding errors that cancel, so the sizes are also compared
    // group by group: 0.711·180 = 127.98 gives 128, 0.634·180 = 114.12 gives 114 and 0.574·180 =
    // 103.32 gives 103.
    EXPECT_EQ(group_sizes(std::vector<double>{1, 0.711, 0.634, 0.574}, 179.97),
              (std::vector<double>{180, 128, 114, 103}));
}

TEST(DoseResponsePlanRows, AddRudasTotalWhenGivenAndFinite) {
    const std::vector<double> four(4, 1.0);
    EXPECT_EQ(rows_of(four, 44.48, 177.9047),
              "participants_total=180 participants_per_group=45 total_unrounded=177.9047");
    // An infinite total is dropped without disturbing the two size rows before it.
    EXPECT_EQ(rows_of(four, 44.48, std::numeric_limits<double>::infinity()),
              "participants_total=180 participants_per_group=45");
    // Without a size of group 1 there are no size rows.
    const auto rows = plan_rows(four, {}, 12.5);
    // Stops the test here on an empty result, since the next line reads rows[0]. The total's row
    // does not depend on the size rows: it appears even when the size map is empty.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "total_unrounded");
}

// The rows are handed in apart from n, so a case can pair a size with any set of reported rows,
// even none. The group count is fixed at 4, which is why the expected texts say 4 groups whatever
// the rows hold.
std::string clause(std::int64_t n, std::optional<std::int64_t> recruited,
                   std::vector<AssumptionRow> rows) {
    const call_inputs::Inputs in;
    Reported reported = in.reported();
    reported.rows = rows;
    return plan_clause(call_inputs::size_on("participants_reference", n, recruited), reported, 4);
}

// The rows present choose the wording: a per-group row gives the equal form, a total alone the
// relative-sizes form, and no rows the form without a total. The recruited number only adds the
// parenthesis; the total stays the one in the row, 180 for 4·45 and not 200 for 4·50.
TEST(DoseResponsePlanClause, FollowsTheRowsReported) {
    using reported_rows::row;
    const std::vector<AssumptionRow> equal{row("participants_total", 180, "180"),
                                           row("participants_per_group", 45, "45")};
    const std::vector<AssumptionRow> unequal{row("participants_total", 113, "113")};
    const struct {
        std::optional<std::int64_t> recruited;
        std::vector<AssumptionRow> rows;
        std::string expected;
    } cases[] = {
        {std::nullopt, equal, "45 participants in each of the 4 groups, 180 in total,"},
        {50, equal,
         "45 participants in each of the 4 groups (50 recruited per group after dropout "
         "inflation), 180 in total,"},
        {std::nullopt, unequal,
         "45 participants in group 1, the control, and 113 in total across the 4 groups' "
         "relative sizes,"},
        {50, unequal,
         "45 participants in group 1, the control (50 recruited in group 1 after dropout "
         "inflation), and 113 in total across the 4 groups' relative sizes,"},
        {std::nullopt, {}, "45 participants in group 1, the control, across 4 groups,"},
        {50,
         {},
         "45 participants in group 1, the control (50 recruited in group 1 after dropout "
         "inflation), across 4 groups,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clause(45, c.recruited, c.rows), c.expected);
}

TEST(DoseResponsePlanClause, HasItsFrenchTexts) {
    using reported_rows::row;
    // Held in a named local so that it lasts to the end of the test and covers each call below,
    // not just the first.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(
        clause(45, 50,
               {row("participants_total", 180, "180"), row("participants_per_group", 45, "45")}),
        "45 participants dans chacun des 4 groupes (50 à recruter par groupe après "
        "majoration pour les sorties d’étude), soit 180 au total,");
    // The results of this call and the next two are dropped. They run the unequal form, the form
    // without rows and the three plan rows in French, so they have to come before the closing
    // check on missing keys.
    clause(45, 50, {row("participants_total", 113, "113")});
    clause(45, 50, {});
    plan_rows(std::vector<double>(4, 1.0), {{"participants_reference", 45}}, 177.9);
    french_texts::expect_no_missing_keys("methods.pharma.dose_response");
}

}  // namespace
}  // namespace sorvelt::pharma::dose_response
