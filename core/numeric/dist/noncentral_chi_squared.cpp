// Noncentral chi-square: Poisson mixture of incomplete gamma values over the mode ± 300, ending
// above the mode once no later term can change the sum; an integral over the index from ncp = 2000.
#include "core/numeric/dist/noncentral_chi_squared.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numeric/dist/chi_squared.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/poisson_window.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

template <bool whole_window>
double mixture(double x, double df, double ncp) {
    if (!(df > 0)) fail_precondition("ncchi2_cdf requires df > 0", df);
    if (!(ncp >= 0)) fail_precondition("ncchi2_cdf requires ncp >= 0", ncp);
    if (x <= 0) return 0.0;
    if (ncp == 0) return chi2_cdf(x, df);
    // An infinite noncentrality puts the whole law beyond any finite x.
    if (ncp == INFINITY) return x == INFINITY ? 1.0 : 0.0;
    const double lambda = ncp / 2;
    if (lambda >= poisson_integral_mean) {
        return std::clamp(poisson_mixture_integral(
                              lambda, [&](double j) { return gamma_inc_reg(df / 2 + j, x / 2); }),
                          0.0, 1.0);
    }
    double sum = 0.0;
    const auto add = [&](std::uint64_t j, double weight) {
        const double term = weight * gamma_inc_reg((df + 2 * static_cast<double>(j)) / 2, x / 2);
        sum += term;
        return term;
    };
    if constexpr (whole_window) {
        for_poisson_window(lambda, add);
    } else {
        for_poisson_window_to_final(lambda, add, [&] { return sum; });
    }
    return std::clamp(sum, 0.0, 1.0);
}

}  // namespace

double ncchi2_cdf(double x, double df, double ncp) {
    return mixture<false>(x, df, ncp);
}

namespace detail {
double ncchi2_cdf_over_whole_window(double x, double df, double ncp) {
    return mixture<true>(x, df, ncp);
}
}  // namespace detail

}  // namespace sorvelt::dist
