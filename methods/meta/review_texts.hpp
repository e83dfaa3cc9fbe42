#pragma once
// What the meta-analysis methods report alike: the targets a review offers,
// the derived rows every review shows, and the model and design clauses of
// their justification sentences.

#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::meta {

// Sample size, power and detectable effect; precision, assurance and
// duration refused with their reasons.
std::vector<TargetAvailability> targets();

// "within_study_variance" (v); then, with a size "studies", K′ = ⌈K − 1e-9⌉,
// "pooled_standard_error" √((v + τ²)/K′) and "subjects_total" s·K′, s the
// size of one average study.
std::vector<DerivedExtra> shared_rows(const IdMap<double>& sizes, double v, double tau_squared,
                                      double study_size);

// "a fixed-effect model" at τ² ≤ 0, else the random-effects model with τ²
// and I² = τ²/(v + τ²) rounded to three decimals.
std::string model_clause(double tau_squared, double v);

// Empty at DE ≤ 1; else ", the studies being cluster-randomised with
// clusters of M on average (design effect DE)" for the cluster variant with
// a known cluster size, ", each study carrying a design effect of DE"
// otherwise.
std::string design_clause(bool cluster_chosen, bool cluster_size_known, double design_effect,
                          double cluster_size);

}  // namespace sorvelt::meta
