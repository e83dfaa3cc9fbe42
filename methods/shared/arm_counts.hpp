#pragma once
// The whole arm counts of a two-arm design sized on its control arm, as
// derived rows and sentences state them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/i18n/arg.hpp"

namespace sorvelt::arm_counts {

// ⌈x − 1e-9⌉: the whole count a real size implies (the 1e-9 keeps 1.1·50 at
// 55), an exact count (counts::total).
double whole_count(double x);

// A whole count as a sentence states it: the number; beyond the exact counts
// (a huge allocation ratio, or one that takes it to infinity) the count is
// noted as passing them, which refuses the result, and the bound stands in.
i18n::Arg count_arg(double count);

// For n in the control arm and the allocation ratio r (the other arm to the
// control arm): the other arm's ⌈r·n − 1e-9⌉ under other_key only when
// |r − 1| > 1e-12, then "participants_total" ⌈n − 1e-9⌉ + ⌈r·n − 1e-9⌉, with
// the labels each method renders under its own keys, each an exact count;
// no row when a count is not finite (a ratio near the largest double). The
// other arm's label is rendered only when its row is shown.
std::vector<DerivedExtra> rows(double n, double r, std::string_view other_key,
                               const std::function<std::string()>& other_label,
                               std::string total_label);

// The two arms of a design sized on its total x with the allocation ratio r
// (treatment to control): the whole total T = ⌈x − 1e-9⌉, the control arm
// round(T / (r + 1)) (halves away from zero) and the treatment arm the rest.
struct TotalSplit {
    double control;
    double treatment;
};
TotalSplit split_total(double x, double r);

}  // namespace sorvelt::arm_counts
