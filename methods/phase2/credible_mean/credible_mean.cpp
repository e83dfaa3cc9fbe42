/*
 * Answers the questions a caller asks about sizing a study by the credible interval of a normal
 * mean: what it is called, how wide the interval is, what to warn about and which derived rows to
 * show. The interval arithmetic lies in credible_mean_design; the code here passes the context on
 * to it, or takes the prior-only half-width from it and compares that with the target. Settings
 * arrive as string ids with a fallback for an absent choice, and a missing input leads to an empty
 * list rather than an error. The methods keep nothing between calls, so they can be called in any
 * order.
 */
#include "methods/phase2/credible_mean/credible_mean.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/shared/admitted_modifiers.hpp"

namespace sorvelt::phase2 {
namespace {

using i18n::Arg;

// The message keys below spell this id out again inside their literals, so a change here does not
// carry over to them.
constexpr std::string_view method_id = "bayesian-mean-credible-interval";

}  // namespace

std::string_view BayesianCredibleMean::id() const {
    return method_id;
}

MethodMeta BayesianCredibleMean::metadata() const {
    return MethodMeta{
        std::string(method_id),
        "M14",
        "One mean to a posterior credible interval (ACC, ALC, WOC)",
        "Sizes a single-group study so that the Bayesian credible interval for a normal mean has "
        "a stated half-width, under a conjugate prior that counts as n₀ observations: with the "
        "precision known, Adcock's formula, where the prior's n₀ is taken off the frequentist "
        "size; with it unknown, Joseph & Bélisle's average coverage, average length or worst "
        "outcome criterion on a gamma prior for the precision; and, by their mixed approach, a "
        "study that plans with the prior and reports the data's own confidence interval.",
        {"Bayesian sample size", "credible interval", "posterior interval",
         "average coverage criterion", "ACC", "Adcock", "Joseph and Belisle",
         "average length criterion", "ALC", "worst outcome criterion", "WOC",
         "mixed Bayesian-likelihood", "MBL"},
        {"bayesian", "means", "precision", "one-sample"},
        Maturity::validated,
    };
}

std::span<const std::string_view> BayesianCredibleMean::admitted_modifiers() const {
    return admitted::dropout_only;
}

std::string_view BayesianCredibleMean::effect_param() const {
    return "prior_n0";
}

// Refuses whatever the context holds, since there is no hypothesis test whose power could be
// computed; half_width is the quantity this design can give.
std::expected<double, ComputeError> BayesianCredibleMean::power(const PowerContext&) const {
    return std::unexpected(ComputeError::unsupported_target(
        std::string(method_id), std::string(target_name(InferenceTarget::power)),
        i18n::render("kernel.bayesian-mean-credible-interval.refusal.power",
                     "a credible-interval design estimates a mean and runs no test to have "
                     "power")));
}

std::expected<double, ComputeError> BayesianCredibleMean::half_width(
    const PowerContext& ctx) const {
    return credible_mean_design::half_width(ctx);
}

// Warns when the prior by itself already meets the half-width target. With a prior half-width of
// 1.8 and a target of 2.0 the warning appears; with a target of 1.5 the list is empty.
std::vector<Warning> BayesianCredibleMean::warnings(const PowerContext& ctx) const {
    const double alpha = ctx.analysis.alpha;
    const auto prior = credible_mean_design::prior_alone(ctx.nums, ctx.choices, alpha);
    const auto target = ctx.nums.find("half_width_target");
    // Written as a negated <= so that a NaN on either side also ends without a warning, while
    // equality still warns.
    if (!prior || target == ctx.nums.end() || !(*prior <= target->second)) return {};
    const auto n = ctx.sizes.find(credible_mean_design::axis);
    // Either clause has to run on into "the smallest study" in the warning's sentence, so its verb
    // belongs to the clause: "the size shown is" or "the 12 participants shown are".
    const std::string size =
        n == ctx.sizes.end()
            ? i18n::render("kernel.bayesian-mean-credible-interval.clause.size_shown",
                           "the size shown is")
            : i18n::render("kernel.bayesian-mean-credible-interval.clause.participants_shown",
                           "the {n} participant{n||s} shown are", {{"n", Arg::num(n->second)}});
    std::string why;
    // At a size of 2 the floor of two participants already accounts for the answer, so the reason
    // is given just for larger sizes. The fallbacks stand for an unknown precision and the average
    // coverage criterion.
    if (ctx.choice("precision", "unknown") != "known" && ctx.choice("criterion", "acc") == "woc" &&
        n != ctx.sizes.end() && n->second > 2.0) {
        // Starts with its own colon because the template puts {why} straight after the last word;
        // left empty, it adds nothing to the sentence.
        why = i18n::render("kernel.bayesian-mean-credible-interval.clause.why_worst",
                           ": a smaller study's least favourable data would widen the interval "
                           "beyond the prior's");
    }
    return {Warning::about(
        "prior_alone_meets_target", "prior_n0",
        i18n::render("kernel.bayesian-mean-credible-interval.warning.prior_alone_meets_target",
                     "The prior alone, worth {n0} observation{n0||s}, already gives the {level}% "
                     "credible interval a half-width of {prior}, no wider than the {target} asked "
                     "for, so no data are needed to meet the target; {size} the smallest study of "
                     "at least two that still meets it once its data are analysed{why}",
                     {{"n0", Arg::num(ctx.nums.at("prior_n0"))},
                      {"level", Arg::num((1.0 - alpha) * 100.0)},
                      {"prior", Arg::num(*prior)},
                      {"target", Arg::num(target->second)},
                      {"size", Arg::from(size)},
                      {"why", Arg::from(why)}}))};
}

std::vector<DerivedExtra> BayesianCredibleMean::derived_extras(const Values& values,
                                                               const IdMap<double>& sizes) const {
    std::vector<DerivedExtra> rows;
    if (values.choice("precision", "unknown") != "known") {
        const auto shape = values.num("prior_shape");
        const auto rate = values.num("prior_rate");
        // Without a positive shape and rate no row is returned at all, not even the posterior
        // weight; the negated comparisons turn NaN away too.
        if (!shape || !rate || !(*shape > 0.0) || !(*rate > 0.0)) return {};
        const double mean_precision = *shape / *rate;
        rows.push_back(
            {"prior_mean_precision",
             i18n::render("kernel.bayesian-mean-credible-interval.derived.prior_mean_precision",
                          "Prior mean precision, v/β"),
             mean_precision});
        // A shape of 2 and a rate of 8 give a mean precision of 0.25, hence a standard deviation
        // of 1/√0.25 = 2.
        rows.push_back(
            {"prior_sd_implied",
             i18n::render("kernel.bayesian-mean-credible-interval.derived.prior_sd_implied",
                          "Standard deviation the prior's mean precision implies, "
                          "√(β/v)"),
             1.0 / std::sqrt(mean_precision)});
    } else if (!values.num("sd")) {
        return {};
    }
    const auto n0 = values.num("prior_n0");
    const auto n = sizes.find(credible_mean_design::axis);
    // The mixed approach reports the data's own interval, so a count that includes the prior's
    // observations would not describe it. Otherwise a prior worth 10 and a size of 30 show 40.
    if (values.choice("approach", "fully_bayesian") != "mixed" && n0 && n != sizes.end()) {
        rows.push_back(
            {"posterior_weight",
             i18n::render("kernel.bayesian-mean-credible-interval.derived.posterior_weight",
                          "Observations the posterior rests on, n + n₀"),
             *n0 + n->second});
    }
    return rows;
}

std::vector<Reference> BayesianCredibleMean::references() const {
    return {
        {"ruda2018",
         "Ruda, S.-C., Vodi, J., Vazu, H. & Zodovazozo, Y. (2018). Sample Size Calculations in "
         "Clinical Research, 3rd ed., §13.1. Chapman & Hall/CRC."},
        {"joseph1997",
         "Joseph, L. & Bélisle, P. (1997). Bayesian sample size determination for normal means "
         "and differences between normal means. The Statistician 46, 209–226."},
        {"adcock1988",
         "Adcock, C.J. (1988). A Bayesian approach to calculating sample sizes. The Statistician "
         "37, 433–439."},
    };
}

}  // namespace sorvelt::phase2
