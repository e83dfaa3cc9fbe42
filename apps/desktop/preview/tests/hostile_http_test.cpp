// The hostile and careless requests of tests/hostile/http_requests.json,
// each sent as it stands to the preview server of the test mode over
// loopback: its answer's status, the texts the answer holds and those it
// must not hold. A case adds a row there.
//
//   {"case": what it shows,
//    "lines": the request line and headers, one a line, each sent with CRLF
//    after it, except a line that ends in a bare LF or CR of its own, which
//    is sent as it stands,
//    "body": the body as it stands (default none),
//    "status": the status answered, "has"/"lacks": texts the answer holds
//    and does not hold (headers and body),
//    "closes": true when the server must close the connection after the
//    answer, whatever follows on it (default: not checked)}
//
// In every text, {host} is the server's own host and port and {token} this
// run's token; in the lines, {length} is the body's length in bytes, and a
// line "{N header lines}" stands for N lines of headers of no meaning; in
// the lines and the body, "{N letters}" stands for N letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <regex>

#include "apps/desktop/preview/tests/preview_fixture.hpp"
#include "apps/desktop/preview/tests/raw_connection.hpp"
#include "apps/desktop/tests/hostile_table.hpp"
#include "core/json/read.hpp"

namespace sorvelt::preview::testing {
namespace {

using shell::testing::hostile_table;
using shell::testing::strings;

std::string replaced(std::string text, const std::string& name, const std::string& value) {
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
    return text;
}

// The text with each "{N <what>}" replaced by N times made(i), i from 0.
std::string expanded(const std::string& text, const std::string& what,
                     const std::function<std::string(int)>& made) {
    const std::regex placeholder("\\{([0-9]+) " + what + "\\}");
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator at(text.begin(), text.end(), placeholder), end; at != end; ++at) {
        out.append(from, (*at)[0].first);
        for (int i = 0; i < std::stoi((*at)[1].str()); ++i)
            out += made(i);
        from = (*at)[0].second;
    }
    return out.append(from, text.cend());
}

std::string letters(const std::string& text) {
    return expanded(text, "letters", [](int) { return std::string("a"); });
}

TEST(HostileHttp, EachRequestIsAnsweredAsItsRowSays) {
    const auto table = hostile_table("apps/desktop/preview/tests/hostile/http_requests.json");
    ASSERT_TRUE(table.has_value()) << table.error().message;
    ASSERT_FALSE(table->as_array().empty());
    PreviewFixture server(PreviewFixture::Mode::test);
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    double slowest = 0;
    for (const json::Value& row : table->as_array()) {
        const auto fields = json::Fields::open(row, "case");
        ASSERT_TRUE(fields.has_value());
        const std::string name = fields->find("case")->as_string();
        const auto filled = [&](const std::string& text) {
            return replaced(replaced(text, "{host}", host), "{token}", server.token());
        };
        const json::Value* given = fields->find("body");
        const std::string body = letters(filled(given != nullptr ? given->as_string() : ""));
        std::string request;
        for (const std::string& line : strings(fields->find("lines")))
            request += expanded(
                letters(filled(replaced(line, "{length}", std::to_string(body.size())))) +
                    (line.ends_with('\n') || line.ends_with('\r') ? "" : "\r\n"),
                "header lines", [](int i) {
                    return (i > 0 ? "\r\nX-Filler-" : "X-Filler-") + std::to_string(i) + ": x";
                });
        request += "\r\n" + body;

        RawConnection connection(server.port());
        ASSERT_TRUE(connection.connected()) << name;
        const auto sent = std::chrono::steady_clock::now();
        connection.send_text(request);
        // A ceiling for a loaded machine: the bodies of 40 MiB take a quiet
        // one about a second.
        const std::string answer = connection.answer(std::chrono::seconds(60));
        slowest = std::max(
            slowest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count());
        const std::string status_line = answer.substr(0, answer.find("\r\n"));
        const std::string expected =
            "HTTP/1.1 " + std::to_string(static_cast<int>(fields->find("status")->as_double()));
        EXPECT_TRUE(status_line.starts_with(expected)) << name << "\n" << answer;
        for (const std::string& text : strings(fields->find("has")))
            EXPECT_NE(answer.find(filled(text)), std::string::npos) << name << ": " << text << "\n"
                                                                    << answer;
        for (const std::string& text : strings(fields->find("lacks")))
            EXPECT_EQ(answer.find(filled(text)), std::string::npos) << name << ": " << text << "\n"
                                                                    << answer;
        if (const json::Value* closes = fields->find("closes");
            closes != nullptr && closes->as_bool()) {
            EXPECT_NE(answer.find("\r\nConnection: close\r\n"), std::string::npos) << name << "\n"
                                                                                   << answer;
            EXPECT_EQ(connection.received_until_closed(std::chrono::seconds(10)),
                      std::optional<std::size_t>(0))
                << name << ": the connection stays open, or carries another answer";
        }
    }
    std::cout << "the slowest row was answered in " << slowest << " s\n";
    // No row sets the language; a set_language smuggled in a body would.
    EXPECT_EQ(server.state().language.get(), i18n::Lang::En);
}

// A client whose lines end in LF alone would never send the empty line the
// server ends a head at: it is refused as soon as its first line comes, not
// once it has waited its time out.
TEST(HostileHttp, AHeadOfLinesEndedByLfAloneIsRefusedAtOnce) {
    PreviewFixture server;
    // Opened just before it and sending nothing: cut off once the time out
    // has passed, after the refusal.
    RawConnection witness(server.port());
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.connected());
    connection.send_text("GET /x HTTP/1.1\n");
    const std::string answer = connection.answer(std::chrono::seconds(60));
    EXPECT_FALSE(witness.readable(std::chrono::milliseconds(0))) << "refused once its time out had passed";
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 400 ")) << answer;
    EXPECT_EQ(connection.received_until_closed(std::chrono::seconds(10)), std::optional<std::size_t>(0));
}

}  // namespace
}  // namespace sorvelt::preview::testing
