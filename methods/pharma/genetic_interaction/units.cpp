// The expected conditional log-likelihood of a design's matched sets and its
// maximisation by Newton's method with a backtracking step.

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/genetic_interaction/genetic_interaction.hpp"

namespace sorvelt::pharma::genetic_interaction {
namespace {

constexpr int max_iterations = 100;
// The trial scales run 1, 1/2, 1/4 and so on down to 2^-59, about 1.7e-18, before a Newton step is
// given up.
constexpr int max_halvings = 60;
// A step this small ends the iteration.
constexpr double converged_step = 1e-12;
// The largest step the 100th iteration may still take without a refusal.
constexpr double unconverged_step = 1e-8;

// Reached from newton_step when no usable pivot is left; maximise passes it on to its caller
// unchanged.
ComputeError singular() {
    return ComputeError::no_solution(
        "power", i18n::render("methods.pharma.interaction.refusal.singular",
                              "the expected log-likelihood is flat in a direction the design "
                              "cannot separate; the factors' frequencies leave the interaction "
                              "without information"));
}

ComputeError not_converged() {
    return ComputeError::no_solution(
        "power", i18n::render("methods.pharma.interaction.refusal.not-converged",
                              "the maximum of the expected log-likelihood cannot be found at these "
                              "values: the odds ratios or frequencies are too extreme "
                              "for the statistic to be computed"));
}

// The Newton step for the free coefficients: A·δ = b with A = −H and b = g,
// by Gauss–Jordan elimination with partial pivoting (the later row on ties).
std::expected<std::array<double, 3>, ComputeError> newton_step(const Units::Evaluation& at,
                                                               std::span<const int> free) {
    // Only the leading m by m block is used, with the right-hand side in column m. The indices in
    // free map each compact row back to its coefficient: with free = {0, 2}, row 1 reads hessian
    // entries 6 and 8 and gradient entry 2.
    const std::size_t m = free.size();
    std::array<std::array<double, 4>, 3> a{};
    for (std::size_t r = 0; r < m; ++r) {
        for (std::size_t c = 0; c < m; ++c)
            a[r][c] = -at.hessian[3 * free[r] + free[c]];
        a[r][m] = at.gradient[free[r]];
    }
    for (std::size_t j = 0; j < m; ++j) {
        std::size_t pivot = j;
        for (std::size_t r = j; r < m; ++r) {
            if (std::abs(a[r][j]) >= std::abs(a[pivot][j])) pivot = r;
        }
        // Written as a negated comparison so that a NaN pivot is refused too; a plain "less than"
        // test would let it through.
        if (!(std::abs(a[pivot][j]) >= 1e-300)) return std::unexpected(singular());
        std::swap(a[pivot], a[j]);
        // Rows above the pivot are cleared as well as those below, so the block ends up diagonal
        // and no back-substitution is needed.
        for (std::size_t r = 0; r < m; ++r) {
            if (r == j) continue;
            const double factor = a[r][j] / a[j][j];
            for (std::size_t c = j; c <= m; ++c)
                a[r][c] -= factor * a[j][c];
        }
    }
    std::array<double, 3> delta{};
    for (std::size_t i = 0; i < m; ++i)
        delta[i] = a[i][m] / a[i][i];
    return delta;
}

}  // namespace

// Each set is a case category c with the number of members in each of the four categories,
// weighted by w. A set adds w times the log of the case's share of the exponentials summed over
// the members. With one member at eta 0 and the case at eta log 2, s = 1 + 0.5 and the term is
// -log 1.5, the log of 2/3.
Units::Evaluation Units::evaluate(const std::array<double, 3>& beta) const {
    std::array<double, 4> eta{};
    for (int k = 0; k < 4; ++k) {
        eta[k] =
            covariates[k][0] * beta[0] + covariates[k][1] * beta[1] + covariates[k][2] * beta[2];
    }
    Evaluation out;
    for (const auto& [key, w] : sets) {
        const auto& [c, counts] = key;
        // Subtracting the largest eta among the categories present keeps each exponential at or
        // below 1 and s at least 1, so large coefficients neither overflow nor make log(s)
        // infinite.
        double top = -std::numeric_limits<double>::infinity();
        for (int k = 0; k < 4; ++k) {
            if (counts[k] > 0 && eta[k] > top) top = eta[k];
        }
        double s = 0;
        std::array<double, 3> mean{};
        std::array<double, 9> second{};
        for (int k = 0; k < 4; ++k) {
            // An absent category may have an eta far above top; its exponential could overflow,
            // and zero times infinity would turn the sums into NaN.
            if (counts[k] == 0) continue;
            const double e = counts[k] * std::exp(eta[k] - top);
            s += e;
            for (int i = 0; i < 3; ++i) {
                mean[i] += e * covariates[k][i];
                for (int j = 0; j < 3; ++j)
                    second[3 * i + j] += e * covariates[k][i] * covariates[k][j];
            }
        }
        for (double& x : mean)
            x /= s;
        for (double& x : second)
            x /= s;
        out.log_likelihood += w * (eta[c] - top - std::log(s));
        for (int i = 0; i < 3; ++i) {
            out.gradient[i] += w * (covariates[c][i] - mean[i]);
            for (int j = 0; j < 3; ++j) {
                // The bracket is the covariance of the covariates within the set, so with positive
                // weights the diagonal is zero or negative up to rounding. maximise relies on that
                // sign.
                out.hessian[3 * i + j] -= w * (second[3 * i + j] - mean[i] * mean[j]);
            }
        }
    }
    return out;
}

std::expected<double, ComputeError> Units::maximise(std::array<double, 3> start,
                                                    const std::array<bool, 3>& free) const {
    Evaluation at = evaluate(start);
    // The coefficients the design carries information on, in index order.
    std::array<int, 3> chosen{};
    std::size_t m = 0;
    for (int i = 0; i < 3; ++i) {
        // A coefficient without curvature at the start would make the Newton system singular, so
        // it is left out and keeps its starting value throughout.
        if (free[i] && at.hessian[3 * i + i] < -1e-14) chosen[m++] = i;
    }
    if (m == 0) return at.log_likelihood;
    const std::span<const int> indices(chosen.data(), m);
    std::array<double, 3> current = start;
    double ell = at.log_likelihood;
    for (int iteration = 1; iteration <= max_iterations; ++iteration) {
        const auto delta = newton_step(at, indices);
        if (!delta) return std::unexpected(delta.error());
        double s = 1;
        bool accepted = false;
        for (int trial = 0; trial < max_halvings; ++trial) {
            std::array<double, 3> point = current;
            for (std::size_t i = 0; i < m; ++i)
                point[indices[i]] += s * (*delta)[i];
            Evaluation tried = evaluate(point);
            // The slack of 1e-15 lets a step pass when rounding alone lowers the value near the
            // maximum. A non-finite value is rejected and the step halved.
            if (std::isfinite(tried.log_likelihood) && tried.log_likelihood >= ell - 1e-15) {
                current = point;
                ell = tried.log_likelihood;
                at = tried;
                accepted = true;
                break;
            }
            s /= 2;
        }
        double largest = 0;
        for (std::size_t i = 0; i < m; ++i) {
            const double step = std::abs((*delta)[i] * s);
            if (step > largest) largest = step;
        }
        // Here s is the accepted scale, so the test is on the distance really moved. If no trial
        // was accepted, current has not moved and ell is still its value.
        if (!accepted || largest < converged_step) return ell;
        // On the last iteration a step of 5e-9 still returns ell, whereas one of 1e-6 is refused.
        if (iteration == max_iterations && largest > unconverged_step) {
            return std::unexpected(not_converged());
        }
    }
    return ell;
}

}  // namespace sorvelt::pharma::genetic_interaction
