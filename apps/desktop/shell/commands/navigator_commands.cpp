// The design navigator's two commands, in the interface language: the
// questions of the routing table, and the resolution of a user's answers
// with the catalogue answering as the navigator's registry. A navigator
// error is answered as its message, plain text.

#include "apps/desktop/shell/commands/bodies.hpp"
#include "core/navigator/requests.hpp"

namespace sorvelt::shell::commands {

Answer navigator_questions(const Context& ctx, const Arguments&) {
    const auto guard = i18n::scope(ctx.state.language.get());
    return json_answer(navigator::questions());
}

Answer navigator_resolve(const Context& ctx, const Arguments& args) {
    const auto answers = args.required<Answers>("answers");
    if (!answers) return failure(answers.error());
    const auto guard = i18n::scope(ctx.state.language.get());
    const auto resolution = navigator::resolve(ctx.services.catalogue(), *answers);
    if (!resolution) return failure(resolution.error().message);
    return json_answer(*resolution);
}

}  // namespace sorvelt::shell::commands
