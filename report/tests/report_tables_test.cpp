// The tables computed from the result: looks, assumptions and sensitivity.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_tables.hpp"

namespace sorvelt::report::sections {
namespace {

// Leaves value at its default, since most tables print display. A test that needs the number sets
// it itself.
AssumptionRow row(std::string id, std::string label, std::string display,
                  std::optional<std::string> unit = {}, ParamRole role = ParamRole::entered) {
    AssumptionRow r;
    r.param_id = std::move(id);
    r.label = std::move(label);
    r.display = std::move(display);
    r.unit = std::move(unit);
    r.role = role;
    return r;
}

// The cells of a row as plain strings; bold and plain alike.
std::vector<std::string> texts(const Row& r) {
    std::vector<std::string> out;
    for (const Inlines& cell : r) {
        std::string t;
        for (const Inline& i : cell)
            t += i.text;
        out.push_back(t);
    }
    return out;
}

TEST(ReportTables, LookIdsAreReadStrictly) {
    // A look id is "gs_look_", a number, an underscore and a key. Only the first underscore after
    // the number splits, so "gs_look_1_a_b" is look 1 with key "a_b", and the key may be empty.
    // The number must fit 32 unsigned bits: 4294967295 is read, and one more is refused, not
    // wrapped. A plus before digits is accepted, a minus is not.
    const struct {
        std::string_view id;
        std::optional<LookKey> look;
    } cases[] = {
        {"gs_look_2_efficacy_z", LookKey{2, "efficacy_z"}},
        {"gs_look_10_", LookKey{10, ""}},
        {"gs_look_+3_fraction", LookKey{3, "fraction"}},
        {"gs_look_1_a_b", LookKey{1, "a_b"}},
        {"gs_look_4294967295_x", LookKey{4294967295u, "x"}},
        {"gs_look_4294967296_x", std::nullopt},
        {"gs_look_x_fraction", std::nullopt},
        {"gs_look__fraction", std::nullopt},
        {"gs_look_+_x", std::nullopt},
        {"gs_look_-1_x", std::nullopt},
        {"gs_look_3", std::nullopt},
        {"gs_look", std::nullopt},
        {"xgs_look_1_a", std::nullopt},
        {"alpha", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(look_of(c.id), c.look) << c.id;
}

TEST(ReportTables, LooksAreOneRowPerLookInNumericOrder) {
    // The label of look 1's boundary has spare spaces after the colon and at its end; the heading
    // expected below has neither.
    std::vector<AssumptionRow> rows = {
        row("alpha", "Significance level", "0.05"),
        row("gs_look_1_fraction", "Look 1: information fraction", "0.5"),
        row("gs_look_2_fraction", "Look 2: information fraction", "1"),
        row("gs_look_1_efficacy_z", "Look 1:  efficacy boundary (z) ", "2.797"),
        row("gs_look_2_efficacy_z", "Look 2: efficacy boundary (z)", "1.977"),
    };
    // Ten looks are needed to tell number order from text order, where "10" would come before "2".
    // The display is the look's own number, so that a misplaced row shows.
    for (int look = 3; look <= 10; ++look) {
        const std::string n = std::to_string(look);
        rows.push_back(row("gs_look_" + n + "_fraction", "Look " + n + ": information fraction", n));
    }
    // Only look 10 reports this quantity, yet it adds a column to the whole table.
    rows.push_back(row("gs_look_10_spent", " alpha spent ", "0.025"));
    const SplitRows split = split_rows(rows);
    ASSERT_EQ(split.plain.size(), 1u);
    EXPECT_EQ(split.plain.front()->param_id, "alpha");

    const block::Table t = looks_table(split.looks);
    // Stops the test here if there is no header, since the next lines dereference it.
    ASSERT_TRUE(t.header.has_value());
    // A label without ":" names its column whole and untrimmed.
    EXPECT_EQ(texts(*t.header), (std::vector<std::string>{"Look", "information fraction",
                                                           "efficacy boundary (z)", " alpha spent "}));
    EXPECT_EQ(t.header->front().front().kind, Inline::Kind::strong);
    EXPECT_EQ(t.widths.size(), 4u);
    ASSERT_EQ(t.rows.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(texts(t.rows[i]).front(), std::to_string(i + 1));
    // Look 1 has no alpha spent and look 10 has no boundary. Each gap is filled with a dash in its
    // own column, so the values after it don't move to the left.
    EXPECT_EQ(texts(t.rows[0]), (std::vector<std::string>{"1", "0.5", "2.797", "\u2014"}));
    EXPECT_EQ(texts(t.rows[9]), (std::vector<std::string>{"10", "10", "\u2014", "0.025"}));
    EXPECT_EQ(t.size, TableSize::smaller);
    EXPECT_EQ(t.inset, 4);
}

// Three looks of a design with futility report eleven quantities each: the
// looks go across, so that the table keeps four columns a page can hold.
TEST(ReportTables, ManyQuantitiesOfFewLooksRunDownTheTable) {
    const std::vector<std::string> keys = {"fraction", "efficacy_z", "efficacy_p", "futility_z",
                                           "futility_p", "alpha_spent", "beta_spent", "stop_h0",
                                           "stop_h1", "events", "efficacy_hr"};
    std::vector<AssumptionRow> rows;
    for (int look = 1; look <= 3; ++look) {
        for (const std::string& key : keys) {
            // The display joins key and look, such as "events@2", so each cell tells which row it
            // came from and a swapped row or column can't pass unseen.
            rows.push_back(row("gs_look_" + std::to_string(look) + "_" + key,
                               "Look " + std::to_string(look) + ": " + key,
                               key + "@" + std::to_string(look)));
        }
    }
    rows.pop_back();  // the last look reports no efficacy hazard ratio
    // One look a row would need 12 columns, the look number and eleven quantities. Turned round,
    // the table has 4 columns and 11 rows, and the part of each label after the colon heads its
    // row.
    const block::Table t = looks_table(split_rows(rows).looks);
    ASSERT_TRUE(t.header.has_value());
    EXPECT_EQ(texts(*t.header), (std::vector<std::string>{"Look", "1", "2", "3"}));
    EXPECT_EQ(t.widths.size(), 4u);
    ASSERT_EQ(t.rows.size(), keys.size());
    EXPECT_EQ(texts(t.rows[0]),
              (std::vector<std::string>{"fraction", "fraction@1", "fraction@2", "fraction@3"}));
    // The row taken off was the last one pushed, look 3's efficacy_hr. Looks 1 and 2 still report
    // it, so the line stays and ends in a dash.
    EXPECT_EQ(texts(t.rows.back()),
              (std::vector<std::string>{"efficacy_hr", "efficacy_hr@1", "efficacy_hr@2", "\u2014"}));
    EXPECT_EQ(t.size, TableSize::smaller);

    // Six quantities a look stay one look a row, however few the looks.
    rows.clear();
    for (int look = 1; look <= 2; ++look) {
        for (std::size_t k = 0; k < 6; ++k)
            rows.push_back(row("gs_look_" + std::to_string(look) + "_" + keys[k], keys[k], "x"));
    }
    // Six quantities and the look number make 7 columns. Two looks would give fewer columns if the
    // table were turned, so this shows that the number of quantities decides and not the narrower
    // shape.
    const block::Table six = looks_table(split_rows(rows).looks);
    EXPECT_EQ(six.header->size(), 7u);
    EXPECT_EQ(six.rows.size(), 2u);
}

TEST(ReportTables, AssumptionsShowValueUnitAndStatus) {
    // A unit follows the value after a space, as in "10 mmHg". The ratio has an empty unit, which
    // must leave a bare "1" with no space behind it.
    const std::vector<AssumptionRow> rows = {
        row("sd", "Standard deviation", "10", "mmHg", ParamRole::entered),
        row("ratio", "Allocation ratio", "1", "", ParamRole::default_value),
        row("n", "Sample size per group (n)", "64", std::nullopt, ParamRole::solved),
        row("df", "Degrees of freedom", "126", std::nullopt, ParamRole::derived),
    };
    const block::Table t = assumptions_table(split_rows(rows).plain);
    // One width for each column: the label takes twice the share of the value, and the status is
    // only as wide as its content.
    EXPECT_EQ(t.widths, (std::vector<Width>{Width::fr(2), Width::fr(1), Width::automatic()}));
    EXPECT_EQ(texts(*t.header), (std::vector<std::string>{"Assumption", "Value", "Status"}));
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(texts(t.rows[0]), (std::vector<std::string>{"Standard deviation", "10 mmHg", "entered"}));
    EXPECT_EQ(texts(t.rows[1]), (std::vector<std::string>{"Allocation ratio", "1", "default"}));
    EXPECT_EQ(texts(t.rows[2]).back(), "solved");
    EXPECT_EQ(texts(t.rows[3]).back(), "derived");
    // No assumptions still give a table, with no rows, and not a failure.
    EXPECT_TRUE(assumptions_table({}).rows.empty());
}

// An empty b marks a cell of a one-way grid. The recruited count and the error are left out unless
// a test needs them.
GridCell cell(double a, std::optional<double> b, std::string display,
              std::optional<std::int64_t> recruited = {}, std::optional<std::string> error = {}) {
    GridCell c;
    c.a = a;
    c.b = b;
    c.display = std::move(display);
    c.recruited = recruited;
    c.error = std::move(error);
    return c;
}

TEST(ReportTables, ATwoWayGridOfThreeByFour) {
    DesignGrid grid;
    grid.axis_a = {"dropout", "Dropout rate (%)", {0.1, 0.2, 0.3}};
    grid.axis_b = GridAxisReport{"delta", "Effect size (d)", {0.3, 0.4, 0.5, 0.6}};
    grid.quantity_label = "Power";
    grid.fingerprint = std::string(64, 'a');
    // The b axis runs fastest, so the index of a cell is 4 times its row plus its column: 5 is
    // (0.2, 0.4), 6 is (0.2, 0.5) and 11 is (0.3, 0.6). The edits by index below depend on this
    // order.
    for (double a : grid.axis_a.values)
        for (double b : grid.axis_b->values)
            grid.cells.push_back(cell(a, b, "0.8"));
    // A recruited count is printed behind the size, here as "200 (240 recruited)".
    grid.cells[0] = cell(0.1, 0.3, "200", 240);
    // An error wins over the display: these three cells still hold "0.8" but are shown as a dash.
    // They also make up the "3 cells" of the note.
    grid.cells[5].error = "no size reaches the power";
    grid.cells[6].error = "refused";
    grid.cells[11].error = "refused";
    // A later cell for the same pair never replaces the first.
    grid.cells.push_back(cell(0.1, 0.4, "later"));
    grid.simulation = CurveSimulation{2000, 12345};

    const std::vector<Block> blocks = sensitivity_section(grid);
    // The blocks come in a fixed order, which the indexes below rely on: heading, table,
    // simulation note, note on refused cells, fingerprint.
    ASSERT_EQ(blocks.size(), 5u);
    // The bracketed end of an axis label, such as "(%)", is dropped both here and in the table.
    // Inside the heading the axis names also lose their capital, while the column heads keep it.
    EXPECT_EQ(std::get<block::Heading>(blocks[0]).text,
              "Sensitivity table: Power by dropout rate and effect size");
    const auto& t = std::get<block::Table>(blocks[1]);
    EXPECT_EQ(texts(*t.header), (std::vector<std::string>{"Dropout rate", "Effect size 0.3",
                                                           "Effect size 0.4", "Effect size 0.5",
                                                           "Effect size 0.6"}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(texts(t.rows[0]), (std::vector<std::string>{"0.1", "200 (240 recruited)", "0.8", "0.8", "0.8"}));
    EXPECT_EQ(texts(t.rows[1]), (std::vector<std::string>{"0.2", "0.8", "\u2014", "\u2014", "0.8"}));
    EXPECT_EQ(texts(t.rows[2]), (std::vector<std::string>{"0.3", "0.8", "0.8", "0.8", "\u2014"}));
    EXPECT_EQ(t.size, TableSize::small);
    EXPECT_EQ(t.inset, 4);
    // This is the note without any assumption rows passed, and it serves as the plain form for the
    // comparisons further down.
    EXPECT_EQ(std::get<block::Paragraph>(blocks[2]).inlines,
              Inlines{Inline::italic("Each cell is a Monte Carlo estimate at 2000 replications with "
                                     "no stopping rule, seed 12345.")});
    EXPECT_EQ(std::get<block::Paragraph>(blocks[3]).inlines,
              Inlines{Inline::italic("3 cells the engine refused (a margin the effect exceeds, a "
                                     "power no size reaches) are shown as a dash.")});
    EXPECT_EQ(std::get<block::Small>(blocks[4]).inlines,
              (Inlines{Inline::plain("Sensitivity grid fingerprint: "), Inline::mono(grid.fingerprint)}));

    // The cell at the values the result was computed at is that result, on
    // its own replications; without such a cell the note says nothing of it.
    const auto row = [](std::string id, double value) {
        return AssumptionRow{std::move(id), "", value, "", std::nullopt, ParamRole::entered,
                             ParamSource::kernel()};
    };
    // Both values lie on their axes, 0.2 on dropout and 0.5 on delta, so the grid has a cell at
    // the design and the note gains its second sentence.
    const std::vector<AssumptionRow> at_design = {row("dropout", 0.2), row("delta", 0.5)};
    EXPECT_EQ(std::get<block::Paragraph>(sensitivity_section(grid, at_design, 20000)[2]).inlines,
              Inlines{Inline::italic("Each cell is a Monte Carlo estimate at 2000 replications with "
                                     "no stopping rule, seed 12345. The cell at the values entered "
                                     "is the result itself, at 20000 replications.")});
    // A value read back from another spelling of its quantity is still the
    // one entered.
    const std::vector<AssumptionRow> read_back = {row("dropout", 0.2), row("delta", 0.5000000000000002)};
    // 0.5000000000000002 differs from 0.5 only in its last bits. Comparing with == would miss the
    // cell and lose the sentence, so the match has to allow a small difference.
    EXPECT_EQ(std::get<block::Paragraph>(sensitivity_section(grid, read_back, 20000)[2]).inlines,
              std::get<block::Paragraph>(sensitivity_section(grid, at_design, 20000)[2]).inlines);
    const std::vector<AssumptionRow> off_grid = {row("dropout", 0.25), row("delta", 0.5)};
    // Two ways to get the plain note back. 0.25 lies between the dropout values, so no cell is at
    // the design; and a result at 2000 replications has the same number as the other cells, which
    // leaves nothing to point out.
    for (const auto& [rows, replications] :
         {std::pair{off_grid, std::uint64_t{20000}}, std::pair{at_design, std::uint64_t{2000}}}) {
        EXPECT_EQ(std::get<block::Paragraph>(sensitivity_section(grid, rows, replications)[2]).inlines,
                  std::get<block::Paragraph>(blocks[2]).inlines);
    }
}

TEST(ReportTables, AOneWayGridHasTheQuantityAsItsOnlyColumn) {
    DesignGrid grid;
    grid.axis_a = {"sd", "SD of the outcome (\u03c3)", {8, 10}};
    grid.quantity_label = "Sample size per group";
    // The axis holds 8 and 10 only, so the cell at 12 gets no row in the table, but its error
    // still enters the count of refused cells.
    grid.cells = {cell(8, std::nullopt, "42"), cell(10, std::nullopt, "\u2014", {}, "no solution"),
                  cell(12, std::nullopt, "off the axes", {}, "refused")};
    const std::vector<Block> blocks = sensitivity_section(grid);
    // Heading, table, refused note and fingerprint; the simulation note is missing because
    // grid.simulation is not set.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(std::get<block::Heading>(blocks[0]).text,
              "Sensitivity table: Sample size per group by SD of the outcome");
    const auto& t = std::get<block::Table>(blocks[1]);
    EXPECT_EQ(texts(*t.header), (std::vector<std::string>{"SD of the outcome", "Sample size per group"}));
    EXPECT_EQ(texts(t.rows[0]), (std::vector<std::string>{"8", "42"}));
    EXPECT_EQ(texts(t.rows[1]), (std::vector<std::string>{"10", "\u2014"}));
    // Every refused cell counts, shown or not; a computed grid has no Monte Carlo note.
    EXPECT_EQ(std::get<block::Paragraph>(blocks[2]).inlines.front().text,
              "2 cells the engine refused (a margin the effect exceeds, a power no size reaches) "
              "are shown as a dash.");
    // Taking off the cell at 12 leaves one refusal, and both noun and verb turn singular: "1 cell
    // ... is shown".
    grid.cells.pop_back();
    EXPECT_EQ(std::get<block::Paragraph>(sensitivity_section(grid)[2]).inlines.front().text,
              "1 cell the engine refused (a margin the effect exceeds, a power no size reaches) is "
              "shown as a dash.");
    // Now the refused cell at 10 goes too. With no refusals the note is left out, not printed with
    // a zero, which takes the count from 4 blocks to 3.
    grid.cells.pop_back();
    EXPECT_EQ(sensitivity_section(grid).size(), 3u);
}

// A size's note on unequal allocation is said only under an allocation
// ratio other than 1.
TEST(ReportTables, TheSizeNamesItsArmOnlyUnderUnequalAllocation) {
    DesignGrid grid;
    grid.axis_a = {"sd", "SD of the outcome (\u03c3)", {8}};
    grid.quantity_label = "Participants per arm (control arm when allocation is unequal)";
    grid.cells = {cell(8, std::nullopt, "42")};
    // The display stays empty in each case, so it is the number in value that decides.
    const auto ratio = [](double r) {
        AssumptionRow a = row("allocation_ratio", "Allocation ratio", "");
        a.value = r;
        return std::vector<AssumptionRow>{a};
    };
    struct Case {
        std::vector<AssumptionRow> rows;
        std::string quantity;
    };
    // A missing ratio counts as equal allocation, just like a ratio of 1: both drop the bracketed
    // part. At 2 the label is kept whole.
    const Case cases[] = {
        {{}, "Participants per arm"},
        {ratio(1), "Participants per arm"},
        {ratio(2), "Participants per arm (control arm when allocation is unequal)"},
    };
    for (const Case& c : cases) {
        const std::vector<Block> blocks = sensitivity_section(grid, c.rows);
        EXPECT_EQ(std::get<block::Heading>(blocks[0]).text,
                  "Sensitivity table: " + c.quantity + " by SD of the outcome");
        // The heading and the column head must use the same wording, so the shortening has to
        // reach both.
        EXPECT_EQ(texts(*std::get<block::Table>(blocks[1]).header)[1], c.quantity);
    }
}

}  // namespace
}  // namespace sorvelt::report::sections
