#pragma once
// The answer of export_validation_report: where the report went, its results
// digest, and the run it holds, method by method, so that the Validation
// view shows the run the report prints.

#include "apps/desktop/shell/reports/report_run.hpp"
#include "core/json/codec.hpp"
#include "report/validation_export.hpp"

namespace sorvelt::shell {

struct ValidationExported {
    report::validation::ValidationReportWritten written;
    ReportRun run;
};

}  // namespace sorvelt::shell

namespace sorvelt::json {

// Written only: {"path","digest","seconds","methods"}, each method
// {"method_id","reports","seconds"} in catalogue order.
template <>
struct Codec<shell::ValidationExported> {
    static Value write(const shell::ValidationExported& exported);
};

}  // namespace sorvelt::json
