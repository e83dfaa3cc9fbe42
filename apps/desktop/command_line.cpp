#include "apps/desktop/command_line.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <expected>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/commands/compute.hpp"
#include "apps/desktop/commands/navigator.hpp"
#include "apps/desktop/commands/terminal_text.hpp"
#include "apps/desktop/commands/validate.hpp"
#include "core/base/programming_error.hpp"
#include "core/engine/version.hpp"
#include "core/i18n/render.hpp"
#include "project/project.hpp"

namespace sorvelt::shell {
namespace {

// The window is no command of its own: `ulvarn` with no command, or with
// only the options it takes.
enum class Command { validate, compute, navigator_questions, navigator_resolve, serve, window };

struct CommandName {
    std::string_view name;
    Command command;
};

constexpr CommandName commands[] = {
    {"validate", Command::validate},
    {"compute", Command::compute},
    {"navigator_questions", Command::navigator_questions},
    {"navigator_resolve", Command::navigator_resolve},
    {"serve", Command::serve},
};

std::optional<Command> command_named(std::string_view word) {
    for (const CommandName& c : commands) {
        if (c.name == word) return c.command;
    }
    return std::nullopt;
}

bool asks_for_help(std::string_view word) { return word == "--help" || word == "-h"; }

void usage(std::ostream& to) {
    to << i18n::localize("shell.cli.usage", "Usage:") << '\n'
       << "  ulvarn validate [--lang en|fr]\n    "
       << i18n::localize("shell.cli.usage.validate",
                         "reruns every published example and prints the validation digest")
       << "\n  ulvarn compute [--lang en|fr] < request.json\n    "
       << i18n::localize("shell.cli.usage.compute",
                         "reads one request as JSON on standard input and writes its result")
       << "\n  ulvarn navigator_questions [--lang en|fr]\n    "
       << i18n::localize("shell.cli.usage.navigator_questions",
                         "writes the design navigator's questions as JSON")
       << "\n  ulvarn navigator_resolve [--lang en|fr] < answers.json\n    "
       << i18n::localize("shell.cli.usage.navigator_resolve",
                         "reads the answers to the navigator's questions as JSON on standard "
                         "input and writes the recommended method or the refusal")
       << "\n  ulvarn serve [--port N] [--sandbox DIR] [--lang en|fr]\n    "
       << i18n::localize("shell.cli.usage.serve",
                         "serves the user interface and its commands on 127.0.0.1 until "
                         "interrupted, and prints the page's address")
       << "\n  ulvarn help | --help | -h\n    "
       << i18n::localize("shell.cli.usage.help", "prints this text, as --help does after a command")
       << "\n  ulvarn --version\n    "
       << i18n::localize("shell.cli.usage.version", "prints the program's and the engine's versions")
       << "\n  ulvarn [--lang en|fr]\n    "
       << i18n::localize("shell.cli.usage.window", "opens the desktop window") << '\n'
       << i18n::localize("shell.cli.usage.options", "Options follow the command.") << '\n';
}

// The options that take a value, and the commands that take each.
bool takes_value(std::string_view option, std::optional<Command> command) {
    if (option == "--lang") return true;
    return (option == "--port" || option == "--sandbox") && (!command || *command == Command::serve);
}

// One option of the command line: its name and, when written "--name=value"
// or "--name value", its value.
struct Option {
    std::string_view name;
    std::optional<std::string_view> value;
};

// Whether a word is an option rather than a value: it starts with "-", and
// is not a negative number ("--port -1" gives the port a value to refuse).
bool is_option(std::string_view word) {
    return word.starts_with("-") && !(word.size() > 1 && std::isdigit(static_cast<unsigned char>(word[1])));
}

// The option at args[i] (i moves past its value). A value is the rest after
// "=", or the next argument unless that is itself an option.
Option option_at(std::span<const std::string_view> args, std::size_t& i, std::optional<Command> command) {
    const std::string_view word = args[i];
    if (const std::size_t equals = word.find('='); word.starts_with("--") && equals != std::string_view::npos)
        return {word.substr(0, equals), word.substr(equals + 1)};
    if (takes_value(word, command) && i + 1 < args.size() && !is_option(args[i + 1]))
        return {word, args[++i]};
    return {word, std::nullopt};
}

// The language of the last --lang whose value names one, English when none.
i18n::Lang settled_language(std::span<const std::string_view> args) {
    i18n::Lang lang = i18n::Lang::En;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!args[i].starts_with("-")) continue;
        const Option option = option_at(args, i, std::nullopt);
        if (option.name != "--lang" || !option.value) continue;
        if (const auto named = i18n::Lang::from_tag(*option.value)) lang = *named;
    }
    return lang;
}

// A port's number, or the refusal of a text that is none: a whole number
// outside 0 to 65535 is out of range, any other text no number.
std::expected<std::uint16_t, std::string> port_number(std::string_view text) {
    long long value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    const i18n::Arg port = i18n::Arg::from(text);
    if (text.empty() || end != text.data() + text.size() ||
        (failed != std::errc() && failed != std::errc::result_out_of_range)) {
        return std::unexpected(i18n::render("shell.cli.bad-port", "invalid port `{port}`: use a number from 0 to 65535",
                                            {{"port", port}}));
    }
    if (failed == std::errc::result_out_of_range || value < 0 || value > 65535) {
        return std::unexpected(i18n::render("shell.cli.port-out-of-range",
                                            "the port `{port}` is out of range: use a number from 0 to 65535",
                                            {{"port", port}}));
    }
    return static_cast<std::uint16_t>(value);
}

// What the command line asks for once its words are read, or the refusal
// of the first word that cannot be.
struct Invocation {
    Command command;
    // The language asked for, also the window's.
    ServeOptions serving;
};

std::string refusal_of_argument(Command command, std::string_view argument) {
    const i18n::Arg named = i18n::Arg::from(argument);
    switch (command) {
        case Command::compute:
            return i18n::render("shell.cli.request-on-input",
                                "`ulvarn compute` reads its request from standard input: "
                                "`ulvarn compute < {argument}`",
                                {{"argument", named}});
        case Command::navigator_resolve:
            return i18n::render("shell.cli.answers-on-input",
                                "`ulvarn navigator_resolve` reads its answers from standard input: "
                                "`ulvarn navigator_resolve < {argument}`",
                                {{"argument", named}});
        default:
            return i18n::render("shell.cli.unexpected-argument", "unexpected argument `{argument}`",
                                {{"argument", named}});
    }
}

// The words of the command's options (those after the command), in order;
// the first that is refused ends the reading.
std::expected<Invocation, std::string> read_options(Command command, std::span<const std::string_view> args,
                                                    i18n::Lang lang) {
    Invocation invocation{command, {}};
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!args[i].starts_with("-") || args[i] == "-") return std::unexpected(refusal_of_argument(command, args[i]));
        const Option option = option_at(args, i, command);
        if (!takes_value(option.name, command)) {
            return std::unexpected(i18n::render("shell.cli.unknown-option", "unknown option `{option}`",
                                                {{"option", i18n::Arg::from(option.name)}}));
        }
        if (!option.value) {
            return std::unexpected(i18n::render("shell.cli.missing-value", "the option `{option}` needs a value",
                                                {{"option", i18n::Arg::from(option.name)}}));
        }
        if (option.name == "--lang") {
            if (!i18n::Lang::from_tag(*option.value)) {
                return std::unexpected(i18n::render("shell.cli.unknown-language",
                                                    "unknown language `{tag}`: use en or fr",
                                                    {{"tag", i18n::Arg::from(*option.value)}}));
            }
            invocation.serving.language = lang;
        } else if (option.name == "--port") {
            const auto number = port_number(*option.value);
            if (!number) return std::unexpected(number.error());
            invocation.serving.port = *number;
        } else {
            invocation.serving.sandbox = std::filesystem::path(*option.value);
        }
    }
    return invocation;
}

// The refusal of a request for help about a word the program does not
// know: the topic after `help`, or the command --help follows; none when
// the help may be given. The command's own arguments are not read.
std::optional<std::string> help_refusal(std::span<const std::string_view> args) {
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].starts_with("-")) {
            (void)option_at(args, i, std::nullopt);
            continue;
        }
        words.push_back(args[i]);
    }
    if (words.empty()) return std::nullopt;
    if (words[0] != "help") {
        if (command_named(words[0])) return std::nullopt;
        return i18n::render("shell.cli.unknown-command", "unknown command `{command}`",
                            {{"command", i18n::Arg::from(words[0])}});
    }
    if (words.size() > 1 && words[1] != "help" && !command_named(words[1])) {
        return i18n::render("shell.cli.unknown-topic", "unknown help topic `{topic}`: give the name of a command",
                            {{"topic", i18n::Arg::from(words[1])}});
    }
    if (words.size() > 2) return refusal_of_argument(Command::window, words[2]);
    return std::nullopt;
}

// The command line without its --version, which takes no other word than a
// language.
std::vector<std::string_view> without_version(std::span<const std::string_view> args) {
    std::vector<std::string_view> rest;
    std::ranges::copy_if(args, std::back_inserter(rest), [](std::string_view word) { return word != "--version"; });
    return rest;
}

// The command line written with its command first, for a refusal of options
// given before it.
std::string command_first(std::span<const std::string_view> args, std::size_t command_at) {
    std::string text = "ulvarn " + std::string(args[command_at]);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i != command_at) text += " " + std::string(args[i]);
    }
    return text;
}

// Whether the command line holds only language options, with their values
// or not: the window's (`ulvarn --lang fr`).
bool only_language_options(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (option_at(args, i, Command::window).name != "--lang") return false;
    }
    return true;
}

// The refusal of a command line that does not begin with a command.
std::string refusal_without_command(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].starts_with("-")) {
            (void)option_at(args, i, std::nullopt);
            continue;
        }
        if (!command_named(args[i])) break;
        return i18n::render("shell.cli.options-first", "options follow the command: `{command_line}`",
                            {{"command_line", i18n::Arg::from(command_first(args, i))}});
    }
    return i18n::localize("shell.cli.no-command", "no command given");
}

int refuse(std::ostream& err, const std::string& message) {
    write_line(err, "ulvarn", message);
    usage(err);
    return 2;
}

std::string system_text(int error) { return std::error_code(error, std::generic_category()).message(); }

// The whole input, or the system's reason why it cannot be read.
std::expected<std::string, std::string> read_input(const Streams& streams) {
    if (streams.in_descriptor < 0) return std::string{std::istreambuf_iterator<char>(streams.in), {}};
    std::string text;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(streams.in_descriptor, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::unexpected(system_text(errno));
        if (n == 0) return text;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

// A command that reads its input: the command's answer, or the refusal of
// an input that cannot be read.
template <class Answer>
int with_input(const Streams& streams, std::string_view command, Answer answer) {
    const auto input = read_input(streams);
    if (input) return answer(*input);
    write_line(streams.err, "ulvarn " + std::string(command),
               i18n::render("shell.cli.input-unreadable", "standard input cannot be read: {reason}",
                            {{"reason", i18n::Arg::from(input.error())}}));
    return 2;
}

int dispatch(const Invocation& invocation, std::span<const std::string_view> args, const Streams& streams,
             ServeCommand serve_command, WindowCommand window_command) {
    try {
        switch (invocation.command) {
            case Command::validate:
                return validate(catalogue(), streams.out, streams.terminal);
            case Command::compute:
                return with_input(streams, "compute", [&](std::string_view input) {
                    return compute(catalogue(), input, streams.out, streams.err);
                });
            case Command::navigator_questions:
                return navigator_questions(streams.out);
            case Command::navigator_resolve:
                return with_input(streams, "navigator_resolve", [&](std::string_view input) {
                    return navigator_resolve(catalogue(), input, streams.out, streams.err);
                });
            case Command::serve:
                return serve_command(args, invocation.serving, streams);
            case Command::window:
                return window_command(invocation.serving.language, streams);
        }
        std::unreachable();
    } catch (const ProgrammingError& error) {
        write_line(streams.err, "ulvarn",
                   i18n::render("shell.cli.internal-error", "internal error: {message}",
                                {{"message", i18n::Arg::from(error.what())}}));
        return 3;
    }
}

}  // namespace

int run_command_line(std::span<const std::string_view> args, const Streams& streams,
                     ServeCommand serve_command, WindowCommand window_command) {
    const i18n::Lang lang = settled_language(args);
    const auto language = i18n::scope(lang);

    if ((!args.empty() && args[0] == "help") || std::ranges::any_of(args, asks_for_help)) {
        if (const auto refused = help_refusal(args)) return refuse(streams.err, *refused);
        usage(streams.out);
        return 0;
    }
    // The versions come before any command, with at most a language.
    if (!args.empty() && args[0].starts_with("-") && std::ranges::find(args, "--version") != args.end()) {
        if (const auto alone = read_options(Command::window, without_version(args), lang); !alone)
            return refuse(streams.err, alone.error());
        streams.out << i18n::render("shell.cli.version", "ulvarn {version} (engine {engine})",
                                    {{"version", i18n::Arg::from(project::app_version)},
                                     {"engine", i18n::Arg::from(engine::engine_version)}})
                    << '\n';
        return 0;
    }
    if (args.empty() || args[0].starts_with("-")) {
        if (window_command == nullptr || !only_language_options(args))
            return refuse(streams.err, refusal_without_command(args));
        const auto invocation = read_options(Command::window, args, lang);
        if (!invocation) return refuse(streams.err, invocation.error());
        return dispatch(*invocation, args, streams, serve_command, window_command);
    }
    const std::optional<Command> command = command_named(args[0]);
    if (!command) {
        return refuse(streams.err, i18n::render("shell.cli.unknown-command", "unknown command `{command}`",
                                                {{"command", i18n::Arg::from(args[0])}}));
    }
    const auto invocation = read_options(*command, args.subspan(1), lang);
    if (!invocation) return refuse(streams.err, invocation.error());
    return dispatch(*invocation, args, streams, serve_command, window_command);
}

}  // namespace sorvelt::shell
