/*
 * Describes how a model's linear predictor is distributed in a population and turns that into
 * weighted nodes over which risks are integrated. A predictor takes one of three forms: a normal,
 * the logit of a beta-distributed risk, or a mixture of two normals derived from a C-statistic.
 * Each form supplies a density and a finite support, from which the quadrature is built. The
 * weights already contain the density, so the mean-risk solver and the information are plain sums
 * over the nodes. Building the C-statistic form itself runs the solver on a centred mixture, and
 * inputs that cannot be met come back as refusals.
 */
#include "methods/prediction/linear_predictor.hpp"

#include <algorithm>

#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::prediction {
namespace {

using i18n::Arg;

constexpr double root_2pi = 2.5066282746310002;

// Equal panels of the 64-point rule covering [lo, hi].
Quadrature panels_over(const std::function<double(double)>& f, double lo, double hi, int k) {
    // The rule lives on [−1, 1]; each node is moved to its panel by centre + node · h/2, and its
    // weight is scaled by the same h/2.
    const auto& rule = dist::gauss_legendre_64();
    const double h = (hi - lo) / k;
    Quadrature q;
    q.x.reserve(static_cast<std::size_t>(k) * rule.nodes.size());
    q.w.reserve(q.x.capacity());
    for (int j = 0; j < k; ++j) {
        const double centre = lo + j * h + h / 2;
        for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
            const double x = centre + rule.nodes[i] * h / 2;
            q.x.push_back(x);
            // The density is folded into the weight, so the integral of g times f is the sum of w
            // · g(x). Callers must not multiply by the density again.
            q.w.push_back(rule.weights[i] * h / 2 * f(x));
        }
    }
    return q;
}

// ln(1 + e^x) without overflow.
double softplus(double x) {
    // Uses ln(1 + e^x) = max(x, 0) + ln(1 + e^(−|x|)), whose exponent is never positive. At x =
    // 1000 this gives 1000, where e^1000 would be infinite.
    return std::max(x, 0.0) + std::log1p(std::exp(-std::fabs(x)));
}

double normal_density(double x, double mean, double sd) {
    const double z = (x - mean) / sd;
    return std::exp(-0.5 * z * z) / (root_2pi * sd);
}

}  // namespace

// The returned function captures its parameters by value, so it stays valid after the predictor is
// gone.
std::function<double(double)> LinearPredictor::density() const {
    return std::visit(
        [](const auto& f) -> std::function<double(double)> {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, Normal>) {
                return [mean = f.mean, sd = f.sd](double x) { return normal_density(x, mean, sd); };
            } else if constexpr (std::is_same_v<F, BetaRisk>) {
                // With risk p = expit(x), changing variable multiplies the beta density by p(1 −
                // p), which turns the exponents a − 1 and b − 1 into a and b. The density is
                // formed on the log scale so that large shapes neither overflow nor underflow on
                // the way; ln B(a, b) is computed once, outside the returned function.
                const double a = f.alpha;
                const double b = f.beta;
                const double ln_b = dist::ln_beta(a, b);
                return [a, b, ln_b](double x) {
                    return std::exp(a * x - (a + b) * softplus(x) - ln_b);
                };
            } else {
                // Events, with weight p, are centred at m + v and non-events at m; both have the
                // variance v, which is also the distance between their means.
                const double s = std::sqrt(f.variance);
                return [m = f.mean, v = f.variance, p = f.proportion, s](double x) {
                    return p * normal_density(x, m + v, s) + (1 - p) * normal_density(x, m, s);
                };
            }
        },
        form_);
}

// Gives the finite ends that replace the infinite range, and the scale on which the density
// varies, from which the number of panels follows. Eight SDs leave about 1e-15 of a normal
// outside.
Support LinearPredictor::support() const {
    return std::visit(
        [](const auto& f) -> Support {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, Normal>) {
                return {f.mean - 8 * f.sd, f.mean + 8 * f.sd, f.sd};
            } else if constexpr (std::is_same_v<F, BetaRisk>) {
                // Riley's ends ±40 over the shapes miss concentrated shapes
                // (Beta(20, 200) lies mostly below −40/20): the support also
                // reaches eight log-scale SDs around the logit c of a/b, and
                // the exponential tails e^(a(x − c)) below and e^(−b(x − c))
                // above to 1 + 30 over the shape from c, which eight SDs
                // miss when one shape is small beside the other (they would
                // leave out 3.8e-7 of Beta(5, 1000)).
                const double a = f.alpha;
                const double b = f.beta;
                const double c = std::log(a / b);
                const double s = std::sqrt(1 / a + 1 / b);
                // For Beta(20, 200), c is −2.303 and s is 0.2345. The lower candidates are −2,
                // −4.18 and −4.80, and the upper ones 0.2, −0.43 and −1.15, so the support is
                // [−4.80, 0.2].
                return {std::min({-40 / a, c - 8 * s, c - 1 - 30 / a}),
                        std::max({40 / b, c + 8 * s, c + 1 + 30 / b}), s};
            } else {
                const double s = std::sqrt(f.variance);
                // The lower end is measured from the non-events' mean and the upper from the
                // events' mean, which lies higher by the variance.
                return {f.mean - 8 * s, f.mean + f.variance + 8 * s, s};
            }
        },
        form_);
}

int LinearPredictor::panels() const {
    // The normals' counts are written out: the rounded ends would otherwise
    // make 32 into 33 now and then.
    if (std::holds_alternative<Normal>(form_)) return 32;
    if (const auto* two = std::get_if<TwoNormal>(&form_)) {
        // Two panels per SD over a width of v + 16s gives 2s + 32: a variance of 4 takes 36
        // panels. The cap of 512 bounds the work for very large variances.
        return saturate_cast<int>(std::min(512.0, std::ceil(2 * std::sqrt(two->variance) + 32)));
    }
    const Support s = support();
    // Again two panels per unit of scale, held between 8 and 512. Beta(20, 200) spans 5.00 at a
    // scale of 0.2345, which makes 43.
    return saturate_cast<int>(std::clamp(std::ceil(2 * (s.hi - s.lo) / s.scale), 8.0, 512.0));
}

Quadrature LinearPredictor::nodes() const {
    const Support s = support();
    // Written as a negation so that NaN ends, as well as an empty range, give no nodes.
    if (!(s.hi > s.lo)) return {};
    return panels_over(density(), s.lo, s.hi, panels());
}

// Nodes for the part of the distribution above c. A NaN or a c below the support gives the whole
// of it, and a c at or past the upper end gives no nodes. Starting a panel exactly at c keeps the
// cut from falling inside one, where the rule would lose accuracy.
Quadrature LinearPredictor::nodes_above(double c) const {
    const Support s = support();
    const double start = std::isnan(c) ? s.lo : std::max(c, s.lo);
    if (!(s.hi > start)) return {};
    const double width = (s.hi - s.lo) / panels();
    // Keeps the panels no wider than those of the full range: a normal cut at its mean needs about
    // 16 of its 32. At least one panel is used however short the remainder.
    const int k = std::max(1, saturate_cast<int>(std::ceil((s.hi - start) / width)));
    return panels_over(density(), start, s.hi, k);
}

// Finds the theta at which the weighted mean of expit(theta + slope · x) equals phi, by Newton
// steps kept inside a bracket. The mean rises with theta, so the sign of the difference tells
// which end to move. It does not report failure: when the root lies outside −40 to 40 it returns
// the nearest point reached, and callers must compare mean_risk with phi.
MeanRiskRoot solve_mean_risk(const Quadrature& nodes, double slope, double phi, double start) {
    // Returns the mean risk and its derivative in theta from one pass over the nodes.
    const auto at = [&](double theta) {
        double e = 0;
        double d = 0;
        for (std::size_t i = 0; i < nodes.x.size(); ++i) {
            const double u = theta + slope * nodes.x[i];
            e += nodes.w[i] * expit(u);
            d += nodes.w[i] * logistic_weight(u);
        }
        return std::pair{e, d};
    };
    double lo = -40;
    double hi = 40;
    double theta = start;
    for (int step = 0; step < 60; ++step) {
        const auto [e, d] = at(theta);
        const double diff = e - phi;
        if (std::fabs(diff) < 1e-15) return {theta, e};
        if (diff < 0) {
            lo = theta;
        } else {
            hi = theta;
        }
        const double newton = theta - diff / d;
        // A Newton step is taken only when it is finite and lands strictly inside the bracket. Far
        // out, where the derivative is close to 0, it would jump away, and halving the bracket
        // still makes progress.
        const double next =
            std::isfinite(newton) && newton > lo && newton < hi ? newton : (lo + hi) / 2;
        // The mean is evaluated again at the point returned, so that the two fields of the result
        // belong together.
        if (std::fabs(next - theta) < 1e-13) return {next, at(next).first};
        theta = next;
    }
    return {theta, at(theta).first};
}

// The calibration intercept that keeps the mean risk at phi once the predictor is multiplied by
// the slope. A slope of 1 returns 0 without looking at the nodes, which relies on phi being their
// own mean risk.
std::expected<double, ComputeError> intercept_for(const Quadrature& nodes, double slope,
                                                  double phi) {
    if (std::fabs(slope - 1) < 1e-12) return 0.0;
    const MeanRiskRoot root = solve_mean_risk(nodes, slope, phi, 0);
    // The tolerance is relative to phi, so a rare outcome is held as closely as a common one: at
    // phi = 0.01 the mean must agree within 1e-11.
    if (std::fabs(root.mean_risk - phi) > 1e-9 * phi) {
        return std::unexpected(inputs::refused(
            "calibration_slope",
            i18n::render("kernel.prediction-validation-binary.refusal.intercept_unreached",
                         "no calibration intercept between −40 and 40 keeps the outcome "
                         "proportion at {phi} under a slope of {slope}: the nearest gives "
                         "{reached}",
                         {{"phi", Arg::num(phi)},
                          {"slope", Arg::num(slope)},
                          {"reached", Arg::num(root.mean_risk)}})));
    }
    return root.theta;
}

// Sums the logistic weight times 1, x and x² to give the three distinct entries of the symmetric
// information matrix for an intercept alpha and a slope beta. The nodes carry the population
// density, so the entries are averages per participant.
Information information(const Quadrature& nodes, double alpha, double beta) {
    Information info{0, 0, 0};
    for (std::size_t i = 0; i < nodes.x.size(); ++i) {
        const double x = nodes.x[i];
        const double w = nodes.w[i] * logistic_weight(alpha + beta * x);
        info.alpha += w;
        info.alpha_beta += x * w;
        info.beta += x * x * w;
    }
    return info;
}

std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view id) {
    return inputs::required(nums, id);
}

std::expected<double, ComputeError> positive(std::string_view id, double x) {
    // The finiteness test turns away +∞, which the comparison alone would accept; NaN fails both.
    if (std::isfinite(x) && x > 0) return x;
    return std::unexpected(inputs::refused(
        id,
        i18n::render("kernel.prediction-validation-binary.refusal.positive", "must be positive")));
}

std::expected<double, ComputeError> unit(std::string_view id, double x) {
    // NaN fails both comparisons and is refused along with 0 and 1.
    if (x > 0 && x < 1) return x;
    return std::unexpected(
        inputs::refused(id, i18n::render("kernel.prediction-validation-binary.refusal.unit",
                                         "must lie strictly between 0 and 1")));
}

namespace {

// Both inputs must be present before the SD is checked, so a missing SD is reported as missing and
// not as out of range.
std::expected<LinearPredictor, ComputeError> normal_from(const IdMap<double>& nums) {
    const auto mean = need(nums, "lp_mean");
    if (!mean) return std::unexpected(mean.error());
    const auto sd = need(nums, "lp_sd");
    if (!sd) return std::unexpected(sd.error());
    if (const auto checked = positive("lp_sd", *sd); !checked) {
        return std::unexpected(checked.error());
    }
    return LinearPredictor(LinearPredictor::Normal{*mean, *sd});
}

std::expected<LinearPredictor, ComputeError> beta_from(const IdMap<double>& nums) {
    double shapes[2] = {0, 0};
    constexpr std::string_view ids[2] = {"risk_alpha", "risk_beta"};
    // Each shape is read and checked before the next, so an invalid first shape is reported ahead
    // of a missing second one.
    for (int i = 0; i < 2; ++i) {
        const auto x = need(nums, ids[i]);
        if (!x) return std::unexpected(x.error());
        const auto checked = positive(ids[i], *x);
        if (!checked) return std::unexpected(checked.error());
        shapes[i] = *checked;
    }
    return LinearPredictor(LinearPredictor::BetaRisk{shapes[0], shapes[1]});
}

// Two normals whose means differ by their common variance s² have the
// C-statistic Φ(s/√2); the non-events' mean is solved for the mean risk φ.
// The mixture with mean m is that with mean 0 shifted by m, so one set of
// nodes serves every step.
std::expected<LinearPredictor, ComputeError> two_normal_from(double phi, double c) {
    const double z = dist::norm_quantile(c);
    // Inverts C = Φ(s/√2) to s² = 2z²: a C-statistic of about 0.760 has z = 0.707 and gives a
    // variance of 1.
    const double v = 2 * z * z;
    const Quadrature centred = LinearPredictor(LinearPredictor::TwoNormal{0, v, phi}).nodes();
    // The mixture's mean is m + φv, so setting it to logit(φ) gives a first guess for m. For φ =
    // 0.2 and v = 1 that is −1.386 − 0.2 = −1.586. The clamp keeps the start within the solver's
    // bracket.
    const double start = std::clamp(logit(phi) - phi * v, -40.0, 40.0);
    // The slope is 1 because theta only shifts the centred nodes; the root is therefore the
    // non-events' mean itself.
    const MeanRiskRoot root = solve_mean_risk(centred, 1, phi, start);
    if (std::fabs(root.mean_risk - phi) > 1e-9 * phi) {
        return std::unexpected(inputs::refused(
            "cstatistic",
            i18n::render("kernel.prediction-validation-binary.refusal.mixture_unreached",
                         "no mean of the non-events' linear predictor between −40 and 40 gives "
                         "the two normals this C-statistic implies an outcome proportion of "
                         "{phi}: the nearest gives {reached}",
                         {{"phi", Arg::num(phi)}, {"reached", Arg::num(root.mean_risk)}})));
    }
    return LinearPredictor(LinearPredictor::TwoNormal{root.theta, v, phi});
}

}  // namespace

// Chooses the form from the text choice, taking the normal when none was made. Only the
// C-statistic form uses phi and cstatistic; the other two read their parameters from nums, and an
// unknown name is refused by quoting it.
std::expected<LinearPredictor, ComputeError> linear_predictor(const IdMap<double>& nums,
                                                              const IdMap<std::string>& choices,
                                                              double phi, double cstatistic) {
    const auto chosen = choices.find("lp_distribution");
    const std::string_view form =
        chosen == choices.end() ? std::string_view("normal") : std::string_view(chosen->second);
    if (form == "normal") return normal_from(nums);
    if (form == "beta_risk") return beta_from(nums);
    if (form == "from_cstatistic") return two_normal_from(phi, cstatistic);
    return std::unexpected(
        inputs::refused("lp_distribution",
                        i18n::render("kernel.prediction-validation-binary.refusal.lp_distribution",
                                     "`{other}` is not one of the linear predictor's descriptions",
                                     {{"other", Arg::from(std::string(form))}})));
}

}  // namespace sorvelt::prediction
