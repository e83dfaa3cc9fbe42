// The justification sentence of "agreement-deming-regression": the specimens
// over the measuring range and the power of the test or tests the size rests
// on, at the anticipated intercept and slope.

#include "core/i18n/render.hpp"
#include "methods/correlation/deming/deming.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Gives the object of "gives … at least 90.0% power", so a reworded clause or translation must
// still fit at that place in the sentence.
std::string tests_clause(const Reported& reported) {
    // An unreported choice reads as "both", the same default the power and the schema use.
    const std::string_view based_on = reported.choice("based_on", "both");
    if (based_on == "slope") {
        return i18n::render("kernel.agreement-deming-regression.clause.tests.slope",
                            "the test that the slope is one");
    }
    if (based_on == "intercept") {
        return i18n::render("kernel.agreement-deming-regression.clause.tests.intercept",
                            "the test that the intercept is zero");
    }
    // Reached for "both" and for whatever is neither of the two single tests.
    return i18n::render("kernel.agreement-deming-regression.clause.tests.both",
                        "each of the tests that the slope is one and the intercept is zero");
}

}  // namespace

// Values come from two sources: the canonical numbers, and the reported texts where the user's own
// wording should be kept.
std::string Deming::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported& reported, double achieved) const {
    // Rendered apart because it may be empty. It brings its own leading space, as the template
    // puts {recruited} directly after the noun: "286 specimens (318 recruited after dropout
    // inflation) measured".
    const std::string recruited = sentence::recruited_under("kernel.agreement-deming-regression",
                                                            size.recruited(deming::size_axis));
    // The sentence counts analysed specimens, on which the power rests, not recruited ones. A size
    // without this axis reads as 0.
    const std::int64_t n = size.analysed(deming::size_axis).value_or(0);
    // Prefers the text reported for the id to the bare number: an intercept of 0.2 reported as
    // "0.20" is quoted "0.20", and a CV of 0.02 as "2%".
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, num_or_nan(values.nums, id)));
    };
    // The slope is rebuilt from the canonical departure, 1 + 0.02 = 1.02, because the canonical
    // set holds no slope to quote. The percent sign after the power belongs to the template.
    return i18n::render(
        "kernel.agreement-deming-regression.sentence",
        "A method-comparison study analysed by Deming regression, with {n} "
        "specimen{n||s}{recruited} "
        "measured in duplicate by each method over a range of {x_min} to {x_max} at a "
        "measurement coefficient of variation of {cv}, gives {tests} at least {power}% power "
        "against an intercept of {intercept} and a slope of {slope}, at a two-sided significance "
        "level of {alpha} (Linnet 1999).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"x_min", quoted("x_min")},
         {"x_max", quoted("x_max")},
         {"cv", quoted("measurement_cv")},
         {"tests", Arg::from(tests_clause(reported))},
         sentence::power_arg(achieved),
         {"intercept", quoted("intercept")},
         {"slope", Arg::num(1 + num_or_nan(values.nums, "slope_difference"))},
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::correlation
