#pragma once
// The identities of the regression family's nine method types: the method
// id, the parameter that carries the effect (the one the engine scales by
// the modifiers' effect scale and searches for a detectable effect) and the
// modifiers each admits. Every type answers its id(), effect_param() and
// admitted_modifiers() from its entry here. Two lists serve the family, both
// shared with other families: dropout alone, and the arms' ratio with
// dropout for the two slopes compared between groups.

#include <span>
#include <string_view>

#include "methods/shared/admitted_modifiers.hpp"

namespace sorvelt::regression {

struct Identity {
    std::string_view method_id;
    std::string_view effect_param;
    std::span<const std::string_view> admitted_modifiers;
};

namespace identity {

inline constexpr Identity linear_slope{"regression-linear-slope", "slope_difference",
                                       admitted::dropout_only};
inline constexpr Identity linear_two_slopes{"regression-linear-two-slopes", "slope_difference",
                                            admitted::allocation_and_dropout};
inline constexpr Identity linear_coefficient{"regression-linear-coefficient", "coefficient",
                                             admitted::dropout_only};
inline constexpr Identity multiple_r2{"regression-multiple-r2", "f_squared",
                                      admitted::dropout_only};
inline constexpr Identity multiple_r2_increase{"regression-multiple-r2-increase", "f_squared",
                                               admitted::dropout_only};
inline constexpr Identity multiple_r2_random{"regression-multiple-r2-random",
                                             "r_squared_difference", admitted::dropout_only};
inline constexpr Identity logistic{"regression-logistic", "log_odds_ratio", admitted::dropout_only};
inline constexpr Identity poisson{"regression-poisson", "log_rate_ratio", admitted::dropout_only};
inline constexpr Identity mediation_cox{"regression-mediation-cox", "mediator_coefficient",
                                        admitted::dropout_only};

}  // namespace identity

}  // namespace sorvelt::regression
