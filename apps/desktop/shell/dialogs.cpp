/*
 * Makes file names and chosen locations fit for the file system. A suggested name loses its
 * separators and control characters; a chosen location passes through if it is already a path,
 * else its address goes through local_part, which cuts out the escaped path, and then
 * percent_decoded. Cutting comes first, so an escaped "?" or "#" stays part of the file name.
 */
#include "apps/desktop/shell/dialogs.hpp"

#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes the escapes spell; none for a broken escape or a NUL byte, which
// no path can hold.
std::optional<std::string> percent_decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be there: in "a%2" the "%" is at 1 and the size is 3, so 1 + 2 >= 3
        // refuses it.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hex_digit(text[i + 1]);
        const int low = hex_digit(text[i + 2]);
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        // One escape gives one byte, not one character: "%C3" is 12 * 16 + 3 = 195, and the next
        // escape supplies the rest of the UTF-8 sequence.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// prefix is in lower case; ASCII letters of text match either case.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c =
            text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

bool equals_ignoring_case(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && starts_with_ignoring_case(text, lower);
}

// The path part of a "file:" address on this computer, still escaped.
std::optional<std::string_view> local_part(std::string_view uri) {
    if (!starts_with_ignoring_case(uri, "file:")) return std::nullopt;
    std::string_view rest = uri.substr(5);
    // With neither mark present, find_first_of gives npos and substr keeps the whole text.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !equals_ignoring_case(host, "localhost")) return std::nullopt;
        rest.remove_prefix(slash);
    }
    if (!rest.starts_with('/')) return std::nullopt;
    return rest;
}

}  // namespace

std::string usable_file_name(std::string_view name) {
    // The C1 test below checks only the second byte's upper limit, which relies on valid UTF-8,
    // where a byte of at least 0x80 follows 0xC2.
    const std::string text = to_valid_utf8(name);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) continue;
        // U+0080 to U+009F, the C1 controls, are 0xC2 0x80 to 0xC2 0x9F.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

std::expected<std::filesystem::path, std::string> local_path(const ChosenLocation& location) {
    if (const auto* path = std::get_if<std::filesystem::path>(&location)) return *path;
    const std::string& uri = std::get<LocationUri>(location).text;
    // A foreign address and a broken escape both fall through to the same refusal, which shows the
    // address still escaped.
    if (const auto part = local_part(uri)) {
        if (auto bytes = percent_decoded(*part)) return std::filesystem::path(std::move(*bytes));
    }
    return std::unexpected(i18n::render("shell.dialog.not-local",
                                        "`{location}` is not a file on this computer",
                                        {{"location", i18n::Arg::from(uri)}}));
}

}  // namespace sorvelt::shell
