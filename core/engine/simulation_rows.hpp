#pragma once
// How much simulation stands behind a Monte Carlo result, told to the reader
// in two places: rows of the assumption table after the method's own, and a
// clause at the end of the justification sentence. Every text is rendered in
// the calling thread's language; numbers follow it (10 000 and 0,0040 in
// French), except the seed, which is always its plain decimal digits so that
// it can be copied into another run.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/contract/method_records.hpp"
#include "core/i18n/arg.hpp"
#include "core/engine/solved_size.hpp"
#include "core/values/assumption_row.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/simulation_records.hpp"
#include "core/values/warning.hpp"

namespace sorvelt::engine {

// A Monte Carlo standard error as rows, sentences and reports quote it: with
// four decimals, or, where those would show one above 0 as 0, with its first
// two significant digits (0.000013).
i18n::Arg standard_error(double mc_se);

// Two rows per simulated extra, role derived, source kernel, no unit: the
// value under its id, and its standard error under id + "_mc_se" labelled
// "{label} — Monte Carlo standard error".
void push_simulated_rows(std::vector<AssumptionRow>& rows, std::span<const SimulatedRow> extras);

// Three rows, role derived, source core, no unit: "simulation_replications"
// (the replicates used, with the budget when the run stopped early),
// "simulation_mc_se" (standard_error) and "simulation_seed". With power words
// the first two name the method's quantity by its phrase instead of "the
// power".
void push_simulation_rows(std::vector<AssumptionRow>& rows, const SimulationDiagnostics& diagnostics,
                          const std::optional<PowerWords>& words);

// "The power is a Monte Carlo estimate from … simulated trials (standard
// error …; seed …)." with the early stop and, for the sample-size target, how
// the size was chosen: the smallest at which the estimate meets the target
// where the search showed every smaller size short (or nothing says
// otherwise), else what the search found, from which size it found the
// estimate at or above the target and where it fell short; with power words
// the sentence opens with the phrase, its first character capitalised.
std::string simulation_clause(const SimulationDiagnostics& diagnostics, InferenceTarget target,
                              const std::optional<PowerWords>& words,
                              const std::optional<SearchedBelow>& below = std::nullopt);

// How many of the `used` simulated trials had no defined test statistic and
// so counted as not rejecting, as the sentence that follows the clause and
// as the warning "simulation_statistic_undefined"; absent when every trial
// had its statistic.
std::optional<std::string> undefined_statistic_clause(std::uint64_t undefined, std::uint64_t used);
std::optional<Warning> undefined_statistic_warning(std::uint64_t undefined, std::uint64_t used);

}  // namespace sorvelt::engine
