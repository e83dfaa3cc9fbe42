// The justification sentence of the capability intervals: the measurements,
// the level, the index and its anticipated value, the width and the route.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/variances/capability_interval/capability_interval.hpp"

namespace sorvelt::variances {

// Uses the analysed size alone and leaves the reported selection and the achieved value unread, so
// a recruitment raised for dropout does not show in the sentence.
std::string CapabilityInterval::justification(const CanonicalSet& values, const DesignSize& size,
                                              const Reported&, double) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // The route is rendered first as a message of its own, with one key per index, and then placed
    // in the sentence as an argument. A translation therefore needs both route keys as well as the
    // sentence key.
    const std::string route = cpk() ? i18n::render("kernel.capability-cpk-interval.clause.route",
                                                   "by Mathews's normal approximation")
                                    : i18n::render("kernel.capability-cp-interval.clause.route",
                                                   "from the chi-square interval for the variance");
    // The stored values are turned back into what a reader expects: alpha 0.1 prints as a 90%
    // level, and a half-width target of 0.05 prints as a width of 0.1. A missing analysed size
    // prints as 0.
    return i18n::render(
        "methods.variances.capability.sentence",
        "A capability study requires {n} measurement{n||s} for the two-sided {level}% confidence "
        "interval for {name} — anticipated at {estimate} — to be no wider than {width}, computed "
        "{route} (Mathews, 2010; PASS chapter {chapter}).",
        {{"n", Arg::integer(size.analysed(capability_interval::size_axis).value_or(0))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"name", Arg::from(rendered_name())},
         {"estimate", Arg::num(num_or_nan(values.nums, effect_param()))},
         {"width", Arg::num(2 * num_or_nan(values.nums, "half_width_target"))},
         {"route", Arg::from(route)},
         {"chapter", Arg::from(cpk() ? "297" : "296")}});
}

}  // namespace sorvelt::variances
