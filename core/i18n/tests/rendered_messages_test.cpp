// Renders every message the program shows, in English from the text written
// at its call and in French from every message of the catalogue, with sample
// arguments, and fails on what only the message syntax can leave in a text:
// a brace, a Fluent variable, a piece joined with "+", a straight quotation
// mark in French, an escape written out. Also fails on a French reference to
// a message, a term or a function, which renders nothing in place of the
// text it was meant to give.
//
// Tests run with the repository root as working directory.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/i18n/catalogue.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/tests/source_scan.hpp"

namespace sorvelt::i18n {
namespace {

using namespace source_scan;

// An element label ("Dose {i}") keeps "{i}" for the form to fill with the
// element's number; its key ends in ".element".
bool is_element_label(std::string_view key) {
    return key.ends_with(".element");
}

// What in a rendered text shows the message syntax, or nothing.
std::optional<std::string> syntax_left(std::string text, Lang lang, bool element_label) {
    if (element_label) {
        for (std::size_t at; (at = text.find("{i}")) != std::string::npos;)
            text.erase(at, 3);
    }
    if (text.find_first_of("{}") != std::string::npos) return "a brace";
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (std::isalpha(static_cast<unsigned char>(next)) || next == '_')
            return "a Fluent variable";
    }
    for (const char* join : {"\"+", "+\"", "'+", "+'"}) {
        if (text.find(join) != std::string::npos) return "a piece joined with \"+\"";
    }
    if (text.find("\\u") != std::string::npos) return "an escape written out";
    // French quotes with « »; a straight mark is the remains of a literal.
    if (lang == Lang::Fr && text.find('"') != std::string::npos) return "a straight quotation mark";
    return std::nullopt;
}

// The argument sets a text is rendered with: every name as 1 and as 2 (a
// count's two forms), and as text, once plainly and once per variant key,
// so that every selector shows each of its variants.
std::vector<std::vector<NamedArg>> sample_arguments(const std::set<std::string>& names,
                                                    const std::set<std::string>& variant_keys) {
    std::vector<Arg> values = {Arg::num(1), Arg::num(2), Arg::from("x")};
    for (const std::string& key : variant_keys)
        values.push_back(Arg::from(key));
    std::vector<std::vector<NamedArg>> out;
    for (const Arg& value : values) {
        std::vector<NamedArg> args;
        for (const std::string& name : names)
            args.push_back(NamedArg{name, value});
        out.push_back(std::move(args));
    }
    return out;
}

// The identifier keys of a pattern's selects, and what in it renders nothing:
// a reference to a message the catalogue lacks, to a term or to a function.
struct PatternFacts {
    std::set<std::string> variant_keys;
    std::vector<std::string> silent;
};

void read_pattern(const Catalogue& catalogue, const fluent::Pattern& pattern, PatternFacts& out);

void read_expression(const Catalogue& catalogue, const fluent::Expression& e, PatternFacts& out) {
    using Kind = fluent::Expression::Kind;
    if (e.kind == Kind::message_reference && catalogue.find(message_key(e.name)) == nullptr)
        out.silent.push_back("{" + std::string(e.name) + "}, a message the catalogue lacks");
    if (e.kind == Kind::term_reference) out.silent.push_back("the term -" + std::string(e.name));
    if (e.kind == Kind::function_reference)
        out.silent.push_back("the function " + std::string(e.name));
    if (e.inner) read_expression(catalogue, *e.inner, out);
    for (const fluent::Variant& v : e.variants) {
        if (v.key_kind == fluent::Variant::KeyKind::identifier) out.variant_keys.emplace(v.key);
        read_pattern(catalogue, v.value, out);
    }
}

void read_pattern(const Catalogue& catalogue, const fluent::Pattern& pattern, PatternFacts& out) {
    for (const fluent::Element& element : pattern.elements) {
        if (element.expression) read_expression(catalogue, *element.expression, out);
    }
}

std::vector<std::string> french_problems(const Catalogue& catalogue) {
    std::vector<std::string> problems;
    for (const auto& [key, pattern] : catalogue.messages()) {
        PatternFacts facts;
        read_pattern(catalogue, pattern, facts);
        for (const std::string& silent : facts.silent)
            problems.push_back(key + " (French): " + silent + " renders nothing");
        std::set<std::string> names;
        collect_variables(pattern, names);
        for (const std::vector<NamedArg>& args : sample_arguments(names, facts.variant_keys)) {
            const std::string text = render_pattern(catalogue, pattern, args, 0);
            if (const auto left = syntax_left(text, Lang::Fr, is_element_label(key))) {
                problems.push_back(key + " (French) shows " + *left + ": " + text);
                break;
            }
        }
    }
    return problems;
}

std::vector<std::string> english_problems(const std::vector<CallSite>& sites) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const CallSite& site : sites) {
        if (!site.english || !seen.insert(site.key + '\n' + *site.english).second) continue;
        const std::string where = site.file + ":" + std::to_string(site.line) + ": " + site.key;
        // A text without arguments comes back as written.
        const bool plain = site.function == "localize";
        const std::set<std::string> names =
            plain ? std::set<std::string>{} : placeholders(*site.english);
        for (const std::vector<NamedArg>& args : sample_arguments(names, {})) {
            const std::string text = plain ? *site.english : render_english(*site.english, args);
            if (const auto left = syntax_left(text, Lang::En, is_element_label(site.key))) {
                problems.push_back(where + " (English) shows " + *left + ": " + text);
                break;
            }
        }
    }
    return problems;
}

// The English text each French message is written for, from the "# EN: "
// line above it: the texts of the schemas, the examples and the sentences
// that no call site spells out in full, each under its message's key.
std::vector<std::pair<std::string, std::string>> catalogue_english() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::filesystem::path& path : catalogue_files()) {
        std::ifstream in(path, std::ios::binary);
        std::string english;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("# EN: ")) {
                english = line.substr(6);
            } else if (!english.empty() && !line.empty() && line[0] != '#' && line[0] != ' ') {
                const std::size_t equals = line.find(" = ");
                if (equals != std::string::npos)
                    out.emplace_back(message_key(line.substr(0, equals)), english);
                english.clear();
            }
        }
    }
    return out;
}

// The English of every catalogue message rendered with the arguments its
// French message takes: a brace left is one the text shows.
std::vector<std::string> catalogue_english_problems(const Catalogue& catalogue) {
    std::vector<std::string> problems;
    for (const auto& [key, english] : catalogue_english()) {
        const fluent::Pattern* pattern = catalogue.find(key);
        if (pattern == nullptr) continue;
        std::set<std::string> names;
        collect_variables(*pattern, names);
        for (const std::vector<NamedArg>& args : sample_arguments(names, {})) {
            const std::string text = render_english(english, args);
            if (const auto left = syntax_left(text, Lang::En, is_element_label(key))) {
                problems.push_back(key + " (English) shows " + *left + ": " + text);
                break;
            }
        }
    }
    return problems;
}

std::string listed(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems)
        out += p + "\n";
    return out;
}

TEST(RenderedMessages, TheCheckFindsTheSyntaxThatALiteralOrAPlaceholderLeaves) {
    const struct {
        std::string_view text;
        Lang lang;
        bool element_label;
        std::optional<std::string> left;
    } cases[] = {
        {"selon la fonction « Pocock »\"+NB+\"; elles", Lang::Fr, false,
         "a piece joined with \"+\""},
        {"of {x} participants", Lang::En, false, "a brace"},
        {"au seuil { $alpha }", Lang::Fr, false, "a brace"},
        {"au seuil $alpha", Lang::Fr, false, "a Fluent variable"},
        {"la largeur \\u202F; divisée", Lang::Fr, false, "an escape written out"},
        {"le test \"exact\"", Lang::Fr, false, "a straight quotation mark"},
        {"the \"exact\" test", Lang::En, false, std::nullopt},
        {"Dose {i}", Lang::Fr, true, std::nullopt},
        {"Dose {i}", Lang::Fr, false, "a brace"},
        {"e^{−λt}", Lang::En, false, "a brace"},
        {"costs US$ 3 + 4", Lang::En, false, std::nullopt},
        {"au seuil de 0,05\u202F; les exemples", Lang::Fr, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(syntax_left(std::string(c.text), c.lang, c.element_label), c.left) << c.text;
}

TEST(RenderedMessages, TheCheckRendersEveryVariantAndFindsReferencesThatRenderNothing) {
    const ScopedCatalogue scoped(
        "greeting = Bonjour\n"
        "a--with-ref = { greeting } et { missing }\n"
        "a--with-term = { -brand } ici\n"
        "a--select = { $mode ->\n"
        "        [exact] exact\n"
        "        [rough] \"+ approché +\"\n"
        "       *[other] autre\n"
        "    }\n"
        "a--plural = { $n ->\n"
        "        [one] { $n } bras\n"
        "       *[other] { $n } bras {\"{\"}\n"
        "    }\n");
    const std::vector<std::string> problems = french_problems(scoped.catalogue());
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "a.plural (French) shows a brace: 2 bras {",
                  "a.select (French) shows a piece joined with \"+\": \"+ approché +\"",
                  "a.with-ref (French): {missing}, a message the catalogue lacks renders nothing",
                  "a.with-term (French): the term -brand renders nothing",
              }))
        << listed(problems);
}

TEST(RenderedMessages, NoFrenchMessageShowsTheMessageSyntax) {
    const std::vector<std::string> problems = french_problems(french());
    EXPECT_TRUE(problems.empty()) << problems.size() << " French messages show message syntax:\n"
                                  << listed(problems);
}

TEST(RenderedMessages, NoEnglishTextShowsTheMessageSyntax) {
    const Scan scanned = scan_sources();
    ASSERT_GT(scanned.sites.size(), 1000u) << "the source scan found no call sites";
    std::vector<std::string> problems = english_problems(scanned.sites);
    ASSERT_GT(catalogue_english().size(), french().size() / 2) << "the catalogue's English was not read";
    for (std::string& problem : catalogue_english_problems(french()))
        problems.push_back(std::move(problem));
    EXPECT_TRUE(problems.empty()) << problems.size() << " English texts show message syntax:\n"
                                  << listed(problems);
}

}  // namespace
}  // namespace sorvelt::i18n
