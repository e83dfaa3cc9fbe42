// What the CRM designs cost. Simulated, on 8 threads, 10,000 trials from one
// seed: the probability of correct selection of Cheung's bortezomib design
// (scenario 3) at 25 and at 256 patients, by the method alone and as a whole
// computation through the catalogue facade (which also tallies the
// simulated selection rows), and the size search for a PCS of 0.8; the
// TITE-CRM on Cheung & Chappell's configuration 1 at 48 patients, 12 per
// window, and its size search for a PCS of 0.6; BOIN on Zov & Yuan's
// scenario 2 at 36 patients and its size search for a PCS of 0.7. By
// Cheung's formula: the size search at PASS's first example.
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/catalogue.hpp"
#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/crm/crm.hpp"
#include "methods/pharma/tite_crm/tite_crm.hpp"

namespace {

using namespace sorvelt;

// A request for the method and target, simulated from 10,000 trials of one
// seed; the caller sets the values.
ComputeRequest simulated_request(std::string_view method, InferenceTarget target) {
    // Leaves the values empty and fixes only what the simulated designs share, so that their
    // timings rest on the same number of trials.
    ComputeRequest r;
    r.method_id = method;
    r.target = target;
    r.seed = 20261226;
    // The specification must exist before its replications can be set through the arrow on the
    // next line.
    r.simulation = SimulationSpec{};
    r.simulation->replications = 10000;
    return r;
}

// The method's own power at the maps, once per iteration on 8 threads, from
// 10,000 trials of one seed; the counter "power" is the PCS (−1 for a
// refusal).
void kernel_power_of(benchmark::State& state, const Method& method, const IdMap<double>& nums,
                     const IdMap<std::string>& choices,
                     const IdMap<std::vector<double>>& vectors, const IdMap<double>& sizes) {
    // The cap holds only while this object lives, so it is declared outside the loop and covers
    // every iteration. It is an upper limit for TBB, not a promise that 8 threads will run.
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    double pcs = 0;
    for (auto _ : state) {
        // Built anew and reseeded in each iteration, so that every pass repeats the same work and
        // nothing carries over from the one before.
        sim::Simulation simulation;
        simulation.seed = 20261226;
        simulation.spec.replications = 10000;
        // A probability lies between 0 and 1, so −1 cannot be mistaken for a PCS.
        pcs = method.power({nums, choices, vectors, sizes, {}, &simulation}).value_or(-1);
        benchmark::DoNotOptimize(pcs);
    }
    state.counters["power"] = pcs;
}

// The third dose has a true toxicity of 0.25, equal to the target, so it is the one a correct
// selection names; the trial also starts there, doses being counted from 1. Both vectors need one
// entry for each of the 5 doses.
ComputeRequest request(InferenceTarget target) {
    ComputeRequest r = simulated_request("pharma-dose-escalation-crm", target);
    const std::vector<double> truth = {0.05, 0.05, 0.25, 0.45, 0.55};
    const std::vector<double> skeleton = {0.05, 0.12, 0.25, 0.4, 0.55};
    r.values.set("target_toxicity", 0.25)
        .set("prior_variance", 1.34)
        .set("power_target", 0.8)
        .set_vector("true_toxicity", truth)
        .set_vector("skeleton", skeleton);
    r.values.values.insert_or_assign("doses", ParamValue::integer(5));
    r.values.values.insert_or_assign("start_dose", ParamValue::integer(3));
    return r;
}

// Hands the kernel plain maps instead of a request, which leaves the facade out of the timing. The
// numbers repeat those of request() and must change together with them, or this benchmark and
// BM_CrmPower stop measuring the same design.
void BM_CrmKernelPower(benchmark::State& state) {
    const IdMap<double> nums = {
        {"target_toxicity", 0.25}, {"prior_variance", 1.34}, {"doses", 5}, {"start_dose", 3}};
    const IdMap<std::string> choices;
    const IdMap<std::vector<double>> vectors = {{"true_toxicity", {0.05, 0.05, 0.25, 0.45, 0.55}},
                                                {"skeleton", {0.05, 0.12, 0.25, 0.4, 0.55}}};
    const IdMap<double> sizes = {{"participants", static_cast<double>(state.range(0))}};
    kernel_power_of(state, pharma::CrmKernel{}, nums, choices, vectors, sizes);
}
// The argument is the number of patients. Wall time is used because the trials run on several
// threads, and the default clock counts only the CPU time of the main one.
BENCHMARK(BM_CrmKernelPower)->Arg(25)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrmPower(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    ComputeRequest r = request(InferenceTarget::power);
    // Power is computed at a given size, so the patients are added here; request() leaves them out
    // because the size search has to find them.
    r.values.set("participants", static_cast<double>(state.range(0)));
    bench::power_of(state, r);
}
BENCHMARK(BM_CrmPower)->Arg(25)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CrmSizeSearch(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    // Each size the search tries needs its own simulated power, so this costs many times one power
    // computation.
    bench::size_of(state, request(InferenceTarget::sample_size), "participants");
}
BENCHMARK(BM_CrmSizeSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// The true curve doubles as the skeleton, so the model's prior guesses are exactly right. The
// target of 0.2 is met at the third dose, which is also the starting one. A window of 6 with an
// arrival every 0.5 gives 6 / 0.5 = 12 patients per window.
ComputeRequest tite_request(InferenceTarget target) {
    ComputeRequest r = simulated_request("pharma-dose-escalation-tite-crm", target);
    const std::vector<double> truth = {0.05, 0.10, 0.20, 0.30, 0.50, 0.70};
    r.values.set("target_toxicity", 0.2)
        .set("prior_variance", 1.34)
        .set("observation_window", 6)
        .set("arrival_interval", 0.5)
        .set("power_target", 0.6)
        .set_vector("true_toxicity", truth)
        .set_vector("skeleton", truth);
    r.values.values.insert_or_assign("doses", ParamValue::integer(6));
    r.values.values.insert_or_assign("start_dose", ParamValue::integer(3));
    bench::choose(r.values, "prior", "exponential");
    bench::choose(r.values, "escalation_restrictions", "none");
    return r;
}

// Repeats the configuration of tite_request() for a direct call of the kernel; the two must be
// kept in step for the comparison with BM_TiteCrmPower to hold.
void BM_TiteCrmKernelPower(benchmark::State& state) {
    const IdMap<double> nums = {{"target_toxicity", 0.2},
                                {"prior_variance", 1.34},
                                {"start_dose", 3},
                                {"observation_window", 6},
                                {"arrival_interval", 0.5}};
    const IdMap<std::string> choices = {{"prior", "exponential"},
                                        {"escalation_restrictions", "none"}};
    const std::vector<double> truth = {0.05, 0.10, 0.20, 0.30, 0.50, 0.70};
    const IdMap<std::vector<double>> vectors = {{"true_toxicity", truth}, {"skeleton", truth}};
    const IdMap<double> sizes = {{"participants", 48}};
    kernel_power_of(state, pharma::TiteCrmKernel{}, nums, choices, vectors, sizes);
}
BENCHMARK(BM_TiteCrmKernelPower)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TiteCrmPower(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    ComputeRequest r = tite_request(InferenceTarget::power);
    // At 12 arrivals per window, 48 patients take four windows to enrol.
    r.values.set("participants", 48);
    bench::power_of(state, r);
}
BENCHMARK(BM_TiteCrmPower)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TiteCrmSizeSearch(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    bench::size_of(state, tite_request(InferenceTarget::sample_size), "participants");
}
BENCHMARK(BM_TiteCrmSizeSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Needs no seed, replications or thread cap, since nothing is simulated: an odds ratio takes the
// place of the true curve and the skeleton. That is why it is reported in microseconds while the
// simulated searches are in milliseconds.
void BM_CrmFormulaSizeSearch(benchmark::State& state) {
    RawValues v;
    v.set("target_toxicity", 0.25).set("odds_ratio", 1.8).set("power_target", 0.6);
    v.values.insert_or_assign("doses", ParamValue::integer(5));
    bench::size_of(state, bench::sample_size("pharma-dose-escalation-crm-formula", std::move(v)),
                   "participants");
}
BENCHMARK(BM_CrmFormulaSizeSearch)->Unit(benchmark::kMicrosecond);

// The two ratios multiply the target: 0.6 × 0.25 = 0.15 is the rate taken as too low and 1.4 ×
// 0.25 = 0.35 the one taken as too high. The second dose, at 0.25, is on target, and the trial
// starts one dose below it. BOIN fits no dose-toxicity curve, so there is no skeleton to give.
ComputeRequest boin_request(InferenceTarget target) {
    ComputeRequest r = simulated_request("pharma-dose-escalation-boin", target);
    const std::vector<double> truth = {0.1, 0.25, 0.4, 0.6, 0.7, 0.8};
    r.values.set("target_toxicity", 0.25)
        .set("subtherapeutic_ratio", 0.6)
        .set("overly_toxic_ratio", 1.4)
        .set("elimination_cutoff", 0.95)
        .set("power_target", 0.7)
        .set_vector("true_toxicity", truth);
    r.values.values.insert_or_assign("doses", ParamValue::integer(6));
    r.values.values.insert_or_assign("cohort_size", ParamValue::integer(3));
    r.values.values.insert_or_assign("start_dose", ParamValue::integer(1));
    return r;
}

void BM_BoinPower(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    ComputeRequest r = boin_request(InferenceTarget::power);
    // A whole number of cohorts: 36 patients in threes make 12.
    r.values.set("participants", 36);
    bench::power_of(state, r);
}
BENCHMARK(BM_BoinPower)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoinSizeSearch(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    // Declared before the call so that the cap is in force for the whole search.
    bench::size_of(state, boin_request(InferenceTarget::sample_size), "participants");
}
BENCHMARK(BM_BoinSizeSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
