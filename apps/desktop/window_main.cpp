// The window's program, ulvarn-window, which `ulvarn` without a command
// becomes: the desktop window alone. It reads no arguments.

#include <iostream>

#include "apps/desktop/window/desktop_program.hpp"

int main() {
    return sorvelt::window::run_desktop(std::cerr);
}
