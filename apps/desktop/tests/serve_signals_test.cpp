// `ulvarn serve` ended as a user ends it, with Ctrl+C (SIGINT) or by SIGTERM
// after it has typeset a report: it exits with status 0 and leaves nothing
// of its own in the temporary folder, even when signalled the moment it
// has printed its address; and it ends at once while long
// computations run, however many of them share one job id.

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>
#include <iostream>
#include <thread>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/child_program.hpp"
#include "core/base/tests/scratch_dir.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell::testing {
namespace {

std::string report_request() {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.values.set("difference", 0.5);
    const std::string result = json::to_compact(*catalogue().compute(request));
    return R"({"request":{"title":"Signals","result":)" + result +
           R"(,"method_title":"Two-sample mean","references":[],"headline":[["Per arm","64"]]}})";
}

TEST(ServeSignals, AnInterruptedServerEndsWithStatusZeroAndRemovesItsTypesetterFolder) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const ::sorvelt::testing::ScratchDir temporary;
        RunningUlvarn server({"serve"}, {"TMPDIR=" + temporary.path().string()});
        const ServedAt served = server.served_at(std::chrono::seconds(30));
        ASSERT_GT(served.port, 0) << served.address;

        httplib::Client client("127.0.0.1", served.port);
        client.set_read_timeout(60, 0);
        const auto pages = client.Post("/__preview/preview_report", {{"X-Ulvarn-Token", served.token}},
                                       report_request(), "application/json");
        ASSERT_TRUE(pages && pages->status == 200) << (pages ? pages->body : "no answer");
        const auto folders = ::sorvelt::testing::names_in(temporary.path());
        ASSERT_EQ(folders.size(), 1u);
        EXPECT_TRUE(folders.front().starts_with("ulvarn-typst-")) << folders.front();

        EXPECT_EQ(server.stop(signal, std::chrono::seconds(20)), 0) << strsignal(signal);
        EXPECT_TRUE(::sorvelt::testing::names_in(temporary.path()).empty()) << strsignal(signal);
    }
}

// The address is printed a moment before the server's loop runs; a signal
// sent as soon as it is read must still end the server (it used to be lost
// about one time in two).
TEST(ServeSignals, ASignalSentAsSoonAsTheAddressIsPrintedEndsTheServer) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        RunningUlvarn server({"serve"}, {});
        ASSERT_GT(server.served_at(std::chrono::seconds(30)).port, 0);
        ASSERT_EQ(server.stop(SIGTERM, std::chrono::seconds(10)), 0) << "attempt " << attempt;
    }
}

TEST(ServeSignals, ATerminatedServerStopsEveryRunningJobEvenUnderOneIdAndEndsAtOnce) {
    RunningUlvarn server({"serve"}, {});
    const ServedAt served = server.served_at(std::chrono::seconds(30));
    ASSERT_GT(served.port, 0) << served.address;
    // Simulations that run for minutes unless they are cancelled.
    ComputeRequest request;
    request.method_id = "pharma-dose-escalation-tite-crm";
    request.target = InferenceTarget::power;
    request.values.set("participants", 24);
    request.seed = 1;
    request.simulation = SimulationSpec{100'000'000, std::nullopt};
    const std::string body = R"({"request":)" + json::to_compact(request) + R"(,"jobId":"one-id"})";
    std::vector<std::thread> clients;
    for (int i = 0; i < 4; ++i) {
        clients.emplace_back([&] {
            httplib::Client client("127.0.0.1", served.port);
            client.set_read_timeout(120, 0);
            (void)client.Post("/__preview/compute", {{"X-Ulvarn-Token", served.token}}, body, "application/json");
        });
    }
    // Long enough for each to have started.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const auto signalled = std::chrono::steady_clock::now();
    const double running = server.processor_seconds();
    EXPECT_EQ(server.stop(SIGTERM, std::chrono::seconds(20)), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();
    // What the server spent from the signal to its end, over all its
    // threads, each simulation stopping within its next look at the cancel.
    const double ending = server.processor_seconds() - running;
    EXPECT_LT(ending, 2.0);
    std::cout << "four jobs under one id: ended " << seconds << " s after SIGTERM, in " << ending
              << " s of processor time\n";
    for (std::thread& client : clients)
        client.join();
}

}  // namespace
}  // namespace sorvelt::shell::testing
