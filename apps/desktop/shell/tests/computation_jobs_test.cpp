// The computations as jobs, driven through the command handler with a fake
// progress channel: cancellation of a running simulation, the progress
// records' form and order, a channel that has gone away, the job table
// around the work, and work that stops with a programming error.

#include <gtest/gtest.h>

#include <algorithm>

#include "apps/desktop/shell/tests/shell_harness.hpp"
#include "core/i18n/lang.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell::testing {
namespace {

using catalogue_testing::z_values;

ComputeRequest power_request(std::string method_id, std::uint64_t replications) {
    ComputeRequest r;
    r.method_id = std::move(method_id);
    r.target = InferenceTarget::power;
    r.values = z_values();
    r.values.values["n"] = ParamValue::integer(300);
    r.seed = 20240601;
    r.simulation = SimulationSpec{replications, std::nullopt};
    return r;
}

// The arguments of compute; the channel itself comes from the harness.
std::string compute_args(const ComputeRequest& request, std::string_view job_id) {
    return R"({"request":)" + json::to_compact(request) + R"(,"jobId":")" + std::string(job_id) +
           R"("})";
}

std::string outcome(std::future<Answer> pending) {
    return described(ShellHarness::wait(std::move(pending)));
}

const std::string cancelled = failed(R"({"kind":"cancelled"})");

std::vector<std::string> keys_of(const std::string& object_text) {
    const auto value = json::parse(object_text);
    std::vector<std::string> keys;
    if (value && value->is_object()) {
        for (const json::Member& member : value->as_object())
            keys.push_back(member.key);
    }
    return keys;
}

TEST(ComputationJobs, CancellingARunningSimulationAnswersCancelledAndLeavesNoEntry) {
    ShellHarness shell;
    auto channel = std::make_shared<FakeChannel>();
    // A budget that would run for minutes: only the cancel ends it.
    auto pending = shell.call(
        "compute", compute_args(power_request("test-simulated-z", 100000000), "job-1"), channel);
    ASSERT_TRUE(channel->wait_for(1)) << "no progress arrived";
    EXPECT_TRUE(shell.state().jobs.holds("job-1"));

    // Another running job is untouched by the cancel.
    auto other_channel = std::make_shared<FakeChannel>();
    auto other =
        shell.call("compute", compute_args(power_request("test-simulated-z", 100000000), "job-2"),
                   other_channel);
    ASSERT_TRUE(other_channel->wait_for(1));

    EXPECT_EQ(shell.answer("cancel_compute", R"({"jobId":"job-1"})"), answered("null"));
    EXPECT_EQ(outcome(std::move(pending)), cancelled);
    EXPECT_FALSE(shell.state().jobs.holds("job-1"));
    EXPECT_TRUE(shell.state().jobs.holds("job-2"));
    const std::size_t sent = other_channel->messages().size();
    EXPECT_TRUE(other_channel->wait_for(sent + 1)) << "the other job stopped too";

    EXPECT_EQ(shell.answer("cancel_compute", R"({"jobId":"job-2"})"), answered("null"));
    EXPECT_EQ(outcome(std::move(other)), cancelled);
    EXPECT_TRUE(shell.state().jobs.empty());
    // Cancelling a finished or unknown job changes nothing and answers null.
    EXPECT_EQ(shell.answer("cancel_compute", R"({"jobId":"job-1"})"), answered("null"));
    EXPECT_EQ(shell.answer("cancel_compute", R"({"jobId":"never-started"})"), answered("null"));
}

TEST(ComputationJobs, ProgressRecordsKeepTheirKeyOrderAndArriveInTheOrderReported) {
    ShellHarness shell;
    auto channel = std::make_shared<FakeChannel>();
    const std::string answer = shell.answer(
        "compute", compute_args(power_request("test-simulated-z", 5000), "job"), channel);
    ASSERT_TRUE(answer.starts_with("answer {")) << answer;
    const std::vector<std::string> messages = channel->messages();
    // One record after each chunk of 1000 replicates, in order.
    ASSERT_EQ(messages.size(), 5u);
    const std::vector<std::string> order = {"phase", "size", "done", "total", "estimate", "mc_se"};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(keys_of(messages[i]), order) << messages[i];
        EXPECT_TRUE(messages[i].starts_with(R"({"phase":"power","size":null,"done":)" +
                                            std::to_string(1000 * (i + 1)) + R"(,"total":5000,)"))
            << messages[i];
    }
}

TEST(ComputationJobs, AChannelThatIsGoneNeverDisturbsTheComputation) {
    const ComputeRequest request = power_request("test-simulated-z", 3000);
    const auto direct = test_catalogue().compute(request);
    ASSERT_TRUE(direct.has_value());
    for (const auto mode : {FakeChannel::Mode::refuse, FakeChannel::Mode::throw_on_send}) {
        ShellHarness shell;
        auto channel = std::make_shared<FakeChannel>(mode);
        EXPECT_EQ(shell.answer("compute", compute_args(request, "job"), channel),
                  answered(json::to_compact(*direct)));
        EXPECT_EQ(channel->messages().size(), 3u);
        EXPECT_TRUE(shell.state().jobs.empty());
    }
}

TEST(ComputationJobs, TwoJobsUnderOneIdAreKeptApartAndACancelReachesBoth) {
    ShellHarness shell;
    // The older job is held inside its first progress report until released.
    auto held = std::make_shared<FakeChannel>(FakeChannel::Mode::hold);
    auto older = shell.call("compute",
                            compute_args(power_request("test-simulated-z", 100000000), "shared"), held);
    ASSERT_TRUE(held->wait_for(1));
    auto newer_channel = std::make_shared<FakeChannel>();
    auto newer =
        shell.call("compute", compute_args(power_request("test-simulated-z", 100000000), "shared"),
                   newer_channel);
    ASSERT_TRUE(newer_channel->wait_for(1));
    EXPECT_EQ(shell.state().jobs.count("shared"), 2u);

    // Neither replaced the other: one cancel under the id stops both.
    EXPECT_EQ(shell.answer("cancel_compute", R"({"jobId":"shared"})"), answered("null"));
    held->release();
    EXPECT_EQ(outcome(std::move(older)), cancelled);
    EXPECT_EQ(outcome(std::move(newer)), cancelled);
    EXPECT_TRUE(shell.state().jobs.empty());
}

TEST(ComputationJobs, TheLanguageChosenAtTheStartHoldsWhileTheInterfaceLanguageChanges) {
    const ComputeRequest request = power_request("test-simulated-z", 2000);
    const auto in = [&](i18n::Lang lang) {
        const auto guard = i18n::scope(lang);
        return answered(json::to_compact(*test_catalogue().compute(request)));
    };
    ASSERT_NE(in(i18n::Lang::En), in(i18n::Lang::Fr));
    struct Case {
        std::string language;  // the argument's members, empty for none
        i18n::Lang expected;
    };
    for (const Case& c : {Case{R"(,"language":"en")", i18n::Lang::En},
                          Case{R"(,"language":"de")", i18n::Lang::En}, Case{"", i18n::Lang::En}}) {
        ShellHarness shell;
        auto held = std::make_shared<FakeChannel>(FakeChannel::Mode::hold);
        std::string args = compute_args(request, "job");
        args.insert(args.size() - 1, c.language);
        auto pending = shell.call("compute", args, held);
        ASSERT_TRUE(held->wait_for(1));
        // Switched while the computation runs: it keeps the language it began in.
        EXPECT_EQ(shell.answer("set_language", R"({"language":"fr"})"), answered("null"));
        held->release();
        EXPECT_EQ(outcome(std::move(pending)), in(c.expected)) << c.language;
    }
}

TEST(ComputationJobs, EachJobUnderOneIdLeavesOnlyItsOwnEntryAndTheEndReachesAll) {
    jobs::Table table;
    const jobs::Job older = table.start("id", "m");
    const jobs::Job newer = table.start("id", "m");
    // A flag the caller holds stops its own job, and no other.
    const auto own = std::make_shared<std::atomic<bool>>(false);
    const jobs::Job held = table.start("id", "m", own);
    own->store(true);
    EXPECT_TRUE(held.cancelled());
    EXPECT_FALSE(older.cancelled() || newer.cancelled());

    table.finish("id", held);
    table.finish("id", older);
    EXPECT_EQ(table.count("id"), 1u);
    EXPECT_TRUE(table.cancel("id"));
    EXPECT_TRUE(newer.cancelled());
    EXPECT_FALSE(older.cancelled());
    table.finish("id", newer);
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(table.cancel("id"));

    // The program's end reaches every job, however many share an id.
    std::vector<jobs::Job> running;
    for (const char* id : {"a", "a", "a", "b"})
        running.push_back(table.start(id, "m"));
    table.cancel_all();
    EXPECT_TRUE(std::all_of(running.begin(), running.end(), [](const jobs::Job& job) { return job.cancelled(); }));
    // One whose command was under way as the end came stops at once.
    EXPECT_TRUE(table.start("late", "m").cancelled());
}

TEST(ComputationJobs, RefusalsAndStoppedWorkAnswerTheirTextsAndLeaveNoEntry) {
    ShellHarness shell;
    ComputeRequest unknown = power_request("no-such-method", 2000);
    EXPECT_EQ(shell.answer("compute", compute_args(unknown, "a"), std::make_shared<FakeChannel>()),
              failed(R"({"kind":"unknown_method","method_id":"no-such-method"})"));
    EXPECT_EQ(shell.answer("compute", compute_args(power_request("test-defective-z", 2000), "b"),
                           std::make_shared<FakeChannel>()),
              failed("command `compute` stopped: z kernel: a defect"));
    EXPECT_TRUE(shell.state().jobs.empty());

    // An argument that cannot be read registers no job: the request comes
    // first in the table, so it is the one named.
    EXPECT_EQ(shell.answer("compute", R"({"jobId":"c"})"),
              failed("invalid args `request` for command `compute`: command compute missing "
                     "required key request"));
    EXPECT_EQ(shell.answer("compute", compute_args(unknown, "d")),
              failed("invalid args `onProgress` for command `compute`: command compute missing "
                     "required key onProgress"));
    EXPECT_TRUE(shell.state().jobs.empty());
}

}  // namespace
}  // namespace sorvelt::shell::testing
