#include "apps/desktop/shell/command_handler.hpp"

#include <atomic>
#include <memory>

#include "apps/desktop/shell/call_arguments.hpp"
#include "apps/desktop/shell/stopped_work.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

// The arguments object, read from its text where the bridge gave that.
std::expected<json::Value, std::string> read_arguments(
    std::variant<json::Value, ArgumentsText> args) {
    if (auto* text = std::get_if<ArgumentsText>(&args)) return call_arguments(text->text);
    return std::move(std::get<json::Value>(args));
}

}  // namespace

void CommandHandler::handle(Call call) const {
    // What the handler and the bodies refuse before their work (an unknown
    // name, an argument that does not read) is in the interface language.
    const i18n::Lang interface = context_.state.language.get();
    const auto language = i18n::scope(interface);
    const Command* command = find_command(call.command);
    if (command != nullptr && command->pooled != nullptr) {
        // Everything from the reading of the arguments on, and the freeing
        // of them, happens on the pool: the main thread only hands it over.
        context_.services.pool->submit([context = context_, command, interface,
                                        call = std::move(call)]() mutable {
            const auto language = i18n::scope(interface);
            const auto args = read_arguments(std::move(call.args));
            if (!args) return call.reply(failure(args.error()));
            const Arguments arguments(command->name, *args, call.channels,
                                      std::move(call.job_flag));
            call.reply(guarded(command->name, [&] { return command->pooled(context, arguments); }));
        });
        return;
    }
    // A text is read before the command is looked up, as a bridge that
    // reads it itself refuses it.
    const auto read = read_arguments(std::move(call.args));
    if (!read) return call.reply(failure(read.error()));
    if (command == nullptr) {
        call.reply(
            failure(i18n::render("shell.bridge.unknown-command", "Command {command} not found",
                                 {{"command", i18n::Arg::from(call.command)}})));
        return;
    }
    const Arguments args(command->name, *read, call.channels, std::move(call.job_flag));
    if (command->sync != nullptr) {
        call.reply(guarded(command->name, [&] { return command->sync(context_, args); }));
        return;
    }
    // A task body hands the reply on; should it throw before its work is
    // under way, the call is answered here, and only once whatever happens.
    struct Once {
        Reply reply;
        std::atomic<bool> answered{false};
        void answer(Answer a) {
            if (!answered.exchange(true)) reply(std::move(a));
        }
    };
    auto once = std::make_shared<Once>(std::move(call.reply));
    try {
        command->task(context_, args, [once](Answer answer) { once->answer(std::move(answer)); });
    } catch (const std::exception& error) {
        once->answer(failure(stopped_text(command->name, error.what())));
    }
}

}  // namespace sorvelt::shell
