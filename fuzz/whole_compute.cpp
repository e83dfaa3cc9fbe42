// Whole computations through the catalogue facade on requests built from the
// fuzzer's bytes: a registered method (whichever the catalogue holds), any of
// the modifiers it admits, a target, and for each parameter of the effective
// schema nothing, an extreme or ordinary number, a choice, a switch, a list
// or a unit, with a seed and small simulation settings now and then. An
// integer parameter (a whole size axis is one) is also sent reals: not whole,
// negative, 2^53 and beyond, 2^64, 1e300.
//
// An input that reads as a request's JSON runs as written: the corpus keeps
// the requests that once failed in that form (a file per request, named for
// what it reaches), readable and replayable with `ulvarn compute`, and their
// mutations that still read try nearby numbers.
//
// With WHOLE_COMPUTE_SHOW set, each request is printed as JSON before it
// runs, for replaying an input with `ulvarn compute`.
//
// Every answer must be a result or a refusal. A computation is cancelled
// after two seconds; one that has not ended four seconds after that (a
// simulation asks between the replicates its calling thread runs, and the
// replicates in flight on the other threads finish, which the sanitizers
// slow down), or a closed-form one that took more than three seconds of
// processor time (a second without the sanitizers, which slow the code about
// threefold), is a finding.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/processor_time.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/catalogue/ulvarn_cell.hpp"
#include "core/json/codec.hpp"
#include "core/values/compute_request.hpp"
#include "methods/registration.hpp"
#include "modifiers/all.hpp"

namespace {

using namespace sorvelt;

const Ulvarn& facade() {
    return ulvarn::ULVARN.get_or_init([] { return methods::ulvarn(modifiers::all()); });
}

// Numbers a user may type by mistake or on purpose, beside arbitrary ones.
constexpr std::array<double, 30> notable = {
    0.0,    -0.0,    1.0,    -1.0,   0.5,     2.0,    0.05,   0.025,   0.8,    0.9,
    0.99,   1e-300,  1e-17,  1e-9,   1e-4,    1e4,    1e9,    8e17,    1e300,  -1e300,
    -9.2e18, 9007199254740992.0, 0.999999999, 1 - 1e-16, 1e-320, 3.0, 10.0, 100.0, 1000.0,
    std::numeric_limits<double>::max()};

double fuzzed_number(FuzzedDataProvider& bytes) {
    switch (bytes.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return bytes.PickValueInArray(notable);
    case 1:
        return bytes.ConsumeFloatingPointInRange<double>(-10.0, 10.0);
    case 2:
        return static_cast<double>(bytes.ConsumeIntegralInRange<std::int64_t>(-5, 5000));
    default: {
        const double any = bytes.ConsumeFloatingPoint<double>();
        return std::isfinite(any) ? any : 0.0;
    }
    }
}

// Reals a user may give a count (an integer parameter or a whole size axis):
// not whole, negative, whole but written as a real, or beyond 2^53 and 2^64.
constexpr std::array<double, 12> count_reals = {
    2.5,  0.5,    -3.0,  3.0,    40.5,   -2.5, 9007199254740992.0, 9007199254740994.0,
    1e20, 1e300, -1e20, 18446744073709551616.0};

// A count as an integer (small, near 2^53, any) or as a real.
ParamValue fuzzed_count(FuzzedDataProvider& bytes) {
    constexpr std::int64_t two_to_53 = std::int64_t{1} << 53;
    switch (bytes.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
        return ParamValue::integer(bytes.ConsumeIntegralInRange<std::int64_t>(-2, 2000));
    case 1:
        return ParamValue::integer(bytes.ConsumeIntegral<std::int64_t>());
    case 2:
        return ParamValue::integer(two_to_53 + bytes.ConsumeIntegralInRange<std::int64_t>(-2, 2));
    case 3:
        return ParamValue::real(bytes.PickValueInArray(count_reals));
    default:
        return ParamValue::real(fuzzed_number(bytes));
    }
}

void fuzz_value(FuzzedDataProvider& bytes, const ParamSpec& spec, RawValues& values) {
    if (!spec.unit_choices.empty() && bytes.ConsumeBool()) {
        const std::size_t unit = bytes.ConsumeIntegralInRange<std::size_t>(0, spec.unit_choices.size() - 1);
        values.units.insert_or_assign(spec.id, spec.unit_choices[unit].id);
    }
    std::visit(
        [&](const auto& type) {
            using Type = std::decay_t<decltype(type)>;
            if constexpr (std::is_same_v<Type, ParamType::Real>) {
                values.set(spec.id, fuzzed_number(bytes));
            } else if constexpr (std::is_same_v<Type, ParamType::Integer>) {
                values.values.insert_or_assign(spec.id, fuzzed_count(bytes));
            } else if constexpr (std::is_same_v<Type, ParamType::Choice>) {
                std::string choice = type.options.empty() || bytes.ConsumeIntegralInRange<int>(0, 7) == 0
                                         ? bytes.ConsumeRandomLengthString(8)
                                         : type.options[bytes.ConsumeIntegralInRange<std::size_t>(
                                                            0, type.options.size() - 1)]
                                               .id;
                values.values.insert_or_assign(spec.id, ParamValue::choice(std::move(choice)));
            } else if constexpr (std::is_same_v<Type, ParamType::Bool>) {
                values.values.insert_or_assign(spec.id, ParamValue::boolean(bytes.ConsumeBool()));
            } else {
                std::vector<double> list(bytes.ConsumeIntegralInRange<std::size_t>(0, 6));
                for (double& element : list) element = fuzzed_number(bytes);
                values.values.insert_or_assign(spec.id, ParamValue::vector(std::move(list)));
            }
        },
        spec.param_type.kind);
}

ComputeRequest fuzzed_request(FuzzedDataProvider& bytes, const Ulvarn& catalogue) {
    const auto methods = catalogue.methods();
    const Method& method = *methods[bytes.ConsumeIntegralInRange<std::size_t>(0, methods.size() - 1)];
    ComputeRequest request;
    request.method_id = std::string(method.id());
    for (std::string_view id : method.admitted_modifiers()) {
        if (bytes.ConsumeIntegralInRange<int>(0, 3) == 0) request.modifiers.push_back(ModifierSpec{std::string(id)});
    }
    request.target = bytes.PickValueInArray(all_targets);

    const auto schema = catalogue.effective_schema(request.method_id, request.modifiers);
    if (schema) {
        for (const ParameterisationGroup& group : schema->groups) {
            if (!group.variants.empty() && bytes.ConsumeBool()) {
                const auto& variant =
                    group.variants[bytes.ConsumeIntegralInRange<std::size_t>(0, group.variants.size() - 1)];
                request.values.select_variant(group.id, variant.id);
            }
        }
        for (const ParamSpec& spec : schema->params) {
            // Most parameters keep their defaults, so that the fuzzed ones meet
            // ordinary company.
            if (bytes.ConsumeIntegralInRange<int>(0, 2) == 0) fuzz_value(bytes, spec, request.values);
        }
    }
    if (bytes.ConsumeBool()) request.seed = bytes.ConsumeIntegral<std::uint64_t>();
    if (bytes.ConsumeBool()) {
        SimulationSpec simulation;
        simulation.replications = bytes.ConsumeIntegralInRange<std::uint64_t>(150, 400);
        if (bytes.ConsumeBool()) simulation.target_mc_se = fuzzed_number(bytes);
        request.simulation = simulation;
    }
    return request;
}

// The request an input stands for: its JSON when it reads as one, else the
// one its bytes build.
ComputeRequest request_of(const std::uint8_t* data, std::size_t size, const Ulvarn& catalogue) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.starts_with('{')) {
        if (auto written = json::from_text<ComputeRequest>(text)) return std::move(*written);
    }
    FuzzedDataProvider bytes(data, size);
    return fuzzed_request(bytes, catalogue);
}

[[noreturn]] void finding(const char* what, const ComputeRequest& request, double seconds) {
    std::fprintf(stderr, "whole_compute: %s (%.3f s) for %s\n", what, seconds,
                 json::to_compact(request).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Clock = std::chrono::steady_clock;
    const Ulvarn& catalogue = facade();
    const ComputeRequest request = request_of(data, size, catalogue);
    static const bool show = std::getenv("WHOLE_COMPUTE_SHOW") != nullptr;
    if (show) std::fprintf(stderr, "%s\n", json::to_compact(request).c_str());

    const Method* method = catalogue.find_method(request.method_id);
    IdMap<std::string> choices;
    for (const auto& [id, value] : request.values.values) {
        if (const std::string* choice = value.if_choice()) choices.insert_or_assign(id, *choice);
    }
    // A written request may name a method the catalogue does not hold.
    const bool closed_form =
        method != nullptr && method->size_search(choices) != SizeSearch::monte_carlo;

    const Clock::time_point start = Clock::now();
    ProgressHooks hooks;
    hooks.cancelled = [start] { return Clock::now() - start > std::chrono::seconds(2); };
    const double processor_start = processor_seconds();
    const auto answer = catalogue.compute_with(request, hooks);
    (void)answer;
    const double processor = processor_seconds() - processor_start;
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();

    if (wall > 6) finding("not ended four seconds after its cancellation", request, wall);
    if (closed_form && processor > 3) {
        finding("a closed-form computation took more than three seconds of processor time", request, processor);
    }
    return 0;
}
