#pragma once
// The parameters every design shares: the significance level, the target
// power and, for methods sized to a confidence-interval width, the target
// half-width. Methods that list a level or a target power among their own
// parameters build them here, so that every form offers them alike; the
// effective schema adds them with the source "core".

#include <string_view>

#include "core/values/param_spec.hpp"

namespace sorvelt::engine {

// The defaults of the level and of the target power.
inline constexpr double default_alpha = 0.05;
inline constexpr double default_power_target = 0.8;

// "alpha": a probability above 0 and below 1, default 0.05, typical 0.01 to
// 0.05, expert label "α (type I error rate)"; source kernel. A fresh record.
ParamSpec alpha_param();

// "power_target": a probability above 0 and below 1, default 0.8, typical 0.8
// to 0.9, expert label "1 − β (target power)"; source kernel. A fresh record.
ParamSpec power_target_param();

// "half_width_target": a real above 0 on the scale of the method's
// outcome-scale group, optional, with the units of that group's dimension;
// source core.
ParamSpec half_width_target_param(std::string_view scale_group, Dimension dimension);

}  // namespace sorvelt::engine
