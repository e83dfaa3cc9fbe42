#pragma once
// What the methods that size a two-arm main trial on a pilot's standard
// deviation share: the pilot's parameters and their spellings (a raw or a
// standardised difference; the pilot's degrees of freedom, or a two-arm or a
// one-arm pilot total), the reading and checking of a power request, the
// shared references, the band of a standardised difference that Whitehead's
// rule of thumb is indexed by, and the search for the pilot size that
// minimises the pilot and main trial together (Whitehead, Vezazez, Cooper &
// Campbell 2016) with the rows that report it.
//
// Sizes: the main trial has n in the control arm (the axis
// "participants_per_arm") and r·n in the treatment arm; a two-arm pilot of M
// gives k = M − 2 degrees of freedom, a one-arm pilot of M₁ gives M₁ − 1.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/parameter_schema.hpp"
#include "core/values/reference.hpp"

namespace sorvelt::pilot {

inline constexpr std::string_view size_axis = "participants_per_arm";

struct PilotInputs {
    // Signed, in outcome units.
    double difference = 0.0;
    double pilot_sd = 0.0;
    double pilot_df = 0.0;
    double allocation_ratio = 1.0;
    // The control arm; real during a continuous search.
    double participants_per_arm = 0.0;
};

// In this order, the first failure ending the reading: "difference",
// "pilot_sd" (positive and finite), "pilot_df" (at least 1 and finite),
// "allocation_ratio" (1 when absent; positive and finite), then the size,
// which must leave (r + 1)·n − 2 ≥ 1 degrees of freedom.
std::expected<PilotInputs, ComputeError> read(const PowerContext& ctx);

// What the derived rows of both methods need, read from canonical values:
// a non-zero finite difference, a positive finite SD, at least one degree of
// freedom, a level and a target power strictly between 0 and 1, and a
// positive finite ratio (1 when absent); nothing when any fails.
struct DerivedInputs {
    double difference = 0.0;
    double pilot_sd = 0.0;
    double pilot_df = 0.0;
    double alpha = 0.0;
    double power_target = 0.0;
    double allocation_ratio = 1.0;
};
std::optional<DerivedInputs> derived_inputs(const Values& values);

// The six parameters and the groups "effect" and "pilot", the main trial's
// size axis and the targets (sample size, power and detectable effect; not
// precision, assurance or duration); each method adds its own parameters
// after the six.
ParameterSchema shared_schema();

std::expected<std::optional<double>, ComputeError> to_canonical(std::string_view group,
                                                                std::string_view variant,
                                                                const Values& values);
std::optional<std::vector<IdValue>> from_canonical(std::string_view group, std::string_view variant,
                                                   const Values& values);

// Listed after each method's own references.
std::vector<Reference> shared_references();

// The band of |delta| Whitehead's table is read in, rendered: below 0.1,
// below 0.3, below 0.7, and the rest (not-a-number included).
std::string band(double delta);

// The main trial's power for a pilot with k degrees of freedom and a
// control-arm size n.
using PowerRule = std::function<double(double k, double n)>;

struct OptimalPilot {
    std::int64_t smallest_pilot_total = 0;
    std::int64_t largest_pilot_total = 0;
    std::int64_t overall_total = 0;
};

// Over two-arm pilots of 2 to 2000 per arm, the smallest control-arm size from
// 2 reaching the target (doubling, then bisection, on the assumption that
// power grows with n) and the overall total M + n + ⌈r·n − 1e-9⌉. Stops at
// the eighth pilot size since the last minimum or tie whose total exceeds the
// minimum by more than 2. Nothing when some pilot size would need a control
// arm beyond 10,000,000.
std::optional<OptimalPilot> optimal_pilot(const PowerRule& power, double target,
                                          double allocation_ratio);

// "optimal_pilot_total_smallest", "optimal_pilot_total_largest" and
// "optimal_overall_total", labels rendered.
std::vector<DerivedExtra> optimal_rows(const OptimalPilot& optimum);

// The three rows of the optimum appended to rows, or none when the search
// finds none.
void append_optimal_rows(std::vector<DerivedExtra>& rows, const PowerRule& power, double target,
                         double allocation_ratio);

// One of PASS's worked examples of a pilot method: a two-arm pilot total, a
// raw difference and the printed size per arm.
struct PassExample {
    const char* id;
    double pilot_total;
    double difference;
    double per_arm;
    const char* description;
};

// The examples sized at 80% power from the method's values for (pilot total,
// difference, target power), with the raw difference's variant selected.
void append_pass_examples(std::vector<Fixture>& out, std::span<const PassExample> rows,
                          const std::string& source,
                          const std::function<RawValues(double, double, double)>& values);

}  // namespace sorvelt::pilot
