// The scan of the program's sources for the texts it renders: a small C++
// tokenizer, the calls of i18n::render and i18n::localize with a literal key
// (those of pieces that render under a caller's prefix included), and the
// placeholders of English and French texts. Shared by the tests of the
// French catalogue and of the rendered messages.

#include "core/i18n/tests/source_scan.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "core/base/utf8.hpp"

namespace sorvelt::i18n::source_scan {

namespace fs = std::filesystem;

namespace {

// --- a small C++ tokenizer: enough to find calls and read string literals ----

bool is_identifier_char(char c) {
    // Digits count, so a number comes out of the tokenizer as an identifier token. The ranges are
    // plain ASCII: a byte of a UTF-8 sequence outside a literal or comment becomes a token of kind
    // other.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Turns a source text into tokens in one pass. Comments, preprocessor lines, character literals
// and white space give no token, string literals are stored decoded, and the rest becomes words or
// punctuation. The text is held by reference and must outlive the object; run() starts from where
// i_ stands, so an object serves for one run.
class Tokenizer {
public:
    explicit Tokenizer(const std::string& src) : s_(src) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '\n') {
                ++line_;
                ++i_;
            } else if (c == '/' && peek(1) == '/') {
                while (i_ < s_.size() && s_[i_] != '\n')
                    ++i_;
            } else if (c == '/' && peek(1) == '*') {
                i_ += 2;
                // Moves with advance() rather than ++i_, so that the newlines inside a block
                // comment still count towards the line numbers reported later.
                while (i_ < s_.size() && !(s_[i_] == '*' && peek(1) == '/'))
                    advance();
                i_ += 2;
            } else if (c == '#' && at_line_start()) {
                // A preprocessor line (with its continuations) holds no call.
                while (i_ < s_.size() && s_[i_] != '\n') {
                    // A backslash before the newline carries the directive on: the backslash is
                    // stepped over here and the newline by the next advance(), so the loop does
                    // not stop at that line's end.
                    if (s_[i_] == '\\' && peek(1) == '\n') advance();
                    advance();
                }
            } else if (c == '"' || (c == 'R' && peek(1) == '"')) {
                // The line is kept before the literal is read, because a raw string over several
                // lines moves line_ on and the token must carry the line it starts on.
                const std::size_t line = line_;
                out.push_back(Token{Token::Kind::string, string_literal(), line});
            } else if (is_identifier_char(c)) {
                const std::size_t start = i_;
                const bool number = c >= '0' && c <= '9';  // may hold digit separators: 1'000
                // Taking the separators in keeps 1'000 one token. Otherwise its quote would start
                // a character literal and swallow the code up to the next quote or the line's end.
                while (i_ < s_.size() && (is_identifier_char(s_[i_]) || (number && s_[i_] == '\'')))
                    ++i_;
                std::string word = s_.substr(start, i_ - start);
                // Encoding prefixes of string literals: u8"…", L"…", u8R"(…)".
                const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L" ||
                                    word == "u8R" || word == "uR" || word == "UR" || word == "LR";
                if (prefix && i_ < s_.size() && s_[i_] == '"') {
                    // Steps back onto the R, since string_literal() tells a raw string by finding
                    // R at the current position. For u8R"(a)" the word read is u8R and the reading
                    // resumes at R"(a)".
                    if (word.back() == 'R') --i_;
                    const std::size_t line = line_;
                    out.push_back(Token{Token::Kind::string, string_literal(), line});
                } else {
                    out.push_back(Token{Token::Kind::identifier, std::move(word), line_});
                }
            } else if (c == '\'') {
                ++i_;
                // An escape is skipped as two characters, so the quote in '\'' does not end the
                // literal early. Nothing is emitted, which keeps '"' and '{' from being taken for
                // a string or a brace.
                while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n')
                    i_ += s_[i_] == '\\' ? 2 : 1;
                ++i_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i_;
            } else {
                // "::" and "->" are kept whole so that the call checks can look at the single
                // token before a name to see how it is qualified.
                const bool two = (c == ':' && peek(1) == ':') || (c == '-' && peek(1) == '>');
                out.push_back(Token{Token::Kind::other, s_.substr(i_, two ? 2 : 1), line_});
                i_ += two ? 2 : 1;
            }
        }
        return out;
    }

private:
    // Past the end this gives '\0', which matches none of the characters compared with it, so
    // callers need no bounds check of their own.
    char peek(std::size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }
    void advance() {
        if (s_[i_] == '\n') ++line_;
        ++i_;
    }
    // Only spaces and tabs may stand between the line's start and the '#'; a '#' after other text
    // is an ordinary token.
    bool at_line_start() const {
        for (std::size_t j = i_; j > 0; --j) {
            const char p = s_[j - 1];
            if (p == '\n') return true;
            if (p != ' ' && p != '\t') return false;
        }
        return true;
    }

    // Expects i_ on the opening quote, or on the R of a raw string, and leaves it after the
    // closing quote. The result is the decoded text, so keys and English compare as the program
    // sees them and not as they are spelled.
    std::string string_literal() {
        std::string out;
        if (s_[i_] == 'R') {
            i_ += 2;
            const std::size_t open = s_.find('(', i_);
            // The closing mark repeats the delimiter between the quote and the parenthesis:
            // R"x(a)b)x" closes at )x" and gives a)b. If the mark is not found, the rest of the
            // source is the literal.
            const std::string close = ")" + s_.substr(i_, open - i_) + "\"";
            const std::size_t end = s_.find(close, open);
            const std::size_t stop = end == std::string::npos ? s_.size() : end;
            for (std::size_t j = open + 1; j < stop; ++j) {
                if (s_[j] == '\n') ++line_;
                out += s_[j];
            }
            i_ = end == std::string::npos ? s_.size() : end + close.size();
            return out;
        }
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"' && s_[i_] != '\n') {
            if (s_[i_] != '\\') {
                out += s_[i_++];
                continue;
            }
            const char e = peek(1);
            i_ += 2;
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case '0':
                    out += '\0';
                    break;
                case 'x': {
                    // A \x escape has no fixed length in C++ and runs over all the hex digits that
                    // follow. The "0" put in front gives std::stoul a digit to read even when none
                    // follows.
                    const std::size_t end = s_.find_first_not_of("0123456789abcdefABCDEF", i_);
                    const std::size_t stop = end == std::string::npos ? s_.size() : end;
                    out +=
                        static_cast<char>(std::stoul("0" + s_.substr(i_, stop - i_), nullptr, 16));
                    i_ = stop;
                    break;
                }
                case 'u':
                case 'U': {
                    const std::size_t width = e == 'u' ? 4 : 8;
                    append_utf8(out, static_cast<char32_t>(std::stoul(s_.substr(i_, width), nullptr, 16)));
                    i_ += width;
                    break;
                }
                default:
                    out += e;
                    break;
            }
        }
        ++i_;
        return out;
    }

    // A reference, not a copy: see the lifetime rule on the class.
    const std::string& s_;
    std::size_t i_ = 0;
    std::size_t line_ = 1;
};

// --- call sites ---------------------------------------------------------------

// Adjacent string literals starting at tokens[i], joined; i moves past them.
std::optional<std::string> literal_at(const std::vector<Token>& tokens, std::size_t& i) {
    // Without a literal here i stays where it was. The joining stops at the first token that is
    // not a string, so for "a" "b" + x the result is "ab" and i rests on the "+", from which
    // callers see that the argument goes on.
    if (i >= tokens.size() || tokens[i].kind != Token::Kind::string) return std::nullopt;
    std::string text;
    while (i < tokens.size() && tokens[i].kind == Token::Kind::string)
        text += tokens[i++].text;
    return text;
}

// An index past the end answers false, which lets callers look ahead of a token without checking
// the size first.
bool is_punct(const std::vector<Token>& tokens, std::size_t i, std::string_view p) {
    return i < tokens.size() && tokens[i].kind == Token::Kind::other && tokens[i].text == p;
}

bool looks_like_key(const std::string& key) {
    // The search for a dot comes first and rejects an empty key, so front() and back() are not
    // reached on an empty string.
    if (key.find('.') == std::string::npos || key.front() == '.' || key.back() == '.') return false;
    for (const char c : key) {
        if (c == ' ' || c == '\n' || c == '/' || c == '"' || c == '\\') return false;
    }
    return true;
}

// Matches the token sequence name, "(", literal, ",". A declaration or definition of render has no
// literal after the parenthesis and so drops out, as does a call whose key is computed.
std::vector<CallSite> call_sites(const std::string& file, const std::vector<Token>& tokens) {
    std::vector<CallSite> out;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind != Token::Kind::identifier || (t.text != "render" && t.text != "localize"))
            continue;
        if (i > 0 && (is_punct(tokens, i - 1, ".") || is_punct(tokens, i - 1, "->"))) continue;
        // Of the qualified names, those whose last qualifier is i18n count: i18n::render and
        // sorvelt::i18n::render pass, other::render does not. An unqualified render passes too.
        if (i > 0 && is_punct(tokens, i - 1, "::") &&
            !(i > 1 && tokens[i - 2].kind == Token::Kind::identifier &&
              tokens[i - 2].text == "i18n")) {
            continue;
        }
        if (!is_punct(tokens, i + 1, "(")) continue;
        std::size_t j = i + 2;
        const std::optional<std::string> key = literal_at(tokens, j);
        // The comma right after the literal shows that it is the whole argument. In render("a.b" +
        // x, …) a "+" follows, the key is not known in full, and the call is left out.
        if (!key || !is_punct(tokens, j, ",") || !looks_like_key(*key)) continue;
        ++j;
        std::optional<std::string> english = literal_at(tokens, j);
        // An English literal followed by anything but "," or ")" is a part of a longer expression.
        // The site is kept for its key, with no English, rather than with half a sentence.
        if (english && !is_punct(tokens, j, ",") && !is_punct(tokens, j, ")")) english.reset();
        out.push_back(CallSite{file, t.line, t.text, *key, std::move(english)});
    }
    return out;
}

// --- keys under a prefix --------------------------------------------------------
//
// A piece several methods share renders its texts under each calling
// method's own keys: inside a function named for it, "…_under",
// render(prefix + ".clause.recruited", "English", …), the function called with
// the prefix written as a literal, recruited_under("kernel.means-one-sample",
// …). The scan joins each such text to every literal prefix its function is
// called with; a function that passes its own `prefix` on to another takes
// that one's texts too.

struct PrefixedText {
    std::string call;  // "render" or "localize"
    // Joined to the prefix as it stands, so it carries its own leading dot, as in
    // ".clause.recruited".
    std::string suffix;
    std::optional<std::string> english;
};

// These words can stand before "(…) {" without naming a function. Unless they are ruled out, the
// body of an if would be taken for a function called "if" and hide the real one around it.
bool is_keyword(const std::string& word) {
    static const std::set<std::string> keywords = {
        "if",     "for",      "while",   "switch",   "catch",        "return",
        "sizeof", "decltype", "alignof", "noexcept", "static_assert"};
    return keywords.count(word) > 0;
}

// For each token, the name of the innermost function whose body holds it ("" outside
// any): a brace opens a function body when it follows "name(…)", possibly with
// const, override, final or noexcept between; lambdas and blocks inherit.
std::vector<std::string> enclosing_functions(const std::vector<Token>& tokens) {
    std::vector<std::string> out(tokens.size());
    // A stack with one entry per open brace, whatever the brace opens. In void f() { if (x) { g();
    // } } it holds f, then f twice, so the tokens of g() get f.
    std::vector<std::string> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string outer = open.empty() ? std::string() : open.back();
        out[i] = outer;
        if (is_punct(tokens, i, "}")) {
            // A closing brace without its opening one is ignored, since pop_back() on an empty
            // vector is undefined.
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (!is_punct(tokens, i, "{")) continue;
        std::size_t j = i;
        while (j > 0 && tokens[j - 1].kind == Token::Kind::identifier &&
               (tokens[j - 1].text == "const" || tokens[j - 1].text == "override" ||
                tokens[j - 1].text == "final" || tokens[j - 1].text == "noexcept"))
            --j;
        std::string name;
        if (j > 0 && is_punct(tokens, j - 1, ")")) {
            int depth = 0;
            std::size_t k = j - 1;
            // Walks back from the closing parenthesis to the one that matches it, so parentheses
            // nested among the parameters do not end the search. k is unsigned, hence the stop at
            // 0 before the decrement could wrap.
            for (;; --k) {
                if (is_punct(tokens, k, ")")) ++depth;
                if (is_punct(tokens, k, "(") && --depth == 0) break;
                if (k == 0) break;
            }
            // The name is the word just before the parameter list. A lambda has "]" there, so it
            // gets no name of its own and takes the outer function's.
            if (k > 0 && depth == 0 && tokens[k - 1].kind == Token::Kind::identifier &&
                !is_keyword(tokens[k - 1].text))
                name = tokens[k - 1].text;
        }
        // Pushed even for a brace that names nothing, such as a block, a class or an initializer,
        // so that each "}" has an entry to remove.
        open.push_back(name.empty() ? outer : name);
    }
    return out;
}

// The call sites of the texts rendered under a prefix, one for each literal
// prefix a call passes, and the calls whose prefix is not a literal.
struct PrefixedScan {
    std::vector<CallSite> sites;
    std::vector<std::string> problems;
};

// Whether tokens[i] is a call of a free function (not a member's).
bool is_free_call(const std::vector<Token>& tokens, std::size_t i) {
    // Unlike call_sites, this accepts any "::" qualifier. A declaration or definition also has the
    // shape name "(" and passes; the callers tell those apart by the first argument.
    return tokens[i].kind == Token::Kind::identifier && is_punct(tokens, i + 1, "(") &&
           !(i > 0 && (is_punct(tokens, i - 1, ".") || is_punct(tokens, i - 1, "->")));
}

// Works in three passes over all the sources: collect the texts written as prefix + "…", spread
// them to the functions that hand their prefix on, then join them to the literal prefixes found at
// the calls. Functions are known by bare name, so those sharing a name across files or overloads
// share one list of texts.
PrefixedScan prefixed_call_sites(const std::vector<SourceFile>& sources) {
    // The texts each function renders under the prefix it is given.
    std::map<std::string, std::vector<PrefixedText>> texts;
    for (const SourceFile& s : sources) {
        const std::vector<Token>& t = s.tokens;
        // The shortest match has six tokens, render ( prefix + "…" and a comma, so the bound also
        // keeps the reads at i + 2 and i + 3 inside the vector.
        for (std::size_t i = 0; i + 5 < t.size(); ++i) {
            if (!is_free_call(t, i) || (t[i].text != "render" && t[i].text != "localize")) continue;
            if (t[i + 2].kind != Token::Kind::identifier || t[i + 2].text != "prefix" ||
                !is_punct(t, i + 3, "+"))
                continue;
            std::size_t j = i + 4;
            const std::optional<std::string> suffix = literal_at(t, j);
            if (!suffix || !is_punct(t, j, ",") || !s.functions[i].ends_with("_under")) continue;
            ++j;
            std::optional<std::string> english = literal_at(t, j);
            if (english && !is_punct(t, j, ",") && !is_punct(t, j, ")")) english.reset();
            texts[s.functions[i]].push_back(PrefixedText{t[i].text, *suffix, std::move(english)});
        }
    }
    // A function that hands its own prefix on renders the texts of the one it calls.
    for (bool grew = true; grew;) {
        // Repeats until a round adds nothing, because a chain of functions may be met in the wrong
        // order: if a calls b and b calls c, a visit to a before b has c's texts must be made
        // again.
        grew = false;
        for (const SourceFile& s : sources) {
            const std::vector<Token>& t = s.tokens;
            for (std::size_t i = 0; i + 3 < t.size(); ++i) {
                const std::string& caller = s.functions[i];
                // A call outside any function body has no caller to credit, and a function calling
                // itself would gain nothing.
                if (!is_free_call(t, i) || !texts.count(t[i].text) || caller.empty() ||
                    caller == t[i].text || t[i + 2].kind != Token::Kind::identifier ||
                    t[i + 2].text != "prefix" ||
                    !(is_punct(t, i + 3, ",") || is_punct(t, i + 3, ")")))
                    continue;
                for (const PrefixedText& text : std::vector<PrefixedText>(texts[t[i].text])) {
                    auto& own = texts[caller];
                    // Leaving out a text the caller already has is what ends the outer loop. Two
                    // functions that hand their prefix to each other would otherwise add the same
                    // texts without end.
                    const bool known = std::ranges::any_of(own, [&](const PrefixedText& o) {
                        return o.suffix == text.suffix && o.english == text.english;
                    });
                    if (!known) own.push_back(text), grew = true;
                }
            }
        }
    }
    PrefixedScan out;
    for (const SourceFile& s : sources) {
        const std::vector<Token>& t = s.tokens;
        for (std::size_t i = 0; i + 2 < t.size(); ++i) {
            if (!is_free_call(t, i) || !texts.count(t[i].text)) continue;
            std::size_t j = i + 2;
            const std::optional<std::string> prefix = literal_at(t, j);
            // With the suffix ".clause.recruited", recruited_under("kernel.means-one-sample", …)
            // gives the key "kernel.means-one-sample.clause.recruited". The site carries the line
            // of this call, not that of the render inside the function, and each further literal
            // prefix gives sites of its own.
            if (prefix && (is_punct(t, j, ",") || is_punct(t, j, ")"))) {
                for (const PrefixedText& text : texts[t[i].text])
                    out.sites.push_back(CallSite{s.file, t[i].line, text.call,
                                                 *prefix + text.suffix, text.english});
                continue;
            }
            // A declaration, a definition or a call handing on its own
            // prefix ends its first argument with the name `prefix`.
            int depth = 0;
            // Starts on the opening parenthesis, so depth is 1 within the argument list, and stops
            // at the first comma of that depth or at the closing parenthesis. For f(g(a, b), c) it
            // stops at the comma before c.
            for (j = i + 1; j < t.size(); ++j) {
                if (is_punct(t, j, "(")) ++depth;
                if (is_punct(t, j, ")") && --depth == 0) break;
                if (depth == 1 && is_punct(t, j, ",")) break;
            }
            // In (const std::string& prefix, …) the token before the comma is prefix, so a
            // definition is passed over here and not reported as a problem.
            if (j > 0 && t[j - 1].kind == Token::Kind::identifier && t[j - 1].text == "prefix")
                continue;
            out.problems.push_back(s.file + ":" + std::to_string(t[i].line) + ": " + t[i].text +
                                   " renders texts under the prefix it is given, so its prefix "
                                   "must be a literal for the scan to check them");
        }
    }
    return out;
}

}  // namespace

// Sees the direct calls of one text alone; sites under a prefix need the whole set of sources and
// come from scan().
std::vector<CallSite> call_sites(const std::string& file, const std::string& source) {
    return call_sites(file, Tokenizer(source).run());
}

// Takes the sources together because a function rendering under a prefix and its callers may be in
// different files. The direct sites come first, then the prefixed ones, and problems come from the
// prefixed scan alone.
Scan scan(const std::vector<SourceFile>& sources) {
    Scan out;
    for (const SourceFile& s : sources) {
        for (CallSite& site : call_sites(s.file, s.tokens))
            out.sites.push_back(std::move(site));
    }
    PrefixedScan prefixed = prefixed_call_sites(sources);
    for (CallSite& site : prefixed.sites)
        out.sites.push_back(std::move(site));
    out.problems = std::move(prefixed.problems);
    return out;
}

SourceFile source_file(std::string file, const std::string& text) {
    std::vector<Token> tokens = Tokenizer(text).run();
    // Gives one name per token at the same index, which prefixed_call_sites relies on when it
    // reads functions[i] beside tokens[i]. It must run before the tokens are moved from.
    std::vector<std::string> functions = enclosing_functions(tokens);
    return SourceFile{std::move(file), std::move(tokens), std::move(functions)};
}

std::vector<SourceFile> read_sources() {
    std::vector<SourceFile> sources;
    for (const char* root : {"core", "methods", "modifiers", "project", "report", "apps"}) {
        // The roots are relative to the working directory and an absent one is skipped. Run from
        // elsewhere, this can return an empty list without an error, so a test should check that
        // it found sites.
        if (!fs::is_directory(root)) continue;
        for (auto it = fs::recursive_directory_iterator(root);
             it != fs::recursive_directory_iterator(); ++it) {
            const fs::path& path = it->path();
            const std::string name = path.filename().string();
            if (it->is_directory()) {
                // Tests render keys of their own fixtures.
                if (name == "tests" || name == "node_modules") it.disable_recursion_pending();
                continue;
            }
            const std::string ext = path.extension().string();
            if (ext != ".cpp" && ext != ".hpp" && ext != ".h" && ext != ".cc") continue;
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // generic_string() writes forward slashes on every platform, which keeps the paths in
            // the reported sites the same.
            sources.push_back(source_file(path.generic_string(), text.str()));
        }
    }
    return sources;
}

Scan scan_sources() {
    return scan(read_sources());
}

// --- placeholders and variables ---------------------------------------------

std::set<std::string> placeholders(const std::string& english) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < english.size();) {
        const char c = english[i];
        // A doubled brace is an escaped one and is skipped as a pair. In "{{a}} {b}" both pairs
        // around a are passed over and b is the one name found.
        if ((c == '{' || c == '}') && i + 1 < english.size() && english[i + 1] == c) {
            i += 2;
        } else if (c == '{') {
            const std::size_t close = english.find('}', i + 1);
            const std::size_t end = close == std::string::npos ? english.size() : close;
            // "{n|one|other}" counts by n.
            const std::string inside = english.substr(i + 1, end - i - 1);
            // Without a "|" find() gives npos and substr() keeps the whole inside, so "{x}" and
            // "{n|one|other}" give x and n.
            out.insert(inside.substr(0, inside.find('|')));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

namespace {

// Calls itself for a nested expression and collect_variables for the variants' texts, so a
// variable used in one variant alone is found too.
void collect_expression_variables(const fluent::Expression& e, std::set<std::string>& out) {
    if (e.kind == fluent::Expression::Kind::variable) out.insert(std::string(e.name));
    if (e.inner) collect_expression_variables(*e.inner, out);
    for (const fluent::Variant& v : e.variants)
        collect_variables(v.value, out);
}

}  // namespace

// Adds to out without clearing it, which the recursion through the variants depends on. An element
// without an expression holds no variable and is passed over.
void collect_variables(const fluent::Pattern& pattern, std::set<std::string>& out) {
    for (const fluent::Element& element : pattern.elements) {
        if (element.expression) collect_expression_variables(*element.expression, out);
    }
}

// A std::set iterates in order, so equal sets give equal text: n and x give "{n, x}", and an empty
// set gives "{}".
std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return "{" + out + "}";
}

std::vector<fs::path> catalogue_files() {
    std::vector<fs::path> files;
    // Looks at this folder alone, while methods is searched at all depths. A directory iterator
    // throws when its folder is missing, so unlike read_sources this fails loudly from a wrong
    // working directory.
    for (const fs::path& path : fs::directory_iterator("core/i18n/fr"))
        if (path.extension() == ".ftl") files.push_back(path);
    for (const fs::path& path : fs::recursive_directory_iterator("methods"))
        if (path.extension() == ".ftl") files.push_back(path);
    // Directory iteration has no specified order; sorting by file name, whatever the folder, makes
    // the order independent of it.
    std::ranges::sort(files, {}, [](const fs::path& p) { return p.filename().string(); });
    return files;
}

std::vector<LiteralText> literal_texts(const SourceFile& source) {
    std::vector<LiteralText> out;
    const std::vector<Token>& t = source.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Kind::string) continue;
        const std::size_t line = t[i].line;
        // True for a literal that opens the arguments of ProgrammingError(…). The bound on i keeps
        // both looks back inside the vector.
        const bool programming_error = i >= 2 && is_punct(t, i - 1, "(") &&
                                       t[i - 2].kind == Token::Kind::identifier &&
                                       t[i - 2].text == "ProgrammingError";
        std::size_t j = i;
        const std::optional<std::string> text = literal_at(t, j);
        // A text without a space, such as a key or a single word, is left out. The test is made on
        // the joined pieces, so "two " "words" counts as one text at the line of its first piece.
        if (text->find(' ') != std::string::npos)
            out.push_back(LiteralText{line, *text, programming_error});
        // Leaves i on the last piece joined, and the loop's ++i then moves past it. Otherwise the
        // second of two adjacent literals would be taken again as a text of its own.
        i = j - 1;
    }
    return out;
}

}  // namespace sorvelt::i18n::source_scan
