#pragma once
// A report request turned into what the report's section builder reads: the
// justification chosen, the rows only the shell can write (how the result
// can be reproduced, how the design navigator led to the method, the seal
// as the shell itself finds it), the date stamped and the rest copied.
// Every text is rendered in the calling thread's language.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/desktop/shell/records/report_request.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/values/display_row.hpp"
#include "report/report_input.hpp"

namespace sorvelt::shell {

struct ReportParts {
    report::ReportInput input;
    report::ReportOptions options;
};

// Never fails: what the request leaves out is left out of the report.
// evidence: the method's validation counts, none for no validation section;
// figure_file: the name under which a Markdown report links its figure.
ReportParts report_parts(const Ulvarn& catalogue, ReportRequest request,
                         std::optional<report::ReportEvidence> evidence,
                         std::optional<std::string> figure_file);

// Method, engine, target and fingerprint; for a simulated result also the
// seed, the replications and the Monte Carlo standard error of the power
// (of the quantity the result names, when it names one).
std::vector<DisplayRow> reproducibility_rows(const ComputeResult& result);

// One row per answered question of the shipped routing table, then the
// recommended method (and the one used instead, when they differ) and the
// routing table's version.
std::vector<DisplayRow> navigator_rows(const Ulvarn& catalogue, const NavigatorPath& path,
                                       std::string_view method_id);

// The seal the report prints. The status a request carries is the client's
// word; the rows come from the shell's own check of the request's project
// against its newest seal, so "the plan has not changed" appears only when
// the plan matches the sealed one, the sealed document still has its
// digest, and the result printed is the project's and what its inputs
// compute (computed_result.hpp). A request without a seal, without a
// project or whose project holds no seal prints none.
std::optional<report::SealRows> seal_rows(const Ulvarn& catalogue, const ReportRequest& request);

}  // namespace sorvelt::shell
