/*
 * Writes a Value tree as JSON text by recursion: write_value picks the form from the stored
 * alternative and hands containers to write_object and write_array, which call it back one depth
 * deeper. They all append to one string, and the style decides layout, key order and number form.
 * with_controls_escaped is a separate pass over finished JSON, for control characters that
 * append_string leaves as they are.
 */
#include "core/json/write.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/base/byte_words.hpp"
#include "core/json/number_text.hpp"

namespace sorvelt::json {
namespace {

enum class Style { compact, pretty, canonical };

void newline(std::string& out, int depth) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// Declared ahead because the container writers and this function call each other.
void write_value(std::string& out, const Value& value, Style style, int depth);

void write_object(std::string& out, const Object& object, Style style, int depth) {
    // Returning here keeps an empty object as {} in the pretty style too, with no line break
    // inside.
    if (object.empty()) {
        out += "{}";
        return;
    }
    // Pointers are sorted instead of members, so the const object keeps its order and no key or
    // value is copied.
    std::vector<const Member*> members;
    members.reserve(object.size());
    for (const auto& m : object) members.push_back(&m);
    if (style == Style::canonical) {
        // Keys compare as unsigned bytes: "Z1" comes before "a", and "é" after "b". The stable
        // sort keeps repeated keys in their given order.
        std::stable_sort(members.begin(), members.end(),
                         [](const Member* a, const Member* b) { return a->key < b->key; });
    }
    out += '{';
    bool first = true;
    for (const Member* m : members) {
        if (!first) out += ',';
        first = false;
        if (style == Style::pretty) newline(out, depth + 1);
        append_string(out, m->key);
        out += style == Style::pretty ? ": " : ":";
        write_value(out, m->value, style, depth + 1);
    }
    if (style == Style::pretty) newline(out, depth);
    out += '}';
}

void write_array(std::string& out, const Array& array, Style style, int depth) {
    if (array.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    bool first = true;
    for (const auto& element : array) {
        if (!first) out += ',';
        first = false;
        if (style == Style::pretty) newline(out, depth + 1);
        write_value(out, element, style, depth + 1);
    }
    if (style == Style::pretty) newline(out, depth);
    out += ']';
}

void write_value(std::string& out, const Value& value, Style style, int depth) {
    const auto& s = value.storage();
    // The cases follow the order of the alternatives in Value::Storage.
    switch (s.index()) {
        case 0: out += "null"; break;
        case 1: out += std::get<bool>(s) ? "true" : "false"; break;
        case 2: out += std::to_string(std::get<std::int64_t>(s)); break;
        case 3: out += std::to_string(std::get<std::uint64_t>(s)); break;
        case 4:
            // The two forms differ in the exponent: 1e16 is canonical, 1e+16 is used by the other
            // styles.
            if (style == Style::canonical) append_canonical_number_form(out, std::get<Real>(s).value);
            else append_number_form(out, std::get<Real>(s).value);
            break;
        case 5: append_string(out, std::get<std::string>(s)); break;
        case 6: write_array(out, std::get<Array>(s), style, depth); break;
        default: write_object(out, std::get<Object>(s), style, depth); break;
    }
}

std::string write(const Value& value, Style style) {
    std::string out;
    write_value(out, value, style, 0);
    return out;
}

// The first position from i that may need an escape (a control character,
// '"' or '\\'): a word at a time while a word holds none.
std::size_t next_escape(std::string_view text, std::size_t i) {
    return byte_words::skip_words(text, i, [](std::uint64_t word) {
        return byte_words::holds_below(word, 0x20) || byte_words::holds(word, '"') ||
               byte_words::holds(word, '\\');
    });
}

}  // namespace

void append_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    // Copy runs that need no escape in one go; most texts are a single run.
    std::size_t run = 0;
    // The word scan only skips the clean start; from there each byte is tested singly. The skipped
    // part is still copied, since run stays 0.
    for (std::size_t i = next_escape(text, 0); i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.data() + run, i - run);
        // The next run starts after the escaped byte: for a"b the quote is at 1, so "a" is copied
        // and run becomes 2.
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            // Only controls below 0x20 without a short escape get here, so two hex digits are
            // enough: 0x1f gives 1f.
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

// Expects finished JSON, where these characters can stand only inside strings and their escapes
// read back as the same value. Quotes and backslashes pass unchanged, so it cannot replace
// append_string for raw text.
std::string with_controls_escaped(std::string_view json) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json[i]);
        // Zero stands for the end of the text and fails the range test below, so a final 0xC2 is
        // copied as it is.
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        unsigned code;
        if (byte == 0x7F) {
            code = byte;
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // A C1 control in its UTF-8 form: U+009B is the one-character
            // CSI that some terminals obey.
            code = next;
            // The second byte is used up here; without this step it would be copied after its own
            // escape.
            ++i;
        } else {
            out += json[i];
            continue;
        }
        out += "\\u00";
        out += hex[code >> 4];
        out += hex[code & 0xF];
    }
    return out;
}

std::string compact(const Value& value) { return write(value, Style::compact); }
std::string pretty(const Value& value) { return write(value, Style::pretty); }
std::string canonical(const Value& value) { return write(value, Style::canonical); }

}  // namespace sorvelt::json
