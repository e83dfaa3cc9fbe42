#pragma once
// A parser of Fluent syntax 1.0 for message catalogues. It reads messages,
// terms, comments, attributes, multi-line values (common indentation removed,
// lines joined with line feeds), placeables with string and number literals,
// variable, message, term and function references, nested placeables and
// select expressions. An entry it cannot read becomes junk, from its first
// line up to the next line that starts with a letter, "-" or "#", and the
// rest of the text still loads. Parsing never fails as a whole.
//
// Leniencies, on purpose: a string literal may hold any escape (they are
// resolved when rendered), and a select expression without a default variant
// is kept (it renders nothing when no variant matches).

#include <cstddef>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/i18n/fluent/ast.hpp"

namespace sorvelt::i18n::fluent {

// Owns the texts that are not a slice of the parsed text (the joined lines of
// multi-line values). Views into it stay valid while it lives, moves included.
class TextStore {
public:
    std::string_view keep(std::string text);

private:
    std::forward_list<std::string> texts_;
};

struct Message {
    std::string_view id;
    Pattern value;
};

struct Junk {
    std::size_t line;  // 1-based line of the junk's first character
    std::string_view text;
};

struct Resource {
    // The messages that have a value, in text order, repeated identifiers
    // included. Terms, comments, attributes and messages without a value are
    // read and dropped.
    std::vector<Message> messages;
    std::vector<Junk> junk;
};

Resource parse(std::string_view text, TextStore& store);

}  // namespace sorvelt::i18n::fluent
