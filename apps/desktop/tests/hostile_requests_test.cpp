// The hostile and careless requests of tests/hostile/compute_requests.json,
// each given to the program itself (`ulvarn compute`, its arguments, the
// request on standard input): its exit status, the texts its answer must
// hold and must not hold, and a bound on the processor time it takes. A
// case adds a row there.
//
//   {"case": what it shows, "args": ["compute", ...] (default ["compute"]),
//    "request": a request as JSON, or "text": the input as it stands,
//    "status": 0 | 1 | 2, "out"/"err": texts standard output/error hold,
//    "not_out"/"not_err": texts they do not hold}

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "apps/desktop/tests/child_program.hpp"
#include "apps/desktop/tests/hostile_table.hpp"
#include "core/json/read.hpp"
#include "core/json/write.hpp"

namespace sorvelt::shell::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST(HostileRequests, EachIsAnsweredAsItsRowSays) {
    const auto table = hostile_table("apps/desktop/tests/hostile/compute_requests.json");
    ASSERT_TRUE(table.has_value()) << table.error().message;
    ASSERT_FALSE(table->as_array().empty());
    double slowest = 0;
    std::string slowest_case;
    for (const json::Value& row : table->as_array()) {
        const auto fields = json::Fields::open(row, "case");
        ASSERT_TRUE(fields.has_value());
        const std::string name = fields->find("case")->as_string();
        std::vector<std::string> args = strings(fields->find("args"));
        if (args.empty()) args = {"compute"};
        const json::Value* request = fields->find("request");
        const std::string input =
            request != nullptr ? json::compact(*request) : fields->find("text")->as_string();

        const ChildOutcome o = run_ulvarn(args, input, std::chrono::seconds(120));
        EXPECT_FALSE(o.timed_out) << name;
        EXPECT_LT(o.processor_seconds, 10.0) << name;
        if (o.processor_seconds > slowest) {
            slowest = o.processor_seconds;
            slowest_case = name;
        }
        EXPECT_EQ(o.status, static_cast<int>(fields->find("status")->as_double()))
            << name << "\n"
            << o.out << o.err;
        for (const std::string& text : strings(fields->find("out")))
            EXPECT_NE(o.out.find(text), std::string::npos) << name << ": " << text << "\n" << o.out;
        for (const std::string& text : strings(fields->find("err")))
            EXPECT_NE(o.err.find(text), std::string::npos) << name << ": " << text << "\n" << o.err;
        for (const std::string& text : strings(fields->find("not_out")))
            EXPECT_EQ(o.out.find(text), std::string::npos) << name << ": " << text << "\n" << o.out;
        for (const std::string& text : strings(fields->find("not_err")))
            EXPECT_EQ(o.err.find(text), std::string::npos) << name << ": " << text << "\n" << o.err;
    }
    std::cout << "the slowest took " << slowest << " s of processor time: " << slowest_case << "\n";
}

// A million ids that name nothing: the answer names ten, counts the rest,
// and comes in bounded processor time (about 3 s; a pass quadratic in the
// ids would take hours).
TEST(HostileRequests, AMillionUnknownIdsAreCountedNotListed) {
    std::string request =
        R"({"method_id":"means-two-sample-pooled","modifiers":[],"target":"sample_size","values":{"values":{"difference":{"kind":"real","value":8},"sd":{"kind":"real","value":20})";
    for (int i = 0; i < 1000000; ++i)
        request += ",\"k" + std::to_string(i) + "\":{\"kind\":\"real\",\"value\":1}";
    request += "}}}";
    const auto started = Clock::now();
    const ChildOutcome o = run_ulvarn({"compute"}, request, std::chrono::seconds(300));
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("999990 more entered ids name no parameter or group of this design"),
              std::string::npos)
        << o.out.substr(0, 3000);
    EXPECT_LT(o.out.size(), 20000u);
    EXPECT_LT(o.processor_seconds, 50.0);
    std::cout << "a million unknown ids answered in " << o.processor_seconds
              << " s of processor time, " << seconds << " s in all\n";
}

}  // namespace
}  // namespace sorvelt::shell::testing
