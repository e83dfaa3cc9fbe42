#pragma once
// The extra fields of a ZIP header as the program's reading of an archive's
// structure takes them (zip_directory.hpp): the ZIP64 field and the names
// of Info-ZIP Unicode path fields, which it compares with what the headers
// say, and every field that one of the other ZIP readers reads and another
// reads otherwise, or stops at.
//
// unzip, libarchive (on the file and from a pipe) and Python's zipfile each
// parse a few kinds of field and pass over the others. Those they parse
// read alike when they hold what their kind declares. One too short for it
// is refused, in a local header or the central directory: an extended
// timestamp of no byte, or an AES field under six, stops libarchive where
// the others read on; at any other length too short (an extended timestamp
// of one or three bytes whose flags announce more, a Unicode path field
// without its version and checksum), the readers read every entry all the
// same (but zipfile from Python 3.12, which refuses the archive for such a
// Unicode path field in the directory), and it is refused as malformed for
// its kind, which no writer of bundles gives. Some kinds are refused whatever they
// hold, for no reader but one takes them: libarchive's own "xl" field,
// from which it alone takes an entry's type (a folder, a symbolic link),
// ASi's Unix field, from which unzip alone takes the mode of an entry whose
// attributes give none (a symbolic link's too), and the attributes of other
// systems (OS/2, Windows NT, Macintosh, BeOS, AtheOS, VMS), which unzip
// alone unpacks and checks when it tests an archive. A project bundle
// holds none of them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelt::project {

// Where a block of extra fields lies: the central directory gives some
// fields in a shorter form than a local header (an extended timestamp holds
// only the modification time there).
enum class ExtraHeader : std::uint8_t { local, central };

// A field that some reader reads otherwise than the others.
struct ExtraFault {
    enum class Kind : std::uint8_t {
        too_short,   // shorter than its kind declares, so that libarchive stops at it
        malformed,   // shorter than its kind declares, at a length the readers read past
        never_held,  // of a kind that one reader alone takes
    } kind;
    std::uint16_t tag;
    std::size_t length;
};

struct ExtraFields {
    // A sequence of whole fields, with at most one ZIP64 field.
    bool sound = true;
    std::optional<std::string_view> zip64 = {};
    // The names the Unicode path fields give: unzip and libzip take such a
    // name from the directory in place of the stored one, libarchive from a
    // local header, whatever the field's version.
    std::vector<std::string_view> unicode_names = {};
    // The first field that readers read otherwise, if any.
    std::optional<ExtraFault> fault = {};

    // A name these fields give other than `name`, if any.
    std::optional<std::string_view> other_name(std::string_view name) const;
};

ExtraFields read_extra_fields(std::string_view block, ExtraHeader header);

// The refusal of the entry, as shown, whose header holds the field.
std::string extra_fault_text(std::string_view entry, const ExtraFault& fault);

}  // namespace sorvelt::project
