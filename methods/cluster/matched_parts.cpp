/*
 * Builds the parameters, size axes, targets and sentence clauses that the matched cluster methods
 * share. The schema side offers the choices, and the calculation side reads them back by the same
 * ids: analysed_pairs turns the pair correction into the number of pairs used in the variance, and
 * wording_under turns the balancing into text. The option strings and their defaults must
 * therefore agree between the two sides.
 */
#include "methods/cluster/matched_parts.hpp"

#include <initializer_list>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::cluster::matched_means {

ParamSpec design_spec() {
    return params::choice(
        "cluster_design", "How the clusters were balanced before allocation",
        "Ruda's §15.3 says a stratified design uses the matched formulas with the between-cluster "
        "variation computed within strata rather than within pairs. The arithmetic is identical; "
        "the choice is recorded because it is a design decision a protocol has to state, and "
        "because it says what the between-cluster figure below is a variation within.",
        {ChoiceOption::make("matched_pair", "Matched pairs",
                            "Similar clusters paired, one of each pair to each arm."),
         ChoiceOption::make("stratified", "Stratified",
                            "Clusters grouped into strata and allocated within them.")},
        "matched_pair");
}

// The default "ruda" is repeated as the fallback in analysed_pairs; changing one alone would make
// an unset choice compute something other than what the form shows.
ParamSpec correction_spec() {
    return params::choice(
        "pair_correction", "Correction to the number of pairs",
        "Ruda's formula gives the normal-theory count. Hayes & Moulton add two pairs for the "
        "degrees of freedom the paired t-test on the cluster means uses up, and their count is "
        "the one PASS prints; under it the power at K pairs is the normal power at K − 2.",
        {ChoiceOption::make("ruda", "None (Ruda's count)",
                            "The normal-theory count as Ruda's Equation 15.6 gives it."),
         ChoiceOption::make("hayes_moulton", "Two extra pairs (Hayes & Moulton)",
                            "Two pairs added for the paired t's degrees of freedom, as Hayes & "
                            "Bennett 1999 and Hayes & Moulton 2009 recommend.")},
        "ruda");
}

// The floor of 2 applies to the pairs entered. Power checks the pairs left after the correction,
// so under Hayes and Moulton it needs at least 4.
std::vector<SizeAxis> matched_axes(double default_cluster_size) {
    // The variation between pairs is estimated from them: two pairs at least.
    SizeAxis pairs = SizeAxis::participants(
                         pairs_axis_id, "Matched cluster pairs (equivalently, clusters per arm)")
                         .at_least(2);
    // Dropout removes participants within clusters, so the inflation is carried by the cluster
    // size axis and the pairs stay as solved.
    pairs.attrition_applies = false;
    return {std::move(pairs), cluster_size_axis(default_cluster_size)};
}

std::vector<TargetAvailability> matched_targets() {
    return targets(
        "No source on disk sizes a confidence interval for a matched cluster design, so it is not "
        "offered rather than offered unchecked.",
        matched_admitted,
        "The outcome is measured at a fixed follow-up, so calendar time does not enter the power "
        "function separately.");
}

// Takes 21 pairs to 19 under the correction. The result is neither rounded nor clamped and can
// fall below zero, so callers must check it before dividing by it.
double analysed_pairs(const PowerContext& ctx, double pairs) {
    return ctx.choice("pair_correction", "ruda") == "hayes_moulton" ? pairs - 2 : pairs;
}

Wording wording_under(const std::string& prefix, std::string_view design, std::int64_t pairs) {
    using i18n::Arg;
    // The list refers to an array that lives as long as this local variable, so it may be passed
    // to render here but must not be stored or returned.
    const std::initializer_list<i18n::NamedArg> counts = {
        {"pairs", Arg::integer(pairs)}, {"total", Arg::integer(counts::sum(pairs, pairs))}};
    // Any value other than "stratified" falls through to the matched-pair wording. At 30 pairs the
    // units read "30 clusters per arm — 60 clusters in all —" here and "30 pairs of clusters — 60
    // clusters in all —" below.
    if (design == "stratified") {
        return {
            i18n::render(prefix + ".clause.design.stratified", "stratified"),
            i18n::render(prefix + ".clause.within.stratified", "within a stratum"),
            i18n::render(prefix + ".clause.units.stratified",
                         "{pairs} cluster{pairs||s} per arm — {total} cluster{total||s} in all —",
                         counts)};
    }
    return {i18n::render(prefix + ".clause.design.matched_pair", "matched-pair"),
            i18n::render(prefix + ".clause.within.matched_pair", "within a pair"),
            i18n::render(prefix + ".clause.units.matched_pair",
                         "{pairs} pair{pairs||s} of clusters — {total} cluster{total||s} in all —",
                         counts)};
}

}  // namespace sorvelt::cluster::matched_means
