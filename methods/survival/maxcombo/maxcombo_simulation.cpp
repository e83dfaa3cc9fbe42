// The MaxCombo test on simulated trials: the trial drawn from the period
// model, and one replicate's test with the critical value of its own
// estimated correlation.

#include <algorithm>
#include <cmath>

#include "core/numeric/dist/equicoordinate_quantile.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"

namespace sorvelt::survival::maxcombo {

std::expected<sim::survival::SurvivalTrial, ComputeError> Design::trial(double participants) const {
    using sim::survival::Accrual;
    using sim::survival::PiecewiseHazard;
    const unsigned k = model.period_count;
    // Entry ends at the first period boundary by which everyone is in.
    unsigned end = 0;
    while (end < k && model.entered[end] < 1)
        ++end;
    sim::survival::SurvivalTrial t;
    if (end == 0) {
        auto accrual = Accrual::uniform(0);
        if (!accrual) return std::unexpected(accrual.error());
        t.accrual = *accrual;
    } else {
        std::vector<double> rates(end);
        for (unsigned i = 0; i < end; ++i)
            rates[i] = model.entered[i + 1] - model.entered[i];
        auto accrual = Accrual::piecewise(rates, end);
        if (!accrual) return std::unexpected(accrual.error());
        t.accrual = *accrual;
    }
    std::vector<double> cuts;
    for (unsigned i = 1; i < k; ++i)
        cuts.push_back(i);
    const std::pair<PiecewiseHazard*, const std::vector<double>*> hazards[] = {
        {&t.control, &model.hazard[0]},
        {&t.treatment, &model.hazard[1]},
        {&t.loss_control, &model.loss[0]},
        {&t.loss_treatment, &model.loss[1]},
    };
    for (const auto& [into, rates] : hazards) {
        auto hazard = PiecewiseHazard::make(cuts, *rates);
        if (!hazard) return std::unexpected(hazard.error());
        *into = std::move(*hazard);
    }
    t.follow_up = k - end;
    // The control arm rounded, the treatment arm the rest of the rounded
    // total; arm_sizes bounds the trial.
    const double control = std::round(model.share[0] * participants);
    const auto arms = sim::survival::SurvivalTrial::arm_sizes(
        "participants_total", control, std::max(std::round(participants) - control, 0.0));
    if (!arms) return std::unexpected(arms.error());
    t.n_control = arms->control;
    t.n_treatment = arms->treatment;
    return t;
}

// Rather than bisect for the replicate's own critical value ĉ (48
// multivariate normal probabilities), one probability at the largest
// oriented statistic m decides: ĉ ≤ m exactly when the statistics stay at
// or below m with probability at least 1 − α. This is the bisection's
// answer except within its resolution of 12·2⁻⁴⁸. Most replicates need not
// even that one: when the probability's bounds from the margins alone lie
// on one side of 1 − α, further than the probability's error (1e-5 at
// worst, in the far tails) could move it, they decide as it would.
sim::Verdict Design::rejects(const sim::survival::LogrankStatistics& s, double alpha) const {
    const std::size_t w = weights.pairs.size();
    std::vector<double> sd(w);
    for (std::size_t j = 0; j < w; ++j) {
        sd[j] = std::sqrt(s.variance(j));
        if (!(sd[j] > 0)) return sim::Verdict::undefined();
    }
    std::vector<double> correlation(w * w);
    for (std::size_t i = 0; i < w; ++i) {
        for (std::size_t j = 0; j < w; ++j) {
            correlation[i * w + j] =
                i == j ? 1.0 : std::clamp(s.covariance_of(i, j) / (sd[i] * sd[j]), -1.0, 1.0);
        }
    }
    const auto reduced = weights.reduce(sd, correlation);
    if (!reduced) return false;
    double largest = -std::numeric_limits<double>::infinity();
    for (std::size_t j = 0; j < w; ++j) {
        const double z = s.scores[j] / sd[j];
        largest = std::max(largest, one_sided ? -z : std::fabs(z));
    }
    if (largest < 0) return false;
    if (largest >= 12) return true;
    constexpr double beyond_error = 1e-4;
    const maxcombo::Reduced::Bounds bounds = reduced->accept_bounds(largest, !one_sided);
    if (bounds.upper < 1 - alpha - beyond_error) return false;
    if (bounds.lower >= 1 - alpha + beyond_error) return true;
    const std::vector<double> no_drift(w, 0.0);
    return reduced->accept(largest, no_drift, !one_sided) >= 1 - alpha;
}

}  // namespace sorvelt::survival::maxcombo
