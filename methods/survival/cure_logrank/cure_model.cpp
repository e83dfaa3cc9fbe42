/*
 * Turns a request's values and choices into a checked Design, then serves both routes from it. The
 * formula route takes the variance and drift integrals, computed in u = t^κ, where the latency
 * survival is a plain exponential; the simulated route takes a trial with whole-number arms,
 * constant hazards and cured fractions. Design's own methods divide by the hazard, the shape and 1
 * − π without checking them, so a Design should come from design_from rather than be filled by
 * hand. Failures travel as ComputeError values naming the parameter at fault.
 */
#include "methods/survival/cure_logrank/cure_model.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::survival::cure_logrank {
namespace {

using i18n::Arg;

// The latency's cumulative hazard reaches 35 here: e^−35 of the uncured
// are left, and every range stops at it.
constexpr double cap_hazard = 35;

// ∫_a^b f by 14 panels halving towards a, [a + (b − a)/2, b], [a + (b −
// a)/4, a + (b − a)/2], …, the last down to a, each by 64-point
// Gauss–Legendre, summed from the upper end down. f answers the two
// integrands at one point.
template <class F>
std::pair<double, double> integrate(double a, double b, F&& f) {
    // The nodes lie on [−1, 1], which is why each panel maps them through its midpoint and half
    // width.
    const auto& rule = dist::gauss_legendre_64();
    double first = 0, second = 0;
    double high = b;
    for (int k = 1; k <= 14; ++k) {
        // The last panel takes a itself as its lower end, otherwise a sliver next to a would be
        // left out. On [0, 70] the panels are [35, 70], [17.5, 35] and so on down to [0, 70/8192],
        // crowding the points where the exponential density is largest.
        const double low = k == 14 ? a : a + (b - a) / std::ldexp(1.0, k);
        const double half = (high - low) / 2;
        const double mid = (high + low) / 2;
        double s1 = 0, s2 = 0;
        for (std::size_t j = 0; j < rule.nodes.size(); ++j) {
            const auto [v, d] = f(mid + rule.nodes[j] * half);
            s1 += rule.weights[j] * v;
            s2 += rule.weights[j] * d;
        }
        first += half * s1;
        second += half * s2;
        high = low;
    }
    return {first, second};
}

using inputs::refused;

// The result may point into the map's own string, so it must not outlive choices.
std::string_view choice_or(const IdMap<std::string>& choices, std::string_view id,
                           std::string_view fallback) {
    const auto found = choices.find(std::string(id));
    return found == choices.end() ? fallback : std::string_view(found->second);
}

}  // namespace

std::expected<Shape, ComputeError> shape_from_id(std::string_view id) {
    if (id == "uniform") return Shape::uniform;
    if (id == "increasing") return Shape::increasing;
    if (id == "decreasing") return Shape::decreasing;
    return std::unexpected(refused(
        "accrual_shape",
        i18n::render("kernel.survival-cure-logrank.refusal.accrual_shape",
                     "`{other}` is not one of the accrual shapes", {{"other", Arg::from(id)}})));
}

double Design::log_odds_ratio_of_cure() const {
    // A logit of 0 is −∞, and two of them would subtract to NaN. Zero is the right answer for the
    // standard model without cure; the mixed case never leaves design_from. With 0.1 against 0.2
    // the result is ln 0.25 − ln 0.111 ≈ 0.811.
    if (!(cure_control > 0 && cure_treatment > 0)) return 0;
    const auto logit = [](double x) { return std::log(x / (1 - x)); };
    return logit(cure_treatment) - logit(cure_control);
}

// Splits the study at the follow-up. Up to it even the last entrant is still observed and the
// integrands count in full; from there to accrual plus follow-up they are weighted by the share of
// entrants observed that long. With κ = 1, accrual 3 and follow-up 4 the ranges are [0, 4] and [4,
// 7].
std::pair<double, double> Design::integrals(Mode mode, double follow_up) const {
    const double lambda = hazard_control;
    const double pi0 = cure_control;
    const double beta = log_hazard_ratio;
    const double gamma = log_odds_ratio_of_cure();
    // A bound in u, not in time: with λ₀ = 0.5 it is 70, which is t = 70 when κ = 1 but about 8.4
    // when κ = 2. It also keeps the survival divisor below above zero when nobody is cured.
    const double cap = cap_hazard / lambda;
    const auto integrands = [&](double u) {
        const double uncured = std::exp(-lambda * u);
        const double density = lambda * uncured;
        const double survival = pi0 + (1 - pi0) * uncured;
        // The second value is positive where the treatment does better, since a hazard ratio below
        // 1 makes β negative. Without cure the π₀ term vanishes and the drift is just −β times the
        // first integral.
        return std::pair<double, double>{
            density, density * ((lambda * beta * u + gamma) * pi0 / survival - beta)};
    };
    if (mode == Mode::unlimited) return integrate(0, cap, integrands);

    double i1 = 0, i2 = 0;
    const double kappa = weibull_shape;
    const double u1 = std::fmin(std::pow(follow_up, kappa), cap);
    if (u1 > 0) std::tie(i1, i2) = integrate(0, u1, integrands);
    if (accrual > 0) {
        const double u2 = std::fmin(std::pow(accrual + follow_up, kappa), cap);
        // Once the follow-up alone reaches the cap there is nothing left to weight, and the first
        // range was the same call as in unlimited mode. The planned power then equals the ceiling
        // exactly, not just closely.
        if (u1 < u2) {
            // The share of the entry distribution still observed t after
            // entry.
            const auto observed = [&](double u) {
                const double t = kappa == 1 ? u : std::pow(u, 1 / kappa);
                // The fraction of the accrual period whose entrants can be followed for t: with
                // accrual 3, follow-up 4 and t = 5.5 it is 0.5. The clamp absorbs rounding at the
                // ends of the range, where t comes back through a power.
                const double c = std::clamp((accrual + follow_up - t) / accrual, 0.0, 1.0);
                switch (shape) {
                    // Those observed are the ones who entered in the first fraction c of the
                    // period, so the weight is the entry distribution at c. For c = 0.5 that is
                    // 0.25 when entry increases, 0.75 when it decreases and 0.5 when uniform.
                    case Shape::increasing:
                        return c * c;
                    case Shape::decreasing:
                        return 1 - (1 - c) * (1 - c);
                    case Shape::uniform:
                        break;
                }
                return c;
            };
            const auto [w1, w2] = integrate(u1, u2, [&](double u) {
                const auto [v, d] = integrands(u);
                const double w = observed(u);
                return std::pair<double, double>{v * w, d * w};
            });
            i1 += w1;
            i2 += w2;
        }
    }
    return {i1, i2};
}

std::expected<sim::survival::SurvivalTrial, ComputeError> Design::trial(double n,
                                                                        double follow_up) const {
    using sim::survival::Accrual;
    using sim::survival::PiecewiseHazard;
    if (std::fabs(weibull_shape - 1) > 1e-12) {
        return std::unexpected(refused(
            "weibull_shape",
            i18n::render("kernel.survival-cure-logrank.refusal.weibull_shape.simulation",
                         "the simulated route draws exponential latency times; set the Weibull "
                         "shape to 1")));
    }
    std::expected<Accrual, ComputeError> entry = Accrual::uniform(accrual);
    if (shape != Shape::uniform) {
        // Fifty equal segments at the density's midpoints, rising or falling.
        std::array<double, 50> rates{};
        for (std::size_t k = 0; k < rates.size(); ++k) {
            // Runs 0.01, 0.03, … 0.99, and the decreasing rates are the mirror image, so no
            // segment has a zero rate.
            const double rising = (2.0 * static_cast<double>(k) + 1) / 100;
            rates[k] = shape == Shape::increasing ? rising : 1 - rising;
        }
        entry = Accrual::piecewise(rates, accrual);
    }
    if (!entry) return std::unexpected(entry.error());
    // Control takes what is left after rounding the treated arm, so the arms add up to the rounded
    // total: 101 at 1:1 gives 51 treated and 50 control, where rounding each arm alone would give
    // 102.
    const double treated = std::round(treatment_share * n);
    const double total = std::round(n);
    const auto sizes = sim::survival::SurvivalTrial::arm_sizes(
        "participants_total", std::max(total - treated, 0.0), treated);
    if (!sizes) return std::unexpected(sizes.error());
    auto control = PiecewiseHazard::constant(hazard_control);
    if (!control) return std::unexpected(control.error());
    auto treatment = PiecewiseHazard::constant(hazard_control * std::exp(log_hazard_ratio));
    if (!treatment) return std::unexpected(treatment.error());
    // Losses are not drawn in the simulated trial: both arms get a zero loss hazard.
    auto no_loss = PiecewiseHazard::constant(0);
    if (!no_loss) return std::unexpected(no_loss.error());
    sim::survival::SurvivalTrial t{*control, *treatment, *no_loss, *no_loss, *entry};
    t.cure_control = cure_control;
    t.cure_treatment = cure_treatment;
    t.follow_up = follow_up;
    t.n_control = sizes->control;
    t.n_treatment = sizes->treatment;
    return t;
}

std::expected<double, ComputeError> need(const IdMap<double>& values, std::string_view id) {
    return inputs::required(values, id);
}

// The order of the checks decides which refusal a request with several bad values gets, so moving
// one changes the message seen. Sizes are not read here; the power checks them after the design.
std::expected<Design, ComputeError> design_from(const IdMap<double>& values,
                                                const IdMap<std::string>& choices) {
    Design d;
    const auto kappa = need(values, "weibull_shape");
    if (!kappa) return std::unexpected(kappa.error());
    // Both tests are needed: infinity passes "> 0", and NaN has to be refused too.
    if (!(std::isfinite(*kappa) && *kappa > 0)) {
        return std::unexpected(
            refused("weibull_shape",
                    i18n::render("kernel.survival-cure-logrank.refusal.weibull_shape.positive",
                                 "the Weibull shape must be positive")));
    }
    const auto lambda = need(values, "hazard_control");
    if (!lambda) return std::unexpected(lambda.error());
    if (!(std::isfinite(*lambda) && *lambda > 0)) {
        return std::unexpected(refused(
            "hazard_control", i18n::render("kernel.survival-cure-logrank.refusal.hazard_control",
                                           "the latency hazard must be positive")));
    }
    const auto pi0 = need(values, "cure_rate_control");
    if (!pi0) return std::unexpected(pi0.error());
    const auto pi1 = need(values, "cure_rate_treatment");
    if (!pi1) return std::unexpected(pi1.error());
    for (const auto& [id, pi] :
         {std::pair{"cure_rate_control", *pi0}, std::pair{"cure_rate_treatment", *pi1}}) {
        if (!(std::isfinite(pi) && pi >= 0 && pi < 1)) {
            return std::unexpected(
                refused(id, i18n::render("kernel.survival-cure-logrank.refusal.cure_rate",
                                         "a cured fraction must lie in [0, 1)")));
        }
    }
    // With one zero fraction the log odds ratio would be infinite, and log_odds_ratio_of_cure
    // would answer 0, silently dropping the cure effect from the drift.
    if ((*pi0 > 0) != (*pi1 > 0)) {
        return std::unexpected(refused(
            "cure_rate_treatment",
            i18n::render("kernel.survival-cure-logrank.refusal.cure_rate_treatment",
                         "the cure model's log odds ratio needs a cured fraction in both arms, or "
                         "in neither")));
    }
    const auto reduction = need(values, "log_hazard_reduction");
    if (!reduction) return std::unexpected(reduction.error());
    if (!std::isfinite(*reduction)) {
        return std::unexpected(
            refused("log_hazard_reduction",
                    i18n::render("kernel.survival-cure-logrank.refusal.log_hazard_reduction",
                                 "the log hazard reduction must be a finite number")));
    }
    const auto accrual = need(values, "accrual_duration");
    if (!accrual) return std::unexpected(accrual.error());
    if (!(std::isfinite(*accrual) && *accrual >= 0)) {
        return std::unexpected(
            refused("accrual_duration",
                    i18n::render("kernel.survival-cure-logrank.refusal.accrual_duration",
                                 "the accrual period cannot be negative")));
    }
    const double r = reads::allocation_ratio(values);
    if (!(std::isfinite(r) && r > 0)) {
        return std::unexpected(
            refused("allocation_ratio",
                    i18n::render("kernel.survival-cure-logrank.refusal.allocation_ratio",
                                 "the allocation ratio must be positive")));
    }
    const std::string_view route = choice_or(choices, "route", "formula");
    if (route != "formula" && route != "simulation") {
        return std::unexpected(refused(
            "route",
            i18n::render("kernel.survival-cure-logrank.refusal.route.unknown",
                         "`{other}` is not one of the routes", {{"other", Arg::from(route)}})));
    }
    const auto shape = shape_from_id(choice_or(choices, "accrual_shape", "uniform"));
    if (!shape) return std::unexpected(shape.error());
    const auto one_sided = z_approx::one_sided(choice_or(choices, "tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    d.weibull_shape = *kappa;
    d.hazard_control = *lambda;
    d.cure_control = *pi0;
    d.cure_treatment = *pi1;
    // The request carries the reduction −β while the integrals work in β, hence the sign change:
    // 0.405 becomes −0.405, a hazard ratio of 2/3.
    d.log_hazard_ratio = -*reduction;
    d.accrual = *accrual;
    // Treated per control becomes a share of the whole: a ratio of 2 gives 2/3.
    d.treatment_share = r / (1 + r);
    d.shape = *shape;
    d.one_sided = *one_sided;
    d.simulated = route == "simulation";
    return d;
}

}  // namespace sorvelt::survival::cure_logrank
