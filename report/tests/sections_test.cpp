// The section builder: the outline of a rich report, the conditions of each
// section, and its fixed texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/sections.hpp"
#include "report/tests/report_fixtures.hpp"

namespace sorvelt::report::sections {
namespace {

using testing::all_options;
using testing::pooled_ruda;
using testing::pooled_vezazez;
using testing::rich_input;

// Joins the text and drops the kind of each piece. A test that cares about bold or mono compares
// the Inline values themselves.
std::string inline_text(const Inlines& inlines) {
    std::string out;
    for (const Inline& i : inlines)
        out += i.text;
    return out;
}

// One line per block: its kind, and the text of headings.
std::string outline(const std::vector<Block>& blocks) {
    std::string out;
    for (const Block& b : blocks) {
        // decay_t takes off the const reference that decltype(x) carries. Without it no comparison
        // with a block type would hold, and each block would come out as an empty line.
        std::visit(
            [&out](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                // The chain has no final else, so a block kind that is not listed here still
                // compiles and shows up in the outline as an empty line.
                if constexpr (std::is_same_v<T, block::Title>) out += "title: " + x.title + " / " + x.subtitle;
                else if constexpr (std::is_same_v<T, block::MethodLine>) out += "method: " + x.method + " [" + x.badge + "]";
                else if constexpr (std::is_same_v<T, block::Heading>) out += "## " + x.text;
                else if constexpr (std::is_same_v<T, block::Paragraph>) out += "paragraph";
                else if constexpr (std::is_same_v<T, block::Table>) {
                    // The columns are counted from widths, not from the cells, and come first:
                    // "table 2x4" has two columns and four rows.
                    out += "table " + std::to_string(x.widths.size()) + "x" + std::to_string(x.rows.size());
                    if (x.header) out += " with header";
                } else if constexpr (std::is_same_v<T, block::Bullets>) out += "bullets " + std::to_string(x.items.size());
                else if constexpr (std::is_same_v<T, block::Numbered>) out += "numbered " + std::to_string(x.items.size());
                else if constexpr (std::is_same_v<T, block::Figure>) out += "figure: " + x.caption;
                else if constexpr (std::is_same_v<T, block::Small>) out += "small";
            },
            b);
        out += "\n";
    }
    return out;
}

TEST(Sections, TheOutlineOfARichReport) {
    // One string holds the whole outline, so a section added, lost or moved fails here. Some sizes
    // can be traced to the fixture: Assumptions has 1 row because the two look rows went to Looks,
    // and Reproducibility has 3, its two given rows and the date.
    EXPECT_EQ(outline(document(rich_input(), all_options())),
              "title: PRESSURE trial / Sample size justification \u2014 sensitivity scenario: Pessimistic SD\n"
              "method: Two-sample t test (pooled variance) [Validated]\n"
              "## Justification\nparagraph\n"
              "## Estimand\ntable 2x4\n"
              "## Plan\ntable 2x3\n"
              "## Variables the analysis expects\ntable 3x2 with header\n"
              "## How the method was chosen\ntable 2x2\n"
              "## Design size\ntable 2x2\n"
              "## Looks\ntable 2x2 with header\n"
              "## Assumptions\ntable 3x1 with header\n"
              "## Notes\nbullets 1\n"
              "## Power by sample size per group\nfigure: Power by sample size per group\n"
              "## Sensitivity table: Power by standard deviation\ntable 2x2 with header\nsmall\n"
              "## Validation of the method\nparagraph\n"
              "## References\nnumbered 2\n"
              "## Reproducibility\ntable 2x3\n"
              "## Seal of the plan\ntable 2x3\nparagraph\n");
}

TEST(Sections, EverySectionSwitchedOffLeavesTheFixedOnes) {
    ReportOptions o = all_options();
    // The six switches take away Justification, Assumptions, the power curve, the sensitivity
    // table, Validation and Reproducibility. The sections that remain have no switch and depend on
    // their data alone.
    o.sections = ReportSections{false, false, false, false, false, false};
    EXPECT_EQ(outline(document(rich_input(), o)),
              "title: PRESSURE trial / Sample size justification \u2014 sensitivity scenario: Pessimistic SD\n"
              "method: Two-sample t test (pooled variance) [Validated]\n"
              "## Estimand\ntable 2x4\n"
              "## Plan\ntable 2x3\n"
              "## Variables the analysis expects\ntable 3x2 with header\n"
              "## How the method was chosen\ntable 2x2\n"
              "## Design size\ntable 2x2\n"
              "## Looks\ntable 2x2 with header\n"
              "## Notes\nbullets 1\n"
              "## References\nnumbered 2\n"
              "## Seal of the plan\ntable 2x3\nparagraph\n");
    // With its flags on but no data, a section is left out; an empty
    // narrative still has its paragraph.
    ReportInput bare;
    // Design size and Assumptions stay as tables without rows, and Reproducibility keeps its one
    // row for the date. The curve, the sensitivity table and the validation go, although the
    // default options switch none of them off.
    EXPECT_EQ(outline(document(bare, ReportOptions{})),
              "title:  / Sample size justification\nmethod:  []\n## Justification\nparagraph\n"
              "## Design size\ntable 2x0\n## Assumptions\ntable 3x0 with header\n"
              "## Reproducibility\ntable 2x1\n");
}

TEST(Sections, Subtitles) {
    ReportInput in;
    // The flag picks the wording: true prints "primary analysis" and leaves the label "Base case"
    // out, while false prints "sensitivity scenario: " and the label, as in the outline of the
    // rich report.
    in.scenario = ScenarioLine{"Base case", true};
    EXPECT_EQ(std::get<block::Title>(document(in, {}).front()).subtitle,
              "Sample size justification \u2014 primary analysis");
    // Without a scenario the subtitle ends before the dash.
    in.scenario.reset();
    EXPECT_EQ(std::get<block::Title>(document(in, {}).front()).subtitle, "Sample size justification");
}

TEST(Sections, ThePlanShowsOnlyWhatItHolds) {
    ReportInput in;
    in.plan = PlanRecord{};
    // Three spaces count as nothing entered. A plan holding only blanks must not print a heading
    // with an empty table under it.
    in.plan->endpoint_variable = "   ";
    const std::string empty = outline(document(in, {}));
    EXPECT_EQ(empty.find("Plan"), std::string::npos);
    in.plan->relevant_difference = "5 mmHg";
    const std::string rows_only = outline(document(in, {}));
    // The searched text runs on into the next heading, so it also shows that no table of variables
    // follows while the plan names neither an endpoint variable nor arms.
    EXPECT_NE(rows_only.find("## Plan\ntable 2x1\n## Design size"), std::string::npos);
    // An expected variable without a name shows a dash as plain text.
    in.plan->arms = {"A", "B"};
    // Index 7 is reached by counting: title, method line, Justification and its paragraph, Plan
    // and its table, then the heading of the variables at 6 and its table at 7. A section added
    // before it moves the index.
    const std::vector<Block> blocks = document(in, {});
    const auto& vars = std::get<block::Table>(blocks[7]);
    ASSERT_EQ(vars.rows.size(), 1u);
    EXPECT_EQ(vars.rows[0][1], doc::text("\u2014"));
    // The arms are the levels of the expected variable and are joined with a comma in the column
    // "Unit or levels".
    EXPECT_EQ(vars.rows[0][2], doc::text("A, B"));
    EXPECT_EQ(inline_text(vars.header->at(2)), "Unit or levels");
    EXPECT_EQ(vars.header->at(2).front().kind, Inline::Kind::strong);
}

// Returns a reference into the caller's vector, valid only until that vector is assigned or
// destroyed. A temporary must not be passed.
const block::Paragraph& validation_paragraph(const std::vector<Block>& blocks) {
    // Written as i + 1 < size() because size() - 1 would wrap round on an empty vector. The bound
    // also makes sure that the heading has a block after it.
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
        if (const auto* h = std::get_if<block::Heading>(&blocks[i]); h && h->text == "Validation of the method")
            return std::get<block::Paragraph>(blocks[i + 1]);
    }
    // Static, so that the reference returned on this path stays valid. ADD_FAILURE marks the test
    // as failed but lets it go on, so something must still be returned.
    static const block::Paragraph none;
    ADD_FAILURE() << "no validation section";
    return none;
}

TEST(Sections, TheValidationParagraph) {
    ReportInput in;
    in.maturity_label = "Validated";
    ReportOptions o;
    // The engine version, the number of worked examples and the number of them that reproduced.
    o.evidence = ReportEvidence{"2.0.1", 3, 3};
    std::vector<Block> blocks = document(in, o);
    const block::Paragraph& all = validation_paragraph(blocks);
    // The paragraph is built from three pieces, and the text is compared with the pieces joined.
    ASSERT_EQ(all.inlines.size(), 3u);
    EXPECT_EQ(inline_text(all.inlines),
              "Validated. The method carries 3 published worked examples with their printed "
              "results; all 3 reproduced on this computer when this report was generated, with "
              "engine 2.0.1. The Validation Report, exported from the Validation screen, lists "
              "every example and its source.");
    // One example that did not reproduce. The count of 1 gives the singular "example", and 0 out
    // of 1 replaces "all" with the number and adds the warning not to rely on the method.
    o.evidence = ReportEvidence{"2.0.1", 1, 0};
    // The assignment ends the life of the blocks that all refers to, so the paragraph is looked up
    // again and all is not used from here on.
    blocks = document(in, o);
    EXPECT_EQ(inline_text(validation_paragraph(blocks).inlines),
              "Validated. The method carries 1 published worked example with their printed "
              "results; 0 of them reproduced on this computer when this report was generated, "
              "with engine 2.0.1; the others did not, and the method should not be relied on "
              "until they are investigated. The Validation Report, exported from the Validation "
              "screen, lists every example and its source.");
    // Without examples there is nothing reproduced to claim.
    o.evidence = ReportEvidence{"2.0.1", 0, 0};
    // With 0 examples and 0 reproduced the two counts are equal, which on its own would read as
    // "all 0 reproduced". This case therefore needs a sentence of its own, and it names no engine.
    blocks = document(in, o);
    EXPECT_EQ(inline_text(validation_paragraph(blocks).inlines),
              "Validated. The method carries no published worked example with printed results, "
              "so this report cannot show it reproducing one.");
}

TEST(Sections, ReferencesAreNumberedForVancouverAndParagraphsOtherwise) {
    ReportInput in;
    // The input is not in alphabetical order, so keeping the order and sorting give different
    // results.
    in.references = {pooled_vezazez, pooled_ruda};
    ReportOptions o;
    std::vector<Block> blocks = document(in, o);
    // Finds the index of the heading, or size() if there is none. The at() calls that follow then
    // throw, and the test fails instead of reading past the end.
    const auto at_references = [](const std::vector<Block>& b) {
        for (std::size_t i = 0; i < b.size(); ++i)
            if (const auto* h = std::get_if<block::Heading>(&b[i]); h && h->text == "References") return i;
        return b.size();
    };
    std::size_t i = at_references(blocks);
    // Vancouver is the style used when none is chosen. It puts the entries into one numbered block
    // in the order given and leaves their text as it was.
    const auto& list = std::get<block::Numbered>(blocks.at(i + 1));
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(inline_text(list.items[0]), pooled_vezazez);
    EXPECT_EQ(inline_text(list.items[1]),
              "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical "
              "Research. 3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. \u00a73.2 and Table 3.2.");
    // In APA style each reference is a paragraph of its own, so the two entries stand at i + 1 and
    // i + 2.
    o.citation_style = bibliography::CitationStyle::apa;
    blocks = document(in, o);
    i = at_references(blocks);
    // Sorted: Ruda before Vezazez.
    EXPECT_EQ(inline_text(std::get<block::Paragraph>(blocks.at(i + 1)).inlines),
              "Ruda, S.-C., Vodi, J., Vazu, H., & Zodovazozo, Y. (2017). Sample Size Calculations "
              "in Clinical Research (3rd ed.). Chapman & Hall/CRC. \u00a73.2 and Table 3.2.");
    // The entry is rebuilt and not just copied: the initials get full stops, the year moves behind
    // the author, "Stat Med" is written out, the issue stays in brackets after the volume, and the
    // hyphen in the page range becomes an en dash.
    EXPECT_EQ(inline_text(std::get<block::Paragraph>(blocks.at(i + 2)).inlines),
              "Vezazez, S. A. (2004). Sample sizes for clinical trials with Normal data. "
              "Statistics in Medicine, 23(12), 1921\u20131986.");
}

TEST(Sections, ReproducibilityAndSeal) {
    ReportInput in;
    in.reproducibility = {{"Engine", "2.0.1"}};
    in.generated = "2026-10-01";
    // The four flags in order: the plan is unchanged, the printed result is computed from its
    // inputs, the seal is whole, and the project has been saved since sealing.
    in.seal = SealRows{"abc", "2026-09-30T12:00:00Z", "seals/s1.json", false, false, true, true};
    ReportOptions o;
    o.narrative_edited = true;
    const std::vector<Block> blocks = document(in, o);
    // Counted from the end, since the seal section comes last: its paragraph, its table at size -
    // 2, its heading, and before that the reproducibility table at size - 4.
    const auto& repro = std::get<block::Table>(blocks.at(blocks.size() - 4));
    ASSERT_EQ(repro.rows.size(), 3u);
    // The given values are printed in mono, while the two rows the builder adds are plain text.
    // The remark on an edited narrative stands between the given rows and the date.
    EXPECT_EQ(repro.rows[0][1], Inlines{Inline::mono("2.0.1")});
    EXPECT_EQ(repro.rows[1][1], doc::text("edited in Ulvarn; it is not the engine's sentence"));
    EXPECT_EQ(repro.rows[2][0], doc::text("Generated"));
    EXPECT_EQ(repro.rows[2][1], doc::text("2026-10-01"));
    const auto& seal = std::get<block::Table>(blocks.at(blocks.size() - 2));
    EXPECT_EQ(seal.rows[0][1], Inlines{Inline::mono("abc")});
    // Both the first and the second flag are false here, and it is the changed plan that is
    // reported.
    EXPECT_EQ(seal.rows[2][1],
              doc::text("the plan has changed: this report shows the plan as it is now, not as it was sealed"));
    EXPECT_EQ(inline_text(std::get<block::Paragraph>(blocks.back()).inlines),
              "The seal is the SHA-256 of the sealed plan, kept unchanged as seals/s1.json in the "
              "project file: anyone can recompute it. It proves what the plan said, not when; "
              "deposit it where a date is recorded \u2014 a trial registry, OSF, an e-mail \u2014 "
              "before any data exist.");
}

TEST(Sections, TheSealSaysThePlanHasNotChangedOnlyBesideAComputedResult) {
    // A changed plan is reported before a result that was not computed: the last case, with both
    // flags false, reads the same as the third. Only when both are true does the report say that
    // the plan has not changed.
    const struct {
        bool unchanged;
        bool result_computed;
        std::string_view state;
    } cases[] = {
        {true, true, "the plan has not changed"},
        {true, false,
         "the result printed here is not what its inputs compute, so the seal does not vouch for "
         "it: recalculate the scenario and seal the plan again"},
        {false, true,
         "the plan has changed: this report shows the plan as it is now, not as it was sealed"},
        {false, false,
         "the plan has changed: this report shows the plan as it is now, not as it was sealed"},
    };
    for (const auto& c : cases) {
        ReportInput in;
        // The last two flags stay true, for a whole and saved seal, so that the two flags under
        // test decide the text.
        in.seal = SealRows{"abc", "2026-09-30T12:00:00Z", "seals/1.json", c.unchanged, c.result_computed, true, true};
        const std::vector<Block> blocks = document(in, ReportOptions{});
        const auto& seal = std::get<block::Table>(blocks.at(blocks.size() - 2));
        EXPECT_EQ(seal.rows[2][1], doc::text(c.state)) << c.unchanged << c.result_computed;
    }
}

// A seal that is not whole vouches for nothing, whatever the plan, and is not
// said to be kept unchanged; the time printed is the sealed document's, a
// dash when it holds none; and the sealed plan is said to be kept in the
// project file only once the project has been saved since sealing.
TEST(Sections, ADamagedSealVouchesForNothingAndAnUnsavedOneIsKeptNowhere) {
    const std::string kept =
        "The seal is the SHA-256 of the sealed plan, kept unchanged as seals/2.json in the project "
        "file: anyone can recompute it.";
    const std::string unsaved =
        "The seal is the SHA-256 of the sealed plan. No project file holds the sealed plan yet: the "
        "project has not been saved since it was sealed. Save it to keep the plan as seals/2.json in "
        "the project file, where anyone can recompute the seal.";
    const std::string damaged =
        "the seal does not match the sealed document: its digest or its time was altered after "
        "sealing, so it vouches for nothing in this report";
    const std::string held =
        "The seal is the SHA-256 of the sealed plan, which the project file holds as seals/2.json: "
        "anyone can recompute it from that document, and here the two do not match.";
    // The two texts rank the flags differently. The state looks at damage first, whatever the plan
    // or the result; the explanation looks first at whether the project was saved. The last case
    // shows both: its state is the damaged one, but its explanation is the unsaved one.
    const struct {
        const char* what;
        SealRows rows;
        std::string time;
        std::string state;
        std::string explained;
    } cases[] = {
        {"whole and saved", {"abc", "2026-09-30T12:00:00Z", "seals/2.json", true, true, true, true},
         "2026-09-30T12:00:00Z", "the plan has not changed", kept},
        {"whole, not saved", {"abc", "2026-09-30T12:00:00Z", "seals/2.json", true, true, true, false},
         "2026-09-30T12:00:00Z", "the plan has not changed", unsaved},
        {"damaged, plan unchanged", {"abc", "2026-09-30T12:00:00Z", "seals/2.json", true, false, false, true},
         "2026-09-30T12:00:00Z", damaged, held},
        {"damaged, plan changed", {"abc", "2026-09-30T12:00:00Z", "seals/2.json", false, false, false, true},
         "2026-09-30T12:00:00Z", damaged, held},
        {"damaged, no time", {"abc", "", "seals/2.json", true, false, false, false}, "\u2014", damaged, unsaved},
    };
    for (const auto& c : cases) {
        ReportInput in;
        in.seal = c.rows;
        const std::vector<Block> blocks = document(in, ReportOptions{});
        const auto& seal = std::get<block::Table>(blocks.at(blocks.size() - 2));
        // Row 1 of the seal table holds the time and row 2 the state.
        EXPECT_EQ(seal.rows[1][1], doc::text(c.time)) << c.what;
        EXPECT_EQ(seal.rows[2][1], doc::text(c.state)) << c.what;
        // Only the opening of the paragraph is compared, because fixed advice can follow it, as
        // the text on depositing the seal does in the reproducibility test. The message prints the
        // whole paragraph on a mismatch.
        EXPECT_TRUE(inline_text(std::get<block::Paragraph>(blocks.back()).inlines).starts_with(c.explained))
            << c.what << ": " << inline_text(std::get<block::Paragraph>(blocks.back()).inlines);
    }
}

TEST(Sections, LabelsInSentences) {
    // Drops one bracketed part, and only at the end: "a(b) (c)" loses " (c)" and keeps "a(b)".
    EXPECT_EQ(head("Sample size per group (n)"), "Sample size per group");
    EXPECT_EQ(head("Total sample size"), "Total sample size");
    EXPECT_EQ(head("a(b) (c)"), "a(b)");
    const struct {
        std::string_view label;
        std::string_view in_sentence;
    } cases[] = {
        {"Dropout rate", "dropout rate"}, {"SD of the outcome", "SD of the outcome"},
        {"ICC", "ICC"},                   {"A", "a"},
        {"\u00c9cart type", "\u00e9cart type"}, {"\u0394 mean", "\u03b4 mean"},
        {"already", "already"},           {"", ""},
        {"1st look", "1st look"},         {"\u00c9T\u00c9", "\u00c9T\u00c9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(in_sentence(c.label), c.in_sentence) << c.label;
}

TEST(Sections, SectionChoicesReadFromJson) {
    using json::from_text;
    // A switch that is not named stays on, so an empty object gives the defaults, and a key that
    // is not known, such as "other", is ignored.
    EXPECT_EQ(from_text<ReportSections>("{}"), ReportSections{});
    EXPECT_EQ(from_text<ReportSections>(R"({"curve": false, "other": 1})"),
              (ReportSections{true, true, false, true, true, true}));
    // A known key is read strictly: null does not count as left out, 0 does not count as false,
    // and a key given twice is refused instead of letting one of the two win. An array is not
    // accepted in place of the object.
    for (std::string_view refused : {R"({"curve": null})", R"({"curve": 0})",
                                     R"({"curve": true, "curve": false})", "[]"})
        EXPECT_FALSE(from_text<ReportSections>(refused).has_value()) << refused;
}

}  // namespace
}  // namespace sorvelt::report::sections
