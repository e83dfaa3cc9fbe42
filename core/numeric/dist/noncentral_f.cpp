// Noncentral F: Poisson mixture of incomplete beta values over the mode ± 300, ending above the
// mode once no later term can change the sum; an integral over the index from ncp = 2000.
#include "core/numeric/dist/noncentral_f.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numeric/dist/fisher_f.hpp"
#include "core/numeric/dist/incomplete_beta.hpp"
#include "core/numeric/dist/poisson_window.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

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
    double sum = 0.0;
    // Every term is taken at the same y, four indices at a time: their
    // incomplete betas share the point's logarithms and run their continued
    // fractions together (beta_inc_reg_at4), the same doubles one by one.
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
