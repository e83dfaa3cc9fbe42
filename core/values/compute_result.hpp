#pragma once
// The outcome of one successful computation: what was solved for, the design
// size, the quantities achieved there, every assumption as used, the
// warnings, the justification sentence, and what identifies the computation
// (method id, engine version, fingerprint). Only the engine builds one; its
// texts keep the language of the thread that computed it.
//
// A stored result must read back: a number that is not finite would be
// written as null, which the readers refuse, and a project holding it could
// never be opened again. The achieved quantities therefore refuse such
// numbers when they are stored, and `first_unwritable_number` finds any
// elsewhere in the result before the engine hands it out.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/design_size.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/simulation_records.hpp"
#include "core/values/warning.hpp"

namespace sorvelt {

// The quantities achieved at the design size ("power", "power_mc_se",
// "half_width", "detectable_effect", "assurance"), by name in byte order,
// each a finite number.
class AchievedQuantities {
public:
    // Stores value under name, replacing an earlier one. A value that is not
    // finite is refused: nothing is stored and the answer is false.
    [[nodiscard]] bool set(std::string name, double value);
    std::optional<double> get(std::string_view name) const;
    const std::map<std::string, double, std::less<>>& entries() const { return values_; }
    bool empty() const { return values_.empty(); }

    bool operator==(const AchievedQuantities&) const = default;

private:
    std::map<std::string, double, std::less<>> values_;
};

struct ComputeResult {
    std::string method_id;
    std::string engine_version;
    InferenceTarget target = InferenceTarget::sample_size;
    DesignSize size;
    AchievedQuantities achieved;
    std::vector<AssumptionRow> assumptions;  // in the engine's order
    std::vector<Warning> warnings;           // in the order gathered
    std::string justification;
    std::string maturity_label;
    // 64 lower-case hexadecimal digits of the SHA-256 of the request's payload.
    std::string fingerprint;
    // Present exactly when the result rests on a Monte Carlo simulation.
    std::optional<SimulationDiagnostics> simulation;
    // The method's own name for the probability it reports in place of power.
    std::optional<std::string> power_label;

    // The place of the first number that would be written as null and refused
    // on reading ("size.components[0].exact", "simulation.mc_se"), or nothing
    // when the result reads back as written. An assumption row's value is not
    // counted: a non-finite one is written as null and read as absent.
    std::optional<std::string> first_unwritable_number() const;

    bool operator==(const ComputeResult&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// An object of numbers in byte order of the names. On reading, every value
// must be a number (null refused) and a name given twice keeps its last value.
template <>
struct Codec<AchievedQuantities> {
    static Value write(const AchievedQuantities& achieved);
    static Result<AchievedQuantities> read(const Value& v);
};

// An object of twelve keys in declared order; "simulation" and "power_label"
// are left out when absent, so a plain result ends with "fingerprint". The
// reader requires the first ten (naming the first missing one), takes a
// missing or null "simulation" and "power_label" as absent, and ignores
// other keys.
template <>
struct Codec<ComputeResult> {
    static Value write(const ComputeResult& result);
    static Result<ComputeResult> read(const Value& v);
};

}  // namespace sorvelt::json
