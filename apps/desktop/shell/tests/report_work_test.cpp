// The report work on the pool for blocking work: previews drawn one at a
// time, a waiting preview replaced by a newer one answered at once, the
// pool's other threads left to computations; and the validation counts of
// a method run once for previews and afresh for exports.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <latch>

#include "apps/desktop/shell/reports/method_evidence.hpp"
#include "apps/desktop/shell/reports/preview_lane.hpp"
#include "core/catalogue/tests/example_kernel.hpp"
#include "core/i18n/lang.hpp"
#include "report/report_input.hpp"

namespace sorvelt::shell {
namespace {

using namespace std::chrono_literals;

// A preview whose answer can be awaited.
struct Pending {
    std::promise<Answer> promise;
    std::future<Answer> future = promise.get_future();

    Reply reply() {
        return [this](Answer answer) { promise.set_value(std::move(answer)); };
    }
    bool ready() const { return future.wait_for(0s) == std::future_status::ready; }
    std::string got() {
        if (future.wait_for(10s) != std::future_status::ready) return "no answer";
        const Answer answer = future.get();
        return answer ? "answer " + *answer : "failure " + answer.error();
    }
};

TEST(PreviewLane, OnePreviewIsDrawnAtATimeAndOnlyTheNewestWaitingOneFollows) {
    // Declared before the pool, whose threads end first.
    Pending first, second, third, fourth, fifth, computation;
    PreviewLane lane;
    BlockingPool pool(2);
    std::latch drawing(1), release(1);
    std::atomic<int> drawn_at_once{0}, most_at_once{0};
    const auto work = [&](std::string name, bool hold) {
        return [&, name, hold]() -> Answer {
            most_at_once = std::max(most_at_once.load(), ++drawn_at_once);
            if (hold) {
                drawing.count_down();
                release.wait();
            }
            --drawn_at_once;
            return name;
        };
    };
    lane.submit(pool, work("first", true), first.reply(), i18n::Lang::En);
    drawing.wait();
    lane.submit(pool, work("second", false), second.reply(), i18n::Lang::En);
    lane.submit(pool, work("third", false), third.reply(), i18n::Lang::Fr);
    lane.submit(pool, work("fourth", false), fourth.reply(), i18n::Lang::En);
    // Replaced while waiting: answered at once, in its own language.
    EXPECT_EQ(second.got(), "failure a newer preview replaced this one");
    EXPECT_EQ(third.got(), "failure un aperçu plus récent a remplacé celui-ci");
    EXPECT_FALSE(fourth.ready());

    // The pool's other thread is free for a computation meanwhile.
    pool.submit([reply = computation.reply()]() mutable { reply(std::string("computed")); });
    EXPECT_EQ(computation.got(), "answer computed");

    release.count_down();
    EXPECT_EQ(first.got(), "answer first");
    EXPECT_EQ(fourth.got(), "answer fourth");
    EXPECT_EQ(most_at_once.load(), 1);

    // With none drawing, the next preview is drawn at once.
    lane.submit(pool, work("fifth", false), fifth.reply(), i18n::Lang::En);
    EXPECT_EQ(fifth.got(), "answer fifth");
}

TEST(MethodEvidence, PreviewsRunAMethodsExamplesOnceAndExportsEveryTime) {
    auto kernel = std::make_unique<catalogue_testing::ZKernel>("test-z", "M1");
    kernel->examples.push_back(catalogue_testing::z_fixture("off-by-one", "n", 525, 0));
    const catalogue_testing::ZKernel& z = *kernel;
    const Ulvarn facade =
        catalogue_testing::facade_of(catalogue_testing::methods_of(std::move(kernel)));
    const auto runs = [&] { return z.example_languages.size(); };
    const auto counts = [](const std::optional<report::ReportEvidence>& e) {
        return e ? e->engine + " " + std::to_string(e->reproduced) + "/" +
                       std::to_string(e->examples)
                 : std::string("none");
    };

    EvidenceCache cache;
    EXPECT_EQ(counts(cache.evidence(facade, "test-z", "2.0.1")), "2.0.1 1/2");
    const std::size_t after_first = runs();
    // The stored counts, under the engine the caller names.
    EXPECT_EQ(counts(cache.evidence(facade, "test-z", "2.0.0")), "2.0.0 1/2");
    EXPECT_EQ(runs(), after_first);
    EXPECT_EQ(counts(fresh_evidence(facade, "test-z", "2.0.1")), "2.0.1 1/2");
    EXPECT_GT(runs(), after_first);

    EXPECT_EQ(counts(cache.evidence(facade, "test-absent", "2.0.1")), "none");
    EXPECT_EQ(counts(fresh_evidence(facade, "test-absent", "2.0.1")), "none");
}

}  // namespace
}  // namespace sorvelt::shell
