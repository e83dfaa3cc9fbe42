/*
 * Validates the inputs of one stratum, computes interval half-widths and words the results in
 * translated text. interval_half_width picks the formula by id: the exact case goes to the shared
 * Clopper–Pearson code, the corrected score case goes through corrected_score_limits, and the rest
 * are closed forms. interval_spec, interval_name and interval_half_width are tied together by the
 * literal id strings. Failures come back as ComputeError values attached to a parameter id, so
 * callers must check a result before using it.
 */
#include "methods/diagnostic/stratum.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/clopper_pearson.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::diagnostic {

std::string name_in_sentence(Measure measure) {
    return measure == Measure::sensitivity
               ? i18n::render("methods.diagnostic.stratum.name.sensitivity", "sensitivity")
               : i18n::render("methods.diagnostic.stratum.name.specificity", "specificity");
}

std::string participants_in_sentence(Measure measure) {
    return measure == Measure::sensitivity
               ? i18n::render("methods.diagnostic.stratum.participants.diseased",
                              "diseased participants")
               : i18n::render("methods.diagnostic.stratum.participants.non_diseased",
                              "non-diseased participants");
}

std::string participants_in_sentence(Measure measure, std::int64_t n) {
    // The braces initialise this list directly, so its backing array lives as long as the local
    // and both branches can read it. Assigning the list from a temporary one instead would leave
    // it dangling.
    const std::initializer_list<i18n::NamedArg> count = {{"n", i18n::Arg::integer(n)}};
    return measure == Measure::sensitivity
               ? i18n::render("methods.diagnostic.stratum.participants.diseased.counted",
                              "diseased participant{n||s}", count)
               : i18n::render("methods.diagnostic.stratum.participants.non_diseased.counted",
                              "non-diseased participant{n||s}", count);
}

namespace stratum {

using i18n::Arg;

std::expected<double, ComputeError> open_unit(const IdMap<double>& nums, std::string_view id) {
    const auto value = inputs::required(nums, id);
    if (!value) return value;
    // Both comparisons are false for not-a-number, so it falls through to the refusal together
    // with the end points 0 and 1.
    if (*value > 0 && *value < 1) return value;
    return std::unexpected(
        inputs::refused(id, i18n::render("methods.diagnostic.stratum.refusal.open_unit",
                                         "must lie strictly between 0 and 1")));
}

std::optional<Limits> corrected_score_limits(double p, double n, double alpha) {
    const double z = dist::norm_upper_quantile(alpha / 2);
    const double q = 1 - p;
    const double z2 = z * z;
    // The two radicands differ only in the signs of the correction terms, which is why the lower
    // and upper limits need separate square roots. For p = 0.5, n = 100 and alpha = 0.05 both come
    // to about 103.83, and the limits to about 0.399 and 0.601.
    const double below = z2 - 2 - 1 / n + 4 * p * (n * q + 1);
    const double above = z2 + 2 - 1 / n + 4 * p * (n * q - 1);
    // Tested before any square root is taken, and negated so that not-a-number also yields
    // nothing. With p = 0.01, n = 10 and alpha = 0.5, below is about 0.455 − 2 − 0.1 + 0.436 =
    // −1.21, so there are no limits.
    if (!(below >= 0 && above >= 0)) return std::nullopt;
    const double denominator = 2 * (n + z2);
    return Limits{(2 * n * p + z2 - 1 - z * std::sqrt(below)) / denominator,
                  (2 * n * p + z2 + 1 + z * std::sqrt(above)) / denominator};
}

// Each id offered here needs its own branch in interval_half_width and interval_name. An id
// missing there is refused by the first but silently named as the exact interval by the second.
ParamSpec interval_spec() {
    ParamSpec spec = params::choice(
        "interval", "Confidence interval formula (Precision target)",
        "The interval whose width the Precision target holds, at the anticipated value: PASS "
        "chapter 271's five, Newcombe's (1998) comparison behind them. The exact interval is the "
        "usual choice for a sensitivity near one.",
        {ChoiceOption::make("clopper_pearson", "Exact (Clopper–Pearson)",
                            "Inverts the binomial distribution; never below the nominal level."),
         ChoiceOption::make("wilson", "Score (Wilson)",
                            "Inverts the score test; not centred on the estimate."),
         ChoiceOption::make("wilson_cc", "Score with continuity correction",
                            "Wilson's, corrected."),
         ChoiceOption::make("wald", "Simple asymptotic",
                            "The estimate ± z times its standard error."),
         ChoiceOption::make("wald_cc", "Simple asymptotic with continuity correction",
                            "The Wald interval, corrected by 1/(2n).")},
        "clopper_pearson");
    spec.advanced = true;
    return spec;
}

std::string interval_name(std::string_view interval) {
    if (interval == "wilson")
        return i18n::render("methods.diagnostic.stratum.interval.wilson", "Wilson score interval");
    if (interval == "wilson_cc")
        return i18n::render("methods.diagnostic.stratum.interval.wilson_cc",
                            "Wilson score interval with continuity correction");
    if (interval == "wald")
        return i18n::render("methods.diagnostic.stratum.interval.wald",
                            "simple asymptotic interval");
    if (interval == "wald_cc")
        return i18n::render("methods.diagnostic.stratum.interval.wald_cc",
                            "simple asymptotic interval with continuity correction");
    return i18n::render("methods.diagnostic.stratum.interval.clopper_pearson",
                        "exact (Clopper–Pearson) interval");
}

std::expected<double, ComputeError> interval_half_width(std::string_view interval, double p,
                                                        double n, double alpha) {
    // Leaves before the quantile is computed, because the exact routine takes alpha itself rather
    // than z.
    if (interval == "clopper_pearson") return precision::clopper_pearson_half_width(p, n, alpha);
    // Once this test has passed, wilson_cc is the one id without a branch of its own below. An id
    // added here without a matching branch would be computed as the corrected score interval.
    const bool known = interval == "wald" || interval == "wald_cc" || interval == "wilson" ||
                       interval == "wilson_cc";
    if (!known) {
        return std::unexpected(inputs::refused(
            "interval", i18n::render("methods.diagnostic.stratum.refusal.interval",
                                     "`{other}` is not one of the interval formulas",
                                     {{"other", Arg::from(interval)}})));
    }
    const double z = dist::norm_upper_quantile(alpha / 2);
    const double q = 1 - p;
    // With p = 0.9, n = 100 and alpha = 0.05 this is 1.96 × 0.03, about 0.0588. It shrinks to 0 as
    // p reaches 0 or 1.
    if (interval == "wald") return z * std::sqrt(p * q / n);
    // The correction widens each side by 1/(2n), so the same example gives 0.0588 + 0.005 =
    // 0.0638.
    if (interval == "wald_cc") return z * std::sqrt(p * q / n) + 0.5 / n;
    // The centre of the score interval cancels out of the width, so only the square root term is
    // left: about 12.37 / 207.68 = 0.0596 in the same example.
    if (interval == "wilson") return z * std::sqrt(4 * n * p * q + z * z) / (2 * (n + z * z));
    // The corrected limits have different square roots, so the half-width is taken from their
    // difference. They are not clipped, so near 0 or 1 the width can include a part outside the
    // range of a proportion.
    if (const auto limits = corrected_score_limits(p, n, alpha))
        return (limits->upper - limits->lower) / 2;
    return std::unexpected(inputs::refused(
        "interval",
        i18n::render("methods.diagnostic.stratum.refusal.wilson_cc",
                     "the continuity-corrected score limits are not real numbers for an "
                     "anticipated value of {p} on {n} participant{n||s} at a level of {alpha}; a "
                     "larger stratum or another interval formula gives a width",
                     {{"p", Arg::real(p)}, {"n", Arg::num(n)}, {"alpha", Arg::num(alpha)}})));
}

std::vector<DerivedExtra> prevalence_rows(Measure measure, double count,
                                          std::optional<double> prevalence) {
    if (!prevalence) return {};
    // The share is the divisor below and must be above 0. A prevalence strictly between 0 and 1,
    // as open_unit accepts, ensures this for both measures.
    const double share = measure == Measure::sensitivity ? *prevalence : 1 - *prevalence;
    // A quotient that is whole but lands just above it in floating point
    // (21 / 0.35) stays at that whole number.
    const double screened = arm_counts::whole_count(count / share);
    std::vector<DerivedExtra> rows;
    rows.push_back({"participants_screened",
                    i18n::render("methods.diagnostic.stratum.derived.participants_screened",
                                 "Participants to screen for the stratum to reach its count "
                                 "(count ÷ share)"),
                    screened});
    // The remainder is taken from the rounded number screened, so the two groups add up to it
    // exactly. For a sensitivity with count 50 and prevalence 0.3, 166.67 becomes 167 screened,
    // which leaves 117 non-diseased. The label names the group opposite to the one measured.
    rows.push_back(
        {"other_stratum",
         measure == Measure::sensitivity
             ? i18n::render("methods.diagnostic.stratum.derived.other_stratum.non_diseased",
                            "Non-diseased participants expected among those screened")
             : i18n::render("methods.diagnostic.stratum.derived.other_stratum.diseased",
                            "Diseased participants expected among those screened"),
         screened - count});
    return rows;
}

}  // namespace stratum
}  // namespace sorvelt::diagnostic
