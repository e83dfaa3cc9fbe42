// The justification of "tolerance-interval-nonparametric": the sample, the
// interval it gives and the probability that its coverage exceeds P + δ; at
// a size too small for any interval between two order statistics to reach
// the confidence, a second sentence says so.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/variances/tolerance_clause.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_nonparametric/tolerance_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Empty unless the design reads and no interval of n observations reaches
// the confidence.
std::string no_interval(const CanonicalSet& values, std::int64_t n, const std::string& coverage) {
    const auto alpha = values.nums.find("alpha");
    if (alpha == values.nums.end() || n < 2) return {};
    const auto design = tolerance_nonparametric::Design::read(values.nums, alpha->second);
    const auto whole = static_cast<std::uint64_t>(n);
    if (!design || design->below_margin(whole)) return {};
    return i18n::render(
        "kernel.tolerance-interval-nonparametric.sentence.no_interval",
        " At this size no interval between two order statistics reaches that confidence: the "
        "widest, from the smallest to the largest observation, covers at least {coverage} of the "
        "population with probability {widest} only.",
        {{"coverage", Arg::from(coverage)},
         {"widest", Arg::num(design->widest_confidence(whole))}});
}

}  // namespace

std::string ToleranceIntervalNonparametric::justification(const CanonicalSet& values,
                                                          const DesignSize& size,
                                                          const Reported& reported,
                                                          double achieved) const {
    const double p = num_or_nan(values.nums, "population_coverage");
    const std::int64_t n = size.analysed(tolerance_nonparametric::size_axis).value_or(0);
    const std::string coverage = reported.quote("population_coverage", p);
    return i18n::render(
               "kernel.tolerance-interval-nonparametric.sentence",
               "A sample of {n} gives a two-sided {level}% distribution-free tolerance interval "
               "between two order statistics covering at least {coverage} of the population, "
               "whose coverage exceeds {bound} with probability {probability}{asked} (Guenther "
               "1977; PASS chapter 831).",
               {{"n", Arg::integer(n)},
                {"asked", Arg::from(tolerance_asked(
                              reported, Values{values.nums, values.vectors, reported.selection}))},
                {"level", Arg::num((1 - num_or_nan(values.nums, "alpha")) * 100)},
                {"coverage", Arg::from(coverage)},
                {"bound", Arg::num(p + num_or_nan(values.nums, tolerance::coverage_margin))},
                {"probability", Arg::num(1 - achieved)}}) +
           no_interval(values, n, coverage);
}

}  // namespace sorvelt::variances
