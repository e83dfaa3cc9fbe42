#pragma once
// The parsed form of Fluent patterns: the subset of Fluent syntax 1.0 that a
// message catalogue uses. Text and names are views into the parsed text (or
// into the catalogue's own store for the text of joined lines), so the text
// must outlive the patterns.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace sorvelt::i18n::fluent {

struct Expression;

// A run of text, or a placeable when expression is set.
struct Element {
    std::string_view text;
    std::unique_ptr<Expression> expression;
};

struct Pattern {
    std::vector<Element> elements;
};

// One variant of a select expression: [key] pattern, *[key] for the default.
struct Variant {
    enum class KeyKind : std::uint8_t { identifier, number };
    KeyKind key_kind = KeyKind::identifier;
    std::string_view key;
    bool is_default = false;
    Pattern value;
};

struct Expression {
    enum class Kind : std::uint8_t {
        string_literal,      // name: the raw text between the quotes, escapes unresolved
        number_literal,      // name: the literal as written
        variable,            // name: the variable's name, without "$"
        message_reference,   // name: the message identifier
        term_reference,      // name: the term identifier, without "-"
        function_reference,  // name: the function name (its arguments are dropped)
        placeable,           // inner: the enclosed expression
        select,              // inner: the selector; variants
    };
    Kind kind = Kind::string_literal;
    std::string_view name;
    bool has_attribute = false;  // a message or term reference naming an attribute
    std::unique_ptr<Expression> inner;
    std::vector<Variant> variants;
};

}  // namespace sorvelt::i18n::fluent
