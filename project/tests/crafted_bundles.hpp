#pragma once
// Bundles laid out byte by byte from the entries of a sealed project that
// the program saved: sound ones in the forms other ZIP writers give them,
// and ones whose headers one ZIP reader reads otherwise than another, each
// with what opening it gives. The structure tests check the program's
// answer to each; the reader comparison reads each with the other ZIP
// readers present.

#include <functional>
#include <string>
#include <vector>

#include "project/project.hpp"
#include "project/tests/raw_archive.hpp"

namespace sorvelt::project::testing {

// A project of one scenario, sealed, and the three entries of its bundle as
// the program writes them, with what each unpacks to.
struct Sealed {
    Project project;
    std::string manifest_text;
    RawEntry manifest;
    RawEntry scenario;
    RawEntry seal;
    std::string scenario_text;
    std::string seal_text;
};
const Sealed& sealed();

// The sealed project's entries laid out one after the other, each after
// `changed` has had its way with it.
RawArchive laid_out(const std::function<void(RawEntry&)>& changed = [](RawEntry&) {});

// The laid-out bundle with the scenario's entry changed.
std::string with_scenario(const std::function<void(RawEntry&)>& changed);

// The laid-out bundle with the named entry changed.
std::string with_entry(const char* name, const std::function<void(RawEntry&)>& changed);

// The scenario entry with another value, as a second directory would list it.
RawEntry other_scenario();

struct CraftedBundle {
    std::string stem;  // the file's name, without its extension, where the bundles are written out
    std::string what;
    std::string bytes;
    // The project error's text for one that opening refuses; empty for one
    // that opens as the sealed project, its seal intact.
    std::string refusal = {};
    // Whether unzip, libarchive or Python's zipfile reads it otherwise than
    // the others, or not at all. Of one that opens, libarchive reads the
    // name of a scenario's entry composed, which earlier releases named
    // after its id in another form, and the readers read it alike once
    // every name is composed.
    bool read_otherwise = false;
};

// The sealed project's entries in the forms other writers give sound
// archives: each opens as the project, and every reader reads it alike.
std::vector<CraftedBundle> sound_layouts();

// Headers that the readers read otherwise: a Unicode path field naming an
// entry otherwise, attributes that make a file a folder, sizes that a
// reader of ZIP64 fields reads otherwise, a version no reader needs, data
// that does not end where its sizes say, a stored entry whose end a reader
// from the file's start cannot find, a name decoded two ways. Each is
// refused.
std::vector<CraftedBundle> other_readings();

// Entry names that ZIP readers write to another file than the program
// reads, or two of them to one, and scenario ids that a save would write to
// one entry: a component that is empty or "." ("scenarios/./s1.json" beside
// "scenarios/s1.json", or alone), two names alike once composed (an "e"
// and a combining acute accent beside the composed "é", the ohm sign beside
// the omega), a name not in Unicode's composed form but after the id its
// entry holds, two scenarios of one id, and two of one id in two Unicode
// forms. Each is refused, naming its entries.
std::vector<CraftedBundle> names_read_otherwise();

// A scenario's entry named after its own id, beside the sealed project's,
// in each form of the ids the previous release wrote outside Unicode's
// composed form: an "e" and a combining accent, the ohm and angstrom signs,
// a CJK compatibility ideograph, a Devanagari letter that composition
// leaves decomposed, Hangul as jamo. Each opens; libarchive reads the first
// and the last composed.
std::vector<CraftedBundle> own_names_outside_nfc();

// Extra fields, attributes, versions and a comment that one reader reads
// otherwise than the others, or stops at: a field too short for what its
// kind declares, for each kind a reader parses, in a local header or the
// central directory; a kind that one reader alone takes (libarchive's
// "xl", ASi's Unix field, other systems' attributes); a symbolic link's
// mode on a system other than Unix whose links unzip makes (MS-DOS among
// them, where the owner's permissions agree with the read-only mark); the
// MS-DOS mark of a volume's label on a system where unzip reads it; a
// version needed that names VMS; a comment, or a comment and zeros, that
// leave the end record out of libarchive's reach; a byte after the zeros
// that pad a file. Each is refused.
std::vector<CraftedBundle> fields_read_otherwise();

// A bundle of 20 scenario entries that each unpack to just under the entry
// limit, ten times the total, each scenario holding a member of no record:
// an array of `item` repeated. The entries share one DEFLATE stream.
std::string entries_past_the_total(const std::string& item);

// Writes the bundle to the folder that SORVELT_CRAFTED_BUNDLES names, when it
// names one, as <stem>.sorvelt: the offline reading by Python's zipfile
// (reference/zipfile_readings.py) reads them from there.
void keep_for_other_readers(const std::string& stem, const std::string& bytes);

}  // namespace sorvelt::project::testing
