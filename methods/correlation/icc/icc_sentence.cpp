// The justification sentences of "reliability-icc": the subjects to detect
// the anticipated ICC against the reference by the exact F-test, or to
// estimate it to within a half-width by the exact-F or the assured Wald rule.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/correlation/icc/icc.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::correlation {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Whatever is not "two_way", an absent choice included, reads as one-way, in line with the
// schema's default. The rendered fragment is inserted into the power sentence and into the
// expected-width clause, so its wording has to fit both.
std::string model_clause(const Reported& reported) {
    if (reported.choice("anova_model", "one_way") == "two_way")
        return i18n::render("kernel.reliability-icc.clause.model.two_way", "two-way");
    return i18n::render("kernel.reliability-icc.clause.model.one_way", "one-way");
}

// Completes the precision sentence after the confidence level. The model is named only for the
// exact-F interval, whose residual degrees of freedom depend on it; the assured clause leaves the
// argument unused and states the assurance instead, with the schema's default 0.8 as fallback.
std::string rule_clause(const Reported& reported, const std::string& model) {
    if (reported.choice("precision_rule", "expected_width") == "assured_width") {
        return i18n::render(
            "kernel.reliability-icc.clause.rule.assured",
            "with probability {assurance} — Zou's assured width of the Wald interval",
            {{"assurance", Arg::from(reported.quote("assurance_probability", 0.8))}});
    }
    return i18n::render("kernel.reliability-icc.clause.rule.expected",
                        "— half the width of the exact-F interval ({model} model)",
                        {{"model", Arg::from(model)}});
}

}  // namespace

// The target picks one of two sentences. Precision returns early and does not use the achieved
// value; the rest of the function words the power result.
std::string Icc::justification(const CanonicalSet& values, const DesignSize& size,
                               const Reported& reported, double achieved) const {
    // The templates put this clause straight after "subjects" with no space between, so it must
    // bring its own leading space or be empty.
    const std::string recruited =
        sentence::recruited_under("kernel.reliability-icc", size.recruited(icc::size_axis));
    // Without an analysed count the sentence shows 0 subjects rather than failing.
    const std::int64_t n = size.analysed(icc::size_axis).value_or(0);
    const double reference = num_or_nan(values.nums, "icc_null");
    // The canonical values hold the difference, not ρ₁, so the coefficient is rebuilt here,
    // whichever variant the user filled in: 0.5 + 0.2 gives 0.7. A NaN in either term carries
    // through to the sum.
    const double coefficient = reference + num_or_nan(values.nums, "difference");
    // The same text fills the number and drives the plural of "time" in both templates.
    const std::string observations = reported.quote(
        "observations_per_subject", num_or_nan(values.nums, "observations_per_subject"));
    const std::string model = model_clause(reported);
    // The reference is left out because it plays no part in the interval, and "two-sided" is fixed
    // in the wording because the interval is two-sided whatever the tails choice says. The
    // half-width quoted is the target asked for; it has no canonical value to fall back on, hence
    // the NaN.
    if (reported.target == InferenceTarget::precision) {
        return i18n::render(
            "kernel.reliability-icc.sentence.precision",
            "A reliability study measuring each of {n} subject{n||s}{recruited} {observations} "
            "time{observations||s} "
            "estimates an intraclass correlation of about {icc} to within ±{half_width} at "
            "two-sided {level}% confidence {rule}.",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"observations", Arg::from(observations)},
             {"icc", Arg::num(coefficient)},
             {"half_width", Arg::from(reported.quote("half_width_target",
                                                     std::numeric_limits<double>::quiet_NaN()))},
             {"level", interval::confidence_percent(values, reported)},
             {"rule", Arg::from(rule_clause(reported, model))}});
    }
    // The fallback repeats the schema's default, so an absent choice is described as the one-sided
    // test that is run.
    const std::string sided =
        reported.choice("tails", "one_sided") == "two_sided"
            ? i18n::render("kernel.reliability-icc.clause.sided.two_sided", "two-sided")
            : i18n::render("kernel.reliability-icc.clause.sided.one_sided", "one-sided");
    // The power stated is the one achieved at the final size, not the one requested: a request for
    // 0.80 that ends at 544 subjects has 0.80033 to report.
    return i18n::render(
        "kernel.reliability-icc.sentence.power",
        "A reliability study measuring each of {n} subject{n||s}{recruited} {observations} "
        "time{observations||s} "
        "detects an intraclass correlation of {icc} against a reference of {reference} with "
        "{power}% power at a {sided} significance level of {alpha}, by the exact F-test of the "
        "{model} random-effects model (Walter, Eliasziw and Donner).",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"observations", Arg::from(observations)},
         {"icc", Arg::num(coefficient)},
         {"reference", Arg::from(reported.quote("icc_null", reference))},
         sentence::power_arg(achieved),
         {"sided", Arg::from(sided)},
         sentence::alpha_arg(values),
         {"model", Arg::from(model)}});
}

}  // namespace sorvelt::correlation
