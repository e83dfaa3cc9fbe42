// The justification sentences of "agreement-kappa": the subjects to detect
// the anticipated kappa against the reference by Flack et al.'s Z-test, or to
// estimate it to within a half-width of Vuvez's interval.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/kappa/kappa.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {

// The precision target has its own sentence and the other targets share the one about power.
// `achieved` appears in the latter alone, so its value is irrelevant under precision. Placeholder
// names in a template must match the argument names in the list below it.
std::string Kappa::justification(const CanonicalSet& values, const DesignSize& size,
                                 const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // The clause follows "subjects" directly in both templates, so it has to bring its own leading
    // space, as in "228 subjects (254 recruited after dropout inflation)". Without inflation
    // nothing is added.
    const std::string recruited =
        sentence::recruited_under("kernel.agreement-kappa", size.recruited(kappa::size_axis));
    // A size without an analysed count is written as 0 subjects instead of failing.
    const std::int64_t n = size.analysed(kappa::size_axis).value_or(0);
    const double reference = num_or_nan(values.nums, "kappa_null");
    // The canonical set carries κ₁ − κ₀, so the anticipated kappa is rebuilt: 0.4 + 0.2 = 0.6. If
    // either part is missing, the NaN carries through the sum.
    const double anticipated = reference + num_or_nan(values.nums, "difference");
    const Arg categories = Arg::num(num_or_nan(values.nums, "categories"));
    // This branch comes before the sidedness is read because the interval is two-sided even when
    // one-sided is chosen.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.agreement-kappa.sentence.precision",
            "An agreement study of two raters on {categories} {categories|category|categories} "
            "requires {n} subject{n||s}"
            "{recruited} to estimate a kappa of about {kappa} to within ±{half_width} — "
            "half the width of the two-sided {level}% confidence interval by Vuvez's large-sample "
            "standard error at the entered category frequencies.",
            {{"categories", categories},
             {"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"kappa", Arg::num(anticipated)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"level", interval::confidence_percent(values, reported)}});
    }
    // An absent choice counts as two-sided, and a value other than "two_sided" reads as one-sided.
    const std::string sided =
        reported.choice("tails", "two_sided") == "two_sided"
            ? i18n::render("kernel.agreement-kappa.clause.sided.two_sided", "two-sided")
            : i18n::render("kernel.agreement-kappa.clause.sided.one_sided", "one-sided");
    // The reference is quoted from the report and falls back on the number read above, whereas the
    // anticipated kappa is a computed sum and is formatted here.
    return i18n::render(
        "kernel.agreement-kappa.sentence.power",
        "An agreement study of two raters on {categories} {categories|category|categories} "
        "requires {n} subject{n||s}"
        "{recruited} to detect a kappa of {kappa} against a reference of {reference} with "
        "{power}% power at a {sided} significance level of {alpha}, by the Z-test at the largest "
        "standard error the entered category frequencies allow (Flack, Afifi, Lachenbruch and "
        "Schouten).",
        {{"categories", categories},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"kappa", Arg::num(anticipated)},
         {"reference", Arg::from(reported.quote("kappa_null", reference))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::correlation
