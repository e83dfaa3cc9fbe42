/*
 * Names a curve's quantity for JSON and for display, builds its points, and reads and writes
 * curves as JSON. Each point read back passes through CurvePoint::make, including the operating
 * point, so the finite-only rule holds whether a curve was computed or loaded. The curve reader
 * relies on the smaller codecs here and stops at the first error, returning no partly filled
 * curve. Display texts are rendered when asked for, while a curve carries its labels as plain
 * strings that the codec copies unchanged.
 */
#include "core/values/design_curve.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Must stay in the order of the CurveQuantity enumerators: the writer indexes it by enumerator and
// the reader casts the index found back to one.
constexpr std::array<std::string_view, 3> quantity_names = {"power", "half_width", "assurance"};

}  // namespace

// The enumerator's value is the array index, unchecked, so quantity has to be one of the declared
// enumerators.
std::string_view curve_quantity_name(CurveQuantity quantity) {
    return quantity_names[static_cast<std::size_t>(quantity)];
}

std::string curve_quantity_label(CurveQuantity quantity) {
    switch (quantity) {
        case CurveQuantity::power:
            return i18n::render("core.curve.quantity.power", "Power");
        case CurveQuantity::half_width:
            return i18n::render("core.curve.quantity.half-width", "Interval half-width");
        case CurveQuantity::assurance:
            return i18n::render("core.curve.quantity.assurance",
                                "Assurance (expected power over the prior)");
    }
    // Reached only by a value outside the declared enumerators, which gets an empty label. The
    // switch has no default, so a compiler can warn when a new quantity lacks a case.
    return {};
}

// The titles have message keys of their own, apart from those of curve_quantity_label, so a
// figure's axis can be worded differently from the quantity's name in any language.
std::string curve_axis_title(CurveQuantity quantity) {
    switch (quantity) {
        case CurveQuantity::power:
            return i18n::render("core.curve.axis.power", "Power");
        case CurveQuantity::half_width:
            return i18n::render("core.curve.axis.half-width", "Half-width");
        case CurveQuantity::assurance:
            return i18n::render("core.curve.axis.assurance", "Assurance");
    }
    return {};
}

// The value constructor is private, so this is the only way to a point other than the origin or a
// copy: make(100, 0.8) gives a point, make(100, NaN) gives nothing.
std::optional<CurvePoint> CurvePoint::make(double n, double value) {
    if (!std::isfinite(n) || !std::isfinite(value)) return std::nullopt;
    return CurvePoint(n, value);
}

}  // namespace sorvelt

namespace sorvelt::json {
namespace {

// The two required numbers of an object, in the order given.
Result<std::pair<double, double>> read_pair(const Value& v, std::string_view record,
                                            std::string_view first, std::string_view second) {
    auto fields = Fields::open(v, record);
    if (!fields) return std::unexpected(fields.error());
    // Both members are looked up before either is decoded, so {"n":"x"} read as a point reports
    // the missing "value", not the malformed "n".
    auto a = fields->required(first);
    if (!a) return std::unexpected(a.error());
    auto b = fields->required(second);
    if (!b) return std::unexpected(b.error());
    auto x = read_real(**a, first);
    if (!x) return std::unexpected(x.error());
    auto y = read_real(**b, second);
    if (!y) return std::unexpected(y.error());
    return std::pair{*x, *y};
}

}  // namespace

Value Codec<CurveQuantity>::write(CurveQuantity quantity) {
    return Value(curve_quantity_name(quantity));
}

Result<CurveQuantity> Codec<CurveQuantity>::read(const Value& v) {
    // The index found is the enumerator's value: "half_width" stands at 1, which is
    // CurveQuantity::half_width.
    auto i = read_variant(v, "quantity", quantity_names);
    if (!i) return std::unexpected(i.error());
    return static_cast<CurveQuantity>(*i);
}

Value Codec<CurvePoint>::write(const CurvePoint& point) {
    Object o;
    put(o, "n", Value(point.n()));
    put(o, "value", Value(point.value()));
    return Value(std::move(o));
}

Result<CurvePoint> Codec<CurvePoint>::read(const Value& v) {
    auto numbers = read_pair(v, "CurvePoint", "n", "value");
    if (!numbers) return std::unexpected(numbers.error());
    // Parsed text never holds a number beyond the double range, but a value
    // built in the program may.
    auto point = CurvePoint::make(numbers->first, numbers->second);
    // make does not tell which of the two numbers it refused, so the error is given the whole
    // object under the record's name.
    if (!point)
        return std::unexpected(not_finite(v, "CurvePoint"));
    return *point;
}

Value Codec<CurveSimulation>::write(const CurveSimulation& simulation) {
    Object o;
    put(o, "replications_per_point", Value(simulation.replications_per_point));
    put(o, "seed", Value(simulation.seed));
    return Value(std::move(o));
}

Result<CurveSimulation> Codec<CurveSimulation>::read(const Value& v) {
    auto fields = Fields::open(v, "CurveSimulation");
    if (!fields) return std::unexpected(fields.error());
    auto replications = fields->required("replications_per_point");
    if (!replications) return std::unexpected(replications.error());
    auto seed = fields->required("seed");
    if (!seed) return std::unexpected(seed.error());
    auto r = read_u64(**replications, "replications_per_point");
    if (!r) return std::unexpected(r.error());
    // Read as an integer rather than through a double, which cannot hold every 64-bit seed:
    // 9007199254740993 would become 9007199254740992 and no longer be the same seed.
    auto s = read_u64(**seed, "seed");
    if (!s) return std::unexpected(s.error());
    return CurveSimulation{*r, *s};
}

Value Codec<DesignCurve>::write(const DesignCurve& curve) {
    Object o;
    put(o, "axis_id", Value(curve.axis_id));
    put(o, "axis_label", Value(curve.axis_label));
    put(o, "quantity", Codec<CurveQuantity>::write(curve.quantity));
    put(o, "quantity_label", Value(curve.quantity_label));
    put(o, "points", list_value(curve.points));
    put(o, "operating", Codec<CurvePoint>::write(curve.operating));
    put(o, "target_value", nullable(curve.target_value));
    if (curve.simulation) put(o, "simulation", Codec<CurveSimulation>::write(*curve.simulation));
    return Value(std::move(o));
}

Result<DesignCurve> Codec<DesignCurve>::read(const Value& v) {
    auto fields = Fields::open(v, "DesignCurve");
    if (!fields) return std::unexpected(fields.error());
    // The order here must match the binding below, which pairs names with members by position
    // alone; a mismatch would compile and fill the wrong fields.
    auto members = fields->required(std::array<std::string_view, 6>{
        "axis_id", "axis_label", "quantity", "quantity_label", "points", "operating"});
    if (!members) return std::unexpected(members.error());
    const auto [axis_id, axis_label, quantity, quantity_label, points, operating] = *members;

    DesignCurve curve;
    if (auto r = read_string_into(*axis_id, "axis_id", curve.axis_id); !r) {
        return std::unexpected(r.error());
    }
    if (auto r = read_string_into(*axis_label, "axis_label", curve.axis_label); !r) {
        return std::unexpected(r.error());
    }
    auto q = Codec<CurveQuantity>::read(*quantity);
    if (!q) return std::unexpected(q.error());
    curve.quantity = *q;
    if (auto r = read_string_into(*quantity_label, "quantity_label", curve.quantity_label); !r) {
        return std::unexpected(r.error());
    }
    auto list = read_list<CurvePoint>(*points, "points");
    if (!list) return std::unexpected(list.error());
    curve.points = std::move(*list);
    // The operating point is kept apart from the list and is not looked for among the points, so
    // it need not coincide with one of them.
    auto op = Codec<CurvePoint>::read(*operating);
    if (!op) return std::unexpected(op.error());
    curve.operating = *op;
    // The null written for an absent target leads here to an empty field, so a curve without a
    // target reads back equal in that respect.
    if (const Value* target = fields->optional("target_value")) {
        auto t = read_real(*target, "target_value");
        if (!t) return std::unexpected(t.error());
        curve.target_value = *t;
    }
    if (const Value* simulation = fields->optional("simulation")) {
        auto sim = Codec<CurveSimulation>::read(*simulation);
        if (!sim) return std::unexpected(sim.error());
        curve.simulation = *sim;
    }
    return curve;
}

// The ends are returned as given: {"lo":50,"hi":10} reads successfully, so code using the span
// must not assume that lo is below hi.
Result<CurveSpan> Codec<CurveSpan>::read(const Value& v) {
    auto numbers = read_pair(v, "CurveSpan", "lo", "hi");
    if (!numbers) return std::unexpected(numbers.error());
    return CurveSpan{numbers->first, numbers->second};
}

}  // namespace sorvelt::json
