#pragma once
// One report as the front end orders it for export or preview: the result
// it is about and everything the report shows beside it, since the shell
// reads nothing of the project for a report.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/desktop/project/project_payload.hpp"
#include "apps/desktop/project/seal_commands.hpp"
#include "core/bibliography/citation_style.hpp"
#include "core/engine/grid_records.hpp"
#include "core/json/codec.hpp"
#include "core/values/compute_result.hpp"
#include "core/values/design_curve.hpp"
#include "core/values/estimand.hpp"
#include "core/values/modifier_spec.hpp"
#include "core/values/navigator_path.hpp"
#include "core/values/plan_record.hpp"
#include "report/report_format.hpp"
#include "report/report_input.hpp"

namespace sorvelt::shell {

struct ReportRequest {
    std::string title;  // the project's name
    ComputeResult result;
    std::vector<ModifierSpec> modifiers;  // of the request behind the result
    std::optional<DesignCurve> curve;
    std::optional<DesignGrid> grid;
    std::optional<Estimand> estimand;
    std::string method_title;             // with its module title in parentheses
    std::vector<std::string> references;  // citation texts, in the method's order
    // [label, value] rows, in display order.
    std::vector<std::pair<std::string, std::string>> headline;
    report::ReportFormat format = report::ReportFormat::pdf;
    report::ReportSections sections;
    std::optional<std::string> narrative;  // the protocol sentence as edited
    bibliography::CitationStyle citation_style = bibliography::CitationStyle::vancouver;
    std::optional<std::string> language;  // a language tag
    std::optional<std::string> scenario_name;
    std::optional<bool> is_primary;
    std::optional<PlanRecord> plan;
    std::optional<NavigatorPath> navigator;
    std::optional<SealStatus> seal;  // the client's word; the report prints its own check
    // The open project as the seal commands take it, against whose newest
    // seal the shell checks the plan before the report says it is unchanged.
    std::optional<ProjectPayload> project;
    // How many seals the project holds where its payload gives the newest
    // alone (seal_status); a count above the seals a project holds is
    // refused (read_seal_count).
    std::optional<std::uint64_t> seal_count;
    // Whether the project's file holds that seal (the project was saved
    // since sealing); only then does the report say where the seal is kept.
    std::optional<bool> seal_saved;
    // What the page says of a result it shows as stored, in the report's
    // language (this release calculates it otherwise, or refuses it): the
    // first of the report's notes.
    std::optional<std::string> notice;
};

}  // namespace sorvelt::shell

namespace sorvelt::json {

// Read only. Required: "title", "result", "method_title", "references",
// "headline" (each row exactly two texts). An absent "modifiers", "format",
// "sections" or "citation_style" gives its default (no modifiers, "pdf",
// every section, "vancouver") and a null one is refused; every other key
// ("project", "seal_count", "seal_saved" and "notice" among them) may be absent or null for none. A repeated key and an unknown format or style
// are refused, other keys ignored.
template <>
struct Codec<shell::ReportRequest> {
    static Result<shell::ReportRequest> read(const Value& v);
};

}  // namespace sorvelt::json
