/*
 * Turns a retention profile and a correlation structure into the variance inflation of the last
 * visit's mean. `inflation_factor` weights the dropout patterns, factors the correlation matrix
 * once, accumulates the information matrix from the inverted factor, and inverts that with
 * `invert_spd`. Both inversions go through `cholesky`, whose empty result is the one signal of a
 * matrix that cannot be used and is passed up to the caller. The code keeps no state between
 * calls.
 */
#include "methods/means/mmrm_inflation.hpp"

#include <cmath>
#include <cstddef>

namespace sorvelt::means::mmrm {
namespace {

// The Cholesky factor of the leading d × d block of a, row by row; nothing
// when a pivot is not positive.
std::optional<Matrix> cholesky(const Matrix& a, std::size_t d) {
    Matrix l(d, std::vector<double>(d, 0.0));
    for (std::size_t i = 0; i < d; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double t = a[i][j];
            for (std::size_t k = 0; k < j; ++k)
                t -= l[i][k] * l[j][k];
            if (j < i) {
                // Row j is already finished here, so its diagonal is a square root of a positive
                // number and the division is defined.
                l[i][j] = t / l[j][j];
            } else {
                // Written so that a pivot that is not a number fails too.
                if (!(t > 0)) return std::nullopt;
                l[i][i] = std::sqrt(t);
            }
        }
    }
    return l;
}

// M = L⁻¹, lower triangular, row by row.
Matrix invert_lower(const Matrix& l) {
    const std::size_t d = l.size();
    Matrix m(d, std::vector<double>(d, 0.0));
    for (std::size_t i = 0; i < d; ++i) {
        m[i][i] = 1 / l[i][i];
        for (std::size_t j = 0; j < i; ++j) {
            double sum = 0;
            // The sum needs only rows above i, which is why the rows are filled from the top down.
            for (std::size_t k = j; k < i; ++k)
                sum += l[i][k] * m[k][j];
            m[i][j] = -sum / l[i][i];
        }
    }
    return m;
}

Matrix correlation_matrix(std::size_t visits, std::string_view structure, double rho) {
    const bool compound = structure == "compound_symmetry";
    Matrix r(visits, std::vector<double>(visits, 1.0));
    for (std::size_t i = 0; i < visits; ++i) {
        for (std::size_t j = 0; j < visits; ++j) {
            if (i == j) continue;
            const double gap = static_cast<double>(i > j ? i - j : j - i);
            r[i][j] = compound ? rho : std::pow(rho, gap);
        }
    }
    return r;
}

}  // namespace

std::optional<Matrix> invert_spd(const Matrix& a) {
    const std::size_t d = a.size();
    const std::optional<Matrix> l = cholesky(a, d);
    if (!l) return std::nullopt;
    const Matrix m = invert_lower(*l);
    Matrix inverse(d, std::vector<double>(d, 0.0));
    for (std::size_t v = 0; v < d; ++v) {
        for (std::size_t s = 0; s < d; ++s) {
            double sum = 0;
            // Below the larger of v and s one of the two factors is a zero of the lower triangle,
            // so those terms are skipped.
            for (std::size_t i = v > s ? v : s; i < d; ++i)
                sum += m[i][v] * m[i][s];
            inverse[v][s] = sum;
        }
    }
    return inverse;
}

std::optional<double> inflation_factor(std::span<const double> retention,
                                       std::string_view structure, double correlation) {
    const std::size_t visits = retention.size();
    if (visits == 0) return std::nullopt;
    // weight_beyond[i]: the patterns whose last visit is after visit i (0-based).
    std::vector<double> weight_beyond(visits, 0.0);
    std::size_t longest = 0;
    double beyond = 0;
    // The walk runs from the last visit back so that `beyond` is a running sum. For 1, 0.9, 0.85,
    // 0.8 the weights are 0.8, 0.05, 0.05 and 0.1, and the sums in visit order come back to the
    // profile itself. Stopping at 1 keeps the unsigned index from wrapping.
    for (std::size_t d = visits; d >= 1; --d) {
        const double next = d < visits ? retention[d] : 0.0;
        const double weight = retention[d - 1] - next;
        // Empty patterns are skipped, so `longest` is the last visit anyone reaches and only that
        // block has to be positive definite.
        if (weight > 0) {
            beyond += weight;
            if (longest == 0) longest = d;
        }
        weight_beyond[d - 1] = beyond;
    }
    if (longest == 0) return std::nullopt;

    const Matrix r = correlation_matrix(visits, structure, correlation);
    const std::optional<Matrix> l = cholesky(r, longest);
    if (!l) return std::nullopt;
    const Matrix m = invert_lower(*l);
    Matrix information(visits, std::vector<double>(visits, 0.0));
    for (std::size_t v = 0; v < longest; ++v) {
        for (std::size_t s = 0; s <= v; ++s) {
            double sum = 0;
            for (std::size_t i = v; i < longest; ++i)
                sum += weight_beyond[i] * m[i][v] * m[i][s];
            information[v][s] = sum;
            information[s][v] = sum;
        }
    }
    // Visits past `longest` kept zero rows, so a profile such as 1, 0.9, 0 meets a zero pivot here
    // and gives nothing.
    const std::optional<Matrix> inverse = invert_spd(information);
    if (!inverse) return std::nullopt;
    return (*inverse)[visits - 1][visits - 1];
}

}  // namespace sorvelt::means::mmrm
