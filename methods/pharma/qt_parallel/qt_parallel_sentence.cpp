// The justification sentence of "pharma-qt-parallel": the replicates, the
// groups (equal, or the control and treatment groups of an unequal
// allocation, with the numbers to recruit after dropout inflation), the
// effect, the replicate factor, the power and the level.

#include "core/i18n/render.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma {
namespace {

using i18n::Arg;

// Builds the {arms} part of the justification sentence from the control group's size and the
// allocation ratio r. Unequal groups are named separately with a total, while equal groups need
// one number.
std::string arms_of(const DesignSize& size, double r) {
    const std::optional<std::int64_t> recruited = size.recruited(qt_parallel::size_axis);
    // A design without an analysed size is worded with 0 subjects, since the clause needs a
    // number.
    const arms::Clause c =
        arms::clause(size.analysed(qt_parallel::size_axis).value_or(0), recruited, r);
    if (c.unequal) {
        return i18n::render("kernel.pharma-qt-parallel.clause.arms.unequal",
                            "{n} subject{n||s} in the control group{recruited} and {treatment} in "
                            "the treatment group "
                            "({total} in all)",
                            {{"n", Arg::integer(c.n)},
                             {"recruited", Arg::from(sentence::recruited_under(
                                               "kernel.pharma-qt-parallel", recruited))},
                             {"treatment", Arg::real(c.n_treatment)},
                             {"total", Arg::integer(c.total)}});
    }
    std::optional<std::pair<std::int64_t, std::int64_t>> pair;
    // recruited counts one group, and the unequal case has already returned, so the total is twice
    // that: 95 per group gives the pair 95 and 190. Without a recruitment number the pair stays
    // empty.
    if (recruited) pair.emplace(*recruited, 2 * *recruited);
    return i18n::render(
        "kernel.pharma-qt-parallel.clause.arms.equal", "{n} subject{n||s} per group{recruited}",
        {{"n", Arg::integer(c.n)},
         {"recruited",
          Arg::from(sentence::note(std::to_string(c.total), pair, sentence::Per::group))}});
}

}  // namespace

std::string QtParallel::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    using reads::num_or_nan;
    // These values feed the wording without the range checks that power applies, so the sentence
    // relies on inputs the calculation has already accepted.
    const double d = num_or_nan(values.nums, "difference");
    const double sd = num_or_nan(values.nums, "sd_recording");
    const double k = num_or_nan(values.nums, "replicates");
    const double rho = num_or_nan(values.nums, "replicate_correlation");
    // {arms} and {effect} are finished phrases rendered beforehand and inserted as text. {sided},
    // {power} and {alpha} have no key written out here because their helpers supply the whole
    // entry. {factor} comes from the same function as the standard error in power, so the sentence
    // cannot quote a different factor from the one used.
    return i18n::render(
        "kernel.pharma-qt-parallel.sentence",
        "A parallel-group QT/QTc study averaging {k} replicate ECG recordings per subject at the "
        "time point requires {arms} to detect {effect} (SD of a single recording {sd}, "
        "correlation {rho} between a subject's replicates, so that a subject's mean recording "
        "has {factor} times a single recording's variance) with {power}% power at a {sided} "
        "significance level of {alpha}, by the normal approximation to Ruda, Vodi, Vazu and "
        "Zodovazozo's test for recording replicates (2017, §20.1).",
        {sentence::sided_arg(reported),
         {"k", Arg::num(k)},
         {"arms", Arg::from(arms_of(size, reads::allocation_ratio(values.nums)))},
         {"effect", Arg::from(qt_parallel::quoted_effect(reported, d, sd))},
         {"sd", Arg::num(sd)},
         {"rho", Arg::num(rho)},
         {"factor", Arg::num(qt_parallel::replicate_factor({k, rho}))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::pharma
