// Noncentral F: Poisson mixture of incomplete beta values over the mode ± 300, from the mode's one
// incomplete beta by recurrences, ending above the mode once no later term can change the sum; an
// integral over the index from ncp = 2000.
#include "core/numeric/dist/noncentral_f.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/iteration_cap.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/poisson_window.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

// The mixture term by term: every incomplete beta evaluated afresh, four
// indices at a time (their continued fractions together, beta_inc_reg_at4),
// over the window from its lowest index; for the points where the
// recurrences below have nothing to start from.
template <bool whole_window>
double mixture_term_by_term(double y, double df1, double df2, double lambda) {
    double sum = 0.0;
    const BetaPoint at = beta_point(y);
    double betas[4];
    std::uint64_t first = 0;
    bool held = false;
    const auto beta_of = [&](std::uint64_t j) {
        if (!held || j < first || j - first >= 4) {
            const double shapes[4] = {df1 / 2 + static_cast<double>(j), df1 / 2 + static_cast<double>(j + 1),
                                      df1 / 2 + static_cast<double>(j + 2), df1 / 2 + static_cast<double>(j + 3)};
            beta_inc_reg_at4(shapes, df2 / 2, at, betas);
            first = j;
            held = true;
        }
        return betas[j - first];
    };
    const auto add = [&](std::uint64_t j, double weight) {
        const double term = weight * beta_of(j);
        sum += term;
        return term;
    };
    if constexpr (whole_window) {
        for_poisson_window(lambda, add);
    } else {
        for_poisson_window_to_final(lambda, add, [&] { return sum; });
    }
    return sum;
}

// The mixture Σ w_j·I_y(a_j, b), a_j = df1/2 + j, b = df2/2, over the window
// of ±300 indices around the mode k = ⌊λ⌋ of the weights, from one
// incomplete beta: I and its step g(a) = I(a) − I(a + 1) at the mode, the
// others by
//   I(a + 1) = I(a) − g(a),   g(a + 1) = g(a)·y·(a + b)/(a + 1)
// upward and their inverses downward, where every step adds; the weights
// likewise by their ratios λ/(j + 1). Upward the computed I cannot rise
// (each step subtracts a positive g, and it is held at 0 where the
// subtraction would cross it) nor the weights, whose ratio falls below
// λ/(j + 2) < 1, so every later term lies under w·I/(1 − λ/(j + 2)); once
// that is below sum·2⁻⁵⁷ no later term can move the sum's double (each is
// under half its last place, with a factor 8 for the rounding), and without
// whole_window the upward sum ends there. Empty (NaN) when the step at the
// mode is not a normal number: downward it would have to grow from nothing.
template <bool whole_window>
double mixture_from_mode(double y, double df1, double df2, double lambda) {
    const double b = df2 / 2;
    const std::uint64_t k = saturating_count(std::floor(lambda));
    const double kd = static_cast<double>(k);
    const double a_mode = df1 / 2 + kd;
    const BetaIncWithStep mode = beta_inc_reg_and_step_with(a_mode, b, y, ln_beta(a_mode, b));
    if (!(mode.step >= std::numeric_limits<double>::min())) return std::numeric_limits<double>::quiet_NaN();
    const double w_mode = poisson_weight_at_mode(k, lambda);

    double sum = 0.0;
    {
        double w = w_mode;
        double i = mode.value;
        double g = mode.step;
        const std::uint64_t last = saturating_add(k, 300);
        for (std::uint64_t j = k;; ++j) {
            sum += w * i;
            if (j == last) break;
            const double jd = static_cast<double>(j);
            const double a = df1 / 2 + jd;
            w *= lambda / (jd + 1);
            i = std::max(i - g, 0.0);
            g *= y * (a + b) / (a + 1);
            if (w == 0) break;
            if (!whole_window && w * i <= sum * 0x1p-57 * (1 - lambda / (jd + 2))) break;
        }
    }
    {
        double w = w_mode;
        double i = mode.value;
        double g = mode.step;
        const std::uint64_t first = k > 300 ? k - 300 : 0;
        for (std::uint64_t j = k; j > first; --j) {
            const double jd = static_cast<double>(j);
            const double a = df1 / 2 + jd - 1;
            w *= jd / lambda;
            g *= (a + 1) / (y * (a + b));
            i += g;
            if (w == 0) break;
            sum += w * i;
        }
    }
    return sum;
}

template <bool whole_window>
double mixture(double x, double df1, double df2, double ncp) {
    if (!(df1 > 0 && df2 > 0)) fail_precondition("ncf_cdf requires df1, df2 > 0");
    if (!(ncp >= 0)) fail_precondition("ncf_cdf requires ncp >= 0", ncp);
    if (x <= 0) return 0.0;
    if (ncp == 0) return f_cdf(x, df1, df2);
    const double scaled = df1 * x;
    if (std::isinf(scaled)) return 1.0;
    // An infinite noncentrality puts the whole law beyond any finite x.
    if (ncp == INFINITY) return 0.0;
    const double y = scaled / (df2 + scaled);
    const double lambda = ncp / 2;
    if (lambda >= poisson_integral_mean) {
        const auto term = [&](double j) { return beta_inc_reg(df1 / 2 + j, df2 / 2, y); };
        return std::clamp(poisson_mixture_integral(lambda, term), 0.0, 1.0);
    }
    double sum = mixture_from_mode<whole_window>(y, df1, df2, lambda);
    if (std::isnan(sum)) sum = mixture_term_by_term<whole_window>(y, df1, df2, lambda);
    return std::clamp(sum, 0.0, 1.0);
}

}  // namespace

double ncf_cdf(double x, double df1, double df2, double ncp) {
    return mixture<false>(x, df1, df2, ncp);
}

namespace detail {
double ncf_cdf_over_whole_window(double x, double df1, double df2, double ncp) {
    return mixture<true>(x, df1, df2, ncp);
}
}  // namespace detail

}  // namespace sorvelt::dist
