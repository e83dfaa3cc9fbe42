/*
 * Finds a helper from the location of the running program's own file and replaces the process
 * image with it through execv. A helper that is not found and one that cannot be started both end
 * in a line on err and the same status, so a caller can treat any return as a failure.
 */
#include "apps/desktop/helper_programs.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "apps/desktop/commands/terminal_text.hpp"
#include "apps/desktop/startup_failure.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {

std::optional<std::filesystem::path> helper_program(std::string_view name) {
    std::error_code failed;
    // This link names the file being run, so the search does not depend on the working directory,
    // on PATH or on how the program was called.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return std::nullopt;
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / name, folder / ULVARN_HELPERS_FROM_BINDIR / name}) {
        std::error_code ignored;
        // Folders can carry execute permission as well, so access alone would let one through. The
        // path returned has its ".." steps folded: /opt/bin/../libexec becomes /opt/libexec.
        if (std::filesystem::is_regular_file(candidate, ignored) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate.lexically_normal();
    }
    return std::nullopt;
}

int become(std::string_view name, std::span<const std::string_view> args, std::ostream& err) {
    const std::optional<std::filesystem::path> program = helper_program(name);
    if (!program) {
        write_line(err, "ulvarn",
                   running_failure(i18n::render("shell.startup.helper-missing",
                                                "the program {program} is neither beside this program nor in "
                                                "{folder} from its folder",
                                                {{"program", i18n::Arg::from(name)},
                                                 {"folder", i18n::Arg::from(ULVARN_HELPERS_FROM_BINDIR)}})));
        return startup_failure_status;
    }
    const std::string path = program->string();
    // The path comes first because argv[0] is by convention the program itself. The arguments are
    // copied since a string_view need not end in a null byte, which execv requires.
    std::vector<std::string> texts{path};
    for (const std::string_view arg : args)
        texts.emplace_back(arg);
    // Pointers are taken only once texts is complete: adding to it later could move the strings
    // and leave these dangling.
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    // A successful execv discards this process's memory, and any output still buffered with it.
    err.flush();
    ::execv(path.c_str(), argv.data());
    // Saved at once, before rendering or writing can change errno.
    const int reason = errno;
    write_line(err, "ulvarn",
               running_failure(i18n::render("shell.startup.helper-unstartable",
                                            "the program {program} cannot be started: {reason}",
                                            {{"program", i18n::Arg::from(path)},
                                             {"reason", i18n::Arg::from(std::strerror(reason))}})));
    return startup_failure_status;
}

}  // namespace sorvelt::shell
