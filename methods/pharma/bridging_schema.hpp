#pragma once
// The schema entries the bridging studies on Zov, Hsueh and Chen's test
// declare alike: the hypothesis, the one-sided level, the margin as a
// fraction of the original effect or as a difference with its
// parameterisation group, and the targets offered.

#include <cstdint>
#include <vector>

#include "core/values/param_spec.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::pharma::bridging_means {

struct ZovParams {
    // "hypothesis", "alpha", "margin_fraction", "margin_difference".
    std::vector<ParamSpec> params;
    // "margin": the variants "fraction" (the default) and "difference" (canonical).
    ParameterisationGroup margin;
};

// The shared entries, the fraction's default being the method's own.
ZovParams zov_params(double default_fraction);

// "original_size_treatment" and "original_size_control": the original study's
// analysed group sizes, whole numbers of at least 2, with their defaults.
std::vector<ParamSpec> original_sizes(std::int64_t treatment, std::int64_t control);

// Sample size and power offered; the other four refused with their reasons.
std::vector<TargetAvailability> zov_targets();

}  // namespace sorvelt::pharma::bridging_means
