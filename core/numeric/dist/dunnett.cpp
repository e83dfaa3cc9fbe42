// Dunnett's many-to-one law: 64 chi nodes × 64 normal nodes for the control mean; critical value by safeguarded Halley steps.
#include "core/numeric/dist/dunnett.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/numeric/dist/precondition.hpp"
#include "core/numeric/dist/quantile_memo.hpp"
#include "core/numeric/dist/students_t.hpp"
#include "core/numeric/tables/normal_nodes.hpp"

namespace sorvelt::dist {

namespace {

std::uint32_t checked_comparisons(std::uint32_t comparisons) {
    if (comparisons == 0) fail_precondition("Dunnett requires at least one comparison");
    return comparisons;
}

}  // namespace

Dunnett::Dunnett(std::uint32_t k, double degrees) : comparisons(checked_comparisons(k)) {
    if (!(degrees > 0)) fail_precondition("Dunnett requires df > 0", degrees);
    const ChiNodes chi = dist::chi_nodes(degrees);
    chi_nodes = chi.nodes;
    chi_weights = chi.weights;
    df = degrees;
}

// The sums of rejection_probs; without the every-exceed sum when the caller
// needs only the other (the critical value's search), which then costs half
// the powers and is the same double.
template <bool with_all>
Dunnett::RejectionProbs rejection_sums(const Dunnett& law, bool two_sided, double c, double shift) {
    const auto& normal = normal_nodes();
    const double b = std::numbers::sqrt2 * c;
    const double power = std::min(static_cast<double>(law.comparisons), 2147483647.0);
    double none = 0;
    double all = 0;
    for (std::size_t j = 0; j < 64; ++j) {
        const double reach = b * law.chi_nodes[j];
        for (std::size_t i = 0; i < 64; ++i) {
            const double y = normal.nodes[i] - shift;
            double inside = norm_cdf(y + reach);
            if (two_sided) inside -= norm_cdf(y - reach);
            inside = std::clamp(inside, 0.0, 1.0);
            const double weight = law.chi_weights[j] * normal.weights[i];
            none += weight * std::pow(inside, power);
            if constexpr (with_all) all += weight * std::pow(1 - inside, power);
        }
    }
    return {std::clamp(none, 0.0, 1.0), std::clamp(all, 0.0, 1.0)};
}

Dunnett::RejectionProbs Dunnett::rejection_probs(bool two_sided, double c, double shift) const {
    return rejection_sums<true>(*this, two_sided, c, shift);
}

namespace {

constexpr double inv_sqrt_2pi = 0.3989422804014326779399461;

// P(no statistic exceeds c) at shift 0, the same double as rejection_sums
// gives, with its first two derivatives in c. With r = √2·c·s,
// u = Φ(y + r) − Φ(y − r) (one-sided: Φ(y + r)) and p = k:
// u′ = √2·s·(φ(y + r) + φ(y − r)), u″ = 2s²·((y − r)·φ(y − r) − (y + r)·φ(y + r)),
// and (u^p)″ = p(p − 1)·u^(p−2)·u′² + p·u^(p−1)·u″.
struct NonePoint {
    double value;
    double slope;
    double curvature;
};

NonePoint none_exceed_with_derivatives(const Dunnett& law, bool two_sided, double c) {
    const auto& normal = normal_nodes();
    const double b = std::numbers::sqrt2 * c;
    const double power = std::min(static_cast<double>(law.comparisons), 2147483647.0);
    double none = 0;
    double slope = 0;
    double curvature = 0;
    for (std::size_t j = 0; j < 64; ++j) {
        const double s = law.chi_nodes[j];
        const double reach = b * s;
        for (std::size_t i = 0; i < 64; ++i) {
            const double y = normal.nodes[i];
            double inside = norm_cdf(y + reach);
            if (two_sided) inside -= norm_cdf(y - reach);
            inside = std::clamp(inside, 0.0, 1.0);
            const double weight = law.chi_weights[j] * normal.weights[i];
            const double raised = std::pow(inside, power);
            none += weight * raised;
            if (!(inside > 0)) continue;
            const double upper = y + reach;
            const double lower = y - reach;
            const double at_upper = std::exp(-0.5 * upper * upper) * inv_sqrt_2pi;
            const double at_lower = two_sided ? std::exp(-0.5 * lower * lower) * inv_sqrt_2pi : 0.0;
            const double d1 = std::numbers::sqrt2 * s * (at_upper + at_lower);
            const double d2 = 2 * s * s * (lower * at_lower - upper * at_upper);
            const double below = raised / inside;
            slope += weight * power * below * d1;
            curvature += weight * power * below * ((power - 1) * d1 * d1 / inside + d2);
        }
    }
    return {std::clamp(none, 0.0, 1.0), slope, curvature};
}

}  // namespace

// The critical values this thread found last (quantile_memo.hpp): a size
// search, and the rows assembled after it, ask for those of the same sizes
// again.
QuantileMemo<4>& critical_memo() {
    thread_local QuantileMemo<4> memo;
    return memo;
}

// Halley's steps on g(x) = P(none exceeds x) − level inside [lo, hi], from
// the Bonferroni end hi, within a few per cent of the root; each end of the
// bracket moves to the last point on its side, and a step that leaves it
// (or a slope that is not positive) is replaced by the midpoint. Halley's
// error cubes from step to step, so once one of its steps is under 1e-5·x
// the next would be under about 1e-14·x: that step is the last, and no
// evaluation follows it. Also stops when g is 0, the bracket narrows below
// 1e-12, or after 60 steps.
double Dunnett::halley_root(bool two_sided, double level, double lo, double hi) const {
    double x = hi;
    for (int step = 0; step < 60; ++step) {
        const NonePoint at = none_exceed_with_derivatives(*this, two_sided, x);
        const double g = at.value - level;
        if (g == 0) break;
        (g > 0 ? hi : lo) = x;
        const double denominator = 2 * at.slope * at.slope - g * at.curvature;
        double next = x - 2 * g * at.slope / denominator;
        const bool halley = at.slope > 0 && denominator > 0 && next > lo && next < hi;
        if (!halley) next = (lo + hi) / 2;
        const bool converged = (halley && std::fabs(next - x) < 1e-5 * x) || hi - lo < 1e-12;
        x = next;
        if (converged) break;
    }
    return x;
}

double Dunnett::critical_value(bool two_sided, double alpha) const {
    if (!(alpha > 0 && alpha < 1)) fail_precondition("Dunnett critical value requires 0 < alpha < 1", alpha);
    const double a = two_sided ? alpha / 2 : alpha;
    const double lo = t_quantile(1 - a, df);
    if (comparisons == 1) return lo;
    const QuantileMemo<4>::Key key{static_cast<double>(comparisons), df, alpha,
                                   two_sided ? 1.0 : 0.0};
    if (const double* c = critical_memo().find(key)) return *c;
    const double hi = t_quantile(1 - a / static_cast<double>(comparisons), df);
    const double c = halley_root(two_sided, 1 - alpha, lo, hi);
    critical_memo().store(key, c);
    return c;
}

}  // namespace sorvelt::dist
