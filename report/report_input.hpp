#pragma once
// What a report is made from: one scenario prepared by the shell (every text
// already rendered in the report's language or taken from the scenario as it
// stands) and the user's choices with the facts only the shell knows.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bibliography/citation_style.hpp"
#include "core/engine/grid_records.hpp"
#include "core/json/codec.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/design_curve.hpp"
#include "core/values/display_row.hpp"
#include "core/values/estimand.hpp"
#include "core/values/plan_record.hpp"

namespace sorvelt::report {

// The scenario's name and whether it is the primary analysis.
struct ScenarioLine {
    std::string name;
    bool is_primary = false;
};

// The seal of the plan, copied from the project's seal check.
struct SealRows {
    std::string digest;     // lower-case hexadecimal SHA-256 of the sealed document
    std::string sealed_at;  // the time the sealed document holds; empty when it holds none
    std::string file;       // the sealed document's name in the project file
    bool unchanged = false; // the plan equals the sealed one
    // The result printed is the project's, and what its inputs compute: only
    // then does the report say the plan has not changed.
    bool result_computed = false;
    // The seal is whole: its digest and its time are those of its document.
    bool intact = false;
    // The project's file holds the seal: it has been saved since sealing.
    bool saved = false;
};

// The validation counts of the method.
struct ReportEvidence {
    std::string engine;
    std::uint64_t examples = 0;
    std::uint64_t reproduced = 0;
};

struct ReportInput {
    std::string title;  // as the user typed it
    std::string method_title;
    std::string maturity_label;
    std::string narrative;  // the scenario's narrative or the justification sentence
    std::vector<DisplayRow> headline;  // the design-size rows
    std::vector<AssumptionRow> assumptions;  // in the result's order
    std::vector<std::string> notes;  // the warnings' messages
    std::vector<std::string> references;  // the method's citation texts
    std::vector<DisplayRow> reproducibility;
    std::string generated;  // local date, YYYY-MM-DD
    std::vector<DisplayRow> navigator;  // how the navigator led to the method
    std::optional<Estimand> estimand;
    std::optional<PlanRecord> plan;
    std::optional<ScenarioLine> scenario;
    std::optional<DesignCurve> curve;
    // The Monte Carlo replications behind a simulated result; a curve drawn
    // from fewer says so under the figure.
    std::optional<std::uint64_t> result_replications;
    std::optional<DesignGrid> grid;
    std::optional<SealRows> seal;
};

// The six sections a user can switch off, all on by default.
struct ReportSections {
    bool narrative = true;        // Justification
    bool assumptions = true;      // Assumptions
    bool curve = true;            // the design-curve figure
    bool sensitivity = true;      // the sensitivity table
    bool reproducibility = true;  // Reproducibility
    bool validation = true;       // Validation of the method

    bool operator==(const ReportSections&) const = default;
};

struct ReportOptions {
    ReportSections sections;
    bool narrative_edited = false;  // the narrative is not the engine's sentence
    bibliography::CitationStyle citation_style = bibliography::CitationStyle::vancouver;
    std::optional<ReportEvidence> evidence;
    // The file name under which a Markdown report links its figure.
    std::optional<std::string> figure_file;
};

}  // namespace sorvelt::report

namespace sorvelt::json {

// Read only: an object whose six keys are each optional (true when missing)
// and, when present, a JSON boolean (null refused); a key given twice is
// refused; other keys are ignored.
template <>
struct Codec<report::ReportSections> {
    static Result<report::ReportSections> read(const Value& v);
};

}  // namespace sorvelt::json
