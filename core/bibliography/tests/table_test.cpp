// Reading the bibliography document and looking citations up; the shipped
// table itself reads and holds together.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "core/base/programming_error.hpp"
#include "core/bibliography/shipped_table.hpp"
#include "core/bibliography/table.hpp"

namespace sorvelt::bibliography {
namespace {

std::string document(std::string_view works, std::string_view citations = "{}") {
    return R"({"note": "test", "works": )" + std::string(works) + R"(, "citations": )" +
           std::string(citations) + "}";
}

TEST(BibliographyTable, WorksReadWhateverTheOrderOfTheirFields) {
    const auto table = read_table(document(R"({
        "first": {"type": "article", "authors": [{"family": "A'Hern", "given": "RP"}], "year": 2001,
                  "title": "T", "journal": "Stat Med", "volume": "20", "pages": "859-866"},
        "last": {"authors": [{"family": "A'Hern", "given": "RP"}], "year": 2001, "title": "T",
                 "journal": "Stat Med", "volume": "20", "pages": "859-866", "shelf": 3, "type": "article"},
        "book": {"type": "book", "authors": [], "year": 1921, "title": "B", "publisher": "P",
                 "edition": null, "place": "London"},
        "chapter": {"type": "pass", "chapter": "108", "title": "Two-Sample T-Tests"}})"));
    ASSERT_TRUE(table.has_value()) << table.error().message;
    const Work& first = table->works.at("first");
    EXPECT_EQ(first, table->works.at("last"));
    const Article& a = std::get<Article>(first);
    EXPECT_EQ(a.authors, (std::vector<Person>{{"A'Hern", "RP", std::nullopt}}));
    EXPECT_FALSE(a.et_al);
    EXPECT_FALSE(a.issue.has_value());
    EXPECT_FALSE(a.journal_full.has_value());
    const Book& b = std::get<Book>(table->works.at("book"));
    EXPECT_FALSE(b.editors);
    EXPECT_FALSE(b.edition.has_value());
    EXPECT_EQ(b.place, "London");
    EXPECT_EQ(std::get<PassChapter>(table->works.at("chapter")).chapter, "108");
}

TEST(BibliographyTable, FaultsNameWhatAndWhere) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"citations": {}})", "missing field \"works\""},
        {R"({"works": {}})", "missing field \"citations\""},
        {R"({})", "missing field \"works\""},
        {R"({"works": {}, "works": {}, "citations": {}})", "duplicate field \"works\""},
        {document(R"({"x": {"title": "T"}})"), "works.x: missing field \"type\""},
        {document(R"({"x": {"type": "thesis"}})"),
         "works.x: unknown variant \"thesis\", expected one of \"article\", \"book\", \"pass\""},
        {document(R"({"x": {"type": "book", "authors": [], "year": 2000, "title": "T"}})"),
         "works.x: missing field \"publisher\""},
        {document(R"({"x": {"type": "pass", "chapter": "1", "title": "T", "title": "U"}})"),
         "works.x: duplicate field \"title\""},
        {document(R"({"x": {"type": "book", "authors": [], "year": 2000, "title": "T", "publisher": "P", "editors": null}})"),
         "works.x: invalid type for \"editors\""},
        {document(R"({"x": {"type": "book", "authors": [], "year": 3000000000, "title": "T", "publisher": "P"}})"),
         "works.x: integer out of range for \"year\""},
        {document(R"({"x": {"type": "book", "authors": [{"family": "F"}], "year": 2000, "title": "T", "publisher": "P"}})"),
         "works.x: missing field \"given\""},
        {document("{}", R"({"text": {"locator": "p. 1"}})"), "citations.text: missing field \"works\""},
        {document("{}") + " x", "more text follows the JSON value at line 1, column 48"},
    };
    for (const auto& c : cases) {
        const auto table = read_table(c.text);
        ASSERT_FALSE(table.has_value()) << c.text;
        EXPECT_NE(table.error().message.find(c.error), std::string::npos)
            << c.text << "\n gave: " << table.error().message;
    }
    // The parser's message says where: line and column.
    const auto broken = read_table("{\n  \"works\": {,}\n}");
    ASSERT_FALSE(broken.has_value());
    EXPECT_NE(broken.error().message.find("line 2"), std::string::npos) << broken.error().message;
}

// A shipped table that does not read stops the work naming the data file at
// fault and what is wrong in it, and no other file.
TEST(BibliographyTable, AShippedTableThatDoesNotReadNamesItsDataFile) {
    try {
        (void)read_shipped_table(R"({"citations": {}})");
        ADD_FAILURE() << "a table without works was read";
    } catch (const ProgrammingError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "data/bibliography.json, the bibliography compiled into the program, does not "
                  "read: missing field \"works\"");
    }
    EXPECT_EQ(read_shipped_table(embedded_table_text()).works.size(), table().works.size());
}

TEST(BibliographyTable, LookupComparesWholeTextsAndNeedsExactlyOneKnownWork) {
    const auto table = read_table(document(
        R"({"w": {"type": "pass", "chapter": "837", "title": "Deming Regression"},
            "v": {"type": "pass", "chapter": "838", "title": "Old"},
            "v": {"type": "pass", "chapter": "839", "title": "New"}})",
        R"({"Ruda 2000 \u2013 p. 3": {"works": ["w"]},
            "Later": {"works": ["w"]}, "Later": {"works": ["v"], "locator": null},
            "none": {"works": []}, "two": {"works": ["w", "v"]}, "dangling": {"works": ["gone"]}})"));
    ASSERT_TRUE(table.has_value()) << table.error().message;
    // A repeated key inside works or citations keeps its later value.
    EXPECT_EQ(std::get<PassChapter>(table->works.at("v")).title, "New");
    const auto later = lookup(*table, "Later");
    ASSERT_TRUE(later.has_value());
    EXPECT_EQ(later->citation->works, std::vector<std::string>{"v"});
    EXPECT_FALSE(later->citation->locator.has_value());
    EXPECT_TRUE(lookup(*table, "Ruda 2000 \u2013 p. 3").has_value());
    for (std::string_view miss : {"Ruda 2000 - p. 3", "Ruda 2000 \u2013 p. 3 ", "later", "none",
                                  "two", "dangling"})
        EXPECT_FALSE(lookup(*table, miss).has_value()) << miss;
}

TEST(BibliographyTable, TheShippedTableReadsOnceAndHoldsTogether) {
    // Several threads asking at once all receive the one table.
    std::vector<const Table*> seen(8, nullptr);
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < seen.size(); ++i)
            threads.emplace_back([&seen, i] { seen[i] = &table(); });
    }
    for (const Table* t : seen)
        EXPECT_EQ(t, &table());
    const Table& shipped = table();
    EXPECT_FALSE(shipped.citations.empty());
    // Every citation names exactly one work that exists, and every work is cited.
    std::set<std::string> cited;
    for (const auto& [text, citation] : shipped.citations) {
        EXPECT_EQ(citation.works.size(), 1u) << text;
        EXPECT_TRUE(lookup(shipped, text).has_value()) << text;
        cited.insert(citation.works.begin(), citation.works.end());
    }
    for (const auto& [key, work] : shipped.works)
        EXPECT_TRUE(cited.contains(key)) << key << " is cited by no reference text";
}

// One work, one title: each reference text of a work that several texts
// cite writes the work's title as the table holds it, and a book's edition,
// so that the screen, which shows the texts, and the report, which formats
// the work, name it alike. Another edition is a work of its own.
TEST(BibliographyTable, EveryTextOfAWorkCitedSeveralTimesWritesItsOneTitle) {
    std::map<std::string, std::vector<std::string_view>> texts_of;
    for (const auto& [text, citation] : table().citations)
        texts_of[citation.works.front()].push_back(text);
    for (const auto& [key, texts] : texts_of) {
        if (texts.size() < 2) continue;
        const Work& work = table().works.at(key);
        std::string title;
        std::string edition;
        if (const auto* article = std::get_if<Article>(&work)) title = article->title;
        if (const auto* book = std::get_if<Book>(&work)) {
            title = book->title;
            if (book->edition) edition = *book->edition + " ed.";
        }
        for (const std::string_view text : texts) {
            EXPECT_NE(text.find(title), std::string_view::npos) << key << ": " << text;
            EXPECT_NE(text.find(edition), std::string_view::npos) << key << ": " << text;
        }
    }
    // Machin, Campbell, Tan and Tan's third and fourth editions are two works.
    const auto* third = std::get_if<Book>(&table().works.at("machin2009"));
    const auto* fourth = std::get_if<Book>(&table().works.at("machin2018"));
    ASSERT_TRUE(third && fourth);
    EXPECT_EQ(third->title, "Sample Size Tables for Clinical Studies");
    EXPECT_EQ(fourth->title, "Sample Sizes for Clinical, Laboratory and Epidemiology Studies");
}

// A locator says where in the work the method's source lies: a section, a
// page, a chapter, a table. A remark on why the work is cited ("Small-sample
// corrections, for a trial with few clusters.") is no locator: written in
// one language, it would put English into a French report's references.
TEST(BibliographyTable, EveryShippedLocatorPointsIntoItsWork) {
    const std::regex pointer(R"([0-9§]|\b(Table|Chapter|Section|Appendix|Figure)s? [IVXLC]+\b)");
    for (const auto& [text, citation] : table().citations) {
        if (citation.locator) {
            EXPECT_TRUE(std::regex_search(*citation.locator, pointer)) << *citation.locator;
        }
    }
    EXPECT_TRUE(std::regex_search(std::string("Table I."), pointer));
    EXPECT_FALSE(std::regex_search(std::string("The crossover model the section builds on."), pointer));
}

}  // namespace
}  // namespace sorvelt::bibliography
