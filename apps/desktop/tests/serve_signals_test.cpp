// `ulvarn serve` ended as a user ends it, with Ctrl+C (SIGINT) or by SIGTERM
// after it has typeset a report: it exits with status 0 and leaves nothing
// of its own in the temporary folder.

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>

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

}  // namespace
}  // namespace sorvelt::shell::testing
