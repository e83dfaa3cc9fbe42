// Reading the routing table in runs parsed at once gives what reading it in
// one piece gives: the same records, or the same failure with the same line.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/navigator/routing_table_read.hpp"
#include "core/navigator/shipped_table_text.hpp"
#include "core/navigator/tests/small_tables.hpp"
#include "core/navigator/toml_chunks.hpp"

namespace sorvelt::navigator {
namespace {

// The tests parse each document once in runs and once in one piece, and compare the complete
// results, so a difference in records, error message or quoted line fails. They also check through
// parse_toml which path was taken, because a fallback to one piece would make the comparison hold
// trivially. The helpers below build the documents from a minimal table. As a run length, this
// largest value exceeds half of any text's size, so no cut is made.
constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();

// The extra text comes last so that it can continue the same entry with more keys or open
// sub-tables such as [routes.refuse]. It should end in a newline, since a header is a cut only
// when it fills its line.
std::string route(std::string_view outcome, std::string_view extra = "") {
    return "[[routes]]\noutcome = \"" + std::string(outcome) +
           "\"\ncomparison = \"two_parallel\"\nkernel = \"k\"\nwhy = \"w\"\n" + std::string(extra);
}
constexpr std::string_view unrouted =
    "[[unrouted]]\noutcome = \"time_to_event\"\ncomparison = \"paired\"\nbecause = \"b\"\n";
constexpr std::string_view search_only = "[[search_only]]\nkernel = \"s\"\nbecause = \"b\"\n";

// The minimal text ends inside [heuristic], so a tail has to open with a header of its own; bare
// keys would land in that table.
std::string table(std::string tail) { return std::string(navigator_testing::minimal) + tail; }

TEST(TomlChunks, TheShippedTableIsReadInRunsAsInOnePiece) {
    const std::string_view text = shipped_table_text();
    const auto runs = parse_toml(text, table_chunk_bytes);
    ASSERT_TRUE(runs);
    // Without this check, a shipped table that fell back to one piece would pass the comparison
    // below while testing no join.
    EXPECT_TRUE(runs->joined);
    const auto joined = read_routing_table(text, table_chunk_bytes);
    ASSERT_TRUE(joined) << joined.error().message;
    EXPECT_EQ(joined, read_routing_table(text, whole));
}

TEST(TomlChunks, EveryDocumentReadsAsInOnePieceWhereverItIsCut) {
    struct Case {
        std::string name;
        std::string text;
        // This concerns the TOML only: the route without a kernel joins, although reading its
        // records then fails.
        bool joined;  // cut into runs at a run length of one byte
    };
    // The false cases reach one piece in different ways: no cut is made, a run fails to parse, or
    // two runs define the same key. The first case must stay valid TOML, as its result is
    // dereferenced unchecked after the loop.
    const Case cases[] = {
        {"routes, then unrouted and search-only entries",
         table(route("measurement") + route("binary", "[routes.refuse]\ndropout = \"r\"\n[[routes.when]]\n"
                                                      "claim = \"precise\"\nkernel = \"k2\"\nwhy = \"w2\"\n") +
               route("ordinal") + std::string(unrouted) + std::string(search_only)),
         true},
        {"routes again after the unrouted entries, kept in document order",
         table(route("measurement") + std::string(unrouted) + route("binary")), true},
        {"a key of an earlier array's last entry written inside a route run",
         table(route("measurement") + "[questions.note]\ntext = \"ignored\"\n" + route("binary")), false},
        {"the heuristic written after the routes",
         std::string(navigator_testing::minimal).replace(std::string(navigator_testing::minimal).find("[heuristic]"), 11,
                                                         "[ignored]") +
             route("measurement") + "[heuristic]\nkernel = \"pilot-main-trial-ucl\"\nwhy = \"w\"\n",
         true},
        {"a second heuristic after the routes", table(route("measurement") + "[heuristic]\nkernel = \"x\"\n"),
         false},
        {"an inline array of routes that a header then extends",
         std::string(navigator_testing::minimal).replace(0, 11, "version = 1\nroutes = []\n") + route("binary"),
         false},
        {"a multi-line string", table(route("measurement") + route("binary").replace(
                                          route("binary").find("why = \"w\""), 9, "why = \"\"\"two\nlines\"\"\"")),
         false},
        // The first run then holds a route, which a later run may not extend.
        {"a header with a comment is no cut", table("[[routes]] # first\noutcome = \"a\"\ncomparison = \"b\"\n"
                                                    "kernel = \"k\"\nwhy = \"w\"\n" + route("binary")),
         false},
        {"malformed TOML in a later run", table(route("measurement") + route("binary", "absorbs = [\n")), false},
        {"a route without kernel in a later run, named at its line",
         table(route("measurement") + route("binary").replace(route("binary").find("kernel = \"k\"\n"), 13, "")),
         true},
        {"a key given twice in a later run", table(route("measurement") + route("binary", "why = \"again\"\n")),
         false},
    };
    for (const Case& c : cases) {
        // One byte cuts before every exact header: the minimal table plus two routes gives eight
        // runs, namely the version line, five questions and two routes.
        const auto cut = read_routing_table(c.text, 1);
        const auto one_piece = read_routing_table(c.text, whole);
        EXPECT_EQ(cut, one_piece) << c.name << "\n"
                                  << (cut ? "" : cut.error().message) << "\n"
                                  << (one_piece ? "" : one_piece.error().message);
        const auto runs = parse_toml(c.text, 1);
        EXPECT_EQ(runs && runs->joined, c.joined) << c.name << (runs ? "" : ": " + runs.error());
    }
    // Shorter than two runs: read in one piece.
    EXPECT_FALSE(parse_toml(cases[0].text, cases[0].text.size())->joined);
}

}  // namespace
}  // namespace sorvelt::navigator
