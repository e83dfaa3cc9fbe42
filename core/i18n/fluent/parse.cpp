/*
 * Reads Fluent text by recursive descent and returns its messages, with the entries it cannot read
 * kept as junk. Parser::run takes one entry at a time; a message's value goes through
 * maybe_pattern to pattern, whose placeables may come back to maybe_pattern through the variants
 * of a select. The reading methods share one cursor, pos_, and report failure by throwing
 * Unreadable, which run catches before it goes on with the next entry. Patterns hold views into
 * the source, or into the TextStore where lines had to be joined, so both must outlive them.
 */
#include "core/i18n/fluent/parse.hpp"

#include <algorithm>
#include <limits>
#include <optional>

namespace sorvelt::i18n::fluent {

std::string_view TextStore::keep(std::string text) {
    // The view is taken after the move, from the stored string: a moved string need not keep its
    // characters at the same address.
    texts_.push_front(std::move(text));
    return texts_.front();
}

namespace {

// Thrown inside one entry when it cannot be read; the entry becomes junk.
struct Unreadable {};

// ASCII only, whatever the locale: an accented letter can stand in text but neither starts an
// entry nor belongs to an identifier.
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_identifier_char(char c) {
    return is_letter(c) || is_digit(c) || c == '_' || c == '-';
}

// Pieces of a pattern before its common indentation is removed.
struct Piece {
    // Indents stay apart from text because the common indentation is known only after the last
    // line of the pattern has been read.
    enum class Kind : std::uint8_t { text, indent, placeable };
    Kind kind;
    std::string_view text;                   // text
    std::size_t line_ends = 0;               // indent: line ends before the line
    std::size_t spaces = 0;                  // indent: the line's indentation
    std::unique_ptr<Expression> expression;  // placeable
};

// Collects the text between two placeables, keeping a view into the parsed
// text while it is one slice and joining into an owned string otherwise.
class TextRun {
public:
    bool empty() const { return joined_ ? owned_.empty() : view_.empty(); }

    void add(std::string_view text) {
        if (text.empty()) return;
        // The first slice stays a view into the source; a copy is made only when something is
        // added to it.
        if (!joined_ && view_.empty()) {
            view_ = text;
            return;
        }
        join();
        owned_ += text;
    }

    void add_indent(std::size_t line_ends, std::size_t spaces) {
        // The indent that opens a block value has no line ends, and in a one-line block its spaces
        // equal the common indentation. Nothing is left to add, so such a value stays a view.
        if (line_ends == 0 && spaces == 0) return;
        join();
        // A "\r\n" of the source becomes a plain "\n" here.
        owned_.append(line_ends, '\n');
        owned_.append(spaces, ' ');
    }

    // Removes trailing spaces and line ends (the end of a pattern).
    void trim_end() {
        constexpr std::string_view blank = " \n\r";
        if (joined_) {
            // For text that is all blank, find_last_not_of gives npos, and npos + 1 wraps to 0,
            // which empties the run.
            owned_.erase(owned_.find_last_not_of(blank) + 1);
        } else {
            view_ = view_.substr(0, view_.find_last_not_of(blank) + 1);
        }
    }

    std::string_view finish(TextStore& store) {
        // The reset below clears owned_, so joined text moves into the store first and the view
        // points there.
        std::string_view out = joined_ ? store.keep(std::move(owned_)) : view_;
        *this = TextRun{};
        return out;
    }

private:
    void join() {
        if (joined_) return;
        owned_.assign(view_);
        joined_ = true;
    }

    std::string_view view_;
    std::string owned_;
    bool joined_ = false;
};

// A method that succeeds leaves pos_ just past what it consumed. After a throw pos_ may stand
// anywhere in the entry, so run sets it again.
class Parser {
public:
    Parser(std::string_view text, TextStore& store) : src_(text), store_(store) {}

    Resource run() {
        Resource out;
        skip_blank_block();
        while (!at_end()) {
            const std::size_t start = pos_;
            try {
                entry(out);
            } catch (const Unreadable&) {
                // Going back to the start makes the junk cover the whole entry. No half-read
                // message is left in out, since message adds its result as its last step.
                pos_ = start;
                skip_junk();
                out.junk.push_back(Junk{line_of(start), src_.substr(start, pos_ - start)});
            }
            skip_blank_block();
        }
        return out;
    }

private:
    // --- characters and blanks -------------------------------------------

    bool at_end() const { return pos_ >= src_.size(); }
    // Gives '\0' past the end, so looking ahead needs no bounds check. A NUL in the source looks
    // the same, which is why expect also asks at_end.
    char at(std::size_t p) const { return p < src_.size() ? src_[p] : '\0'; }
    char current() const { return at(pos_); }

    // A line end at p: "\n", "\r\n" or the end of the text.
    bool line_end_at(std::size_t p) const {
        // The end of the text counts as a line end, so the last entry needs no newline. A lone
        // "\r" is ordinary text.
        return p >= src_.size() || src_[p] == '\n' || (src_[p] == '\r' && at(p + 1) == '\n');
    }
    std::size_t after_line_end(std::size_t p) const {
        // At the end of the text p comes back unchanged, so a loop over line ends has to test for
        // the end itself. Callers have checked line_end_at(p), so a "\r" here is followed by "\n".
        if (p >= src_.size()) return p;
        return src_[p] == '\r' ? p + 2 : p + 1;
    }
    std::size_t spaces_at(std::size_t p) const {
        std::size_t n = 0;
        while (at(p + n) == ' ')
            ++n;
        return n;
    }

    std::size_t skip_blank_inline() {
        const std::size_t n = spaces_at(pos_);
        pos_ += n;
        return n;
    }

    // Blank lines, and trailing spaces at the end of the text.
    void skip_blank_block() {
        while (true) {
            const std::size_t p = pos_ + spaces_at(pos_);
            if (p >= src_.size()) {
                pos_ = p;
                return;
            }
            // pos_ stays before the line's spaces, so an indented line reaches entry with a space
            // as its first character and becomes junk.
            if (!line_end_at(p)) return;
            pos_ = after_line_end(p);
        }
    }

    // Spaces and line ends.
    void skip_blank() {
        while (!at_end()) {
            if (current() == ' ') {
                ++pos_;
            } else if (line_end_at(pos_)) {
                pos_ = after_line_end(pos_);
            } else {
                return;
            }
        }
    }

    void expect(char c) {
        if (current() != c || at_end()) throw Unreadable{};
        ++pos_;
    }
    void expect_line_end() {
        if (!line_end_at(pos_)) throw Unreadable{};
        pos_ = after_line_end(pos_);
    }

    std::size_t line_of(std::size_t p) const {
        // Lines count from 1. The scan from the start of the text is made only for an entry that
        // failed.
        return 1 + static_cast<std::size_t>(std::count(src_.begin(), src_.begin() + p, '\n'));
    }

    // Junk runs to the next line that starts with a letter, "-" or "#".
    void skip_junk() {
        while (!at_end()) {
            // The line end is sought before any test, so at least the first line of the failed
            // entry is consumed and run cannot meet the same entry again. Indented lines and a
            // closing "}" that follow go into the same junk.
            const std::size_t eol = src_.find('\n', pos_);
            if (eol == std::string_view::npos) {
                pos_ = src_.size();
                return;
            }
            pos_ = eol + 1;
            const char c = current();
            if (is_letter(c) || c == '-' || c == '#') return;
        }
    }

    // --- entries -----------------------------------------------------------

    void entry(Resource& out) {
        const char c = current();
        if (c == '#') {
            comment();
        } else if (c == '-') {
            term();
        } else if (is_letter(c)) {
            message(out);
        } else {
            throw Unreadable{};
        }
    }

    void comment() {
        std::size_t hashes = 0;
        // At most three "#" are taken; a fourth is neither a space nor a line end, so that line is
        // unreadable.
        while (current() == '#' && hashes < 3) {
            ++pos_;
            ++hashes;
        }
        if (!line_end_at(pos_)) {
            if (current() != ' ') throw Unreadable{};
            while (!line_end_at(pos_))
                ++pos_;
        }
        expect_line_end();
    }

    void term() {
        expect('-');
        identifier();
        skip_blank_inline();
        expect('=');
        // A term needs a value, whereas a message may have attributes alone. Terms are read to
        // their end so that they do not count as junk, but nothing of them reaches the result.
        if (!maybe_pattern()) throw Unreadable{};
        attributes();
        expect_line_end();
    }

    void message(Resource& out) {
        const std::string_view id = identifier();
        skip_blank_inline();
        expect('=');
        std::optional<Pattern> value = maybe_pattern();
        const bool has_attributes = attributes();
        if (!value && !has_attributes) throw Unreadable{};
        expect_line_end();
        // A message with attributes alone is readable but adds nothing.
        if (value) out.messages.push_back(Message{id, std::move(*value)});
    }

    // Attributes are read and dropped; true when there was at least one.
    bool attributes() {
        bool any = false;
        while (true) {
            const std::size_t save = pos_;
            skip_blank();
            if (current() != '.' || at_end()) {
                // Gives back the line end that skip_blank passed: message and term still have to
                // consume it with expect_line_end.
                pos_ = save;
                return any;
            }
            ++pos_;
            identifier();
            skip_blank_inline();
            expect('=');
            if (!maybe_pattern()) throw Unreadable{};
            any = true;
        }
    }

    std::string_view identifier() {
        const std::size_t start = pos_;
        if (!is_letter(current()) || at_end()) throw Unreadable{};
        ++pos_;
        while (!at_end() && is_identifier_char(current()))
            ++pos_;
        return src_.substr(start, pos_ - start);
    }

    // --- patterns ----------------------------------------------------------

    // A line that continues a pattern: indented and not starting with "}",
    // ".", "[" or "*", or starting (after any indentation) with "{".
    bool continues_pattern(std::size_t line_start) const {
        const std::size_t spaces = spaces_at(line_start);
        const std::size_t p = line_start + spaces;
        // Tested before the indentation: a "{" in column 0 continues the pattern, and the common
        // indentation then drops to 0, so the other lines keep their spaces.
        if (at(p) == '{' && p < src_.size()) return true;
        // line_end_at is true past the end of the text, so src_[p] below is in range.
        if (spaces == 0 || line_end_at(p)) return false;
        const char c = src_[p];
        return c != '}' && c != '.' && c != '[' && c != '*';
    }

    // The value after "=" or a variant key: inline on the same line, or
    // starting on a following line, or none.
    std::optional<Pattern> maybe_pattern() {
        skip_blank_inline();
        if (!line_end_at(pos_)) return pattern(false);
        std::size_t p = pos_;
        while (true) {
            p = after_line_end(p);
            const std::size_t q = p + spaces_at(p);
            // Blank lines before the first line of a block value are passed without being counted,
            // so the value does not start with line ends.
            if (q >= src_.size() || !line_end_at(q)) break;
            p = q;
        }
        if (p < src_.size() && continues_pattern(p)) {
            pos_ = p;
            return pattern(true);
        }
        // pos_ still stands on the line end after the "=" or the key, where attributes and
        // expect_line_end go on.
        return std::nullopt;
    }

    Pattern pattern(bool block_start) {
        // The value is first cut into pieces, then joined by dedent. With "one" indented by 4 on
        // the line after "=" and "two" by 6 on the next, the pieces are indent (0 line ends, 4
        // spaces), "one", indent (1, 6), "two". The common indentation is 4, and the text becomes
        // "one", a line end, two spaces and "two".
        std::vector<Piece> pieces;
        // The maximum means that no line start has been measured. The first line of an inline
        // value does not take part: "key = one" followed by "two" indented by 4 has a common
        // indentation of 4, and "two" keeps no spaces.
        std::size_t common_indent = std::numeric_limits<std::size_t>::max();
        if (block_start) {
            const std::size_t spaces = skip_blank_inline();
            pieces.push_back(Piece{Piece::Kind::indent, {}, 0, spaces, nullptr});
            common_indent = spaces;
        }
        while (!at_end()) {
            if (line_end_at(pos_)) {
                std::size_t p = pos_;
                std::size_t line_ends = 0;
                while (true) {
                    p = after_line_end(p);
                    // Counts the current line end and one more for each blank line: "one", an
                    // empty line and "two" give 2. Spaces on the blank lines are dropped.
                    ++line_ends;
                    const std::size_t q = p + spaces_at(p);
                    if (q >= src_.size() || !line_end_at(q)) break;
                    p = q;
                }
                // pos_ has not moved yet, so it stays on the line end that the caller expects
                // after the value.
                if (p >= src_.size() || !continues_pattern(p)) break;
                const std::size_t spaces = spaces_at(p);
                common_indent = std::min(common_indent, spaces);
                pieces.push_back(Piece{Piece::Kind::indent, {}, line_ends, spaces, nullptr});
                pos_ = p + spaces;
                continue;
            }
            const char c = current();
            if (c == '{') {
                // Line ends inside the braces are consumed by placeable, so the lines of a
                // select's variants do not count towards this pattern's indentation.
                pieces.push_back(Piece{Piece::Kind::placeable, {}, 0, 0, placeable()});
                continue;
            }
            // An unmatched "}" stops the pattern in mid-line; the expect_line_end that follows the
            // value then throws, and the entry becomes junk.
            if (c == '}') break;
            const std::size_t start = pos_;
            while (!at_end() && !line_end_at(pos_) && current() != '{' && current() != '}')
                ++pos_;
            pieces.push_back(
                Piece{Piece::Kind::text, src_.substr(start, pos_ - start), 0, 0, nullptr});
        }
        if (common_indent == std::numeric_limits<std::size_t>::max()) common_indent = 0;
        return dedent(std::move(pieces), common_indent);
    }

    Pattern dedent(std::vector<Piece> pieces, std::size_t common_indent) {
        Pattern out;
        TextRun run;
        auto flush = [&] {
            // Neighbouring text and indents become one element. An empty run adds none, so two
            // adjoining placeables have no empty text between them.
            if (!run.empty()) out.elements.push_back(Element{run.finish(store_), nullptr});
        };
        for (Piece& piece : pieces) {
            switch (piece.kind) {
                case Piece::Kind::text:
                    run.add(piece.text);
                    break;
                case Piece::Kind::indent:
                    run.add_indent(piece.line_ends,
                                   piece.spaces - std::min(piece.spaces, common_indent));
                    break;
                case Piece::Kind::placeable:
                    flush();
                    out.elements.push_back(Element{{}, std::move(piece.expression)});
                    break;
            }
        }
        // Trims what follows the last placeable and nothing before it: "a { $x }" with two
        // trailing spaces loses those two but keeps the space after "a".
        run.trim_end();
        flush();
        return out;
    }

    // --- expressions -------------------------------------------------------

    std::unique_ptr<Expression> placeable() {
        expect('{');
        skip_blank();
        std::unique_ptr<Expression> expression = inline_expression();
        skip_blank();
        // An identifier may contain "-", so a variable needs a blank before the arrow: "$n->"
        // reads the name "n-" and then fails at ">".
        if (current() == '-' && at(pos_ + 1) == '>') {
            pos_ += 2;
            skip_blank_inline();
            expect_line_end();
            auto select = std::make_unique<Expression>();
            select->kind = Expression::Kind::select;
            select->inner = std::move(expression);
            select->variants = variants();
            expression = std::move(select);
        }
        expect('}');
        return expression;
    }

    std::vector<Variant> variants() {
        std::vector<Variant> out;
        skip_blank();
        // The pattern of a variant stops before a line that starts with "[", "*" or "}", so after
        // skip_blank the cursor is on the next key or on the closing brace.
        while (current() == '[' || (current() == '*' && at(pos_ + 1) == '[')) {
            Variant v;
            if (current() == '*') {
                v.is_default = true;
                ++pos_;
            }
            expect('[');
            skip_blank();
            if (is_digit(current()) || current() == '-') {
                v.key_kind = Variant::KeyKind::number;
                v.key = number_literal();
            } else {
                v.key = identifier();
            }
            skip_blank();
            expect(']');
            std::optional<Pattern> value = maybe_pattern();
            if (!value) throw Unreadable{};
            v.value = std::move(*value);
            out.push_back(std::move(v));
            expect_line_end();
            skip_blank();
        }
        if (out.empty()) throw Unreadable{};
        return out;
    }

    std::string_view number_literal() {
        const std::size_t start = pos_;
        if (current() == '-') ++pos_;
        // Digits are required on both sides of the point: "-3.25" is read whole, while "3."
        // throws.
        if (!is_digit(current())) throw Unreadable{};
        while (is_digit(current()))
            ++pos_;
        if (current() == '.') {
            ++pos_;
            if (!is_digit(current())) throw Unreadable{};
            while (is_digit(current()))
                ++pos_;
        }
        return src_.substr(start, pos_ - start);
    }

    std::string_view string_literal() {
        expect('"');
        const std::size_t start = pos_;
        while (current() != '"') {
            // Also true at the end of the text, so an unclosed literal stops here instead of
            // running on.
            if (line_end_at(pos_)) throw Unreadable{};
            if (current() == '\\') {
                // The character after a backslash is stepped over, so an escaped quote does not
                // close the literal. The escape itself stays in the raw text.
                ++pos_;
                if (line_end_at(pos_)) throw Unreadable{};
            }
            ++pos_;
        }
        const std::string_view raw = src_.substr(start, pos_ - start);
        ++pos_;
        return raw;
    }

    // Call arguments are read and dropped: functions render nothing.
    void call_arguments() {
        expect('(');
        skip_blank();
        while (current() != ')') {
            // The name of a named argument is read as if it were a message reference, which does
            // no harm because the result is dropped. At the end of the text this call throws, so
            // an unclosed "(" cannot loop for ever.
            inline_expression();
            skip_blank();
            if (current() == ':') {
                ++pos_;
                skip_blank();
                inline_expression();
                skip_blank();
            }
            if (current() == ',') {
                ++pos_;
                skip_blank();
            } else if (current() != ')') {
                throw Unreadable{};
            }
        }
        ++pos_;
    }

    // After an identifier: call arguments when "(" follows, else nothing.
    bool maybe_call_arguments() {
        const std::size_t save = pos_;
        skip_blank();
        if (current() == '(') {
            call_arguments();
            return true;
        }
        // The blanks are given back so that maybe_attribute, called next for a message, accepts a
        // "." only directly after the name.
        pos_ = save;
        return false;
    }

    bool maybe_attribute() {
        if (current() != '.') return false;
        ++pos_;
        identifier();
        return true;
    }

    std::unique_ptr<Expression> inline_expression() {
        auto e = std::make_unique<Expression>();
        const char c = current();
        if (at_end()) throw Unreadable{};
        if (c == '"') {
            e->kind = Expression::Kind::string_literal;
            e->name = string_literal();
        } else if (is_digit(c) || (c == '-' && is_digit(at(pos_ + 1)))) {
            e->kind = Expression::Kind::number_literal;
            e->name = number_literal();
        } else if (c == '$') {
            ++pos_;
            e->kind = Expression::Kind::variable;
            e->name = identifier();
        } else if (c == '-') {
            // A "-" before a digit was taken as a number above, so a name must follow here.
            ++pos_;
            e->kind = Expression::Kind::term_reference;
            e->name = identifier();
            e->has_attribute = maybe_attribute();
            // Arguments are consumed for the cursor's sake: placeable must find its "}" after
            // them.
            maybe_call_arguments();
        } else if (c == '{') {
            e->kind = Expression::Kind::placeable;
            e->inner = placeable();
        } else if (is_letter(c)) {
            e->name = identifier();
            // A function and a message start alike, as in "NUMBER($n)" and "other-key", so the
            // kind is set once it is known whether "(" follows.
            if (maybe_call_arguments()) {
                e->kind = Expression::Kind::function_reference;
            } else {
                e->kind = Expression::Kind::message_reference;
                e->has_attribute = maybe_attribute();
            }
        } else {
            throw Unreadable{};
        }
        return e;
    }

    std::string_view src_;
    std::size_t pos_ = 0;
    TextStore& store_;
};

}  // namespace

Resource parse(std::string_view text, TextStore& store) {
    return Parser(text, store).run();
}

}  // namespace sorvelt::i18n::fluent
