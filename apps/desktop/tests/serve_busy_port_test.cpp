// A second `ulvarn serve` asked for the port a first one listens on does not
// share it: it exits with the start-up failure status and the system's
// reason, and the first server goes on answering every request with its
// own token. The failure is told in the language asked for.

#include <gtest/gtest.h>
#include <httplib.h>

#include <csignal>

#include "apps/desktop/startup_failure.hpp"
#include "apps/desktop/tests/child_program.hpp"

namespace sorvelt::shell::testing {
namespace {

TEST(ServeBusyPort, ASecondServerOnAPortInUseExitsWithTheReasonAndTheFirstKeepsItsConnections) {
    RunningUlvarn first({"serve"}, {});
    const ServedAt served = first.served_at(std::chrono::seconds(30));
    ASSERT_GT(served.port, 0) << served.address;
    const std::string port = std::to_string(served.port);

    const ChildOutcome second = run_ulvarn({"serve", "--port", port}, "", std::chrono::seconds(30));
    EXPECT_EQ(second.status, startup_failure_status) << second.out << second.err;
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.err, "ulvarn serve: error while running Ulvarn: cannot listen on 127.0.0.1:" +
                              port + ": Address already in use\n");
    // In the language asked for; the system's reason is its own.
    const ChildOutcome french = run_ulvarn({"serve", "--port", port, "--lang", "fr"}, "", std::chrono::seconds(30));
    EXPECT_EQ(french.status, startup_failure_status) << french.out << french.err;
    EXPECT_EQ(french.err, "ulvarn serve: erreur lors de l’exécution d’Ulvarn\u202F: impossible d’écouter sur "
                          "127.0.0.1:" + port + "\u202F: Address already in use\n");

    // Had the port been shared, the system would hand some of these
    // connections to the second server, which knows another token.
    for (int i = 0; i < 20; ++i) {
        httplib::Client client("127.0.0.1", served.port);
        client.set_read_timeout(30, 0);
        const auto answer = client.Post("/__preview/engine_version", {{"X-Ulvarn-Token", served.token}},
                                        "{}", "application/json");
        ASSERT_TRUE(answer) << "connection " << i;
        EXPECT_EQ(answer->status, 200) << "connection " << i << ": " << answer->body;
    }
    EXPECT_EQ(first.stop(SIGTERM, std::chrono::seconds(20)), 0);
}

}  // namespace
}  // namespace sorvelt::shell::testing
