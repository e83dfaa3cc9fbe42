// The justification sentence of "proportions-vaccine-efficacy-case-control": the
// cases and controls to estimate the vaccine efficacy with an interval of the
// width asked for.

#include "core/i18n/render.hpp"
#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;
using reads::num_or_nan;
using vaccine_efficacy::case_prevalence;
using vaccine_efficacy::Interval;
using vaccine_efficacy::interval_at;

}  // namespace

// Turns a finished design into its justification sentence. It reads the planning values and the
// case count, derives the controls and the prevalence among cases from them, and computes the
// interval again at those whole numbers, so the limits, width and half-length in the text all come
// from a single interval_at call. The achieved value passed in is ignored. The inputs are quoted
// through reported.
std::string VaccineEfficacyCaseControl::justification(const CanonicalSet& values,
                                                      const DesignSize& size,
                                                      const Reported& reported, double) const {
    const double p_2 = num_or_nan(values.nums, "p_controls");
    const double efficacy = num_or_nan(values.nums, "vaccine_efficacy");
    const double alpha = num_or_nan(values.nums, "alpha");
    // A ratio absent from the values counts as one control per case, the same as the schema's
    // default.
    const auto k_entry = values.nums.find("controls_per_case");
    const double k = k_entry != values.nums.end() ? k_entry->second : 1.0;
    // An absent count is read as 0, yet the interval has a finite variance only with at least one
    // case.
    const std::int64_t n = size.analysed("cases").value_or(0);
    const auto recruited = size.recruited("cases");
    const std::string recruited_clause =
        sentence::recruited_under("kernel.proportions-vaccine-efficacy-case-control", recruited);
    // The controls rounded up here, where the derived rows keep k·n₁.
    const double n_1 = static_cast<double>(n);
    // With k = 1.5 and 281 cases, 421.5 controls become 422, so the interval quoted here can be
    // slightly narrower than the one in the derived rows.
    const double n_0 = arm_counts::whole_count(k * n_1);
    // The effect is read as an efficacy whichever variant it was entered in, and 1 − VE turns it
    // back into the odds ratio. VE = 0.8 with p₂ = 0.2 gives p₁ = 0.04/0.84 = 0.0476.
    const double p_1 = case_prevalence(1 - efficacy, p_2);
    // For that example at 281 cases and 1124 controls the half-length is 0.568 and the limits are
    // 0.647 and 0.887, a width of 0.2397 where 0.24 was asked for.
    const Interval at = interval_at(alpha, n_1, n_0, p_1, p_2);
    // The width shown is the difference of the two limits, so it states what this size delivers
    // and not the target entered. The argument names have to match the placeholders in the
    // template.
    return i18n::render(
        "kernel.proportions-vaccine-efficacy-case-control.sentence",
        "An unmatched case-control study requires {n} case{n||s}{recruited} and {controls} "
        "control{controls||s} "
        "({total} in all) to estimate the vaccine efficacy with a {confidence}% confidence "
        "interval running {lower} to {upper}, a width of {width} on the efficacy scale, assuming "
        "a vaccination prevalence of {p2} among controls and an efficacy of {efficacy}. The "
        "efficacy is one minus the odds ratio of prior vaccination, which stands for the ratio "
        "of attack rates only while the disease is rare; the interval is Robins, Breslow and "
        "Greenland's on the log odds ratio — a half-length of {half_length} on that scale — "
        "which is the method O'Neill (1988) and PASS chapter 209 both size.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited_clause)},
         {"controls", Arg::num(n_0)},
         {"total", Arg::from(std::string(reported.display("total_participants").value_or("")))},
         {"confidence", interval::confidence_percent(values, reported)},
         {"lower", Arg::num(at.lower)},
         {"upper", Arg::num(at.upper)},
         {"width", Arg::num(at.upper - at.lower)},
         {"p2", Arg::from(reported.quote("p_controls", p_2))},
         {"efficacy", Arg::from(reported.quote("vaccine_efficacy", efficacy))},
         {"half_length", Arg::num(at.half_length)}});
}

}  // namespace sorvelt::proportions
