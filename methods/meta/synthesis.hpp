#pragma once
// The planned review that every meta-analysis method sizes: K studies of one
// average design, each estimating the effect θ with the within-study
// variance v, whose true effects scatter around the pooled effect with the
// between-study variance τ² (0 is the fixed-effect model). The pooled
// estimate is normal with standard error √((v + τ²)/K) and is tested by a
// normal test in the request's analysis frame. A method supplies θ and v; the
// review, its power and its ceiling along the per-study size are here.
//
// Accuracy: the power is a sum of at most two normal probabilities, about
// 1e-15 relative; against R's pwr.norm.test with d = θ/√(v + τ²) and n = K it
// agrees within 1e-12 (tests/reference/).

#include <expected>
#include <optional>

#include "core/contract/analysis.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::meta {

// The size axes every review solves along: the number of studies, and the
// average size of one study (its first group for the two-group methods).
inline constexpr std::string_view studies_axis_id = "studies";
inline constexpr std::string_view per_group_axis_id = "participants_per_group";

struct Review {
    // K as the sizes hold it: not rounded, the search passes trial values.
    double studies = 0.0;
    // τ², at least 0.
    double tau_squared = 0.0;
    // Read under the equality frame only.
    bool one_sided = false;
};

// The canonical values with every size written over them: the one map the
// methods' lenient study readers, rows and sentences read.
IdMap<double> with_sizes(const IdMap<double>& nums, const IdMap<double>& sizes);

// The review of a power context, checked in this order: the size "studies"
// present and at least 2, "tau_squared" present and not negative, the choice
// "tails" ("two_sided" when absent) one of the two sidedness options.
std::expected<Review, ComputeError> review(const PowerContext& ctx);

// The power of the pooled normal test at effect θ and within-study variance
// v, each frame's test written as Φ(e/se − z …) so that an infinite variance
// (a study with an empty cell) gives the level rather than not a number.
double synthesis_power(const Review& review, const Analysis& analysis, double theta, double v);

// The power that K studies of unbounded size reach under τ² > 0, with the
// reason naming K and τ²; nothing under a fixed-effect model.
std::optional<SizeNote> per_study_ceiling(const Review& review, const Analysis& analysis,
                                          double theta);

}  // namespace sorvelt::meta
