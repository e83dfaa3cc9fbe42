// The justification sentence of "cluster-parallel-rates": the allocation, the
// clusters of each arm and their person-time, the change in the event rate and
// the divisor of the between-cluster variance.

#include <string>
#include <string_view>

#include "core/i18n/render.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/cluster/parallel_rates/parallel_rates.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::cluster {
namespace {

using i18n::Arg;
using parallel_rates::person_time_axis_id;
using reads::num_or_nan;

// The allocation's adjective and where the coefficient of variation is taken.
struct DesignWords {
    // Follows the fixed article "A" in the sentence, so a new English wording has to begin with a
    // consonant sound, as "parallel", "matched-pair" and "stratified" do.
    std::string design;
    // Completes "coefficient of variation of the rates ...", for example "within a stratum".
    std::string within;
};

// Compares with the choice ids of the schema. Each render call carries a message key and the
// English text for it.
DesignWords design_words(std::string_view design) {
    if (design == "stratified") {
        return {
            i18n::render("kernel.cluster-parallel-rates.clause.design.stratified", "stratified"),
            i18n::render("kernel.cluster-parallel-rates.clause.within.stratified",
                         "within a stratum")};
    }
    if (design == "matched_pair") {
        return {i18n::render("kernel.cluster-parallel-rates.clause.design.matched_pair",
                             "matched-pair"),
                i18n::render("kernel.cluster-parallel-rates.clause.within.matched_pair",
                             "within a matched pair")};
    }
    // Reached for "unmatched" and also for any string not matched above, so a design added to the
    // schema would read as "parallel" until it gets its own branch.
    return {
        i18n::render("kernel.cluster-parallel-rates.clause.design.unmatched", "parallel"),
        i18n::render("kernel.cluster-parallel-rates.clause.within.unmatched", "between clusters")};
}

// Tests for "ruda" alone; any other value is described as dividing by one fewer than the clusters.
// The wording has to follow the divisor that the power calculation uses for the same choice.
std::string divisor_clause(std::string_view denominator) {
    if (denominator == "ruda") {
        return i18n::render("kernel.cluster-parallel-rates.clause.divisor.ruda",
                            "Ruda's Equation 15.4");
    }
    return i18n::render("kernel.cluster-parallel-rates.clause.divisor.hayes_bennett",
                        "Hayes and Bennett's formula, with the between-cluster variance divided "
                        "by one fewer than the clusters");
}

}  // namespace

// Numbers come from two places: the canonical values hold what was calculated with, and
// reported.quote takes the parameter's id together with that number. A parameter without an
// assumption row still prints from the number, as 3.6 and 0.4 do in the test.
std::string ClusterParallelRates::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    const double l1 = num_or_nan(values.nums, "rate_control");
    const double l2 = num_or_nan(values.nums, "rate_treatment");
    // Counts the clusters that are analysed, with 0 if the axis is absent. The ratio gives the
    // second arm: 10 control clusters at 1.5 make 15 treatment clusters, 25 in all.
    const ClusterCounts counts = cluster_counts(size.analysed(clusters_axis_id).value_or(0),
                                                reads::allocation_ratio(values.nums));
    const DesignWords words = design_words(reported.choice("cluster_design", "unmatched"));
    // The names in braces must match the argument names below; {power}, {sided} and {alpha} are
    // filled by the sentence:: helpers. The {person_time||s} part makes the plural, as in "50
    // units". A size without the person-time axis gives an empty text there instead of a failure.
    return i18n::render(
        "kernel.cluster-parallel-rates.sentence",
        "A {design} cluster-randomised trial requires {arms}, each observed for {person_time} "
        "unit{person_time||s}"
        " of person-time, to detect a change in the event rate from {control} to "
        "{treatment} with {power}% power at a {sided} significance level of {alpha}, assuming a "
        "coefficient of variation of the rates {within} of {cv}. The size follows {divisor} "
        "(PASS chapter 439; Hayes and Bennett 1999; Ruda, Vodi, Vazu and Zodovazozo, §15.1.3).",
        {{"design", Arg::from(words.design)},
         {"arms", Arg::from(arms_clause_under("kernel.cluster-parallel-rates", counts))},
         {"person_time", Arg::from(size.shown(person_time_axis_id).value_or(""))},
         {"control", Arg::from(reported.quote("rate_control", l1))},
         {"treatment", Arg::from(reported.quote("rate_treatment", l2))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"within", Arg::from(words.within)},
         {"cv", Arg::from(reported.quote("rate_cv", num_or_nan(values.nums, "rate_cv")))},
         {"divisor", Arg::from(divisor_clause(reported.choice("denominator", "hayes_bennett")))}});
}

}  // namespace sorvelt::cluster
