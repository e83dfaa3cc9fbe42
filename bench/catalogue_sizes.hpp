#pragma once
// What the benchmarks of the methods' sample sizes share: the registered
// catalogue without modifiers, a sample-size request, a choice set among its
// values, and the loop that times one computation and reports the size found.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "methods/registration.hpp"

namespace sorvelt::bench {

inline const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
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

// Computes the request once per iteration; the counter "size" is the
// analysed size on the axis (−1 for a refusal).
inline void size_of(benchmark::State& state, const ComputeRequest& request,
                    std::string_view axis) {
    std::int64_t size = 0;
    for (auto _ : state) {
        const auto result = facade().compute(request);
        size = result ? result->size.analysed(axis).value_or(-1) : -1;
        benchmark::DoNotOptimize(size);
    }
    state.counters["size"] = static_cast<double>(size);
}

}  // namespace sorvelt::bench
