/*
 * Finds where a request's head ends and checks its form before the body is framed. The head is
 * first measured up to its empty line; the check then takes that whole piece, tests its line
 * breaks, and walks the header lines one at a time. It counts the headers that decide framing as
 * it goes, and judges their combination at the end.
 */
#include "apps/desktop/preview/request_head.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace sorvelt::preview {
namespace {

// Ignores case, for header names and for the coding's name alike.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A character of a token (a header name).
bool token_character(unsigned char c) {
    return std::isalnum(c) != 0 ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A tab is allowed, as it may stand inside a header's value.
bool control(unsigned char c) {
    return (c < 0x20 && c != '\t') || c == 0x7F;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The whole value must be digits that fit 64 bits: "12a" stops early, "-1" and an empty value do
// not parse, and a larger number overflows.
bool number_of_bytes(std::string_view value) {
    std::uint64_t bytes = 0;
    const auto [end, failed] = std::from_chars(value.data(), value.data() + value.size(), bytes);
    return !value.empty() && failed == std::errc{} && end == value.data() + value.size();
}

// The headers that may come once only: where the request ends, whom it is
// for and where it comes from.
constexpr std::array<std::string_view, 4> single_headers = {"Host", "Origin", "Content-Length",
                                                            "Transfer-Encoding"};
// Positions in single_headers; reordering that array means changing these too.
constexpr std::size_t content_length = 2;
constexpr std::size_t transfer_encoding = 3;

}  // namespace

// The search starts at the request line's own line feed, so a head without headers is found too:
// in "GET / HTTP/1.1\r\n\r\n" it matches at 15 and gives 18. None means that the empty line has
// not come yet.
std::optional<std::size_t> head_length(std::string_view unread) {
    const std::size_t request_line_end = unread.find('\n');
    if (request_line_end == std::string_view::npos) return std::nullopt;
    const std::size_t blank = unread.find("\n\r\n", request_line_end);
    if (blank == std::string_view::npos) return std::nullopt;
    return blank + 3;
}

bool breaks_lines_loosely(std::string_view head) {
    for (std::size_t at = 0; at < head.size(); ++at) {
        const char c = head[at];
        if (c == '\0' || (c == '\n' && (at == 0 || head[at - 1] != '\r')) ||
            (c == '\r' && at + 1 < head.size() && head[at + 1] != '\n'))
            return true;
    }
    return false;
}

// Expects a head as head_length measures it, with its empty line included; the offsets below rely
// on that.
HeadCheck check_head(std::string_view head) {
    if (breaks_lines_loosely(head)) return {};
    std::array<int, single_headers.size()> seen{};
    HeadFault framing = HeadFault::none;
    std::size_t lines = 0;
    // The header lines: after the request line, before the empty line.
    const std::size_t first = head.find('\n') + 1;
    // Leaves out the empty line's two characters. For the 18-byte head without headers, first and
    // last are both 16 and the loop does not run.
    const std::size_t last = head.size() - 2;
    for (std::size_t at = first; at < last;) {
        const std::size_t end = head.find('\n', at);
        std::string_view line = head.substr(at, end - at);
        at = end + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.size() > max_header_line) return {HeadFault::line_too_long};
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos) return {};
        const std::string_view name = line.substr(0, colon);
        // This also refuses a space before the colon and a continuation line, which starts with a
        // space or tab.
        if (!std::all_of(name.begin(), name.end(),
                         [](char c) { return token_character(static_cast<unsigned char>(c)); }))
            return {};
        const std::string_view value = line.substr(colon + 1);
        if (std::any_of(value.begin(), value.end(),
                        [](char c) { return control(static_cast<unsigned char>(c)); }))
            return {};
        for (std::size_t i = 0; i < single_headers.size(); ++i)
            if (same_name(name, single_headers[i]) && ++seen[i] > 1) return {};
        // A framing fault is kept rather than returned, so that a malformed line further down
        // still decides the result.
        if (same_name(name, single_headers[content_length]) && !number_of_bytes(trimmed(value)))
            framing = HeadFault::bad_length;
        if (same_name(name, single_headers[transfer_encoding]) && !same_name(trimmed(value), "chunked"))
            framing = HeadFault::unframed_body;
        // Exactly max_header_lines lines pass; one more is refused.
        if (++lines > max_header_lines) return {HeadFault::too_many_headers};
    }
    const bool chunked = seen[transfer_encoding] > 0;
    // With both headers, two readers could disagree on where the body ends, so the pair is refused
    // even when each is valid by itself.
    if (chunked && seen[content_length] > 0) return {};
    return {framing, chunked};
}

}  // namespace sorvelt::preview
