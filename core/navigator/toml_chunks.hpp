#pragma once
// Reading a large TOML document with toml++ on several threads. toml++ reads
// some 50 MB/s on one core, and the routing table is parsed afresh for
// every request, so the document is cut into runs that parse on their own,
// the runs are parsed at once on the worker pool, and what they define is
// joined in document order.
//
// The cut never changes what the document means. It is made only in a
// document without multi-line strings, and only before a header line
// written exactly "[[questions]]", "[[routes]]", "[[unrouted]]" or
// "[[search_only]]": at each change of array, and within one array once a
// run holds chunk_bytes. The joined table is kept only when no key is defined
// by two runs, except the entries of the array that opens both. Otherwise,
// and whenever a run fails, the whole document is parsed in one piece, so
// that what fails is reported as toml++ reports it. The source lines of a
// joined document's nodes count from the start of their run: a caller that
// quotes lines re-reads the document in one piece.
//
// Heavy: include only where the document is read.

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace sorvelt::navigator {

struct ParsedToml {
    toml::table table;
    bool joined = false;  // whether it was parsed in runs
};

// toml++'s description of the failure followed by " at line L, column C".
using TomlFailure = std::string;

// The document, cut into runs of at least chunk_bytes where it can be (no cut
// at all when the document is shorter).
std::expected<ParsedToml, TomlFailure> parse_toml(std::string_view text, std::size_t chunk_bytes);

// The run length the routing table is read with.
inline constexpr std::size_t table_chunk_bytes = 16 * 1024;

}  // namespace sorvelt::navigator
