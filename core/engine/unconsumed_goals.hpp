#pragma once
// The goal parameters (target power, target assurance, target half-width)
// that a target does not use, so that results, assumption rows and curves
// leave them out.

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::engine {

// A few ids, looked up by a linear scan: views of literals and of the groups'
// own parameter ids, valid while the groups are. An id may appear twice.
class Goals {
public:
    Goals() { ids_.reserve(8); }
    bool contains(std::string_view id) const { return std::ranges::find(ids_, id) != ids_.end(); }
    std::span<const std::string_view> ids() const { return ids_; }
    void add(std::string_view id) { ids_.push_back(id); }

private:
    std::vector<std::string_view> ids_;
};

// "power_target" unless the target is sample_size, detectable_effect or
// duration; "assurance_target" unless it is assurance; "half_width_target"
// unless it is precision, together with every parameter of every variant of
// each group in which some variant lists "half_width_target".
Goals unconsumed_goals(std::span<const ParameterisationGroup> groups, InferenceTarget target);

// The numbers without the goals: nums itself when it holds none of them (the
// usual case, so nothing is copied), otherwise a filtered copy left in
// storage.
const IdMap<double>& without_goals(const IdMap<double>& nums, const Goals& goals,
                                   IdMap<double>& storage);

}  // namespace sorvelt::engine
