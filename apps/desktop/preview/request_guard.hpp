#pragma once
// Which requests the preview server answers. It listens on 127.0.0.1 only,
// and on top of that refuses:
// - a Host other than 127.0.0.1 or localhost at its own port, so that a
//   page of another site whose name was made to point at this computer
//   cannot reach it (DNS rebinding);
// - methods other than GET, HEAD and POST;
// - a command (POST /__preview/…) or a test-mode request (/__test/…) that
//   comes from another origin, or without this run's token in the
//   X-Ulvarn-Token header;
// - the page itself without the token in its address, so that only who
//   was given the printed address receives the page, and with it the token.
// The front end's other files carry no secret and need only the Host check.

#include <optional>
#include <string>
#include <string_view>

namespace sorvelt::preview {

// The header a command carries its token in, and the page's meta element
// that holds the token for its scripts.
inline constexpr std::string_view token_header = "X-Ulvarn-Token";
inline constexpr std::string_view token_meta = "ulvarn-preview-token";

// What the guard reads of a request; an absent header or query is none.
struct RequestFacts {
    std::string_view method;
    std::string_view path;
    std::optional<std::string_view> host;
    std::optional<std::string_view> origin;
    std::optional<std::string_view> token;        // the token header
    std::optional<std::string_view> query_token;  // ?token=… of the address
};

struct Refusal {
    int status;
    // Rendered in the calling thread's language.
    std::string text;
};

// A text as the server writes it, whatever of the request it echoes (a
// path, a header, a command's name or arguments): each control character
// (C0, DEL and C1), and each byte that is not part of a UTF-8 character,
// written as % and two hexadecimal digits for each of its bytes, as in an
// address. The path arrives with its escapes decoded, %00 included.
std::string shown_text(std::string_view text);

// Whether a request asks for the front end's page rather than another file.
bool is_page(std::string_view path);

// Why the request is refused, or none when it may be served.
std::optional<Refusal> refusal(const RequestFacts& request, int port, std::string_view token);

}  // namespace sorvelt::preview
