#include "core/engine/size_objective.hpp"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

namespace sorvelt::engine {

AxisObjective::AxisObjective(const Evaluation& at, const IdMap<double>& sizes,
                             std::string_view axis, AxisQuantity quantity, double target)
    : at_(at), sizes_(sizes), quantity_(quantity), target_(target) {
    auto slot = sizes_.find(axis);
    if (slot == sizes_.end()) slot = sizes_.emplace(std::string(axis), 0.0).first;
    solved_ = &slot->second;
}

SizeValue AxisObjective::operator()(double x) {
    *solved_ = x;
    switch (quantity_) {
    case AxisQuantity::power: {
        const auto power = power_at(at_, sizes_);
        if (!power) return power;
        keep(x, *power);
        return *power - target_;
    }
    case AxisQuantity::half_width: {
        const auto width = half_width_at(at_, sizes_);
        if (!width) return width;
        keep(x, *width);
        return target_ - *width;
    }
    case AxisQuantity::assurance: {
        const auto assurance = assurance_at(at_, sizes_);
        if (!assurance) return assurance;
        keep(x, *assurance);
        return *assurance - target_;
    }
    }
    std::unreachable();
}

void AxisObjective::keep(double x, double quantity) {
    kept_sizes_[next_] = std::bit_cast<std::uint64_t>(x);
    kept_quantities_[next_] = quantity;
    next_ = (next_ + 1) % kept;
    filled_ = std::min(filled_ + 1, kept);
}

std::optional<double> AxisObjective::evaluated_at(double x) const {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    // The latest first, should a size have been evaluated twice.
    for (std::size_t back = 1; back <= filled_; ++back) {
        const std::size_t slot = (next_ + kept - back) % kept;
        if (kept_sizes_[slot] == bits) return kept_quantities_[slot];
    }
    return std::nullopt;
}

}  // namespace sorvelt::engine
