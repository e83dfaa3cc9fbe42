#pragma once
// Opening a project bundle: the manifest, every scenario entry and every
// seal's document are read, an older format is migrated, and the scenarios
// are put in the recorded order with exactly one primary.
//
// A bundle comes from outside and is not trusted: before anything is read
// whole, the file's size and the number of entries are held to the limits
// below, and entry names that lead out of the archive are refused; before
// any entry is unpacked, the sizes that the entries to be read declare are
// held to the limits, each and all together, and an entry that unpacks to
// another size than it declares is refused as it is unpacked, never
// growing past it; JSON nesting is capped by the JSON reader, and the JSON
// values of the manifest, the scenarios and the seals' documents together
// are taken from one budget as they are read (json::ValueBudget), the
// reading stopping at the entry that passes it, so that millions of tiny
// values within the bytes cost no more than the budget; and a vector value
// is held to the longest list a fill expands to (vector_fill.hpp). A text
// may be as long as its entry holds: an earlier release saved names and
// wordings of any length, and the page shows a long one shortened (a save
// holds the texts it writes anew to their bounds, text_bounds.hpp). The
// limits below hold what the page is handed to what the window shows in a
// second or two.
// Before the ZIP library reads the file, the program reads the archive's
// structure itself and refuses one that ZIP readers would read otherwise
// (zip_directory.hpp): a second end record, a local header that says
// otherwise than the directory, a Unicode path field giving another name,
// bytes that no record accounts for, a folder's entry holding data or a
// file marked as a folder, an encrypted entry, a version of the format
// above 4.5 or one naming VMS, an extra field some reader reads otherwise
// or stops at (zip_extra_fields.hpp), a volume's label, a comment beyond
// libarchive's reach. That reading is linear in the file's size, so that a
// bundle within the limits is opened or refused within a second or two
// whatever it holds; an entry's DEFLATE stream must end where its sizes
// say (zip_inflate.hpp).
// A name the reader looks up (the manifest, a scenario, a seal's document)
// given to two entries is refused: the first would win unseen. So are two
// names that are one once composed (Unicode's NFC), which libarchive, as it
// composes names, may unpack to one file, two scenarios of one id, or of
// one id in two Unicode forms, which a save would write to one entry; an
// id that cannot name an entry opens as it is, and saving needs it mended
// first (save.hpp). An id not in the composed form names an entry as it is
// in the files of earlier releases, which open as they were written, seals
// and all: a scenario's entry may be named "scenarios/<id>.json" after its
// own id in any form (whose name libarchive reads composed where unzip and
// Python's zipfile keep it, for an "e" and a combining accent, and alike
// for the ohm sign), and no other name outside the composed form is taken.
// A bundle of a format this build reads holds what its manifest accounts
// for and nothing else: an entry it does not account for, a scenario its
// recorded order does not list, or a listed one that is missing, is refused
// rather than opened unseen; so are symbolic links, names holding a
// backslash or a control character and names spelled otherwise than a save
// spells them, which readers unpack under another name (entry_names.hpp),
// and a manifest whose times are not date-times or that gives two seals
// one document (manifest_rules.hpp). Every refusal names its entry.
//
// Failures are of the I/O kind only where the system fails to read the
// file; a file read whole that is no archive, or whose entries do not
// unpack or are not text, is malformed.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

#include "project/project.hpp"
#include "project/project_error.hpp"
#include "project/text_bounds.hpp"
#include "project/uncomposed_names.hpp"

namespace sorvelt::project {

// What the page takes over from an opened bundle grows with its bytes, its
// entries and its JSON values, and so does the time the window takes to
// show it. Under Xvfb, on a machine of 15 cores kept busy, the window showed
// 16 MiB of texts in 1.9 to 2.0 s, 999 scenarios of 16 MiB in 1.9 s,
// 1,900,000 numbers in 1.9 to 2.2 s, and a bundle at each of the limits
// below at once in 2.1 s; 32 MiB of texts took 3.6 s, 9,999 scenarios 5.7
// s, two million values beside 999 scenarios of 16 MiB 2.7 s, and 268 MB
// 20.7 s, the page then answering in 2 to 3 s. The limits hold any bundle
// to a second or two, far beyond real projects: a scenario with its result
// takes a few kilobytes (the largest result of a published example, 54 KB),
// a seal's document about as much for each scenario it freezes, so that a
// project of 50 scenarios sealed ten times takes about 2 MB in 61
// entries. A file holds at most what its entries unpack to and their
// headers.
struct BundleLimits {
    std::uint64_t file_bytes = 32ull << 20;
    std::uint64_t entries = 1000;
    std::uint64_t entry_bytes = 8ull << 20;
    std::uint64_t total_bytes = 16ull << 20;
    // The JSON values of the manifest, the scenarios and the seals'
    // documents together (json::ValueBudget): a scenario with its result
    // holds 200 to 400, a seal's document about as many for each scenario it
    // freezes, and a million of them parse in 0.13 s.
    std::uint64_t values = 1'000'000;
    // What a save holds the texts it writes anew to; opening holds none.
    TextBounds texts;
};
inline constexpr BundleLimits bundle_limits{};

// The project in the current format, with an empty scenario order and no
// seal entries in its manifest (the scenarios' order and the Seal records
// carry them). The file is read whole and closed before the call returns.
// The scenario entries read under names not in Unicode's composed form are
// added to uncomposed, when given (uncomposed_names.hpp).
std::expected<Project, ProjectError> load(const std::filesystem::path& path,
                                          const BundleLimits& limits = bundle_limits,
                                          UncomposedNamesRead* uncomposed = nullptr);

// load for a bundle already in memory, as its file would hold it.
std::expected<Project, ProjectError> load_bytes(std::string bytes, const BundleLimits& limits = bundle_limits,
                                                UncomposedNamesRead* uncomposed = nullptr);

}  // namespace sorvelt::project
