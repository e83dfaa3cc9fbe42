#include "apps/desktop/shell/command_handler.hpp"

#include <atomic>
#include <memory>

#include "apps/desktop/shell/stopped_work.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell {

void CommandHandler::handle(Call call) const {
    // What the handler and the bodies refuse before their work (an unknown
    // name, an argument that does not read) is in the interface language.
    const auto language = i18n::scope(context_.state.language.get());
    const Command* command = find_command(call.command);
    if (command == nullptr) {
        call.reply(failure(i18n::render("shell.bridge.unknown-command", "Command {command} not found",
                                        {{"command", i18n::Arg::from(call.command)}})));
        return;
    }
    const Arguments args(command->name, call.args, call.channels, std::move(call.job_flag));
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
