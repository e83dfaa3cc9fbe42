// The ratio-scale proportion designs and post-marketing surveillance through
// the catalogue facade with the modifiers: one sample-size computation each
// for the risk ratio (equality and PASS's equivalence design of 117 per
// arm), the odds ratio (Ruda's 156 per arm and Machin's pooled design with
// unequal arms), and the surveillance cohort (PASS's 35,497 patients, the
// largest cell of Machin's table, and five reactions under Bonferroni).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bench/catalogue.hpp"

namespace {

using namespace sorvelt;

using bench::choose;

// Turns a method id, modifier ids and values into one request and hands it to the shared size
// benchmark. The target is left at the request's default, and an empty modifier list gives the
// plain method, though still through the facade that knows the modifiers.
void size_of(benchmark::State& state, std::string_view method,
             std::initializer_list<std::string_view> modifiers, RawValues values,
             std::string_view axis) {
    ComputeRequest request;
    request.method_id = method;
    for (const std::string_view id : modifiers)
        request.modifiers.push_back(ModifierSpec::make(std::string(id)));
    request.values = std::move(values);
    // "size" is spelled out because the facade argument comes after it.
    bench::size_of(state, request, axis, "size", bench::facade_with_modifiers());
}

void BM_RiskRatioEqualitySize367(benchmark::State& state) {
    size_of(state, "proportions-two-sample-risk-ratio", {},
            RawValues()
                .set("p_control", 0.3)
                .set("risk_ratio", 0.7)
                .set("alpha", 0.05)
                .set("power_target", 0.8),
            "participants_per_arm");
}
BENCHMARK(BM_RiskRatioEqualitySize367)->Unit(benchmark::kMicrosecond);

// A true risk ratio of 1 puts both arms at 0.65. The margin of 1.333 is on the ratio scale; a
// difference of two proportions could not exceed 1.
void BM_RiskRatioEquivalenceSize117(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.65)
                      .set("risk_ratio", 1)
                      .set("alpha", 0.05)
                      .set("margin", 1.333)
                      .set("power_target", 0.8);
    // The list attaches the frame modifier and choose sets its value, so the two belong together.
    size_of(state, "proportions-two-sample-risk-ratio", {"frame"},
            choose(v, "frame", "equivalence"), "participants_per_arm");
}
BENCHMARK(BM_RiskRatioEquivalenceSize117)->Unit(benchmark::kMicrosecond);

// Control odds of 0.25/0.75 = 1/3 double to 2/3, a treatment proportion of 0.4.
void BM_OddsRatioRudaSize156(benchmark::State& state) {
    size_of(state, "proportions-two-sample-odds-ratio", {},
            RawValues()
                .set("p_control", 0.25)
                .set("odds_ratio", 2)
                .set("alpha", 0.05)
                .set("power_target", 0.8),
            "participants_per_arm");
}
BENCHMARK(BM_OddsRatioRudaSize156)->Unit(benchmark::kMicrosecond);

// Control odds of 0.2/0.8 = 0.25 times 1.4 give 0.35, a treatment proportion of about 0.259. The
// allocation ratio 0.4286 is about 3/7, a 30:70 split, and goes with the allocation modifier
// requested below.
void BM_OddsRatioPooledAllocatedSize1816(benchmark::State& state) {
    RawValues v = RawValues()
                      .set("p_control", 0.2)
                      .set("odds_ratio", 1.4)
                      .set("allocation_ratio", 0.4286)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9);
    size_of(state, "proportions-two-sample-odds-ratio", {"allocation"},
            choose(v, "variance", "pooled"), "participants_per_arm");
}
BENCHMARK(BM_OddsRatioPooledAllocatedSize1816)->Unit(benchmark::kMicrosecond);

// Inputs for a single cohort compared with a known background. The excess is absolute and adds to
// the background: 0.003 and 0.001 mean an incidence of 0.004 under the alternative.
RawValues cohort(double background, double excess, double alpha, double power) {
    return RawValues()
        .set("background_incidence", background)
        .set("additional_incidence", excess)
        .set("alpha", alpha)
        .set("power_target", power);
}

void BM_SurveillanceSize35497(benchmark::State& state) {
    size_of(state, "proportions-post-marketing-surveillance", {},
            cohort(0.003, 0.001, 0.025, 0.9), "participants");
}
BENCHMARK(BM_SurveillanceSize35497)->Unit(benchmark::kMicrosecond);

// The excess is the same 0.001 as in the case above, but a background of 0.1 makes the count far
// more variable, so the size grows about 24-fold even at a looser alpha.
void BM_SurveillanceSize860130(benchmark::State& state) {
    size_of(state, "proportions-post-marketing-surveillance", {}, cohort(0.1, 0.001, 0.05, 0.9),
            "participants");
}
BENCHMARK(BM_SurveillanceSize860130)->Unit(benchmark::kMicrosecond);

// The design of 35,497 patients with alpha shared among five tests: 0.025/5 = 0.005 for each,
// which raises the size to 49,345.
void BM_SurveillanceFiveReactionsSize49345(benchmark::State& state) {
    RawValues v = cohort(0.003, 0.001, 0.025, 0.9);
    // choose changes v in place, so its return value can be ignored here.
    choose(v, "procedure", "bonferroni");
    v.values.insert_or_assign("tests", ParamValue::integer(5));
    size_of(state, "proportions-post-marketing-surveillance", {"multiplicity"}, std::move(v),
            "participants");
}
BENCHMARK(BM_SurveillanceFiveReactionsSize49345)->Unit(benchmark::kMicrosecond);

}  // namespace
