#pragma once
// The section builder: what a sample-size justification says and in which
// order. It turns one prepared scenario and the user's choices into the
// report's blocks, which every writer renders alike; it does no I/O, keeps
// nothing between calls and cannot fail. Fixed texts are rendered in the
// calling thread's language.
//
// The outline: title block, method line, Justification, Estimand, Plan,
// Variables the analysis expects, How the method was chosen, Design size,
// Looks, Assumptions, Notes, the design curve, the sensitivity table,
// Validation of the method, References, Reproducibility, Seal of the plan —
// each written when its data is present and, for the six that can be
// switched off, when it is chosen.

#include <vector>

#include "report/document.hpp"
#include "report/labels.hpp"
#include "report/report_input.hpp"

namespace sorvelt::report::sections {

std::vector<Block> document(const ReportInput& input, const ReportOptions& options);

// A two-column table of label and value: widths auto and one share, no
// header, plain cells, the body size, an inset of 6 points.
Block two_columns(std::vector<DisplayRow> rows);

}  // namespace sorvelt::report::sections
