/*
 * Turns citations into the entries of a report's reference list. Each citation is looked up in a
 * table; a work that is found goes to the formatter of the chosen style, which tells articles,
 * books and chapters apart and builds the entry from shared helpers for names, pages and
 * sentences. A citation that is not found stands as its own entry. reference_list pairs each entry
 * with a sort key and orders by it, except in the vancouver style, which keeps the order of the
 * citations. The overloads without a table use table().
 */
#include "core/bibliography/reference_list.hpp"

#include <algorithm>
#include <utility>

#include "core/base/utf8.hpp"
#include "core/base/white_space.hpp"
#include "core/bibliography/shipped_table.hpp"
#include "core/i18n/case_mapping.hpp"

namespace sorvelt::bibliography {
namespace {

// The text with a final period unless it already ends a sentence.
std::string sentence(std::string_view s) {
    std::string out(s);
    // A title such as "Is it enough?" keeps its own mark; empty text becomes a lone period.
    if (out.empty() || (out.back() != '.' && out.back() != '?' && out.back() != '!')) out += '.';
    return out;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += separator;
        out += items[i];
    }
    return out;
}

// "van Smeden M", "Ruda S-C"; an organisation (no given names) by its name.
std::string name_vancouver(const Person& p) {
    std::string out = p.given.empty() ? p.family : p.family + " " + p.given;
    // The suffix follows the initials after a space here, while name_inverted sets it off with a
    // comma.
    if (p.suffix) out += " " + *p.suffix;
    return out;
}

// "Moons, K. G. M." spaced, "Moons, K.G.M." closed up; a hyphen is never
// surrounded by spaces ("Ruda, S.-C.").
std::string name_inverted(const Person& p, bool spaced) {
    if (p.given.empty()) return p.family;
    std::string out = p.family + ", ";
    const std::string_view given = p.given;
    // Each character of given counts as one initial. Spaced, "KGM" gives "K. G. M."; in "S-C" the
    // S gets a period but no space because a hyphen follows, the hyphen is copied bare, and C
    // gives "C.", so the result is "S.-C.".
    for (std::size_t i = 0; i < given.size();) {
        const auto ch = decode_utf8(given, i);
        // A malformed byte counts as a character of length 1, so the loop still moves on.
        const std::size_t length = ch ? ch->length : 1;
        const std::string_view character = given.substr(i, length);
        i += length;
        out += character;
        if (character == "-") continue;
        out += '.';
        if (spaced && i < given.size() && given[i] != '-') out += ' ';
    }
    if (p.suffix) out += ", " + *p.suffix;
    return out;
}

// At most six persons are named. Seven persons give six names and "et al"; a shorter list gets "et
// al" only when et_al is set, and it is added once even when both hold.
std::string authors_vancouver(const std::vector<Person>& persons, bool et_al) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < persons.size() && i < 6; ++i)
        items.push_back(name_vancouver(persons[i]));
    if (et_al || persons.size() > 6) items.push_back("et al");
    return join(items, ", ");
}

// All persons inverted, the last one after the style's conjunction.
std::string authors_inverted(const std::vector<Person>& persons, bool spaced,
                             std::string_view before_last) {
    std::vector<std::string> names;
    for (const Person& p : persons)
        names.push_back(name_inverted(p, spaced));
    // One name needs no conjunction, and an empty list has no last name to take.
    if (names.size() < 2) return names.empty() ? std::string() : names.front();
    const std::string last = names.back();
    names.pop_back();
    // The conjunction carries its own comma and spaces: three names give "A, B, & C" with ", & "
    // and "A, B and C" with " and ".
    return join(names, ", ") + std::string(before_last) + last;
}

// Unlike authors_vancouver, this names every person in the list; et_al only adds the closing
// words.
std::string authors_apa(const std::vector<Person>& persons, bool et_al) {
    return authors_inverted(persons, true, ", & ") + (et_al ? ", et al." : "");
}

std::string authors_harvard(const std::vector<Person>& persons, bool et_al) {
    return authors_inverted(persons, false, " and ") + (et_al ? " et al." : "");
}

// Starts with no space because it is set directly after the volume, as in "12(3)"; without an
// issue the volume stands alone.
std::string issue_part(const Article& a) {
    return a.issue ? "(" + *a.issue + ")" : std::string();
}

std::string place_part(const Book& b) {
    return b.place ? *b.place + ": " : std::string();
}

// The pages with every hyphen-minus as an en dash.
std::string pages_with_dashes(std::string_view pages) {
    // The text is rebuilt rather than changed in place because an en dash takes three bytes in
    // UTF-8 where the hyphen takes one.
    std::string out;
    for (char c : pages) {
        if (c == '-') out += "\u2013";
        else out += c;
    }
    return out;
}

std::string year_text(std::int32_t year) {
    return std::to_string(year);
}

std::string vancouver(const Work& work) {
    if (const auto* a = std::get_if<Article>(&work)) {
        // Volume, issue and pages are closed up after the year, as in "2010;12(3):45-67.". This
        // style keeps the hyphen in the pages and uses the short journal name.
        return authors_vancouver(a->authors, a->et_al) + ". " + sentence(a->title) + " " + a->journal +
               ". " + year_text(a->year) + ";" + a->volume + issue_part(*a) + ":" + a->pages + ".";
    }
    if (const auto* b = std::get_if<Book>(&work)) {
        std::string authors = authors_vancouver(b->authors, b->et_al);
        if (b->editors) authors += ", editors";
        // The optional parts bring their own trailing space or colon, so a missing edition or
        // place leaves no gap in the entry.
        const std::string edition = b->edition ? *b->edition + " ed. " : std::string();
        return authors + ". " + sentence(b->title) + " " + edition + place_part(*b) + b->publisher +
               "; " + year_text(b->year) + ".";
    }
    // Whatever is neither an Article nor a Book must be a PassChapter: std::get throws
    // std::bad_variant_access for another alternative. The same holds in the other two formatters.
    const auto& p = std::get<PassChapter>(work);
    return "NCSS, LLC. PASS 2026 documentation, chapter " + p.chapter + ": " + sentence(p.title) +
           " Kaysville, UT: NCSS, LLC; 2026.";
}

std::string apa(const Work& work) {
    if (const auto* a = std::get_if<Article>(&work)) {
        // The full journal name is preferred, with the short one standing in when there is none.
        return authors_apa(a->authors, a->et_al) + " (" + year_text(a->year) + "). " +
               sentence(a->title) + " " + a->journal_full.value_or(a->journal) + ", " + a->volume +
               issue_part(*a) + ", " + pages_with_dashes(a->pages) + ".";
    }
    if (const auto* b = std::get_if<Book>(&work)) {
        std::string authors = authors_apa(b->authors, b->et_al);
        if (b->editors) authors += " (Eds.)";
        // An edition goes between the title and the period, as in "Title (2nd ed.).", so
        // sentence() is used only without one; it would put its period before the parenthesis.
        const std::string title =
            b->edition ? b->title + " (" + *b->edition + " ed.)." : sentence(b->title);
        return authors + " (" + year_text(b->year) + "). " + title + " " + b->publisher + ".";
    }
    const auto& p = std::get<PassChapter>(work);
    return "NCSS, LLC. (2026). " + p.title + " (Chapter " + p.chapter +
           "). In PASS 2026 documentation. NCSS, LLC.";
}

std::string harvard(const Work& work) {
    // The article title stands in quotes with a comma after it, so it does not go through
    // sentence().
    if (const auto* a = std::get_if<Article>(&work)) {
        return authors_harvard(a->authors, a->et_al) + " (" + year_text(a->year) + ") '" +
               a->title + "', " + a->journal_full.value_or(a->journal) + ", " + a->volume +
               issue_part(*a) + ", pp. " + pages_with_dashes(a->pages) + ".";
    }
    if (const auto* b = std::get_if<Book>(&work)) {
        std::string authors = authors_harvard(b->authors, b->et_al);
        if (b->editors) authors += " (eds.)";
        // The edition follows a finished sentence and so starts with its own space, unlike in
        // vancouver, where it ends with one.
        const std::string edition = b->edition ? " " + *b->edition + " edn." : std::string();
        return authors + " (" + year_text(b->year) + ") " + sentence(b->title) + edition + " " +
               place_part(*b) + b->publisher + ".";
    }
    const auto& p = std::get<PassChapter>(work);
    return "NCSS, LLC (2026) " + p.title + " (chapter " + p.chapter +
           "), PASS 2026 documentation. Kaysville, UT: NCSS, LLC.";
}

// The byte length of the separator (",", ":", "-", "–" or "—") that starts s, or 0.
std::size_t leading_separator(std::string_view s) {
    if (s.starts_with(",") || s.starts_with(":") || s.starts_with("-")) return 1;
    // Both dashes take three bytes in UTF-8.
    if (s.starts_with("\u2013") || s.starts_with("\u2014")) return 3;
    return 0;
}

// The locator without surrounding white space and its leading run of
// separators.
std::string_view clean_locator(std::string_view locator) {
    // The first trim brings a separator to the front and the last removes the space behind it: " ,
    // p. 12 " becomes ", p. 12" and then "p. 12". The run of separators ends at the first other
    // character, a space included.
    locator = trim_white_space(locator);
    while (const std::size_t n = leading_separator(locator))
        locator.remove_prefix(n);
    return trim_white_space(locator);
}

// The family names of all persons, the year and the title, in lower case.
std::string author_date_key(const std::vector<Person>& persons, std::int32_t year,
                            std::string_view title) {
    // The families lead the key, so the year orders works by the same persons and the title orders
    // those of the same year. Lower case keeps capitals from deciding the order.
    std::vector<std::string> families;
    for (const Person& p : persons)
        families.push_back(i18n::lower_case(p.family));
    return join(families, " ") + " " + year_text(year) + " " + i18n::lower_case(title);
}

}  // namespace

std::string render(const Table& table, std::string_view citation, CitationStyle style) {
    const auto found = lookup(table, citation);
    // The citation is returned as it was given, with no period added.
    if (!found) return std::string(citation);
    std::string entry;
    switch (style) {
        case CitationStyle::vancouver:
            entry = vancouver(*found->work);
            break;
        case CitationStyle::apa:
            entry = apa(*found->work);
            break;
        case CitationStyle::harvard:
            entry = harvard(*found->work);
            break;
    }
    if (!found->citation->locator) return entry;
    const std::string_view locator = clean_locator(*found->citation->locator);
    // A locator of nothing but white space and separators counts as none, so the entry gets no
    // stray period.
    if (locator.empty()) return entry;
    // The locator follows the finished entry as a sentence of its own; one that already ends in a
    // period gets no second.
    return entry + " " + std::string(locator) + (locator.ends_with('.') ? "" : ".");
}

std::string render(std::string_view citation, CitationStyle style) {
    return render(table(), citation, style);
}

std::string sort_key(const Table& table, std::string_view citation) {
    const auto found = lookup(table, citation);
    // The text itself is the key, so a citation that is not found is sorted among the works by its
    // opening words.
    if (!found) return i18n::lower_case(citation);
    if (const auto* a = std::get_if<Article>(found->work))
        return author_date_key(a->authors, a->year, a->title);
    if (const auto* b = std::get_if<Book>(found->work))
        return author_date_key(b->authors, b->year, b->title);
    const auto& p = std::get<PassChapter>(*found->work);
    // Keys are compared as text, where "230" comes before "45"; padded to four characters, "0045"
    // comes before "0230". The size test keeps the unsigned subtraction from wrapping, and a
    // longer chapter stays as it is.
    const std::size_t pad = p.chapter.size() < 4 ? 4 - p.chapter.size() : 0;
    return "ncss 2026 " + std::string(pad, '0') + p.chapter;
}

std::string sort_key(std::string_view citation) {
    return sort_key(table(), citation);
}

std::vector<std::string> reference_list(const Table& table,
                                        const std::vector<std::string>& citations,
                                        CitationStyle style) {
    // The key comes first and the finished entry second. Each citation gives one pair, so a
    // repeated citation gives a repeated entry.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(citations.size());
    for (const std::string& c : citations)
        keyed.emplace_back(sort_key(table, c), render(table, c, style));
    if (style != CitationStyle::vancouver) {
        // Only the keys are compared, and the stable sort leaves entries with equal keys in the
        // order in which they were cited.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
    }
    std::vector<std::string> out;
    out.reserve(keyed.size());
    // The reference is not const, so the entry can be moved out; keyed is not used afterwards.
    for (auto& [key, entry] : keyed)
        out.push_back(std::move(entry));
    return out;
}

std::vector<std::string> reference_list(const std::vector<std::string>& citations,
                                        CitationStyle style) {
    return reference_list(table(), citations, style);
}

}  // namespace sorvelt::bibliography
