#pragma once
// The plan of a dose-response trial as its results state it: the whole size
// of each group, the derived rows of the totals and of Ruda's closed-form
// total, and the plan clause of the justification sentences. Pure functions,
// rendered in the calling thread's language.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/design_size.hpp"

namespace sorvelt::pharma::dose_response {

// The whole group sizes at the size v of group 1: n₁ = ⌈v − 1e-9⌉ (a size a
// hair above a whole number stays on it) and nᵢ = round(rᵢ·n₁), halves away
// from zero. A group whose share rounds below one participant still holds
// one: a planned group is never empty.
std::vector<double> group_sizes(std::span<const double> relative_sizes, double v);

// With the size of group 1 among the sizes: "participants_total", Σ nᵢ, then,
// when every |rᵢ − 1| ≤ 1e-12, "participants_per_group", n₁. Then
// "total_unrounded", Ruda's N, when it is given and finite.
std::vector<DerivedExtra> plan_rows(std::span<const double> relative_sizes,
                                    const IdMap<double>& sizes, std::optional<double> total);

// The {plan} of the sentences, ending with a comma: n participants in each of
// the k groups with the total, in group 1 with the total of unequal groups, or
// in group 1 alone when no total is reported; with the participants recruited
// after dropout inflation when there are any. groups is k, NaN when absent.
std::string plan_clause(const DesignSize& size, const Reported& reported, double groups);

}  // namespace sorvelt::pharma::dose_response
