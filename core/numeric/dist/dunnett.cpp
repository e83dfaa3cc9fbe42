// Dunnett's many-to-one law: 64 chi nodes × 64 normal nodes for the control mean; critical value by the Illinois search.
#include "core/numeric/dist/dunnett.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/dist/chi_nodes.hpp"
#include "core/numeric/dist/illinois.hpp"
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

// The critical values this thread found last (quantile_memo.hpp): a size
// search, and the rows assembled after it, ask for those of the same sizes
// again.
QuantileMemo<4>& critical_memo() {
    thread_local QuantileMemo<4> memo;
    return memo;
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
    const double c = illinois_root(lo, hi, [&](double x) {
        return rejection_sums<false>(*this, two_sided, x, 0).none_exceed - (1 - alpha);
    });
    critical_memo().store(key, c);
    return c;
}

}  // namespace sorvelt::dist
