// The justification sentences of "means-one-sample": the size to detect the
// difference, or to estimate the mean to within a half-width.

#include "core/i18n/render.hpp"
#include "methods/means/one_sample/one_sample.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// The target alone picks the sentence: precision gets the interval wording, and every other target
// gets the test wording. Both are built on the analysed size, with the recruited number as an
// optional clause.
std::string OneSampleMean::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    const std::optional<std::int64_t> recruited_count = size.recruited(one_sample::size_axis);
    // The clause is empty when no recruited count is given. The templates put it directly after
    // the noun with no space, so it has to bring its own: 8 analysed and 9 recruited reads "8
    // participants (9 recruited after dropout inflation)".
    const std::string recruited =
        sentence::recruited_under("kernel.means-one-sample", recruited_count);
    // Zero takes the place of a size that has no such axis.
    const std::int64_t n = size.analysed(one_sample::size_axis).value_or(0);
    const double sd = num_or_nan(values.nums, "sd");
    if (reported.target == InferenceTarget::precision) {
        // The achieved power has no part in this sentence. Degrees of freedom follow the analysed
        // size, not the recruited one: 123 participants give 122.
        return i18n::render(
            "kernel.means-one-sample.sentence.precision",
            "A single-group study requires {n} participant{n||s}{recruited} to estimate the mean "
            "to "
            "within {half_width} of it, with {confidence}% confidence, assuming a standard "
            "deviation of {sd}. The interval is the Student t interval on {df} degree{df||s} of "
            "freedom, which is the one the t-test inverts.",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"half_width",
              Arg::from(reported.quote("half_width_target",
                                       num_or_nan(values.nums, "half_width_target")))},
             {"confidence", interval::confidence_percent(values, reported)},
             {"sd", Arg::from(reported.quote("sd", sd))},
             {"df", Arg::num(static_cast<double>(n - 1))}});
    }
    // Sidedness comes from the reported selection, so a non-inferiority frame reads "one-sided";
    // an achieved power of 0.90134 is printed as 90.1.
    return i18n::render(
        "kernel.means-one-sample.sentence",
        "A one-sample (or paired) comparison of a mean using the exact t-test requires {n} "
        "participant{n||s}"
        "{recruited} to detect a difference of {delta} (SD of the outcome or of the "
        "within-pair differences {sd}) with {power}% power at a {sided} significance level of "
        "{alpha} (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.1).",
        {sentence::sided_arg(reported),
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"delta", Arg::num(num_or_nan(values.nums, "difference"))},
         {"sd", Arg::num(sd)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
