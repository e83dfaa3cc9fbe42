/*
 * Decides from a request's facts alone whether it may be served, and makes echoed text printable.
 * The checks run from the general to the particular: host, then method, then either origin and
 * token or the page's query token. The first that fails gives the refusal. Nothing is stored
 * between calls.
 */
#include "apps/desktop/preview/request_guard.hpp"

#include "apps/desktop/preview/token.hpp"
#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::preview {
namespace {

// The port is required and the match is exact: at port 8123, "localhost:8123" passes, but
// "localhost" alone does not.
bool own_host(std::string_view host, int port) {
    const std::string suffix = ":" + std::to_string(port);
    return host == "127.0.0.1" + suffix || host == "localhost" + suffix;
}

// Every POST needs the token, whatever its path, and so does a GET or HEAD below "/__test/".
bool needs_token(std::string_view method, std::string_view path) {
    return method == "POST" || path.starts_with("/__test/");
}

}  // namespace

// Goes character by character: a line feed becomes %0A, U+0085 becomes %C2%85 and a stray byte FF
// becomes %FF, while other characters are copied whole.
std::string shown_text(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const auto character = decode_utf8(text, at);
        const bool control = character && (character->code < 0x20 ||
                                           (character->code >= 0x7F && character->code <= 0x9F));
        if (character && !control) {
            out.append(text.substr(at, character->length));
            at += character->length;
            continue;
        }
        // An undecodable byte is stepped over alone, so the loop always advances and a valid
        // character right after it is still recognised.
        const std::size_t length = character ? character->length : 1;
        constexpr char digits[] = "0123456789ABCDEF";
        for (const char c : text.substr(at, length)) {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
        at += length;
    }
    return out;
}

bool is_page(std::string_view path) {
    return path == "/" || path == "/index.html";
}

// The host check must stay first: the origin check below reads the host without testing again that
// it is there.
std::optional<Refusal> refusal(const RequestFacts& request, int port, std::string_view token) {
    if (!request.host || !own_host(*request.host, port)) {
        return Refusal{403, i18n::render("shell.preview.foreign-host",
                                         "this preview answers only at 127.0.0.1:{port}",
                                         {{"port", i18n::Arg::from(std::to_string(port))}})};
    }
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        return Refusal{405, i18n::localize("shell.preview.method",
                                           "only GET, HEAD and POST requests are served")};
    }
    if (needs_token(request.method, request.path)) {
        // The origin is compared with the host the request itself names, so a page opened at
        // localhost cannot post to 127.0.0.1. A request without an Origin header goes on to the
        // token check.
        if (request.origin && *request.origin != "http://" + std::string(*request.host)) {
            return Refusal{403, i18n::render("shell.preview.foreign-origin",
                                             "requests from {origin} are refused",
                                             {{"origin", i18n::Arg::from(*request.origin)}})};
        }
        if (!request.token || !same_token(*request.token, token)) {
            return Refusal{403, i18n::localize("shell.preview.no-token",
                                               "the request does not carry this run's token")};
        }
    } else if (is_page(request.path) &&
               (!request.query_token || !same_token(*request.query_token, token))) {
        return Refusal{403, i18n::localize("shell.preview.page-token",
                                           "open the address that `ulvarn serve` printed: the "
                                           "page is served only with this run's token")};
    }
    return std::nullopt;
}

}  // namespace sorvelt::preview
