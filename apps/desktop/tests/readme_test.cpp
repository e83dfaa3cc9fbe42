// The README against the program it describes: its `ulvarn compute` examples
// are given to the program itself and answer what the README prints, and its
// tables of the catalogue's modules and modifiers are the registered
// catalogue's, written by this test on request. The notes of docs/methods.md
// hold a section for each module that has methods, and for no other.
//
// After a method or a modifier is registered, write the tables afresh with
//   SORVELT_WRITE_README=1 build/apps/desktop/ulvarn_shell_tests --gtest_filter='Readme.*'
// (from the repository root), and commit the README with the method.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/child_program.hpp"
#include "core/values/catalogue_rows.hpp"

namespace sorvelt::shell {
namespace {

constexpr std::string_view readme_path = "README.md";

// The two markers around a table the test writes.
struct Markers {
    std::string begins;
    std::string ends;
};

Markers markers_of(std::string_view table) {
    return {"<!-- The " + std::string(table) +
                " table is written from the registered catalogue by apps/desktop/tests/"
                "readme_test.cpp: do not edit it by hand. -->\n",
            "<!-- End of the " + std::string(table) + " table. -->\n"};
}

const Markers module_markers = markers_of("module");
const Markers modifier_markers = markers_of("modifier");

std::string read_text(std::string_view path) {
    std::ifstream in{std::string(path), std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One row per module in table order, its id, title and registered methods.
std::string module_table(const std::vector<Module>& modules) {
    std::string table = "| module | | methods |\n|---|---|---:|\n";
    for (const Module& m : modules)
        table += "| " + m.id + " | " + m.title + " | " + std::to_string(m.method_count) + " |\n";
    return table;
}

// One row per modifier in registration order, its id and title.
std::string modifier_table() {
    std::string table = "| modifier | id |\n|---|---|\n";
    for (const auto& modifier : catalogue().modifiers()) {
        const std::string id(modifier->id());
        table += "| " + catalogue().modifier_title(id) + " | `" + id + "` |\n";
    }
    return table;
}

// Where the text between the two markers lies, when both stand in order.
struct Span {
    std::size_t begin;
    std::size_t length;
};

std::optional<Span> table_span(std::string_view text, const Markers& markers = module_markers) {
    const std::size_t opening = text.find(markers.begins);
    if (opening == std::string_view::npos) return std::nullopt;
    const std::size_t begin = opening + markers.begins.size();
    const std::size_t end = text.find(markers.ends, begin);
    if (end == std::string_view::npos) return std::nullopt;
    return Span{begin, end - begin};
}

// The README's table between its markers is expected, or is written afresh
// when SORVELT_WRITE_README is set.
void expect_table(const Markers& markers, const std::string& expected) {
    std::string text = read_text(readme_path);
    const std::optional<Span> span = table_span(text, markers);
    ASSERT_TRUE(span.has_value()) << "README.md has lost the markers around a table:\n"
                                  << markers.begins << markers.ends;
    if (std::getenv("SORVELT_WRITE_README") != nullptr) {
        text.replace(span->begin, span->length, expected);
        std::ofstream(std::string(readme_path), std::ios::binary | std::ios::trunc) << text;
        ASSERT_EQ(read_text(readme_path), text);
        return;
    }
    EXPECT_EQ(text.substr(span->begin, span->length), expected)
        << "a table of the README is not the registered catalogue's; write it afresh with\n"
           "  SORVELT_WRITE_README=1 build/apps/desktop/ulvarn_shell_tests "
           "--gtest_filter='Readme.*'";
}

// The lines of the first fenced block after the README's comment
// `<!-- readme-example: <name> -->`, without its fences; empty when none.
std::vector<std::string> example_block(std::string_view text, std::string_view name) {
    const std::string marker = "<!-- readme-example: " + std::string(name) + " -->\n";
    std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return {};
    at = text.find("```", at + marker.size());
    if (at == std::string_view::npos) return {};
    std::istringstream rest{std::string(text.substr(text.find('\n', at) + 1))};
    std::vector<std::string> lines;
    for (std::string line; std::getline(rest, line) && !line.starts_with("```");)
        lines.push_back(line);
    return lines;
}

// The pieces of an answer the README cuts short: its lines, each without
// its indentation, joined and cut at every `…`.
std::vector<std::string> shown_pieces(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines)
        joined += line.substr(std::min(line.find_first_not_of(' '), line.size()));
    std::vector<std::string> pieces;
    constexpr std::string_view ellipsis = "…";
    for (std::size_t from = 0;;) {
        const std::size_t cut = joined.find(ellipsis, from);
        const std::string piece = joined.substr(from, cut - from);
        if (!piece.empty()) pieces.push_back(piece);
        if (cut == std::string::npos) return pieces;
        from = cut + ellipsis.size();
    }
}

// Each piece found in the answer, in the README's order.
void expect_pieces_in_order(const std::string& answer, const std::vector<std::string>& pieces) {
    ASSERT_FALSE(pieces.empty());
    std::size_t from = 0;
    for (const std::string& piece : pieces) {
        const std::size_t at = answer.find(piece, from);
        ASSERT_NE(at, std::string::npos) << "the answer lacks, at its place:\n"
                                         << piece << "\nin\n" << answer.substr(from);
        from = at + piece.size();
    }
}

// The input of the README's example `name`: the lines of its here-document
// given to `ulvarn <command>`, as a shell runs the command.
std::string example_request(std::string_view text, std::string_view name, std::string_view command = "compute") {
    const std::vector<std::string> block = example_block(text, name);
    EXPECT_GE(block.size(), 3u) << name;
    if (block.size() < 3) return {};
    EXPECT_EQ(block.front(), "ulvarn " + std::string(command) + " <<'EOF'") << name;
    EXPECT_EQ(block.back(), "EOF") << name;
    std::string request;
    for (std::size_t i = 1; i + 1 < block.size(); ++i)
        request += block[i] + "\n";
    return request;
}

TEST(Readme, TheComputeExamplesAreAnsweredAsTheReadmeShows) {
    const std::string text = read_text(readme_path);
    const std::string request = example_request(text, "compute request");
    const testing::ChildOutcome english = testing::run_ulvarn({"compute"}, request);
    ASSERT_EQ(english.status, 0) << english.out << english.err;
    EXPECT_EQ(english.err, "");
    EXPECT_EQ(english.out.find('\n'), english.out.size() - 1) << "one line of JSON";
    expect_pieces_in_order(english.out, shown_pieces(example_block(text, "compute answer")));

    const testing::ChildOutcome french = testing::run_ulvarn({"compute", "--lang", "fr"}, request);
    ASSERT_EQ(french.status, 0) << french.out << french.err;
    expect_pieces_in_order(french.out, shown_pieces(example_block(text, "compute answer fr")));

    // A modifier switched on in its {"id": …} form, its parameter beside
    // the method's.
    const testing::ChildOutcome modified =
        testing::run_ulvarn({"compute"}, example_request(text, "compute request with a modifier"));
    ASSERT_EQ(modified.status, 0) << modified.out << modified.err;
    EXPECT_EQ(modified.err, "");
    expect_pieces_in_order(modified.out, shown_pieces(example_block(text, "compute answer with a modifier")));

    // Values entered in percent, the effect in the variant that reads them.
    const testing::ChildOutcome spelt =
        testing::run_ulvarn({"compute"}, example_request(text, "compute request with variants and units"));
    ASSERT_EQ(spelt.status, 0) << spelt.out << spelt.err;
    std::string notes;
    for (const std::string& line : example_block(text, "compute notes with variants and units")) notes += line + "\n";
    EXPECT_EQ(spelt.err, notes);
    expect_pieces_in_order(spelt.out, shown_pieces(example_block(text, "compute answer with variants and units")));
}

TEST(Readme, TheNavigatorExampleIsAnsweredAsTheReadmeShows) {
    const std::string text = read_text(readme_path);
    const testing::ChildOutcome answered = testing::run_ulvarn(
        {"navigator_resolve"}, example_request(text, "navigator_resolve answers", "navigator_resolve"));
    ASSERT_EQ(answered.status, 0) << answered.out << answered.err;
    EXPECT_EQ(answered.err, "");
    expect_pieces_in_order(answered.out, shown_pieces(example_block(text, "navigator_resolve answer")));
}

TEST(Readme, TheModuleTableIsTheRegisteredCatalogues) {
    const std::vector<Module> modules = catalogue().modules();
    ASSERT_EQ(modules.size(), 18u);
    // A blank line ends the table before the closing marker in every reader.
    expect_table(module_markers, module_table(modules) + "\n");
}

TEST(Readme, TheModifierTableIsTheRegisteredCatalogues) {
    ASSERT_EQ(catalogue().modifiers().size(), 9u);
    expect_table(modifier_markers, modifier_table() + "\n");
}

TEST(Readme, TheMethodNotesHaveASectionForEachModuleWithMethodsInOrder) {
    std::istringstream notes{read_text("docs/methods.md")};
    std::vector<std::string> sections;
    for (std::string line; std::getline(notes, line);)
        if (line.starts_with("## M") && line.size() > 4 && std::isdigit(line[4]) != 0)
            sections.push_back(line);
    std::vector<std::string> expected;
    for (const Module& m : catalogue().modules())
        if (m.method_count > 0) expected.push_back("## " + m.id + " " + m.title);
    EXPECT_EQ(sections, expected) << "docs/methods.md has one section for each module with "
                                     "methods, titled `## <id> <title>`, in the modules' order";
}

// The markers are found only whole and in order, so a table whose end marker
// was lost is reported instead of the rest of the README being rewritten.
TEST(Readme, TheTableLiesBetweenBothMarkersInOrder) {
    const std::string& begins = module_markers.begins;
    const std::string& ends = module_markers.ends;
    const std::string table = "| module | | methods |\n";
    const std::optional<Span> found = table_span("# Title\n" + begins + table + ends + "rest\n");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->begin, 8 + begins.size());
    EXPECT_EQ(found->length, table.size());
    EXPECT_EQ(table_span(begins + table).has_value(), false);
    EXPECT_EQ(table_span(ends + table + begins).has_value(), false);
    EXPECT_EQ(table_span(begins.substr(1) + table + ends).has_value(), false);
}

}  // namespace
}  // namespace sorvelt::shell
