#include "core/engine/size_search.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <variant>

#include "core/base/saturate.hpp"
#include "core/engine/discrete_search.hpp"
#include "core/engine/duration_scan.hpp"
#include "core/engine/monte_carlo_search.hpp"
#include "core/engine/power_diagnosis.hpp"
#include "core/engine/size_entry.hpp"
#include "core/engine/size_floor.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/solver/bracket.hpp"
#include "core/numeric/solver/brent.hpp"

namespace sorvelt::engine {

namespace {

using Solved = std::expected<SolvedSize, ComputeError>;

// What a search's objective measures, for the words of its refusals.
enum class Searched { power, half_width, assurance };

// How one search runs, beside its objective.
struct Route {
    Searched searched;
    SizeSearch kind;
    bool duration;
    sim::Simulation* simulation;
    // A limit (solve_size) or a cap (search_upward_within) bounds the search.
    bool bounded;
    // size_cap() of that bound, 1e9 without one.
    double cap;
    DiscreteRefinement refinement;
    std::string_view failure_name;
    // The axis's label, which the refusals name as a sentence does
    // (along_axis): worked out only for a refusal.
    std::string_view axis_label;
    // The axis's smallest size, where the floor is looked for.
    std::int64_t smallest;
    // A power search on a duration axis scans the axis when doubling finds no
    // length, and leaves here what the scan saw when none reaches the target.
    std::optional<DurationScan>* unreached_scan = nullptr;
    // The target of a power search, whose bracket enters the doubling points
    // where the power's probit line predicts the target (size_entry.hpp).
    std::optional<double> target_power = std::nullopt;
    // The power the test has at no size, where that line starts; empty when
    // it is not its level (an equivalence test's power falls to 0).
    std::optional<double> power_at_no_size = std::nullopt;
    // For an exhaustive power search: asks the method where its upward scan
    // may start (Method::scan_start); empty elsewhere.
    ScanStart scan_start = {};
    // The method's reason for its size limit, which a Monte Carlo search
    // that misses the limit gives.
    std::string_view limit_reason = {};
    // The analysis of a power search whose effect entered is known to sit on
    // the value the test compares against; null otherwise.
    const Analysis* on_null = nullptr;
    // A precision search's words for a walk that does not settle, in the
    // terms of the field its target was entered in; empty elsewhere.
    UnsettledWords unsettled = {};
};

// The cap itself is the last point probed, with a limit or without one (the
// ceiling): a root between the last doubling and the ceiling, such as
// 733,664,208 doubled from 2, lies inside the range searched and is found.
std::expected<solver::Bracket, ComputeError> bracket_from(SizeObjective f, const Route& route,
                                                          double start, int entry = 1) {
    return solver::bracket_upward_within(f, route.failure_name, start, route.cap, entry);
}

std::expected<double, ComputeError> root_of(SizeObjective f, const Route& route,
                                            const solver::Bracket& bracket) {
    if (bracket.lo == bracket.hi) return bracket.lo;
    return solver::brent(f, route.failure_name, bracket.lo, bracket.hi);
}

Solved along_duration(SizeObjective f, const Route& route) {
    if (route.kind == SizeSearch::monte_carlo) {
        return std::unexpected(ComputeError::no_solution(
            std::string(route.failure_name),
            i18n::render("core.solve.monte-carlo-continuous",
                         "a simulated power cannot be inverted along a continuous axis")));
    }
    // An error at 0 only means the design needs some time: search on.
    if (const auto at_zero = f(0.0); at_zero && *at_zero >= 0) return SolvedSize{0, 0.0};

    auto bracket = bracket_from(f, route, 1e-9);
    if (!bracket && route.unreached_scan &&
        std::holds_alternative<ComputeError::NoSolution>(bracket.error().kind)) {
        const auto scan = scan_duration(f, route.cap);
        if (!scan) {
            if (std::holds_alternative<ComputeError::Cancelled>(scan.error().kind))
                return std::unexpected(scan.error());
        } else if (scan->reached) {
            bracket = *scan->reached;
        } else {
            *route.unreached_scan = *scan;
        }
    }
    if (!bracket) return std::unexpected(bracket.error());
    const auto root = root_of(f, route, *bracket);
    if (!root) return std::unexpected(root.error());
    return SolvedSize{saturate_cast<std::int64_t>(std::ceil(*root - 1e-12)), *root};
}

// The walk to a whole size ended near z without the size below failing and
// the size itself passing: the quantity moves by less than the calculation
// resolves from one size to the next (a target within about 1e-12 of what
// the design can reach), or not steadily. Either way a lower target, or the
// quantity computed at sizes around z, is what the user can act on.
ComputeError walk_unsettled(const Route& route, std::int64_t z) {
    const std::initializer_list<i18n::NamedArg> args = {
        {"size", i18n::Arg::integer(z)}, {"along", i18n::Arg::from(along_axis(route.axis_label))}};
    std::string detail;
    switch (route.searched) {
        case Searched::power:
            detail = i18n::render(
                "core.solve.integer-refinement",
                "the power changes too little, or not steadily, from one size to the next near "
                "{size} {along} for the search to settle on the smallest size that reaches the "
                "target: enter a lower target power, or compute the power at sizes around {size}",
                args);
            break;
        case Searched::half_width:
            if (route.unsettled) {
                if (auto words = route.unsettled(z, along_axis(route.axis_label))) {
                    detail = std::move(*words);
                    break;
                }
            }
            detail = i18n::render(
                "core.solve.integer-refinement.half-width",
                "the confidence-interval half-width changes too little, or not steadily, from one "
                "size to the next near {size} {along} for the search to settle on the smallest "
                "size "
                "that brings it down to the target: enter a wider target half-width, or compute "
                "the "
                "half-width at sizes around {size}",
                args);
            break;
        case Searched::assurance:
            detail = i18n::render(
                "core.solve.integer-refinement.assurance",
                "the assurance changes too little, or not steadily, from one size to the next near "
                "{size} {along} for the search to settle on the smallest size that reaches the "
                "target: enter a lower target assurance, or compute the assurance at sizes around "
                "{size}",
                args);
            break;
    }
    return ComputeError::no_solution(std::string(route.failure_name), std::move(detail));
}

// The smallest whole size at or above the floor meeting the target, starting
// from the floor of the continuous root: up while the target is missed,
// down while the size below also meets it.
Solved walk_to_whole(SizeObjective f, const Route& route, std::int64_t floor, double root) {
    constexpr int max_steps = 8;
    std::int64_t z = std::max(floor, saturate_cast<std::int64_t>(std::floor(root)));
    for (int step = 0; step < max_steps; ++step) {
        const auto here = f(static_cast<double>(z));
        if (!here) return std::unexpected(here.error());
        if (*here >= 0) {
            if (z <= floor) return SolvedSize{z, root};
            const auto below = f(static_cast<double>(z - 1));
            if (!below) return std::unexpected(below.error());
            if (*below < 0) return SolvedSize{z, root};
            --z;
        } else {
            ++z;
        }
    }
    return std::unexpected(walk_unsettled(route, z));
}

Solved along_whole_sizes(SizeObjective f, const Route& route) {
    const auto whole_cap = saturate_cast<std::int64_t>(route.cap);
    if (route.kind == SizeSearch::monte_carlo) {
        return solve_size_monte_carlo(
            f, route.failure_name, route.bounded ? std::optional(whole_cap) : std::nullopt,
            route.simulation, route.smallest,
            {route.limit_reason, route.target_power, route.axis_label, route.on_null});
    }
    const auto floor = size_floor(f, route.smallest, whole_cap);
    if (!floor) return std::unexpected(floor.error());
    const double n = static_cast<double>(*floor);
    const auto at_floor = f(n);
    if (!at_floor) return std::unexpected(at_floor.error());
    if (*at_floor >= 0) return SolvedSize{*floor, n};

    if (route.kind == SizeSearch::exhaustive) {
        return solve_size_discrete(f, *floor, whole_cap, route.refinement, route.failure_name,
                                   along_axis(route.axis_label), route.scan_start);
    }
    const int entry =
        route.target_power ? doubling_entry(f, n, *at_floor, *route.target_power,
                                             route.power_at_no_size, route.cap)
                          : 1;
    const auto bracket = bracket_from(f, route, n, entry);
    if (!bracket) return std::unexpected(bracket.error());
    const auto root = root_of(f, route, *bracket);
    if (!root) return std::unexpected(root.error());
    return walk_to_whole(f, route, *floor, *root);
}

// A power or half-width objective with its latest values kept by the bit
// pattern of the size: a search asks again for sizes it has just evaluated
// (the floor, the ends of the bracket handed to Brent's method, the whole
// sizes beside the root), and a value that is not simulated answers a size
// as it did before, so the method is not asked again. A group-sequential design walks its
// boundaries once more for each.
class Remembered {
public:
    explicit Remembered(SizeObjective f) : f_(f) {}

    SizeValue operator()(double x) {
        if (const SizeValue* known = memory_.find(x)) return *known;
        SizeValue value = f_(x);
        memory_.keep(x, value);
        return value;
    }

private:
    SizeObjective f_;
    LatestBySize<SizeValue> memory_;
};

// The level of a test on the side its power comes from: half of a two-sided
// level, all of a one-sided one; none for an equivalence test.
std::optional<double> level_on_aimed_side(const Analysis& analysis,
                                          const IdMap<std::string>& choices) {
    if (analysis.frame.kind == FrameKind::equivalence) return std::nullopt;
    return analysis.sidedness(choices) == Sidedness::two_sided ? analysis.alpha / 2
                                                                : analysis.alpha;
}

Solved search(SizeObjective f, const Route& route) {
    return route.duration ? along_duration(f, route) : along_whole_sizes(f, route);
}

// What the diagnosis of a power search along the axis knows of it.
UnreachedTarget unreached_target(const Evaluation& at, double target_power, SizeSearch kind,
                                 const SizeAxis& axis, std::string_view failure_name, double cap,
                                 std::string_view margin_label) {
    return UnreachedTarget{target_power,
                           kind,
                           at.analysis,
                           axis.label,
                           failure_name,
                           saturate_cast<std::int64_t>(cap),
                           axis.kind == SizeKind::duration,
                           axis.smallest,
                           effect_on_null(at),
                           margin_label,
                           at.analysis.frame.kind == FrameKind::equality &&
                               at.analysis.sidedness(at.choices) == Sidedness::two_sided};
}

}  // namespace

double size_cap(std::optional<double> limit) {
    if (!limit) return size_ceiling;
    const double cap = std::floor(*limit + 1e-9);
    return cap < size_ceiling ? cap : size_ceiling;
}

double recorded_size(const SizeAxis& axis, const SolvedSize& solved) {
    return axis.kind == SizeKind::duration ? solved.exact : static_cast<double>(solved.whole);
}

std::expected<SolvedSize, ComputeError> solve_size(const Evaluation& at, double target_power,
                                                   const IdMap<double>& sizes, const SizeAxis& axis,
                                                   std::string_view failure_name,
                                                   std::string_view margin_label) {
    auto solved = solve_size_with_power(at, target_power, sizes, axis, failure_name, margin_label);
    if (!solved) return std::unexpected(std::move(solved).error());
    return solved->size;
}

std::expected<SolvedWithPower, ComputeError> solve_size_with_power(
    const Evaluation& at, double target_power, const IdMap<double>& sizes, const SizeAxis& axis,
    std::string_view failure_name, std::string_view margin_label) {
    const SizeSearch kind = at.kernel.size_search(at.choices);
    const auto limit = at.kernel.size_limit(at.context(sizes), axis.id);
    std::optional<DurationScan> unreached_scan;
    Route route{Searched::power,
                kind,
                axis.kind == SizeKind::duration,
                at.simulation,
                limit.has_value(),
                size_cap(limit ? std::optional(limit->value) : std::nullopt),
                DiscreteRefinement::upward_scan,
                failure_name,
                axis.label,
                axis.smallest,
                &unreached_scan,
                target_power,
                level_on_aimed_side(at.analysis, at.choices)};
    if (kind == SizeSearch::exhaustive && axis.kind != SizeKind::duration) {
        route.scan_start = [&] { return scan_start_at(at, sizes, axis.id, target_power); };
    }
    if (limit) route.limit_reason = limit->message;
    if (effect_on_null(at) == true) route.on_null = &at.analysis;

    AxisObjective power(at, sizes, axis.id, AxisQuantity::power, target_power);
    // Only Brent's continuous route comes back to sizes it has evaluated; the
    // discrete routes ask each in the order they name, and a simulated power
    // is drawn afresh, at the precision its search asks for.
    Remembered kept(power);
    auto solved = kind == SizeSearch::continuous ? search(kept, route) : search(power, route);
    if (solved) {
        std::optional<double> found;
        if (kind == SizeSearch::continuous)
            found = power.evaluated_at(recorded_size(axis, *solved));
        return SolvedWithPower{*solved, found};
    }
    if (kind == SizeSearch::monte_carlo ||
        !std::holds_alternative<ComputeError::NoSolution>(solved.error().kind)) {
        return std::unexpected(std::move(solved).error());
    }
    if (unreached_scan && unreached_scan->interior_peak) {
        return std::unexpected(
            peak_unreached(*unreached_scan, target_power, axis.label, failure_name));
    }
    const UnreachedTarget unreached =
        unreached_target(at, target_power, kind, axis, failure_name, route.cap, margin_label);
    // The explanation reads the power at the sizes the search has just
    // evaluated (its floor, its doublings, its cap): a continuous route's
    // values are kept, and not asked of the method again.
    const SizeObjective seen = kind == SizeSearch::continuous ? SizeObjective(kept) : power;
    return std::unexpected(diagnose_unreached(seen, unreached, std::move(solved).error()));
}

std::optional<ComputeError> refused_on_null(const Evaluation& at, double target_power,
                                            const IdMap<double>& sizes, const SizeAxis& axis,
                                            std::string_view failure_name) {
    if (effect_on_null(at) != true) return std::nullopt;
    const SizeSearch kind = at.kernel.size_search(at.choices);
    const auto limit = at.kernel.size_limit(at.context(sizes), axis.id);
    const double cap = size_cap(limit ? std::optional(limit->value) : std::nullopt);
    AxisObjective power(at, sizes, axis.id, AxisQuantity::power, target_power);
    // The floor is asked twice, by its search and as the first end.
    Remembered kept(power);
    return refuse_on_null(kept,
                          unreached_target(at, target_power, kind, axis, failure_name, cap, {}));
}

std::expected<SolvedSize, ComputeError> search_upward_within(
    SizeObjective f, SizeSearch kind, bool duration, sim::Simulation* simulation,
    std::optional<double> cap, std::string_view failure_name, std::string_view axis_label,
    std::int64_t smallest, const UnsettledWords& unsettled) {
    Route route{Searched::half_width,
                kind,
                duration,
                simulation,
                cap.has_value(),
                size_cap(cap),
                DiscreteRefinement::bisection,
                failure_name,
                axis_label,
                smallest};
    route.unsettled = unsettled;
    if (kind != SizeSearch::continuous) return search(f, route);
    // As for a power: Brent's route comes back to sizes it has evaluated, and
    // a half-width that is not simulated answers a size as it did before.
    Remembered kept(f);
    return search(kept, route);
}

std::expected<SolvedSize, ComputeError> search_upward(SizeObjective f, SizeSearch kind,
                                                      bool duration, sim::Simulation* simulation,
                                                      std::string_view failure_name,
                                                      std::string_view axis_label,
                                                      std::int64_t smallest) {
    const Route route{Searched::assurance,
                      kind,
                      duration,
                      simulation,
                      false,
                      size_ceiling,
                      DiscreteRefinement::upward_scan,
                      failure_name,
                      axis_label,
                      smallest};
    return search(f, route);
}

}  // namespace sorvelt::engine
