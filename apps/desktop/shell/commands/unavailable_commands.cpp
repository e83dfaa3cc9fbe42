// The answer of a command whose body this build does not have yet (saving,
// opening and exporting files, and the report preview). It reads no
// argument and changes nothing; the command table names it until the
// command's own body takes its place.

#include "apps/desktop/shell/commands/bodies.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell::commands {
namespace {

std::string unavailable_text(const Context& ctx, std::string_view command) {
    const auto guard = i18n::scope(ctx.state.language.get());
    return i18n::render("shell.command.unavailable",
                        "`{command}` is not available in this build yet",
                        {{"command", i18n::Arg::from(command)}});
}

}  // namespace

Answer unavailable(const Context& ctx, const Arguments& args) {
    return failure(unavailable_text(ctx, args.command()));
}

void unavailable_task(const Context& ctx, const Arguments& args, Reply reply) {
    reply(failure(unavailable_text(ctx, args.command())));
}

}  // namespace sorvelt::shell::commands
