#pragma once
// The body of a request to the preview server, read by the server itself so
// that one limit holds however the body is sent: with a length, in chunks,
// or as a form or multipart form (whose own parsers the HTTP library would
// otherwise apply, with limits of their own). A command body is JSON: it is
// kept only when declared so (Content-Type application/json, with any
// parameter); any other declared type, or none, is refused with 415 once
// the body is read past, and an empty body is the empty text whatever its
// type.

#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "apps/desktop/preview/request_guard.hpp"

namespace sorvelt::preview {

// A body refused as too large is still read past, and dropped, up to this
// length, so that a client still sending receives the refusal; a longer one,
// or one declared longer, is left unread and its connection ends after the
// refusal. The HTTP library is set to the same bound for a declared length.
inline constexpr std::uint64_t drained_body = std::uint64_t{1} << 30;

// Whether the request's headers announce a body: a length other than 0 or
// a transfer coding. The head's own check (request_head.hpp) has refused a
// length that is not a number and any coding but chunked alone.
bool declares_body(const httplib::Request& request);

struct ReadBody {
    std::expected<std::string, Refusal> body;
    // Whether the body was read to its end, or there was none: only then is
    // what follows on the connection the next request.
    bool read_to_end;
};

// The body, or the refusal to answer: 413 beyond limit bytes, 415 for a
// body not declared as JSON, 400 for one that cannot be read. Memory holds
// at most limit bytes of it. Texts in the calling thread's language.
ReadBody request_body(const httplib::Request& request, const httplib::ContentReader& read,
                      std::size_t limit);

// The refusal of a body beyond limit bytes.
Refusal too_large(std::size_t limit);

// The refusal of a body whose framing cannot be read.
Refusal unreadable_body();

}  // namespace sorvelt::preview
