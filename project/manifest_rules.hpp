#pragma once
// What a manifest of a format this build reads must hold beyond what its
// reader checks: its two times are date-times, and it gives each seal's
// document an entry of its own. Opening refuses a manifest that breaks
// them, naming the entry and what it repeats or holds; a save, which reads
// back what it is about to write, refuses such a project in the same words.
// A scenario listed twice in the recorded order keeps its first place.

#include <optional>

#include "project/manifest.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

// The first rule the manifest breaks, in this order: `created`, then
// `modified`, not an RFC 3339 date-time in any of its forms
// (stored_time.hpp); two seals whose documents lie in one entry.
std::optional<ProjectError> refused_manifest(const Manifest& manifest);

}  // namespace sorvelt::project
