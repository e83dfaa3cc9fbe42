// The justification sentence of "diagnostic-mrmc": the readers and the
// cases, the difference, the power and level, the degrees of freedom and the
// variance components taken.

#include "core/i18n/render.hpp"
#include "methods/diagnostic/mrmc/mrmc.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::diagnostic {

// Fills one translatable template from two sources: the design values are quoted through reported,
// while the number of cases and the power come from the solved size and achieved. Thus 0.80134 is
// printed as 80.1%, the power reached and not the target.
std::string Mrmc::justification(const CanonicalSet& values, const DesignSize& size,
                                const Reported& reported, double achieved) const {
    using i18n::Arg;
    // The canonical number goes along as the value to quote, and an id absent from values.nums is
    // passed as NaN instead of stopping the sentence.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(values.nums, id)));
    };
    // Any choice other than "obuchowski_rockette" is worded as Hillis's, which is also the
    // fallback when none was made.
    const std::string ddf =
        reported.choice("denominator_df", "hillis") == "obuchowski_rockette"
            ? i18n::render("kernel.diagnostic-mrmc.clause.ddf.obuchowski_rockette",
                           "Obuchowski & Rockette's (t − 1)(r − 1) degrees of freedom")
            : i18n::render("kernel.diagnostic-mrmc.clause.ddf.hillis",
                           "Hillis's degrees of freedom");
    // Argument names must match the placeholders here and in the translations. {recruited} follows
    // the word "cases" without a space, so the clause brings its own and is empty when there is no
    // recruited count. Missing analysed cases print as 0.
    return i18n::render(
        "kernel.diagnostic-mrmc.sentence",
        "A multi-reader multi-case study in which {readers} reader{readers||s} score every case "
        "under both "
        "tests requires {c} case{c||s}{recruited} to detect a difference of {delta} in the tests' "
        "mean accuracy with {power}% power at a two-sided significance level of {alpha} by the "
        "Obuchowski–Rockette test with {ddf}, taking a test-by-reader variance of {variance_tr}, "
        "an error variance of {variance_error} at {pilot_cases} case{pilot_cases||s} and "
        "covariances of "
        "{cov_1}, {cov_2} and {cov_3} (Hillis, Obuchowski & Berbaum 2011).",
        {{"readers", quote("readers")},
         {"c", Arg::integer(size.analysed(mrmc::axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.diagnostic-mrmc",
                                                           size.recruited(mrmc::axis)))},
         {"delta", quote("accuracy_difference")},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"ddf", Arg::from(ddf)},
         {"variance_tr", quote("variance_test_reader")},
         {"variance_error", quote("variance_error")},
         {"pilot_cases", quote("pilot_cases")},
         {"cov_1", quote("covariance_1")},
         {"cov_2", quote("covariance_2")},
         {"cov_3", quote("covariance_3")}});
}

}  // namespace sorvelt::diagnostic
