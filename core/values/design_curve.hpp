#pragma once
// A design curve: how one quantity of a design (its power, interval
// half-width or assurance) changes along one size axis, with the request's
// own design marked on it. The engine builds it for the design_curve command;
// a report request carries it back to draw the same curve as a figure.
//
// A curve is read back from what the front end kept, so its points must
// survive the round trip: a point is built only from finite numbers, and the
// engine drops a point it cannot compute rather than send one as null.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt {

enum class CurveQuantity : std::uint8_t { power, half_width, assurance };

// The JSON name: "power", "half_width" or "assurance".
std::string_view curve_quantity_name(CurveQuantity quantity);
// The quantity as a curve names it, in the calling thread's language
// ("Power", "Interval half-width", "Assurance (expected power over the prior)").
std::string curve_quantity_label(CurveQuantity quantity);
// The title of a curve figure's value axis in the calling thread's language
// ("Power", "Half-width", "Assurance").
std::string curve_axis_title(CurveQuantity quantity);

// One point of a curve: the size on the axis and the quantity there, both
// finite.
class CurvePoint {
public:
    // The origin (0, 0).
    CurvePoint() = default;
    // A point, or nothing when either number is not finite.
    static std::optional<CurvePoint> make(double n, double value);

    double n() const { return n_; }
    double value() const { return value_; }

    bool operator==(const CurvePoint&) const = default;

private:
    CurvePoint(double n, double value) : n_(n), value_(value) {}
    double n_ = 0.0;
    double value_ = 0.0;
};

// How the points of a simulated method's curve were computed.
struct CurveSimulation {
    std::uint64_t replications_per_point = 0;
    std::uint64_t seed = 0;

    bool operator==(const CurveSimulation&) const = default;
};

struct DesignCurve {
    std::string axis_id;
    std::string axis_label;  // in the language of the request
    CurveQuantity quantity = CurveQuantity::power;
    std::string quantity_label;
    std::vector<CurvePoint> points;  // in the order computed
    CurvePoint operating;            // the request's own design
    // The request's "power_target", "half_width_target" or "assurance_target".
    std::optional<double> target_value;
    // Present exactly when the quantity is estimated by simulation.
    std::optional<CurveSimulation> simulation;

    bool operator==(const DesignCurve&) const = default;
};

// The range of sizes a caller asks a curve to cover; an argument of the
// design_curve command, never part of a curve.
struct CurveSpan {
    double lo = 0.0;
    double hi = 0.0;

    bool operator==(const CurveSpan&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<CurveQuantity> {
    static Value write(CurveQuantity quantity);
    static Result<CurveQuantity> read(const Value& v);
};

// {"n":…,"value":…}, both required numbers.
template <>
struct Codec<CurvePoint> {
    static Value write(const CurvePoint& point);
    static Result<CurvePoint> read(const Value& v);
};

// {"replications_per_point":…,"seed":…}, both non-negative integers.
template <>
struct Codec<CurveSimulation> {
    static Value write(const CurveSimulation& simulation);
    static Result<CurveSimulation> read(const Value& v);
};

// "target_value" is always written, null when absent or not finite;
// "simulation" is left out when absent. On reading both may be missing or null.
template <>
struct Codec<DesignCurve> {
    static Value write(const DesignCurve& curve);
    static Result<DesignCurve> read(const Value& v);
};

// Read only: {"lo":…,"hi":…}, both required numbers.
template <>
struct Codec<CurveSpan> {
    static Result<CurveSpan> read(const Value& v);
};

}  // namespace sorvelt::json
