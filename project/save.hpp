#pragma once
// Saving a project to a bundle: the project is checked before any file is
// touched, the whole bundle is built in memory, and the target is replaced in
// one rename after the new file has reached storage, so the target is always
// either the old file or the complete new one.

#include <expected>
#include <filesystem>
#include <string>

#include "core/base/atomic_file.hpp"
#include "project/load.hpp"
#include "project/project.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

// Writes the bundle: "manifest.json" (the manifest with the scenario order
// and seal entries derived from the project), "scenarios/<id>.json" for each
// scenario in order, and "seals/<n>.json" holding each seal's document. The
// project itself is not changed; `modified` and the format version are
// written as it holds them. An id not in Unicode's composed form (NFC)
// names its entry in that form, which every ZIP reader reads alike, unless
// the scenario is written as it was read from an entry named after its id
// as it stands, as earlier releases named one (read.uncomposed_names(),
// uncomposed_names.hpp): that entry is written back byte for byte.
//
// Refused before anything is written, as unsavable ("the project cannot be
// saved: "), in the save's words: an id longer than its bound (or, read
// from a file, too long for a ZIP header to give its entry's name), empty,
// holding "/", "\" or "..", not UTF-8 text or holding a control character,
// an id repeated (exact bytes, or once composed), a primary
// count other than one when there are scenarios, a number JSON cannot
// carry, and a part of the project over a limit of opening (load.hpp): too
// many scenarios and seals, notes (their text), a scenario or a seal too
// long, a whole too large; and a name or any other text of a scenario
// longer than its bound (text_bounds.hpp), unless read holds it: a text
// that a project held as it was read from its file. Then whatever else
// opening the bundle would refuse is refused for the reason opening gives,
// as unsavable too: a manifest time, text that is not UTF-8; a format this
// build does not read keeps opening's newer-format error. File-system
// failures are of the I/O kind with the system's text.
std::expected<void, ProjectError> save(const std::filesystem::path& target, const Project& project,
                                       FileAccess access = FileAccess::usual,
                                       const BundleLimits& limits = bundle_limits,
                                       const LongTextsRead& read = LongTextsRead::none());

// The manifest as the bundle holds it: the scenario order and the seal
// entries filled from the project.
Manifest manifest_written(const Project& project);

// The bytes save would write for the project, once every check above has
// passed and the bundle has been read back as opening reads it; or save's
// refusal. Nothing is written: this is how a part of the program that adds
// to a project (a seal) learns whether its file can still hold it.
std::expected<std::string, ProjectError> bundle(const Project& project, const BundleLimits& limits = bundle_limits,
                                                const LongTextsRead& read = LongTextsRead::none());

}  // namespace sorvelt::project
