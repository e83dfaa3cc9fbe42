#pragma once
// Report previews take turns on the pool for blocking work. The front end
// asks for a preview on every change of the report dialog and uses only the
// answer of its latest one; the typesetter draws one document at a time.
// Were every preview handed to the pool, a burst of changes would hold its
// threads waiting for the typesetter while computations queued behind them.
// So at most one preview is drawn at a time, on one thread of the pool; a
// preview asked for meanwhile waits, and a waiting preview that a newer one
// replaces is answered at once, without being drawn, that a newer preview
// replaced it.

#include <functional>
#include <mutex>
#include <optional>

#include "apps/desktop/shell/answer.hpp"
#include "apps/desktop/shell/blocking_pool.hpp"
#include "core/i18n/lang.hpp"

namespace sorvelt::shell {

class PreviewLane {
public:
    using Work = std::move_only_function<Answer()>;

    // Hands work to pool when no preview is being drawn, else makes it the
    // one waiting. Each preview is answered once through its reply: with
    // its work's answer, or, when replaced while waiting, with the rendered
    // sentence in lang. Work must not throw. The lane must outlive the
    // pool's threads.
    void submit(BlockingPool& pool, Work work, Reply reply, i18n::Lang lang);

private:
    struct Preview {
        Work work;
        Reply reply;
        i18n::Lang lang;
    };
    // Draws preview, then every preview that waits by then, on the calling
    // pool thread.
    void draw(Preview preview);

    std::mutex mutex_;
    bool drawing_ = false;
    std::optional<Preview> waiting_;
};

}  // namespace sorvelt::shell
