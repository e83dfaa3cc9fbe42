// The justification sentence of "tolerance-interval-normal": the sample, the
// interval or limit it gives and the probability that its coverage exceeds
// P + δ, with the computation behind it.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/variances/tolerance_clause.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_interval_normal/tolerance_interval_normal.hpp"

namespace sorvelt::variances {

using i18n::Arg;
using reads::num_or_nan;

// Puts a finished run into one sentence for a report. The choices are read first to settle the
// case, one-sided or two-sided and exact or Howe's, and that case picks the clauses; the remaining
// slots are filled from the canonical values, the design size and the achieved power.
std::string ToleranceIntervalNormal::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double achieved) const {
    const double p = num_or_nan(values.nums, "population_coverage");
    // The fallbacks here and below repeat the schema's defaults, so a run that left a choice unset
    // is described by the computation the schema gives it.
    const bool one_sided = reported.choice("interval", "two_sided") == "one_sided";
    // The side is tested first because the two-sided computation is ignored for a limit; otherwise
    // a one-sided run could be credited with the exact two-sided factor. Each clause starts with a
    // comma since the template sets {factor} directly after 830.
    const std::string factor =
        one_sided ? i18n::render("kernel.tolerance-interval-normal.clause.factor.noncentral_t",
                                 ", the noncentral t")
        : reported.choice("two_sided_computation", "exact") == "exact"
            ? i18n::render("kernel.tolerance-interval-normal.clause.factor.exact",
                           ", the exact factor and coverage of Odeh and Owen")
            : i18n::render("kernel.tolerance-interval-normal.clause.factor.howe",
                           ", Howe's factor");
    // Arguments go to slots by name, not by position: asked is listed second but stands late in
    // the text. For P 0.8, δ 0.15, α 0.1 and an achieved power of 0.95388 at n 26, the level is (1
    // − 0.1) × 100 = 90, the bound 0.95 and the probability 1 − 0.95388 = 0.04612, the exceedance
    // and not the power. A design without a size on this axis prints n as 0.
    return i18n::render(
        "kernel.tolerance-interval-normal.sentence",
        "A sample of {n} gives a {sided} {level}% normal tolerance {what} covering at least "
        "{coverage} of the population, whose coverage exceeds {bound} with probability "
        "{probability}{asked} (Guenther 1977; PASS chapter 830{factor}).",
        {{"n", Arg::integer(size.analysed(tolerance_interval_normal::size_axis).value_or(0))},
         {"asked", Arg::from(tolerance_asked(
                       reported, Values{values.nums, values.vectors, reported.selection}))},
         {"sided",
          Arg::from(one_sided
                        ? i18n::render("kernel.tolerance-interval-normal.clause.sided.one_sided",
                                       "one-sided")
                        : i18n::render("kernel.tolerance-interval-normal.clause.sided.two_sided",
                                       "two-sided"))},
         {"level", Arg::num((1 - num_or_nan(values.nums, "alpha")) * 100)},
         {"what",
          Arg::from(
              one_sided
                  ? i18n::render("kernel.tolerance-interval-normal.clause.what.limit", "limit")
                  : i18n::render("kernel.tolerance-interval-normal.clause.what.interval",
                                 "interval x̄ ± ks"))},
         {"coverage", Arg::from(reported.quote("population_coverage", p))},
         {"bound", Arg::num(p + num_or_nan(values.nums, tolerance::coverage_margin))},
         {"probability", Arg::num(1 - achieved)},
         {"factor", Arg::from(factor)}});
}

}  // namespace sorvelt::variances
