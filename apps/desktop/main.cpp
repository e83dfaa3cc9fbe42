// The ulvarn program. Until the desktop window exists it answers its
// headless commands only.

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "apps/desktop/command_line.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return sorvelt::shell::run_command_line(args, {std::cin, std::cout, std::cerr, stderr});
}
