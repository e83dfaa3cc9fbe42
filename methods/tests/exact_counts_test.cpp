// No result of any registered method states a count beyond the exact counts
// (2^53 − 1): from each method's first published example, every integer
// parameter and every whole size axis in turn is entered as 2^53 − 1,
// 2^52 + 1 and 10^15, and the example is asked for its own target, the power
// and the sample size. Each answer must be a refusal or a result whose sizes,
// derived rows and sentence hold no whole number beyond the bound, so every
// total a method computes from counts goes through the exact counts (and
// refuses the result) instead of being rounded or saturated. A computation
// still running after half a second is cancelled and not judged. A method
// registered later falls under the same check.

#include <gtest/gtest.h>
#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/exact_count.hpp"
#include "core/base/processor_time.hpp"
#include "core/i18n/lang.hpp"
#include "methods/registration.hpp"

namespace sorvelt::methods {
namespace {

// Derived quantities that are no counts, which may pass the bound with the
// counts they are computed from: statistics, expectations and times.
const std::set<std::string_view> not_counts = {
    "noncentrality",   "df_denominator",      "expected_events",
    "person_time_total", "t_equivalent_sample_size", "pairs"};

// The runs of digits in an English text whose value is beyond the bound;
// the decimals after a point are no run of their own.
std::vector<std::string> counts_beyond(const std::string& text) {
    std::vector<std::string> out;
    std::string run;
    bool decimals = false;
    const auto flush = [&] {
        if (!decimals && run.size() >= 16 &&
            std::strtod(run.c_str(), nullptr) > counts::largest_value)
            out.push_back(run);
        run.clear();
    };
    char before = ' ';
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (run.empty()) decimals = before == '.';
            run += c;
        } else {
            flush();
        }
        before = c;
    }
    flush();
    return out;
}

TEST(ExactCounts, TheDigitTestFindsRunsBeyondTheBound) {
    EXPECT_EQ(counts_beyond("9007199254740991 per arm (18014398509481982 in all)"),
              std::vector<std::string>{"18014398509481982"});
    EXPECT_TRUE(counts_beyond("0.123456789012345678 and 9007199254740991").empty());
}

std::vector<ComputeRequest> requests_of(const Ulvarn& facade, const Method& method) {
    std::vector<Fixture> fixtures;
    {
        const auto english = i18n::scope(i18n::Lang::En);
        fixtures = method.fixtures();
    }
    std::vector<ComputeRequest> out;
    if (fixtures.empty()) return out;
    const Fixture& first = fixtures.front();
    ComputeRequest base;
    base.method_id = std::string(method.id());
    for (const std::string& id : first.modifiers)
        base.modifiers.push_back(ModifierSpec{id});
    base.values = first.values;
    const auto schema = facade.effective_schema(base.method_id, base.modifiers);
    if (!schema) return out;
    std::vector<InferenceTarget> targets = {first.target};
    for (const InferenceTarget t : {InferenceTarget::power, InferenceTarget::sample_size}) {
        if (std::ranges::find(targets, t) == targets.end()) targets.push_back(t);
    }
    for (const ParamSpec& spec : schema->params) {
        if (!std::holds_alternative<ParamType::Integer>(spec.param_type.kind)) continue;
        for (const double count : {counts::largest_value, 4503599627370497.0, 1e15}) {
            for (const InferenceTarget target : targets) {
                ComputeRequest r = base;
                r.target = target;
                r.values.values.insert_or_assign(spec.id, ParamValue::real(count));
                out.push_back(std::move(r));
            }
        }
    }
    return out;
}

// What a result states beyond the bound, each named by its place.
std::vector<std::string> beyond_in(const ComputeResult& result) {
    std::vector<std::string> found;
    for (const SizeComponent& c : result.size.components) {
        if (c.value > counts::largest) found.push_back("size " + c.axis_id);
    }
    for (const AssumptionRow& row : result.assumptions) {
        if (row.role == ParamRole::derived && row.value && !not_counts.contains(row.param_id) &&
            std::fabs(*row.value) > counts::largest_value)
            found.push_back("row " + row.param_id + " " + row.display);
    }
    for (const std::string& run : counts_beyond(result.justification))
        found.push_back("sentence " + run);
    return found;
}

TEST(ExactCounts, NoResultOfAnyMethodStatesACountBeyondTheBound) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 3);
    const Ulvarn facade = ulvarn({});
    const auto methods = facade.methods();
    std::mutex found_lock;
    std::vector<std::string> found;
    std::size_t judged = 0;
    tbb::parallel_for(std::size_t{0}, methods.size(), [&](std::size_t m) {
        const Method& method = *methods[m];
        std::vector<std::string> found_here;
        std::size_t judged_here = 0;
        for (const ComputeRequest& request : requests_of(facade, method)) {
            const auto english = i18n::scope(i18n::Lang::En);
            // Left out after half a second of this thread's processor time
            // (a simulation asks for its cancel on the thread that called
            // it): the same requests are judged however busy the machine.
            const double deadline = thread_processor_seconds() + 0.5;
            ProgressHooks hooks;
            hooks.cancelled = [deadline] { return thread_processor_seconds() > deadline; };
            const auto result = facade.compute_with(request, hooks);
            if (!result && result.error() == ComputeError::cancelled()) continue;
            ++judged_here;
            if (!result) continue;
            for (const std::string& place : beyond_in(*result)) {
                found_here.push_back(std::string(method.id()) + " (" +
                                     std::string(target_name(request.target)) + ", " +
                                     json::to_compact(request.values) + "): " + place);
            }
        }
        const std::lock_guard lock(found_lock);
        judged += judged_here;
        found.insert(found.end(), found_here.begin(), found_here.end());
    });
    std::cout << judged << " computations judged\n";
    EXPECT_GT(judged, 1000u);
    for (const std::string& place : found)
        ADD_FAILURE() << place;
}

}  // namespace
}  // namespace sorvelt::methods
