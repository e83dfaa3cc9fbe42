/*
 * Computes the power of a single-arm exponential survival test and converts between the ways its
 * inputs can be entered. to_canonical brings an entered control and effect down to hazard_control
 * and hazard_ratio, the two values that power() reads, and from_canonical turns them back for
 * display. power() and derived_extras share event_probability and wald_power, so the rows shown
 * beside a result rest on the same arithmetic as the result. The class adds no data members:
 * everything arrives in the arguments. Bad input is an error in power(), but only an empty result
 * in the display paths.
 */
#include "methods/survival/one_sample_exponential/one_sample_exponential.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::survival {

namespace one_sample_exponential {

// Averages over uniform entry: the last subject is watched for t_f and the first for t_a + t_f.
// With λ = 0.315 and both periods 1, survival over follow-up is 0.730, the entry factor is
// 0.270/0.315 = 0.858, and the result is 1 − 0.626 = 0.374.
double event_probability(double lambda, double accrual, double follow_up) {
    // A product below the normal doubles would leave the quotient without
    // digits, or 0/0: entry over so short a time is entry at once.
    const double x = lambda * accrual;
    // As x goes to 0 the factor (1 − e⁻ˣ)/x goes to 1, which leaves just the follow-up term, so
    // the two branches join without a step.
    if (x < std::numeric_limits<double>::min()) return -std::expm1(-lambda * follow_up);
    return 1 - std::exp(-lambda * follow_up) * -std::expm1(-x) / x;
}

}  // namespace one_sample_exponential

namespace {

using i18n::Arg;
using one_sample_exponential::event_probability;
using std::numbers::ln2;

// Φ(δ − z), plus Φ(−δ − z) two-sided, with z the critical value at alpha.
double wald_power(double delta, double alpha, bool one_sided) {
    // Two-sided testing spends half of alpha in each tail: alpha 0.05 gives z ≈ 1.96, against
    // 1.645 one-sided.
    const double z = dist::norm_upper_quantile(one_sided ? alpha : alpha / 2);
    const double power = dist::norm_cdf(delta - z);
    // The second term is the chance of rejecting in the wrong direction. It is tiny for a large
    // delta, but it makes the two-sided power come down to exactly alpha at delta 0.
    return one_sided ? power : power + dist::norm_cdf(-delta - z);
}

using inputs::refused;

// Folds missing, zero, negative and NaN into one empty result, so callers can divide after a
// single check.
std::optional<double> positive(std::optional<double> x) {
    return x && *x > 0 ? x : std::nullopt;
}

// λ₀ as the baseline variant gives it; nothing outside the entries' ranges.
std::optional<double> control_hazard(std::string_view variant, const Values& values) {
    // The entered hazard is passed on without a range check, so a caller that divides by the
    // result wraps it in positive().
    if (variant == "hazard") return values.num("hazard_control");
    if (variant == "median") {
        const auto median = positive(values.num("median_control"));
        if (!median) return std::nullopt;
        return ln2 / *median;
    }
    if (variant == "survival") {
        const auto s = values.num("survival_control");
        const auto tau = positive(values.num("survival_time"));
        // A proportion of 1 would mean a hazard of 0, and a proportion of 0 an infinite one.
        // Writing the test as a negated range also turns NaN away.
        if (!s || !tau || !(*s > 0 && *s < 1)) return std::nullopt;
        // Solves S = e^(−λτ) for λ: half surviving at time 2 gives 0.693/2 ≈ 0.347.
        return -std::log(*s) / *tau;
    }
    // The baseline branch of to_canonical screens variant names before calling, but its effect
    // branch passes on the selected baseline as it stands, so an unknown name can end here.
    return std::nullopt;
}

}  // namespace

std::string_view OneSampleExponential::id() const {
    return "survival-one-sample-exponential";
}

MethodMeta OneSampleExponential::metadata() const {
    return MethodMeta{
        "survival-one-sample-exponential",
        "M5",
        "One-sample exponential hazard rate against a historical control",
        "Sizes a single-arm survival study — the usual phase-II shape — testing its hazard rate "
        "against a rate taken from the literature. Accrual and follow-up enter through the "
        "probability that a subject has the event before the study closes, so a longer trial is "
        "a smaller one.",
        {"one-sample exponential", "single-arm survival", "historical control survival",
         "phase II survival", "one-sample hazard rate", "single arm time-to-event"},
        {"survival", "time-to-event", "one-sample", "single-arm", "phase-2", "historical-control"},
        Maturity::validated,
    };
}

std::span<const std::string_view> OneSampleExponential::admitted_modifiers() const {
    // The power formula has no term for losses, so dropout can only come in as a modifier outside
    // it.
    return admitted::dropout_only;
}

std::string_view OneSampleExponential::effect_param() const {
    // Names the canonical parameter, whichever effect variant was entered.
    return "hazard_ratio";
}

std::optional<EffectNull> OneSampleExponential::effect_null() const {
    return EffectNull{1.0, false};
}

std::expected<double, ComputeError> OneSampleExponential::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto lambda_0 = required(ctx.nums, "hazard_control");
    if (!lambda_0) return std::unexpected(lambda_0.error());
    const auto hr = required(ctx.nums, "hazard_ratio");
    if (!hr) return std::unexpected(hr.error());
    const auto accrual = required(ctx.nums, "accrual_duration");
    if (!accrual) return std::unexpected(accrual.error());
    // Follow-up and sample size are the two size axes of the schema, so they are read from
    // ctx.sizes and not from ctx.nums.
    const auto follow_up = required(ctx.sizes, "follow_up_duration");
    if (!follow_up) return std::unexpected(follow_up.error());
    const auto n = required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());

    // Written as a negation so that NaN is refused too. It has to come before the logarithm below.
    if (!(*hr > 0)) {
        return std::unexpected(refused(
            "hazard_ratio",
            i18n::render("kernel.survival-one-sample-exponential.refusal.hazard_ratio.positive",
                         "a hazard ratio must be positive, got {hr}", {{"hr", Arg::real(*hr)}})));
    }
    // So close to 1, ln HR is practically zero, and power would stay near alpha for any realistic
    // number of subjects.
    if (std::fabs(*hr - 1) < 1e-12) {
        return std::unexpected(refused(
            "hazard_ratio",
            i18n::render("kernel.survival-one-sample-exponential.refusal.hazard_ratio.null",
                         "a hazard ratio of exactly 1 is the null itself: there is no difference "
                         "from the historical control to detect, and no size reaches any power")));
    }
    // Upholds the t_a > 0 that event_probability expects of its callers. A zero accrual period is
    // refused here, not read as everyone entering at once.
    if (!(*accrual > 0)) {
        return std::unexpected(refused(
            "accrual_duration",
            i18n::render("kernel.survival-one-sample-exponential.refusal.accrual_duration",
                         "subjects must be recruited over some period; the event probability "
                         "divides by it")));
    }
    // The effect is measured from ln 1 = 0, so the formula has no place where a margin could
    // enter.
    if (ctx.analysis.frame.has_margin()) {
        return std::unexpected(
            refused("frame", i18n::render("kernel.survival-one-sample-exponential.refusal.frame",
                                          "no source on disk states this one-sample formula "
                                          "under a margin; the two-arm exponential method "
                                          "carries margins")));
    }
    // The size is a double and need not be whole: 1.5 passes, while anything below 1 and NaN do
    // not.
    if (!(*n >= 1)) {
        return std::unexpected(refused(
            "participants",
            i18n::render("kernel.survival-one-sample-exponential.refusal.participants",
                         "at least one subject is required")));
    }
    // The hazard is the one on the new treatment, so a stronger effect raises |ln HR| but also
    // lowers the number of events that carry the information.
    const double p1 = event_probability(*lambda_0 * *hr, *accrual, *follow_up);
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // For a control median of 1.54, HR 0.7, both periods 1 and 221 subjects, about 82.7 events are
    // expected, so delta = 0.357 × 9.09 ≈ 3.24, and two-sided at 0.05 the power is Φ(3.24 − 1.96)
    // ≈ 0.90.
    return wald_power(std::fabs(std::log(*hr)) * std::sqrt(*n * p1), ctx.analysis.alpha,
                      *one_sided);
}

std::expected<std::optional<double>, ComputeError> OneSampleExponential::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Two kinds of failure are kept apart: an unknown name is an error, while a missing or
    // out-of-range number gives an empty value.
    if (group == "baseline") {
        if (variant != "hazard" && variant != "median" && variant != "survival")
            return std::unexpected(ComputeError::unknown_variant("baseline", std::string(variant)));
        return control_hazard(variant, values);
    }
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "hazard_ratio") return values.num("hazard_ratio");
    if (variant != "hazard" && variant != "median")
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    // The treatment's own hazard or median says nothing about the ratio until the control hazard
    // is known, so the baseline is worked out again here from whichever variant was entered. The
    // "median" fallback matches the default variant in the schema.
    const auto lambda_0 = positive(control_hazard(values.variant("baseline", "median"), values));
    if (!lambda_0) return std::nullopt;
    if (variant == "hazard") {
        const auto lambda_1 = values.num("hazard_treatment");
        if (!lambda_1) return std::nullopt;
        // Hazards 0.462 and 0.693 give 0.667. A treatment hazard of 0 is let through as a ratio of
        // 0, which power() then refuses.
        return *lambda_1 / *lambda_0;
    }
    const auto median = positive(values.num("median_treatment"));
    if (!median) return std::nullopt;
    // With a control entered as a median this is the ratio of medians turned over: 1.54 against
    // 2.2 gives 0.7.
    return ln2 / *median / *lambda_0;
}

std::optional<std::vector<IdValue>> OneSampleExponential::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Needed before anything else, even for the ratio itself, so without a canonical control
    // hazard nothing is converted back.
    const auto lambda_0 = values.num("hazard_control");
    if (!lambda_0) return std::nullopt;
    if (group == "baseline") {
        if (variant == "hazard") return std::vector<IdValue>{{"hazard_control", *lambda_0}};
        if (variant == "median") return std::vector<IdValue>{{"median_control", ln2 / *lambda_0}};
        const auto tau = values.num("survival_time");
        // A surviving proportion means nothing without its time, so no time gives no row. An
        // unknown variant also ends here, as an empty result and not an error.
        if (variant != "survival" || !tau) return std::nullopt;
        std::vector<IdValue> shown{{"survival_control", std::exp(-*lambda_0 * *tau)}};
        // The time goes with the proportion entered at it.
        if (values.variant("baseline", "median") == "survival")
            shown.push_back({"survival_time", *tau});
        return shown;
    }
    const auto hr = values.num("hazard_ratio");
    if (group != "effect" || !hr) return std::nullopt;
    const double lambda_1 = *lambda_0 * *hr;
    if (variant == "hazard_ratio") return std::vector<IdValue>{{"hazard_ratio", *hr}};
    if (variant == "hazard") return std::vector<IdValue>{{"hazard_treatment", lambda_1}};
    // Guards the division below; a hazard of 0 has no finite median.
    if (variant == "median" && lambda_1 > 0)
        return std::vector<IdValue>{{"median_treatment", ln2 / lambda_1}};
    return std::nullopt;
}

std::vector<DerivedExtra> OneSampleExponential::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    const auto lambda_0 = values.num("hazard_control");
    const auto hr = values.num("hazard_ratio");
    const auto accrual = values.num("accrual_duration");
    const auto follow_up = sizes.find("follow_up_duration");
    // Applies the positivity checks of power() but answers with no rows in place of an error. The
    // test for a missing follow-up also has to come before the iterator is read below.
    if (!lambda_0 || !hr || !accrual || follow_up == sizes.end() || !(*lambda_0 > 0) ||
        !(*hr > 0) || !(*accrual > 0))
        return {};
    const double t_f = follow_up->second;
    const double p1 = event_probability(*lambda_0 * *hr, *accrual, t_f);
    // The size may be absent. The event probability and the study duration are still shown then,
    // and the two rows that need N are skipped.
    const auto n = sizes.find("participants");
    std::vector<DerivedExtra> rows;
    if (n != sizes.end()) {
        const bool one_sided = values.choice("tails", "two_sided") != "two_sided";
        // Longer follow-up drives P₁ towards 1, so the ceiling is the power formula with P₁ left
        // out. With 50 subjects, HR 0.7 and two-sided alpha 0.05, delta is 0.357 × 7.07 ≈ 2.52 and
        // the ceiling is about 0.71, so a target of 0.9 is out of reach at that size.
        rows.push_back(
            {"power_ceiling",
             i18n::render("kernel.survival-one-sample-exponential.derived.power_ceiling",
                          "Highest power this many subjects can reach, however long the "
                          "follow-up"),
             wald_power(std::fabs(std::log(*hr)) * std::sqrt(n->second),
                        values.num("alpha").value_or(0.05), one_sided)});
    }
    rows.push_back(
        {"event_probability",
         i18n::render("kernel.survival-one-sample-exponential.derived.event_probability",
                      "Probability a subject has the event before the study closes (P₁)"),
         p1});
    rows.push_back({"study_duration",
                    i18n::render("kernel.survival-one-sample-exponential.derived.study_duration",
                                 "Total study duration, accrual plus follow-up"),
                    *accrual + t_f});
    if (n != sizes.end()) {
        // This count is the information behind the test: the square root of it, times |ln HR|, is
        // the delta used in power().
        rows.push_back(
            {"expected_events",
             i18n::render("kernel.survival-one-sample-exponential.derived.expected_events",
                          "Expected number of events, N × P₁"),
             n->second * p1});
    }
    return rows;
}

std::vector<Reference> OneSampleExponential::references() const {
    return {
        {"pass712",
         "NCSS. PASS Sample Size Software, chapter 712: One-Sample Tests for Exponential Hazard "
         "Rate. Kaysville, Utah: NCSS, LLC."},
        {"vare2013",
         "Vare S-H. Randomized Phase II Cancer Clinical Trials. Boca Raton: Chapman & Hall/CRC; "
         "2013."},
    };
}

}  // namespace sorvelt::survival
