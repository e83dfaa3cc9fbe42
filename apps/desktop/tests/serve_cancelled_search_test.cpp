// A group-sequential design asked of `ulvarn serve` for a target power a hair
// above its level, and cancelled as soon as it is sent, has ended within a
// second of the server's processor time after the cancel: with its answer,
// or as cancelled. At 1e-12 above a two-sided 0.05 (and with four
// modifiers, 3.6e-14 above 1.0588 %) the fixed drift came out 0, and the
// search for the design drift doubled the top of a range that started
// there, before any power was evaluated and so out of reach of the cancel:
// it ran on until the server was killed.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <future>
#include <iostream>
#include <string>
#include <thread>

#include "apps/desktop/tests/child_program.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using compute_command::asking;

struct Answered {
    int status = -1;
    std::string body;
};

Answered posted(const ServedAt& served, const std::string& command, const std::string& body) {
    httplib::Client client("127.0.0.1", served.port);
    client.set_read_timeout(30, 0);
    const auto answer = client.Post(("/__preview/" + command).c_str(),
                                    {{"X-Ulvarn-Token", served.token}}, body, "application/json");
    return answer ? Answered{answer->status, answer->body} : Answered{};
}

TEST(ServeCancelledSearch, ADesignJustAboveTheLevelEndsWithinASecondOfItsCancel) {
    const std::vector<std::string_view> looks = {"group_sequential"};
    const double level = 0.010588;
    struct Case {
        const char* name;
        ComputeRequest request;
    };
    const std::vector<Case> cases = {
        {"1e-12 above a two-sided 0.05",
         asking("means-two-sample-pooled", InferenceTarget::sample_size,
                RawValues().set("difference", 0.5).set("power_target", 0.050000000001), looks)},
        {"four modifiers, 3.6e-14 above 1.0588 %",
         asking("means-two-sample-pooled", InferenceTarget::sample_size,
                RawValues()
                    .set("difference", 0.5)
                    .set("alpha", level)
                    .set("power_target", level + 3.6e-14),
                {"group_sequential", "dropout", "allocation", "nonadherence"})},
    };

    RunningUlvarn server({"serve"}, {});
    const ServedAt served = server.served_at(30s);
    ASSERT_GT(served.port, 0) << served.address;
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = "near-level-" + std::to_string(job++);
        const std::string body =
            R"({"request":)" + json::to_compact(c.request) + R"(,"jobId":")" + id + R"("})";
        std::future<Answered> answer =
            std::async(std::launch::async, [&] { return posted(served, "compute", body); });
        // The cancel is sent again until the job has been registered to take
        // it; a minute is a ceiling for a loaded machine, never a pace.
        const std::string cancel = R"({"jobId":")" + id + R"("})";
        const auto cancelled = Clock::now();
        const double running = server.processor_seconds();
        while (answer.wait_for(20ms) != std::future_status::ready && Clock::now() - cancelled < 60s)
            EXPECT_EQ(posted(served, "cancel_compute", cancel).status, 200);
        ASSERT_EQ(answer.wait_for(0s), std::future_status::ready)
            << "still running a minute after its cancel";
        const double ending = server.processor_seconds() - running;
        EXPECT_LT(ending, 1.0) << "the server's processor time after the cancel";
        std::cout << "ended " << std::chrono::duration<double>(Clock::now() - cancelled).count()
                  << " s after its cancel, in " << ending << " s of processor time\n";
        const Answered got = answer.get();
        if (got.status == 422) {
            EXPECT_EQ(got.body, R"({"kind":"cancelled"})");
        } else {
            EXPECT_EQ(got.status, 200) << got.body;
            EXPECT_NE(got.body.find(R"("axis_id":"participants_per_arm","stage":"analysed","value":5,)"),
                      std::string::npos)
                << got.body.substr(0, 400);
        }
    }
    EXPECT_EQ(server.stop(SIGTERM, 20s), 0);
}

}  // namespace
}  // namespace sorvelt::shell::testing
