// The justification sentence of "proportions-two-sample-z" — the arms, the
// test or the interval, the anticipated rates — and the works it cites.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/shared/arms_clause.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// This is the fallback handed to the quoting of the target half-width, the one figure in the
// sentences that justification has no number of its own for. A quiet NaN travels through
// arithmetic without raising anything and cannot pass for a real width.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The unpooled wording is the fall-through, so an id this function does not know is described as
// unpooled. Each phrase opens with its article because the sentence places it straight after "by".
std::string form_clause(std::string_view form) {
    if (form == "score") {
        return i18n::render("kernel.proportions-two-sample-z.clause.form.score",
                            "Farrington and Manning's score test, whose null variance is taken at "
                            "the response rates constrained to satisfy the hypothesis under test");
    }
    if (form == "pooled") {
        return i18n::render("kernel.proportions-two-sample-z.clause.form.pooled",
                            "the chi-square test with the null variance at the pooled proportion");
    }
    return i18n::render("kernel.proportions-two-sample-z.clause.form.unpooled",
                        "the z-test with the unpooled variance");
}

// The phrases carry no article, since they follow "the two-sided {confidence}%" in the sentence.
// The correction is part of the phrase, with a key for each of the four combinations, so the
// precision sentence has no separate slot for it as the test sentence does.
std::string interval_clause(std::string_view interval, bool corrected) {
    if (interval == "newcombe") {
        return corrected ? i18n::render(
                               "kernel.proportions-two-sample-z.clause.interval.newcombe_corrected",
                               "hybrid score interval of Newcombe (1998), with his continuity "
                               "correction")
                         : i18n::render("kernel.proportions-two-sample-z.clause.interval.newcombe",
                                        "hybrid score interval of Newcombe (1998)");
    }
    return corrected
               ? i18n::render("kernel.proportions-two-sample-z.clause.interval.wald_corrected",
                              "Wald interval, with Yates's continuity correction")
               : i18n::render("kernel.proportions-two-sample-z.clause.interval.wald",
                              "Wald interval");
}

}  // namespace

// The list does not depend on the request: the same works are cited whichever variance form,
// interval or target was chosen.
std::vector<Reference> TwoProportionsZ::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §4.2, Equations 4.6-4.9."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §3.2, Equations 3.2-3.5 "
         "and Table 3.1."},
        {"fleiss2003",
         "Fleiss JL, Levin B, Paik MC. Statistical Methods for Rates and Proportions. 3rd ed. "
         "Hoboken: Wiley; 2003. Chapter 4."},
    };
}

// One of two sentences is built, by the target. The arms, the rates and the correction flag are
// worked out first because both use them; the achieved power and the variance form enter only the
// sentence for a test, the interval only the one for precision.
std::string TwoProportionsZ::justification(const CanonicalSet& values, const DesignSize& size,
                                           const Reported& reported, double achieved) const {
    // An absent control rate or difference becomes NaN here, and the treatment rate computed from
    // them below is then NaN as well.
    const double p_c = num_or_nan(values.nums, "p_control");
    const double delta = num_or_nan(values.nums, "difference");
    const std::string arms =
        arms::clause_under("kernel.proportions-two-sample-z",
                           arms::clause(size, reads::allocation_ratio(values.nums)));
    // "none" is both the fallback and the only value that means uncorrected, so a request without
    // the choice is worded without a correction.
    const bool corrected = reported.choice("continuity_correction", "none") != "none";
    if (reported.target == InferenceTarget::precision) {
        // The treatment rate is computed on the spot because the canonical set holds only the
        // control rate and the difference: 0.65 and 0.2 give 0.85. The control rate and the
        // half-width go through the quoting of reported values instead.
        return i18n::render(
            "kernel.proportions-two-sample-z.sentence.precision",
            "A two-arm design requires {arms} to estimate the risk difference between response "
            "rates of about {p_t} and {p_c} to within ±{half_width} — half the width of the "
            "two-sided {confidence}% {interval}, taken at those anticipated rates (PASS chapter "
            "216; Machin, Campbell, Tan & Tan 2018, chapter 9).",
            {{"arms", Arg::from(arms)},
             {"p_t", Arg::num(p_c + delta)},
             {"p_c", Arg::from(reported.quote("p_control", p_c))},
             {"half_width", Arg::from(reported.quote("half_width_target", nan))},
             {"confidence", interval::confidence_percent(values, reported)},
             {"interval",
              Arg::from(interval_clause(reported.choice("interval", "wald"), corrected))}});
    }
    // The clause brings its own leading comma and space, and {correction} follows {form} with
    // nothing between, so an empty string still leaves a well-formed "by {form}."
    const std::string correction =
        corrected ? i18n::render("kernel.proportions-two-sample-z.clause.correction",
                                 ", with Yates's continuity correction")
                  : std::string();
    // The helpers for power, sidedness and level return a name together with its value, so the
    // placeholders {power}, {sided} and {alpha} must keep the names the helpers use.
    return i18n::render(
        "kernel.proportions-two-sample-z.sentence",
        "A two-arm design requires {arms} to detect a response rate of {p_t} against {p_c} in "
        "the control group (a risk difference of {delta}) with {power}% power at a {sided} "
        "significance level of {alpha}, by {form}{correction}.",
        {{"arms", Arg::from(arms)},
         {"p_t", Arg::num(p_c + delta)},
         {"p_c", Arg::from(reported.quote("p_control", p_c))},
         {"delta", Arg::from(reported.quote("difference", delta))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"form", Arg::from(form_clause(reported.choice("variance", "pooled")))},
         {"correction", Arg::from(correction)}});
}

}  // namespace sorvelt::proportions
