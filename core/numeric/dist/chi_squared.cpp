// Chi-square through the incomplete gamma function; quantile by 80 halvings of a Chernoff-type
// bracket, each thread remembering its last few quantiles.
#include "core/numeric/dist/chi_squared.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

#include "core/numeric/dist/bisection.hpp"
#include "core/numeric/dist/incomplete_gamma.hpp"
#include "core/numeric/dist/ln_gamma.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

double chi2_cdf(double x, double df) {
    if (!(df > 0)) fail_precondition("chi2_cdf requires df > 0", df);
    if (x <= 0) return 0.0;
    return gamma_inc_reg(df / 2, x / 2);
}

namespace {

// The last quantiles a thread computed: a size search asks for the same
// critical value at every power it evaluates, and each costs 80 incomplete
// gammas. Keys are compared bit for bit, so a hit is the very double a
// fresh computation gives.
class RecentQuantiles {
public:
    const double* find(double p, double df) const {
        for (const Slot& slot : slots_) {
            if (slot.filled && slot.p == std::bit_cast<std::uint64_t>(p) &&
                slot.df == std::bit_cast<std::uint64_t>(df))
                return &slot.quantile;
        }
        return nullptr;
    }
    void store(double p, double df, double quantile) {
        slots_[next_] = {std::bit_cast<std::uint64_t>(p), std::bit_cast<std::uint64_t>(df),
                         quantile, true};
        next_ = (next_ + 1) % slots_.size();
    }

private:
    struct Slot {
        std::uint64_t p = 0;
        std::uint64_t df = 0;
        double quantile = 0.0;
        bool filled = false;
    };
    std::array<Slot, 8> slots_{};
    std::size_t next_ = 0;
};

}  // namespace

namespace detail {

double chi2_quantile_by_halving(double p, double df) {
    const double l = std::log(1 - p);
    const double hi = df - 2 * l + 2 * std::sqrt(-l * df);
    return bisect(0.0, hi, 80, [&](double mid) {
        const double cdf = mid <= 0 ? 0.0 : gamma_inc_reg(df / 2, mid / 2);
        return cdf < p;
    });
}

}  // namespace detail

double chi2_quantile(double p, double df) {
    if (!(p > 0 && p < 1)) fail_precondition("chi2_quantile requires 0 < p < 1", p);
    if (!(df > 0)) fail_precondition("chi2_quantile requires df > 0", df);
    thread_local RecentQuantiles recent;
    if (const double* known = recent.find(p, df)) return *known;
    const double quantile = detail::chi2_quantile_by_halving(p, df);
    recent.store(p, df, quantile);
    return quantile;
}

double chi_ln_const(double df) {
    const double h = df / 2;
    return std::numbers::ln2 + h * std::log(h) - ln_gamma(h);
}

}  // namespace sorvelt::dist
