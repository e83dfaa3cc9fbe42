/*
 * Turns real-valued sizes into whole counts for tables and sentences. The other functions take
 * their rounding from whole_count or expect its result, so a row and a sentence about one design
 * agree.
 */
#include "methods/shared/arm_counts.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"

namespace sorvelt::arm_counts {

double whole_count(double x) {
    return counts::total(std::ceil(x - 1e-9));
}

i18n::Arg count_arg(double count) {
    // A count that is not a number fails this comparison too and ends at the bound.
    if (std::fabs(counts::total(count)) <= counts::largest_value) return i18n::Arg::num(count);
    return i18n::Arg::integer(counts::largest);
}

std::vector<DerivedExtra> rows(double n, double r, std::string_view other_key,
                               const std::function<std::string()>& other_label,
                               std::string total_label) {
    const double other = whole_count(r * n);
    std::vector<DerivedExtra> out;
    // A ratio so large that r·n overflows has no count to state.
    if (!std::isfinite(other + whole_count(n))) return out;
    if (std::fabs(r - 1) > 1e-12)
        out.push_back({std::string(other_key), other_label(), other});
    out.push_back(
        {"participants_total", std::move(total_label), counts::total(whole_count(n) + other)});
    return out;
}

TotalSplit split_total(double x, double r) {
    // Rounding the total first and subtracting keeps the arms adding up to it: x = 100 with r = 2
    // gives 33 and 67.
    const double total = whole_count(x);
    const double control = std::round(total / (r + 1));
    return {control, total - control};
}

}  // namespace sorvelt::arm_counts
