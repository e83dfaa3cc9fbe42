#pragma once
// What a manifest of a format this build reads must hold beyond what its
// reader checks: its two times are times, and it accounts for each scenario
// and each seal's document once. Opening refuses a manifest that breaks
// them, naming the entry and what it repeats or holds; a save, which reads
// back what it is about to write, refuses such a project in the same words.

#include <optional>

#include "project/manifest.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

// The first rule the manifest breaks, in this order: `created`, then
// `modified`, not a time in the stored form (stored_time.hpp); a scenario id
// listed twice in `scenario_order`; two seals whose documents lie in one
// entry.
std::optional<ProjectError> refused_manifest(const Manifest& manifest);

}  // namespace sorvelt::project
