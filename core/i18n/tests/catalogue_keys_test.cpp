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

#include "core/i18n/catalogue.hpp"
#include "core/i18n/embedded_catalogue.hpp"
#include "core/i18n/tests/parentheses.hpp"
#include "core/i18n/tests/source_scan.hpp"

namespace sorvelt::i18n {
namespace {

namespace fs = std::filesystem;
using namespace source_scan;
using testing::parentheses_side_by_side;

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

// A pattern as one line of text: its runs as written, a variable as "X", a
// string literal as a space (the catalogue writes its narrow spaces so), a
// select as its default variant.
void flat_text(const fluent::Pattern& pattern, std::string& out);

void flat_text(const fluent::Expression& e, std::string& out) {
    using Kind = fluent::Expression::Kind;
    switch (e.kind) {
        case Kind::string_literal:
            out += ' ';
            return;
        case Kind::placeable:
            if (e.inner) flat_text(*e.inner, out);
            return;
        case Kind::select:
            for (const fluent::Variant& v : e.variants)
                if (v.is_default) flat_text(v.value, out);
            return;
        default:
            out += 'X';
    }
}

void flat_text(const fluent::Pattern& pattern, std::string& out) {
    for (const fluent::Element& element : pattern.elements) {
        out += element.text;
        if (element.expression) flat_text(*element.expression, out);
    }
}

// The English text with its placeholders as "X".
std::string flat_english(const std::string& english) {
    std::string out;
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (english[i] != '{') {
            out += english[i];
            continue;
        }
        const std::size_t close = english.find('}', i);
        if (close == std::string::npos) break;
        out += 'X';
        i = close;
    }
    return out;
}

// A French message writes no parentheses side by side that its English does
// not: the French put a label's own parentheses, or a symbol's, beside a
// citation's or a value's ("le test de la théorie normale (z) (Ruda …)",
// "Variance de la référence (témoin) (σ²_R)").
TEST(CatalogueKeys, NoFrenchMessageSetsParenthesesSideBySideWhereTheEnglishDoesNot) {
    EXPECT_EQ(parentheses_side_by_side("(a) (b) c (d)(e)"), 2U);
    EXPECT_EQ(flat_english("{n} pair{n||s} (x)"), "X pairX (x)");
    const Scan scanned = scan_sources();
    const Catalogue& catalogue = french();
    std::set<std::string> problems;
    for (const CallSite& site : scanned.sites) {
        if (!site.english) continue;
        const fluent::Pattern* pattern = catalogue.find(site.key);
        if (pattern == nullptr) continue;
        std::string text;
        flat_text(*pattern, text);
        if (parentheses_side_by_side(text) > parentheses_side_by_side(flat_english(*site.english)))
            problems.insert(site.key + ": " + text);
    }
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " French messages to reword:\n" << report;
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
// The texts name methods as the catalogue does, by their titles, never by
// their ids ("means-crossover-2x2-ratio"). "kernel" is the program's own
// word for a method's computation and "ADR-" starts a reference to its
// design records: none of them means anything to the reader of a refusal, a
// help text or a sentence. Placeholders between braces are names, not text.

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

bool is_id_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// Whether id stands in words as a whole, not as part of a longer name.
bool holds_id(std::string_view words, std::string_view id) {
    for (std::size_t at = words.find(id); at != std::string_view::npos;
         at = words.find(id, at + 1)) {
        const std::size_t end = at + id.size();
        if ((at == 0 || !is_id_char(words[at - 1])) &&
            (end == words.size() || !is_id_char(words[end])))
            return true;
    }
    return false;
}

// The method ids that have texts of their own in the catalogue ("kernel.<id>.…")
// and are written with a hyphen: a one-word id ("ancova") is also a word.
std::set<std::string> method_ids() {
    std::set<std::string> ids;
    for (const auto& [key, pattern] : french().messages()) {
        if (!key.starts_with("kernel.")) continue;
        const std::string id = key.substr(7, key.find('.', 7) - 7);
        if (id.find('-') != std::string::npos) ids.insert(id);
    }
    return ids;
}

// The first internal word of an English or a French text, or nothing.
std::optional<std::string> internal_word(std::string_view text,
                                         const std::set<std::string>& ids = {}) {
    const std::string words = without_placeholders(text);
    for (const char* word : {"kernel", "noyau", "adr-0"}) {
        if (words.find(word) != std::string::npos) return word;
    }
    for (const std::string& id : ids) {
        if (holds_id(words, id)) return id;
    }
    return std::nullopt;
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
    const std::set<std::string> ids = {"means-crossover-2x2-ratio", "means-one-sample"};
    EXPECT_EQ(internal_word("(at the nominal level, as means-crossover-2x2-ratio sizes it)", ids),
              "means-crossover-2x2-ratio");
    EXPECT_EQ(internal_word("as the 2×2 crossover on a ratio of means sizes it", ids), std::nullopt);
    EXPECT_EQ(internal_word("means-one-sample-binary is another", ids), std::nullopt);
    EXPECT_EQ(internal_word("method `{means-one-sample}`", ids), std::nullopt);
    EXPECT_GT(method_ids().count("means-crossover-2x2-ratio"), 0u);
}

TEST(CatalogueKeys, NoTextShownToAUserSpeaksOfKernelsMethodIdsOrDesignRecords) {
    std::vector<std::string> problems;
    const std::set<std::string> ids = method_ids();
    const auto check = [&](const std::string& where, std::string_view text,
                           const std::set<std::string>& names) {
        if (const auto word = internal_word(text, names))
            problems.push_back(where + ": \"" + *word + "\" in: " + std::string(text.substr(0, 160)));
    };
    for (const SourceFile& source : read_sources()) {
        for (const LiteralText& literal : literal_texts(source))
            check(source.file + ":" + std::to_string(literal.line), literal.text,
                  literal.programming_error ? std::set<std::string>{} : ids);
    }
    // The French messages and the English each is written for.
    for (const fs::path& path : catalogue_files()) {
        const std::vector<std::string> lines = lines_of(path);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            const std::string where = path.generic_string() + ":" + std::to_string(i + 1);
            if (line.starts_with("# EN:")) {
                check(where, line, ids);
            } else if (!line.starts_with("#")) {
                // A message's first line starts with its identifier.
                const std::size_t equals = line.find(" = ");
                const bool first = !line.empty() && line[0] != ' ' && equals != std::string::npos;
                check(where, first ? std::string_view(line).substr(equals + 3) : line, ids);
            }
        }
    }
    // The navigator's texts, written in its routing table.
    const std::vector<std::string> table = lines_of("data/routing_table.toml");
    ASSERT_FALSE(table.empty()) << "the routing table was not read";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const std::string& line = table[i];
        if (line.starts_with("#")) continue;
        // Each quoted string of the line; a list of ids holds no text.
        for (std::size_t open = line.find('"'); open != std::string::npos;) {
            const std::size_t close = line.find('"', open + 1);
            const std::string value = line.substr(open, close == std::string::npos ? close : close - open + 1);
            if (value.find(' ') != std::string::npos)
                check("data/routing_table.toml:" + std::to_string(i + 1), value, ids);
            open = close == std::string::npos ? close : line.find('"', close + 1);
        }
    }
    std::string report;
    for (const std::string& p : problems)
        report += p + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " texts a user reads name the program's "
                                  << "internals:\n" << report;
}

}  // namespace
}  // namespace sorvelt::i18n

