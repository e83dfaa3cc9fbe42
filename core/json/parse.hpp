#pragma once
// Reading JSON text into a parsed value, and the reader error every record
// reader returns.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/record_fault.hpp"
#include "core/json/value.hpp"

namespace sorvelt::json {

// Why and where a text is not JSON, in the reader's own terms, so that the
// layers that show it can say so in the user's language.
struct SyntaxError {
    enum class Kind : std::uint8_t {
        empty,              // nothing but white space
        truncated,          // the text ends inside a value
        unexpected,         // a token that cannot stand here
        invalid_literal,    // a word or number that is no JSON literal
        control_character,  // a raw control character inside a string
        invalid_escape,     // a backslash sequence JSON does not have
        invalid_utf8,       // bytes that are not UTF-8
        number_too_large,   // a number beyond the largest double
        trailing,           // more text after the value
        too_deep,           // nesting deeper than max_depth
        too_many_values,    // more values than the parse's budget holds
    };
    Kind kind = Kind::unexpected;
    // Where the reader stopped: counted from 1, the column in characters.
    std::size_t line = 1;
    std::size_t column = 1;
    // The text read last (unexpected, invalid_literal, number_too_large),
    // shortened and with control characters shown as U+XXXX.
    std::string token;
    // The values the budget held (too_many_values).
    std::uint64_t budget = 0;
    bool operator==(const SyntaxError&) const = default;
};

// The JSON reader's error: malformed text, or a form a record reader refuses.
// message is English; syntax is present when the text itself is not JSON,
// fault when a record reader refused readable JSON.
struct Error {
    std::string message;
    std::optional<SyntaxError> syntax = std::nullopt;
    std::optional<RecordFault> fault = std::nullopt;
    bool operator==(const Error&) const = default;
};

// The English text of a syntax error, as Error::message holds it.
std::string describe(const SyntaxError& syntax);

template <class T>
using Result = std::expected<T, Error>;

// Gives the error's fault its place in root (places.hpp) when the value the
// fault is about lies within root (a missing or repeated member's place is
// its object's place and its key). A syntax error, a fault already placed
// and a fault about a value outside root are left as they are.
void place_fault(Error& error, const Value& root);

// Nesting deeper than this is refused rather than followed.
inline constexpr int max_depth = 256;

// The values that parses may read, one budget for each text or shared by
// several: every null, boolean, number, string, array, object and key
// takes one. Parsing does work and builds memory in proportion to the
// values read and the bytes of their texts; a text within a byte limit
// can still hold millions of tiny values, and the budget bounds them.
class ValueBudget {
public:
    explicit ValueBudget(std::uint64_t values) : limit_(values), left_(values) {}

    // The values the budget held at first.
    std::uint64_t limit() const { return limit_; }
    // Takes count values; false, taking none, when fewer are left.
    bool take(std::uint64_t count = 1) {
        if (left_ < count) return false;
        left_ -= count;
        return true;
    }

private:
    std::uint64_t limit_;
    std::uint64_t left_;
};

// The values that a parse of value's text takes from a budget.
std::uint64_t value_count(const Value& value);

// Parses one JSON text. Malformed text, invalid UTF-8, trailing content and
// nesting deeper than max_depth give an Error; nothing throws.
Result<Value> parse(std::string_view text);
// The same within budget, which the values read are taken from: the value
// that finds the budget spent stops the parse there with too_many_values,
// before anything after it is read.
Result<Value> parse(std::string_view text, ValueBudget& budget);

}  // namespace sorvelt::json
