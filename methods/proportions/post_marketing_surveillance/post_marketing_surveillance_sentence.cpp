// The justification sentence of "proportions-post-marketing-surveillance":
// the cohort to detect an additional incidence of an adverse reaction over a
// known background.

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/proportions/post_marketing_surveillance/post_marketing_surveillance.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

}  // namespace

// The wording is compared in full by the test of the sentence, so a change to the English text,
// its spacing or its rounding has to be made there too.
std::string PostMarketingSurveillance::justification(const CanonicalSet& values,
                                                     const DesignSize& size,
                                                     const Reported& reported,
                                                     double achieved) const {
    const double background = num_or_nan(values.nums, "background_incidence");
    const double excess = num_or_nan(values.nums, "additional_incidence");
    // Without an analysed size on this axis the sentence is still built, with 0 patients and 0
    // expected reactions.
    const std::int64_t n = size.analysed("participants").value_or(0);
    const auto recruited_n = size.recruited("participants");
    // The clause brings its own leading space and is empty when there is no recruited size, so "on
    // the drug{recruited} is" reads correctly either way.
    const std::string recruited =
        recruited_n
            ? i18n::render("kernel.proportions-post-marketing-surveillance.clause.recruited",
                           " ({r} enrolled after dropout inflation)",
                           {{"r", Arg::integer(*recruited_n)}})
            : std::string();
    const double treated = background + excess;
    // The expected counts rest on the analysed n, not on the enrolled number, and are rounded to
    // whole reactions: for 4134 patients, 0.01 × 4134 = 41.34 is written as 41 and 0.015 × 4134 =
    // 62.01 as 62. The relative risk divides by the background, so it relies on the method having
    // refused a background of 0. When no tails were chosen, the sentence says one-sided.
    return i18n::render(
        "kernel.proportions-post-marketing-surveillance.sentence",
        "A post-marketing surveillance cohort of {n} patient{n||s} on the drug{recruited} is "
        "required "
        "to detect an additional incidence of {excess} of the adverse reaction — an incidence of "
        "{treated} against a known background of {background}, a relative risk of {rr} — with "
        "{power}% power at a {sided} significance level of {alpha}, by Machin's Poisson formula "
        "for a known background; about {expected_background} such reactions are expected in the "
        "cohort without the drug and {expected_treated} at that excess (Machin, Campbell, Tan "
        "and Tan 2018, Equation 6.8; PASS chapter 132).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"excess", Arg::from(reported.quote("additional_incidence", excess))},
         {"treated", Arg::from(reported.quote("incidence_treated", treated))},
         {"background", Arg::from(reported.quote("background_incidence", background))},
         {"rr", Arg::from(reported.quote("relative_risk", treated / background))},
         sentence::power_arg(achieved),
         sentence::sided_under("kernel.proportions-post-marketing-surveillance", reported,
                               "one_sided"),
         sentence::alpha_arg(values),
         {"expected_background", Arg::num(std::round(background * static_cast<double>(n)))},
         {"expected_treated", Arg::num(std::round(treated * static_cast<double>(n)))}});
}

}  // namespace sorvelt::proportions
