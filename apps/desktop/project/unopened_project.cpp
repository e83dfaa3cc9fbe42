#include "apps/desktop/project/unopened_project.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace sorvelt::shell {
namespace {

// Whether the file opens for reading: the judge between a file that cannot
// be read and one read whole that is no project.
bool readable(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    ::close(fd);
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

UnopenedProject unopened(const std::filesystem::path& path, const project::ProjectError& error) {
    using Kind = project::ProjectError::Kind;
    const std::string cause = error.kind == Kind::newer_format ? "newer"
                              : readable(path)                  ? "damaged"
                                                                : "unreadable";
    return UnopenedProject{path.filename().string(), path.string(), cause, error.text()};
}

}  // namespace sorvelt::shell

namespace sorvelt::json {

Value Codec<shell::UnopenedProject>::write(const shell::UnopenedProject& unopened) {
    Object o;
    put(o, "kind", Value("project_not_opened"));
    put(o, "file", Value(unopened.file));
    put(o, "path", Value(unopened.path));
    put(o, "cause", Value(unopened.cause));
    put(o, "detail", Value(unopened.detail));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
