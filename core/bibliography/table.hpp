#pragma once
// The bibliography: the table that maps each reference text a method gives
// (its `references`, written out by hand and uneven in form) to a structured
// record of the cited work, with an optional pointer into that work, so that a
// report can list its references uniformly in one of three styles.
//
// The table is data: data/bibliography.json, compiled into the program and
// read once (shipped_table.hpp). Its form, as read here:
//
//   {"note": "…",                        ignored
//    "works": {"<work key>": Work, …},   required
//    "citations": {"<reference text>": {"works": ["<work key>"], "locator": "…"}, …}}
//
// A Work is tagged by "type" ("article", "book" or "pass"), the tag standing
// anywhere among its fields. Unknown keys are skipped everywhere; within a
// record a repeated field is an error; inside "works" and "citations" a key
// given twice keeps its later value. Optional texts may be null (absent).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/json/parse.hpp"

namespace sorvelt::bibliography {

// An author or editor. Given names are initials without points or spaces,
// a hyphenated name keeping its hyphen ("KGM", "S-C"); the family name keeps
// its particles in their own case ("van Smeden"). An organisation that
// authors a work is its family name with no given names.
struct Person {
    std::string family;
    std::string given;
    std::optional<std::string> suffix;

    bool operator==(const Person&) const = default;
};

struct Article {
    std::vector<Person> authors;
    bool et_al = false;  // the list is incomplete
    std::int32_t year = 0;
    std::string title;  // as printed, normally without a final period
    std::string journal;  // standard abbreviation ("Stat Med")
    std::optional<std::string> journal_full;  // written out ("Statistics in Medicine")
    std::string volume;
    std::optional<std::string> issue;  // "8", "Suppl 4"
    std::string pages;  // "2455-2474", "S404-S420" or an article number

    bool operator==(const Article&) const = default;
};

struct Book {
    std::vector<Person> authors;
    bool et_al = false;
    bool editors = false;  // the persons are the book's editors
    std::int32_t year = 0;
    std::string title;
    std::optional<std::string> edition;  // as it precedes the word for edition: "2nd"
    std::optional<std::string> place;
    std::string publisher;

    bool operator==(const Book&) const = default;
};

// A chapter of the documentation of NCSS's PASS software, which the styles
// attribute to the vendor.
struct PassChapter {
    std::string chapter;  // "837"
    std::string title;

    bool operator==(const PassChapter&) const = default;
};

using Work = std::variant<Article, Book, PassChapter>;

// What one reference text points to.
struct Citation {
    // Only a list of exactly one key is rendered.
    std::vector<std::string> works;
    // Where in the work the method's source lies ("§6.1, Equation 6.1", ", p. 909").
    std::optional<std::string> locator;

    bool operator==(const Citation&) const = default;
};

// Both maps ordered by the bytes of their keys.
struct Table {
    std::map<std::string, Work, std::less<>> works;
    std::map<std::string, Citation, std::less<>> citations;
};

// Reads a bibliography document. A fault names what was wrong and where:
// "works.ruda2000: missing field \"publisher\"", or the JSON parser's message
// with its line and column.
json::Result<Table> read_table(std::string_view text);

// A reference text found in the table with the one work it names.
struct Found {
    const Citation* citation;
    const Work* work;
};

// The citation under exactly this text (bytes compared, nothing normalised),
// provided it names exactly one work and that work is in the table.
std::optional<Found> lookup(const Table& table, std::string_view citation);

}  // namespace sorvelt::bibliography
