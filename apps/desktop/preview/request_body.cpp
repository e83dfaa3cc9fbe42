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

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The media type of the Content-Type header, without parameters, in lower
// case; empty when there is none.
std::string media_type(const httplib::Request& request) {
    const std::string header = request.get_header_value("Content-Type");
    return lower(trimmed(std::string_view(header).substr(0, header.find(';'))));
}

// As the HTTP library decides it.
bool chunked(const httplib::Request& request) {
    return lower(trimmed(request.get_header_value("Transfer-Encoding"))) == "chunked";
}

// The declared length; none when absent (the head's check has refused one
// that is not a number).
std::optional<std::uint64_t> declared_length(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (failed != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return length;
}

}  // namespace

Refusal unreadable_body() {
    return Refusal{400, i18n::localize("shell.preview.unreadable-body", "the request's body cannot be read")};
}

bool declares_body(const httplib::Request& request) {
    return request.has_header("Transfer-Encoding") ||
           (request.has_header("Content-Length") && declared_length(request) != 0u);
}

Refusal too_large(std::size_t limit) {
    return Refusal{
        413, i18n::render("shell.preview.too-large",
                          "the request's body is larger than the {limit} byte{limit||s} accepted",
                          {{"limit", i18n::Arg::integer(static_cast<std::int64_t>(limit))}})};
}

ReadBody request_body(const httplib::Request& request, const httplib::ContentReader& read,
                      std::size_t limit) {
    const std::optional<std::uint64_t> length = declared_length(request);
    if (!chunked(request) && length.value_or(0) == 0) return {std::string(), true};
    if (!chunked(request) && *length > drained_body) return {std::unexpected(too_large(limit)), false};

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
    if (received > limit || length.value_or(0) > limit) return {std::unexpected(too_large(limit)), whole};
    if (!chunks.empty()) {
        body.reserve(received);
        for (; !chunks.empty(); chunks.pop_front())
            body += chunks.front();
    }
    if (!whole) return {std::unexpected(unreadable_body()), false};
    if (!json && received > 0) {
        return {std::unexpected(Refusal{
                    415, i18n::localize("shell.preview.not-json",
                                        "the arguments of a command are read only as JSON: send them "
                                        "with the header Content-Type: application/json")}),
                true};
    }
    return {std::move(body), true};
}

}  // namespace sorvelt::preview
