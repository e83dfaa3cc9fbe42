/*
 * Stores the named quantities a computation achieved, finds a number that could not survive
 * storage, and turns a whole result into JSON and back. Writing delegates to the codec of each
 * part and emits the keys in a fixed order. Reading fetches the ten required members together,
 * then decodes them one by one into a local result; the first failure ends the read with its
 * error, so a caller gets a complete result or none. The writers do not test for non-finite
 * numbers, which is why first_unwritable_number has to be asked beforehand.
 */
#include "core/values/compute_result.hpp"

#include <cmath>

#include "core/json/read.hpp"

namespace sorvelt {

// The test comes before the map is touched, so a refused value also leaves an earlier one in
// place: after set("power", 0.8), setting "power" to NaN returns false and get still gives 0.8.
bool AchievedQuantities::set(std::string name, double value) {
    if (!std::isfinite(value)) return false;
    values_.insert_or_assign(std::move(name), value);
    return true;
}

std::optional<double> AchievedQuantities::get(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Components are scanned in list order and the simulation last, so a NaN exact in the second
// component is reported as "size.components[1].exact" even when mc_se is bad too. The achieved
// quantities need no scan, because set is their only way in.
std::optional<std::string> ComputeResult::first_unwritable_number() const {
    for (std::size_t i = 0; i < size.components.size(); ++i) {
        if (!std::isfinite(size.components[i].exact)) {
            return "size.components[" + std::to_string(i) + "].exact";
        }
    }
    if (simulation && !std::isfinite(simulation->mc_se)) return "simulation.mc_se";
    return std::nullopt;
}

}  // namespace sorvelt

namespace sorvelt::json {
Value Codec<AchievedQuantities>::write(const AchievedQuantities& achieved) {
    Object o;
    o.reserve(achieved.entries().size());
    for (const auto& [name, value] : achieved.entries())
        put(o, name, Value(value));
    return Value(std::move(o));
}

Result<AchievedQuantities> Codec<AchievedQuantities>::read(const Value& v) {
    if (!v.is_object()) return std::unexpected(invalid_type("achieved", Form::object, v));
    AchievedQuantities out;
    for (const auto& m : v.as_object()) {
        // The member's own key goes in as the place name, so the quantity itself is named rather
        // than "achieved".
        auto number = read_real(m.value, m.key);
        if (!number) return std::unexpected(number.error());
        // The parser refuses numbers beyond the double range, so every number
        // read is finite.
        if (!out.set(m.key, *number)) {
            return std::unexpected(not_finite(m.value, m.key));
        }
    }
    return out;
}

Value Codec<ComputeResult>::write(const ComputeResult& result) {
    Object o;
    put(o, "method_id", Value(result.method_id));
    put(o, "engine_version", Value(result.engine_version));
    put(o, "target", Codec<InferenceTarget>::write(result.target));
    put(o, "size", Codec<DesignSize>::write(result.size));
    put(o, "achieved", Codec<AchievedQuantities>::write(result.achieved));
    put(o, "assumptions", list_value(result.assumptions));
    put(o, "warnings", list_value(result.warnings));
    put(o, "justification", Value(result.justification));
    put(o, "maturity_label", Value(result.maturity_label));
    put(o, "fingerprint", Value(result.fingerprint));
    if (result.simulation)
        put(o, "simulation", Codec<SimulationDiagnostics>::write(*result.simulation));
    if (result.power_label) put(o, "power_label", Value(*result.power_label));
    return Value(std::move(o));
}

Result<ComputeResult> Codec<ComputeResult>::read(const Value& v) {
    auto fields = Fields::open(v, "ComputeResult");
    if (!fields) return std::unexpected(fields.error());
    // The names and the structured binding below are matched by position only. Reordering one
    // without the other still compiles, since the bound members share one type, and would decode a
    // field from the wrong member.
    auto members = fields->required(std::array<std::string_view, 10>{
        "method_id", "engine_version", "target", "size", "achieved", "assumptions", "warnings",
        "justification", "maturity_label", "fingerprint"});
    if (!members) return std::unexpected(members.error());
    const auto [method_id, engine_version, target, size, achieved, assumptions, warnings,
                justification, maturity_label, fingerprint] = *members;

    ComputeResult out;
    if (auto r = read_string_into(*method_id, "method_id", out.method_id); !r) {
        return std::unexpected(r.error());
    }
    if (auto r = read_string_into(*engine_version, "engine_version", out.engine_version); !r) {
        return std::unexpected(r.error());
    }
    auto t = Codec<InferenceTarget>::read(*target);
    if (!t) return std::unexpected(t.error());
    out.target = *t;
    auto z = Codec<DesignSize>::read(*size);
    if (!z) return std::unexpected(z.error());
    out.size = std::move(*z);
    // This read stores through AchievedQuantities::set, so a result read back keeps the same
    // finite-only rule as a computed one.
    auto a = Codec<AchievedQuantities>::read(*achieved);
    if (!a) return std::unexpected(a.error());
    out.achieved = std::move(*a);
    auto rows = read_list<AssumptionRow>(*assumptions, "assumptions");
    if (!rows) return std::unexpected(rows.error());
    out.assumptions = std::move(*rows);
    auto w = read_list<Warning>(*warnings, "warnings");
    if (!w) return std::unexpected(w.error());
    out.warnings = std::move(*w);
    if (auto r = read_string_into(*justification, "justification", out.justification); !r) {
        return std::unexpected(r.error());
    }
    if (auto r = read_string_into(*maturity_label, "maturity_label", out.maturity_label); !r) {
        return std::unexpected(r.error());
    }
    if (auto r = read_string_into(*fingerprint, "fingerprint", out.fingerprint); !r) {
        return std::unexpected(r.error());
    }

    // An absent member leaves the field empty, but one that is present and malformed fails the
    // whole read instead of being dropped.
    if (const Value* simulation = fields->optional("simulation")) {
        auto d = Codec<SimulationDiagnostics>::read(*simulation);
        if (!d) return std::unexpected(d.error());
        out.simulation = *d;
    }
    if (const Value* label = fields->optional("power_label")) {
        auto l = read_string(*label, "power_label");
        if (!l) return std::unexpected(l.error());
        out.power_label = std::move(*l);
    }
    return out;
}

}  // namespace sorvelt::json
