// The preview server's program, ulvarn-serve, which `ulvarn serve` becomes:
// the same command line, `serve` run here (serve.hpp).

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "apps/desktop/command_line.hpp"

namespace {

int serve_here(std::span<const std::string_view>, const sorvelt::shell::ServeOptions& options,
               const sorvelt::shell::Streams& streams) {
    return sorvelt::shell::serve(options, streams.out, streams.err);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return sorvelt::shell::run_command_line(args, {std::cin, std::cout, std::cerr, stderr, STDIN_FILENO},
                                            serve_here);
}
