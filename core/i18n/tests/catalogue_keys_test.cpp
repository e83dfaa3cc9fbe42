// Checks the French catalogue against the program's sources: every message
// key passed as a literal to i18n::render or i18n::localize must have a French
// message, and that message must use exactly the placeholders of the English
// text written beside the key. Also checks that the compiled catalogue reads
// without a single unreadable entry or repeated identifier, and that it joins
// every catalogue file of core/i18n/fr/ and methods/ in the order of their
// names.
//
// Tests run with the repository root as working directory.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/utf8.hpp"
#include "core/i18n/catalogue.hpp"
#include "core/i18n/embedded_catalogue.hpp"

namespace sorvelt::i18n {
namespace {

namespace fs = std::filesystem;

// --- a small C++ tokenizer: enough to find calls and read string literals ----

struct Token {
    enum class Kind { identifier, string, other };
    Kind kind;
    std::string text;  // identifier, the decoded string, or the punctuation
    std::size_t line;
};

bool is_identifier_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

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
                while (i_ < s_.size() && !(s_[i_] == '*' && peek(1) == '/'))
                    advance();
                i_ += 2;
            } else if (c == '#' && at_line_start()) {
                // A preprocessor line (with its continuations) holds no call.
                while (i_ < s_.size() && s_[i_] != '\n') {
                    if (s_[i_] == '\\' && peek(1) == '\n') advance();
                    advance();
                }
            } else if (c == '"' || (c == 'R' && peek(1) == '"')) {
                const std::size_t line = line_;
                out.push_back(Token{Token::Kind::string, string_literal(), line});
            } else if (is_identifier_char(c)) {
                const std::size_t start = i_;
                const bool number = c >= '0' && c <= '9';  // may hold digit separators: 1'000
                while (i_ < s_.size() && (is_identifier_char(s_[i_]) || (number && s_[i_] == '\'')))
                    ++i_;
                std::string word = s_.substr(start, i_ - start);
                // Encoding prefixes of string literals: u8"…", L"…", u8R"(…)".
                const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L" ||
                                    word == "u8R" || word == "uR" || word == "UR" || word == "LR";
                if (prefix && i_ < s_.size() && s_[i_] == '"') {
                    if (word.back() == 'R') --i_;
                    const std::size_t line = line_;
                    out.push_back(Token{Token::Kind::string, string_literal(), line});
                } else {
                    out.push_back(Token{Token::Kind::identifier, std::move(word), line_});
                }
            } else if (c == '\'') {
                ++i_;
                while (i_ < s_.size() && s_[i_] != '\'' && s_[i_] != '\n')
                    i_ += s_[i_] == '\\' ? 2 : 1;
                ++i_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++i_;
            } else {
                const bool two = (c == ':' && peek(1) == ':') || (c == '-' && peek(1) == '>');
                out.push_back(Token{Token::Kind::other, s_.substr(i_, two ? 2 : 1), line_});
                i_ += two ? 2 : 1;
            }
        }
        return out;
    }

private:
    char peek(std::size_t k) const { return i_ + k < s_.size() ? s_[i_ + k] : '\0'; }
    void advance() {
        if (s_[i_] == '\n') ++line_;
        ++i_;
    }
    bool at_line_start() const {
        for (std::size_t j = i_; j > 0; --j) {
            const char p = s_[j - 1];
            if (p == '\n') return true;
            if (p != ' ' && p != '\t') return false;
        }
        return true;
    }

    std::string string_literal() {
        std::string out;
        if (s_[i_] == 'R') {
            i_ += 2;
            const std::size_t open = s_.find('(', i_);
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

    const std::string& s_;
    std::size_t i_ = 0;
    std::size_t line_ = 1;
};

// --- call sites ---------------------------------------------------------------

struct CallSite {
    std::string file;
    std::size_t line;
    std::string function;  // "render" or "localize"
    std::string key;
    std::optional<std::string> english;  // absent when not a literal
};

// Adjacent string literals starting at tokens[i], joined; i moves past them.
std::optional<std::string> literal_at(const std::vector<Token>& tokens, std::size_t& i) {
    if (i >= tokens.size() || tokens[i].kind != Token::Kind::string) return std::nullopt;
    std::string text;
    while (i < tokens.size() && tokens[i].kind == Token::Kind::string)
        text += tokens[i++].text;
    return text;
}

bool is_punct(const std::vector<Token>& tokens, std::size_t i, std::string_view p) {
    return i < tokens.size() && tokens[i].kind == Token::Kind::other && tokens[i].text == p;
}

bool looks_like_key(const std::string& key) {
    if (key.find('.') == std::string::npos || key.front() == '.' || key.back() == '.') return false;
    for (const char c : key) {
        if (c == ' ' || c == '\n' || c == '/' || c == '"' || c == '\\') return false;
    }
    return true;
}

// Calls of render(…) or localize(…), unqualified or qualified by i18n::, whose
// first argument is a literal key ending at the first comma. Keys built at run
// time (a literal followed by "+", a variable) cannot be checked and are skipped.
std::vector<CallSite> call_sites(const std::string& file, const std::vector<Token>& tokens) {
    std::vector<CallSite> out;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind != Token::Kind::identifier || (t.text != "render" && t.text != "localize"))
            continue;
        if (i > 0 && (is_punct(tokens, i - 1, ".") || is_punct(tokens, i - 1, "->"))) continue;
        if (i > 0 && is_punct(tokens, i - 1, "::") &&
            !(i > 1 && tokens[i - 2].kind == Token::Kind::identifier &&
              tokens[i - 2].text == "i18n")) {
            continue;
        }
        if (!is_punct(tokens, i + 1, "(")) continue;
        std::size_t j = i + 2;
        const std::optional<std::string> key = literal_at(tokens, j);
        if (!key || !is_punct(tokens, j, ",") || !looks_like_key(*key)) continue;
        ++j;
        std::optional<std::string> english = literal_at(tokens, j);
        if (english && !is_punct(tokens, j, ",") && !is_punct(tokens, j, ")")) english.reset();
        out.push_back(CallSite{file, t.line, t.text, *key, std::move(english)});
    }
    return out;
}

std::vector<CallSite> call_sites(const std::string& file, const std::string& source) {
    return call_sites(file, Tokenizer(source).run());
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
    std::string suffix;
    std::optional<std::string> english;
};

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
    std::vector<std::string> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string outer = open.empty() ? std::string() : open.back();
        out[i] = outer;
        if (is_punct(tokens, i, "}")) {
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
            for (;; --k) {
                if (is_punct(tokens, k, ")")) ++depth;
                if (is_punct(tokens, k, "(") && --depth == 0) break;
                if (k == 0) break;
            }
            if (k > 0 && depth == 0 && tokens[k - 1].kind == Token::Kind::identifier &&
                !is_keyword(tokens[k - 1].text))
                name = tokens[k - 1].text;
        }
        open.push_back(name.empty() ? outer : name);
    }
    return out;
}

struct SourceFile {
    std::string file;
    std::vector<Token> tokens;
    std::vector<std::string> functions;  // enclosing_functions(tokens)
};

// The call sites of the texts rendered under a prefix, one for each literal
// prefix a call passes, and the calls whose prefix is not a literal.
struct PrefixedScan {
    std::vector<CallSite> sites;
    std::vector<std::string> problems;
};

// Whether tokens[i] is a call of a free function (not a member's).
bool is_free_call(const std::vector<Token>& tokens, std::size_t i) {
    return tokens[i].kind == Token::Kind::identifier && is_punct(tokens, i + 1, "(") &&
           !(i > 0 && (is_punct(tokens, i - 1, ".") || is_punct(tokens, i - 1, "->")));
}

PrefixedScan prefixed_call_sites(const std::vector<SourceFile>& sources) {
    // The texts each function renders under the prefix it is given.
    std::map<std::string, std::vector<PrefixedText>> texts;
    for (const SourceFile& s : sources) {
        const std::vector<Token>& t = s.tokens;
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
        grew = false;
        for (const SourceFile& s : sources) {
            const std::vector<Token>& t = s.tokens;
            for (std::size_t i = 0; i + 3 < t.size(); ++i) {
                const std::string& caller = s.functions[i];
                if (!is_free_call(t, i) || !texts.count(t[i].text) || caller.empty() ||
                    caller == t[i].text || t[i + 2].kind != Token::Kind::identifier ||
                    t[i + 2].text != "prefix" ||
                    !(is_punct(t, i + 3, ",") || is_punct(t, i + 3, ")")))
                    continue;
                for (const PrefixedText& text : std::vector<PrefixedText>(texts[t[i].text])) {
                    auto& own = texts[caller];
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
            if (prefix && (is_punct(t, j, ",") || is_punct(t, j, ")"))) {
                for (const PrefixedText& text : texts[t[i].text])
                    out.sites.push_back(CallSite{s.file, t[i].line, text.call,
                                                 *prefix + text.suffix, text.english});
                continue;
            }
            // A declaration, a definition or a call handing on its own
            // prefix ends its first argument with the name `prefix`.
            int depth = 0;
            for (j = i + 1; j < t.size(); ++j) {
                if (is_punct(t, j, "(")) ++depth;
                if (is_punct(t, j, ")") && --depth == 0) break;
                if (depth == 1 && is_punct(t, j, ",")) break;
            }
            if (j > 0 && t[j - 1].kind == Token::Kind::identifier && t[j - 1].text == "prefix")
                continue;
            out.problems.push_back(s.file + ":" + std::to_string(t[i].line) + ": " + t[i].text +
                                   " renders texts under the prefix it is given, so its prefix "
                                   "must be a literal for the scan to check them");
        }
    }
    return out;
}

// Every call site the sources hold, those of texts under a prefix included,
// with the calls whose prefix cannot be checked.
struct Scan {
    std::vector<CallSite> sites;
    std::vector<std::string> problems;
};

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
    std::vector<std::string> functions = enclosing_functions(tokens);
    return SourceFile{std::move(file), std::move(tokens), std::move(functions)};
}

// The program's sources, tests and the front end's packages left out.
std::vector<SourceFile> read_sources() {
    std::vector<SourceFile> sources;
    for (const char* root : {"core", "methods", "modifiers", "project", "report", "apps"}) {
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
            sources.push_back(source_file(path.generic_string(), text.str()));
        }
    }
    return sources;
}

Scan scan_sources() {
    return scan(read_sources());
}

// --- placeholders and variables ---------------------------------------------

// The placeholder names of an English text, read as the English rendering reads it.
std::set<std::string> placeholders(const std::string& english) {
    std::set<std::string> out;
    for (std::size_t i = 0; i < english.size();) {
        const char c = english[i];
        if ((c == '{' || c == '}') && i + 1 < english.size() && english[i + 1] == c) {
            i += 2;
        } else if (c == '{') {
            const std::size_t close = english.find('}', i + 1);
            const std::size_t end = close == std::string::npos ? english.size() : close;
            // "{n|one|other}" counts by n.
            const std::string inside = english.substr(i + 1, end - i - 1);
            out.insert(inside.substr(0, inside.find('|')));
            i = end + 1;
        } else {
            ++i;
        }
    }
    return out;
}

void collect_variables(const fluent::Pattern& pattern, std::set<std::string>& out);

void collect_variables(const fluent::Expression& e, std::set<std::string>& out) {
    if (e.kind == fluent::Expression::Kind::variable) out.insert(std::string(e.name));
    if (e.inner) collect_variables(*e.inner, out);
    for (const fluent::Variant& v : e.variants)
        collect_variables(v.value, out);
}

void collect_variables(const fluent::Pattern& pattern, std::set<std::string>& out) {
    for (const fluent::Element& element : pattern.elements) {
        if (element.expression) collect_variables(*element.expression, out);
    }
}

// The arguments an English text counts a word by: n of "{n|one|other}".
std::set<std::string> counted_by(const std::string& english) {
    std::set<std::string> out;
    for (std::size_t i = english.find('{'); i != std::string::npos; i = english.find('{', i + 1)) {
        if (i + 1 < english.size() && english[i + 1] == '{') {
            ++i;
            continue;
        }
        const std::size_t close = english.find('}', i + 1);
        const std::string inside =
            english.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
        if (const std::size_t bar = inside.find('|'); bar != std::string::npos)
            out.insert(inside.substr(0, bar));
    }
    return out;
}

void collect_selectors(const fluent::Pattern& pattern, std::set<std::string>& out);

void collect_selectors(const fluent::Expression& e, std::set<std::string>& out) {
    if (e.kind == fluent::Expression::Kind::select && e.inner &&
        e.inner->kind == fluent::Expression::Kind::variable)
        out.insert(std::string(e.inner->name));
    if (e.inner) collect_selectors(*e.inner, out);
    for (const fluent::Variant& v : e.variants)
        collect_selectors(v.value, out);
}

// Whether a count written before this text needs no agreement: no word
// follows it ("sur { $n }", "({ $n })"), a word French does not inflect for
// number ("{ $m } fois") or a preposition does.
bool needs_no_agreement(std::string_view next) {
    static const std::array<std::string_view, 16> words = {
        " fois", " cas", " bras", " mois", " taux",  " poids", " pas", " sur",
        " de",   " des", " du",   " pour", " parmi", " et",    " ou",  " par"};
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (next.size() < 2 || next[0] != ' ' || !letter(next[1])) return true;
    return std::ranges::any_of(words, [&](std::string_view w) {
        return next.starts_with(w) && (next.size() == w.size() || !letter(next[w.size()]));
    });
}

// The variables a French pattern chooses a variant by, and those it writes
// only where no agreement is needed, or before a word the caller chose by the
// count ("{ $k } { $plural_verb }").
void collect_selectors(const fluent::Pattern& pattern, std::set<std::string>& out) {
    std::map<std::string, bool> before_invariable;
    for (std::size_t i = 0; i < pattern.elements.size(); ++i) {
        const fluent::Element& element = pattern.elements[i];
        if (!element.expression) continue;
        collect_selectors(*element.expression, out);
        const fluent::Expression* e = element.expression.get();
        if (e->kind == fluent::Expression::Kind::placeable && e->inner) e = e->inner.get();
        if (e->kind != fluent::Expression::Kind::variable) continue;
        const std::string_view next =
            i + 1 < pattern.elements.size() ? pattern.elements[i + 1].text : std::string_view();
        const bool chosen = next == " " && i + 2 < pattern.elements.size() &&
                            pattern.elements[i + 2].expression != nullptr;
        const bool invariant = chosen || needs_no_agreement(next);
        auto [at, fresh] = before_invariable.emplace(std::string(e->name), invariant);
        if (!fresh) at->second = at->second && invariant;
    }
    for (const auto& [name, invariant] : before_invariable)
        if (invariant) out.insert(name);
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return "{" + out + "}";
}

// --- the tests -----------------------------------------------------------------

TEST(CatalogueKeys, ScannerReadsMultiLineCallsAndSkipsBuiltKeys) {
    const std::string source = R"cpp(
        // render("comment.key", "ignored")
        auto a = i18n::render("one.key",
                              "first {x} "
                              "second {y}",
                              {{"x", Arg::num(1)}});
        auto b = localize("two.key", R"(raw {i})");
        auto c = render("built." + id, "x");
        auto d = other::render("foreign.key", "x");
        auto e = doc.render("member.key", "x");
        auto f = render("three.key", english_text);
        auto g = render("four.key", "a" + more);
        const char* h = "render(\"quoted.key\", \"x\")";
    )cpp";
    const std::vector<CallSite> sites = call_sites("fixture.cpp", source);
    ASSERT_EQ(sites.size(), 4u);
    EXPECT_EQ(sites[0].key, "one.key");
    EXPECT_EQ(sites[0].line, 3u);
    EXPECT_EQ(sites[0].english, "first {x} second {y}");
    EXPECT_EQ(sites[1].function, "localize");
    EXPECT_EQ(sites[1].english, "raw {i}");
    EXPECT_EQ(sites[2].key, "three.key");
    EXPECT_FALSE(sites[2].english.has_value());
    EXPECT_EQ(sites[3].key, "four.key");
    EXPECT_FALSE(sites[3].english.has_value());
    EXPECT_EQ(placeholders("{{a}} {b} {c"), (std::set<std::string>{"b", "c"}));
    EXPECT_EQ(placeholders("{n} pair{n||s} in {k|one|all}"), (std::set<std::string>{"n", "k"}));
}

TEST(CatalogueKeys, ScannerJoinsAPiecesTextsToTheLiteralPrefixesItIsCalledWith) {
    const std::string piece = R"cpp(
        std::string recruited_under(const std::string& prefix, std::int64_t r);
        std::string recruited_under(const std::string& prefix, std::int64_t r) {
            if (r > 0) {
                return i18n::render(prefix + ".clause.recruited", " ({r} recruited)",
                                    {{"r", Arg::integer(r)}});
            }
            return localize(prefix + ".clause.none", "none");
        }
        std::string arms_under(const std::string& prefix, int n) const {
            const auto twice = [&](int x) { return 2 * x; };
            return recruited_under(prefix, twice(n));
        }
        std::string recruited_clause(const DesignSize& size) {
            return render(prefix + ".clause.not-a-piece", "not the name of a piece");
        }
    )cpp";
    const std::string method = R"cpp(
        std::string Method::justification(const Values& v) const {
            const std::string a = sentence::recruited_under("kernel.one", 3);
            const std::string b = arms_under("kernel.two", 4);
            const std::string c = recruited_under(kernel_id, 5);
            const std::string d = recruited_clause(size);
            return member.recruited_under("kernel.three", 6);
        }
    )cpp";
    const Scan scanned = scan({source_file("piece.cpp", piece), source_file("method.cpp", method)});
    std::set<std::string> found;
    for (const CallSite& site : scanned.sites)
        found.insert(site.file + ":" + std::to_string(site.line) + " " + site.function + " " +
                     site.key + " =" + site.english.value_or("?"));
    EXPECT_EQ(found, (std::set<std::string>{
                         "method.cpp:3 render kernel.one.clause.recruited = ({r} recruited)",
                         "method.cpp:3 localize kernel.one.clause.none =none",
                         "method.cpp:4 render kernel.two.clause.recruited = ({r} recruited)",
                         "method.cpp:4 localize kernel.two.clause.none =none",
                     }));
    ASSERT_EQ(scanned.problems.size(), 1u);
    EXPECT_TRUE(scanned.problems[0].starts_with("method.cpp:5: recruited_under renders"))
        << scanned.problems[0];
}

TEST(CatalogueKeys, EveryLiteralKeyHasAFrenchMessageWithTheSamePlaceholders) {
    const Scan scanned = scan_sources();
    const Catalogue& catalogue = french();
    std::set<std::string> seen;
    std::vector<std::string> problems = scanned.problems;
    for (const CallSite& site : scanned.sites) {
        seen.insert(site.key);
        const std::string where = site.file + ":" + std::to_string(site.line) + ": ";
        const fluent::Pattern* pattern = catalogue.find(site.key);
        if (pattern == nullptr) {
            problems.push_back(where + "no French message for \"" + site.key + "\"");
            continue;
        }
        if (!site.english) continue;
        // localize never fills placeholders: its braces are text in both languages.
        const std::set<std::string> expected =
            site.function == "localize" ? std::set<std::string>{} : placeholders(*site.english);
        std::set<std::string> variables;
        collect_variables(*pattern, variables);
        if (variables != expected) {
            problems.push_back(where + "the French message of \"" + site.key + "\" uses " +
                               joined(variables) + " where the English has " + joined(expected));
        }
    }
    // The scan must see the call sites it is meant to check.
    EXPECT_TRUE(seen.count("core.error.unknown-variant")) << "the source scan found no call sites";
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size()
                                  << " message keys need French texts in core/i18n/fr/ or "
                                     "beside their method:\n"
                                  << report;
}

// A word the English counts by an argument ("{n} participant{n||s}") agrees
// with that count in French too: the French message selects on the same
// argument, or "1 participants" is written.
TEST(CatalogueKeys, EveryWordTheEnglishCountsIsCountedInFrench) {
    EXPECT_EQ(counted_by("{n} pair{n||s} in {k|one|all}, {{m|x}}"),
              (std::set<std::string>{"n", "k"}));
    const Scan scanned = scan_sources();
    const Catalogue& catalogue = french();
    std::set<std::string> problems;
    for (const CallSite& site : scanned.sites) {
        if (!site.english || site.function == "localize") continue;
        const fluent::Pattern* pattern = catalogue.find(site.key);
        if (pattern == nullptr) continue;
        std::set<std::string> selected;
        collect_selectors(*pattern, selected);
        for (const std::string& n : counted_by(*site.english)) {
            if (!selected.contains(n))
                problems.insert(site.file + ": the French message of \"" + site.key +
                                "\" does not select on $" + n + ", which the English counts by");
        }
    }
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " French messages to count:\n" << report;
}

TEST(CatalogueKeys, TheCompiledCatalogueReadsWithoutJunkOrRepeatedIdentifiers) {
    fluent::TextStore store;
    const fluent::Resource resource = fluent::parse(embedded_french_catalogue(), store);
    std::string report;
    for (const fluent::Junk& junk : resource.junk) {
        report += "unreadable entry at line " + std::to_string(junk.line) +
                  " of the joined catalogue:\n" + std::string(junk.text) + "\n";
    }
    std::map<std::string_view, int> count;
    for (const fluent::Message& m : resource.messages) {
        if (++count[m.id] == 2) report += "identifier given twice: " + std::string(m.id) + "\n";
    }
    EXPECT_TRUE(report.empty()) << report;
    EXPECT_EQ(french().size(), resource.messages.size());
}

// The catalogue files on disk, in the order the build joins them: by file name.
std::vector<fs::path> catalogue_files() {
    std::vector<fs::path> files;
    for (const fs::path& path : fs::directory_iterator("core/i18n/fr"))
        if (path.extension() == ".ftl") files.push_back(path);
    for (const fs::path& path : fs::recursive_directory_iterator("methods"))
        if (path.extension() == ".ftl") files.push_back(path);
    std::ranges::sort(files, {}, [](const fs::path& p) { return p.filename().string(); });
    return files;
}

TEST(CatalogueKeys, TheCompiledCatalogueJoinsEveryFileOfTheFrenchFoldersAndTheMethods) {
    std::vector<std::string> on_disk;
    std::size_t method_files = 0;
    for (const fs::path& path : catalogue_files()) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        fluent::TextStore store;
        const fluent::Resource resource = fluent::parse(text, store);
        for (const fluent::Message& m : resource.messages)
            on_disk.emplace_back(m.id);
        if (path.generic_string().starts_with("methods/")) ++method_files;
    }
    fluent::TextStore store;
    const fluent::Resource resource = fluent::parse(embedded_french_catalogue(), store);
    std::vector<std::string> compiled;
    for (const fluent::Message& m : resource.messages)
        compiled.emplace_back(m.id);
    // The files of the method folders are read too.
    EXPECT_GT(method_files, 0u) << "no catalogue file under methods/";
    // The first message where the two part, rather than both lists.
    const auto [at_compiled, at_disk] = std::ranges::mismatch(compiled, on_disk);
    EXPECT_TRUE(at_compiled == compiled.end() && at_disk == on_disk.end())
        << "the build joins other files, or in another order, than core/i18n/fr/*.ftl and "
           "methods/**/*.ftl by file name: message "
        << (at_compiled - compiled.begin()) << " is "
        << (at_compiled == compiled.end() ? "past the end" : *at_compiled)
        << " in the compiled catalogue and "
        << (at_disk == on_disk.end() ? "past the end" : *at_disk) << " on disk";
}

// --- words a user should not read ------------------------------------------------
//
// The texts name methods as the catalogue does. "kernel" is the program's
// own word for a method's computation and "ADR-" starts a reference to its
// design records: neither means anything to the reader of a refusal, a help
// text or a sentence. Placeholders between braces are names, not text.

std::string without_placeholders(std::string_view text) {
    std::string out;
    int depth = 0;
    for (const char c : text) {
        if (c == '{') ++depth;
        if (depth == 0) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '}' && depth > 0) --depth;
    }
    return out;
}

// The first internal word of an English or a French text, or nothing.
std::optional<std::string> internal_word(std::string_view text) {
    const std::string words = without_placeholders(text);
    for (const char* word : {"kernel", "noyau", "adr-0"}) {
        if (words.find(word) != std::string::npos) return word;
    }
    return std::nullopt;
}

// Adjacent string literals joined, with the line of the first: the texts a
// source writes, keys and ids (no space) left out.
std::vector<std::pair<std::size_t, std::string>> literal_texts(const SourceFile& source) {
    std::vector<std::pair<std::size_t, std::string>> out;
    const std::vector<Token>& t = source.tokens;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != Token::Kind::string) continue;
        const std::size_t line = t[i].line;
        std::size_t j = i;
        const std::optional<std::string> text = literal_at(t, j);
        if (text->find(' ') != std::string::npos) out.emplace_back(line, *text);
        i = j - 1;
    }
    return out;
}

std::vector<std::string> lines_of(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CatalogueKeys, InternalWordsAreFoundInTextsButNotInPlaceholders) {
    EXPECT_EQ(internal_word("the asymptotic kernel sizes it"), "kernel");
    EXPECT_EQ(internal_word("Kernels in this build"), "kernel");
    EXPECT_EQ(internal_word("le noyau asymptotique"), "noyau");
    EXPECT_EQ(internal_word("the modifier (ADR-0001 §41) is"), "adr-0");
    EXPECT_EQ(internal_word("method `{kernel}` produced { $kernel }"), std::nullopt);
    EXPECT_EQ(internal_word("the asymptotic method sizes it"), std::nullopt);
}

TEST(CatalogueKeys, NoTextShownToAUserSpeaksOfKernelsOrDesignRecords) {
    std::vector<std::string> problems;
    const auto check = [&](const std::string& where, std::string_view text) {
        if (const auto word = internal_word(text))
            problems.push_back(where + ": \"" + *word + "\" in: " + std::string(text.substr(0, 160)));
    };
    for (const SourceFile& source : read_sources()) {
        for (const auto& [line, text] : literal_texts(source))
            check(source.file + ":" + std::to_string(line), text);
    }
    // The French messages and the English each is written for.
    for (const fs::path& path : catalogue_files()) {
        const std::vector<std::string> lines = lines_of(path);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::string where = path.generic_string() + ":" + std::to_string(i + 1);
            if (line.starts_with("# EN:")) {
                check(where, line);
            } else if (!line.starts_with("#")) {
                // A message's first line starts with its identifier.
                const std::size_t equals = line.find(" = ");
                const bool first = !line.empty() && line[0] != ' ' && equals != std::string::npos;
                check(where, first ? std::string_view(line).substr(equals + 3) : line);
            }
        }
    }
    // The navigator's texts, written in its routing table.
    const std::vector<std::string> table = lines_of("data/routing_table.toml");
    ASSERT_FALSE(table.empty()) << "the routing table was not read";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string& line = table[i];
        const std::size_t open = line.find('"');
        if (line.starts_with("#") || open == std::string::npos) continue;
        const std::string value = line.substr(open);
        if (value.find(' ') != std::string::npos)
            check("data/routing_table.toml:" + std::to_string(i + 1), value);
    }
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts a user reads name the program's "
                                  << "internals:\n" << report;
}

}  // namespace
}  // namespace sorvelt::i18n
