#pragma once
// The size searches: the smallest size along one size axis at which a design
// meets its target, every other size staying as entered.
//
//   solve_size            power ≥ target power; cap from the method's size
//                         limit; a failure explained by the diagnosis
//                         (power_diagnosis.hpp) where it can be
//   search_upward_within  half-width ≤ target; an optional cap; the discrete
//                         route refines by bisection
//   search_upward         assurance ≥ target; no cap
//
// By the method's size-search kind and the axis:
//   duration axis    f(0) first (met there: 0), then a bracket from 1e-9 by
//                    doubling, Brent's root, whole = ceil(root − 1e-12);
//                    a simulated power is refused before any evaluation
//   count or events  the floor (the smallest size, from the axis's own
//                    smallest size up, that can be evaluated),
//                    then for a continuous kind a bracket from the floor
//                    (a power search entering the doubling points where the
//                    power's probit line predicts the target, size_entry.hpp),
//                    Brent's root and a walk of at most 8 whole steps to the
//                    smallest whole size meeting the target; the exhaustive
//                    discrete route (discrete_search.hpp) and the Monte Carlo
//                    route (monte_carlo_search.hpp) for their kinds
//
// A failure is no_solution named after the quantity searched (the failure
// name); an error of an evaluation (cancelled included) ends the search as
// it is, except the error of f(0) on a duration axis and those of the floor's
// probes after the first. Sizes are whole on count axes except at Brent's
// points; caps are at most 1e9.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/size_objective.hpp"
#include "core/engine/solved_size.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::engine {

// 1e9 without a limit; otherwise min(floor(limit + 1e-9), 1e9), a limit that
// is not a number counting as none.
double size_cap(std::optional<double> limit);

// The size at which the method's power first reaches target_power along the
// axis. Asks the method for its size-search kind (with the choices) and its
// size limit on the axis; a no_solution failure of any route but Monte Carlo
// goes through the diagnosis of an unreached target, which names the margin
// by margin_label (as the form shows it) when it explains an equivalence.
std::expected<SolvedSize, ComputeError> solve_size(const Evaluation& at, double target_power,
                                                   const IdMap<double>& sizes, const SizeAxis& axis,
                                                   std::string_view failure_name,
                                                   std::string_view margin_label = {});

// The size an axis records for a solution: the whole size, or the exact one
// on a duration axis.
double recorded_size(const SizeAxis& axis, const SolvedSize& solved);

// solve_size with the power at the recorded size, when the search evaluated
// it there on the continuous route: a formula answers a size as it did
// before, so the caller need not ask again. Absent on the other routes (a
// simulated power is drawn afresh at the precision of its own phase).
struct SolvedWithPower {
    SolvedSize size;
    std::optional<double> power;
};
std::expected<SolvedWithPower, ComputeError> solve_size_with_power(
    const Evaluation& at, double target_power, const IdMap<double>& sizes, const SizeAxis& axis,
    std::string_view failure_name, std::string_view margin_label = {});

// Before the search for a target power along the axis: the refusal of an
// effect known to sit on the value the test compares against, when its power
// at the two ends of the axis shows no size reaching the target
// (refuse_on_null, power_diagnosis.hpp); nothing otherwise, or for a
// simulated or design search.
std::optional<ComputeError> refused_on_null(const Evaluation& at, double target_power,
                                            const IdMap<double>& sizes, const SizeAxis& axis,
                                            std::string_view failure_name);

// The words of a precision search's refusal when its walk to a whole size
// does not settle near size (along: the axis as a sentence names it), for a
// target entered in another field than the engine's own half-width; nothing
// keeps the engine's words of a half-width.
using UnsettledWords =
    std::function<std::optional<std::string>(std::int64_t size, std::string_view along)>;

// The precision search on an objective target half-width − half-width, with
// an optional cap (taken as min(cap, 1e9)); failure name "precision" in a
// run, "design_curve" in a curve; the axis label names the axis in a failure,
// and a whole axis is searched from its smallest size.
std::expected<SolvedSize, ComputeError> search_upward_within(
    SizeObjective f, SizeSearch kind, bool duration, sim::Simulation* simulation,
    std::optional<double> cap, std::string_view failure_name, std::string_view axis_label,
    std::int64_t smallest = 1, const UnsettledWords& unsettled = {});

// The assurance search on an objective assurance − target, without a cap;
// failure name "assurance" in a run, "design_curve" in a curve.
std::expected<SolvedSize, ComputeError> search_upward(SizeObjective f, SizeSearch kind,
                                                      bool duration, sim::Simulation* simulation,
                                                      std::string_view failure_name,
                                                      std::string_view axis_label,
                                                      std::int64_t smallest = 1);

}  // namespace sorvelt::engine
