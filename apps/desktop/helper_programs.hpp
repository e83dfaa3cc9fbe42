#pragma once
// The programs `ulvarn` becomes for what it does not hold itself, so that its
// own commands (compute, validate, navigator_questions, navigator_resolve)
// start without loading libraries they never use:
//
//   ulvarn-window  the desktop window: GTK and WebKitGTK with the hundred-odd
//                  libraries they bring, for `ulvarn` without a command;
//   ulvarn-serve   the preview server with the whole command layer, its
//                  reports (cairo, Pango, librsvg) and project files, for
//                  `ulvarn serve`.
//
// A helper is looked for beside this program (the build tree, or an
// installation that keeps them in one folder), then where the installation
// rules put it: ../libexec/ulvarn/ from the folder of this program.

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace sorvelt::shell {

inline constexpr std::string_view window_program = "ulvarn-window";
inline constexpr std::string_view serve_program = "ulvarn-serve";

// The helper of that name, or nothing when neither place holds an executable
// one.
std::optional<std::filesystem::path> helper_program(std::string_view name);

// Replaces this process with the helper, given args as its arguments: it
// runs in the same process, with the same environment and streams, and its
// status is the program's. Returns only when that cannot be done, after one
// line on err, with the start-up failure status.
int become(std::string_view name, std::span<const std::string_view> args, std::ostream& err);

}  // namespace sorvelt::shell
