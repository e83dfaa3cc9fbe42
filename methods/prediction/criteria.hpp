#pragma once
// The criteria machinery every prediction-model method shares. A prediction
// model has no null hypothesis to test: its dataset is sized so that each of
// a set of criteria (an expected shrinkage, an optimism, a margin of error,
// an expected error) is within its allowance. Each criterion's quantity falls
// with the number of participants, so the design's size is the largest of
// the criteria's own sizes. A method's half-width is the criteria index, the
// worst ratio of a quantity to its allowance, and the engine's precision
// solve finds the smallest size at which it is within the index target.
//
// Accuracy: sizes are whole numbers found by 80 bisections on a bracket no
// wider than 1e9, so they are exact wherever a criterion's root lies farther
// than about 1e-9 from a whole number; the expected shrinkage factor is a
// 60-step bisection, within 1e-15 of the root.

#include <cmath>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::prediction {

inline constexpr std::string_view size_axis = "participants";

// One criterion: its quantity at a (real) number of participants, which must
// fall as that number grows, and the allowance it must not exceed.
struct Criterion {
    // Short id; the derived rows are "n_" + id and id + "_at_size".
    std::string_view id;
    // Rendered labels of the two rows.
    std::string at_size_label;
    std::string size_label;
    std::function<double(double)> quantity;
    double allowance = 1;
    // The smallest size at which the quantity is evaluated.
    double min_size = 1;
    // The canonical parameter the allowance is entered in, and a quantity as
    // that parameter reads it: a shrinkage factor of 1 − the quantity, a
    // multiplicative margin of error of 1 + it; the quantity itself where
    // empty.
    std::string_view param = {};
    std::function<double(double)> as_param = {};

    // The quantity over its allowance at n; at or below 1 the criterion is
    // met. Below min_size, or where the quantity is not finite, a placeholder
    // above the index target t (10·max(1, t), plus the shortfall from
    // min_size), so that no target counts an undefined criterion as met.
    double ratio_at(double n, double t) const;
    // The smallest whole size at which the ratio is at most t, or +∞ when no
    // size up to 1e9 reaches it.
    double size_at(double t) const;
    // The quantity at n as param reads it.
    double in_param_terms(double n) const;
};

using Criteria = std::vector<Criterion>;

namespace criteria {

// The largest ratio at n over the list (0 for an empty list); a ratio that
// is not a number leaves it unchanged.
double index(const Criteria& list, double n, double t);

// Van Houwelingen and Le Cessie's heuristic shrinkage factor at n
// participants: the root in S of S = 1 + p / (n·ln(1 − r2/S)), at most
// 0.999999999999999.
double expected_shrinkage(double n, double p, double r2);

// Riley's first two criteria: the expected shrinkage at least S, and the
// optimism in the apparent Nagelkerke R² at most delta (r2 the anticipated
// Cox–Snell R², max_r2 its ceiling).
Criteria shrinkage_and_optimism(double p, double r2, double max_r2, double S, double delta);

// For each criterion its size row for the index target t, then, with a size
// n at or above its min_size, its value at n (for "shrinkage" the expected
// shrinkage factor itself).
std::vector<DerivedExtra> rows(const Criteria& list, bool at_size, double n, double t);

// The size on the axis: missing when absent, refused below one participant
// or when not finite.
std::expected<double, ComputeError> size_of(const IdMap<double>& sizes, std::string_view axis);

// The index target a derived-values pass sizes its rows to: the canonical
// "half_width_target" when positive and finite, else 1.
double index_target(const IdMap<double>& nums);

// The size on the axis when the sizes hold one (the at-size rows' n).
std::optional<double> size_given(const IdMap<double>& sizes);

// The half-width of every prediction-model method: the design read from
// the canonical values (a refusal passed on), the size on the axis (its
// refusal passed on), then the criteria index at the context's index
// target. read_design answers an expected value with a criteria() list.
template <class ReadDesign>
std::expected<double, ComputeError> index_at(const PowerContext& ctx, ReadDesign read_design) {
    const auto design = read_design(ctx.nums);
    if (!design) return std::unexpected(design.error());
    const auto n = size_of(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    return index(design->criteria(), *n, index_target(ctx.nums));
}

// The allowance the design misses by most at the context's size, for
// Method::missed_allowance: its parameter and the quantity there as the
// parameter reads it; none when every criterion is met, or the design or
// the size is refused.
template <class ReadDesign>
std::optional<IdValue> missed_at(const PowerContext& ctx, ReadDesign read_design) {
    const auto design = read_design(ctx.nums);
    if (!design) return std::nullopt;
    const auto n = size_of(ctx.sizes, size_axis);
    if (!n) return std::nullopt;
    const double t = index_target(ctx.nums);
    const Criteria list = design->criteria();
    const Criterion* worst = nullptr;
    double worst_ratio = t;
    for (const Criterion& c : list) {
        const double r = c.ratio_at(*n, t);
        if (r > worst_ratio) {
            worst = &c;
            worst_ratio = r;
        }
    }
    if (worst == nullptr || worst->param.empty()) return std::nullopt;
    const double reached = worst->in_param_terms(*n);
    if (!std::isfinite(reached)) return std::nullopt;
    return IdValue{std::string(worst->param), reached};
}

// The six targets: only precision offered; `what` names the sample in the
// reasons ("development sample for a prediction model").
std::vector<TargetAvailability> targets(std::string_view what);

// The refusal of power, naming the method and the sample.
ComputeError no_power(std::string_view method_id, std::string_view what);

// The shared last parameter of every schema, "half_width_target".
ParamSpec index_target_spec();

// The id of the largest "n_" row with a value among the reported rows (+∞
// largest; a tie goes to the later row), or empty when there is none.
std::string_view binding_row(const Reported& reported);

}  // namespace criteria

}  // namespace sorvelt::prediction
