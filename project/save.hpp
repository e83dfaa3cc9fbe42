#pragma once
// Saving a project to a bundle: the project is checked before any file is
// touched, the whole bundle is built in memory, and the target is replaced in
// one rename after the new file has reached storage, so the target is always
// either the old file or the complete new one.

#include <expected>
#include <filesystem>

#include "core/base/atomic_file.hpp"
#include "project/load.hpp"
#include "project/project.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

// Writes the bundle: "manifest.json" (the manifest with the scenario order
// and seal entries derived from the project), "scenarios/<id>.json" for each
// scenario in order, and "seals/<n>.json" holding each seal's document. The
// project itself is not changed; `modified` and the format version are
// written as it holds them.
//
// Refused as malformed before anything is written: an id that is empty or
// holds "/", "\" or "..", an id repeated (exact bytes), a primary count other
// than one when there are scenarios, and a number JSON cannot carry. Then
// whatever opening the bundle would refuse under limits (load.hpp) is
// refused with opening's own error: an entry name, a manifest time, an
// entry or the whole beyond the limits, a format this build does not read.
// File-system failures are of the I/O kind with the system's text.
std::expected<void, ProjectError> save(const std::filesystem::path& target, const Project& project,
                                       FileAccess access = FileAccess::usual,
                                       const BundleLimits& limits = bundle_limits);

}  // namespace sorvelt::project
