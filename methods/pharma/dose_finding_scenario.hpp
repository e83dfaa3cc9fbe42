#pragma once
// What the simulated dose-escalation methods share around their trials: the
// scenario they are judged in (a true DLT probability per dose, the
// skeleton, the target and the starting dose), its true MTD, the PCS target
// of their schemas, the trial size they accept and the rows of simulated
// operating characteristics.

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/contract/views.hpp"
#include "core/numeric/sim/tally.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::pharma::dose_finding {

// The largest trial the simulations run, in patients.
inline constexpr std::size_t max_patients = 256;

struct Scenario {
    std::span<const double> truth;
    std::span<const double> skeleton;
    double theta = 0.0;
    // The starting dose's index, from 0.
    std::size_t start = 0;
};

// The canonical number, or missing_parameter naming it.
std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view id);
// invalid_parameter on the id with the rendered message.
ComputeError invalid(std::string_view id, std::string message);

// Checks, in this order: "target_toxicity" in (0, 1); at least two doses and
// one guess per dose; every true probability in [0, 1]; a skeleton rising
// strictly inside (0, 1); "start_dose" a level from 1 to k (rounded halves
// away from zero). The first failure is answered.
std::expected<Scenario, ComputeError> scenario(const IdMap<double>& nums,
                                               std::span<const double> truth,
                                               std::span<const double> skeleton);

// The dose whose true probability is nearest θ (a later dose wins only when
// strictly nearer); refused against param_id when another dose's distance
// is within 1e-12 of it.
std::expected<std::size_t, ComputeError> true_mtd(std::span<const double> truth,
                                                  std::string_view param_id, double theta);

// The true MTD of the values' scenario ("true_toxicity", "skeleton" and the
// numbers), or nothing when a vector is absent or the scenario or its MTD
// is refused: what the derived rows of the methods quote.
std::optional<std::size_t> reported_true_mtd(const Values& values);

// The value of the result's row `id`, NaN when the row or its value is
// absent: what the sentences quote of the derived rows.
double reported_value(const Reported& reported, std::string_view id);

// The engine's target power with the texts of a probability of correct
// selection.
ParamSpec pcs_target();

// A probability per dose, as many as "doses", labelled "Dose {i}" and
// filled linearly from `from` to `to`.
ParamSpec per_dose_spec(std::string_view id, std::string_view label, std::string_view help,
                        Bounds bounds, double from, double to);

// "doses": how many dose levels, an integer from 2 to 12, 5 by default.
ParamSpec doses_spec();

// The targets the simulated methods refuse alike: a detectable effect (the
// PCS depends on a whole scenario) and a precision (a dose is selected, not
// estimated).
TargetAvailability no_detectable_effect();
TargetAvailability no_precision();

// "Probability of correct selection", the power words of the methods.
PowerWords pcs_words();

// The largest trial on "participants", with the refusal of a larger one as
// its reason: the size limit the simulated methods declare.
SizeNote participants_limit();

// The size "participants", rounded: refused when absent, below 1 or not
// finite, or above 256.
std::expected<std::size_t, ComputeError> trial_size(const IdMap<double>& sizes);

// The rows of the summed counters of the trials (3k + 3 of them): selection,
// patients and DLTs per dose, then the DLTs in all, the patients above the
// true MTD and the selection above it, each with its Monte Carlo error.
std::vector<SimulatedRow> selection_rows(const sim::Tally& tally, std::size_t doses);

}  // namespace sorvelt::pharma::dose_finding
