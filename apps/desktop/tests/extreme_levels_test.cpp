// Every registered method's published examples asked again with the level
// and the target power at the ends of what a double can say: the smallest
// doubles, levels beyond any useful precision, the largest double below 1,
// and the bounds themselves. Each answer is a result or a refusal through
// `ulvarn compute`, never an internal error, and none takes long: a bound on
// its processor time, which a busy machine does not stretch.

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>
#include <string>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/command_line.hpp"
#include "core/base/processor_time.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome compute(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const std::string_view args[] = {"compute"};
    // compute never serves.
    const int status = run_command_line(args, {in, out, err, nullptr}, nullptr);
    return {status, out.str(), err.str()};
}

TEST(ExtremeLevels, EveryMethodAnswersOrRefusesAtTheEndsOfAlphaAndPower) {
    const double ends[] = {5e-324, 1e-300, 1e-17, 1e-16, 0.9999999999999999, 1.0 - 1e-17, 0.0, 1.0};
    const char* levels[] = {"alpha", "power_target"};
    int asked = 0;
    double slowest = 0.0, slowest_seconds = 0.0;
    std::string slowest_case;
    for (const auto& method : catalogue().methods()) {
        // The first published example of each target the method has.
        std::set<InferenceTarget> seen;
        for (const Fixture& fixture : method->fixtures()) {
            if (!seen.insert(fixture.target).second) continue;
            for (const char* level : levels) {
                for (const double end : ends) {
                    ComputeRequest request;
                    request.method_id = method->id();
                    for (const std::string& id : fixture.modifiers)
                        request.modifiers.push_back(ModifierSpec{id});
                    request.target = fixture.target;
                    request.values = fixture.values;
                    request.values.values.insert_or_assign(level, ParamValue::real(end));
                    const std::string text = json::to_compact(request);
                    const auto started = Clock::now();
                    const double processor_start = processor_seconds();
                    const Outcome o = compute(text);
                    const double processor = processor_seconds() - processor_start;
                    const double seconds =
                        std::chrono::duration<double>(Clock::now() - started).count();
                    ++asked;
                    if (processor > slowest) {
                        slowest = processor;
                        slowest_seconds = seconds;
                        slowest_case = text;
                    }
                    EXPECT_TRUE(o.status == 0 || o.status == 1) << text << "\n" << o.err;
                    EXPECT_LT(processor, 10.0) << text;
                    // The form's derived values of the same inputs, as the
                    // page asks for them while they are typed.
                    EXPECT_NO_THROW((void)catalogue().derived_values(
                        request.method_id, request.modifiers, request.values, request.target))
                        << text;
                }
            }
        }
    }
    std::cout << asked << " requests; the slowest took " << slowest << " s of processor time ("
              << slowest_seconds << " s in all): " << slowest_case << "\n";
}

}  // namespace
}  // namespace sorvelt::shell
