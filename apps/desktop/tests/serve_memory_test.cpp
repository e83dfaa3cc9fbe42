// A bundle refused again and again leaves `ulvarn serve` where one refusal
// left it: the memory each ended open took goes back to the system, so the
// server settles within a quarter of what one open took above its start,
// and no open peaks much above the first. Each open used to keep 256 to
// 384 MB more (ten opens of one file: 21 MB to 3.2 GB). The figures are
// compared with the first open's, never with fixed amounts, and the memory
// is given the time it takes to settle.

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "apps/desktop/tests/child_program.hpp"
#include "apps/desktop/tests/refused_bundle.hpp"
#include "apps/desktop/tests/resident_memory.hpp"
#include "core/base/tests/scratch_dir.hpp"

namespace sorvelt::shell::testing {
namespace {

using namespace std::chrono_literals;

constexpr int opens = 5;

TEST(ServeMemory, ABundleRefusedAgainAndAgainLevelsOffAtThePeakOfOneRefusal) {
    const ::sorvelt::testing::ScratchDir sandbox;
    write_refused_bundle(sandbox / "near-limit.sorvelt");
    RunningUlvarn server({"serve", "--sandbox", sandbox.path().string()}, {});
    const ServedAt served = server.served_at(60s);
    ASSERT_GT(served.port, 0) << served.address;
    httplib::Client client("127.0.0.1", served.port);
    client.set_read_timeout(300, 0);
    const httplib::Headers token{{"X-Ulvarn-Token", served.token}};

    const std::uint64_t start = resident_memory(server.pid()).now;
    ASSERT_GT(start, 0u) << "no account of the server's memory";
    std::uint64_t first_peak = 0;
    for (int open = 1; open <= opens; ++open) {
        const auto scripted = client.Post(
            "/__test/dialogs", token, R"({"answers":["near-limit.sorvelt"]})", "application/json");
        ASSERT_TRUE(scripted && scripted->status == 200);
        const auto refused =
            client.Post("/__preview/open_project", token, "{}", "application/json");
        ASSERT_TRUE(refused) << httplib::to_string(refused.error());
        ASSERT_EQ(refused->status, 422) << refused->body;
        ASSERT_NE(refused->body.find(R"("kind":"project_not_opened")"), std::string::npos)
            << refused->body;

        ResidentMemory memory = resident_memory(server.pid());
        if (open == 1) first_peak = memory.peak;
        // What the first open took over the start.
        const std::uint64_t taken = first_peak - start;
        // The memory goes back just after the answer: a ceiling for a loaded
        // machine, never a pace.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (memory.now > start + taken / 4 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(100ms);
            memory = resident_memory(server.pid());
        }
        std::cout << "open " << open << ": " << megabytes(memory.now) << " MB resident, peak "
                  << megabytes(memory.peak) << " MB (" << megabytes(start) << " MB at start)\n";
        EXPECT_LE(memory.now, start + taken / 4) << "open " << open << " kept its memory";
        EXPECT_LE(memory.peak, start + taken + taken / 4)
            << "open " << open << " took more than the first";
    }
    EXPECT_EQ(server.stop(SIGTERM, 20s), 0);
}

}  // namespace
}  // namespace sorvelt::shell::testing
