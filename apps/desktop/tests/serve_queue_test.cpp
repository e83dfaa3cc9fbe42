// `cancel_compute` and the cheap commands answer at once however many
// catalogue calls wait before them: the catalogue's rows are written once
// for each language and handed out again, where each call used to render
// them anew on the main thread (30 to 110 ms each), so that a cancel sent
// behind 100 of them waited 2.7 to 12 s and `engine_version` behind 200 of
// them 3.8 to 11 s. Each catalogue call of the queue still answers the rows
// of its own language. What is bounded is the server's processor time
// while the cheap command waits, which a busy machine does not stretch:
// those waits were the main thread's rendering, 2.7 s of it at the least,
// where the whole queue now takes the server 0.1 s.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>
#include <vector>

#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::shell::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int queued = 200;
constexpr double bound_seconds = 1.0;

struct Answered {
    int status = -1;
    std::string body;
};

class Served {
public:
    Served() : program_({"serve"}, {}), at_(program_.served_at(60s)) {}
    int port() const { return at_.port; }
    Answered command(const std::string& name, const std::string& body) const {
        httplib::Client client("127.0.0.1", at_.port);
        client.set_read_timeout(300, 0);
        const auto answer = client.Post(("/__preview/" + name).c_str(),
                                        {{"X-Ulvarn-Token", at_.token}}, body, "application/json");
        return answer ? Answered{answer->status, answer->body} : Answered{};
    }
    int stop() { return program_.stop(SIGTERM, 20s); }
    double processor_seconds() const { return program_.processor_seconds(); }

private:
    RunningUlvarn program_;
    ServedAt at_;
};

std::string in_language(int i) {
    return i % 2 == 0 ? R"({"language":"en"})" : R"({"language":"fr"})";
}

TEST(ServeQueue, CheapCommandsAnswerAtOnceBehindAQueueOfCatalogueCalls) {
    Served server;
    ASSERT_GT(server.port(), 0);
    // The rows as a lone call answers them, once the program has started.
    const Answered english = server.command("catalogue", in_language(0));
    const Answered french = server.command("catalogue", in_language(1));
    ASSERT_EQ(english.status, 200);
    ASSERT_EQ(french.status, 200);
    ASSERT_NE(english.body, french.body);

    struct Probe {
        const char* command;
        const char* args;
        const char* answer;
    };
    for (const Probe& probe : {Probe{"cancel_compute", R"({"jobId":"none"})", "null"},
                               Probe{"engine_version", "{}", R"("2.0.1")"}}) {
        std::vector<Answered> answers(queued);
        std::atomic<int> sent = 0;
        std::vector<std::thread> callers;
        for (int i = 0; i < queued; ++i) {
            callers.emplace_back([&, i] {
                ++sent;
                answers[i] = server.command("catalogue", in_language(i));
            });
        }
        // Every call sent, and a moment for them to reach the server.
        while (sent < queued)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(100ms);
        const auto started = Clock::now();
        const double processor_start = server.processor_seconds();
        const Answered cheap = server.command(probe.command, probe.args);
        const double processor = server.processor_seconds() - processor_start;
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        for (std::thread& caller : callers)
            caller.join();
        std::cout << probe.command << " behind " << queued << " catalogue calls: " << waited.count()
                  << " ms, " << 1e3 * processor << " ms of the server's processor time\n";
        EXPECT_EQ(cheap.status, 200) << probe.command;
        EXPECT_EQ(cheap.body, probe.answer) << probe.command;
        EXPECT_LT(processor, bound_seconds) << probe.command;
        for (int i = 0; i < queued; ++i) {
            EXPECT_EQ(answers[i].status, 200) << i;
            EXPECT_TRUE(answers[i].body == (i % 2 == 0 ? english.body : french.body))
                << "call " << i;
        }
    }
    EXPECT_EQ(server.stop(), 0);
}

}  // namespace
}  // namespace sorvelt::shell::testing
