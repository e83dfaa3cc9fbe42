// Bivariate normal by Genz's BVND with the 20-point rule, about 2e-16 absolute.
#include "core/numeric/dist/bivariate_normal.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/json/number_text.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"

namespace sorvelt::dist {

namespace {

// The positive half of the 20-point Gauss–Legendre rule.
constexpr double nodes[10] = {0.9931285991850949, 0.9639719272779138, 0.9122344282513259, 0.8391169718222188,
                              0.7463319064601508, 0.6360536807265150, 0.5108670019508271, 0.3737060887154196,
                              0.2277858511416451, 0.07652652113349733};
// weights[i] belongs to nodes[i] and serves both +t and −t, so these ten sum to 1 and the full
// rule to 2, the length of [−1, 1].
constexpr double weights[10] = {0.01761400713915212, 0.04060142980038694, 0.06267204833410906, 0.08327674157670475,
                                0.1019301198172404,  0.1181945319615184,  0.1316886384491766,  0.1420961093183821,
                                0.1491729864726037,  0.1527533871307259};

constexpr double two_pi = 2 * std::numbers::pi;

// Beyond 40 standard deviations a limit is infinite to double precision
// (Φ(−40) is below the smallest double), and the formulas' squares and
// products of limits such as 1e300 would overflow.
double as_limit(double x) {
    // The comparisons are strict, so ±40 itself stays finite; a NaN fails both and is returned
    // unchanged.
    if (x > 40) return INFINITY;
    if (x < -40) return -INFINITY;
    return x;
}

}  // namespace

BivariateNormal::BivariateNormal(double rho) : rho_(rho) {
    // Written as a negation so that a NaN correlation, which fails every comparison, is stopped
    // too.
    if (!(std::fabs(rho) <= 1)) {
        fail_precondition("bvn_cdf: correlation " + json::shortest_positional(rho) + " outside [\u22121, 1]");
    }
    // Only the tables of one branch are filled; at |ρ| = 1 neither set is, and strong() then reads
    // none. The 0.925 here must match the one in cdf(), or a formula would divide by the zeros
    // left in the other branch's tables.
    if (std::fabs(rho) < 0.925) {
        half_angle_ = std::asin(rho) / 2;
        for (int i = 0; i < 10; ++i) {
            for (int side = 0; side < 2; ++side) {
                // Maps the nodes from [−1, 1] onto [0, asin ρ]. For ρ = 0.5 the half angle is
                // 0.2618, and the first node gives the angles 0.0018 and 0.5218.
                const double sn = std::sin((side == 0 ? 1 - nodes[i] : 1 + nodes[i]) * half_angle_);
                sines_[2 * i + side] = sn;
                cosines_squared_[2 * i + side] = 1 - sn * sn;
            }
        }
    } else if (std::fabs(rho) < 1) {
        // The factored form keeps digits near |ρ| = 1, where ρ² would be rounded before the
        // subtraction.
        as_ = (1 - rho) * (1 + rho);
        root_ = std::sqrt(as_);
        const double half = root_ / 2;
        for (int i = 0; i < 10; ++i) {
            for (int side = 0; side < 2; ++side) {
                const double x = side == 0 ? 1 - nodes[i] : 1 + nodes[i];
                const double xs = (half * x) * (half * x);
                const double rs = std::sqrt(1 - xs);
                xs_[2 * i + side] = xs;
                rs_[2 * i + side] = rs;
                twice_squared_[2 * i + side] = 2 * (1 + rs) * (1 + rs);
                scaled_weights_[2 * i + side] = half * weights[i];
            }
        }
    }
}

// |ρ| < 0.925: Φ(a)Φ(b) plus the integral of the density's ρ-derivative over
// [0, asin ρ], in the variable sin.
double BivariateNormal::moderate(double a, double b) const {
    const double hk = a * b;
    const double hs = (a * a + b * b) / 2;
    const auto term = [&](int j) { return std::exp((sines_[j] * hk - hs) / cosines_squared_[j]); };
    double sum = 0;
    for (int i = 0; i < 10; ++i) sum += weights[i] * (term(2 * i) + term(2 * i + 1));
    // half_angle_ carries the sign of ρ and the sum is not negative, so a negative correlation
    // lowers the product of the marginals.
    return norm_cdf(a) * norm_cdf(b) + half_angle_ * sum / two_pi;
}

// |ρ| ≥ 0.925: the upper orthant of (−a, −b), from the limit law at |ρ| = 1
// and an asymptotic expansion in 1 − ρ² corrected by quadrature.
double BivariateNormal::strong(double a, double b) const {
    const double h = -a;
    double k = -b;
    // Flipping k turns ρ near −1 into the case near +1; hk has to be formed after this.
    if (rho_ < 0) k = -k;
    const double hk = h * k;
    double v = 0;
    if (std::fabs(rho_) < 1) {
        const double bs = (h - k) * (h - k);
        const double c = (4 - hk) / 8;
        const double d = (12 - hk) / 16;
        double b0 = 0;
        const double e0 = -(bs / as_ + hk) / 2;
        if (e0 > -100) b0 = root_ * std::exp(e0) * (1 - c * (bs - as_) * (1 - d * bs / 5) / 3 + c * d * as_ * as_ / 5);
        // With limits up to ±40, hk can reach −1600, where exp(−hk/2) overflows while the normal
        // tail underflows to 0; their product would be NaN.
        if (hk > -100) {
            const double sb = std::sqrt(bs);
            b0 -= std::exp(-hk / 2) * std::sqrt(two_pi) * norm_cdf(-sb / root_) * sb * (1 - c * bs * (1 - d * bs / 5) / 3);
        }
        for (int j = 0; j < 20; ++j) {
            const double xs = xs_[j];
            const double e = -(bs / xs + hk) / 2;
            if (e > -100) {
                // The bracket is the integrand less the polynomial already integrated in closed
                // form above, so the quadrature adds only the remainder.
                b0 += scaled_weights_[j] * std::exp(e) *
                      (std::exp(-hk * xs / twice_squared_[j]) / rs_[j] - (1 + c * xs * (1 + d * xs)));
            }
        }
        v = -b0 / two_pi;
    }
    if (rho_ > 0) return v + norm_cdf(-std::max(h, k));
    // For ρ = −1, a = 1, b = 0: h = −1, k = 0, giving Φ(1) − Φ(0) = 0.3413, which is P(0 ≤ X ≤ 1).
    // The maximum with 0 covers a + b < 0, where no X qualifies.
    return -v + std::max(0.0, norm_cdf(-h) - norm_cdf(-k));
}

double BivariateNormal::cdf(double a_limit, double b_limit) const {
    const double a = as_limit(a_limit);
    const double b = as_limit(b_limit);
    // Tested before +∞, so that a pair (+∞, −∞) gives 0.
    if (a == -INFINITY || b == -INFINITY) return 0.0;
    if (a == INFINITY) return b == INFINITY ? 1.0 : norm_cdf(b);
    if (b == INFINITY) return norm_cdf(a);
    if (rho_ == 0) return norm_cdf(a) * norm_cdf(b);
    return std::clamp(std::fabs(rho_) < 0.925 ? moderate(a, b) : strong(a, b), 0.0, 1.0);
}

double bvn_cdf(double a, double b, double rho) {
    return BivariateNormal(rho).cdf(a, b);
}

}  // namespace sorvelt::dist
