#pragma once
// What the two reviews of two-group studies (odds ratio, standardised mean
// difference) share beyond the review itself: the size axes, the ratio of
// the groups, the sidedness choice, the rows on the groups and clusters of
// one average study, and the groups clause of their sentences. Texts that a
// method reports are rendered under its own keys, "<prefix>.…" with prefix
// "kernel.<method id>".

#include <optional>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/contract/method_records.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::meta {

// "studies" (whole, no default) and "participants_per_group" (an average,
// default 25); attrition applies to neither.
std::vector<SizeAxis> two_group_axes();

// "group_size_ratio" N₂/N₁, above 0, default 1.
ParamSpec group_size_ratio_param();

// "tails", with the help that says a margin frame ignores it.
ParamSpec review_tails_param();

// R = "group_size_ratio" and DE = "design_effect" of the numbers, 1 when absent.
double group_ratio_of(const IdMap<double>& nums);
double design_effect_of(const IdMap<double>& nums);

// The average study's groups and clusters, as the derived rows show them.
struct StudyGroups {
    // N₁ before the design effect.
    double per_group = 0.0;
    double ratio = 1.0;
    double design_effect = 1.0;
    bool cluster_chosen = false;
    std::optional<double> cluster_size;
};

// "participants_group2" N₁·R when |R − 1| > 1e-12; with DE > 1,
// "effective_group_size" N₁/DE, "clusters_per_group" N₁/M for the cluster
// variant with M > 0, then "design_effect" DE (only for the cluster variant
// when design_effect_needs_cluster).
std::vector<DerivedExtra> group_rows_under(const std::string& prefix, const StudyGroups& groups,
                                           bool design_effect_needs_cluster);

// "{per_group} participants per group", or "{per_group} participants in
// group 1 and {group2} in group 2" with group2 = ⌈R·N₁ − 1e-9⌉ when
// |R − 1| > 1e-12.
std::string groups_clause_under(const std::string& prefix, const std::string& per_group_text,
                                double ratio, double per_group);

}  // namespace sorvelt::meta
