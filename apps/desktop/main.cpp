// The ulvarn program: the desktop window without a command, otherwise the
// command given on the command line.

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "apps/desktop/command_line.hpp"
#include "apps/desktop/window/desktop_program.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return sorvelt::window::run_desktop(std::cerr);
    return sorvelt::shell::run_command_line(args, {std::cin, std::cout, std::cerr, stderr});
}
