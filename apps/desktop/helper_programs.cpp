#include "apps/desktop/helper_programs.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "apps/desktop/startup_failure.hpp"

namespace sorvelt::shell {

std::optional<std::filesystem::path> helper_program(std::string_view name) {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return std::nullopt;
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / name, folder / ULVARN_HELPERS_FROM_BINDIR / name}) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(candidate, ignored) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal();
    }
    return std::nullopt;
}

int become(std::string_view name, std::span<const std::string_view> args, std::ostream& err) {
    const std::optional<std::filesystem::path> program = helper_program(name);
    if (!program) {
        err << "ulvarn: "
            << running_failure("the program " + std::string(name) +
                               " is neither beside this program nor in " ULVARN_HELPERS_FROM_BINDIR
                               " from its folder")
            << '\n';
        return startup_failure_status;
    }
    const std::string path = program->string();
    std::vector<std::string> texts{path};
    for (const std::string_view arg : args)
        texts.emplace_back(arg);
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    err.flush();
    ::execv(path.c_str(), argv.data());
    const int reason = errno;
    err << "ulvarn: "
        << running_failure("the program " + path + " cannot be started: " + std::strerror(reason))
        << '\n';
    return startup_failure_status;
}

}  // namespace sorvelt::shell
