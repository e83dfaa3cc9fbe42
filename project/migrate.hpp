#pragma once
// Format migration: the rewrites that later format versions call for, applied
// to a project read from an older file before anything else of opening
// touches it. Version 0 and versions above the current one are refused.

#include <cstdint>
#include <expected>

#include "project/project.hpp"
#include "project/project_error.hpp"

namespace sorvelt::project {

// The project upgraded from format version `version` to the current one:
//   1     the log-normal ratio's margin rewrite, then the divisor rewrite
//   2, 3  the divisor rewrite
//   4–8   only the version changes
//   9     unchanged
// Version 0 is malformed; a later version is the newer-format error.
std::expected<Project, ProjectError> migrate(Project project, std::uint32_t version);

// Versions 1 to 3 stored a Bonferroni divisor as a parameter of two methods;
// from version 4 the multiplicity modifier carries it. Moves each such value
// into "multiplicity" with the procedure "bonferroni" and as many tests.
void move_bonferroni_divisors_into_the_multiplicity_modifier(Project& project);

}  // namespace sorvelt::project
