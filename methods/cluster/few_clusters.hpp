#pragma once
// The warning the parallel cluster-randomised designs give when their
// clusters are so few that a normal critical value understates the t
// critical value on the clusters in all minus two that a small-sample
// analysis takes, and the work that recommends that correction, which each
// of those designs cites.

#include <optional>
#include <string_view>
#include <vector>

#include "core/contract/views.hpp"
#include "core/values/reference.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::cluster {

// "revodiz2020": the tutorial on small-sample corrections for trials with
// few clusters.
Reference revodiz_2020();

// The warning "few_clusters" on axis (the size axis holding the control
// arm's clusters), or nothing. The clusters in all are K = k + ⌈r·k − 1e-9⌉,
// k = ⌈size − 1e-9⌉ and r the canonical allocation ratio (1 when absent);
// the warning is given when the t quantile on K − 2 degrees of freedom is at
// least 1.05 times the normal one, both at 1 − α/2 under the two-sided
// equality test and at 1 − α under every one-sided frame. Nothing without a
// size for the axis, with fewer than three clusters in all, or when a
// quantile is not finite. analysis selects the wording that points to the
// method's own cluster-level t analysis instead of the normal approximation.
std::optional<Warning> few_clusters_warning(const PowerContext& ctx, std::string_view axis,
                                            bool analysis);
// The same as the list a design's warnings answer: that warning alone, or none.
std::vector<Warning> few_clusters_warnings(const PowerContext& ctx, std::string_view axis,
                                           bool analysis);

}  // namespace sorvelt::cluster
