#pragma once
// The repairs opening makes to a project read from a bundle: the scenarios in
// the order the manifest records, and exactly one primary scenario.

#include "project/project.hpp"

namespace sorvelt::project {

// Takes the manifest's scenario order out of it (leaving it empty) and sorts
// the scenarios stably by the first position of their id in that order;
// scenarios it does not list follow, in the order they had. An empty order
// leaves the scenarios as they are.
void put_in_order(Project& project);

// Unless exactly one scenario is primary, the first one marked keeps the mark
// and the others lose it, or with none marked the first scenario gets it.
void repair_primary(Project& project);

}  // namespace sorvelt::project
