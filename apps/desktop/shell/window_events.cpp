/*
 * Routes close, menu and quit events by the unsaved flag: while it is set, the final action goes
 * to ask_before_discarding as a callback; otherwise closing and quitting clear the recovery files
 * first and go ahead at once.
 */
#include "apps/desktop/shell/window_events.hpp"

#include "apps/desktop/project/recovery.hpp"
#include "apps/desktop/shell/unsaved_prompt.hpp"

namespace sorvelt::shell {
namespace {

void clear_recovery(const Context& ctx) {
    if (const auto folder = ctx.services.files->recovery_dir()) recovery::clear_at(*folder);
}

}  // namespace

bool WindowEvents::close_requested() const {
    if (ctx_.state.unsaved.load()) {
        ask_before_discarding(ctx_, UnsavedKind::leave,
                              [&desktop = desktop_] { desktop.destroy_window(); });
        // False keeps the window open while the question is up; a confirmed answer then closes it
        // through destroy_window, without coming back here.
        return false;
    }
    clear_recovery(ctx_);
    return true;
}

void WindowEvents::menu_chosen(std::string_view id) const {
    if (id == "quit-asking-first") return quit();
    const menu_channel::Store& menu = ctx_.state.menu;
    menu_channel::handle(menu, id, ctx_.state.unsaved.load(), [this, &menu] {
        ask_before_discarding(ctx_, UnsavedKind::new_project,
                              [&menu] { menu.send("project-new"); });
    });
}

void WindowEvents::quit() const {
    if (ctx_.state.unsaved.load()) {
        ask_before_discarding(ctx_, UnsavedKind::quit, [&desktop = desktop_] { desktop.exit(0); });
        return;
    }
    clear_recovery(ctx_);
    desktop_.exit(0);
}

}  // namespace sorvelt::shell
