// Eight clients each send 2000 compute requests at once over loopback, while
// a ninth keeps asking a synchronous command: every computation must be
// answered, each with the result of its own request (the requests differ, so
// a mixed-up answer shows), within a bound of processor time, and the main
// thread, which answers the synchronous commands and hands each computation
// to the pool, must stay free while the pool computes. The throughput and
// the latencies are printed for the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "core/base/processor_time.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::preview::testing {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int clients = 8;
constexpr int requests_per_client = 2000;
constexpr int distinct_requests = 400;

std::string request_json(int k) {
    ComputeRequest request;
    request.method_id = "means-two-sample-pooled";
    request.target = InferenceTarget::power;
    request.values.values["difference"] = ParamValue::real(0.2 + 0.002 * k);
    request.values.values["participants_per_arm"] = ParamValue::integer(20 + k % 50);
    return json::to_compact(request);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

TEST(PreviewLoad, EightClientsEachComputeTwoThousandRequestsAndEveryAnswerIsItsOwn) {
    PreviewFixture server;
    std::vector<std::string> requests, expected;
    const double computing = processor_seconds();
    for (int k = 0; k < distinct_requests; ++k) {
        requests.push_back(request_json(k));
        const auto result =
            shell::catalogue().compute(*json::from_text<ComputeRequest>(requests.back()));
        ASSERT_TRUE(result.has_value()) << requests.back();
        expected.push_back(json::to_compact(*result));
    }
    const double one_computation = (processor_seconds() - computing) / distinct_requests;

    std::vector<std::vector<double>> latencies(clients);
    std::vector<int> mismatches(clients, 0);
    std::atomic<bool> loading = true;
    std::vector<double> sync_latencies;
    const auto started = Clock::now();
    const double processor_start = processor_seconds();
    const double main_start = server.main_thread_processor_seconds();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client = server.client();
            client.set_keep_alive(true);
            for (int j = 0; j < requests_per_client; ++j) {
                const int k = (c * 131 + j * 7) % distinct_requests;
                const std::string body = R"({"request":)" + requests[k] + R"(,"jobId":"c)" +
                                         std::to_string(c) + "-" + std::to_string(j) + "\"}";
                const auto sent = Clock::now();
                const auto answer =
                    client.Post("/__preview/compute", {{"X-Ulvarn-Token", server.token()}}, body,
                                "application/json");
                latencies[c].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (!answer || answer->status != 200 || answer->body != expected[k])
                    ++mismatches[c];
            }
        });
    }
    std::thread probe([&] {
        httplib::Client client = server.client();
        client.set_keep_alive(true);
        const std::string body = R"({"methodId":"means-two-sample-pooled","modifiers":[]})";
        while (loading.load()) {
            const auto sent = Clock::now();
            const auto answer =
                client.Post("/__preview/effective_schema", {{"X-Ulvarn-Token", server.token()}},
                            body, "application/json");
            sync_latencies.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            EXPECT_TRUE(answer && answer->status == 200);
        }
    });
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    loading = false;
    probe.join();
    const double processor = processor_seconds() - processor_start;
    const double main = server.main_thread_processor_seconds() - main_start;

    std::vector<double> all;
    for (int c = 0; c < clients; ++c) {
        EXPECT_EQ(latencies[c].size(), static_cast<std::size_t>(requests_per_client));
        EXPECT_EQ(mismatches[c], 0) << "client " << c;
        all.insert(all.end(), latencies[c].begin(), latencies[c].end());
    }
    const double throughput = static_cast<double>(all.size()) / seconds;
    const double p99 = percentile(all, 0.99);
    const double sync_p99 = sync_latencies.empty() ? 0.0 : percentile(sync_latencies, 0.99);
    const double calls = static_cast<double>(all.size() + sync_latencies.size());
    std::cout << "compute over loopback: " << all.size() << " requests in " << seconds << " s, "
              << throughput << " per second, median " << percentile(all, 0.5) << " ms, p99 " << p99
              << " ms; effective_schema meanwhile: " << sync_latencies.size()
              << " requests, median "
              << (sync_latencies.empty() ? 0.0 : percentile(sync_latencies, 0.5)) << " ms, p99 "
              << sync_p99 << " ms; " << processor << " s of processor time in all, the main thread "
              << 1e3 * main / calls << " ms a call, where one computation takes "
              << 1e3 * one_computation << " ms\n";
    RecordProperty("throughput_per_second", std::to_string(throughput));
    RecordProperty("p99_ms", std::to_string(p99));
    RecordProperty("sync_p99_ms", std::to_string(sync_p99));
    // Some 5 to 7 s of processor time in all, the clients' with the
    // server's.
    EXPECT_LT(processor, 60.0);
    // The target is 16 ms for a synchronous command, whose medians are 0.5
    // to 2 ms: the main thread spends some 0.025 to 0.04 ms on each call,
    // a busy machine or not.
    EXPECT_LT(main / calls, 0.25e-3);
    EXPECT_TRUE(server.state().jobs.empty());
}

}  // namespace
}  // namespace sorvelt::preview::testing
