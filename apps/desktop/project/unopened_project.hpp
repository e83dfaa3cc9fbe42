#pragma once
// Why a project file the user chose was not opened, as the open command
// answers it: the file named, what kind of failure it is, and the project
// error's own text, so that the front end can tell the user which file could
// not be opened, why, and that the project on screen is untouched.

#include <filesystem>
#include <string>

#include "core/json/codec.hpp"
#include "project/project_error.hpp"

namespace sorvelt::shell {

struct UnopenedProject {
    std::string file;  // the file's name, as the system displays it
    std::string path;
    // "damaged": the file was read but is not a whole project bundle (cut
    // short, altered, or another kind of file); "newer": written by a later
    // format; "unreadable": the file itself could not be read.
    std::string cause;
    std::string detail;  // the project error's text, in the calling thread's language

    bool operator==(const UnopenedProject&) const = default;
};

// The failure of opening path with error, its cause judged from the error's
// kind and whether the file can be read at all.
UnopenedProject unopened(const std::filesystem::path& path, const project::ProjectError& error);

}  // namespace sorvelt::shell

namespace sorvelt::json {

// {"kind":"project_not_opened","file","path","cause","detail"}: tagged by
// "kind" like a computation's error, so the front end reads both alike.
template <>
struct Codec<shell::UnopenedProject> {
    static Value write(const shell::UnopenedProject& unopened);
};

}  // namespace sorvelt::json
