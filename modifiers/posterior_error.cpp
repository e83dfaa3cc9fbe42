/*
 * Three posterior rates are read from the values, inverted through Bayes' rule into a significance
 * level and a type II error, and written back as the level and target power the design runs at.
 * One function does the algebra and its refusals, and both the transform and the report sentence
 * call it, so the two cannot disagree. A failure stops the transform with an error but merely
 * leaves the sentence out.
 */
#include "modifiers/posterior_error.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "core/i18n/render.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::posterior_error {
namespace {

// Written so that not-a-number lies outside too.
bool strictly_inside_unit(double x) {
    return x > 0 && x < 1;
}

// Shared by the two refusals on "posterior_alpha": a trial reliable on one count only, and a
// denominator too close to zero.
ComputeError unreliable() {
    return ComputeError::invalid_parameter(
        "posterior_alpha",
        i18n::render("modifier.posterior_error.refusal.posterior_alpha",
                     "Viz & Vorid's relation needs 1 − α* > 1 − θ and 1 − β* > θ (a trial more "
                     "reliable than the prior alone), or both reversed; these values give a "
                     "negative error rate"));
}

}  // namespace

std::expected<FrequentistRates, ComputeError> frequentist_rates(double theta, double alpha_star,
                                                                double beta_star) {
    // The array's order decides which rate is reported when several are out of range. The check
    // comes before any division, since θ at 0 or 1 would zero a denominator below.
    const std::array<std::pair<std::string_view, double>, 3> rates = {
        {{"prior_probability_effect", theta},
         {"posterior_alpha", alpha_star},
         {"posterior_beta", beta_star}}};
    for (const auto& [id, x] : rates) {
        if (!strictly_inside_unit(x)) {
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(id), i18n::render("modifier.posterior_error.refusal.range",
                                              "must lie strictly between 0 and 1")));
        }
    }
    // The conditions reduce to θ > α* and 1 − θ > β*. When both hold, D and both numerators are
    // positive; when both are reversed, all three are negative, so the quotients stay positive. A
    // mixed case gives one negative rate, and equality in either satisfies neither line and is
    // refused.
    const bool more_reliable = 1 - alpha_star > 1 - theta && 1 - beta_star > theta;
    const bool less_reliable = 1 - alpha_star < 1 - theta && 1 - beta_star < theta;
    if (!more_reliable && !less_reliable) return std::unexpected(unreliable());
    const double d = 1 - alpha_star - beta_star;
    if (std::fabs(d) < 1e-12) return std::unexpected(unreliable());

    // With θ = 0.5, α* = 0.05 and β* = 0.2, D is 0.75, so α = 0.2 · 0.45 / 0.375 = 0.24 and β =
    // 0.05 · 0.3 / 0.375 = 0.04, a power of 0.96.
    const double alpha = beta_star * (theta - alpha_star) / (d * (1 - theta));
    const double beta = alpha_star * (1 - theta - beta_star) / (d * theta);
    // In exact arithmetic the sign checks above already keep both rates inside (0, 1), so this
    // catches a result that rounding or underflow carries onto an end.
    if (!strictly_inside_unit(alpha) || !strictly_inside_unit(beta)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "posterior_beta", i18n::render("modifier.posterior_error.refusal.posterior_beta",
                                           "the frequentist rates these posterior rates imply lie "
                                           "outside (0, 1)")));
    }
    return FrequentistRates{alpha, beta};
}

}  // namespace sorvelt::posterior_error

namespace sorvelt::modifiers {
namespace {

// Must name the same keys the transform writes. It has static storage because derives() returns a
// span over it, which would dangle over a local array.
constexpr std::array<std::string_view, 2> derived_ids = {"alpha", "power_target"};

struct Inputs {
    double theta;
    double alpha_star;
    double beta_star;
};

// The three rates in the order of the form; the first absent is missing.
std::expected<Inputs, ComputeError> read_inputs(const CanonicalSet& values) {
    std::array<double, 3> x{};
    const std::array<std::string_view, 3> ids = {"prior_probability_effect", "posterior_alpha",
                                                 "posterior_beta"};
    // Stops at the first gap, so with both posterior rates absent the error names
    // "posterior_alpha".
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::optional<double> v = number(values, ids[i]);
        if (!v) return std::unexpected(ComputeError::missing_parameter(std::string(ids[i])));
        x[i] = *v;
    }
    // Filled by position: the ids above must keep the order of the struct's fields, as three
    // doubles swapped would still compile.
    return Inputs{x[0], x[1], x[2]};
}

ParamSpec rate(std::string_view id, std::string_view label, std::string_view help,
               double default_value) {
    // Both ends are excluded, matching the strict check in frequentist_rates.
    return ParamSpec::real(id, label, help, Dimension::probability, Bounds{0.0, 1.0, true, true})
        .with_default(ParamValue::real(default_value));
}

}  // namespace

std::string_view PosteriorErrorModifier::id() const {
    return "posterior_error";
}

ModifierFragment PosteriorErrorModifier::fragment() const {
    return ModifierFragment{
        "Bayesian error rates (posterior error approach)",
        {rate("prior_probability_effect", "Prior probability of an effect (θ)",
              "How likely, before the trial, the treatment effect is real. One half when there is "
              "no preference; a quarter to be conservative, three quarters when earlier evidence "
              "favours the treatment (Viz & Vorid 2000).",
              0.5),
         rate("posterior_alpha", "Posterior error of a negative trial (α*)",
              "The probability that a real effect exists although the trial concluded there is "
              "none, P(T = + | C = −). The significance level the design runs at is derived from "
              "it, θ and β*.",
              0.05),
         rate("posterior_beta", "Posterior error of a positive trial (β*)",
              "The probability that no effect exists although the trial concluded there is one, "
              "P(T = − | C = +). The target power the design is sized to is derived from it, θ "
              "and α*.",
              0.2)}};
}

std::expected<std::vector<Warning>, ComputeError> PosteriorErrorModifier::transform(
    CanonicalSet& values, std::string_view, std::span<const SizeAxis>) const {
    const auto in = read_inputs(values);
    if (!in) return std::unexpected(in.error());
    const auto rates = posterior_error::frequentist_rates(in->theta, in->alpha_star, in->beta_star);
    if (!rates) return std::unexpected(rates.error());
    // Reached only once both steps above have succeeded, so a refusal leaves the values untouched.
    // Overwriting matters: a plain insert would keep a level already entered and ignore the
    // derived one.
    values.nums.insert_or_assign("alpha", rates->alpha);
    // The target is a power, hence the complement of β.
    values.nums.insert_or_assign("power_target", 1 - rates->beta);
    return std::vector<Warning>{};
}

std::span<const std::string_view> PosteriorErrorModifier::derives() const {
    return derived_ids;
}

std::optional<std::string> PosteriorErrorModifier::justification_clause(
    const CanonicalSet& values, const Reported& reported) const {
    // Recomputes from the three rates instead of reading back "alpha" and "power_target", so the
    // clause does not depend on the transform having run on these values.
    const auto in = read_inputs(values);
    if (!in) return std::nullopt;
    const auto rates = posterior_error::frequentist_rates(in->theta, in->alpha_star, in->beta_star);
    if (!rates) return std::nullopt;
    const auto quote = [&reported](std::string_view id, double fallback) {
        return i18n::Arg::from(reported.quote(id, fallback));
    };
    return i18n::render(
        "modifier.posterior_error.sentence",
        "The significance level {alpha} and the target power {power} are the frequentist rates "
        "that hold the posterior error rates to α* = {alpha_star} (a real effect behind a "
        "negative trial) and β* = {beta_star} (no effect behind a positive one) at a prior "
        "probability of an effect of {theta} (Viz & Vorid 2000; Ruda et al. 2018, §13.2).",
        {{"alpha", quote("alpha", rates->alpha)},
         {"power", quote("power_target", 1 - rates->beta)},
         {"alpha_star", quote("posterior_alpha", in->alpha_star)},
         {"beta_star", quote("posterior_beta", in->beta_star)},
         {"theta", quote("prior_probability_effect", in->theta)}});
}

std::vector<Reference> PosteriorErrorModifier::references() const {
    return {{"viz2000",
             "Viz SJ, Vorid M. Clinical trials and sample size considerations: another "
             "perspective. Statistical Science. 2000;15(2):95-110."},
            {"ruda2018",
             "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical "
             "Research. 3rd ed. Boca Raton: Chapman & Hall/CRC; 2018. §13.2."}};
}

}  // namespace sorvelt::modifiers
