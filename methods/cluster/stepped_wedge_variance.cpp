/*
 * Computes the variance of a treatment effect for clusters that cross over at steps, by a closed
 * form in running sums or by generalised least squares, and passes either one to a search over
 * patterns. The least-squares route factors one covariance of a cluster's periods, inverts it and
 * sums it into a row per step. A pattern weights those rows by its clusters to build an
 * information matrix, and the last diagonal element of the inverse is the answer. A
 * ClusterInformation serves only patterns with its own number of periods.
 */
#include "methods/cluster/stepped_wedge_variance.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/i18n/render.hpp"

namespace sorvelt::cluster::stepped_wedge {

namespace {

ComputeError not_positive_definite() {
    return ComputeError::no_solution(
        "power",
        i18n::render("methods.cluster.stepped_wedge.refusal.covariance_not_positive_definite",
                     "the correlation over periods does not give a positive definite covariance "
                     "for a cluster"));
}

// L of A = L·Lᵀ in place of A's lower triangle, row by row; false at the
// first pivot that is not positive.
bool cholesky(std::vector<double>& a, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            // Row order lets the factor replace the matrix: this entry still holds A, while the
            // ones subtracted below already hold L. The upper triangle is neither read nor
            // written.
            double sum = a[i * n + j];
            for (std::size_t p = 0; p < j; ++p)
                sum -= a[i * n + p] * a[j * n + p];
            if (i == j) {
                if (!(sum > 0)) return false;
                a[i * n + i] = std::sqrt(sum);
            } else {
                a[i * n + j] = sum / a[j * n + j];
            }
        }
    }
    return true;
}

}  // namespace

ComputeError not_estimable() {
    return ComputeError::no_solution(
        "power", i18n::render("methods.cluster.stepped_wedge.refusal.not_estimable",
                              "the stepped-wedge design cannot estimate the treatment effect: a "
                              "period no cluster observes, or clusters never under both "
                              "conditions"));
}

double variance(const Pattern& pattern, double sigma2, double tau2) {
    // A cluster crossing at step s is treated in the T − s periods s + 1 … T;
    // in period j the clusters of steps 1 … j − 1 are treated. Each sum is a
    // whole number, exact in a double.
    const double t = pattern.periods;
    double clusters = 0;
    double u = 0;
    double w = 0;
    double v = 0;
    double treated_now = 0;
    // For one cluster at each of two steps over three periods, the sums end at u = 2 + 1 = 3, v =
    // 4 + 1 = 5 and w = 1 + 4 = 5, so the result is 2·σ²·(σ² + 3τ²) / (σ² + 2τ²).
    for (std::size_t step = 1; step <= pattern.per_step.size(); ++step) {
        const double n = pattern.per_step[step - 1];
        const double treated_periods = t - static_cast<double>(step);
        clusters += n;
        u += n * treated_periods;
        v += n * treated_periods * treated_periods;
        treated_now += n;
        w += treated_now * treated_now;
    }
    const double i = clusters;
    return i * sigma2 * (sigma2 + t * tau2) /
           ((i * u - w) * sigma2 + (u * u + i * t * u - t * w - i * v) * tau2);
}

// Reads just the lower triangle and the diagonal, and overwrites them in its own copy.
std::expected<double, ComputeError> treatment_element(SquareMatrix m) {
    const std::size_t n = m.n;
    std::vector<double> diagonal(n);
    for (std::size_t i = 0; i < n; ++i)
        diagonal[i] = m.at(i, i);
    // When the treatment column is a combination of the period columns, the last pivot is zero but
    // for rounding, so it is judged against its original diagonal entry: an entry of 40 needs a
    // pivot above 4e-13.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double sum = m.at(i, j);
            for (std::size_t p = 0; p < j; ++p)
                sum -= m.at(i, p) * m.at(j, p);
            if (i == j) {
                // Written so that a pivot that is not a number is refused too.
                if (!(sum > 1e-14 * std::max(std::fabs(diagonal[i]), 1e-300)))
                    return std::unexpected(not_estimable());
                m.at(i, i) = std::sqrt(sum);
            } else {
                m.at(i, j) = sum / m.at(j, j);
            }
        }
    }
    // L·y = e_T leaves only y_T = 1/L_TT, and Lᵀ·z = y then ends in z_T = y_T/L_TT.
    const double last = m.at(n - 1, n - 1);
    return 1 / last / last;
}

std::expected<ClusterInformation, ComputeError> ClusterInformation::of(
    unsigned periods, const PeriodCovariance& covariance) {
    const std::size_t t = periods;
    std::vector<double> l(t * t);
    // The covariance must be symmetric: the factoring and the solves below read just the lower
    // triangle.
    for (std::size_t i = 0; i < t; ++i)
        for (std::size_t j = 0; j < t; ++j)
            l[i * t + j] = covariance(static_cast<unsigned>(i), static_cast<unsigned>(j));
    if (!cholesky(l, t)) return std::unexpected(not_positive_definite());

    ClusterInformation info;
    info.periods_ = periods;
    info.inverse_.assign(t * t, 0.0);
    // Column c of V⁻¹: L·y = e_c, then Lᵀ·z = y.
    std::vector<double> y(t);
    for (std::size_t c = 0; c < t; ++c) {
        for (std::size_t i = 0; i < t; ++i) {
            double sum = i == c ? 1.0 : 0.0;
            for (std::size_t p = 0; p < i; ++p)
                sum -= l[i * t + p] * y[p];
            y[i] = sum / l[i * t + i];
        }
        // Runs from the last row up, since row i needs the rows below it already solved; the
        // decrement inside the test lets the unsigned index reach 0 and stop.
        for (std::size_t i = t; i-- > 0;) {
            double sum = y[i];
            for (std::size_t p = i + 1; p < t; ++p)
                sum -= l[p * t + i] * info.inverse_[p * t + c];
            info.inverse_[i * t + c] = sum / l[i * t + i];
        }
    }

    // A cluster crossing at step s is treated in the periods of index s … T − 1.
    const std::size_t steps = t - 1;
    info.treated_.assign(steps * (t + 1), 0.0);
    // With four periods and step 2, x is (0, 0, 1, 1): row[i] adds columns 2 and 3 of V⁻¹, and
    // row[4] then adds row[2] and row[3], which must be complete by that time.
    for (std::size_t s = 1; s <= steps; ++s) {
        double* row = &info.treated_[(s - 1) * (t + 1)];
        for (std::size_t i = 0; i < t; ++i)
            for (std::size_t u = s; u < t; ++u)
                row[i] += info.inverse_[i * t + u];
        for (std::size_t i = s; i < t; ++i)
            row[t] += row[i];
    }
    return info;
}

std::expected<double, ComputeError> ClusterInformation::variance(const Pattern& pattern) const {
    const std::size_t t = periods_;
    SquareMatrix m(t + 1);
    double clusters = 0;
    for (std::size_t s = 1; s <= pattern.per_step.size(); ++s) {
        const double n = pattern.per_step[s - 1];
        if (n == 0) continue;
        clusters += n;
        const double* row = &treated_[(s - 1) * (t + 1)];
        for (std::size_t i = 0; i < t; ++i)
            m.at(i, t) += n * row[i];
        m.at(t, t) += n * row[t];
    }
    // A cluster is observed in all periods whatever its step, so the period block is one V⁻¹ per
    // cluster. With no clusters the matrix is all zeros and its first pivot is refused.
    for (std::size_t i = 0; i < t; ++i) {
        // The border was summed in the last column, but the factoring reads the last row.
        m.at(t, i) = m.at(i, t);
        for (std::size_t j = 0; j < t; ++j)
            m.at(i, j) = clusters * inverse_[i * t + j];
    }
    return treatment_element(std::move(m));
}

std::expected<double, ComputeError> general_variance(const Pattern& pattern,
                                                     const PeriodCovariance& covariance) {
    const auto info = ClusterInformation::of(pattern.periods, covariance);
    if (!info) return std::unexpected(info.error());
    return info->variance(pattern);
}

std::expected<BestPattern, ComputeError> best_design(std::uint64_t k, unsigned s, double sigma2,
                                                     double tau2) {
    const PatternVariance closed_form =
        [sigma2, tau2](const Pattern& p) -> std::expected<double, ComputeError> {
        const double v = variance(p, sigma2, tau2);
        // A single step gives a zero denominator and so an infinite variance, which is turned into
        // a refusal here.
        if (!(v > 0) || !std::isfinite(v)) return std::unexpected(not_estimable());
        return v;
    };
    return best_design_with(k, s, closed_form, Arrangements::all);
}

std::expected<BestPattern, ComputeError> design_variance(std::uint64_t k, unsigned s,
                                                         const PeriodCorrelation& correlation,
                                                         double tau2, double sigma2) {
    const double r = correlation.cluster_autocorrelation;
    const double iota = correlation.individual_autocorrelation;
    const PeriodCovariance covariance = [r, iota, tau2, sigma2](unsigned j, unsigned u) {
        if (j == u) return tau2 + sigma2;
        // Periods two apart at r = 0.8 share 0.64·τ². The indices are cast to int because an
        // unsigned j − u would wrap when j is the smaller.
        return std::pow(r, std::abs(static_cast<int>(j) - static_cast<int>(u))) * tau2 +
               iota * sigma2;
    };
    // Factored when the first arrangement is evaluated, so that the cap is
    // refused before the covariance is.
    std::optional<std::expected<ClusterInformation, ComputeError>> info;
    const PatternVariance gls = [&](const Pattern& p) -> std::expected<double, ComputeError> {
        // Built from the first pattern's periods and reused, so the patterns of one search must
        // share that number. A refused factoring is kept as well and returned again for later
        // patterns.
        if (!info) info = ClusterInformation::of(p.periods, covariance);
        if (!*info) return std::unexpected(info->error());
        return (*info)->variance(p);
    };
    return best_design_with(k, s, gls, Arrangements::capped);
}

}  // namespace sorvelt::cluster::stepped_wedge
