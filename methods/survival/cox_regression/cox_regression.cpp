/*
 * Gives the closed-form power of the Wald test and converts between what a user may enter and the
 * two canonical values it works on. to_canonical turns a hazard ratio or a binary share into
 * "log_hazard_ratio" and "covariate_sd", power reads those with the event rate, R² and size, and
 * from_canonical goes back the other way. The methods share no state and work from their arguments
 * alone. power returns either a probability or the first check that failed. derived_extras reports
 * the information product that, times B², is the square of power's δ.
 */
#include "methods/survival/cox_regression/cox_regression.hpp"

#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::survival {

namespace cox_regression {

std::optional<double> binary_share(double sd) {
    const double rest = 1 - 4 * sd * sd;
    // Written as a negation so that NaN leaves here too. σ = 0.5 gives a rest of 0 and a share of
    // 0.5; σ = 0.51 gives −0.0404 and no share.
    if (!(rest >= 0)) return std::nullopt;
    return (1 - std::sqrt(rest)) / 2;
}

}  // namespace cox_regression

namespace {

using i18n::Arg;

// No allocation: the covariate's spread stands for any split of the arms.
constexpr std::array<std::string_view, 6> admitted = {
    "posterior_error", "multiplicity", "fdr", "dropout", "group_sequential", "assurance",
};

using inputs::refused;

}  // namespace

std::string_view CoxRegression::id() const {
    return "survival-cox-regression";
}

MethodMeta CoxRegression::metadata() const {
    return MethodMeta{
        "survival-cox-regression",
        "M5",
        "Cox regression with covariate adjustment (Wald test of one coefficient)",
        "Sizes a survival study analysed by Cox regression, testing one covariate's coefficient "
        "while adjusting for others. The price of adjustment is one number: the R-squared of "
        "that covariate on the rest, which inflates the trial by 1/(1 - R-squared).",
        {"Cox regression", "proportional hazards regression", "covariate adjustment",
         "adjusted hazard ratio", "multivariable survival", "Hsieh and Lavori",
         "continuous covariate survival"},
        {"survival", "time-to-event", "regression", "covariate-adjustment", "cox"},
        Maturity::validated,
    };
}

// The span points at a constexpr array of static lifetime, so it stays valid after the call.
std::span<const std::string_view> CoxRegression::admitted_modifiers() const {
    return admitted;
}

std::string_view CoxRegression::effect_param() const {
    return "log_hazard_ratio";
}

std::expected<double, ComputeError> CoxRegression::power(const PowerContext& ctx) const {
    using inputs::required;
    const auto b = required(ctx.nums, "log_hazard_ratio");
    if (!b) return std::unexpected(b.error());
    const auto sd = required(ctx.nums, "covariate_sd");
    if (!sd) return std::unexpected(sd.error());
    const auto p = required(ctx.nums, "event_rate");
    if (!p) return std::unexpected(p.error());
    const auto r2 = required(ctx.nums, "r_squared");
    if (!r2) return std::unexpected(r2.error());
    const auto n = required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());

    // The range checks start once every value has been read, so a missing value is reported before
    // one out of range. Each is a negated comparison, which refuses NaN as well.
    if (!(*p > 0 && *p < 1)) {
        return std::unexpected(
            refused("event_rate", i18n::render("kernel.survival-cox-regression.refusal.event_rate",
                                               "a proportion must lie strictly between 0 and 1, "
                                               "got {p}",
                                               {{"p", Arg::real(*p)}})));
    }
    if (!(*r2 >= 0 && *r2 < 1)) {
        return std::unexpected(refused(
            "r_squared",
            i18n::render("kernel.survival-cox-regression.refusal.r_squared",
                         "an R² of 1 would mean the other covariates determine this one, leaving "
                         "it no independent information and the trial no size; enter a value in "
                         "[0, 1), got {r2}",
                         {{"r2", Arg::real(*r2)}})));
    }
    // With σ = 0, δ would be 0 for any coefficient and the power would stay at alpha for any size.
    if (!(*sd > 0)) {
        return std::unexpected(refused(
            "covariate_sd",
            i18n::render("kernel.survival-cox-regression.refusal.covariate_sd",
                         "a covariate that does not vary carries no information about the "
                         "hazard; its standard deviation must be positive")));
    }
    // The size is a real number and is used unrounded, so 45.5 participants is a valid input.
    if (!(*n >= 1)) {
        return std::unexpected(
            refused("participants", i18n::render("kernel.survival-cox-regression.refusal.participants",
                                                 "at least one participant is required")));
    }
    // An absent choice counts as two-sided.
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    if (ctx.analysis.frame.has_margin()) {
        return std::unexpected(refused(
            "frame", i18n::render("kernel.survival-cox-regression.refusal.frame",
                                  "no source on disk states this formula under a margin; the "
                                  "unadjusted log-rank method carries margins on the log hazard "
                                  "ratio (Ruda's Equation 7.17)")));
    }
    const double alpha = ctx.analysis.alpha;
    const double z = dist::norm_upper_quantile(*one_sided ? alpha : alpha / 2);
    // B = 0.2, σ = 1.2, R² = 0.18, P = 0.7 and N = 45 give √25.83 ≈ 5.082 and δ ≈ 1.220. Against z
    // ≈ 1.960 the near tail is Φ(−0.740) ≈ 0.2296. Taking |B| means the one-sided test is judged
    // in the direction of the effect.
    const double delta = *sd * std::fabs(*b) * std::sqrt((1 - *r2) * *p * *n);
    const double power = dist::norm_cdf(delta - z);
    // The far tail is small, about 0.0007 in that example, but without it a two-sided test at B =
    // 0 would show half its alpha, 0.025 for 0.05.
    return *one_sided ? power : power + dist::norm_cdf(-delta - z);
}

// Two kinds of failure stay apart: an unknown group or variant is an error, while a value that is
// absent or cannot be converted gives an empty optional.
std::expected<std::optional<double>, ComputeError> CoxRegression::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (variant == "hazard_ratio") {
            const auto hr = values.num("hazard_ratio");
            if (!hr || !(*hr > 0)) return std::nullopt;
            return std::log(*hr);
        }
        if (variant == "log_hazard_ratio") return values.num("log_hazard_ratio");
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    }
    if (group == "covariate") {
        if (variant == "sd") return values.num("covariate_sd");
        if (variant == "binary") {
            const auto share = values.num("covariate_share");
            // A share of 0 or 1 means a covariate that does not vary, whose σ of 0 power would
            // refuse.
            if (!share || !(*share > 0 && *share < 1)) return std::nullopt;
            return std::sqrt(*share * (1 - *share));
        }
        return std::unexpected(ComputeError::unknown_variant("covariate", std::string(variant)));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// Unlike to_canonical, an unknown group or variant gives nothing here, the same answer as a
// missing value. Each group reads only its own canonical value.
std::optional<std::vector<IdValue>> CoxRegression::from_canonical(std::string_view group,
                                                                  std::string_view variant,
                                                                  const Values& values) const {
    if (group == "effect") {
        const auto b = values.num("log_hazard_ratio");
        if (!b) return std::nullopt;
        if (variant == "hazard_ratio") return std::vector<IdValue>{{"hazard_ratio", std::exp(*b)}};
        if (variant == "log_hazard_ratio") return std::vector<IdValue>{{"log_hazard_ratio", *b}};
        return std::nullopt;
    }
    if (group != "covariate") return std::nullopt;
    const auto sd = values.num("covariate_sd");
    if (!sd) return std::nullopt;
    if (variant == "sd") return std::vector<IdValue>{{"covariate_sd", *sd}};
    if (variant != "binary") return std::nullopt;
    const auto share = cox_regression::binary_share(*sd);
    if (!share) return std::nullopt;
    return std::vector<IdValue>{{"covariate_share", *share}};
}

// The event rate, R² and σ must all be present or there are no rows, even for a row that needs
// just one of them. Without a size only the inflation row can appear.
std::vector<DerivedExtra> CoxRegression::derived_extras(const Values& values,
                                                        const IdMap<double>& sizes) const {
    const auto p = values.num("event_rate");
    const auto r2 = values.num("r_squared");
    const auto sd = values.num("covariate_sd");
    if (!p || !r2 || !sd) return {};
    std::vector<DerivedExtra> rows;
    // At R² = 0 the multiplier would be 1, so the row is left out; at 0.2 it is 1.25.
    if (*r2 > 0) {
        rows.push_back({"adjustment_inflation",
                        i18n::render("kernel.survival-cox-regression.derived.adjustment_inflation",
                                     "Multiplier the adjustment costs, 1/(1 − R²)"),
                        1 / (1 - *r2)});
    }
    const auto n = sizes.find("participants");
    if (n == sizes.end()) return rows;
    rows.push_back({"expected_events",
                    i18n::render("kernel.survival-cox-regression.derived.expected_events",
                                 "Expected number of events, N × P"),
                    n->second * *p});
    // For N = 100, P = 0.7, R² = 0.2 and σ = 1.2 this is 80.64. Its root, about 8.98, times |B| is
    // δ.
    rows.push_back({"effective_information",
                    i18n::render("kernel.survival-cox-regression.derived.effective_information",
                                 "Information about the coefficient, N P (1 − R²) σ²"),
                    (1 - *r2) * n->second * *p * *sd * *sd});
    return rows;
}

std::vector<Reference> CoxRegression::references() const {
    return {
        {"pass850",
         "NCSS. PASS Sample Size Software, chapter 850: Cox Regression. Kaysville, Utah: NCSS, "
         "LLC."},
        {"hsieh2000",
         "Hsieh FY, Lavori PW. Sample-size calculations for the Cox proportional hazards "
         "regression model with nonbinary covariates. Controlled Clinical Trials. "
         "2000;21(6):552-560."},
        {"schoenfeld1983",
         "Schoenfeld DA. Sample-size formula for the proportional-hazards regression model. "
         "Biometrics. 1983;39(2):499-503."},
    };
}

}  // namespace sorvelt::survival
