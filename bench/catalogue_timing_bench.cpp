// Times every closed-form computation a user can ask with one click: each
// published example of every method and each target's default request (the
// schema's defaults alone), skipping those whose route is a simulation.
// Prints, slowest first, every case above the budget (16 ms by default) with
// its first and its median time, then the slowest ten and the count of cases.
//
//   build/bench/catalogue_timing_bench [budget_ms] [rounds] [method-id-prefix]
//
// The first run of a case is its cold time in a process where earlier cases
// already ran; its median is over the further rounds (default 3).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/catalogue.hpp"
#include "core/json/codec.hpp"

namespace {

using namespace sorvelt;
using Clock = std::chrono::steady_clock;

struct Case {
    std::string label;
    ComputeRequest request;
    double first_ms = 0;
    double median_ms = 0;
};

double milliseconds_of(const ComputeRequest& request) {
    const auto start = Clock::now();
    const auto answer = bench::facade_with_modifiers().compute(request);
    benchmark::DoNotOptimize(answer);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool simulated(const Method& method, const RawValues& values) {
    IdMap<std::string> choices;
    for (const auto& [id, value] : values.values) {
        if (const std::string* choice = value.if_choice()) choices.insert_or_assign(id, *choice);
    }
    return method.size_search(choices) == SizeSearch::monte_carlo;
}

std::vector<Case> cases(const std::string& prefix) {
    std::vector<Case> all;
    const Ulvarn& catalogue = bench::facade_with_modifiers();
    for (const auto& method : catalogue.methods()) {
        const std::string id(method->id());
        if (id.rfind(prefix, 0) != 0) continue;
        for (const Fixture& fixture : method->fixtures()) {
            if (simulated(*method, fixture.values)) continue;
            Case c;
            c.label = id + " " + fixture.id;
            c.request.method_id = id;
            for (const std::string& m : fixture.modifiers) c.request.modifiers.push_back(ModifierSpec{m});
            c.request.target = fixture.target;
            c.request.values = fixture.values;
            all.push_back(std::move(c));
        }
        for (const TargetAvailability& target : method->schema().targets) {
            if (!target.available || simulated(*method, RawValues{})) continue;
            Case c;
            c.label = id + " default " + json::to_compact(target.target);
            c.request.method_id = id;
            c.request.target = target.target;
            all.push_back(std::move(c));
        }
    }
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    const double budget = argc > 1 ? std::atof(argv[1]) : 16.0;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    const std::string prefix = argc > 3 ? argv[3] : "";
    std::vector<Case> all = cases(prefix);
    for (Case& c : all) {
        c.first_ms = milliseconds_of(c.request);
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) times.push_back(milliseconds_of(c.request));
        std::ranges::sort(times);
        c.median_ms = times.empty() ? c.first_ms : times[times.size() / 2];
    }
    std::ranges::sort(all, [](const Case& a, const Case& b) {
        return std::max(a.first_ms, a.median_ms) > std::max(b.first_ms, b.median_ms);
    });
    std::size_t over = 0;
    for (const Case& c : all) {
        if (std::max(c.first_ms, c.median_ms) <= budget) break;
        ++over;
        std::printf("%9.2f ms first %9.2f ms median  %s\n", c.first_ms, c.median_ms, c.label.c_str());
    }
    std::printf("\n%zu of %zu cases over %.1f ms; the slowest ten:\n", over, all.size(), budget);
    for (std::size_t i = 0; i < std::min<std::size_t>(10, all.size()); ++i) {
        std::printf("%9.2f ms first %9.2f ms median  %s\n", all[i].first_ms, all[i].median_ms,
                    all[i].label.c_str());
    }
    return 0;
}
