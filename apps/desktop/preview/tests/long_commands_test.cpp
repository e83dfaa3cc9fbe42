// Long computations over loopback: more of them than the server takes at
// once are refused at once with the reason, while the page can still ask
// its cheap commands and cancel; and a client that goes away while its
// computation runs cancels the computation's job, and no other, whatever
// ids the clients give their jobs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/raw_connection.hpp"
#include "core/base/processor_time.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::preview::testing {
namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A simulation that runs for minutes unless it is cancelled, or one of
// the replications given (a million take some seconds).
std::string long_compute(const std::string& job_id, std::uint64_t replications = 100'000'000) {
    ComputeRequest request;
    request.method_id = "pharma-dose-escalation-tite-crm";
    request.target = InferenceTarget::power;
    request.values.set("participants", 24);
    request.seed = 1;
    request.simulation = SimulationSpec{replications, std::nullopt};
    return R"({"request":)" + json::to_compact(request) + R"(,"jobId":")" + job_id + R"("})";
}

// The command sent whole on a connection of its own, its answer not waited for.
std::unique_ptr<RawConnection> sent_command(const PreviewFixture& server,
                                            const std::string& command, const std::string& body) {
    auto connection = std::make_unique<RawConnection>(server.port());
    connection->send_text("POST /__preview/" + command + " HTTP/1.1\r\nHost: 127.0.0.1:" +
                          std::to_string(server.port()) + "\r\nX-Ulvarn-Token: " + server.token() +
                          "\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body);
    return connection;
}

// The command posted, and its answer if it comes within the seconds.
Exchange posted_within(const PreviewFixture& server, const std::string& command,
                       const std::string& body, int seconds) {
    httplib::Client client = server.client();
    client.set_read_timeout(seconds, 0);
    return exchanged(client.Post(("/__preview/" + command).c_str(),
                                 {{"X-Ulvarn-Token", server.token()}}, body, "application/json"));
}

bool eventually(const std::function<bool()>& holds, std::chrono::seconds within) {
    const auto end = Clock::now() + within;
    while (!holds()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(PreviewLongCommands, PastWhatThePoolTakesLongCommandsAreRefusedAndACancelIsStillAnswered) {
    constexpr std::size_t pool_threads = 2;
    constexpr std::size_t taken = PreviewServer::tasks_per_pool_thread * pool_threads;
    allow_open_files(4096);
    PreviewFixture server(PreviewFixture::Mode::plain, pool_threads);

    std::vector<std::unique_ptr<RawConnection>> jobs;
    for (std::size_t i = 0; i < taken; ++i) {
        jobs.push_back(sent_command(server, "compute", long_compute("long-" + std::to_string(i))));
        const std::string id = "long-" + std::to_string(i);
        ASSERT_TRUE(
            eventually([&] { return server.state().jobs.holds(id); }, std::chrono::seconds(30)))
            << id;
    }
    // Every long one runs until it is cancelled, so that an answer that
    // waited for one of them to end would come only once they no longer all
    // run.
    const auto all_long_ones_run = [&] {
        for (std::size_t i = 0; i < taken; ++i)
            if (!server.state().jobs.holds("long-" + std::to_string(i))) return false;
        return true;
    };
    // One more is answered at once, and runs nothing.
    const auto refused_at = Clock::now();
    const Exchange refused = posted_within(server, "compute", long_compute("beyond"), 10);
    EXPECT_EQ(refused.status, 503) << refused;
    EXPECT_EQ(refused.body, "the server is busy: " + std::to_string(taken) +
                                " long commands are running or waiting, as many as it takes at once; send this "
                                "one again once one of them has ended");
    EXPECT_TRUE(all_long_ones_run()) << "refused after " << milliseconds_since(refused_at) << " ms";
    EXPECT_FALSE(server.state().jobs.holds("beyond"));

    // More at once than the server has threads: before, each held one until
    // its work was done, and nothing else was answered.
    std::vector<std::unique_ptr<RawConnection>> flood;
    for (std::size_t i = 0; i < PreviewServer::max_connections + 88; ++i)
        flood.push_back(sent_command(server, "compute", long_compute("flood-" + std::to_string(i))));
    // The page's cheap commands and its cancels are answered meanwhile, in
    // milliseconds; ten seconds is a ceiling for a loaded machine, where
    // behind the flood they waited for work of minutes.
    EXPECT_EQ(posted_within(server, "engine_version", "{}", 10), (Exchange{200, R"("2.0.1")"}));
    std::vector<double> cancels;
    for (int round = 0; round < 5; ++round) {
        const auto sent = Clock::now();
        EXPECT_EQ(posted_within(server, "cancel_compute", R"({"jobId":"not-running"})", 10),
                  (Exchange{200, "null"}));
        cancels.push_back(milliseconds_since(sent));
    }
    for (std::size_t i = 0; i < flood.size(); ++i) {
        const std::string answer = flood[i]->answer(std::chrono::seconds(30));
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 503")) << "flood-" << i << ": " << answer.substr(0, 200);
    }
    EXPECT_TRUE(server.state().jobs.holds("long-1"));
    EXPECT_FALSE(server.state().jobs.holds("flood-0"));
    const auto sent = Clock::now();
    EXPECT_EQ(posted_within(server, "cancel_compute", R"({"jobId":"long-0"})", 10),
              (Exchange{200, "null"}));
    cancels.push_back(milliseconds_since(sent));
    std::cout << taken << " long computations under way: cancels answered in a median "
              << median(cancels) << " ms, at most "
              << *std::max_element(cancels.begin(), cancels.end()) << " ms\n";

    // The cancelled one ends as cancelled and gives its place back.
    const std::string first = jobs[0]->answer(std::chrono::seconds(60));
    EXPECT_TRUE(first.starts_with("HTTP/1.1 422")) << first;
    EXPECT_TRUE(first.ends_with(R"({"kind":"cancelled"})")) << first;
    ASSERT_TRUE(
        eventually([&] { return !server.state().jobs.holds("long-0"); }, std::chrono::seconds(30)));
    jobs[0] = sent_command(server, "compute", long_compute("again"));
    EXPECT_TRUE(
        eventually([&] { return server.state().jobs.holds("again"); }, std::chrono::seconds(30)));

    for (std::size_t i = 1; i < taken; ++i)
        EXPECT_EQ(
            post(server, "cancel_compute", R"({"jobId":"long-)" + std::to_string(i) + R"("})"),
            (Exchange{200, "null"}));
    EXPECT_EQ(post(server, "cancel_compute", R"({"jobId":"again"})"), (Exchange{200, "null"}));
    EXPECT_TRUE(eventually([&] { return server.state().jobs.empty(); }, std::chrono::seconds(60)));
}

TEST(PreviewLongCommands, AClientThatGoesAwayCancelsItsJob) {
    PreviewFixture server(PreviewFixture::Mode::plain, 2);
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (int i = 0; i < 4; ++i) {
        const std::string id = "dropped-" + std::to_string(i);
        clients.push_back(sent_command(server, "compute", long_compute(id)));
        ASSERT_TRUE(
            eventually([&] { return server.state().jobs.holds(id); }, std::chrono::seconds(30)))
            << id;
    }
    // One client stays: its job runs on. Of those that go, one job runs and
    // two wait for the pool.
    const auto closed = Clock::now();
    clients.resize(1);
    EXPECT_TRUE(eventually(
        [&] {
            return !server.state().jobs.holds("dropped-1") &&
                   !server.state().jobs.holds("dropped-2") &&
                   !server.state().jobs.holds("dropped-3");
        },
        std::chrono::seconds(10)));
    std::cout << "jobs of the clients gone ended " << milliseconds_since(closed)
              << " ms after they closed\n";
    EXPECT_TRUE(server.state().jobs.holds("dropped-0"));
    EXPECT_EQ(post(server, "cancel_compute", R"({"jobId":"dropped-0"})"), (Exchange{200, "null"}));
    const std::string kept = clients[0]->answer(std::chrono::seconds(60));
    EXPECT_TRUE(kept.ends_with(R"({"kind":"cancelled"})")) << kept;
}

// Two clients that give their computations one id: the one that goes away
// stops its own job, and the other's runs on to its answer.
TEST(PreviewLongCommands, AClientThatGoesAwayStopsOnlyItsOwnJobUnderAnIdItShares) {
    PreviewFixture server(PreviewFixture::Mode::plain, 2);
    auto leaving = sent_command(server, "compute", long_compute("shared"));
    ASSERT_TRUE(eventually([&] { return server.state().jobs.count("shared") == 1; }, std::chrono::seconds(30)));
    auto staying = sent_command(server, "compute", long_compute("shared", 1'000'000));
    ASSERT_TRUE(eventually([&] { return server.state().jobs.count("shared") == 2; }, std::chrono::seconds(30)));

    const auto closed = Clock::now();
    leaving.reset();
    EXPECT_TRUE(eventually([&] { return server.state().jobs.count("shared") == 1; }, std::chrono::seconds(10)));
    std::cout << "the job of the client gone ended " << milliseconds_since(closed) << " ms after it closed\n";
    EXPECT_FALSE(staying->readable(std::chrono::milliseconds(0))) << "the staying client's job ended first";
    // A ceiling for a loaded machine: its million replications take 8 s
    // on two quiet processors.
    const std::string answer = staying->answer(std::chrono::seconds(300));
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 300);
    EXPECT_NE(answer.find(R"("method_id":"pharma-dose-escalation-tite-crm")"), std::string::npos) << answer.substr(0, 300);
    EXPECT_TRUE(server.state().jobs.empty());
}

// As many clients as the server takes, all under one id, all going away:
// every job stops, and the server then ends at once.
TEST(PreviewLongCommands, ClientsSharingOneIdThatAllGoAwayLeaveTheServerIdleAndItEndsAtOnce) {
    constexpr std::size_t pool_threads = 2;
    constexpr std::size_t taken = PreviewServer::tasks_per_pool_thread * pool_threads;
    auto server = std::make_unique<PreviewFixture>(PreviewFixture::Mode::plain, pool_threads);
    std::vector<std::unique_ptr<RawConnection>> clients;
    for (std::size_t i = 0; i < taken; ++i)
        clients.push_back(sent_command(*server, "compute", long_compute("one-id")));
    ASSERT_TRUE(eventually([&] { return server->state().jobs.count("one-id") == taken; }, std::chrono::seconds(30)));

    // What the process spends, over all its threads, until every job has
    // stopped at its next look at the cancel (a tenth of a second apart,
    // each simulation on every processor at hand: 0.07 s of processor time
    // on two, 0.8 s on fifteen), and then until the server has ended: a busy
    // machine does not stretch it.
    const auto closed = Clock::now();
    const double running = processor_seconds();
    clients.clear();
    EXPECT_TRUE(eventually([&] { return server->state().jobs.empty(); }, std::chrono::seconds(60)));
    const double idle_after = milliseconds_since(closed);
    const double stopping = processor_seconds() - running;
    EXPECT_LT(stopping, 0.5 * processors_at_hand());
    const auto ending = Clock::now();
    const double idle = processor_seconds();
    server.reset();
    const double ended_after = milliseconds_since(ending);
    const double ending_cost = processor_seconds() - idle;
    EXPECT_LT(ending_cost, 1.0);
    std::cout << taken << " clients under one id gone: idle after " << idle_after << " ms ("
              << 1e3 * stopping << " ms of processor time), ended " << ended_after << " ms later ("
              << 1e3 * ending_cost << " ms)\n";
}

}  // namespace
}  // namespace sorvelt::preview::testing
