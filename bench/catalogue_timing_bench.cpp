// Times every closed-form computation a user can ask with one click: each
// published example of every method and each target's default request (the
// schema's defaults alone; the power and the detectable effect at the size
// the default sample-size request returns, as after sizing the design),
// skipping those whose route is a simulation.
// Prints, slowest first, every case above the budget (16 ms by default) with
// its first time and the median and range of the further ones, then the
// slowest ten, the count of cases and how many of them are refused.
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
    double fastest_ms = 0;
    double slowest_ms = 0;
    bool refused = false;
};

double milliseconds_of(const ComputeRequest& request, bool* refused = nullptr) {
    const auto start = Clock::now();
    const auto answer = bench::facade_with_modifiers().compute(request);
    benchmark::DoNotOptimize(answer);
    const auto elapsed = Clock::now() - start;
    if (refused != nullptr) *refused = !answer;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void print(const Case& c) {
    std::printf("%9.2f ms first %9.2f ms median (%.2f to %.2f)  %s%s\n", c.first_ms, c.median_ms,
                c.fastest_ms, c.slowest_ms, c.label.c_str(), c.refused ? " (refused)" : "");
}

// The schema's defaults for the target; a power or a detectable effect is
// asked at the sizes the default sample-size request finds (at none when it
// finds none, or the method sizes nothing).
ComputeRequest default_request(const std::string& id, InferenceTarget target) {
    ComputeRequest request;
    request.method_id = id;
    request.target = target;
    if (target != InferenceTarget::power && target != InferenceTarget::detectable_effect)
        return request;
    ComputeRequest sizing = request;
    sizing.target = InferenceTarget::sample_size;
    const auto design = bench::facade_with_modifiers().compute(sizing);
    if (!design) return request;
    for (const SizeComponent& c : design->size.components) {
        if (c.stage != SizeStage::analysed) continue;
        request.values.values.insert_or_assign(
            c.axis_id, c.whole ? ParamValue::integer(c.value) : ParamValue::real(c.exact));
    }
    return request;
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
            all.push_back(Case{id + " default " + json::to_compact(target.target),
                               default_request(id, target.target)});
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
    std::size_t refused = 0;
    for (Case& c : all) {
        c.first_ms = milliseconds_of(c.request, &c.refused);
        refused += c.refused ? 1 : 0;
        std::vector<double> times;
        for (int r = 0; r < rounds; ++r) times.push_back(milliseconds_of(c.request));
        if (times.empty()) times.push_back(c.first_ms);
        std::ranges::sort(times);
        c.median_ms = times[times.size() / 2];
        c.fastest_ms = times.front();
        c.slowest_ms = times.back();
    }
    std::ranges::sort(all, [](const Case& a, const Case& b) {
        return std::max(a.first_ms, a.median_ms) > std::max(b.first_ms, b.median_ms);
    });
    std::size_t over = 0;
    for (const Case& c : all) {
        if (std::max(c.first_ms, c.median_ms) <= budget) break;
        ++over;
        print(c);
    }
    std::printf("\n%zu of %zu cases over %.1f ms; %zu of all the cases refused; the slowest ten:\n",
                over, all.size(), budget, refused);
    for (std::size_t i = 0; i < std::min<std::size_t>(10, all.size()); ++i)
        print(all[i]);
    return 0;
}
