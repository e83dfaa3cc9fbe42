#pragma once
// What the matched and stratified cluster-randomised designs share: the
// choice of balancing (matched pairs or strata, which changes only the
// sentence), the choice of Hayes and Moulton's two extra pairs, the two size
// axes (pairs, which are also the clusters per arm, and the average
// participants per cluster) and the targets; and the number of pairs the
// variance is built on.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/contract/views.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/size_axis.hpp"
#include "core/values/target_availability.hpp"

namespace sorvelt::cluster::matched_means {

inline constexpr std::string_view pairs_axis_id = "cluster_pairs";

// The modifiers both matched designs admit.
inline constexpr std::array<std::string_view, 3> matched_admitted = {"frame", "dropout",
                                                                     "nonadherence"};

// "cluster_design": "matched_pair" (the default) or "stratified".
ParamSpec design_spec();
// "pair_correction": "ruda" (the default) or "hayes_moulton".
ParamSpec correction_spec();
// "cluster_pairs" (whole, never inflated for dropout, no default) and
// "cluster_size" (not whole, inflated for dropout, with the method's default).
std::vector<SizeAxis> matched_axes(double default_cluster_size);
// Sample size, power and detectable effect; precision, assurance and
// duration refused with their reasons.
std::vector<TargetAvailability> matched_targets();

// The sentence's three clauses that the balancing words: the design's
// adjective, where the between-cluster variation is taken, and the units.
struct Wording {
    std::string design;
    std::string within;
    std::string units;
};

// The three for "cluster_design" design ("stratified", or else matched pairs)
// at the number of pairs, under the method's keys "<prefix>.clause.design.*",
// "<prefix>.clause.within.*" and "<prefix>.clause.units.*" (prefix
// "kernel.<method id>").
Wording wording_under(const std::string& prefix, std::string_view design, std::int64_t pairs);

// The pairs entering the variance at K pairs: K − 2 under Hayes and Moulton's
// correction (the paired t's degrees of freedom), K otherwise. The methods
// refuse fewer than two of them.
double analysed_pairs(const PowerContext& ctx, double pairs);

}  // namespace sorvelt::cluster::matched_means
