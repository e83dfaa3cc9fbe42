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
#include "core/contract/views.hpp"
#include "core/values/design_size.hpp"
#include "core/values/param_spec.hpp"
#include "core/values/parameter_schema.hpp"
#include "core/values/parameterisation.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::meta {

// The schema of a two-group review: the method's own parameters, then the
// groups' ratio, the heterogeneity and clustering parameters and the
// sidedness; its effect group, then the heterogeneity and clustering groups;
// the two axes and the review's targets.
ParameterSchema two_group_schema(std::vector<ParamSpec> own, ParameterisationGroup effect);

// "studies" (whole, no default) and "participants_per_group" (an average,
// default 25); attrition applies to neither.
std::vector<SizeAxis> two_group_axes();

// "group_size_ratio" N₂/N₁, above 0, default 1.
ParamSpec group_size_ratio_param();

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

// The average study's groups of that map (N₁ from the size
// "participants_per_group", which the caller has found there), with the
// clustering variant chosen in the view.
StudyGroups study_groups(const IdMap<double>& merged, const Values& values);

// The design effect of the referent study while the form is made canonical:
// the clustering group's conversion in its chosen variant, 1 when that gives
// no value or refuses.
double referent_design_effect(const Values& values);

// "participants_group2" N₁·R when |R − 1| > 1e-12; with DE > 1,
// "effective_group_size" N₁/DE, "clusters_per_group" N₁/M for the cluster
// variant with M > 0, then "design_effect" DE (only for the cluster variant
// when design_effect_needs_cluster).
std::vector<DerivedExtra> group_rows_under(const std::string& prefix, const StudyGroups& groups,
                                           bool design_effect_needs_cluster);

// The rows of the average study read from `merged` (the values with the
// sizes over them), whose within-study variance is v: the groups' rows under
// the prefix, then the review's shared rows.
std::vector<DerivedExtra> two_group_rows_under(const std::string& prefix,
                                               const IdMap<double>& merged, const Values& values,
                                               const IdMap<double>& sizes, double v,
                                               bool design_effect_needs_cluster);

// "{per_group} participants per group", or "{per_group} participants in
// group 1 and {group2} in group 2" with group2 = ⌈R·N₁ − 1e-9⌉ when
// |R − 1| > 1e-12.
std::string groups_clause_under(const std::string& prefix, const std::string& per_group_text,
                                double ratio, double per_group);

// The canonical values with "participants_per_group" set to the exact
// analysed per-group size of the solved design (not a number without one),
// for the within-study variance a sentence states.
IdMap<double> at_solved_size(const IdMap<double>& nums, const DesignSize& size);

// The parts of a two-group review's sentence besides the effect: {studies},
// {groups}, {total}, {model} (at the within-study variance v) and {design}.
struct ReviewClauses {
    std::int64_t studies;
    std::string groups;
    std::string total;
    std::string model;
    std::string design;
};
ReviewClauses review_clauses_under(const std::string& prefix, const IdMap<double>& nums,
                                   const DesignSize& size, const Reported& reported, double v);

}  // namespace sorvelt::meta
