// The conversions of "proportions-one-sample-z" between the difference from
// the reference and the anticipated rate, its justification sentences and
// the works it cites.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/one_sample_z/one_sample_z.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Names the interval that half_width computes for the same pair of choices, so the two must change
// together. Each combination has a message of its own, which lets a translation word the whole
// phrase freely instead of joining fragments.
std::string interval_clause(bool score, bool corrected) {
    if (score) {
        return corrected ? i18n::render(
                               "kernel.proportions-one-sample-z.clause.interval.wilson_corrected",
                               "Wilson score interval with continuity correction")
                         : i18n::render("kernel.proportions-one-sample-z.clause.interval.wilson",
                                        "Wilson score interval");
    }
    return corrected
               ? i18n::render("kernel.proportions-one-sample-z.clause.interval.wald_corrected",
                              "simple asymptotic (Wald) interval with continuity correction")
               : i18n::render("kernel.proportions-one-sample-z.clause.interval.wald",
                              "simple asymptotic (Wald) interval");
}

}  // namespace

// Takes the reference away from an entered rate: 0.5 against 0.3 becomes 0.2. An absent reference
// gives an empty optional rather than an error, while an unknown group or variant gives an error.
std::expected<std::optional<double>, ComputeError> OneProportionZ::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, "p_reference");
}

// The way back, p₀ + δ. In floating point this may differ from the rate first entered in the last
// digit. Without the reference there is nothing to add to, and the result is empty.
std::optional<std::vector<IdValue>> OneProportionZ::from_canonical(std::string_view group,
                                                                   std::string_view variant,
                                                                   const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, "p_reference");
}

std::vector<Reference> OneProportionZ::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §4.1, Equations 4.2-4.4."},
        {"machin2018",
         "Machin D, Campbell MJ, Tan SB, Tan SH. Sample Sizes for Clinical, Laboratory and "
         "Epidemiology Studies. 4th ed. Hoboken: Wiley-Blackwell; 2018. §3.3, Equation 3.6."},
    };
}

// Chooses one of two sentences by target: precision speaks of an interval and a half-width, any
// other target of a test and its power. It returns plain text and has no way to report an error,
// so absent values get fallbacks.
std::string OneProportionZ::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    const auto recruited_count = size.recruited("participants");
    // Placed directly after the participant count in both templates, so the clause has to bring
    // its own leading space and be empty when no recruited count exists.
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-one-sample-z", recruited_count);
    const std::int64_t n = size.analysed("participants").value_or(0);
    // An absent number becomes NaN, and the sum p₀ + δ below is then NaN as well.
    const double p0 = num_or_nan(values.nums, "p_reference");
    const double delta = num_or_nan(values.nums, "difference");
    // Compared as plain text, without the checks of read_forms: a variance other than "null" reads
    // as the Wald form, and a correction other than "none" reads as corrected.
    const bool score = reported.choice("variance", "null") == "null";
    const bool corrected = reported.choice("continuity_correction", "none") != "none";
    // Returns before the power wording is built, so `achieved` is not used for this target.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.proportions-one-sample-z.sentence.precision",
            "A single-group study requires {n} participant{n||s}{recruited} to estimate a "
            "proportion "
            "of about {p} to within ±{half_width} — half the width of the two-sided "
            "{confidence}% {interval}, taken at that anticipated proportion (PASS chapter 115).",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"p", Arg::num(p0 + delta)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"confidence", interval::confidence_percent(values, reported)},
             {"interval", Arg::from(interval_clause(score, corrected))}});
    }
    // Begins with a space because the template sets {correction} right against "z-test"; the empty
    // string then leaves no double space.
    const std::string correction =
        corrected ? i18n::render("kernel.proportions-one-sample-z.clause.correction",
                                 " with Yates's continuity correction")
                  : std::string();
    const std::string form =
        score ? i18n::render("kernel.proportions-one-sample-z.clause.form.score",
                             "with the standard error at the null value (the score form)")
              : i18n::render("kernel.proportions-one-sample-z.clause.form.wald",
                             "with the standard error at the anticipated rate (the Wald form)");
    // The reference and the difference are quoted from the report, with the canonical numbers as
    // fallback. The rate is always the computed sum, since it may not have been entered: 0.3 and
    // 0.2 print as 0.5. The sidedness follows the report, so a margin frame reads as one-sided
    // even when no tails choice is present.
    return i18n::render(
        "kernel.proportions-one-sample-z.sentence",
        "A single-group design requires {n} participant{n||s}{recruited} to detect a response rate "
        "of "
        "{p} against a reference of {p0} (a difference of {delta}) with {power}% power at a "
        "{sided} significance level of {alpha}, by the asymptotic z-test{correction} {form}.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"p", Arg::num(p0 + delta)},
         {"p0", Arg::from(reported.quote("p_reference", p0))},
         {"delta", Arg::from(reported.quote("difference", delta))},
         sentence::power_arg(achieved),
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"correction", Arg::from(correction)},
         {"form", Arg::from(form)}});
}

}  // namespace sorvelt::proportions
