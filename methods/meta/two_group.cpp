#include "methods/meta/two_group.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::meta {

using i18n::Arg;

namespace {

bool unequal(double ratio) {
    return std::fabs(ratio - 1) > 1e-12;
}

}  // namespace

std::vector<SizeAxis> two_group_axes() {
    SizeAxis studies =
        SizeAxis::participants(studies_axis_id, "Number of studies (K)")
            .with_help(
                "The number of studies the review will combine. Leave it blank to solve "
                "for it; fill it in to ask what power the review has, or clear the "
                "per-study size instead to ask how large the studies must be.");
    studies.attrition_applies = false;
    SizeAxis per_group =
        SizeAxis::participants(per_group_axis_id,
                               "Average participants per group in each study (N₁)")
            .with_help(
                "The average size of the first group across the studies; the second "
                "group's size is this times the group-size ratio. For cluster-randomised "
                "studies it is the clusters times the cluster size, before the design "
                "effect. Clear it to solve for it at a stated number of studies.");
    per_group.attrition_applies = false;
    per_group.whole = false;
    per_group.default_value = 25;
    return {std::move(studies), std::move(per_group)};
}

ParamSpec group_size_ratio_param() {
    return ParamSpec::real("group_size_ratio", "Size of group 2 relative to group 1 (N₂/N₁)",
                           "The average size of the second group in each study as a multiple of "
                           "the first. 1 for equally sized groups; Hedges & Pigott's example has "
                           "groups of 12 and 36, a ratio of 3.",
                           Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(1))
        .with_typical("the usual range of study allocations", 0.25, 4);
}

ParamSpec review_tails_param() {
    return params::tails_spec(
        "Whether the pooled test rejects in one direction or both. Ignored under a margin frame, "
        "which is one-sided by construction.");
}

double group_ratio_of(const IdMap<double>& nums) {
    return reads::num_or(nums, "group_size_ratio", 1.0);
}

double design_effect_of(const IdMap<double>& nums) {
    return reads::num_or(nums, "design_effect", 1.0);
}

std::vector<DerivedExtra> group_rows_under(const std::string& prefix, const StudyGroups& groups,
                                           bool design_effect_needs_cluster) {
    std::vector<DerivedExtra> rows;
    if (unequal(groups.ratio)) {
        rows.push_back({"participants_group2",
                        i18n::render(prefix + ".derived.participants_group2",
                                     "Average participants in group 2 of each study (N₂), by the "
                                     "ratio"),
                        groups.per_group * groups.ratio});
    }
    if (!(groups.design_effect > 1)) return rows;
    rows.push_back({"effective_group_size",
                    i18n::render(prefix + ".derived.effective_group_size",
                                 "Effective size of group 1 after the design effect, N₁/DE"),
                    groups.per_group / groups.design_effect});
    if (groups.cluster_chosen && groups.cluster_size && *groups.cluster_size > 0) {
        rows.push_back({"clusters_per_group",
                        i18n::render(prefix + ".derived.clusters_per_group",
                                     "Average clusters per group in each study, N₁/M"),
                        groups.per_group / *groups.cluster_size});
    }
    if (groups.cluster_chosen || !design_effect_needs_cluster) {
        rows.push_back({"design_effect",
                        i18n::render(prefix + ".derived.design_effect",
                                     "Design effect of the studies, 1 + ((CV² + 1)M − 1)ρ"),
                        groups.design_effect});
    }
    return rows;
}

std::string groups_clause_under(const std::string& prefix, const std::string& per_group_text,
                                double ratio, double per_group) {
    if (unequal(ratio)) {
        return i18n::render(prefix + ".clause.groups.unequal",
                            "{per_group} participants in group 1 and {group2} in group 2",
                            {{"per_group", Arg::from(per_group_text)},
                             {"group2", Arg::num(arm_counts::whole_count(ratio * per_group))}});
    }
    return i18n::render(prefix + ".clause.groups.equal", "{per_group} participants per group",
                        {{"per_group", Arg::from(per_group_text)}});
}

}  // namespace sorvelt::meta
