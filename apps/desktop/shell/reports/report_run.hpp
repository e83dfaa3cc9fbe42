#pragma once
// The run of every published example that a Validation Report prints: each
// method's latest run in this process taken over from the records, the
// others run now, in parallel, with progress and a cancel between methods.

#include <ctime>
#include <expected>

#include "apps/desktop/shell/reports/validation_records.hpp"
#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

struct ReportRun {
    ValidationRun run;     // every catalogue row, in catalogue order
    std::time_t finished;  // when the last of its methods' runs ended
    // The time its examples took: the records' own times for the methods
    // taken over, the wall time of the methods run now.
    double seconds = 0.0;
};

// In the calling thread's language. hooks.progress hears {phase "examples",
// done, total} counted over every example of the catalogue, the examples
// taken over counted done from the start; hooks.cancelled is asked before
// each method run now, and a true answer ends the run with the cancelled
// error. The methods run now are kept in records.
std::expected<ReportRun, ComputeError> report_run(const Ulvarn& catalogue, ValidationRecords& records,
                                                  const ProgressHooks& hooks);

}  // namespace sorvelt::shell
