/*
 * Turns the simulation records into JSON objects and reads two of them back. Both readers open the
 * object first, then fetch and convert its members, and return the first error they meet instead
 * of a partly filled record. The settings reader keeps the struct's defaults for missing keys,
 * while the diagnostics reader requires every key.
 */
#include "core/values/simulation_records.hpp"

#include "core/json/read.hpp"

namespace sorvelt::json {

Value Codec<SimulationSpec>::write(const SimulationSpec& s) {
    Object o;
    put(o, "replications", Value(s.replications));
    // The key stays even without a target, so default settings give 10000 replications and a null
    // target. This text enters the fingerprint, so changing a key, their order or the null changes
    // that entry.
    put(o, "target_mc_se", s.target_mc_se ? Value(*s.target_mc_se) : Value(Null{}));
    return Value(std::move(o));
}

Result<SimulationSpec> Codec<SimulationSpec>::read(const Value& v) {
    auto fields = Fields::open(v, "SimulationSpec");
    if (!fields) return std::unexpected(fields.error());
    SimulationSpec out;
    // A missing key leaves the default of 10000. The limits are not applied here: a count of 5 is
    // under the minimum of 200, which is for validate() to refuse.
    if (const Value* r = fields->optional("replications")) {
        auto n = read_u64(*r, "replications");
        if (!n) return std::unexpected(n.error());
        out.replications = *n;
    }
    if (const Value* t = fields->optional("target_mc_se")) {
        auto d = read_real(*t, "target_mc_se");
        if (!d) return std::unexpected(d.error());
        out.target_mc_se = *d;
    }
    return out;
}

Value Codec<SimulationDiagnostics>::write(const SimulationDiagnostics& d) {
    Object o;
    put(o, "replications_requested", Value(d.replications_requested));
    put(o, "replications_used", Value(d.replications_used));
    put(o, "mc_se", Value(d.mc_se));
    put(o, "early_stopped", Value(d.early_stopped));
    put(o, "seed", Value(d.seed));
    return Value(std::move(o));
}

Result<SimulationDiagnostics> Codec<SimulationDiagnostics>::read(const Value& v) {
    auto fields = Fields::open(v, "SimulationDiagnostics");
    if (!fields) return std::unexpected(fields.error());
    SimulationDiagnostics out;
    // All keys are looked up before any value is converted, so a missing seed is reported even
    // when replications_requested has the wrong type.
    auto requested = fields->required("replications_requested");
    if (!requested) return std::unexpected(requested.error());
    auto used = fields->required("replications_used");
    if (!used) return std::unexpected(used.error());
    auto mc_se = fields->required("mc_se");
    if (!mc_se) return std::unexpected(mc_se.error());
    auto early = fields->required("early_stopped");
    if (!early) return std::unexpected(early.error());
    auto seed = fields->required("seed");
    if (!seed) return std::unexpected(seed.error());

    // The first star unwraps the lookup's result, the second reaches the JSON value it points to.
    auto a = read_u64(**requested, "replications_requested");
    if (!a) return std::unexpected(a.error());
    auto b = read_u64(**used, "replications_used");
    if (!b) return std::unexpected(b.error());
    auto c = read_real(**mc_se, "mc_se");
    if (!c) return std::unexpected(c.error());
    auto e = read_bool(**early, "early_stopped");
    if (!e) return std::unexpected(e.error());
    auto s = read_u64(**seed, "seed");
    if (!s) return std::unexpected(s.error());
    out.replications_requested = *a;
    out.replications_used = *b;
    out.mc_se = *c;
    out.early_stopped = *e;
    out.seed = *s;
    return out;
}

Value Codec<Progress>::write(const Progress& p) {
    Object o;
    put(o, "phase", Value(p.phase));
    put(o, "size", p.size ? Value(*p.size) : Value(Null{}));
    put(o, "done", Value(p.done));
    put(o, "total", Value(p.total));
    put(o, "estimate", Value(p.estimate));
    put(o, "mc_se", Value(p.mc_se));
    return Value(std::move(o));
}

}  // namespace sorvelt::json
