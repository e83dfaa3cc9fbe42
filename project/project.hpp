#pragma once
// A project in memory: one study plan with its manifest, its scenarios in the
// order the user arranged them, and the seals made of it, oldest first. It is
// stored as one project bundle, a ZIP archive with the extension ".sorvelt".

#include <cstdint>
#include <string_view>
#include <vector>

#include "project/manifest.hpp"
#include "project/scenario.hpp"
#include "project/seal_record.hpp"

namespace sorvelt::project {

// The format version this build writes; older ones are migrated on opening.
inline constexpr std::uint32_t current_format = 9;
// The application's version, written into every project and seal it makes.
inline constexpr std::string_view app_version = "2.0.1";

struct Project {
    Manifest manifest;
    // Ids are unique and exactly one scenario is primary: saving refuses
    // anything else, opening repairs the primary mark.
    std::vector<Scenario> scenarios;
    std::vector<Seal> seals;

    bool operator==(const Project&) const = default;
};

}  // namespace sorvelt::project
