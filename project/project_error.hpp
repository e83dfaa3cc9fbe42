#pragma once
// The one failure value of project files and seals. What the program detects
// itself is rendered into a message when it arises, in the language of that
// moment, and travels as the detail of the malformed kind, or of the
// unsavable kind when a save refuses the project for it, or of the
// unsealable kind when a seal is refused for what its save would refuse; the
// frame around the detail ("project file is malformed: ", "the project cannot
// be saved: ", "the plan was not sealed: ") is rendered when the error is
// shown.

#include <cstdint>
#include <string>

namespace sorvelt::project {

struct ProjectError {
    enum class Kind : std::uint8_t {
        io,            // the file system or the ZIP layer: the detail is their text
        malformed,     // a record, a JSON text or a rule of the bundle
        newer_format,  // written by a later version of the program
        unsavable,     // a save refused for what the project holds: the detail is why
        unsealable,    // a seal refused, since the project's file could not hold it: the detail is why
    };

    Kind kind = Kind::io;
    std::string detail;  // io, malformed, unsavable and unsealable
    std::uint32_t found = 0;      // newer_format
    std::uint32_t supported = 0;  // newer_format

    static ProjectError io(std::string detail) { return {Kind::io, std::move(detail), 0, 0}; }
    static ProjectError malformed(std::string detail) { return {Kind::malformed, std::move(detail), 0, 0}; }
    static ProjectError unsavable(std::string detail) { return {Kind::unsavable, std::move(detail), 0, 0}; }
    static ProjectError unsealable(std::string detail) { return {Kind::unsealable, std::move(detail), 0, 0}; }
    static ProjectError newer_format(std::uint32_t found, std::uint32_t supported) {
        return {Kind::newer_format, {}, found, supported};
    }

    // The text a user reads, in the calling thread's language.
    std::string text() const;

    bool operator==(const ProjectError&) const = default;
};

}  // namespace sorvelt::project
