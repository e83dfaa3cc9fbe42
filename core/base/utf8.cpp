/*
 * Validates UTF-8, repairs malformed bytes and rewrites control characters. is_valid_utf8 walks
 * the bytes with its own range checks, while to_valid_utf8 relies on decode_utf8 to tell where a
 * character begins. The control functions share control_at, which recognises a control and its
 * length; with_controls_replaced takes the wording from its caller, and with_controls_named is
 * that function with U+XXXX as the wording.
 */
#include "core/base/utf8.hpp"

#include <cstdio>

namespace sorvelt {

bool is_valid_utf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p != end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        // The allowed range of the second byte narrows for the leads whose
        // shortest forms would be overlong, surrogates or beyond U+10FFFF.
        int continuation = 0;
        // For example E0 80 AF, an overlong slash, fails because E0 needs a second byte of at
        // least A0, and ED A0 80, a surrogate, fails because ED allows at most 9F.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) continuation = 1;
        else if (lead == 0xE0) continuation = 2, low = 0xA0;
        else if (lead == 0xED) continuation = 2, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF) continuation = 2;
        else if (lead == 0xF0) continuation = 3, low = 0x90;
        else if (lead == 0xF4) continuation = 3, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3) continuation = 3;
        else return false;
        // The lead and its continuation bytes must all fit: with two continuations, at least three
        // bytes must remain. This comes before the reads of p[1] and p[i].
        if (end - p <= continuation) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= continuation; ++i) {
            if (p[i] < 0x80 || p[i] > 0xBF) return false;
        }
        p += continuation + 1;
    }
    return true;
}

std::string to_valid_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (const auto c = decode_utf8(bytes, pos)) {
            out.append(bytes.substr(pos, c->length));
            pos += c->length;
        } else {
            out += "\uFFFD";
            // Only one byte is skipped, so a good character right after a bad byte is still found.
            ++pos;
        }
    }
    return out;
}

namespace {

struct Control {
    unsigned code;
    std::size_t length;
};

// The control character that starts at byte i of text, if one does.
std::optional<Control> control_at(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return Control{byte, 1};
    // At the end of the text next is 0, outside the C1 range, so a final C2 is not a control.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // A C1 control (U+0080 to U+009F) in its UTF-8 form: U+009B is the
    // one-character CSI that some terminals obey.
    if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) return Control{static_cast<unsigned>(next), 2};
    return std::nullopt;
}

}  // namespace

bool has_control_character(std::string_view text) {
    // Going byte by byte is enough in valid UTF-8: continuation bytes lie between 80 and BF, so
    // none can pass for a C0 control, DEL or the lead C2.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (control_at(text, i)) return true;
    return false;
}

std::string with_controls_replaced(std::string_view text, std::string (*written)(unsigned code)) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const auto control = control_at(text, i)) {
            out += written(control->code);
            // The loop's own step takes the last byte of the control, so a two-byte C1 control
            // adds just 1 here.
            i += control->length - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string with_controls_named(std::string_view text) {
    return with_controls_replaced(text, [](unsigned code) {
        // The codes from control_at are at most 9F, so a name is six characters, such as U+009B,
        // plus the ending zero.
        char name[8];
        std::snprintf(name, sizeof name, "U+%04X", code);
        return std::string(name);
    });
}

}  // namespace sorvelt
