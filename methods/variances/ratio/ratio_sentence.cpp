// The justification sentences of "variance-ratio": the arms the F test of the
// two variances needs, or the arms that size the F interval for their ratio.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/variances/ratio/ratio.hpp"
#include "methods/variances/ratio_effect.hpp"

namespace sorvelt::variances {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// The two pieces are printed back to back, as {arms}{recruited}, so the second must bring its own
// leading space or be empty.
struct ArmsText {
    std::string arms;
    std::string recruited;
};

// Equal arms: "40 participants per arm", with the total and the numbers to
// recruit after it; unequal: both arms and the total in one clause.
ArmsText arms_text(const DesignSize& size, double allocation) {
    // The clause decides whether the arms count as equal, with a small tolerance: an allocation of
    // 1 + 1e-13 still reads as equal.
    const arms::Clause c = arms::clause(size, allocation);
    // With 266 per arm the first piece is "266 participants per arm" and the second, from in_all,
    // is " (532 in all)", extended by the recruited numbers when there are any.
    if (!c.unequal) {
        return {i18n::render("kernel.variance-ratio.clause.arms.equal",
                             "{n} participant{n||s} per arm", {{"n", Arg::integer(c.n)}}),
                c.in_all};
    }
    // This text starts with a semicolon because it is placed inside the parentheses, straight
    // after "in all". Without a number to recruit it is empty and the parentheses close normally.
    const std::string recruited =
        c.recruited ? i18n::render("kernel.variance-ratio.clause.recruited.reference",
                                   "; {r} recruited in the reference arm after dropout inflation",
                                   {{"r", Arg::integer(*c.recruited)}})
                    : std::string();
    // For 300 in the reference arm at an allocation of 1.5 this gives 300, 450 and 750 in all. The
    // recruits are already inside the clause, so the second piece is returned empty; filling it as
    // well would print them twice.
    return {i18n::render("kernel.variance-ratio.clause.arms.unequal",
                         "{n} participant{n||s} in the reference arm and {test} in the test arm "
                         "({total} in all{recruited})",
                         {{"n", Arg::integer(c.n)},
                          {"test", Arg::num(c.n_treatment)},
                          {"total", Arg::integer(c.total)},
                          {"recruited", Arg::from(recruited)}}),
            {}};
}

}  // namespace

// Only the precision target gets the interval sentence; every other target gets the sentence of
// the test. The achieved power is read in the latter alone, so a precision caller may pass any
// number, as the tests do with 0.
std::string VarianceRatio::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    // The canonical effect is ln(σ²_R/σ²_T), so its sign is turned before exponentiating to get
    // the test variance over the reference: ln 2 gives 0.5.
    const double ratio = std::exp(-num_or_nan(values.nums, log_variance_reduction));
    const ArmsText arms = arms_text(size, reads::allocation_ratio(values.nums));
    if (reported.target == InferenceTarget::precision) {
        // Under the width criterion this is half the width; under the relative-error criterion the
        // same key holds the error r.
        const double h = num_or_nan(values.nums, "half_width_target");
        // A report with no criterion chosen is read as interval_width. The width sentence speaks
        // of the whole width, so the stored half is doubled: 0.1 is printed as 0.2. The relative
        // error is printed without doubling.
        const std::string criterion =
            reported.choice("criterion", "interval_width") == "relative_error"
                ? i18n::render("kernel.variance-ratio.clause.criterion.relative_error",
                               "for the estimated variance ratio to lie within {error} of its "
                               "true value with {level}% confidence",
                               {{"error", Arg::from(reported.quote("half_width_target", h))},
                                {"level", interval::confidence_percent(values, reported)}})
                : i18n::render("kernel.variance-ratio.clause.criterion.interval_width",
                               "for the {level}% confidence interval for the variance ratio to "
                               "be no wider than {width}",
                               {{"level", interval::confidence_percent(values, reported)},
                                {"width", Arg::num(2 * h)}});
        // The clauses are rendered beforehand and inserted as finished text, so each must already
        // be in the language of the sentence around it.
        return i18n::render(
            "kernel.variance-ratio.sentence.precision",
            "A parallel study requires {arms}{recruited} {criterion}, assuming a ratio of the "
            "test to the reference variance of {ratio}. The interval is the F interval for a "
            "ratio of normal variances (PASS chapters 656 and 657).",
            {{"arms", Arg::from(arms.arms)},
             {"recruited", Arg::from(arms.recruited)},
             {"criterion", Arg::from(criterion)},
             {"ratio", Arg::num(ratio)}});
    }
    return i18n::render(
        "kernel.variance-ratio.sentence.test",
        "A parallel study requires {arms}{recruited} to have {power}% power for the {sided} F "
        "test of the two variances at a significance level of {alpha}, assuming a ratio of the "
        "test to the reference variance of {ratio} — a smaller variance being the better one. "
        "The test is the F test of two normal variances (Ruda, Vodi, Vazu and Zodovazozo, "
        "§9.4.1; PASS chapter 139).",
        {{"arms", Arg::from(arms.arms)},
         {"recruited", Arg::from(arms.recruited)},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"ratio", Arg::num(ratio)}});
}

}  // namespace sorvelt::variances
