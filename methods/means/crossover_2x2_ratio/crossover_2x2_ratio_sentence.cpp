// The justification sentence of "means-crossover-2x2-ratio".

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/log_ratio.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using log_ratio::cv_of_sd_log;
using reads::num_or_nan;

}  // namespace

std::string Crossover2x2Ratio::justification(const CanonicalSet& values, const DesignSize& size,
                                             const Reported& reported, double achieved) const {
    // Everything in the sentence is built on the analysed size. The recruited size, which may be
    // larger because of dropout, appears only in its own clause. An absent size is read as 0.
    const std::int64_t n = size.analysed(crossover_2x2::size_axis).value_or(0);
    const std::string recruited = crossover::recruited_per_sequence_under(
        "kernel.means-crossover-2x2-ratio", size.recruited(crossover_2x2::size_axis));
    // Stays empty when there is no margin, so the sentence then ends at its full stop.
    std::string limits;
    if (const auto it = values.nums.find("margin"); it != values.nums.end()) {
        // The margin is held as a logarithm and may be negative: a limit entered as 0.8 arrives as
        // about −0.2231. Taking the absolute value gives 0.8 to 1.25 for either spelling. Without
        // it the lower and upper limits would change places.
        const double m = std::fabs(it->second);
        // The clause starts with a space because it is appended directly after the closing full
        // stop of the main sentence.
        limits =
            i18n::render("kernel.means-crossover-2x2-ratio.clause.limits",
                         " The equivalence limits are {lower} to {upper} on the ratio scale.",
                         {{"lower", Arg::num(std::exp(-m))}, {"upper", Arg::num(std::exp(m))}});
    }
    // Canonical values are turned back into the units readers know, whichever variant was entered:
    // a log ratio of 0 prints as 1, and an SD of 0.24622 as a CV of 0.25. With 14 per sequence the
    // total is 28 and the degrees of freedom are 2 × 14 − 2 = 26.
    return i18n::render(
        "kernel.means-crossover-2x2-ratio.sentence",
        "A two-sequence, two-period crossover requires {n} participant{n||s} per "
        "sequence{recruited}, "
        "{total} in total, for {power}% power at a {sided} significance level of {alpha}, "
        "assuming a true ratio of geometric means of {ratio} and a within-subject coefficient of "
        "variation of {cv}. The response is log-transformed before analysis and the comparison is "
        "made within each subject on {df} degree{df||s} of freedom, with a washout long enough "
        "that no "
        "drug carries into the following period.{limits}",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::integer(counts::sum(n, n))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"ratio", Arg::num(std::exp(num_or_nan(values.nums, "log_ratio")))},
         {"cv", Arg::num(cv_of_sd_log(num_or_nan(values.nums, "sd_log")))},
         {"df", Arg::num(2 * static_cast<double>(n) - 2)},
         {"limits", Arg::from(limits)}});
}

}  // namespace sorvelt::means
