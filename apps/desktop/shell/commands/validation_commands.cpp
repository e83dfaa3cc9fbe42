// The validation commands: the published examples of one method rerun on
// the pool for blocking work, each judged in the command's language.

#include "apps/desktop/shell/commands/bodies.hpp"
#include "apps/desktop/shell/err_json.hpp"
#include "apps/desktop/shell/stopped_work.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell::commands {

void method_validation(const Context& ctx, const Arguments& args, Reply reply) {
    auto method_id = args.required<std::string>("methodId");
    if (!method_id) return reply(failure(method_id.error()));
    const auto language = args.optional<std::string>("language");
    if (!language) return reply(failure(language.error()));
    const i18n::Lang lang = command_language(*language, ctx.state.language);
    ctx.services.pool->submit([catalogue = ctx.services.catalogue, command = args.command(), lang,
                               method_id = std::move(*method_id),
                               reply = std::move(reply)]() mutable {
        reply(guarded(command, [&] {
            const auto guard = i18n::scope(lang);
            return computed(catalogue().method_validation(method_id));
        }));
    });
}

}  // namespace sorvelt::shell::commands
