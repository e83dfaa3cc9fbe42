#include "apps/desktop/command_line.hpp"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/commands/compute.hpp"
#include "apps/desktop/commands/navigator.hpp"
#include "apps/desktop/commands/validate.hpp"
#include "core/base/programming_error.hpp"
#include "core/base/utf8.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

enum class Command { validate, compute, navigator_questions, navigator_resolve, serve };

void usage(std::ostream& err) {
    err << i18n::localize("shell.cli.usage", "Usage:") << '\n'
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
        << "\n  ulvarn\n    "
        << i18n::localize("shell.cli.usage.window", "opens the desktop window")
        << '\n';
}

// An argument as a refusal shows it: bytes that are not UTF-8 as U+FFFD and
// control characters by their U+XXXX names, so that what is written back to
// the terminal is text and nothing the terminal would act on.
std::string shown(std::string_view argument) {
    std::string out;
    for (const char c : to_valid_utf8(argument)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char name[8];
            std::snprintf(name, sizeof name, "U+%04X", byte);
            out += name;
        } else {
            out += c;
        }
    }
    return out;
}

int refuse(std::ostream& err, const std::string& message) {
    err << "ulvarn: " << message << '\n';
    usage(err);
    return 2;
}

int dispatch(Command command, std::span<const std::string_view> args, const ServeOptions& serving,
             const Streams& streams, ServeCommand serve_command) {
    try {
        const auto input = [&streams] {
            return std::string{std::istreambuf_iterator<char>(streams.in), {}};
        };
        switch (command) {
            case Command::validate:
                return validate(catalogue(), streams.out, streams.terminal);
            case Command::compute:
                return compute(catalogue(), input(), streams.out, streams.err);
            case Command::navigator_questions:
                return navigator_questions(streams.out);
            case Command::navigator_resolve:
                return navigator_resolve(catalogue(), input(), streams.out, streams.err);
            case Command::serve:
                return serve_command(args, serving, streams);
        }
        std::unreachable();
    } catch (const ProgrammingError& error) {
        streams.err << "ulvarn: "
                    << i18n::render("shell.cli.internal-error", "internal error: {message}",
                                    {{"message", i18n::Arg::from(error.what())}})
                    << '\n';
        return 3;
    }
}

// The value of an option written "--name value" or "--name=value" at args[i]
// (i moves past it); none when args[i] is not that option or lacks a value.
std::optional<std::string_view> option_value(std::span<const std::string_view> args, std::size_t& i,
                                             std::string_view name) {
    const std::string joined = std::string(name) + "=";
    if (args[i] == name && i + 1 < args.size()) return args[++i];
    if (args[i].starts_with(joined)) return args[i].substr(joined.size());
    return std::nullopt;
}

std::optional<std::uint16_t> port_number(std::string_view text) {
    unsigned value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size() || text.empty() || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace

int run_command_line(std::span<const std::string_view> args, const Streams& streams,
                     ServeCommand serve_command) {
    // The language is settled first, so that every refusal is in it.
    i18n::Lang lang = i18n::Lang::En;
    const bool serving = !args.empty() && args[0] == "serve";
    ServeOptions serve_options;
    std::optional<std::string_view> bad_option, bad_language, bad_port;
    for (std::size_t i = 1; i < args.size() && !bad_option && !bad_language; ++i) {
        if (const auto tag = option_value(args, i, "--lang")) {
            if (const auto chosen = i18n::Lang::from_tag(*tag)) {
                lang = *chosen;
            } else {
                bad_language = tag;
            }
        } else if (const auto port = serving ? option_value(args, i, "--port") : std::nullopt) {
            if (const auto number = port_number(*port)) {
                serve_options.port = *number;
            } else if (!bad_port) {
                bad_port = port;
            }
        } else if (const auto folder =
                       serving ? option_value(args, i, "--sandbox") : std::nullopt) {
            serve_options.sandbox = std::filesystem::path(*folder);
        } else {
            bad_option = args[i];
        }
    }
    const auto language = i18n::scope(lang);

    if (args.empty())
        return refuse(streams.err, i18n::localize("shell.cli.no-command", "no command given"));
    std::optional<Command> command;
    if (args[0] == "validate") command = Command::validate;
    if (args[0] == "compute") command = Command::compute;
    if (args[0] == "navigator_questions") command = Command::navigator_questions;
    if (args[0] == "navigator_resolve") command = Command::navigator_resolve;
    if (serving) command = Command::serve;
    if (!command) {
        return refuse(streams.err,
                      i18n::render("shell.cli.unknown-command", "unknown command `{command}`",
                                   {{"command", i18n::Arg::from(shown(args[0]))}}));
    }
    if (bad_option) {
        return refuse(streams.err,
                      i18n::render("shell.cli.unknown-option", "unknown option `{option}`",
                                   {{"option", i18n::Arg::from(shown(*bad_option))}}));
    }
    if (bad_language) {
        return refuse(streams.err, i18n::render("shell.cli.unknown-language",
                                                "unknown language `{tag}`: use en or fr",
                                                {{"tag", i18n::Arg::from(shown(*bad_language))}}));
    }
    if (bad_port) {
        return refuse(streams.err,
                      i18n::render("shell.cli.bad-port",
                                   "invalid port `{port}`: use a number from 0 to 65535",
                                   {{"port", i18n::Arg::from(shown(*bad_port))}}));
    }
    return dispatch(*command, args, serve_options, streams, serve_command);
}

}  // namespace sorvelt::shell
