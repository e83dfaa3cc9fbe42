// The justification sentence of "tolerance-limit-gamma": the sample, the
// limit it gives and the probability that its coverage exceeds P + δ.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/variances/tolerance_clause.hpp"
#include "methods/variances/tolerance_criterion.hpp"
#include "methods/variances/tolerance_limit_gamma/tolerance_limit_gamma.hpp"

namespace sorvelt::variances {

using i18n::Arg;
using reads::num_or_nan;

std::string ToleranceLimitGamma::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    const double shape = num_or_nan(values.nums, "gamma_shape");
    const double p = num_or_nan(values.nums, "population_coverage");
    // The comparison is exact, so a shape of 1.0001, or a NaN one, takes the gamma wording. The
    // same flag chooses the chapter number below, which keeps the named distribution and the cited
    // chapter in step.
    const bool exponential = shape == 1;
    // One flag drives both the side and the position clause: an upper limit has the population
    // below it, a lower one above it. Any choice other than "upper" reads as lower.
    const bool upper = reported.choice("limit", "lower") == "upper";
    // Rendered before the sentence because its text goes in as an argument. The shape is quoted in
    // the gamma wording alone, since exponential data has no shape left to state.
    const std::string distribution =
        exponential ? i18n::render("kernel.tolerance-limit-gamma.clause.distribution.exponential",
                                   "exponential data")
                    : i18n::render("kernel.tolerance-limit-gamma.clause.distribution.gamma",
                                   "gamma data of shape {shape}",
                                   {{"shape", Arg::from(reported.quote("gamma_shape", shape))}});
    // Two figures are worked out here: an alpha of 0.05 prints as a level of 95, and a coverage of
    // 0.9 with a margin of 0.05 prints as a bound of 0.95. A design without this size axis prints
    // n as 0.
    return i18n::render(
        "kernel.tolerance-limit-gamma.sentence",
        "A sample of {n} gives a {level}% {side} tolerance limit k·x̄ on {distribution} with at "
        "least {coverage} of the population {position} it, whose coverage exceeds {bound} with "
        "probability {probability}{asked} (Guenther 1977; PASS chapter {chapter}).",
        {{"n", Arg::integer(size.analysed(tolerance_gamma::size_axis).value_or(0))},
         {"asked", Arg::from(tolerance_asked(
                       reported, Values{values.nums, values.vectors, reported.selection}))},
         {"level", Arg::num((1 - num_or_nan(values.nums, "alpha")) * 100)},
         {"side",
          Arg::from(upper
                        ? i18n::render("kernel.tolerance-limit-gamma.clause.side.upper", "upper")
                        : i18n::render("kernel.tolerance-limit-gamma.clause.side.lower", "lower"))},
         {"distribution", Arg::from(distribution)},
         {"coverage", Arg::from(reported.quote("population_coverage", p))},
         {"position",
          Arg::from(
              upper ? i18n::render("kernel.tolerance-limit-gamma.clause.position.below", "below")
                    : i18n::render("kernel.tolerance-limit-gamma.clause.position.above", "above"))},
         {"bound", Arg::num(p + num_or_nan(values.nums, tolerance::coverage_margin))},
         {"probability", Arg::num(1 - achieved)},
         {"chapter", Arg::from(exponential ? "832" : "833")}});
}

}  // namespace sorvelt::variances
