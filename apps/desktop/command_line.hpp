#pragma once
// The headless face of the program: the commands it answers on the command
// line.
//
//   ulvarn validate [--lang en|fr]
//   ulvarn compute [--lang en|fr] < request.json
//   ulvarn navigator_questions [--lang en|fr]
//   ulvarn navigator_resolve [--lang en|fr] < answers.json
//   ulvarn serve [--port N] [--sandbox DIR] [--lang en|fr]
//
// Without a command the program opens its window (main.cpp) instead.
//
// `serve` runs as the caller says: here in the process (serve.hpp), or in the
// program that holds the preview server (helper_programs.hpp), so that a
// program answering only the other commands need not link it.
//
// Exit status: 0 done (every example passed, or a result, the questions or a
// resolution written); 1 a refusal of the computation, an example that
// failed, or answers the navigator cannot resolve; 2 a command line or an
// input that cannot be read; 3 an internal error, whose text goes to the
// error stream; 101 a server that cannot start.

#include <cstdio>
#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "apps/desktop/commands/serve.hpp"

namespace sorvelt::shell {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Where a progress line may be drawn; null for none.
    std::FILE* terminal = nullptr;
};

// What `serve` does once its command line is read: args are the arguments
// after the program's name, as given.
using ServeCommand = int (*)(std::span<const std::string_view> args, const ServeOptions& options,
                             const Streams& streams);

// args: the arguments after the program's name.
int run_command_line(std::span<const std::string_view> args, const Streams& streams,
                     ServeCommand serve_command);

}  // namespace sorvelt::shell
