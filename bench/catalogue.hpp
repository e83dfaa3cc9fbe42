#pragma once
// What the benchmarks that go through the catalogue facade share: the
// registered catalogue without modifiers and with every modifier, a
// sample-size request, a choice set among its values, and the loops that time
// one computation and report the size or the power found.
#include <benchmark/benchmark.h>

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

}  // namespace sorvelt::bench
