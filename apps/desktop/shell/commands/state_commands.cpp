// The synchronous commands that change the shell's own values: a job's
// cancel flag, the unsaved-work flag, the interface language and the menu
// state and channel.

#include "apps/desktop/shell/commands/bodies.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::shell::commands {

Answer cancel_compute(const Context& ctx, const Arguments& args) {
    const auto job_id = args.required<std::string>("jobId");
    if (!job_id) return failure(job_id.error());
    // A job that is not running (finished, never started, mistyped) is no
    // error: nothing changes.
    ctx.state.jobs.cancel(*job_id);
    return null_answer();
}

Answer set_unsaved(const Context& ctx, const Arguments& args) {
    const auto unsaved = args.required<bool>("unsaved");
    if (!unsaved) return failure(unsaved.error());
    ctx.state.unsaved.store(*unsaved);
    return null_answer();
}

Answer set_language(const Context& ctx, const Arguments& args) {
    const auto tag = args.required<std::string>("language");
    if (!tag) return failure(tag.error());
    const auto lang = i18n::Lang::from_tag(*tag);
    if (!lang) {
        const auto guard = i18n::scope(ctx.state.language.get());
        return failure(i18n::render("shell.language.unknown",
                                    "`{language}` is not a language of this build",
                                    {{"language", i18n::Arg::from(*tag)}}));
    }
    ctx.state.language.set(*lang);
    // The menu is labelled anew in the new language, from the last state the
    // front end sent; a menu that cannot be rebuilt leaves the language
    // changed all the same.
    if (ctx.services.menu != nullptr) ctx.services.menu->rebuild();
    return null_answer();
}

Answer menu_state(const Context& ctx, const Arguments& args) {
    auto state = args.required<MenuState>("state");
    if (!state) return failure(state.error());
    ctx.state.menu.store(*state);
    if (ctx.services.menu != nullptr) {
        const auto guard = i18n::scope(ctx.state.language.get());
        menu_channel::apply(ctx.services.menu->items(), *state);
    }
    return null_answer();
}

Answer menu_events(const Context& ctx, const Arguments& args) {
    auto channel = args.channel("channel");
    if (!channel) return failure(channel.error());
    ctx.state.menu.register_channel(std::move(*channel));
    return null_answer();
}

}  // namespace sorvelt::shell::commands
