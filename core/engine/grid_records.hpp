#pragma once
// The records of a sensitivity grid: an axis as requested (one numeric
// parameter and its values), an axis as reported back with the parameter's
// label, one computed cell, and the whole grid. They cross the command
// boundary as JSON both ways: the design_grid command reads its axes and
// answers with a grid, and a report request carries the grid back.
//
// Written compactly with keys in declared order. A grid always writes
// "axis_b" (null for one axis) and leaves "simulation" out when absent; a
// cell writes all six keys, absent values as null. On reading, keys may come
// in any order, unknown keys are ignored, a repeated key is an error, and an
// optional key missing or null reads as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/design_curve.hpp"

namespace sorvelt {

// A requested axis: 1 to 50 finite values, which the grid enforces.
struct GridAxis {
    std::string param_id;
    std::vector<double> values;

    bool operator==(const GridAxis&) const = default;
};

// The axis as the grid reports it, with the parameter's label from the
// effective schema in the request's language.
struct GridAxisReport {
    std::string param_id;
    std::string label;
    std::vector<double> values;

    bool operator==(const GridAxisReport&) const = default;
};

// One combination of axis values. A computed cell has a display and, when
// the quantity was found, a value; a failed one has the display "—" and its
// rendered error.
struct GridCell {
    double a = 0.0;
    std::optional<double> b;
    std::optional<double> value;
    std::string display;
    // The recruited size of the quantity's axis, when a modifier inflated it.
    std::optional<std::int64_t> recruited;
    std::optional<std::string> error;

    bool operator==(const GridCell&) const = default;
};

struct DesignGrid {
    GridAxisReport axis_a;
    std::optional<GridAxisReport> axis_b;
    // "power", "detectable_effect" or a size axis id.
    std::string quantity_id;
    std::string quantity_label;
    // Row-major: every b value of the first a value, then of the second, …
    std::vector<GridCell> cells;
    std::string base_fingerprint;
    // 64 lower-case hexadecimal digits.
    std::string fingerprint;
    // For a simulated design: the replications each cell ran on and the seed.
    std::optional<CurveSimulation> simulation;

    bool operator==(const DesignGrid&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<GridAxis> {
    static Value write(const GridAxis& axis);
    static Result<GridAxis> read(const Value& v);
};

template <>
struct Codec<GridAxisReport> {
    static Value write(const GridAxisReport& axis);
    static Result<GridAxisReport> read(const Value& v);
};

template <>
struct Codec<GridCell> {
    static Value write(const GridCell& cell);
    static Result<GridCell> read(const Value& v);
};

template <>
struct Codec<DesignGrid> {
    static Value write(const DesignGrid& grid);
    static Result<DesignGrid> read(const Value& v);
};

}  // namespace sorvelt::json
