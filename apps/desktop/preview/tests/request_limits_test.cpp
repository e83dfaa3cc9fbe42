// The preview server's limits as a client meets them over loopback: one
// limit on a body however it is sent, the server's own texts for what it
// refuses, command bodies read only as JSON, and connections that send
// nothing keeping no other request waiting.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "apps/desktop/preview/request_body.hpp"
#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/raw_connection.hpp"
#include "project/load.hpp"

namespace sorvelt::preview::testing {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr std::size_t mebibyte = 1u << 20;

// The largest resident size of this process since the last reset, in bytes.
std::size_t peak_resident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

void reset_peak_resident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A body of size bytes sent in chunks of 64 KiB, with its length or chunked.
httplib::Result post_streamed(const PreviewFixture& server, const std::string& path,
                              std::size_t size, bool chunked, const std::string& type) {
    httplib::Client client = server.client();
    const std::string piece(64 * 1024, ' ');
    const httplib::Headers headers{{"X-Ulvarn-Token", server.token()}};
    if (chunked) {
        auto sent = std::make_shared<std::size_t>(0);
        return client.Post(
            path.c_str(), headers,
            [piece, sent, size](std::size_t, httplib::DataSink& sink) {
                if (*sent >= size) {
                    sink.done();
                    return true;
                }
                const std::size_t n = std::min(piece.size(), size - *sent);
                *sent += n;
                return sink.write(piece.data(), n);
            },
            type.c_str());
    }
    return client.Post(
        path.c_str(), headers, size,
        [piece, size](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            const std::size_t n = std::min({piece.size(), length, size - offset});
            return sink.write(piece.data(), n);
        },
        type.c_str());
}

const std::string too_large = "the request's body is larger than the 67108864 bytes accepted";
const std::string not_json =
    "the arguments of a command are read only as JSON: send them with the header Content-Type: "
    "application/json";

TEST(PreviewRequestLimits, ABodyBeyondTheLimitIsRefusedHoweverItIsSentAndWithinBoundedMemory) {
    PreviewFixture server;
    struct Case {
        std::string what;
        bool chunked;
        std::string type;
    };
    const Case cases[] = {
        {"JSON with its length", false, "application/json"},
        {"JSON in chunks", true, "application/json"},
        {"a form with its length", false, "application/x-www-form-urlencoded"},
        {"a form in chunks", true, "application/x-www-form-urlencoded"},
    };
    for (const Case& c : cases) {
        reset_peak_resident();
        const std::size_t before = peak_resident();
        const Exchange got = exchanged(
            post_streamed(server, "/__preview/engine_version", 70 * mebibyte, c.chunked, c.type));
        const std::size_t grown = std::max(peak_resident(), before) - before;
        EXPECT_EQ(got, (Exchange{413, too_large})) << c.what;
        // A body of undeclared length is kept until it passes the limit; one
        // declared too long, or not JSON, is never kept.
        const bool kept = c.chunked && c.type == "application/json";
        EXPECT_LT(grown, (kept ? PreviewServer::max_body : 0) + 16 * mebibyte) << c.what;
        std::cout << c.what << ": 70 MiB refused, peak resident size grew by " << grown / mebibyte
                  << " MiB\n";
    }
    // The server still answers on a fresh connection.
    EXPECT_EQ(post(server, "engine_version"), (Exchange{200, R"("2.0.1")"}));
}

// A request whose body is left unread, or read only in part, is answered
// and its connection closed: what follows on it, here a request of its own
// hidden in the body, is never read as a request. One whose body was read
// to its end keeps its connection for the next request.
TEST(PreviewRequestLimits, ABodyLeftUnreadEndsItsConnectionAndOneReadToItsEndDoesNot) {
    PreviewFixture server;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    const std::string token = "X-Ulvarn-Token: " + server.token() + "\r\n";
    const std::string json = "Content-Type: application/json\r\n";
    const std::string hidden = "GET /hidden HTTP/1.1\r\n" + host + "\r\n";
    // A body too large to be waited for before the request is taken up, so
    // that the refusal comes before it.
    const std::string length = "Content-Length: 100000\r\n";
    const struct {
        std::string what;
        std::string sent;  // first; the hidden request follows the answer
        int status;
        std::string text;
        bool ends;
    } cases[] = {
        {"a command refused for its missing token, before its body",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + json + length + "\r\n", 403,
         "the request does not carry this run's token", true},
        {"a command refused for its missing token, whose body is a request",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + json + "Content-Length: " +
             std::to_string(hidden.size()) + "\r\n\r\n" + hidden,
         403, "the request does not carry this run's token", true},
        {"a length beyond what the server reads past",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + token + json + "Content-Length: 2000000000\r\n\r\n",
         413, too_large, true},
        {"a length that is no number",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + token + json + "Content-Length: 12a\r\n\r\n", 400,
         "the request's Content-Length is not a number of bytes", true},
        {"a transfer coding the server does not decode",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + token + json + "Transfer-Encoding: gzip\r\n\r\n",
         400, "the request's body cannot be read", true},
        {"a GET with a body", "GET /elsewhere HTTP/1.1\r\n" + host + length + "\r\n", 400,
         "a GET request carries no body", true},
        {"a body that is not JSON, read to its end",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + token + "Content-Type: text/plain\r\n" +
             "Content-Length: 2\r\n\r\n{}",
         415, not_json, false},
        {"a command answered",
         "POST /__preview/engine_version HTTP/1.1\r\n" + host + token + json + "Content-Length: 2\r\n\r\n{}", 200,
         R"("2.0.1")", false},
    };
    for (const auto& c : cases) {
        RawConnection connection(server.port());
        ASSERT_TRUE(connection.connected());
        connection.send_text(c.sent);
        const std::string answer = connection.answer(std::chrono::seconds(10));
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 " + std::to_string(c.status))) << c.what << "\n" << answer;
        EXPECT_TRUE(answer.ends_with(c.text)) << c.what << "\n" << answer;
        EXPECT_EQ(answer.find("\r\nConnection: close\r\n") != std::string::npos, c.ends) << c.what << "\n" << answer;
        connection.send_text(hidden);
        if (c.ends) {
            const auto after = connection.received_until_closed(std::chrono::seconds(10));
            ASSERT_TRUE(after.has_value()) << c.what << ": still open";
            EXPECT_EQ(*after, 0u) << c.what << ": the hidden request was answered";
        } else {
            const std::string next = connection.answer(std::chrono::seconds(10));
            EXPECT_TRUE(next.starts_with("HTTP/1.1 404") && next.ends_with("nothing is served at /hidden"))
                << c.what << "\n" << next;
        }
    }
}

// A body sent in chunks past the gibibyte the server reads past: refused
// once it passes, and its connection closed, so that the rest of the body,
// and the request hidden after it, are never read as requests.
TEST(PreviewRequestLimits, AChunkedBodyBeyondWhatIsReadPastEndsItsConnection) {
    PreviewFixture server;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.connected());
    std::thread sender([&] {
        const std::uint64_t chunk = drained_body + mebibyte;
        char size[32];
        std::snprintf(size, sizeof size, "%llx\r\n", static_cast<unsigned long long>(chunk));
        connection.send_text("POST /__preview/engine_version HTTP/1.1\r\n" + host + "X-Ulvarn-Token: " +
                             server.token() + "\r\nContent-Type: application/json\r\n" +
                             "Transfer-Encoding: chunked\r\n\r\n" + size);
        const std::string piece(mebibyte, ' ');
        for (std::uint64_t sent = 0; sent < chunk; sent += piece.size())
            if (!connection.send_text(piece)) return;  // the server has closed
        connection.send_text("\r\n0\r\n\r\nGET /hidden HTTP/1.1\r\n" + host + "\r\n");
    });
    const std::string answer = connection.answer(std::chrono::seconds(120));
    sender.join();
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer.substr(0, 200);
    EXPECT_TRUE(answer.ends_with(too_large)) << answer;
    EXPECT_NE(answer.find("\r\nConnection: close\r\n"), std::string::npos) << answer;
    const auto after = connection.received_until_closed(std::chrono::seconds(10));
    ASSERT_TRUE(after.has_value()) << "still open";
    EXPECT_EQ(*after, 0u) << "the rest of the body was read as a request";
}

// A line of a chunked body's framing sent without end, by four clients at
// once: each is refused once its line passes the bound of a line, and
// none is held (each was held whole, past the body's limit).
TEST(PreviewRequestLimits, AnEndlessLineOfAChunkedBodyIsRefusedWithinBoundedMemory) {
    PreviewFixture server;
    const std::string head = "POST /__preview/engine_version HTTP/1.1\r\nHost: 127.0.0.1:" +
                             std::to_string(server.port()) + "\r\nX-Ulvarn-Token: " + server.token() +
                             "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    const struct {
        std::string what;
        std::string start;  // of the body, up to the endless line
    } cases[] = {
        {"a chunk's extensions", "2;"},
        {"a trailer line", "2\r\n{}\r\n0\r\nX-Trailer: "},
    };
    constexpr int clients = 4;
    constexpr std::size_t line = 256 * mebibyte;
    for (const auto& c : cases) {
        reset_peak_resident();
        const std::size_t before = peak_resident();
        std::vector<std::string> answers(clients);
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, i] {
                RawConnection connection(server.port());
                std::thread sender([&] {
                    if (!connection.send_text(head + c.start)) return;
                    const std::string piece(mebibyte, 'a');
                    for (std::size_t sent = 0; sent < line; sent += piece.size())
                        if (!connection.send_text(piece)) return;  // the server has closed
                    connection.send_text("\r\n{}\r\n0\r\n\r\n");
                });
                answers[i] = connection.answer(std::chrono::seconds(60));
                sender.join();
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        const std::size_t grown = std::max(peak_resident(), before) - before;
        EXPECT_LT(grown, 16 * mebibyte) << c.what;
        for (const std::string& answer : answers) {
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 400")) << c.what << "\n" << answer.substr(0, 200);
            EXPECT_TRUE(answer.ends_with("the request's body cannot be read")) << c.what << "\n" << answer;
        }
        std::cout << clients << " endless lines of " << c.what << " at once: peak resident size grew by "
                  << grown / mebibyte << " MiB\n";
    }
    EXPECT_EQ(post(server, "engine_version"), (Exchange{200, R"("2.0.1")"}));
}

// A body of megabytes is read whole: the notes of a project take as much as
// a file holds for them.
TEST(PreviewRequestLimits, AProjectAsLargeAsAFileHoldsIsSaved) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::string notes(project::bundle_limits.entry_bytes - 64 * 1024, 'n');
    const std::string payload = R"({"payload":{"name":"Large","scenarios":[],"notes":")" + notes +
                                R"("},"path":"large.sorvelt"})";
    const Exchange saved = post(server, "save_project_to", payload);
    EXPECT_EQ(saved.status, 200) << saved.body.substr(0, 200);
    EXPECT_TRUE(fs::exists(server.folder() / "large.sorvelt"));
}

TEST(PreviewRequestLimits, CommandBodiesAreReadOnlyAsJson) {
    PreviewFixture server;
    struct Case {
        std::string what;
        std::string type;
        std::string body;
        Exchange answer;
    };
    const std::string form(10000, 'a');
    const Case cases[] = {
        {"JSON", "application/json", "{}", {200, R"("2.0.1")"}},
        {"JSON with a charset", "application/json; charset=utf-8", "{}", {200, R"("2.0.1")"}},
        {"JSON in capitals", "Application/JSON", "{}", {200, R"("2.0.1")"}},
        {"a form, curl's default", "application/x-www-form-urlencoded", "{}", {415, not_json}},
        {"a form above the form parser's own limit",
         "application/x-www-form-urlencoded",
         "a=" + form,
         {415, not_json}},
        {"plain text", "text/plain", "{}", {415, not_json}},
        {"a multipart form",
         "multipart/form-data; boundary=x",
         "--x\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--x--\r\n",
         {415, not_json}},
        {"an empty body of any type", "text/plain", "", {200, R"("2.0.1")"}},
    };
    for (const Case& c : cases) {
        httplib::Headers headers{{"X-Ulvarn-Token", server.token()}};
        httplib::Client client = server.client();
        const Exchange got =
            exchanged(client.Post("/__preview/engine_version", headers, c.body, c.type.c_str()));
        EXPECT_EQ(got, c.answer) << c.what;
    }
    // An empty or unreadable JSON body gets the server's own words.
    const Exchange broken = post(server, "set_unsaved", R"({"unsaved": tru})");
    EXPECT_EQ(broken, (Exchange{400,
                                "the arguments cannot be read as JSON: `tru` is not a JSON "
                                "value at line 1, column 13"}));
    EXPECT_EQ(post(server, "nothing_of_that_name", "{}").status, 404);
    const Exchange elsewhere = exchanged(server.client().Post(
        "/elsewhere", {{"X-Ulvarn-Token", server.token()}}, "{}", "application/json"));
    EXPECT_EQ(elsewhere, (Exchange{404, "nothing is served at /elsewhere"}));
}

TEST(PreviewRequestLimits, ConnectionsThatSendNothingKeepNoRequestWaiting) {
    PreviewFixture server;
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 32; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.port()));
        ASSERT_TRUE(idle.back()->connected());
        // Half send nothing, half stop inside their headers.
        if (i % 2 == 1)
            idle.back()->send_text("POST /__preview/engine_version HTTP/1.1\r\n" + host);
    }
    // Give the server time to take them all.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Each answer comes while the idle connections still stand, long before
    // their timeout would free what they held; a busy machine slows both
    // alike.
    const auto all_still_open = [&] {
        return std::none_of(idle.begin(), idle.end(), [](const auto& connection) {
            return connection->readable(std::chrono::milliseconds(0));
        });
    };
    for (int round = 0; round < 5; ++round) {
        const auto started = Clock::now();
        const Exchange got = post(server, "engine_version");
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        EXPECT_EQ(got, (Exchange{200, R"("2.0.1")"}));
        EXPECT_TRUE(all_still_open())
            << "round " << round << ", answered after " << seconds << " s";
    }
    // A command sent without a length and without a body is answered at
    // once, as an empty body.
    RawConnection bare(server.port());
    const auto started = Clock::now();
    bare.send_text("POST /__preview/engine_version HTTP/1.1\r\n" + host +
                   "X-Ulvarn-Token: " + server.token() + "\r\n\r\n");
    const std::string answer = bare.answer(std::chrono::seconds(60));
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_TRUE(all_still_open()) << "answered after "
                                  << std::chrono::duration<double>(Clock::now() - started).count()
                                  << " s";
    // A body that declares no type is refused as not JSON.
    RawConnection untyped(server.port());
    untyped.send_text("POST /__preview/engine_version HTTP/1.1\r\n" + host +
                      "X-Ulvarn-Token: " + server.token() + "\r\nContent-Length: 2\r\n\r\n{}");
    EXPECT_TRUE(untyped.answer(std::chrono::milliseconds(3000)).starts_with("HTTP/1.1 415"));
}

TEST(PreviewRequestLimits, ConnectionsThatSendOrTakeNothingAreClosedAfterTheirTimeout) {
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server.port()) + "\r\n";
    // A project whose opening answers far more than the sockets hold.
    const std::string notes(7 * mebibyte, 'n');
    ASSERT_EQ(post(server, "save_project_to",
                   R"({"payload":{"name":"Large","scenarios":[],"notes":")" + notes +
                       R"("},"path":"large.sorvelt"})")
                  .status,
              200);
    server.script(R"(["large.sorvelt"])");

    const auto opened = Clock::now();
    RawConnection stalled(server.port(), 4096);
    stalled.send_text("POST /__preview/open_project HTTP/1.1\r\n" + host + "X-Ulvarn-Token: " +
                      server.token() + "\r\n\r\n");
    RawConnection silent(server.port());
    RawConnection halfway(server.port());
    halfway.send_text("POST /__preview/engine_version HTTP/1.1\r\n" + host);
    ASSERT_TRUE(silent.connected() && halfway.connected() && stalled.connected());
    // Once the stalled answer has begun (its first bytes left unread) and
    // filled what the sockets hold, it holds its own thread only.
    ASSERT_TRUE(stalled.readable(std::chrono::seconds(60)));
    const auto answer_begun = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Answered before a connection opened just before it is asked has waited
    // for its timeout, long before the stalled answer frees its thread.
    RawConnection witness(server.port());
    const auto asked = Clock::now();
    EXPECT_EQ(post(server, "engine_version"), (Exchange{200, R"("2.0.1")"}));
    EXPECT_FALSE(witness.readable(std::chrono::milliseconds(0)))
        << "answered after " << std::chrono::duration<double>(Clock::now() - asked).count() << " s";

    const auto limit = std::chrono::seconds(PreviewServer::connection_timeout_seconds);
    const auto seconds_open = [&] {
        return std::chrono::duration<double>(Clock::now() - opened).count();
    };
    // Closed once the time passes without a byte; the one cut off inside its
    // headers is told so first.
    const auto nothing = silent.received_until_closed(limit + std::chrono::seconds(3));
    ASSERT_TRUE(nothing.has_value()) << "still open after " << seconds_open() << " s";
    EXPECT_EQ(*nothing, 0u);
    EXPECT_GE(seconds_open(), PreviewServer::connection_timeout_seconds - 0.5);
    std::cout << "a connection that sends nothing: closed after " << seconds_open() << " s\n";
    const auto cut_off = halfway.answer(limit + std::chrono::seconds(3));
    EXPECT_TRUE(cut_off.starts_with("HTTP/1.1 408")) << cut_off;
    EXPECT_NE(cut_off.find("the request did not come whole within 5 s"), std::string::npos)
        << cut_off;
    EXPECT_TRUE(halfway.received_until_closed(limit + std::chrono::seconds(3)).has_value())
        << "still open after " << seconds_open() << " s";
    std::cout << "a connection that stops inside its headers: closed after " << seconds_open()
              << " s\n";
    // A client that takes none of its answer: the server stops sending once
    // a send has waited for the time, and a wait for room as long, in vain.
    // What it had sent before is all the client then reads.
    std::this_thread::sleep_until(answer_begun + 2 * limit + std::chrono::seconds(2));
    const auto taken = stalled.received_until_closed(std::chrono::seconds(10));
    ASSERT_TRUE(taken.has_value());
    EXPECT_GT(*taken, 0u);
    EXPECT_LT(*taken, notes.size());
    std::cout << "a connection that takes none of its answer: " << *taken / mebibyte
              << " MiB of a 7 MiB answer sent\n";
}

// Three hundred connections opened at once, faster than the server takes
// them: the system queues each, so that each is connected at once and then
// answered. Behind a listen backlog of a few, the system drops the rest of
// the burst and their clients try again after a second: a connection whose
// opening the system had to send again shows it, however busy the machine.
TEST(PreviewRequestLimits, ABurstOfConnectionsIsTakenWithoutWaiting) {
    PreviewFixture server;
    constexpr int burst = 300;
    std::vector<int> sockets;
    const auto started = Clock::now();
    for (int i = 0; i < burst; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        (void)::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        sockets.push_back(fd);
    }
    std::vector<pollfd> waiting;
    for (const int fd : sockets) waiting.push_back({fd, POLLOUT, 0});
    int connected = 0;
    while (connected < burst && Clock::now() - started < std::chrono::seconds(60)) {
        if (::poll(waiting.data(), waiting.size(), 100) <= 0) continue;
        for (pollfd& one : waiting) {
            if (one.fd < 0 || one.revents == 0) continue;
            int failed = 0;
            socklen_t size = sizeof failed;
            ::getsockopt(one.fd, SOL_SOCKET, SO_ERROR, &failed, &size);
            EXPECT_EQ(failed, 0);
            ++connected;
            one.fd = -1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_EQ(connected, burst);
    int sent_again = 0;
    for (const int fd : sockets) {
        tcp_info info{};
        socklen_t size = sizeof info;
        ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size);
        if (info.tcpi_total_retrans > 0) ++sent_again;
    }
    EXPECT_EQ(sent_again, 0) << "connections the system had to open again";
    std::cout << burst << " connections at once, all connected after " << seconds << " s\n";

    const std::string request = "GET /elsewhere HTTP/1.1\r\nHost: 127.0.0.1:" +
                                std::to_string(server.port()) + "\r\nConnection: close\r\n\r\n";
    for (const int fd : sockets) {
        const int flags = ::fcntl(fd, F_GETFL);
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    }
    int answered = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    for (const int fd : sockets) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{fd, POLLIN, 0};
        char start[16] = {};
        if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) == 1 &&
            ::recv(fd, start, 12, 0) == 12 &&
            std::string_view(start) == "HTTP/1.1 404")
            ++answered;
        ::close(fd);
    }
    EXPECT_EQ(answered, burst);
}

TEST(PreviewRequestLimits, TwoHundredClientsAtOnceAreEachAnswered) {
    PreviewFixture server;
    std::vector<std::thread> clients;
    std::atomic<int> answered = 0;
    const auto started = Clock::now();
    for (int i = 0; i < 200; ++i) {
        clients.emplace_back([&] {
            if (post(server, "engine_version") == Exchange{200, R"("2.0.1")"}) ++answered;
        });
    }
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(answered.load(), 200);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - started).count(), 10.0);
}

}  // namespace
}  // namespace sorvelt::preview::testing
