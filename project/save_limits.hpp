#pragma once
// The limits that opening holds a bundle to (load.hpp) and the bounds of
// its texts (text_bounds.hpp), as a save meets them while it builds the
// bundle: each refusal says, in the save's words, which part of the project
// is over which limit, so that a user knows what to shorten, rather than
// which entry of the file would be refused.

#include <cstddef>
#include <optional>

#include "core/json/parse.hpp"
#include "core/json/value.hpp"
#include "project/load.hpp"
#include "project/project.hpp"
#include "project/project_error.hpp"
#include "project/text_bounds.hpp"

namespace sorvelt::project {

// The words of a save refused at each limit of a project file that a part
// of the project passes, which a seal refused at the same limit repeats
// (seal_room.hpp): more scenarios and seals than entries, more JSON values
// or more bytes unpacked in all than a file holds, a seal's document larger
// than an entry holds.
ProjectError too_many_parts(std::size_t scenarios, std::size_t seals, const BundleLimits& limits);
ProjectError too_many_values(const BundleLimits& limits);
ProjectError too_large_in_all(const BundleLimits& limits);
ProjectError seal_too_large(std::size_t position, const Seal& seal, const BundleLimits& limits);

class SaveLimits {
public:
    // read: the texts over their bounds that a save writes all the same,
    // where they were read.
    SaveLimits(const Project& project, const BundleLimits& limits, const LongTextsRead& read)
        : project_(project), limits_(limits), read_(read), values_(limits.values) {}

    // More scenarios and seals than a bundle holds entries beside its manifest.
    std::optional<ProjectError> refused_parts() const;
    // A scenario's id longer than its bound and not read, or read but too
    // long for a ZIP header to give its entry's name, before any message
    // quotes it whole.
    std::optional<ProjectError> refused_id(const Scenario& scenario) const;
    // Each entry as it is written, its bytes and its JSON values counted
    // towards the whole; a scenario's texts, as written into value, each
    // within its bound or read.
    std::optional<ProjectError> refused_manifest(const json::Value& value, std::size_t bytes);
    std::optional<ProjectError> refused_scenario(const Scenario& scenario, const json::Value& value,
                                                 std::size_t bytes);
    std::optional<ProjectError> refused_seal(std::size_t position, const Seal& seal, std::size_t bytes);
    // The bundle's file once built.
    std::optional<ProjectError> refused_file(std::size_t bytes) const;

private:
    // Where the project's records stand, as the texts read name them.
    RecordOf manifest_record() const;
    RecordOf scenario_record(const Scenario& scenario) const;
    std::optional<ProjectError> refused_total(std::size_t bytes);

    const Project& project_;
    const BundleLimits& limits_;
    const LongTextsRead& read_;
    std::size_t total_ = 0;
    json::ValueBudget values_;  // what opening reads of the entries written
};

}  // namespace sorvelt::project
