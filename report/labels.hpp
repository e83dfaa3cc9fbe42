#pragma once
// Label texts as reports reuse them: without the symbol or unit in
// parentheses, or fit for the middle of a sentence.

#include <span>
#include <string>
#include <string_view>

#include "core/values/assumption_row.hpp"
#include "core/values/design_curve.hpp"

namespace sorvelt::report::sections {

// The label before its first " (": "Sample size per group (n)" gives
// "Sample size per group"; a label without one is returned whole.
std::string head(std::string_view label);

// The label with its first character lower-cased when that character is an
// upper-case letter and the second is not (or there is none): "Dropout rate"
// gives "dropout rate", while "SD of the outcome" and "ICC" stay as they are.
// Upper case is A to Z, or from U+00C0 on the Unicode Uppercase property.
std::string in_sentence(std::string_view label);

// A size's label as a table names it: whole when the assumptions give an
// allocation ratio other than 1, where its note says which arm it counts
// ("control arm when allocation is unequal"), else cut by head.
std::string size_label(std::string_view label, std::span<const AssumptionRow> assumptions);

// The name of the curve's quantity on its figure, as the curve names it and
// cut by head: the name the result gives its probability (a dose-finding
// method's "Probability of correct selection"), the precision the method
// sizes for (a prediction model's "Criteria index target", a survey's
// "Relative error"); when the curve names none, the quantity's axis title
// ("Power", "Half-width", "Assurance").
std::string quantity_title(const DesignCurve& curve);

}  // namespace sorvelt::report::sections
