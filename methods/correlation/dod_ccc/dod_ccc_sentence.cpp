// The justification sentence of "agreement-lin-ccc": the pairs to show that
// the concordance exceeds its least acceptable value, with both hypotheses'
// correlations and shifts.

#include "core/i18n/render.hpp"
#include "methods/correlation/dod_ccc/dod_ccc.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {

// Rebuilds both hypotheses from the canonical values, so the anticipated correlation reads the
// same whether it was entered directly or as a difference. Nothing is validated here: an absent
// value becomes not a number and goes on into the text instead of raising a refusal.
std::string DodCcc::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported& reported, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // This clause sits directly after the pair count. A design of 30 pairs with 34 recruited adds
    // "(34 recruited after dropout inflation)"; without inflation the slot stays empty and the
    // sentence still reads on.
    const std::string recruited =
        sentence::recruited_under("kernel.agreement-lin-ccc", size.recruited(dod_ccc::size_axis));
    const std::int64_t n = size.analysed(dod_ccc::size_axis).value_or(0);
    const double rho0 = num_or_nan(values.nums, "correlation_null");
    // The canonical set carries the difference, not the anticipated correlation: 0.8 + 0.0332
    // gives the 0.8332 of the sentence.
    const double rho1 = rho0 + num_or_nan(values.nums, "difference");
    const double location0 = num_or_nan(values.nums, "location_shift_null");
    const double location1 = num_or_nan(values.nums, "location_shift");
    const double scale0 = num_or_nan(values.nums, "scale_shift_null");
    const double scale1 = num_or_nan(values.nums, "scale_shift");
    // The null correlation and the four shifts go through reported.quote, which can give back the
    // text of an assumption row, such as 0.80. Both concordances and the anticipated correlation
    // are computed here, so they are formatted as numbers.
    return i18n::render(
        "kernel.agreement-lin-ccc.sentence",
        "An agreement study of a new method against a gold standard requires {n} measurement "
        "pair{n||s}{recruited} to show that Dod's concordance correlation exceeds {ccc_null} (a "
        "correlation of {rho_null} with a location shift of {location_null} and a scale shift of "
        "{scale_null}) when it is {ccc} (a correlation of {rho}, shifts {location} and {scale}), "
        "with {power}% power at a one-sided significance level of {alpha}, by Dod's Fisher-z "
        "test.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"ccc_null", Arg::num(dod_ccc::concordance(rho0, location0, scale0))},
         {"rho_null", Arg::from(reported.quote("correlation_null", rho0))},
         {"location_null", Arg::from(reported.quote("location_shift_null", location0))},
         {"scale_null", Arg::from(reported.quote("scale_shift_null", scale0))},
         {"ccc", Arg::num(dod_ccc::concordance(rho1, location1, scale1))},
         {"rho", Arg::num(rho1)},
         {"location", Arg::from(reported.quote("location_shift", location1))},
         {"scale", Arg::from(reported.quote("scale_shift", scale1))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::correlation
