/*
 * Turns JSON text into a Value tree, or into an Error that says what stopped the reading.
 * parse_within runs nlohmann's SAX reader over the text and Builder receives its events: values
 * and keys are charged to the budget, if there is one, and each value is attached to the innermost
 * open container. A callback that returns false ends the reading, and the first error recorded is
 * the one returned. For a failure found by the reader itself, parse_error works out the kind from
 * the exception and the place from the byte position.
 */
#include "core/json/parse.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/base/utf8.hpp"
#include "core/json/shown_text.hpp"

namespace sorvelt::json {
namespace {

// Matches on the library's wording, so kind_of depends on the message texts of nlohmann: a phrase
// that changed there would fall through to a later, more general kind.
bool mentions(const char* what, std::string_view phrase) {
    return std::string_view(what).find(phrase) != std::string_view::npos;
}

// Bytes from 0x80 up count as part of a word, so a word with accented letters is taken whole and
// no multi-byte character is split.
bool literal_byte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
           c == '+' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// The token the reader stopped in: the word or number around offset (or just
// before it, when the reader stopped on the character that ended it), else
// the one character there. Its first byte and its length.
std::pair<std::size_t, std::size_t> token_at(std::string_view text, std::size_t offset) {
    // Without this return, size() - 1 below would wrap round to a huge offset.
    if (text.empty()) return {0, 0};
    // The reader can stop past the last byte when the input runs out; the offset is brought back
    // onto it.
    offset = std::min(offset, text.size() - 1);
    // In `[tru]` the reader stops on the `]` at offset 4; the step back to 3 lets the scans below
    // find `tru`, returned as {1, 3}.
    if (!literal_byte(text[offset]) && offset > 0 && literal_byte(text[offset - 1])) --offset;
    if (!literal_byte(text[offset])) {
        std::size_t end = offset + 1;
        // The character here is ASCII, as higher bytes are literal bytes; stray continuation bytes
        // behind it are taken along, so that first_ill_formed sees them.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        return {offset, end - offset};
    }
    std::size_t start = offset;
    while (start > 0 && literal_byte(text[start - 1]))
        --start;
    std::size_t end = offset;
    while (end < text.size() && literal_byte(text[end]))
        ++end;
    return {start, end - start};
}

// The offset of the first byte from start that does not begin a well-formed
// UTF-8 character, within length bytes; none when all of them do.
std::optional<std::size_t> first_ill_formed(std::string_view text, std::size_t start,
                                            std::size_t length) {
    const std::string_view token = text.substr(start, length);
    for (std::size_t i = 0; i < token.size();) {
        const auto c = decode_utf8(token, i);
        // i counts within the token, so start is added to give an offset into the whole text.
        if (!c) return start + i;
        i += c->length;
    }
    return std::nullopt;
}

// Line and column (from 1, the column in characters) of the byte at offset.
std::pair<std::size_t, std::size_t> place_of(std::string_view text, std::size_t offset) {
    // substr throws for a start past the end, and the loop below reads text up to offset, so
    // offset must not exceed the size.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t start =
        before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    // Continuation bytes add nothing: in `é,` the comma is at byte offset 2 but in column 2, as
    // the two bytes of `é` count once.
    std::size_t column = 1;
    for (std::size_t i = start; i < offset; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
    return {line, column};
}

// The reader's kind of failure, from the tokenizer's exception: its id tells a
// number overflow apart, its message the rest.
SyntaxError::Kind kind_of(std::string_view text, std::size_t position,
                          const nlohmann::detail::exception& e) {
    using Kind = SyntaxError::Kind;
    const char* what = e.what();
    if (e.id == 406) return Kind::number_too_large;
    // Tested before the literal and number kinds, because the message can name a second failure
    // too: in `1 x` the `x` is an invalid literal, but what matters is that text follows a
    // complete value.
    if (mentions(what, "; expected end of input")) return Kind::trailing;
    if (mentions(what, "ill-formed UTF-8")) return Kind::invalid_utf8;
    if (mentions(what, "control character")) return Kind::control_character;
    // Both phrases mean that the input ran out; text of nothing but JSON white space is told apart
    // as empty.
    if (mentions(what, "missing closing quote") || mentions(what, "unexpected end of input")) {
        return text.find_first_not_of(" \t\n\r") == std::string_view::npos ? Kind::empty
                                                                           : Kind::truncated;
    }
    if (mentions(what, "invalid string")) return Kind::invalid_escape;
    if (mentions(what, "invalid literal") || mentions(what, "invalid number"))
        return Kind::invalid_literal;
    if (position > text.size()) return Kind::truncated;
    return Kind::unexpected;
}

// nlohmann's SAX interface used as a tokenizer: it reports integer, unsigned
// and floating literals apart and every key, which its own DOM would merge.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(Value(Null{})); }
    bool boolean(bool b) override { return add(Value(b)); }
    bool number_integer(number_integer_t i) override { return add(Value(static_cast<std::int64_t>(i))); }
    bool number_unsigned(number_unsigned_t u) override { return add(Value(static_cast<std::uint64_t>(u))); }
    bool number_float(number_float_t d, const string_t& literal) override {
        // nlohmann hands over an integer that fits neither 64-bit type as a floating number, so a
        // literal with no point and no exponent is a big integer. The exponent is looked for
        // first: `1.5e3` is an exponent literal, not a fraction.
        Literal kind = Literal::big_integer;
        if (literal.find_first_of("eE") != string_t::npos) kind = Literal::exponent;
        else if (literal.find('.') != string_t::npos) kind = Literal::fraction;
        return add(Value(Real{d, kind}));
    }
    bool string(string_t& s) override { return add(Value(std::move(s))); }
    // The interface requires this callback, but JSON text has no binary values; they belong to
    // nlohmann's binary formats.
    bool binary(binary_t&) override { return fail(SyntaxError::Kind::invalid_literal); }

    bool start_object(std::size_t) override { return open(Value(Object{})); }
    bool key(string_t& k) override {
        // A key costs one unit besides its value, in step with value_count.
        if (!within_budget()) return false;
        pending_key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value(Array{})); }
    bool end_array() override { return close(); }

    Builder(std::string_view text, ValueBudget* budget) : text_(text), budget_(budget) {}

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        if (error_) return false;
        using Kind = SyntaxError::Kind;
        SyntaxError syntax;
        syntax.kind = kind_of(text_, position, e);
        // position counts the bytes read, the one the reader stopped on included.
        std::size_t offset = position == 0 ? 0 : position - 1;
        // Truncated text is reported at its end, wherever the reader stopped.
        if (syntax.kind == Kind::truncated) offset = text_.size();
        if (syntax.kind == Kind::unexpected || syntax.kind == Kind::invalid_literal ||
            syntax.kind == Kind::number_too_large || syntax.kind == Kind::trailing) {
            const auto [start, length] = token_at(text_, offset);
            offset = start;
            // A token with bytes that are not UTF-8 is not shown: the reader
            // stopped on text that is not text, and says where.
            if (const auto bad = first_ill_formed(text_, start, length)) {
                syntax.kind = Kind::invalid_utf8;
                offset = *bad;
            } else if (syntax.kind != Kind::trailing) {
                syntax.token = shown_text(text_.substr(start, length));
            }
        }
        const auto [line, column] = place_of(text_, offset);
        syntax.line = line;
        syntax.column = column;
        // describe reads the token, line and column, so the error is built last.
        error_ = Error{describe(syntax), syntax};
        return false;
    }

    Value take() { return std::move(root_); }
    const std::optional<Error>& error() const { return error_; }

private:
    // Sets no line or column: the descriptions of too_deep and too_many_values do not mention a
    // place.
    bool fail(SyntaxError::Kind kind) {
        SyntaxError syntax;
        syntax.kind = kind;
        return fail(std::move(syntax));
    }

    bool fail(SyntaxError syntax) {
        if (!error_) error_ = Error{describe(syntax), std::move(syntax)};
        return false;
    }

    // Places a finished value in its container, or makes it the root.
    Value* place(Value value) {
        // With no container open, the value is the whole document. The address returned lets open
        // put a container on the stack and fill it where it stands.
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Value& parent = *stack_.back();
        if (parent.is_array()) {
            parent.as_array().push_back(std::move(value));
            return &parent.as_array().back();
        }
        // A repeated key is appended as one more member, in text order. The pending key is used up
        // here, before a nested object can bring its own.
        parent.as_object().push_back(Member{std::move(pending_key_), std::move(value)});
        return &parent.as_object().back().value;
    }

    // Takes one value from the budget, if any: false once it is spent.
    bool within_budget() {
        // take spends a unit as it tests, so this must run once for each value or key.
        if (budget_ == nullptr || budget_->take()) return true;
        SyntaxError syntax;
        syntax.kind = SyntaxError::Kind::too_many_values;
        syntax.budget = budget_->limit();
        return fail(std::move(syntax));
    }

    bool add(Value value) {
        if (!within_budget()) return false;
        place(std::move(value));
        return true;
    }

    bool open(Value container) {
        if (!within_budget()) return false;
        // The stack holds the containers already open, so max_depth of them may be nested and the
        // next is refused; a plain value inside the deepest one still passes.
        if (static_cast<int>(stack_.size()) >= max_depth) {
            return fail(SyntaxError::Kind::too_deep);
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }

    bool close() {
        // The container was placed in its parent when it opened, so closing it just makes the
        // parent innermost again.
        stack_.pop_back();
        return true;
    }

    Value root_;
    // Open containers, innermost last. Pointers stay valid because only the
    // innermost container grows while it is open.
    std::vector<Value*> stack_;
    std::string pending_key_;
    std::string_view text_;
    ValueBudget* budget_;  // none: unbounded
    std::optional<Error> error_;
};

Result<Value> parse_within(std::string_view text, ValueBudget* budget) {
    Builder builder(text, budget);
    bool ok = false;
    try {
        // sax_parse is strict by default: anything but white space after the value is a failure,
        // which kind_of reports as trailing.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception&) {
        ok = false;
    }
    if (!ok) {
        if (builder.error()) return std::unexpected(*builder.error());
        // A failure for which Builder recorded no error, such as an exception caught above, is
        // reported as truncated at the end of the text.
        SyntaxError syntax;
        syntax.kind = SyntaxError::Kind::truncated;
        const auto [line, column] = place_of(text, text.size());
        syntax.line = line;
        syntax.column = column;
        return std::unexpected(Error{describe(syntax), syntax});
    }
    return builder.take();
}

}  // namespace

// The cases that return directly give no place; those that break get the line and column added at
// the end.
std::string describe(const SyntaxError& syntax) {
    using Kind = SyntaxError::Kind;
    std::string what;
    switch (syntax.kind) {
        case Kind::empty:
            return "the text is empty";
        case Kind::too_deep:
            return "JSON nesting deeper than " + std::to_string(max_depth) + " levels";
        case Kind::too_many_values:
            return "more than " + std::to_string(syntax.budget) + (syntax.budget == 1 ? " JSON value" : " JSON values");
        case Kind::truncated:
            what = "the text ends before the JSON value is complete";
            break;
        case Kind::unexpected:
            what = "unexpected `" + syntax.token + "`";
            break;
        case Kind::invalid_literal:
            what = "`" + syntax.token + "` is not a JSON value";
            break;
        case Kind::control_character:
            what = "a control character inside a string must be written as an escape";
            break;
        case Kind::invalid_escape:
            what = "a string holds an invalid escape sequence";
            break;
        case Kind::invalid_utf8:
            what = "the text is not valid UTF-8";
            break;
        case Kind::number_too_large:
            what = "the number `" + syntax.token + "` is too large to be represented";
            break;
        case Kind::trailing:
            what = "more text follows the JSON value";
            break;
    }
    return what + " at line " + std::to_string(syntax.line) + ", column " +
           std::to_string(syntax.column);
}

// Counts what parsing the value takes from a budget: `{"a":[1,2]}` gives 5, for the object, the
// key, the array and its two elements.
std::uint64_t value_count(const Value& value) {
    std::uint64_t count = 1;
    if (value.is_array()) {
        for (const Value& element : value.as_array()) count += value_count(element);
    } else if (value.is_object()) {
        for (const Member& member : value.as_object()) count += 1 + value_count(member.value);
    }
    return count;
}

Result<Value> parse(std::string_view text) { return parse_within(text, nullptr); }

// The budget is the caller's and is spent in place, so one passed to several calls limits them
// together; a failed parse gives nothing back here.
Result<Value> parse(std::string_view text, ValueBudget& budget) { return parse_within(text, &budget); }

}  // namespace sorvelt::json
