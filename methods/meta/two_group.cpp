/*
 * Gives reviews of two-group studies their schema, their derived rows and the clauses of their
 * sentences. Canonical values and sizes are first merged into one map, study_groups reads that map
 * into a StudyGroups, and the row builders work from it. For a sentence about a solved design, the
 * sizes come from the DesignSize instead. A caller's prefix starts the text keys of the group rows
 * and clauses, so methods can share the logic and keep their own wording.
 */
#include "methods/meta/two_group.hpp"

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/meta/clustering.hpp"
#include "methods/meta/heterogeneity.hpp"
#include "methods/meta/review_schema.hpp"
#include "methods/meta/review_texts.hpp"
#include "methods/meta/synthesis.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"

namespace sorvelt::meta {

using i18n::Arg;

namespace {

// A ratio that differs from 1 only by rounding counts as equal. The rows and the sentence both ask
// here, so they agree on whether group 2 is mentioned.
bool unequal(double ratio) {
    return std::fabs(ratio - 1) > 1e-12;
}

}  // namespace

ParameterSchema two_group_schema(std::vector<ParamSpec> own, ParameterisationGroup effect) {
    ParameterSchema s;
    s.params = std::move(own);
    // The ratio comes right after the method's own parameters, ahead of heterogeneity, clustering
    // and sidedness.
    s.params.push_back(group_size_ratio_param());
    for (ParamSpec& p : heterogeneity_params())
        s.params.push_back(std::move(p));
    for (ParamSpec& p : clustering_params())
        s.params.push_back(std::move(p));
    s.params.push_back(review_tails_param());
    s.groups = {std::move(effect), heterogeneity_group(), clustering_group()};
    s.size_axes = two_group_axes();
    s.targets = targets();
    return s;
}

std::vector<SizeAxis> two_group_axes() {
    return review_axes(per_group_axis_id, "Average participants per group in each study (N₁)",
                       "The average size of the first group across the studies; the second "
                       "group's size is this times the group-size ratio. For cluster-randomised "
                       "studies it is the clusters times the cluster size, before the design "
                       "effect. Clear it to solve for it at a stated number of studies.");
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

// The fallback equals the default of group_size_ratio_param, so a map without the entry describes
// equal groups.
double group_ratio_of(const IdMap<double>& nums) {
    return reads::num_or(nums, "group_size_ratio", 1.0);
}

// A design effect of 1 leaves N₁/DE equal to N₁.
double design_effect_of(const IdMap<double>& nums) {
    return reads::num_or(nums, "design_effect", 1.0);
}

// The map must already hold the per-group size, because the iterator found for it is dereferenced
// unchecked. with_sizes and at_solved_size are two ways to put it there.
StudyGroups study_groups(const IdMap<double>& merged, const Values& values) {
    const auto m = merged.find("cluster_size");
    return StudyGroups{merged.find(per_group_axis_id)->second, group_ratio_of(merged),
                       design_effect_of(merged),
                       values.variant("clustering", "design_effect") == "cluster",
                       m == merged.end() ? std::nullopt : std::optional(m->second)};
}

// A refused conversion and an incomplete one both give 1 here, so the caller gets a number and no
// error.
double referent_design_effect(const Values& values) {
    const auto de = clustering_to_canonical(values.variant("clustering", "design_effect"), values);
    return de && *de ? **de : 1.0;
}

std::vector<DerivedExtra> group_rows_under(const std::string& prefix, const StudyGroups& groups,
                                           bool design_effect_needs_cluster) {
    std::vector<DerivedExtra> rows;
    // With 12 in group 1 and a ratio of 3 this row shows 36. For equal groups it would only repeat
    // N₁.
    if (unequal(groups.ratio)) {
        rows.push_back({"participants_group2",
                        i18n::render(prefix + ".derived.participants_group2",
                                     "Average participants in group 2 of each study (N₂), by the "
                                     "ratio"),
                        groups.per_group * groups.ratio});
    }
    // The negated form also stops at a design effect that is not a number.
    if (!(groups.design_effect > 1)) return rows;
    rows.push_back({"effective_group_size",
                    i18n::render(prefix + ".derived.effective_group_size",
                                 "Effective size of group 1 after the design effect, N₁/DE"),
                    groups.per_group / groups.design_effect});
    // The test for a positive size protects the division: 40 participants in clusters of 8 make 5
    // clusters per group.
    if (groups.cluster_chosen && groups.cluster_size && *groups.cluster_size > 0) {
        rows.push_back({"clusters_per_group",
                        i18n::render(prefix + ".derived.clusters_per_group",
                                     "Average clusters per group in each study, N₁/M"),
                        groups.per_group / *groups.cluster_size});
    }
    // When the flag is set, a design effect entered directly gets no row, and only one derived
    // from clusters is shown.
    if (groups.cluster_chosen || !design_effect_needs_cluster) {
        rows.push_back({"design_effect",
                        i18n::render(prefix + ".derived.design_effect",
                                     "Design effect of the studies, 1 + ((CV² + 1)M − 1)ρ"),
                        groups.design_effect});
    }
    return rows;
}

std::vector<DerivedExtra> two_group_rows_under(const std::string& prefix,
                                               const IdMap<double>& merged, const Values& values,
                                               const IdMap<double>& sizes, double v,
                                               bool design_effect_needs_cluster) {
    const StudyGroups groups = study_groups(merged, values);
    std::vector<DerivedExtra> rows = group_rows_under(prefix, groups, design_effect_needs_cluster);
    // One study has N₁(1 + ratio) subjects, so 12 and a ratio of 3 give 48. The unmerged sizes
    // decide whether the rows that need K appear.
    for (DerivedExtra& row : shared_rows(sizes, v, reads::num_or(merged, "tau_squared", 0.0),
                                         groups.per_group * (1 + groups.ratio)))
        rows.push_back(std::move(row));
    return rows;
}

std::string groups_clause_under(const std::string& prefix, const std::string& per_group_text,
                                double ratio, double per_group) {
    // Group 2 is worked out from the unrounded size and then rounded up: 12.4 × 3 = 37.2 is shown
    // as 38. Starting from a printed 13 would give 39.
    if (unequal(ratio)) {
        return i18n::render(
            prefix + ".clause.groups.unequal",
            "{per_group} participant{per_group||s} in group 1 and {group2} in group 2",
            {{"per_group", Arg::from(per_group_text)},
             {"group2", Arg::num(arm_counts::whole_count(ratio * per_group))}});
    }
    return i18n::render(prefix + ".clause.groups.equal",
                        "{per_group} participant{per_group||s} per group",
                        {{"per_group", Arg::from(per_group_text)}});
}

IdMap<double> at_solved_size(const IdMap<double>& nums, const DesignSize& size) {
    const SizeComponent* per_group = size.get(per_group_axis_id, SizeStage::analysed);
    IdMap<double> at = nums;
    // The entry is written even when no size was solved, so study_groups can still read the map.
    // Not-a-number then carries through to whatever is computed from it.
    at.insert_or_assign(std::string(per_group_axis_id),
                        per_group ? per_group->exact : std::numeric_limits<double>::quiet_NaN());
    return at;
}

ReviewClauses review_clauses_under(const std::string& prefix, const IdMap<double>& nums,
                                   const DesignSize& size, const Reported& reported, double v) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The stored component supplies the exact size for the group 2 arithmetic, while the text for
    // group 1 comes from size.shown.
    const SizeComponent* per_group = size.get(per_group_axis_id, SizeStage::analysed);
    const auto m = nums.find("cluster_size");
    // This flag travels with the size, so the not-a-number passed for an unknown cluster size is
    // not printed by design_clause.
    const bool m_known = m != nums.end();
    const bool cluster = reported.selection.variant("clustering", "design_effect") == "cluster";
    // Missing parts do not fail: the study count becomes 0 and absent texts become empty.
    return ReviewClauses{
        size.analysed(studies_axis_id).value_or(0),
        groups_clause_under(prefix, size.shown(per_group_axis_id).value_or(""),
                            group_ratio_of(nums), per_group ? per_group->exact : nan),
        std::string(reported.display("subjects_total").value_or("")),
        model_clause(reads::num_or(nums, "tau_squared", 0.0), v),
        design_clause(cluster, m_known, design_effect_of(nums), m_known ? m->second : nan),
    };
}

}  // namespace sorvelt::meta
