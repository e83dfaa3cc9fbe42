#pragma once
// The goal parameters (target power, target assurance, target half-width)
// that a target does not use, so that results, assumption rows and curves
// leave them out.

#include <span>

#include "core/base/id_map.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::engine {

// "power_target" unless the target is sample_size, detectable_effect or
// duration; "assurance_target" unless it is assurance; "half_width_target"
// unless it is precision, together with every parameter of every variant of
// each group in which some variant lists "half_width_target".
IdSet unconsumed_goals(std::span<const ParameterisationGroup> groups, InferenceTarget target);

// The numbers without the goals: nums itself when it holds none of them (the
// usual case, so nothing is copied), otherwise a filtered copy left in
// storage.
const IdMap<double>& without_goals(const IdMap<double>& nums, const IdSet& goals,
                                   IdMap<double>& storage);

}  // namespace sorvelt::engine
