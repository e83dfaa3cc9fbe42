// The window's program, ulvarn-window, which `ulvarn` without a command
// becomes: the desktop window alone. Its one argument is the language
// `ulvarn --lang` asked for, passed on as "--lang <tag>"; it reads no other.

#include <iostream>
#include <optional>
#include <string_view>

#include "apps/desktop/window/desktop_program.hpp"

int main(int argc, char** argv) {
    std::optional<sorvelt::i18n::Lang> language;
    if (argc == 3 && std::string_view(argv[1]) == "--lang") language = sorvelt::i18n::Lang::from_tag(argv[2]);
    return sorvelt::window::run_desktop(std::cerr, language);
}
