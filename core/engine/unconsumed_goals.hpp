#pragma once
// The goal parameters (target power, target assurance, target half-width)
// that a target does not use, so that results, assumption rows and curves
// leave them out.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/parameterisation.hpp"

namespace sorvelt::engine {

// A few ids, looked up by a linear scan: views of literals and of the groups'
// own parameter ids, valid while the groups are. An id may appear twice. The
// first eight are held in place, so that the three a target usually sets
// aside take no allocation; more move to a vector.
class Goals {
public:
    bool contains(std::string_view id) const {
        const auto held = ids();
        return std::ranges::find(held, id) != held.end();
    }
    std::span<const std::string_view> ids() const {
        if (spilled_.empty()) return std::span(in_place_.data(), count_);
        return spilled_;
    }
    void add(std::string_view id) {
        if (spilled_.empty() && count_ < in_place_.size()) {
            in_place_[count_++] = id;
            return;
        }
        if (spilled_.empty()) spilled_.assign(in_place_.begin(), in_place_.end());
        spilled_.push_back(id);
    }

private:
    std::array<std::string_view, 8> in_place_{};
    std::size_t count_ = 0;
    std::vector<std::string_view> spilled_;
};

// Whether one of the group's variants enters "half_width_target": the group
// in which the form asks for the precision target (as a half-width, a full
// width W, a relative error).
bool names_half_width(const ParameterisationGroup& group);

// The precision target in every form the form asks for it in:
// "half_width_target", with every parameter of every variant of each group
// that names it (names_half_width).
Goals precision_goals(std::span<const ParameterisationGroup> groups);

// "power_target" unless the target is sample_size, detectable_effect or
// duration; "assurance_target" unless it is assurance; the precision goals
// unless it is precision.
Goals unconsumed_goals(std::span<const ParameterisationGroup> groups, InferenceTarget target);

// The numbers without the goals: nums itself when it holds none of them (the
// usual case, so nothing is copied), otherwise a filtered copy left in
// storage.
const IdMap<double>& without_goals(const IdMap<double>& nums, const Goals& goals,
                                   IdMap<double>& storage);

}  // namespace sorvelt::engine
