#pragma once
// A report's references in one of three styles: each reference text turned
// into a formatted entry from the work the bibliography holds for it, with
// the citation's locator after it, and the list ordered by citation (the
// numbered Vancouver style) or alphabetically (the author-date APA and
// Harvard styles). A text the bibliography does not know is shown exactly as
// the method wrote it.
//
// Entries are plain text: no emphasis, no change of capitalisation, and the
// fixed words of the styles ("et al", "ed.", "edn.", "pp.") are the same in
// every report language.

#include <string>
#include <string_view>
#include <vector>

#include "core/bibliography/citation_style.hpp"
#include "core/bibliography/table.hpp"

namespace sorvelt::bibliography {

// The formatted entry of one reference text, from the shipped table or from
// the table given.
std::string render(std::string_view citation, CitationStyle style);
std::string render(const Table& table, std::string_view citation, CitationStyle style);

// The key by which the author-date styles order their lists: the family names
// of all persons, the year and the title, in lower case; "ncss 2026 " and the
// chapter padded to four digits for a PASS chapter; the lower-cased text of
// an unknown citation.
std::string sort_key(std::string_view citation);
std::string sort_key(const Table& table, std::string_view citation);

// One entry per text given, in display order: as given for Vancouver, by sort
// key for APA and Harvard (a stable sort comparing bytes, equal keys keeping
// their given order). Nothing is merged or dropped.
std::vector<std::string> reference_list(const std::vector<std::string>& citations,
                                        CitationStyle style);
std::vector<std::string> reference_list(const Table& table,
                                        const std::vector<std::string>& citations,
                                        CitationStyle style);

}  // namespace sorvelt::bibliography
