/*
 * Evaluates the design at one trial size and returns the signed distance from the target, after
 * recording the raw quantity for later lookup. A refused evaluation is returned as it is and not
 * recorded.
 */
#include "core/engine/size_objective.hpp"

#include <string>
#include <utility>

namespace sorvelt::engine {

AxisObjective::AxisObjective(const Evaluation& at, const IdMap<double>& sizes,
                             std::string_view axis, AxisQuantity quantity, double target)
    : at_(at), sizes_(sizes), quantity_(quantity), target_(target) {
    auto slot = sizes_.find(axis);
    if (slot == sizes_.end()) slot = sizes_.emplace(std::string(axis), 0.0).first;
    // Points into this object's own map, so a member-wise copy would write to the original's
    // sizes.
    solved_ = &slot->second;
}

SizeValue AxisObjective::operator()(double x) {
    *solved_ = x;
    switch (quantity_) {
    case AxisQuantity::power: {
        const auto power = power_at(at_, sizes_);
        if (!power) return power;
        evaluated_.keep(x, *power);
        return *power - target_;
    }
    case AxisQuantity::half_width: {
        const auto width = half_width_at(at_, sizes_);
        if (!width) return width;
        evaluated_.keep(x, *width);
        // Reversed against the other cases, since narrower is better: for target 2, width 2.5
        // gives -0.25 and width 1.5 gives 0.25.
        return (target_ - *width) / (target_ > 0 ? target_ : 1.0);
    }
    case AxisQuantity::assurance: {
        const auto assurance = assurance_at(at_, sizes_);
        if (!assurance) return assurance;
        evaluated_.keep(x, *assurance);
        return *assurance - target_;
    }
    }
    std::unreachable();
}

}  // namespace sorvelt::engine
