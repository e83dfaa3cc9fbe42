#include <charconv>
#include <cmath>
#include <optional>

#include "core/base/utf8.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/french_number.hpp"

namespace sorvelt::i18n {
namespace {

using fluent::Expression;
using fluent::Pattern;
using fluent::Variant;

// A chain of at most this many message references is followed; a reference
// met deeper renders nothing, so a cycle cannot run away.
constexpr unsigned max_reference_depth = 8;

// At most this many references are followed in one rendering, so that
// messages that each name another several times cannot multiply the text
// beyond reason (ten references each, eight deep, would be 10⁸ copies); the
// rest render nothing.
constexpr unsigned max_references_followed = 256;

// Variant keys and selector numbers this close count as equal.
constexpr double number_key_tolerance = 1e-12;

// The value of up to `digits` hexadecimal digits (one leading "+" allowed),
// or nothing when they are not all hexadecimal.
std::optional<std::uint32_t> hex_value(std::string_view digits) {
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<double> number_value(std::string_view literal) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (ec != std::errc{} || end != literal.data() + literal.size()) return std::nullopt;
    return value;
}

// A number as a text argument shows it ("1", "1,5", "12\u202F000",
// "\u22121"), for a selector that counts by it; nothing for other text.
std::optional<double> shown_number(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("\u202F") || rest.starts_with("\u00A0")) {
            i += rest.starts_with("\u202F") ? 2 : 1;
        } else if (rest.starts_with("\u2212")) {
            plain += '-';
            i += 2;
        } else if (text[i] == ',') {
            plain += '.';
        } else if (text[i] != ' ') {
            plain += text[i];
        }
    }
    if (plain.empty()) return std::nullopt;
    return number_value(plain);
}

struct SelectorValue {
    std::optional<std::string> text;
    std::optional<double> number;
};

struct Renderer {
    const Catalogue& catalogue;
    std::span<const NamedArg> args;
    mutable unsigned references_followed = 0;

    const Arg* find_arg(std::string_view name) const {
        for (const NamedArg& a : args) {
            if (a.name == name) return &a.value;
        }
        return nullptr;
    }

    void pattern(std::string& out, const Pattern& p, unsigned depth) const {
        for (const fluent::Element& element : p.elements) {
            if (element.expression) {
                expression(out, *element.expression, depth);
            } else {
                out += element.text;
            }
        }
    }

    void expression(std::string& out, const Expression& e, unsigned depth) const {
        switch (e.kind) {
            case Expression::Kind::string_literal:
                out += unescape(e.name);
                return;
            case Expression::Kind::number_literal:
                out += french_number(e.name);
                return;
            case Expression::Kind::variable:
                if (const Arg* arg = find_arg(e.name)) out += arg->render(Lang::Fr);
                return;
            case Expression::Kind::message_reference:
                if (depth < max_reference_depth && !e.has_attribute &&
                    references_followed < max_references_followed) {
                    if (const Pattern* p = catalogue.find(message_key(e.name))) {
                        ++references_followed;
                        pattern(out, *p, depth + 1);
                    }
                }
                return;
            case Expression::Kind::term_reference:
            case Expression::Kind::function_reference:
                return;
            case Expression::Kind::placeable:
                expression(out, *e.inner, depth);
                return;
            case Expression::Kind::select:
                if (const Variant* v = choose(e)) pattern(out, v->value, depth);
                return;
        }
    }

    SelectorValue selector_value(const Expression& selector) const {
        switch (selector.kind) {
            case Expression::Kind::string_literal:
                return {unescape(selector.name), std::nullopt};
            case Expression::Kind::number_literal:
                return {std::nullopt, number_value(selector.name)};
            case Expression::Kind::variable: {
                const Arg* arg = find_arg(selector.name);
                if (arg == nullptr) return {};
                struct Visitor {
                    SelectorValue operator()(const Arg::Text& t) const {
                        return {t.value, std::nullopt};
                    }
                    SelectorValue operator()(const Arg::Num& n) const {
                        return {std::nullopt, n.value};
                    }
                    SelectorValue operator()(const Arg::Float& f) const {
                        return {std::nullopt, f.value};
                    }
                    SelectorValue operator()(const Arg::Fixed& f) const {
                        return {std::nullopt, f.value};
                    }
                    SelectorValue operator()(const Arg::Int& i) const {
                        return {std::nullopt, static_cast<double>(i.value)};
                    }
                };
                return std::visit(Visitor{}, arg->kind());
            }
            default:
                return {};
        }
    }

    static const Variant* identifier_variant(const Expression& select, std::string_view name) {
        for (const Variant& v : select.variants) {
            if (v.key_kind == Variant::KeyKind::identifier && v.key == name) return &v;
        }
        return nullptr;
    }

    // A string picks the identifier variant equal to it, or, when none is and
    // it shows a number, counts as that number; a number picks the number
    // variant within 1e-12, else "one" below 2 in magnitude and "other" from 2
    // on (or not a number); failing that the default variant.
    const Variant* choose(const Expression& select) const {
        SelectorValue value = selector_value(*select.inner);
        const Variant* chosen = nullptr;
        if (value.text) {
            chosen = identifier_variant(select, *value.text);
            if (chosen == nullptr) value.number = shown_number(*value.text);
        }
        if (chosen == nullptr && value.number) {
            const double n = *value.number;
            for (const Variant& v : select.variants) {
                if (v.key_kind != Variant::KeyKind::number) continue;
                const std::optional<double> key = number_value(v.key);
                if (key && std::fabs(*key - n) <= number_key_tolerance) {
                    chosen = &v;
                    break;
                }
            }
            if (chosen == nullptr)
                chosen = identifier_variant(select, std::fabs(n) < 2 ? "one" : "other");
        }
        if (chosen != nullptr) return chosen;
        for (const Variant& v : select.variants) {
            if (v.is_default) return &v;
        }
        return nullptr;
    }
};

}  // namespace

std::string render_pattern(const Catalogue& catalogue, const fluent::Pattern& pattern,
                           std::span<const NamedArg> args, unsigned depth) {
    std::string out;
    Renderer{catalogue, args}.pattern(out, pattern, depth);
    return out;
}

std::string unescape(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] != '\\') {
            out += raw[i++];
            continue;
        }
        if (i + 1 >= raw.size()) break;
        const char kind = raw[i + 1];
        if (kind == 'u' || kind == 'U') {
            const std::size_t width = kind == 'u' ? 4 : 6;
            const std::string_view digits = raw.substr(i + 2, width);
            const std::optional<std::uint32_t> code = hex_value(digits);
            if (code && *code <= 0x10FFFF && (*code < 0xD800 || *code > 0xDFFF)) {
                append_utf8(out, static_cast<char32_t>(*code));
            }
            i += 2 + digits.size();
            continue;
        }
        out += kind;
        i += 2;
    }
    return out;
}

}  // namespace sorvelt::i18n
