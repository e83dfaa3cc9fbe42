#pragma once
// The method ids of the correlation, agreement and reliability family: the
// correlation tests under "correlation-", the reliability coefficients under
// "reliability-" and the agreement methods under "agreement-". Each method
// type answers its id from here; the rank-correlation type serves two, picked
// by its variant flag (first Spearman, second Kendall).

#include <string_view>

#include "core/contract/method_records.hpp"

namespace sorvelt::correlation::ids {

inline constexpr std::string_view pearson_one = "correlation-pearson-one";
inline constexpr std::string_view pearson_two_independent = "correlation-pearson-two-independent";
inline constexpr std::string_view pearson_two_dependent_common =
    "correlation-pearson-two-dependent-common";
inline constexpr std::string_view pearson_two_dependent_none =
    "correlation-pearson-two-dependent-none";
inline constexpr IdPair rank{"correlation-spearman", "correlation-kendall"};
inline constexpr std::string_view point_biserial = "correlation-point-biserial";
inline constexpr std::string_view icc = "reliability-icc";
inline constexpr std::string_view cronbach_alpha = "reliability-cronbach-alpha";
inline constexpr std::string_view cronbach_alpha_two = "reliability-cronbach-alpha-two";
inline constexpr std::string_view kappa = "agreement-kappa";
inline constexpr std::string_view bland_altman = "agreement-bland-altman";
inline constexpr std::string_view lin_ccc = "agreement-lin-ccc";
inline constexpr std::string_view deming_regression = "agreement-deming-regression";

}  // namespace sorvelt::correlation::ids
