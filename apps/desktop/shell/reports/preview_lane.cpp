/*
 * Draws previews one after another in a single pool task: submit either starts that task or parks
 * the preview in waiting_, and draw loops until nothing is parked. mutex_ guards drawing_ and
 * waiting_, while work and replies run outside it.
 */
#include "apps/desktop/shell/reports/preview_lane.hpp"

#include <utility>

#include "core/i18n/render.hpp"

namespace sorvelt::shell {
namespace {

std::string replaced_text(i18n::Lang lang) {
    const auto guard = i18n::scope(lang);
    return i18n::localize("shell.report.preview-replaced", "a newer preview replaced this one");
}

}  // namespace

void PreviewLane::submit(BlockingPool& pool, Work work, Reply reply, i18n::Lang lang) {
    std::optional<Preview> replaced;
    bool start = false;
    {
        const std::lock_guard lock(mutex_);
        if (drawing_) {
            replaced = std::exchange(waiting_, Preview{std::move(work), std::move(reply), lang});
        } else {
            drawing_ = start = true;
        }
    }
    if (replaced) replaced->reply(failure(replaced_text(replaced->lang)));
    if (start) {
        pool.submit([this, preview = Preview{std::move(work), std::move(reply), lang}]() mutable {
            draw(std::move(preview));
        });
    }
}

void PreviewLane::draw(Preview preview) {
    for (;;) {
        preview.reply(preview.work());
        const std::lock_guard lock(mutex_);
        // Finding waiting_ empty and clearing drawing_ under one lock leaves no gap in which
        // submit could park a preview that no task would pick up.
        if (!waiting_) {
            drawing_ = false;
            return;
        }
        preview = std::move(*waiting_);
        waiting_.reset();
    }
}

}  // namespace sorvelt::shell
