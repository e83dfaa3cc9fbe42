#pragma once
// What the benchmarks that go through the catalogue facade share: the
// registered catalogue without modifiers and with every modifier, a
// sample-size request, a choice set among its values, and the loops that time
// one computation and report the size or the power found, the latter also
// from simulated trials.
#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "methods/registration.hpp"
#include "modifiers/all.hpp"

namespace sorvelt::bench {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

inline const Ulvarn& facade_with_modifiers() {
    static const Ulvarn catalogue = methods::ulvarn(modifiers::all());
    return catalogue;
}

inline ComputeRequest sample_size(std::string_view method, RawValues values) {
    ComputeRequest r;
    r.method_id = method;
    r.target = InferenceTarget::sample_size;
    r.values = std::move(values);
    return r;
}

inline RawValues& choose(RawValues& values, const std::string& id, std::string_view option) {
    values.values.insert_or_assign(id, ParamValue::choice(std::string(option)));
    return values;
}

// Computes the request once per iteration; the counter (by default "size")
// is the analysed size on the axis (−1 for a refusal).
inline void size_of(benchmark::State& state, const ComputeRequest& request, std::string_view axis,
                    std::string_view counter = "size", const Ulvarn& catalogue = facade()) {
    std::int64_t size = 0;
    for (auto _ : state) {
        const auto result = catalogue.compute(request);
        size = result ? result->size.analysed(axis).value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters[std::string(counter)] = static_cast<double>(size);
}

// As size_of, with the significance level moved by 1e-9 before each call
// (from 0.05 down, a million levels, then again): no quantile, bracket or
// size remembered from an earlier call answers the next one, as when a user
// changes α between requests.
inline void size_with_alpha_moved(benchmark::State& state, ComputeRequest request,
                                  std::string_view axis, std::string_view counter = "size",
                                  const Ulvarn& catalogue = facade()) {
    std::int64_t size = 0;
    std::int64_t call = 0;
    for (auto _ : state) {
        request.values.set("alpha", 0.05 - 1e-9 * static_cast<double>(call++ % 1000000));
        const auto result = catalogue.compute(request);
        size = result ? result->size.analysed(axis).value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters[std::string(counter)] = static_cast<double>(size);
}

// Computes the request once per iteration; the counter "power" is the
// achieved power (−1 for a refusal).
inline void power_of(benchmark::State& state, const ComputeRequest& request,
                     const Ulvarn& catalogue = facade()) {
    double power = 0;
    for (auto _ : state) {
        const auto result = catalogue.compute(request);
        power = result ? result->achieved.get("power").value_or(-1) : -1;
        benchmark::DoNotOptimize(power);
    }
    state.counters["power"] = power;
}

// The power of the request by its simulated route, from 10,000 trials drawn
// from one seed, on 8 threads.
inline void simulated_power_of(benchmark::State& state, ComputeRequest request) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, 8);
    request.values.values.insert_or_assign("route", ParamValue::choice("simulation"));
    request.seed = 20261226;
    request.simulation = SimulationSpec{};
    request.simulation->replications = 10000;
    power_of(state, request);
}

}  // namespace sorvelt::bench
