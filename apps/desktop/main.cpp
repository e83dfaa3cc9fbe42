// The ulvarn program: the command given on the command line; `serve` and the
// desktop window (no command, or only a language) in the programs that hold
// them (helper_programs.hpp).

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <iostream>
#include <string_view>
#include <vector>

#include "apps/desktop/command_line.hpp"
#include "apps/desktop/helper_programs.hpp"

namespace {

int serve_elsewhere(std::span<const std::string_view> args, const sorvelt::shell::ServeOptions&,
                    const sorvelt::shell::Streams& streams) {
    return sorvelt::shell::become(sorvelt::shell::serve_program, args, streams.err);
}

// The window's program, told the language asked for as "--lang <tag>".
int window_elsewhere(std::optional<sorvelt::i18n::Lang> language, const sorvelt::shell::Streams& streams) {
    std::vector<std::string_view> args;
    if (language) args = {"--lang", sorvelt::i18n::tag_of(*language)};
    return sorvelt::shell::become(sorvelt::shell::window_program, args, streams.err);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return sorvelt::shell::become(sorvelt::shell::window_program, {}, std::cerr);
    return sorvelt::shell::run_command_line(args, {std::cin, std::cout, std::cerr, stderr, STDIN_FILENO},
                                            serve_elsewhere, window_elsewhere);
}
