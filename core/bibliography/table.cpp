/*
 * Turns a JSON bibliography into the two maps of a Table and answers lookups in them. The readers
 * are layered: read_table opens the document, read_map walks the members of one object, and
 * read_work or read_citation builds a record from each. Errors are returned as Results, and the
 * first one ends the reading; read_map puts the map's name and the entry's key before it on the
 * way up. Whether the keys in a citation exist among the works is not checked while reading but in
 * lookup.
 */
#include "core/bibliography/table.hpp"

#include <array>
#include <limits>

#include "core/json/read.hpp"

namespace sorvelt::bibliography {
namespace {

using json::Fields;
using json::Result;
using json::Value;

// Prefixes a reader's error with the place it occurred.
json::Error at(std::string_view where, json::Error error) {
    return json::Error{std::string(where) + ": " + error.message};
}

Result<std::string> required_text(const Fields& fields, std::string_view key) {
    auto member = fields.required(key);
    if (!member) return std::unexpected(member.error());
    // Two dereferences: the first opens the Result, the second follows the pointer to the value
    // inside it.
    return json::read_string(**member, key);
}

Result<std::optional<std::string>> optional_text(const Fields& fields, std::string_view key) {
    const Value* member = fields.optional(key);
    // A JSON null also arrives here as a null pointer, so "edition": null reads like a missing
    // edition.
    if (member == nullptr) return std::optional<std::string>();
    auto text = json::read_string(*member, key);
    if (!text) return std::unexpected(text.error());
    return std::optional<std::string>(std::move(*text));
}

// Absent is false; present, it must be true or false (null included refused).
Result<bool> optional_flag(const Fields& fields, std::string_view key) {
    const Value* member = fields.find(key);
    if (member == nullptr) return false;
    return json::read_bool(*member, key);
}

Result<std::int32_t> year_of(const Fields& fields) {
    auto member = fields.required("year");
    if (!member) return std::unexpected(member.error());
    auto year = json::read_i64(**member, "year");
    if (!year) return std::unexpected(year.error());
    // Checked before the cast, which would otherwise wrap: 3000000000 is above 2147483647 and
    // would become -1294967296. Zero and negative years pass.
    if (*year < std::numeric_limits<std::int32_t>::min() ||
        *year > std::numeric_limits<std::int32_t>::max()) {
        return std::unexpected(json::Error{"integer out of range for \"year\""});
    }
    return static_cast<std::int32_t>(*year);
}

Result<Person> read_person(const Value& value) {
    auto fields = Fields::open(value, "person");
    if (!fields) return std::unexpected(fields.error());
    auto family = required_text(*fields, "family");
    if (!family) return std::unexpected(family.error());
    auto given = required_text(*fields, "given");
    if (!given) return std::unexpected(given.error());
    auto suffix = optional_text(*fields, "suffix");
    if (!suffix) return std::unexpected(suffix.error());
    return Person{std::move(*family), std::move(*given), std::move(*suffix)};
}

// The key must be present, but an empty array is accepted and gives no authors. A fault in one
// person refuses the whole list, and its message does not say which person it was.
Result<std::vector<Person>> read_authors(const Fields& fields) {
    auto member = fields.required("authors");
    if (!member) return std::unexpected(member.error());
    if (!(*member)->is_array()) return std::unexpected(json::invalid_type("authors", json::Form::array, **member));
    std::vector<Person> out;
    for (const Value& item : (*member)->as_array()) {
        auto person = read_person(item);
        if (!person) return std::unexpected(person.error());
        out.push_back(std::move(*person));
    }
    return out;
}

// Reads the fields one after another into a record, stopping at the first fault.
class Reader {
public:
    // Keeps a reference only, so the Fields must outlive the Reader.
    explicit Reader(const Fields& fields) : fields_(fields) {}

    // Overload resolution on the target decides whether a key is required: a std::string member
    // must be present, a std::optional one may be absent. Changing a member's type in the record
    // therefore changes what documents are accepted.
    void text(std::string_view key, std::string& out) {
        if (!error_) take(required_text(fields_, key), out);
    }
    void text(std::string_view key, std::optional<std::string>& out) {
        if (!error_) take(optional_text(fields_, key), out);
    }
    void flag(std::string_view key, bool& out) {
        if (!error_) take(optional_flag(fields_, key), out);
    }
    void year(std::int32_t& out) {
        if (!error_) take(year_of(fields_), out);
    }
    void authors(std::vector<Person>& out) {
        if (!error_) take(read_authors(fields_), out);
    }

    // Must come after all the reads, since it is the only place where a stored error gets out. On
    // an error the half-filled record is dropped.
    template <class T>
    Result<T> finish(T record) {
        if (error_) return std::unexpected(*error_);
        return record;
    }

private:
    template <class T, class U>
    void take(Result<T> result, U& out) {
        if (result) out = std::move(*result);
        else error_ = result.error();
    }

    const Fields& fields_;
    std::optional<json::Error> error_;
};

// Fields are found by key, so their order in the document does not matter. The order of the calls
// does decide which fault is reported when there are several: with both year and title missing,
// the message names the year.
Result<Work> read_article(const Fields& fields) {
    Article a;
    Reader r(fields);
    r.authors(a.authors);
    r.flag("et_al", a.et_al);
    r.year(a.year);
    r.text("title", a.title);
    r.text("journal", a.journal);
    r.text("journal_full", a.journal_full);
    r.text("volume", a.volume);
    r.text("issue", a.issue);
    r.text("pages", a.pages);
    return r.finish(Work(std::move(a)));
}

Result<Work> read_book(const Fields& fields) {
    Book b;
    Reader r(fields);
    r.authors(b.authors);
    r.flag("et_al", b.et_al);
    r.flag("editors", b.editors);
    r.year(b.year);
    r.text("title", b.title);
    r.text("edition", b.edition);
    r.text("place", b.place);
    r.text("publisher", b.publisher);
    return r.finish(Work(std::move(b)));
}

Result<Work> read_pass(const Fields& fields) {
    PassChapter p;
    Reader r(fields);
    r.text("chapter", p.chapter);
    r.text("title", p.title);
    return r.finish(Work(std::move(p)));
}

// The position of a name here is the case number in read_work's switch, so the two must change
// together. A fourth name without its own case would fall to the default and be read as a pass
// chapter.
constexpr std::array<std::string_view, 3> work_types = {"article", "book", "pass"};

Result<Work> read_work(const Value& value) {
    auto fields = Fields::open(value, "work");
    if (!fields) return std::unexpected(fields.error());
    auto tag = fields->required("type");
    if (!tag) return std::unexpected(tag.error());
    auto type = json::read_variant(**tag, "type", work_types);
    if (!type) return std::unexpected(type.error());
    switch (*type) {
        case 0:
            return read_article(*fields);
        case 1:
            return read_book(*fields);
        default:
            return read_pass(*fields);
    }
}

Result<Citation> read_citation(const Value& value) {
    auto fields = Fields::open(value, "citation");
    if (!fields) return std::unexpected(fields.error());
    Citation c;
    auto works = fields->required("works");
    if (!works) return std::unexpected(works.error());
    auto keys = json::read_strings(**works, "works");
    if (!keys) return std::unexpected(keys.error());
    // A list of any length is accepted, even an empty one; lookup is what turns away all but a
    // single key.
    c.works = std::move(*keys);
    auto locator = optional_text(*fields, "locator");
    if (!locator) return std::unexpected(locator.error());
    c.locator = std::move(*locator);
    return c;
}

// Every member of the object under key read by read_one into map, a repeated
// key keeping its later value.
template <class T, class Read>
Result<void> read_map(const Fields& fields, std::string_view key,
                      std::map<std::string, T, std::less<>>& map, Read read_one) {
    auto member = fields.required(key);
    if (!member) return std::unexpected(member.error());
    if (!(*member)->is_object()) return std::unexpected(json::invalid_type(key, json::Form::object, **member));
    for (const json::Member& entry : (*member)->as_object()) {
        auto record = read_one(entry.value);
        // For key "works" and entry "x" the prefix is "works.x". One bad entry fails the whole
        // map.
        if (!record) return std::unexpected(at(std::string(key) + "." + entry.key, record.error()));
        // Plain insert would keep the earlier value of a repeated key. The earlier one is still
        // read first, so a fault in it is reported even though it would be replaced.
        map.insert_or_assign(entry.key, std::move(*record));
    }
    return {};
}

}  // namespace

json::Result<Table> read_table(std::string_view text) {
    auto document = json::parse(text);
    if (!document) return std::unexpected(document.error());
    auto fields = Fields::open(*document, "bibliography");
    if (!fields) return std::unexpected(fields.error());
    // Both required keys are looked for first, so a document missing both
    // names "works".
    for (std::string_view key : {"works", "citations"}) {
        if (auto member = fields->required(key); !member) return std::unexpected(member.error());
    }
    Table table;
    // Works come first, so a fault there hides any fault in the citations.
    if (auto works = read_map(*fields, "works", table.works, read_work); !works)
        return std::unexpected(works.error());
    if (auto citations = read_map(*fields, "citations", table.citations, read_citation); !citations)
        return std::unexpected(citations.error());
    return table;
}

std::optional<Found> lookup(const Table& table, std::string_view citation) {
    // The maps' transparent comparator (std::less<>) allows a search by string_view without
    // building a string.
    const auto c = table.citations.find(citation);
    // The size test also protects front() below, which is undefined on an empty vector.
    if (c == table.citations.end() || c->second.works.size() != 1) return std::nullopt;
    const auto w = table.works.find(c->second.works.front());
    if (w == table.works.end()) return std::nullopt;
    // Both pointers point into the caller's table, so the result must not outlive it or the
    // entries found.
    return Found{&c->second, &w->second};
}

}  // namespace sorvelt::bibliography
