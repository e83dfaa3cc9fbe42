// Clients that send their requests a trickle at a time, or nothing, as the
// preview server meets them over loopback: six hundred connections, each
// opened again as soon as it is cut off, hold no thread a request sent
// whole needs, so that such a request is answered at once meanwhile; and
// each is cut off once the timeout has passed; past the connections that
// may wait, the one that has waited longest makes room. Clients that ask
// for the largest script again and again and never read their answers hold
// at most a share of the threads, and each is cut off within its allowance.
// A head beyond its limit is refused, requests sent back to back on one
// connection are each answered, and a client that waits to be told to go
// on is told.

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "apps/desktop/front_end/embedded_files.hpp"
#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/raw_connection.hpp"
#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::preview::testing {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// How a trickler's connections went: how each one cut off began (its first
// bytes, empty when closed without a word) and how long the first of each
// was open.
struct Cuts {
    std::mutex mutex;
    std::set<std::string> beginnings;
    std::size_t count = 0;
    std::size_t first_generation = 0;
    double first_generation_longest = 0;
    double first_generation_shortest = 1e9;
};

// Connections that each send start, then drip every two seconds; each one
// the server cuts off is opened again, until the end.
class Trickler {
public:
    Trickler(int port, int connections, std::string start, std::string drip)
        : port_(port), start_(std::move(start)), drip_(std::move(drip)), slots_(static_cast<std::size_t>(connections)) {
        for (Slot& slot : slots_) open(slot, true);
        thread_ = std::thread([this] { run(); });
    }
    ~Trickler() {
        running_ = false;
        thread_.join();
    }
    Cuts& cuts() { return cuts_; }
    std::size_t opened() const { return slots_.size(); }

private:
    struct Slot {
        std::unique_ptr<RawConnection> connection;
        Clock::time_point opened;
        bool first;
    };

    void open(Slot& slot, bool first) {
        slot.connection = std::make_unique<RawConnection>(port_);
        slot.opened = Clock::now();
        slot.first = first;
        if (!start_.empty()) slot.connection->send_text(start_);
    }

    void run() {
        auto dripped = Clock::now();
        while (running_) {
            std::vector<pollfd> ready;
            for (const Slot& slot : slots_) ready.push_back({slot.connection->socket(), POLLIN, 0});
            ::poll(ready.data(), ready.size(), 100);
            for (std::size_t i = 0; i < slots_.size(); ++i) {
                if (ready[i].revents == 0) continue;
                Slot& slot = slots_[i];
                const std::string begun = slot.connection->answer(std::chrono::seconds(2)).substr(0, 12);
                {
                    const std::lock_guard lock(cuts_.mutex);
                    cuts_.beginnings.insert(begun);
                    ++cuts_.count;
                    if (slot.first) {
                        const double open = seconds_since(slot.opened);
                        ++cuts_.first_generation;
                        cuts_.first_generation_longest = std::max(cuts_.first_generation_longest, open);
                        cuts_.first_generation_shortest = std::min(cuts_.first_generation_shortest, open);
                    }
                }
                open(slot, false);
            }
            if (!drip_.empty() && Clock::now() - dripped >= std::chrono::seconds(2)) {
                dripped = Clock::now();
                for (Slot& slot : slots_) slot.connection->send_text(drip_);
            }
        }
    }

    const int port_;
    const std::string start_;
    const std::string drip_;
    std::vector<Slot> slots_;
    Cuts cuts_;
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(PreviewSlowClients, SixHundredTricklingConnectionsKeepNoRequestSentWholeWaiting) {
    constexpr int connections = 600;
    allow_open_files(8192);
    PreviewFixture server;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    const std::string command = "POST /__preview/engine_version HTTP/1.1\r\n" + host + "X-Ulvarn-Token: " +
                                server.token() + "\r\nContent-Type: application/json\r\n";
    const struct {
        std::string what;
        std::string start;
        std::string drip;
        std::string cut;  // how a cut-off begins
        bool cut_in_time;  // no later than the timeout (and some slack)
    } cases[] = {
        {"connections that send nothing", "", "", "", true},
        {"a header line every 2 s", "POST /__preview/engine_version HTTP/1.1\r\n" + host, "X-Trickle: a\r\n",
         "HTTP/1.1 408", true},
        {"a body of a declared length, a byte every 2 s", command + "Content-Length: 1000\r\n\r\n", " ",
         "HTTP/1.1 408", true},
        // These take a thread each, 256 at most at once: the rest wait their
        // turn, so that the last are cut off later.
        {"a body in chunks, one byte every 2 s", command + "Transfer-Encoding: chunked\r\n\r\n", "1\r\n \r\n",
         "HTTP/1.1 400", false},
    };
    const double timeout = PreviewServer::connection_timeout_seconds;
    for (const auto& c : cases) {
        const auto opening = Clock::now();
        Trickler trickler(server.port(), connections, c.start, c.drip);
        // Requests sent whole meanwhile, for as long as the first tricklers
        // stay open and a while after the server has cut them off.
        std::vector<double> answered_in;
        std::size_t early = 0;
        const auto started = Clock::now();
        while (seconds_since(started) < timeout + 3) {
            // Before, each answer waited for a thread the tricklers held, which
            // only a cut freed: one sent while the first tricklers have three
            // seconds or more of their timeout left is answered before the
            // server has cut any (as the tricklers see a moment later),
            // however busy the machine.
            const bool before_cuts = seconds_since(opening) < timeout - 3;
            const auto sent = Clock::now();
            const Exchange got = post(server, "engine_version");
            answered_in.push_back(seconds_since(sent));
            EXPECT_EQ(got, (Exchange{200, R"("2.0.1")"})) << c.what;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (before_cuts) {
                ++early;
                const std::lock_guard lock(trickler.cuts().mutex);
                EXPECT_EQ(trickler.cuts().count, 0u)
                    << c.what << ": answered only once the server had cut a trickler off, after "
                    << answered_in.back() << " s";
            }
        }
        const double longest = *std::max_element(answered_in.begin(), answered_in.end());
        std::cout << connections << " clients sending " << c.what << ": " << answered_in.size()
                  << " requests sent whole answered in a median " << median(answered_in) * 1000 << " ms, at most "
                  << longest * 1000 << " ms; " << early << " of them before the first cut was due\n";

        // Every trickler of the first round is cut off, as the case says.
        const auto waited = Clock::now();
        while (seconds_since(waited) < 60) {
            {
                const std::lock_guard lock(trickler.cuts().mutex);
                if (trickler.cuts().first_generation == trickler.opened()) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        Cuts& cuts = trickler.cuts();
        const std::lock_guard lock(cuts.mutex);
        EXPECT_EQ(cuts.first_generation, trickler.opened()) << c.what;
        EXPECT_EQ(cuts.beginnings, std::set<std::string>{c.cut}) << c.what;
        EXPECT_GE(cuts.first_generation_shortest, timeout - 0.5) << c.what;
        if (c.cut_in_time) {
            EXPECT_LT(cuts.first_generation_longest, timeout + 5) << c.what;
        }
        std::cout << "  cut off after " << cuts.first_generation_shortest << " to " << cuts.first_generation_longest
                  << " s, " << cuts.count << " cut off in all\n";
    }
}

// The slow readers connected at once: ULVARN_SLOW_READERS, or 600 (more
// than the server's threads, each of which a reader held for seconds).
int slow_readers() {
    const char* wanted = std::getenv("ULVARN_SLOW_READERS");
    return wanted != nullptr ? std::atoi(wanted) : 600;
}

TEST(PreviewSlowClients, ReadersThatTakeNoneOfTheirAnswersKeepNoCommandWaiting) {
    const int readers = slow_readers();
    allow_open_files(static_cast<rlim_t>(2 * readers + 1024));
    PreviewFixture server;
    const front_end::EmbeddedFile* largest = nullptr;
    for (const front_end::EmbeddedFile& file : front_end::embedded_files())
        if (file.path != "index.html" &&
            (largest == nullptr || file.bytes.size() > largest->bytes.size()))
            largest = &file;
    ASSERT_NE(largest, nullptr);
    ASSERT_GT(largest->bytes.size(), 256u << 10)
        << largest->path << ": too small to fill a connection";
    std::string requests;
    for (int i = 0; i < 50; ++i)
        requests += "GET /" + std::string(largest->path) +
                    " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) + "\r\n\r\n";

    // Each with a receive buffer of 4 KiB, so that its answer soon stalls.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    const auto opened = Clock::now();
    for (int i = 0; i < readers; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(server.port(), 4096));
        ASSERT_TRUE(stalled.back()->connected()) << "reader " << i;
        ASSERT_TRUE(stalled.back()->send_text(requests)) << "reader " << i;
    }
    std::vector<double> answered_in;
    while (seconds_since(opened) < PreviewServer::connection_timeout_seconds + 3) {
        const auto sent = Clock::now();
        EXPECT_EQ(post(server, "engine_version"), (Exchange{200, R"("2.0.1")"}));
        answered_in.push_back(seconds_since(sent));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const double longest = *std::max_element(answered_in.begin(), answered_in.end());
    std::cout << readers << " readers taking none of " << largest->bytes.size()
              << " bytes: " << answered_in.size() << " commands answered in a median "
              << median(answered_in) * 1000 << " ms, at most " << longest * 1000 << " ms\n";
    // Before, the readers held every thread until their timeout, and a
    // command waited for one of them to end: what is bounded is the wait
    // against that timeout, which a busy machine stretches no less. The
    // first command may still wait for the server to take the readers'
    // connections and first requests, which came just before it, the longer
    // the busier the machine.
    EXPECT_LT(longest, PreviewServer::connection_timeout_seconds / 2.0);

    // No reader still holds its connection: each was cut off once it had
    // used its allowance, or at once when the share of the threads was full.
    for (std::size_t i = 0; i < stalled.size(); ++i)
        EXPECT_TRUE(stalled[i]->received_until_closed(std::chrono::seconds(10)).has_value())
            << "reader " << i;
}

TEST(PreviewSlowClients, AHeadBeyondItsLimitIsRefusedAndRequestsSentBackToBackAreEachAnswered) {
    PreviewFixture server;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";

    RawConnection large(server.port());
    large.send_text("GET / HTTP/1.1\r\n" + host + "X-Large: " + std::string(PreviewServer::max_head, 'a') + "\r\n\r\n");
    const std::string refused = large.answer(std::chrono::seconds(10));
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 431")) << refused.substr(0, 200);
    EXPECT_NE(refused.find("the request's headers are larger than the 65536 bytes accepted"), std::string::npos);
    EXPECT_TRUE(large.received_until_closed(std::chrono::seconds(10)).has_value());

    // Three requests in one write, the second a command with its body: three
    // answers, in order, on the one connection.
    RawConnection pipelined(server.port());
    pipelined.send_text("GET /first HTTP/1.1\r\n" + host + "\r\n" + "POST /__preview/engine_version HTTP/1.1\r\n" +
                        host + "X-Ulvarn-Token: " + server.token() +
                        "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}" + "GET /third HTTP/1.1\r\n" +
                        host + "\r\n");
    const std::string first = pipelined.answer(std::chrono::seconds(10));
    const std::string second = pipelined.answer(std::chrono::seconds(10));
    const std::string third = pipelined.answer(std::chrono::seconds(10));
    EXPECT_TRUE(first.starts_with("HTTP/1.1 404") && first.ends_with("nothing is served at /first")) << first;
    EXPECT_TRUE(second.starts_with("HTTP/1.1 200") && second.ends_with(R"("2.0.1")")) << second;
    EXPECT_TRUE(third.starts_with("HTTP/1.1 404") && third.ends_with("nothing is served at /third")) << third;

    // A client that waits to be told to go on before it sends its body, as
    // curl does, is told at once: before a connection opened just before it
    // has waited for its timeout.
    RawConnection witness(server.port());
    RawConnection asking(server.port());
    const auto asked = Clock::now();
    asking.send_text("POST /__preview/engine_version HTTP/1.1\r\n" + host + "X-Ulvarn-Token: " + server.token() +
                     "\r\nContent-Type: application/json\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    const std::string go_on = asking.answer(std::chrono::seconds(60));
    EXPECT_TRUE(go_on.starts_with("HTTP/1.1 100 Continue")) << go_on;
    EXPECT_FALSE(witness.readable(std::chrono::milliseconds(0))) << "told after " << seconds_since(asked) << " s";
    asking.send_text("{}");
    const std::string answered = asking.answer(std::chrono::seconds(10));
    EXPECT_TRUE(answered.starts_with("HTTP/1.1 200") && answered.ends_with(R"("2.0.1")")) << answered;
}

// `ulvarn serve` started where the process may open 256 files, so that 128
// connections may wait for a request: 200 that send nothing are each
// connected, the longest waiting ones closed at once to make room, and a
// request sent whole is answered meanwhile.
TEST(PreviewSlowClients, PastTheConnectionsThatMayWaitTheLongestWaitingMakesRoom) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    const rlimit ours = files;
    files.rlim_cur = std::min<rlim_t>(256, files.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &files);
    shell::testing::RunningUlvarn serve({"serve"}, {});
    ::setrlimit(RLIMIT_NOFILE, &ours);
    const std::string address = serve.first_line(std::chrono::seconds(30));
    ASSERT_FALSE(address.empty());
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    const std::string token = address.substr(address.find("token=") + 6);

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(idle.back()->connected());
    }
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    const auto sent = Clock::now();
    const auto answer = client.Post("/__preview/engine_version", {{"X-Ulvarn-Token", token}}, "{}", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    std::cout << "answered after " << seconds_since(sent) << " s\n";
    // The first 73 made room, long before their timeout; the last ones
    // still wait, so that the answer did not wait for their timeout either.
    for (std::size_t i = 0; i < 60; ++i)
        EXPECT_TRUE(idle[i]->received_until_closed(std::chrono::seconds(3)).has_value()) << "connection " << i;
    for (std::size_t i = 100; i < 200; ++i)
        EXPECT_FALSE(idle[i]->readable(std::chrono::milliseconds(1))) << "connection " << i;
    EXPECT_EQ(serve.stop(SIGTERM, std::chrono::seconds(20)), 0);
}

}  // namespace
}  // namespace sorvelt::preview::testing
