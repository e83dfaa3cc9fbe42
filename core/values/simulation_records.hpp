#pragma once
// The records of the Monte Carlo harness that cross into requests, results
// and progress channels.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "core/json/codec.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt {

// The simulation settings a request asks for. Their compact JSON form is also
// their entry in a result's fingerprint.
struct SimulationSpec {
    static constexpr std::uint64_t default_replications = 10000;
    static constexpr std::uint64_t min_replications = 200;
    static constexpr std::uint64_t max_replications = 100000000;
    // A target standard error lies strictly between 0 and this.
    static constexpr double max_target_mc_se = 0.5;

    std::uint64_t replications = default_replications;
    std::optional<double> target_mc_se;

    // Checked before any computation: replications from 200 to 100,000,000,
    // then a target, when given, finite and strictly between 0 and 0.5;
    // invalid_parameter on "replications" or "target_mc_se" otherwise.
    std::expected<void, ComputeError> validate() const;

    bool operator==(const SimulationSpec&) const = default;
};

// What a simulated result reports about the simulation behind it.
struct SimulationDiagnostics {
    std::uint64_t replications_requested = 0;
    std::uint64_t replications_used = 0;
    double mc_se = 0.0;
    bool early_stopped = false;
    std::uint64_t seed = 0;

    bool operator==(const SimulationDiagnostics&) const = default;
};

// One report of a running job on its progress channel.
struct Progress {
    std::string phase;
    std::optional<double> size;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    double estimate = 0.0;
    double mc_se = 0.0;

    bool operator==(const Progress&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<SimulationSpec> {
    static Value write(const SimulationSpec& s);
    static Result<SimulationSpec> read(const Value& v);
};

template <>
struct Codec<SimulationDiagnostics> {
    static Value write(const SimulationDiagnostics& d);
    static Result<SimulationDiagnostics> read(const Value& v);
};

// Written only: progress messages are never read back.
template <>
struct Codec<Progress> {
    static Value write(const Progress& p);
};

}  // namespace sorvelt::json
