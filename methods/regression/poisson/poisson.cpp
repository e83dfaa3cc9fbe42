/*
 * Computes the power of a Wald test on one Poisson regression coefficient, and converts between a
 * rate ratio and its logarithm. power() checks the base rate, β₁ and exposure itself, leaves the
 * covariate, method, size and tails to one_covariate::read, and hands the result to wald(). There
 * the inputs become two variances, then a shift and a spread, from which wald_power gives the
 * answer. wald() relies on those checks having run, since it takes logarithms and divides without
 * testing its arguments again. derived_extras() works apart from power(), with guards of its own,
 * but shares mean_rate() with it.
 */
#include "methods/regression/poisson/poisson.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/regression/finite_rows.hpp"
#include "methods/regression/identities.hpp"
#include "methods/regression/one_covariate.hpp"
#include "methods/regression/positive_finite.hpp"
#include "methods/regression/wald_power.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::regression {
namespace {

using i18n::Arg;
using inputs::refused;

// V(β₁) and V(0): the variance of the estimate of β₁ times n·t·(1 − R²)·E
// at the alternative and at β₁ = 0, E the baseline rate.
struct VarianceFactors {
    double alternative;
    double null;
};

// With π = 0.5 and exp(β₁) = 2 the binary factors are 2 + 1 = 3 at the alternative and 2 + 2 = 4
// at the null. At β₁ = 0 the two factors agree for either kind of covariate.
VarianceFactors variance_factors(bool binary, double beta1, double prevalence) {
    if (binary) {
        return {1 / (1 - prevalence) + 1 / (prevalence * std::exp(beta1)),
                1 / prevalence + 1 / (1 - prevalence)};
    }
    return {std::exp(-beta1 * beta1 / 2), 1.0};
}

// The event rate averaged over the covariate's distribution, from β₀ = ln b.
double mean_rate(bool binary, double beta0, double beta1, double prevalence) {
    // A weighted mean of the two group rates: base rate 2, rate ratio 1.5 and π = 0.5 give 2 ×
    // (0.75 + 0.5) = 2.5.
    if (binary) return std::exp(beta0) * (std::exp(beta1) * prevalence + (1 - prevalence));
    // For a standard normal X the mean of exp(β₁X) is exp(β₁²/2), so the averaged rate exceeds the
    // base rate whenever β₁ is not 0, whatever its sign.
    return std::exp(0.5 * beta1 * beta1 + beta0);
}

// Turns the id of the input held responsible into a refusal with its own message. An id not
// matched below ends in the log rate ratio refusal, so a new id needs its own branch.
ComputeError variance_lost(std::string_view param_id) {
    if (param_id == "binary_prevalence") {
        return refused(param_id,
                       i18n::render("kernel.regression-poisson.refusal.variance.binary_prevalence",
                                    "the proportion with X = 1 is so close to 0 or 1 that the "
                                    "variance of the log rate ratio cannot be computed"));
    }
    if (param_id == "base_rate") {
        return refused(param_id,
                       i18n::render("kernel.regression-poisson.refusal.variance.base_rate",
                                    "the base rate is so far from 1 that the variance of the log "
                                    "rate ratio cannot be computed"));
    }
    if (param_id == "mean_exposure") {
        return refused(param_id,
                       i18n::render("kernel.regression-poisson.refusal.variance.mean_exposure",
                                    "the mean exposure is so large that the information it gives "
                                    "cannot be computed"));
    }
    return refused("log_rate_ratio",
                   i18n::render("kernel.regression-poisson.refusal.variance.log_rate_ratio",
                                "with this log rate ratio the variance of its estimate, or the "
                                "rate averaged over the covariate, cannot be computed"));
}

// Extends the shared one_covariate::Design with what is specific to this method; inside this
// namespace the unqualified name means this struct.
struct Design {
    double base_rate;
    double beta1;
    double exposure;
    one_covariate::Design covariate;
    double alpha;
};

// The names read() accepts. wald() tells them apart by comparing strings and treats whatever is
// neither "signorini" nor "demidenko_corrected" as plain Demidenko, so a name added here also
// needs a branch there.
constexpr std::array<std::string_view, 3> methods = {"demidenko_corrected", "demidenko",
                                                     "signorini"};

// The lambdas capture nothing and so convert to the function pointers of RefusalTexts. They are
// matched by position: swapping two of the same signature would compile and attach the wrong
// message.
constexpr one_covariate::RefusalTexts refusal_texts{
    [](std::string_view option) {
        return i18n::render("kernel.regression-poisson.refusal.covariate",
                            "`{other}` is not one of the covariate distributions",
                            {{"other", Arg::from(option)}});
    },
    [] {
        return i18n::render("kernel.regression-poisson.refusal.binary_prevalence",
                            "the proportion with X = 1 must lie strictly between 0 and 1");
    },
    [] {
        return i18n::render("kernel.regression-poisson.refusal.r_squared_covariates",
                            "the covariate's R² on the others must lie in [0, 1)");
    },
    [](std::string_view option) {
        return i18n::render("kernel.regression-poisson.refusal.method",
                            "`{other}` is not one of the methods", {{"other", Arg::from(option)}});
    },
    [] {
        return i18n::render("kernel.regression-poisson.refusal.participants",
                            "at least two subjects are needed");
    },
};

std::expected<double, ComputeError> wald(const Design& d) {
    const one_covariate::Design& c = d.covariate;
    const double beta0 = std::log(d.base_rate);
    const double e = std::exp(beta0);
    const VarianceFactors v = variance_factors(c.binary, d.beta1, c.prevalence);
    const double null_variance = v.null / e;
    // W, the variance under the alternative.
    const double w = v.alternative / e;
    // Square root of the information n·t·(1 − R²); the base rate is left out because it already
    // divides the variances. With n = 100, t = 1 and R² = 0, s is 10.
    const double s = std::sqrt(d.exposure * ((1 - c.r2) * c.n));
    // The first quantity that leaves the doubles names the input behind it.
    if (!positive_finite(v.null)) return std::unexpected(variance_lost("binary_prevalence"));
    // The order of these checks decides who is blamed. v.null depends on the prevalence alone, so
    // once it has passed, a failure here comes from dividing by the base rate; likewise
    // v.alternative is tested before w.
    if (!positive_finite(null_variance)) return std::unexpected(variance_lost("base_rate"));
    if (!positive_finite(v.alternative)) return std::unexpected(variance_lost("log_rate_ratio"));
    if (!positive_finite(w)) return std::unexpected(variance_lost("base_rate"));
    if (!std::isfinite(s)) return std::unexpected(variance_lost("mean_exposure"));

    // A spread of 1 is the final value for plain Demidenko, which uses a single variance
    // throughout.
    double shift = 0;
    double spread = 1;
    if (c.method == "signorini") {
        // Signorini measures the effect in null standard errors, so the spread is the alternative
        // standard deviation relative to the null one. With base rate 1, π = 0.5, exp(β₁) = 2 and
        // s = 10, the variances are 4 and 3, the shift is 0.693 × 10 / 2 ≈ 3.47 and the spread
        // √(3/4) ≈ 0.87.
        shift = d.beta1 * s / std::sqrt(null_variance);
        spread = std::sqrt(w / null_variance);
    } else {
        // Both Demidenko variants measure the effect in alternative standard errors: for the same
        // inputs 0.693 × 10 / √3 ≈ 4.00.
        shift = d.beta1 * s / std::sqrt(w);
        if (c.method == "demidenko_corrected") {
            // The null variance at the intercept β₀* whose rate exp(β₀*) is
            // the rate averaged over the covariate's distribution.
            const double beta0_corrected =
                std::log(mean_rate(c.binary, beta0, d.beta1, c.prevalence));
            // Continuing that example, the mean rate is 1.5, the corrected null variance 4 / 1.5 ≈
            // 2.67 and the spread √(2.67 / 3) ≈ 0.94. At β₁ = 0 the mean rate is the base rate and
            // the spread is 1, up to rounding.
            const double corrected_null = v.null / std::exp(beta0_corrected);
            if (!positive_finite(corrected_null))
                return std::unexpected(variance_lost("log_rate_ratio"));
            spread = std::sqrt(corrected_null / w);
        }
    }
    // The shift may be zero or negative, as it carries the sign of β₁, but the spread is a ratio
    // of standard deviations and has to be positive.
    if (!std::isfinite(shift) || !positive_finite(spread))
        return std::unexpected(variance_lost("log_rate_ratio"));
    return wald_power(c.one_sided, shift, spread, d.alpha);
}

}  // namespace

std::string_view Poisson::id() const {
    return identity::poisson.method_id;
}

MethodMeta Poisson::metadata() const {
    return MethodMeta{
        std::string(identity::poisson.method_id),
        "M7",
        "Poisson regression coefficient",
        "Sizes a Poisson regression to detect the rate ratio of a count outcome per unit of one "
        "covariate — continuous (per standard deviation) or binary — over a mean exposure, "
        "adjusted for other covariates through their R² with it, by Demidenko's large-sample "
        "method with G*Power's variance correction or by Signorini's formula (G*Power; "
        "Signorini).",
        {"Poisson regression", "rate ratio", "count outcome", "incidence rate", "Signorini",
         "Demidenko", "log-linear"},
        {"regression", "count", "single-group"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Poisson::admitted_modifiers() const {
    return identity::poisson.admitted_modifiers;
}

std::string_view Poisson::effect_param() const {
    return identity::poisson.effect_param;
}

std::expected<double, ComputeError> Poisson::power(const PowerContext& ctx) const {
    const auto base_rate = inputs::required(ctx.nums, "base_rate");
    if (!base_rate) return std::unexpected(base_rate.error());
    // wald() takes the logarithm of this rate and divides by it, so zero, negative and non-finite
    // values stop here.
    if (!positive_finite(*base_rate)) {
        return std::unexpected(
            refused("base_rate", i18n::render("kernel.regression-poisson.refusal.base_rate",
                                              "the base rate must be positive")));
    }
    const auto beta1 = inputs::required(ctx.nums, "log_rate_ratio");
    if (!beta1) return std::unexpected(beta1.error());
    if (!std::isfinite(*beta1)) {
        return std::unexpected(
            refused("log_rate_ratio", i18n::render("kernel.regression-poisson.refusal.log_rate_"
                                                   "ratio",
                                                   "the log rate ratio must be finite")));
    }
    // The sentence and the derived rows quote exp(β₁).
    if (!positive_finite(std::exp(*beta1))) {
        // A finite β₁ can still end here: 800 overflows exp to infinity and −800 underflows it to
        // 0.
        return std::unexpected(refused(
            "log_rate_ratio", i18n::render("kernel.regression-poisson.refusal.log_rate_ratio.range",
                                           "a log rate ratio of {beta} puts the rate ratio exp(β₁) "
                                           "too far from 1 to be computed",
                                           {{"beta", Arg::real(*beta1)}})));
    }
    // Only an absent exposure becomes 1; an entered 0 is refused by the next check.
    const double exposure = reads::num_or(ctx.nums, "mean_exposure", 1);
    if (!positive_finite(exposure)) {
        return std::unexpected(
            refused("mean_exposure", i18n::render("kernel.regression-poisson.refusal.mean_exposure",
                                                  "the mean exposure must be positive")));
    }
    const auto covariate = one_covariate::read(ctx, methods, "demidenko_corrected", refusal_texts);
    if (!covariate) return std::unexpected(covariate.error());
    // Filled by position: the base rate, β₁ and the exposure are all doubles, so a change in the
    // field order of Design would mix them up without a compile error.
    return wald({*base_rate, *beta1, exposure, *covariate, ctx.analysis.alpha});
}

// Has three outcomes: a number, nullopt when the variant's input has not been given, and an error
// for a bad value or an unknown group or variant.
std::expected<std::optional<double>, ComputeError> Poisson::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "rate_ratio") {
        const auto rate_ratio = values.num("rate_ratio");
        if (!rate_ratio) return std::nullopt;
        if (!(*rate_ratio > 0)) {
            return std::unexpected(
                refused("rate_ratio", i18n::render("kernel.regression-poisson.refusal.rate_ratio",
                                                   "a rate ratio must be positive")));
        }
        // The canonical effect is the natural logarithm: a rate ratio of 1.5 becomes about 0.405,
        // and 1 becomes 0, no effect.
        return std::log(*rate_ratio);
    }
    if (variant == "log_rate_ratio") return values.num("log_rate_ratio");
    return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
}

// The inverse of to_canonical(), except that an unknown group or variant gives nullopt here
// instead of an error.
std::optional<std::vector<IdValue>> Poisson::from_canonical(std::string_view group,
                                                            std::string_view variant,
                                                            const Values& values) const {
    const auto beta1 = values.num("log_rate_ratio");
    if (group != "effect" || !beta1) return std::nullopt;
    if (variant == "rate_ratio") return std::vector<IdValue>{{"rate_ratio", std::exp(*beta1)}};
    if (variant == "log_rate_ratio") return std::vector<IdValue>{{"log_rate_ratio", *beta1}};
    return std::nullopt;
}

std::vector<DerivedExtra> Poisson::derived_extras(const Values& values,
                                                  const IdMap<double>& sizes) const {
    const auto base_rate = values.num("base_rate");
    const auto beta1 = values.num("log_rate_ratio");
    // This constant and the literal "participants" in one_covariate::read name the same axis and
    // must stay equal, or the rows would vanish while power() still worked.
    const auto n = sizes.find(poisson::size_axis);
    if (!base_rate || !(*base_rate > 0) || !beta1 || n == sizes.end() || !(n->second >= 2))
        return {};
    const bool binary = values.choice("covariate", "continuous_normal") == "binary";
    const double prevalence = values.num("binary_prevalence").value_or(0.5);
    if (binary && !(prevalence > 0 && prevalence < 1)) return {};
    const auto entered_exposure = values.num("mean_exposure");
    // A missing or non-positive exposure counts as 1 for these rows, whereas power() refuses a
    // non-positive one.
    const double exposure = entered_exposure && *entered_exposure > 0 ? *entered_exposure : 1.0;
    const double mean = mean_rate(binary, std::log(*base_rate), *beta1, prevalence);
    // Base rate 2, rate ratio 1.5, π = 0.5, exposure 1 and 100 subjects give the rows 3, 2.5 and
    // 250. The last uses the whole number of subjects, so a solved size of 99.2 also counts as
    // 100.
    return finite_rows({
        {"rate_one_unit_higher",
         i18n::render("kernel.regression-poisson.derived.rate_one_unit_higher",
                      "Event rate one unit above the reference"),
         std::exp(*beta1) * *base_rate},
        {"mean_rate",
         i18n::render("kernel.regression-poisson.derived.mean_rate",
                      "Event rate averaged over the covariate's distribution"),
         mean},
        {"expected_events",
         i18n::render("kernel.regression-poisson.derived.expected_events",
                      "Events expected in the study, N × t × mean rate"),
         mean * (exposure * arm_counts::whole_count(n->second))},
    });
}

std::vector<Reference> Poisson::references() const {
    return {
        {"gpower31",
         "Faul F, Erdfelder E, Buchner A, Lang A-G. G*Power 3.1 manual, §30: Z test — Poisson "
         "Regression."},
        {"signorini1991",
         "Signorini DF. Sample size for Poisson regression. Biometrika. 1991;78(2):446-450."},
        {"demidenko2007",
         "Demidenko E. Sample size determination for logistic regression revisited. Stat Med. "
         "2007;26(18):3385-3397."},
        {"lyles2007",
         "Lyles RH, Dod H-M, Ruzadudaon JM. A practical approach to computing power for "
         "generalized linear models with nominal, count, or ordinal responses. Stat Med. "
         "2007;26(7):1632-1648."},
    };
}

}  // namespace sorvelt::regression
