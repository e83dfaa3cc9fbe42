// The justification sentence of "variance-within-subject": the subjects the F
// test of the two within-subject variances needs in the chosen design.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/subjects_clause.hpp"
#include "methods/variances/within_subject/within_subject.hpp"

namespace sorvelt::variances {

using i18n::Arg;
using reads::num_or_nan;

// Writes the sentence in two stages: first the clauses for the design and the subject counts, each
// rendered on its own, then one frame sentence that takes them as finished text. The design choice
// is read once and steers both clauses, so they cannot disagree. The text after each key is the
// English wording, and the names in braces must match the argument names passed beside it.
std::string VarianceWithinSubject::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    const double m = num_or_nan(values.nums, "replicates");
    // A run without a reported design counts as parallel, the schema's default.
    const bool crossover =
        reported.choice("design", "parallel_replicates") == within_subject::crossover;
    const SubjectsText groups =
        subjects_text("kernel.variance-within-subject", size, within_subject::size_axis,
                      reads::allocation_ratio(values.nums), crossover);
    // A subject gets two products m times each, hence 2m periods: m 2 reads as a 2×4 crossover.
    // The parallel clause has no period count.
    const std::string design =
        crossover
            ? i18n::render("kernel.variance-within-subject.clause.design.crossover",
                           "A 2×{periods} replicated crossover, each subject receiving each "
                           "product {m} time{m||s},",
                           {{"periods", Arg::num(2 * m)}, {"m", Arg::num(m)}})
            : i18n::render("kernel.variance-within-subject.clause.design.parallel",
                           "A parallel design with {m} replicate measurement{m||s} per subject",
                           {{"m", Arg::num(m)}});
    // The stored effect is ln(σ²_WR/σ²_WT), so its sign is turned before exp to give test over
    // reference: SDs 0.3 and 0.45 store ln 2.25 = 0.811, and exp(−0.811) prints as 0.444.
    return i18n::render(
        "kernel.variance-within-subject.sentence",
        "{design} requires {groups}{recruited} to have {power}% power for the {sided} F test of "
        "the two within-subject variances at a significance level of {alpha}, assuming a ratio "
        "of the test to the reference within-subject variance of {ratio} — a smaller variance "
        "being the better one (Ruda, Vodi, Vazu and Zodovazozo, §9.1; PASS chapters 466 and "
        "144).",
        {{"design", Arg::from(design)},
         {"groups", Arg::from(groups.groups)},
         {"recruited", Arg::from(groups.recruited)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"ratio", Arg::num(std::exp(-num_or_nan(values.nums, log_variance_reduction)))}});
}

}  // namespace sorvelt::variances
