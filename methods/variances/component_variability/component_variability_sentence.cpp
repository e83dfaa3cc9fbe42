// The justification sentence of "variance-between-subject" and
// "variance-total-replicated": the subjects the modified large-sample test of
// the two variances needs in the chosen design.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/variances/component_variability/component_variability.hpp"
#include "methods/variances/component_variability/components.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/subjects_clause.hpp"

namespace sorvelt::variances {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Picks the opening words of the sentence. m may be NaN when the values carry no replicates, so
// the standard 2×2 crossover is answered first, without looking at m.
std::string design_words(std::string_view design, double m) {
    if (design == components::crossover_2x2) {
        return i18n::render("methods.variances.component_variability.clause.design.crossover_2x2",
                            "A standard 2×2 crossover");
    }
    if (design == components::parallel) {
        return i18n::render(
            "methods.variances.component_variability.clause.design.parallel_replicates",
            "A parallel design with {m} replicate measurement{m||s} per subject",
            {{"m", Arg::num(m)}});
    }
    // The fall-through for any id not matched above, so a new design needs its own branch or it
    // would be described as a replicated crossover. A subject has m periods on each of two
    // products: m = 2 reads "2×4".
    return i18n::render(
        "methods.variances.component_variability.clause.design.replicated_crossover",
        "A 2×{periods} replicated crossover", {{"periods", Arg::num(2 * m)}});
}

}  // namespace

std::string ComponentVariability::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported& reported, double achieved) const {
    // Falls back on the parallel design, the same default that design_spec gives.
    const std::string_view design = reported.choice("design", components::parallel);
    // The last argument is true for both crossovers, whose sizes count subjects per sequence
    // rather than per arm.
    const SubjectsText groups = subjects_text(
        "methods.variances.component_variability", size, component_variability::size_axis,
        reads::allocation_ratio(values.nums), design != components::parallel);
    // Each id has its own translation key, and the word is used twice in the sentence.
    const std::string what =
        total() ? i18n::render("kernel.variance-total-replicated.clause.what", "total")
                : i18n::render("kernel.variance-between-subject.clause.what", "between-subject");
    // The canonical effect is a log variance reduction, so the ratio shown is exp of its negative:
    // a reduction of 0.5754 prints as about 0.5625. It is a ratio of variances even when the user
    // entered SDs. The section digit follows the id, 3 for between-subject and 4 for total.
    return i18n::render(
        "methods.variances.component_variability.sentence",
        "{design_words} requires {groups}{recruited} to have {power}% power for the {sided} "
        "modified large-sample test of the two {what} variances at a significance level of "
        "{alpha}, assuming a ratio of the test to the reference {what} variance of {ratio} — a "
        "smaller variance being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.{section}; "
        "Viz, Vodi, Ruda and Vazu, 2002).",
        {{"design_words", Arg::from(design_words(design, num_or_nan(values.nums, "replicates")))},
         {"groups", Arg::from(groups.groups)},
         {"recruited", Arg::from(groups.recruited)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         {"what", Arg::from(what)},
         sentence::alpha_arg(values),
         {"ratio", Arg::num(std::exp(-num_or_nan(values.nums, log_variance_reduction)))},
         {"section", Arg::from(total() ? "4" : "3")}});
}

}  // namespace sorvelt::variances
