#pragma once
// The analysis-plan details of one scenario: endpoint and unit, analysis set,
// smallest relevant difference, arms, covariates and strata. Everything but
// the analysis set is free text, kept as the user wrote it and never parsed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/codec.hpp"
#include "core/values/display_row.hpp"

namespace sorvelt {

enum class AnalysisSet : std::uint8_t {
    full_analysis_set,
    modified_intention_to_treat,
    per_protocol,
    safety,
    other,
};

// The JSON name: "full_analysis_set", "modified_intention_to_treat",
// "per_protocol", "safety" or "other".
std::string_view analysis_set_name(AnalysisSet set);
// The set's label in the calling thread's language ("Safety set", …).
std::string analysis_set_label(AnalysisSet set);

// A variable that the analysis data set must hold.
struct ExpectedVariable {
    std::string role;    // rendered: Endpoint, Arm, Covariate or Stratum
    std::string name;    // empty for the arm entry, whose variable the plan does not name
    std::string detail;  // the endpoint's unit or the arm levels; empty otherwise

    bool operator==(const ExpectedVariable&) const = default;
};

struct PlanRecord {
    std::string endpoint_variable;
    std::string endpoint_unit;
    std::optional<AnalysisSet> analysis_set;
    std::string analysis_set_definition;
    std::string relevant_difference;
    std::vector<std::string> arms;
    std::vector<std::string> covariates;
    std::vector<std::string> strata;

    // The display rows of a report, in the calling thread's language, each
    // left out when its value is blank: endpoint variable, unit, analysis set,
    // relevant difference, arms, covariates, strata.
    std::vector<DisplayRow> rows() const;
    // Endpoint, then the arms as one entry, then each covariate and stratum.
    std::vector<ExpectedVariable> expected_variables() const;
    // The copy that is stored: texts trimmed, lists without blank entries.
    PlanRecord tidy() const;
    // True when no text or list entry is non-blank and no set is chosen.
    bool is_empty() const;

    bool operator==(const PlanRecord&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

template <>
struct Codec<AnalysisSet> {
    static Value write(AnalysisSet set);
    static Result<AnalysisSet> read(const Value& v);
};

// An object that leaves out every empty text, empty list and absent set and
// never writes null; the default record is {}. Every key is optional on
// reading, "analysis_set" may be null, and keys outside the record are ignored.
template <>
struct Codec<PlanRecord> {
    static Value write(const PlanRecord& plan);
    static Result<PlanRecord> read(const Value& v);
};

}  // namespace sorvelt::json
