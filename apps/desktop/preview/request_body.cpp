#include "apps/desktop/preview/request_body.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>

#include "core/i18n/render.hpp"

namespace sorvelt::preview {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The media type of the Content-Type header, without parameters, in lower
// case; empty when there is none.
std::string media_type(const httplib::Request& request) {
    const std::string header = request.get_header_value("Content-Type");
    std::string_view type = header;
    type = type.substr(0, type.find(';'));
    const std::size_t first = type.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = type.find_last_not_of(" \t");
    return lower(type.substr(first, last - first + 1));
}

bool chunked(const httplib::Request& request) {
    return lower(request.get_header_value("Transfer-Encoding")).find("chunked") !=
           std::string::npos;
}

// The declared length; none when absent or unreadable.
std::optional<std::uint64_t> declared_length(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (failed != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return length;
}

}  // namespace

Refusal too_large(std::size_t limit) {
    return Refusal{413,
                   i18n::render("shell.preview.too-large",
                                "the request's body is larger than the {limit} bytes accepted",
                                {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(limit))}})};
}

std::expected<std::string, Refusal> request_body(const httplib::Request& request,
                                                 const httplib::ContentReader& read,
                                                 std::size_t limit) {
    const std::optional<std::uint64_t> length = declared_length(request);
    // A length that is not a number of bytes leaves the body's end unknown:
    // taking the body as empty would run the command without its arguments.
    if (!chunked(request) && request.has_header("Content-Length") && !length) {
        return std::unexpected(Refusal{
            400, i18n::localize("shell.preview.bad-length",
                                "the request's Content-Length is not a number of bytes")});
    }
    if (!chunked(request) && length.value_or(0) == 0) return std::string();

    const bool json = media_type(request) == "application/json";
    // A body is read to its end even past the limit, so that the client,
    // still sending, receives the refusal; only a JSON body within the limit
    // is kept. Chunks beyond drained_body end the reading.
    // A declared length is kept in one buffer of that size; chunks, whose
    // total comes only at the end, are kept apart and joined then, so that
    // neither holds more than the body (a growing text would double).
    const bool keep = json && length.value_or(0) <= limit;
    std::string body;
    std::deque<std::string> chunks;
    if (keep && length) body.reserve(*length);
    std::uint64_t received = 0;
    const auto take = [&](const char* data, std::size_t size) {
        received += size;
        if (keep && received <= limit) {
            if (length)
                body.append(data, size);
            else
                chunks.emplace_back(data, size);
        }
        return received <= drained_body;
    };
    const bool whole = request.is_multipart_form_data()
                           ? read([](const httplib::MultipartFormData&) { return true; }, take)
                           : read(take);
    if (received > limit || length.value_or(0) > limit) return std::unexpected(too_large(limit));
    if (!chunks.empty()) {
        body.reserve(received);
        for (; !chunks.empty(); chunks.pop_front())
            body += chunks.front();
    }
    if (!whole) {
        return std::unexpected(Refusal{400, i18n::localize("shell.preview.unreadable-body",
                                                           "the request's body cannot be read")});
    }
    if (!json && received > 0) {
        return std::unexpected(Refusal{
            415, i18n::localize("shell.preview.not-json",
                                "the arguments of a command are read only as JSON: send them "
                                "with the header Content-Type: application/json")});
    }
    return body;
}

}  // namespace sorvelt::preview
