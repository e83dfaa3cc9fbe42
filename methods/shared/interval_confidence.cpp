/*
 * Turns the level an interval was computed at into a confidence percentage, looking for the
 * per-comparison level before the entered one.
 */
#include "methods/shared/interval_confidence.hpp"

#include <limits>

namespace sorvelt::interval {

i18n::Arg confidence_percent(const CanonicalSet& values, const Reported& reported) {
    double alpha = std::numeric_limits<double>::quiet_NaN();
    // A row that is present but holds no value also falls through to "alpha".
    if (const AssumptionRow* per_test = reported.row("alpha_per_comparison");
        per_test != nullptr && per_test->value) {
        alpha = *per_test->value;
    } else if (const auto it = values.nums.find("alpha"); it != values.nums.end()) {
        alpha = it->second;
    }
    return i18n::Arg::num(100 * (1 - alpha));
}

}  // namespace sorvelt::interval
