#pragma once
// The headless face of the program: the commands it answers on the command
// line.
//
//   ulvarn validate [--lang en|fr]
//   ulvarn compute [--lang en|fr] < request.json
//   ulvarn navigator_questions [--lang en|fr]
//   ulvarn navigator_resolve [--lang en|fr] < answers.json
//   ulvarn serve [--port N] [--sandbox DIR] [--lang en|fr]
//   ulvarn help | --help | -h      (also after a command)
//   ulvarn --version
//   ulvarn [--lang en|fr]           the window
//
// Without a command the program opens its window (main.cpp) instead, in the
// language asked for.
// Options follow the command. The language is settled from every --lang
// before anything else is read, so that every refusal, of an argument
// before or after it, is in that language.
//
// `serve` runs as the caller says: here in the process (serve.hpp), or in the
// program that holds the preview server (helper_programs.hpp), so that a
// program answering only the other commands need not link it.
//
// Exit status: 0 done (every example passed, or a result, the questions, a
// resolution, the usage or the versions written); 1 a refusal of the
// computation, an example that failed, or answers the navigator cannot
// resolve; 2 a command line or an input that cannot be read; 3 an internal
// error, whose text goes to the error stream; 101 a server that cannot start.

#include <cstdio>
#include <istream>
#include <optional>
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
    // The descriptor that in reads, when it reads one (standard input): the
    // input is then read from it directly, so that a read that fails (a
    // folder given as the input) is reported with the system's reason
    // rather than read as an empty text. -1: in is read.
    int in_descriptor = -1;
};

// What `serve` does once its command line is read: args are the arguments
// after the program's name, as given.
using ServeCommand = int (*)(std::span<const std::string_view> args, const ServeOptions& options,
                             const Streams& streams);

// What `ulvarn` with only a language option does (`ulvarn --lang fr`):
// opens the window in that language.
using WindowCommand = int (*)(std::optional<i18n::Lang> language, const Streams& streams);

// args: the arguments after the program's name. Without a window command,
// a command line that names no command is refused.
int run_command_line(std::span<const std::string_view> args, const Streams& streams,
                     ServeCommand serve_command, WindowCommand window_command = nullptr);

}  // namespace sorvelt::shell
