// The justification sentence of "pharma-qt-crossover": the replicates, the
// subjects per sequence and in all (with the number to recruit after dropout
// inflation), the effect, the period effect, the power and the level.

#include "core/i18n/render.hpp"
#include "methods/pharma/qt_crossover/qt_crossover.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma {

// Fills a template by placeholder name, so a name changed in the text must change in the argument
// list too. There is no error channel: values that cannot be read do not stop the sentence.
std::string QtCrossover::justification(const CanonicalSet& values, const DesignSize& size,
                                       const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // This is the analysed count, not the recruited one. If the design has no size on this axis it
    // falls back to 0, and the sentence then reports 0 subjects.
    const std::int64_t n = size.analysed(qt_crossover::size_axis).value_or(0);
    // The difference and the SD are held in locals because both go into the quoted effect, which
    // can be worded as the ratio d/σ.
    const double d = num_or_nan(values.nums, "difference");
    const double sd = num_or_nan(values.nums, "sd_recording");
    // The recruited placeholder follows "sequence" with no space, since the clause brings its own
    // leading space and is empty when no recruited count is given. The total doubles the analysed
    // count: 190 per sequence gives 380 even when 212 are recruited.
    return i18n::render(
        "kernel.pharma-qt-crossover.sentence",
        "A two-period, two-sequence crossover QT/QTc study averaging {k} replicate ECG "
        "recordings per subject at the time point requires {n} subject{n||s} per "
        "sequence{recruited}, {total} in all, to detect {effect} (SD of a single recording {sd}, "
        "correlation {rho} between a subject's replicates, a random period effect whose "
        "variance is {gamma} times a recording's) with {power}% power at a {sided} significance "
        "level of {alpha}, by the normal approximation to Ruda, Vodi, Vazu and Zodovazozo's test "
        "for recording replicates in a crossover (2017, §20.1).",
        {sentence::sided_arg(reported),
         {"k", Arg::num(num_or_nan(values.nums, "replicates"))},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(sentence::recruited_under(
                           "kernel.pharma-qt-crossover", size.recruited(qt_crossover::size_axis)))},
         {"total", Arg::integer(2 * n)},
         {"effect", Arg::from(qt_parallel::quoted_effect(reported, d, sd))},
         {"sd", Arg::num(sd)},
         {"rho", Arg::num(num_or_nan(values.nums, "replicate_correlation"))},
         {"gamma", Arg::num(num_or_nan(values.nums, "period_variance_ratio"))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::pharma
