// TOST power: noncentral t closed form, or a 32-point Gauss–Legendre integral over the scaled chi law (about 1e-15).
#include "core/numeric/dist/tost_power.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

struct Tost {
    double effect;
    double se;
    double df;
    double margin;
    double t;   // the critical value t_quantile(1 − alpha, df)
    double r2;  // the largest s² at which rejection is possible
    double lo;  // the support of s² taken as [lo, hi]
    double hi;

    Tost(double effect_, double se_, double df_, double margin_, double alpha)
        : effect(effect_), se(se_), df(df_), margin(margin_), t(t_upper_quantile(alpha, df_)) {
        r2 = std::pow(margin / (se * t), 2);
        const double spread = 2 * std::sqrt(32.3 / df);
        lo = std::max(0.0, 1 - spread);
        hi = 1 + spread + 64.6 / df;
    }

    double closed_form() const {
        const double power = nct_cdf(-t, df, (effect - margin) / se) - nct_cdf(t, df, (effect + margin) / se);
        return std::clamp(power, 0.0, 1.0);
    }

    double by_quadrature() const;
};

bool valid(double se, double df, double margin) {
    return std::isfinite(se) && std::isfinite(margin) && df > 0 && se > 0 && margin > 0;
}

// Σ w·f·R and Σ w·f over pieces of the s axis.
struct Sums {
    double numerator = 0.0;
    double denominator = 0.0;
};

double Tost::by_quadrature() const {
    const double h = df / 2;
    const double c = h * std::log(h) - ln_gamma(h);
    const auto rule = gauss_legendre_rule(32);

    const auto density = [&](double s) {
        return s > 0 ? std::exp(c + std::numbers::ln2 + (df - 1) * std::log(s) - h * s * s) : 0.0;
    };
    const auto rejection = [&](double s) {
        if (!(s * s < r2)) return 0.0;
        return norm_cdf((margin - t * s * se - effect) / se) - norm_cdf((t * s * se - margin - effect) / se);
    };
    // The 32-point rule on [u, v]; with_rejection adds the numerator too.
    const auto piece = [&](Sums& sums, double u, double v, bool with_rejection) {
        const double middle = (u + v) / 2;
        const double half = (v - u) / 2;
        for (const auto& point : rule) {
            const double s = middle + half * point.node;
            const double wf = half * point.weight * density(s);
            sums.denominator += wf;
            if (with_rejection) sums.numerator += wf * rejection(s);
        }
    };
    // An interval [a, b] of s², integrated in s over 16 equal panels. Near
    // s = 0 the density's derivative is unbounded when df < 4 is fractional:
    // the first panel is then split geometrically towards 0.
    const bool fractional_small_df = df < 4 && df != std::floor(df);
    const auto interval = [&](Sums& sums, double a, double b, bool with_rejection) {
        const double from = std::sqrt(a);
        const double to = std::sqrt(b);
        const double width = (to - from) / 16;
        for (int panel = 0; panel < 16; ++panel) {
            const double u = from + panel * width;
            const double v = panel == 15 ? to : from + (panel + 1) * width;
            if (panel == 0 && from == 0 && fractional_small_df) {
                piece(sums, 0, std::ldexp(v, -40), with_rejection);
                for (int n = 40; n >= 1; --n) piece(sums, std::ldexp(v, -n), std::ldexp(v, -n + 1), with_rejection);
            } else {
                piece(sums, u, v, with_rejection);
            }
        }
    };

    Sums sums;
    interval(sums, lo, std::min(r2, hi), true);
    if (r2 < hi) interval(sums, r2, hi, false);
    if (!(std::isfinite(sums.denominator) && sums.denominator > 0)) return 0.0;
    return std::clamp(sums.numerator / sums.denominator, 0.0, 1.0);
}

}  // namespace

double tost_t_power(double effect, double se, double df, double margin, double alpha) {
    if (!valid(se, df, margin)) return 0.0;
    const Tost tost(effect, se, df, margin, alpha);
    if (tost.lo >= tost.r2) return 0.0;
    if (tost.r2 >= tost.hi) return tost.closed_form();
    return tost.by_quadrature();
}

namespace detail {

double tost_t_power_by_quadrature(double effect, double se, double df, double margin, double alpha) {
    if (!valid(se, df, margin)) return 0.0;
    const Tost tost(effect, se, df, margin, alpha);
    if (tost.lo >= tost.r2) return 0.0;
    return tost.by_quadrature();
}

}  // namespace detail

}  // namespace sorvelt::dist
