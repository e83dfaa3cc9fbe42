/*
 * Computes the power to detect one slope of a logistic regression, and converts that slope between
 * a log odds ratio, an odds ratio and a second event probability. Logistic::power checks its
 * inputs in a fixed order, gathers them in a Design and passes it either to Hsieh's closed
 * formulas or to demidenko_power, which takes its variances from logistic::information and ends in
 * wald_power. Both work on the log odds ratio only, so an effect stated otherwise has to go
 * through to_canonical first. Bad input comes back as a refusal from power and to_canonical, but
 * as an empty result from from_canonical and derived_extras. No state is kept between calls.
 */
#include "methods/regression/logistic/logistic.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/logistic/logistic_information.hpp"
#include "methods/regression/one_covariate.hpp"
#include "methods/regression/wald_power.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using inputs::refused;
using logistic::information;

// Finite only for p strictly between 0 and 1: 0 gives −∞ and 1 gives +∞. For example, 0.2 gives
// log(0.25), about −1.386.
double logit(double p) {
    return std::log(p / (1 - p));
}

// Written with exp(−x) so that a large x of either sign gives a number and not ∞/∞: at −800 the
// exponential overflows and the result is 0, at 800 it vanishes and the result is 1. A result of
// exactly 0 or 1 is therefore possible for finite x.
double inverse_logit(double x) {
    return 1 / (1 + std::exp(-x));
}

// A slope variance the Wald statistic can be scaled by.
bool usable(double variance) {
    return std::isfinite(variance) && variance > 0;
}

// The input that leaves the information singular in double precision: the
// share exposed when even an event probability of one half cannot carry it,
// else the reference probability when it cannot carry it without a slope,
// else the slope.
ComputeError singular_information(bool binary, double beta0, double prevalence) {
    // An intercept of 0 is an event probability of one half, and the slope is 0 too, so if the
    // variance still fails, only the share exposed can be to blame.
    if (binary && !usable(information(true, 0, 0, prevalence).slope_variance)) {
        return refused("binary_prevalence",
                       i18n::render("kernel.regression-logistic.refusal.information.binary_"
                                    "prevalence",
                                    "the proportion with X = 1 is so close to 0 or 1 that the "
                                    "information about the slope can no longer be computed"));
    }
    // The slope is held at 0 to test the reference probability by itself. The order of the probes
    // matters: for a binary covariate the share exposed has already been ruled out here.
    if (!usable(information(binary, beta0, 0, prevalence).slope_variance)) {
        return refused(
            "event_probability_null",
            i18n::render("kernel.regression-logistic.refusal.information.event_probability_null",
                         "the event probability at the reference is so close to 0 or 1 that the "
                         "information about the slope can no longer be computed"));
    }
    // Reached once the other inputs have passed with a slope of 0, which leaves the slope as the
    // cause.
    return refused(
        "log_odds_ratio",
        i18n::render("kernel.regression-logistic.refusal.information.log_odds_ratio",
                     "with this log odds ratio the event probability comes so close to 0 or 1 "
                     "over the covariate's range that the information about the slope can no "
                     "longer be computed"));
}

// Inputs that power has already checked; the two power functions do not repeat those checks.
struct Design {
    double p1;
    double beta1;
    one_covariate::Design covariate;
    double alpha;

    // Correlation with the other covariates costs information in proportion to R²: 200 subjects at
    // R² = 0.2 count as 160.
    double effective_size() const { return covariate.n * (1 - covariate.r2); }
};

// These names are compared again as literals in Logistic::power, where anything other than hsieh
// and demidenko gets the corrected method. A name added here needs its own branch there.
constexpr std::array<std::string_view, 3> methods = {"demidenko_corrected", "demidenko", "hsieh"};

// Functions and not ready strings, so that a text is rendered when a refusal is made and not when
// this constant is built. They are matched by position, so their order must follow the members of
// RefusalTexts.
constexpr one_covariate::RefusalTexts refusal_texts{
    [](std::string_view option) {
        return i18n::render("kernel.regression-logistic.refusal.covariate",
                            "`{other}` is not one of the covariate distributions",
                            {{"other", Arg::from(option)}});
    },
    [] {
        return i18n::render("kernel.regression-logistic.refusal.binary_prevalence",
                            "the proportion with X = 1 must lie strictly between 0 and 1");
    },
    [] {
        return i18n::render("kernel.regression-logistic.refusal.r_squared_covariates",
                            "the covariate's R² on the others must lie in [0, 1)");
    },
    [](std::string_view option) {
        return i18n::render("kernel.regression-logistic.refusal.method",
                            "`{other}` is not one of the methods", {{"other", Arg::from(option)}});
    },
    [] {
        return i18n::render("kernel.regression-logistic.refusal.participants",
                            "at least two subjects are needed");
    },
};

// Hsieh, Bloch and Larsen's equations (1) and (2): the tail in the direction
// of the effect alone, whatever the sidedness.
std::expected<double, ComputeError> hsieh_power(const Design& d) {
    const one_covariate::Design& c = d.covariate;
    // Two-sided, alpha is split between the tails: 0.05 gives a quantile of 1.960, against 1.645
    // one-sided.
    const double z = dist::norm_upper_quantile(c.one_sided ? d.alpha : d.alpha * 0.5);
    const double effective_size = d.effective_size();
    // For a covariate measured in standard deviations the information per subject is p1(1 − p1).
    // With an effective size of 100, p1 = 0.5 and a slope of 0.5, two-sided at 0.05, this is Φ(√25
    // × 0.5 − 1.96) = Φ(0.54), about 0.71.
    if (!c.binary)
        return dist::norm_cdf(std::sqrt(effective_size * d.p1 * (1 - d.p1)) * std::fabs(d.beta1) -
                              z);
    const double b = c.prevalence;
    // The slope multiplies the odds: p1 = 0.2 has odds 0.25, and a slope of log 2 makes them 0.5,
    // so p2 = 1/3. With half the subjects exposed the mean is about 0.267.
    const double p2 = inverse_logit(logit(d.p1) + d.beta1);
    const double mean = b * p2 + (1 - b) * d.p1;
    // A mean probability that rounds to 0 or 1 would turn the formula into
    // a power of one half.
    if (!(mean * (1 - mean) > 0)) {
        return std::unexpected(refused(
            "event_probability_null",
            i18n::render("kernel.regression-logistic.refusal.mean_probability",
                         "the event probability is so close to 0 or 1 that its average over the "
                         "two groups can no longer be computed")));
    }
    // The quantile is scaled by the spread under the null, from the mean probability, and the
    // whole is divided by the spread under the alternative. With p1 = 0.2, p2 = 1/3, b = 0.5 and
    // an effective size of 200 this is (1.333 − 1.226)/0.618, about 0.174, for a power of about
    // 0.57. The mean check above also keeps the square root and the division by p1 and p2
    // meaningful.
    return dist::norm_cdf((std::sqrt(effective_size * (1 - b)) * std::fabs(d.p1 - p2) -
                           z * std::sqrt(mean * (1 - mean) / b)) /
                          std::sqrt(p2 * (1 - p2) * (1 - b) / b + d.p1 * (1 - d.p1)));
}

// Demidenko's Wald power: the statistic's shift from the slope's variance
// under the alternative, its spread from the null variance at the intercept
// that keeps the average event probability, weighted by lambda.
std::expected<double, ComputeError> demidenko_power(const Design& d, double lambda) {
    const one_covariate::Design& c = d.covariate;
    const double beta0 = logit(d.p1);
    const logistic::Information alternative = information(c.binary, beta0, d.beta1, c.prevalence);
    const double v1 = alternative.slope_variance;
    // The null model keeps the alternative's average event probability, not p1, so v0 depends on
    // the slope through that mean and has to be computed second.
    const double v0 =
        information(c.binary, logit(alternative.mean_probability), 0, c.prevalence).slope_variance;
    // With lambda 0 the spread is 1, with lambda 1 it is √(v0/v1). For v1 = 25, v0 = 20 and lambda
    // 0.85 it is √(20.75/25), about 0.911.
    const double spread = std::sqrt(((1 - lambda) * v1 + lambda * v0) / v1);
    // The division above comes before this check because a zero or infinite variance raises no
    // error there but only yields a value refused here. An infinite v0 matters even at lambda 0,
    // since 0 × ∞ is NaN.
    if (!usable(v1) || !usable(v0) || !(spread > 0 && std::isfinite(spread)))
        return std::unexpected(singular_information(c.binary, beta0, c.prevalence));
    // Keeps the sign of the slope, where hsieh_power takes its absolute value. A slope of 0.5 with
    // an effective size of 100 and v1 = 4 shifts the statistic by 2.5.
    const double shift = d.beta1 * std::sqrt(d.effective_size() / v1);
    return wald_power(c.one_sided, shift, spread, d.alpha);
}

}  // namespace

std::string_view Logistic::id() const {
    return identity::logistic.method_id;
}

MethodMeta Logistic::metadata() const {
    return MethodMeta{
        std::string(identity::logistic.method_id),
        "M7",
        "Logistic regression coefficient",
        "Sizes a logistic regression to detect the odds ratio of a binary event per unit of one "
        "covariate — continuous (per standard deviation) or binary — adjusted for other "
        "covariates through their R² with it, by Demidenko's large-sample method with G*Power's "
        "variance correction or by Hsieh's formulas (G*Power; Hsieh, Bloch and Larsen).",
        {"logistic regression", "odds ratio", "binary outcome", "Hsieh", "Demidenko",
         "covariate adjustment", "Wald test"},
        {"regression", "binary", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Logistic::admitted_modifiers() const {
    return identity::logistic.admitted_modifiers;
}

std::string_view Logistic::effect_param() const {
    return identity::logistic.effect_param;
}

// The order of the checks decides which refusal a user with several bad inputs sees: the event
// probability, then the slope, then the covariate, method and size.
std::expected<double, ComputeError> Logistic::power(const PowerContext& ctx) const {
    const auto p1 = inputs::required(ctx.nums, "event_probability_null");
    if (!p1) return std::unexpected(p1.error());
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(*p1 > 0 && *p1 < 1)) {
        return std::unexpected(
            refused("event_probability_null",
                    i18n::render("kernel.regression-logistic.refusal.event_probability_null",
                                 "the event probability must lie strictly between 0 and 1")));
    }
    const auto beta1 = inputs::required(ctx.nums, "log_odds_ratio");
    if (!beta1) return std::unexpected(beta1.error());
    // Comes before the exponential so that an infinite or NaN slope gets its own message and is
    // never quoted in the range refusal below.
    if (!std::isfinite(*beta1)) {
        return std::unexpected(
            refused("log_odds_ratio", i18n::render("kernel.regression-logistic.refusal.log_odds_"
                                                   "ratio",
                                                   "the log odds ratio must be finite")));
    }
    // The sentence quotes exp(β₁), and the integrand's exponential overflows
    // with it.
    const double odds_ratio = std::exp(*beta1);
    // The exponential overflows above about 709.8 and underflows to 0 below about −745, so a slope
    // of −800 is refused just as 800 is.
    if (!(odds_ratio > 0 && std::isfinite(odds_ratio))) {
        return std::unexpected(
            refused("log_odds_ratio",
                    i18n::render("kernel.regression-logistic.refusal.log_odds_ratio.range",
                                 "a log odds ratio of {beta} puts the odds ratio exp(β₁) too far "
                                 "from 1 to be computed",
                                 {{"beta", Arg::real(*beta1)}})));
    }
    const auto covariate = one_covariate::read(ctx, methods, "demidenko_corrected", refusal_texts);
    if (!covariate) return std::unexpected(covariate.error());

    const Design design{*p1, *beta1, *covariate, ctx.analysis.alpha};
    if (covariate->method == "hsieh") return hsieh_power(design);
    if (covariate->method == "demidenko") return demidenko_power(design, 0);
    // lambda sets how far the null variance replaces the alternative's in the spread: not at all
    // for plain demidenko above, fully for a continuous covariate, and 85 parts in 100 for a
    // binary one.
    return demidenko_power(design, covariate->binary ? 0.85 : 1.0);
}

// Has three outcomes: a number, an empty value while an input it needs is absent, and an error for
// an unknown name or a value out of range. Callers have to tell the last two apart.
std::expected<std::optional<double>, ComputeError> Logistic::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "odds_ratio") {
        const auto odds_ratio = values.num("odds_ratio");
        if (!odds_ratio) return std::nullopt;
        // Refuses zero, negatives and NaN. An infinite odds ratio passes here and becomes an
        // infinite logarithm, which power then refuses as not finite.
        if (!(*odds_ratio > 0)) {
            return std::unexpected(
                refused("odds_ratio", i18n::render("kernel.regression-logistic.refusal.odds_ratio",
                                                   "an odds ratio must be positive")));
        }
        return std::log(*odds_ratio);
    }
    if (variant == "probability") {
        const auto p2 = values.num("event_probability");
        const auto p1 = values.num("event_probability_null");
        // The second probability means nothing without the reference one, so the answer stays
        // empty until both are set.
        if (!p2 || !p1) return std::nullopt;
        if (!(*p2 > 0 && *p2 < 1 && *p1 > 0 && *p1 < 1)) {
            return std::unexpected(
                refused("event_probability",
                        i18n::render("kernel.regression-logistic.refusal.event_probability",
                                     "event probabilities must lie strictly between 0 and 1")));
        }
        // The difference of logits is the log of the ratio of odds: p2 = 1/3 against p1 = 0.2
        // gives −0.693 + 1.386 = 0.693, an odds ratio of 2.
        return logit(*p2) - logit(*p1);
    }
    if (variant == "log_odds_ratio") return values.num("log_odds_ratio");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// Undoes to_canonical, so the formulas of the two must change together. It has no error to return:
// an unknown group or variant and an absent value all give an empty result.
std::optional<std::vector<IdValue>> Logistic::from_canonical(std::string_view group,
                                                             std::string_view variant,
                                                             const Values& values) const {
    const auto beta1 = values.num("log_odds_ratio");
    if (group != "effect" || !beta1) return std::nullopt;
    if (variant == "odds_ratio") return std::vector<IdValue>{{"odds_ratio", std::exp(*beta1)}};
    if (variant == "probability") {
        const auto p1 = values.num("event_probability_null");
        if (!p1) return std::nullopt;
        // Moves the reference logit by the slope and maps it back: 0.2 with a slope of 0.693
        // returns 1/3.
        return std::vector<IdValue>{{"event_probability", inverse_logit(logit(*p1) + *beta1)}};
    }
    if (variant == "log_odds_ratio") return std::vector<IdValue>{{"log_odds_ratio", *beta1}};
    return std::nullopt;
}

std::vector<DerivedExtra> Logistic::derived_extras(const Values& values,
                                                   const IdMap<double>& sizes) const {
    const auto p1 = values.num("event_probability_null");
    const auto beta1 = values.num("log_odds_ratio");
    const auto n = sizes.find(logistic::size_axis);
    // The end test has to come before n->second is read. Each range is written as a negation so
    // that NaN also ends in no rows.
    if (!p1 || !(*p1 > 0 && *p1 < 1) || !beta1 || n == sizes.end() || !(n->second >= 2)) return {};
    const bool binary = values.choice("covariate", "continuous_normal") == "binary";
    // An absent share exposed counts as one half. It is range-checked only for a binary covariate,
    // so a stray value does not suppress the rows of a continuous one.
    const double prevalence = values.num("binary_prevalence").value_or(0.5);
    if (binary && !(prevalence > 0 && prevalence < 1)) return {};
    const double r2 = values.num("r_squared_covariates").value_or(0);
    const double beta0 = logit(*p1);
    // Evaluated at the full slope, as demidenko_power does for v1, so the standard error shown is
    // the one under the alternative.
    const logistic::Information at = information(binary, beta0, *beta1, prevalence);
    // The standard error divides by the same n(1 − R²) as Design::effective_size: with v₁ = 25,
    // 125 subjects and R² = 0.2 it is √(25/100) = 0.5.
    const double subjects = arm_counts::whole_count(n->second);
    return finite_rows({
        {"overall_event_probability",
         i18n::render("kernel.regression-logistic.derived.overall_event_probability",
                      "Event probability averaged over the covariate's distribution"),
         at.mean_probability},
        {"standard_error_at_size",
         i18n::render("kernel.regression-logistic.derived.standard_error_at_size",
                      "Large-sample standard error of the log odds ratio at this size, "
                      "√(v₁/(N(1−R²)))"),
         std::sqrt(at.slope_variance / (subjects * (1 - r2)))},
    });
}

std::vector<Reference> Logistic::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §29: Z test — Multiple "
         "Logistic Regression."},
        {"faul2009",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. Statistical power analyses using G*Power "
         "3.1: tests for correlation and regression analyses. Behav Res Methods. "
         "2009;41(4):1149-1160."},
        {"hsieh1998",
         "Hsieh FY, Bloch DA, Larsen MD. A simple method of sample size calculation for linear "
         "and logistic regression. Stat Med. 1998;17(14):1623-1634."},
        {"demidenko2007",
         "Demidenko E. Sample size determination for logistic regression revisited. Stat Med. "
         "2007;26(18):3385-3397."},
    };
}

}  // namespace sorvelt::regression
