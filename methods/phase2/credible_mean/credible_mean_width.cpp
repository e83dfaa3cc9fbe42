// The credible-interval mean's half-width at a size: the closed forms of the
// known precision and of the fully Bayesian average coverage, the average
// length and worst outcome forms of both approaches, and the mixed
// approach's average coverage solved over its quadrature.

#include <cmath>
#include <cstddef>
#include <string>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/solver/brent.hpp"
#include "methods/phase2/credible_mean/credible_mean.hpp"
#include "methods/phase2/credible_mean_nodes.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::phase2::credible_mean_design {
namespace {

using i18n::Arg;

// Picks which property of the data-dependent interval is held to the target: coverage on average
// (acc), length on average (alc), or the length in the worst data sets up to a chosen probability
// (woc). With a known precision the half-width does not depend on the data, and half_width never
// reads the criterion.
enum class Criterion { acc, alc, woc };

// Text other than "alc" or "woc" falls through to acc, the same criterion half_width uses when no
// choice is made.
Criterion criterion_of(std::string_view choice) {
    if (choice == "alc") return Criterion::alc;
    if (choice == "woc") return Criterion::woc;
    return Criterion::acc;
}

// Shape and rate share one message, so the id is what tells the reader which of the two was
// refused.
ComputeError gamma_refusal(std::string_view id) {
    return inputs::refused(
        id, i18n::render("kernel.bayesian-mean-credible-interval.refusal.prior_gamma",
                         "the gamma prior's shape and rate must be positive"));
}

// The mixed approach's average coverage of x̄ ± h, over the prior predictive
// law of √n/s, equal to 1 − α.
std::expected<double, ComputeError> mixed_coverage_half_width(double n, double shape, double rate,
                                                              double alpha) {
    // The nodes do not depend on h, so they are built once and reused by each evaluation of the
    // root search. Each node is a value of √n/s, which makes node · h the t statistic of the
    // half-width h.
    const std::vector<dist::QuadraturePoint> nodes = credible_mean::mixed_nodes(n, shape, rate);
    const double df = n - 1.0;
    const double goal = 1.0 - alpha;
    // The t laws of the nodes four at a time (their fractions together),
    // summed in the nodes' order.
    const auto shortfall = [&](double h) {
        double coverage = 0.0;
        std::size_t k = 0;
        for (; k + 4 <= nodes.size(); k += 4) {
            const double t[4] = {nodes[k].node * h, nodes[k + 1].node * h, nodes[k + 2].node * h,
                                 nodes[k + 3].node * h};
            double cdf[4];
            dist::t_cdf4(t, df, cdf);
            for (std::size_t lane = 0; lane < 4; ++lane)
                coverage += nodes[k + lane].weight * (2.0 * cdf[lane] - 1.0);
        }
        // Takes the nodes left over when the count is not a multiple of four; a rule of 96 points
        // leaves none.
        for (; k < nodes.size(); ++k)
            coverage += nodes[k].weight * (2.0 * dist::t_cdf(nodes[k].node * h, df) - 1.0);
        return coverage - goal;
    };
    // The t half-width with the precision set to its prior mean shape/rate. It serves as both the
    // first guess and the unit of the search.
    const double first = dist::t_upper_quantile(alpha / 2.0, df) * std::sqrt(rate / (shape * n));
    double lo = 0.0;
    double hi = first;
    bool reached = false;
    // Doubles hi until the coverage reaches the goal, while lo trails at the last width that fell
    // short, so the root stays between them. If first is too narrow and twice it is enough, the
    // bracket is [first, 2·first]. If first is already enough, lo stays 0, where the coverage is
    // 0. A NaN coverage fails the comparison and ends in the refusal below.
    for (int k = 0; k <= 200; ++k) {
        if (shortfall(hi) >= 0.0) {
            reached = true;
            break;
        }
        lo = hi;
        hi *= 2.0;
    }
    if (!reached) {
        return std::unexpected(ComputeError::no_solution(
            "precision",
            i18n::render("kernel.bayesian-mean-credible-interval.refusal.coverage",
                         "the mixed approach's average coverage did not reach 1 − α")));
    }
    // A failed check at either end is handed back as the error before Brent starts on the bracket.
    for (const double end : {lo, hi}) {
        const auto checked = solver::finite("precision", shortfall(end), end);
        if (!checked) return std::unexpected(checked.error());
    }
    // Solved for h as a multiple of the t interval's half-width: the ends are
    // that half-width times powers of two, and Brent's 1e-9 is then relative
    // to it whatever the outcome's unit, not 1e-9 of that unit.
    const auto shortfall_of_multiple = [&](double u) { return shortfall(u * first); };
    const auto multiple = solver::brent(shortfall_of_multiple, "precision", lo / first, hi / first);
    if (!multiple) return std::unexpected(multiple.error());
    return *multiple * first;
}

}  // namespace

// The checks run in a fixed order, and the first failure is the one reported. prior_n0 is required
// and checked even under the mixed approach, whose formulas do not use it. The size is read after
// the other inputs, so a missing size shows up only once they are accepted.
std::expected<double, ComputeError> half_width(const PowerContext& ctx) {
    const auto n0 = inputs::required(ctx.nums, "prior_n0");
    if (!n0) return n0;
    if (*n0 < 0.0) {
        return std::unexpected(inputs::refused(
            "prior_n0", i18n::render("kernel.bayesian-mean-credible-interval.refusal.prior_n0",
                                     "the prior's weight cannot be negative")));
    }
    const double alpha = ctx.analysis.alpha;
    // Written as a negated range so that a NaN α is refused as well.
    if (!(alpha > 0.0 && alpha < 1.0)) {
        return std::unexpected(inputs::refused(
            "alpha", i18n::render("kernel.bayesian-mean-credible-interval.refusal.alpha",
                                  "the credible level 1 − α needs α strictly between 0 and 1")));
    }
    const bool mixed = ctx.choice("approach", "fully_bayesian") == "mixed";
    const bool known = ctx.choice("precision", "unknown") == "known";
    if (known) {
        const auto sd = inputs::required(ctx.nums, "sd");
        if (!sd) return sd;
        if (!(*sd > 0.0)) {
            return std::unexpected(inputs::refused(
                "sd", i18n::render("kernel.bayesian-mean-credible-interval.refusal.sd",
                                   "the standard deviation must be positive")));
        }
        const auto n = inputs::required(ctx.sizes, axis);
        if (!n) return n;
        // The mixed approach leaves the prior out of the analysis, so only the n observations
        // count. With sd 1 and α 0.05, n₀ = 40 and n = 345 give 1.96/√385 ≈ 0.0999; under the
        // mixed approach n itself must be 385 for that width.
        const double prior = mixed ? 0.0 : *n0;
        return dist::norm_upper_quantile(alpha / 2.0) / std::sqrt((prior + *n) / (*sd * *sd));
    }
    const auto shape = inputs::required(ctx.nums, "prior_shape");
    if (!shape) return shape;
    const auto rate = inputs::required(ctx.nums, "prior_rate");
    if (!rate) return rate;
    // Both values are read before either sign is checked, so a missing rate is reported ahead of a
    // bad shape. When both are out of range, the shape is named.
    if (!(*shape > 0.0)) return std::unexpected(gamma_refusal("prior_shape"));
    if (!(*rate > 0.0)) return std::unexpected(gamma_refusal("prior_rate"));
    const Criterion criterion = criterion_of(ctx.choice("criterion", "acc"));
    double woc_level = 0.0;
    // Both average length formulas take ln Γ(v − 1/2), whose argument must be positive, so a shape
    // of exactly 1/2 is refused too.
    if (criterion == Criterion::alc && !(*shape > 0.5)) {
        return std::unexpected(inputs::refused(
            "prior_shape",
            i18n::render("kernel.bayesian-mean-credible-interval.refusal.prior_shape",
                         "the average length criterion needs a prior shape above 1/2: below it the "
                         "interval's average length is infinite (Joseph & Bélisle relation "
                         "{relation})",
                         {{"relation", Arg::integer(mixed ? 11 : 8)}})));
    }
    if (criterion == Criterion::woc) {
        const auto w = inputs::required(ctx.nums, "woc_level");
        if (!w) return w;
        if (!(*w > 0.0 && *w < 1.0)) {
            return std::unexpected(inputs::refused(
                "woc_level",
                i18n::render("kernel.bayesian-mean-credible-interval.refusal.woc_level",
                             "the worst outcome criterion's level is a probability strictly "
                             "between 0 and 1: at 1 every data set counts and no size is enough "
                             "(Joseph & Bélisle §3.2.3)")));
        }
        woc_level = *w;
    }
    const auto size = inputs::required(ctx.sizes, axis);
    if (!size) return size;
    const double n = *size;
    const double v = *shape;
    const double beta = *rate;
    if (!mixed) {
        // The 2v degrees of freedom do not grow with n; the size acts only through n₀ + n. With v
        // = β = 2, n₀ = 10, n = 100 and α = 0.01 the result is 4.604/√110 ≈ 0.439.
        if (criterion == Criterion::acc) {
            // The prior's mean precision v/β stands in for λ.
            return dist::t_upper_quantile(alpha / 2.0, 2.0 * v) / std::sqrt(v / beta * (*n0 + n));
        }
        // Here the data add to the degrees of freedom: v = 2 and n = 20 give d = 24, and with β =
        // 2 and n₀ = 10, s2 is 4/(30·24) ≈ 0.0056.
        const double d = 2.0 * v + n;
        const double t1 = dist::t_upper_quantile(alpha / 2.0, d);
        const double s2 = 2.0 * beta / ((*n0 + n) * d);
        if (criterion == Criterion::alc) {
            // The gamma ratio is formed from logarithms because Γ itself overflows a double once
            // its argument passes about 171, which d/2 does at a few hundred participants.
            return t1 * std::sqrt(s2) *
                   std::exp(dist::ln_gamma(d / 2.0) + dist::ln_gamma((2.0 * v - 1.0) / 2.0) -
                            dist::ln_gamma((d - 1.0) / 2.0) - dist::ln_gamma(v));
        }
        return t1 * std::sqrt(s2 * (1.0 + n / (2.0 * v) * dist::f_quantile(woc_level, n, 2.0 * v)));
    }
    // Guards the n − 1 degrees of freedom and the divisions by n(n − 1) below. The fully Bayesian
    // forms have already returned, so a single participant is refused only under the mixed
    // approach.
    if (!(n - 1.0 > 0.0)) {
        return std::unexpected(inputs::refused(
            axis, i18n::render("kernel.bayesian-mean-credible-interval.refusal.participants",
                               "the mixed approach's t interval needs two observations to have "
                               "a width")));
    }
    if (criterion == Criterion::acc) return mixed_coverage_half_width(n, v, beta, alpha);
    const double t1 = dist::t_upper_quantile(alpha / 2.0, n - 1.0);
    if (criterion == Criterion::alc) {
        // v − 0.5 is positive here because the shape was checked for this criterion above.
        return t1 * std::sqrt(2.0 * beta / (n * (n - 1.0))) *
               std::exp(dist::ln_gamma(n / 2.0) - dist::ln_gamma((n - 1.0) / 2.0) +
                        dist::ln_gamma(v - 0.5) - dist::ln_gamma(v));
    }
    // Cw = 1 − Bw, from the other tail.
    const double bw = dist::beta_quantile_reg(woc_level, (n - 1.0) / 2.0, v);
    // Swapping the two beta parameters mirrors the law, so this upper quantile equals 1 − bw
    // without the subtraction. With bw within 1e-12 of 1, subtracting would keep only about four
    // digits.
    const double cw = dist::beta_upper_quantile_reg(woc_level, v, (n - 1.0) / 2.0);
    return t1 * std::sqrt(2.0 * beta * bw / (n * (n - 1.0) * cw));
}

// The half-width at n = 0, from the prior alone. Inputs that cannot give one yield nullopt and no
// refusal text. The mixed approach has no such width, since its analysis ignores the prior.
std::optional<double> prior_alone(const IdMap<double>& nums, const IdMap<std::string>& choices,
                                  double alpha) {
    // The view returned points into choices or at the fallback, so it must not outlive either. The
    // fallbacks match those of half_width.
    const auto chosen = [&](std::string_view id, std::string_view fallback) -> std::string_view {
        const auto it = choices.find(id);
        return it == choices.end() ? fallback : std::string_view(it->second);
    };
    if (chosen("approach", "fully_bayesian") == "mixed") return std::nullopt;
    if (!(alpha > 0.0 && alpha < 1.0)) return std::nullopt;
    const auto n0 = nums.find("prior_n0");
    // Stricter than half_width, which accepts n₀ = 0: here √n₀ is the divisor.
    if (n0 == nums.end() || !(n0->second > 0.0)) return std::nullopt;
    if (chosen("precision", "unknown") == "known") {
        const auto sd = nums.find("sd");
        if (sd == nums.end() || !(sd->second > 0.0)) return std::nullopt;
        // With sd 1, n₀ = 400 and α = 0.05 this is 1.96/20 ≈ 0.098.
        return sd->second * dist::norm_upper_quantile(alpha / 2.0) / std::sqrt(n0->second);
    }
    const auto shape = nums.find("prior_shape");
    const auto rate = nums.find("prior_rate");
    if (shape == nums.end() || rate == nums.end() || !(shape->second > 0.0) ||
        !(rate->second > 0.0))
        return std::nullopt;
    // The average coverage form with n = 0, used whatever the criterion. With v = β = 2, n₀ = 400
    // and α = 0.05 it is 2.776/20 ≈ 0.139.
    return dist::t_upper_quantile(alpha / 2.0, 2.0 * shape->second) *
           std::sqrt(rate->second / (n0->second * shape->second));
}

}  // namespace sorvelt::phase2::credible_mean_design
