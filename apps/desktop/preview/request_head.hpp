#pragma once
// The head of a request (its request line and header lines), checked before
// the HTTP library reads it. The library is lenient where a lenient reader
// and a strict one in front of it would disagree on where a request ends or
// whom it is for, so each of these is refused (400, and the connection
// closed), as HTTP/1.1 asks:
// - a NUL anywhere in the head, or a line break other than CRLF: a LF
//   without its CR, or a CR without its LF. The library reads a line up to
//   its LF and passes over a header line that does not end in CRLF, where
//   a reader in front of it would take the LF for the line's end, and so
//   the two would disagree about which headers a request has;
// - a header line continued on the next one (a line that starts with a
//   space or a tab);
// - a header name that is not a token, or space before its colon;
// - a control character in a header value (other than the tab);
// - Host, Origin, Content-Length or Transfer-Encoding given twice;
// - both Content-Length and Transfer-Encoding.
// The headers that frame the body are judged here too, on their lines as
// sent: the library drops a header whose value is empty and decodes percent
// escapes in values, so that "Content-Length: " would read as no body (and
// the body as the next request) and "Content-Length: %32" as 2. A length is
// one or more digits that fit in 64 bits; the one transfer coding is
// "chunked" alone.
// And a head holds at most max_header_lines header lines: the library
// keeps each in a node of its own, over ten times the bytes of a short
// line. Each of them holds at most max_header_line bytes before its CRLF:
// the library, built with a line limit of its own (8,192 bytes with the
// CRLF), reads no longer line and answers that the request is not HTTP,
// where the fault is only its size (431, as for a head too large).

#include <cstddef>
#include <optional>
#include <string_view>

namespace sorvelt::preview {

// The length of the head at the start of unread, up to and including the
// empty line that ends it; none while it has not come whole. The head ends
// at the first empty line (CRLF alone) after the request line, as the HTTP
// library reads it.
std::optional<std::size_t> head_length(std::string_view unread);

// Whether the bytes of a head, whole or as far as it has come, hold a NUL
// or a line break other than CRLF. A CR that is their last byte is not
// judged yet: its LF may still come.
bool breaks_lines_loosely(std::string_view head);

inline constexpr std::size_t max_header_lines = 100;
inline constexpr std::size_t max_header_line = 8192 - 2;
// The request line is not judged here: the library answers 414 to one
// longer than this before its CRLF (its own limit, 8,192 bytes with the
// CRLF), and the server says so with the limit (preview_server.cpp).
inline constexpr std::size_t max_request_line = 8192 - 2;

// What is wrong with a head, if anything.
enum class HeadFault {
    none,
    malformed,
    bad_length,        // a Content-Length that is not a number of bytes
    unframed_body,     // a Transfer-Encoding other than chunked alone
    too_many_headers,  // more than max_header_lines
    line_too_long,     // a header line over max_header_line bytes
};

struct HeadCheck {
    HeadFault fault = HeadFault::malformed;
    // Whether the body comes in chunks (a Transfer-Encoding header).
    bool chunked = false;
};

HeadCheck check_head(std::string_view head);

}  // namespace sorvelt::preview
