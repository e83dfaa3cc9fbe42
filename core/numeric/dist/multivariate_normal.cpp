// Multivariate normal rectangles in 1–4 dimensions: Cholesky, bivariate normal rectangles for the last pair, 64-point rules on the probability scale for the earlier coordinates.
#include "core/numeric/dist/multivariate_normal.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/dist/bivariate_normal.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"

namespace sorvelt::dist {

namespace {

// The lower-triangular Cholesky factor of `correlation` into `factor` (both
// row-major with stride d, the factor zero above the diagonal); false at the
// first pivot that is not above `min_pivot` (or is not a number).
bool cholesky(std::span<const double> correlation, std::size_t d, double min_pivot, std::span<double> factor) {
    std::fill(factor.begin(), factor.end(), 0.0);
    for (std::size_t i = 0; i < d; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double s = correlation[i * d + j];
            for (std::size_t m = 0; m < j; ++m) s -= factor[i * d + m] * factor[j * d + m];
            if (i != j) {
                factor[i * d + j] = s / factor[j * d + j];
            } else {
                if (!(s > min_pivot)) return false;
                factor[i * d + i] = std::sqrt(s);
            }
        }
    }
    return true;
}

// ∫_c^e g(Φ⁻¹(w)) dw by the 64-point rule. A node that rounds onto 0 or 1
// (only in a piece narrower than about 1e-13 against that end) has no
// quantile; its share of the integral, below 1e-15, is left out.
template <class G>
double integrate_probability_scale(double c, double e, G&& g) {
    const auto& rule = gauss_legendre_64();
    const double half = (e - c) / 2;
    const double mid = (c + e) / 2;
    double sum = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        const double w = mid + half * rule.nodes[i];
        if (!(w > 0 && w < 1)) continue;
        sum += rule.weights[i] * g(norm_quantile(w));
    }
    return half * sum;
}

struct Range {
    double lo;
    double hi;
};

// The probability of one rectangle given the Cholesky factor of its
// correlation matrix (row-major, stride d).
class Rectangle {
public:
    Rectangle(std::span<const double> lower, std::span<const double> upper, std::optional<LinearCut> cut,
              const std::array<double, 16>& factor)
        : lower_(lower),
          upper_(upper),
          cut_(cut),
          d_(upper.size()),
          factor_(factor),
          coupling_(at(d_ - 1, d_ - 2)),
          spread_(std::sqrt(coupling_ * coupling_ + at(d_ - 1, d_ - 1) * at(d_ - 1, d_ - 1))),
          last_pair_law_(std::clamp(coupling_ / spread_, -1.0, 1.0)) {}

    double probability() const {
        if (d_ == 2 && !cut_) return last_pair({}, lower_[0] / at(0, 0), upper_[0] / at(0, 0));
        // Unused slots hold +∞ and stay at the end when the array is sorted.
        std::array<double, 6> points;
        points.fill(INFINITY);
        std::size_t count = 0;
        const double first = norm_cdf(lower_[0] / at(0, 0));
        const double last = norm_cdf(upper_[0] / at(0, 0));
        // An empty range of the first coordinate holds no probability (sorting
        // its ends would integrate the reversed range instead).
        if (!(first < last)) return 0.0;
        points[count++] = first;
        points[count++] = last;
        if (cut_) add_cut_corners(first, last, points, count);
        std::sort(points.begin(), points.end());
        double total = 0;
        for (std::size_t i = 1; i < count; ++i) {
            if (points[i - 1] < points[i]) {
                total += integrate_probability_scale(points[i - 1], points[i], [&](double z1) { return given_first(z1); });
            }
        }
        return total;
    }

private:
    double at(std::size_t i, std::size_t j) const { return factor_[i * d_ + j]; }

    // Where the cut's line passes a corner of the second coordinate's range,
    // on the scale Φ(x1/L11); the integrand has a kink there.
    void add_cut_corners(double first, double last, std::array<double, 6>& points, std::size_t& count) const {
        for (double cut_bound : {cut_->lower, cut_->upper}) {
            for (double bound : {lower_[1], upper_[1]}) {
                if (!std::isfinite(cut_bound) || !std::isfinite(bound)) continue;
                const double x1 = (cut_bound - cut_->b * bound) / cut_->a;
                const double candidate = norm_cdf(x1 / at(0, 0));
                if (candidate > first && candidate < last) points[count++] = candidate;
            }
        }
    }

    // The range of the second standardised coordinate given the first,
    // narrowed by the cut; a cut bound that is not a number is ignored.
    Range second_range(double z1) const {
        Range range{(lower_[1] - at(1, 0) * z1) / at(1, 1), (upper_[1] - at(1, 0) * z1) / at(1, 1)};
        if (cut_) {
            const double m = z1 * (cut_->a * at(0, 0) + cut_->b * at(1, 0));
            const double scale = cut_->b * at(1, 1);
            const double lo = (cut_->lower - m) / scale;
            const double hi = (cut_->upper - m) / scale;
            if (!std::isnan(lo)) range.lo = std::max(range.lo, lo);
            if (!std::isnan(hi)) range.hi = std::min(range.hi, hi);
        }
        return range;
    }

    double given_first(double z1) const {
        const Range second = second_range(z1);
        if (d_ == 2) return std::max(norm_cdf(second.hi) - norm_cdf(second.lo), 0.0);
        if (d_ == 3) return last_pair(std::array{z1}, second.lo, second.hi);
        const double w_lo = norm_cdf(second.lo);
        const double w_hi = norm_cdf(second.hi);
        if (!(w_lo < w_hi)) return 0.0;
        return integrate_probability_scale(w_lo, w_hi, [&](double z2) {
            const double lo3 = (lower_[2] - at(2, 0) * z1 - at(2, 1) * z2) / at(2, 2);
            const double hi3 = (upper_[2] - at(2, 0) * z1 - at(2, 1) * z2) / at(2, 2);
            return last_pair(std::array{z1, z2}, lo3, hi3);
        });
    }

    // The last two coordinates together: the second-to-last standardised
    // coordinate in [x, e] and the last in its limits, given the earlier
    // standardised values, as one bivariate normal rectangle.
    // The last coordinate, given the earlier ones, is f + spread·W with W
    // standard normal and correlated coupling/spread with the second-to-last
    // standardised coordinate; that correlation's law is built once.
    double last_pair(std::span<const double> earlier, double x, double e) const {
        const std::size_t row = d_ - 1;
        double f = 0;
        for (std::size_t m = 0; m < earlier.size(); ++m) f += at(row, m) * earlier[m];
        const double r = (lower_[row] - f) / spread_;
        const double g = (upper_[row] - f) / spread_;
        if (!(x < e && r < g)) return 0.0;
        const auto& law = last_pair_law_;
        return std::max(law.cdf(e, g) - law.cdf(x, g) - law.cdf(e, r) + law.cdf(x, r), 0.0);
    }

    std::span<const double> lower_;
    std::span<const double> upper_;
    std::optional<LinearCut> cut_;
    std::size_t d_;
    std::array<double, 16> factor_;
    double coupling_;
    double spread_;
    BivariateNormal last_pair_law_;
};

}  // namespace

double mvn_probability(std::span<const double> lower, std::span<const double> upper,
                       std::span<const double> correlation, std::optional<LinearCut> cut) {
    const std::size_t d = upper.size();
    if (d < 1 || d > 4) fail_precondition("mvn_probability: dimension " + std::to_string(d) + " not in 1..=4");
    if (lower.size() != d) {
        fail_precondition("mvn_probability: " + std::to_string(lower.size()) + " lower limits for " +
                          std::to_string(d) + " coordinates");
    }
    if (correlation.size() != d * d) {
        fail_precondition("mvn_probability: correlation matrix is not " + std::to_string(d) + "\u00d7" +
                          std::to_string(d));
    }
    if (cut && (d < 2 || !(cut->a > 0) || !(cut->b > 0))) {
        fail_precondition("mvn_probability: a cut needs positive coefficients and two coordinates");
    }
    if (d == 1) return std::max(norm_cdf(upper[0]) - norm_cdf(lower[0]), 0.0);
    std::array<double, 16> factor{};
    if (!cholesky(correlation, d, 1e-14, std::span(factor).first(d * d))) {
        fail_precondition("mvn_probability: correlation matrix is not positive definite");
    }
    return Rectangle(lower, upper, cut, factor).probability();
}

bool mvn_is_regular(std::span<const double> correlation, std::size_t d) {
    if (d == 0 || correlation.size() != d * d) return false;
    std::vector<double> factor(d * d);
    return cholesky(correlation, d, 1e-10, factor);
}

}  // namespace sorvelt::dist
