/*
 * Tabulates a dose-response model on a grid of its parameter and turns patient outcomes into a
 * posterior mean and then a dose. The constructor fills the tables, which the const methods only
 * read; the weights and the support belong to the caller and carry a trial from one patient to the
 * next. A trial starts from a copy of the prior weights, update multiplies in complete outcomes,
 * and the two estimate methods add pending patients without storing their factors in the weights.
 * The resulting mean goes through estimate_of before closest compares doses.
 */
#include "methods/pharma/dose_finding_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"
#include "core/numeric/dist/exp_grid.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

// Weights whose total falls below this are scaled up by 2^500.
constexpr double underflow_guard = 1e-150;
// A power of two changes just the exponent of a normal double, so scaling adds no rounding: a
// total of 1e-160 becomes about 3.3e-10.
constexpr double rescale = 0x1p500;

// Where the rule "probability" takes the exponentials of a few doses at
// once; beyond it, one by one.
constexpr std::size_t doses_at_once = 16;

}  // namespace

std::expected<CrmPrior, ComputeError> prior(const IdMap<std::string>& choices,
                                            const IdMap<double>& nums) {
    const auto chosen = choices.find("prior");
    // An absent choice, or one with another value, falls through to the normal prior. The sigma of
    // 1.0 returned here is not read by the constructor.
    if (chosen != choices.end() && chosen->second == "exponential")
        return CrmPrior{CrmPrior::Kind::exponential, 1.0};
    const auto v = nums.find("prior_variance");
    if (v == nums.end()) return std::unexpected(ComputeError::missing_parameter("prior_variance"));
    // Negating the whole range test makes NaN fail it too.
    if (!(v->second > 0 && v->second <= 9)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "prior_variance",
            i18n::render("methods.pharma.dose_finding.refusal.prior_variance",
                         "the prior variance of the model's log-parameter must lie in (0, 9]; got "
                         "{v}",
                         {{"v", i18n::Arg::real(v->second)}})));
    }
    return CrmPrior{CrmPrior::Kind::normal, std::sqrt(v->second)};
}

Crm::Crm(std::span<const double> skeleton, CrmPrior prior, bool tanh_rule, std::size_t patients,
         double target)
    : prior_(prior), target_(target), tanh_rule_(tanh_rule) {
    const bool normal = prior.kind == CrmPrior::Kind::normal;
    // For a variance of 1.34, sigma is about 1.158, so the grid runs from -14 to about 11.58; at h
    // = 0.1 that takes 256 steps.
    const double lo = normal ? std::min(-10 * prior.sigma, -14.0) : -30.0;
    const double hi = normal ? std::max(10 * prior.sigma, 6.0) : 4.0;
    const double h = patients < 65 ? 0.1 : 0.05;
    // Subtracting 1e-9 keeps a quotient that rounding left just above a whole number from gaining
    // an extra step.
    const std::size_t m =
        std::max<std::size_t>(1, saturate_cast<std::size_t>(std::ceil((hi - lo) / h - 1e-9)));
    // The step is recomputed from the whole number of intervals so that the last node falls on hi;
    // it may be slightly finer than h.
    const double step = (hi - lo) / static_cast<double>(m);

    grid_.resize(m + 1);
    prior_weights_.resize(m + 1);
    std::vector<double> a(m + 1);
    for (std::size_t v = 0; v <= m; ++v) {
        const double w = lo + static_cast<double>(v) * step;
        a[v] = std::exp(w);
        // Under the exponential prior the density e^(-a) is multiplied by da/dw = a, giving exp(w
        // - a), because the integration is over w. Constant factors are left out, as they cancel
        // in the ratio of sums.
        const double density =
            normal ? std::exp(-0.5 * (w / prior.sigma) * (w / prior.sigma)) : std::exp(w - a[v]);
        // The trapezoidal rule counts the two end nodes half.
        const double end = v == 0 || v == m ? 0.5 : 1.0;
        prior_weights_[v] = end * density * step;
        // This is the quantity that gets averaged, so estimate_of must match the choice made here.
        grid_[v] = normal ? w : a[v];
    }

    const std::size_t k = skeleton.size();
    log_skeleton_.resize(k);
    labels_.resize(k);
    toxic_.resize(k * (m + 1));
    non_toxic_.resize(k * (m + 1));
    for (std::size_t i = 0; i < k; ++i) {
        log_skeleton_[i] = std::log(skeleton[i]);
        // The label is half the log-odds of the skeleton value: 0.5 gives 0, and lower values give
        // negative labels.
        labels_[i] = std::atanh(2 * skeleton[i] - 1);
        for (std::size_t v = 0; v <= m; ++v) {
            const double x = a[v] * log_skeleton_[i];
            toxic_[i * (m + 1) + v] = std::exp(x);
            // For small a the power is so near 1 that subtracting it from 1 would lose most
            // digits; expm1 keeps them.
            non_toxic_[i * (m + 1) + v] = -std::expm1(x);
        }
    }
    // Built last because it is handed the model itself, whose other members must have their final
    // values by then.
    choice_ = DoseChoice(*this);
}

void Crm::dose_outside_the_skeleton() {
    throw ProgrammingError("dose_finding::Crm: a dose outside the skeleton");
}

double Crm::update(std::vector<double>& weights, std::size_t dose, bool toxic) const {
    const auto factors = toxic ? this->toxic(dose) : non_toxic(dose);
    const std::size_t n = std::min({factors.size(), weights.size(), grid_.size()});
    // The mean is the ratio of these sums, so rescaling the weights afterwards does not affect it.
    // A total of 0 is not rescaled and yields NaN, for which closest gives dose 0.
    const GridSums sums = multiply_and_sum(std::span<double>(weights).first(n), factors, grid_);
    if (sums.total > 0 && sums.total < underflow_guard) scale_nodes(weights, rescale);
    return sums.weighted / sums.total;
}

double Crm::estimate_weighted(std::vector<double>& base, std::span<const Pending> pending,
                              std::vector<PendingRow>& rows) const {
    double largest = largest_weight(base);
    if (largest > 0 && largest < underflow_guard) {
        scale_nodes(base, rescale);
        largest *= rescale;
    }
    // The cut is taken on the base weights before pending factors apply. When the largest weight
    // is 0 or infinite, or base is empty, no node passes and the result is NaN.
    const double threshold = largest * 1e-30;
    const std::size_t lo = first_above(base, threshold);
    if (lo == base.size()) return std::numeric_limits<double>::quiet_NaN();
    const std::size_t hi = last_above(base, threshold);
    rows.clear();
    // The rows point into the model's own table, so they are valid only while the model lives.
    for (const Pending& p : pending)
        rows.push_back({toxic(p.dose).data(), p.weight});
    const GridSums sums = pending_sums(base, grid_, rows, lo, hi);
    return sums.weighted / sums.total;
}

double Crm::estimate_on_support(std::vector<double>& base, PosteriorSupport& support,
                               std::span<const double* const> rows) const {
    const std::size_t n = base.size();
    if (n == 0) return std::numeric_limits<double>::quiet_NaN();
    // The remembered peak is just a starting point, clamped to the grid. The climb goes right,
    // then left, and stops where the neighbour is not strictly larger, which finds the maximum
    // when the weights have a single hump.
    std::size_t peak = std::min(support.peak, n - 1);
    while (peak + 1 < n && base[peak + 1] > base[peak])
        ++peak;
    while (peak > 0 && base[peak - 1] > base[peak])
        --peak;
    // A peak that has fallen to 0 says nothing of where the weights went.
    if (!(base[peak] > 0)) {
        peak = static_cast<std::size_t>(std::max_element(base.begin(), base.end()) - base.begin());
        if (!(base[peak] > 0)) return std::numeric_limits<double>::quiet_NaN();
    }
    double largest = base[peak];
    // An infinite peak leaves no threshold that the peak itself passes.
    if (!std::isfinite(largest)) return std::numeric_limits<double>::quiet_NaN();
    if (largest < underflow_guard) {
        scale_nodes(base, rescale);
        largest *= rescale;
    }
    const double threshold = largest * 1e-30;
    // Each walk stops at the peak, which is above the threshold.
    std::size_t lo = std::min(support.lo, peak);
    // If the old end still passes, the support may have widened, so walk outward; otherwise walk
    // in towards the peak.
    if (base[lo] > threshold) {
        while (lo > 0 && base[lo - 1] > threshold)
            --lo;
    } else {
        while (lo < peak && !(base[lo] > threshold))
            ++lo;
    }
    std::size_t hi = std::clamp(support.hi, peak, n - 1);
    if (base[hi] > threshold) {
        while (hi + 1 < n && base[hi + 1] > threshold)
            ++hi;
    } else {
        while (hi > peak && !(base[hi] > threshold))
            --hi;
    }
    // Stored only once an estimate can be made; the NaN returns above leave the caller's support
    // untouched. Here lo <= peak <= hi holds, so the stretch summed is not empty.
    support = {peak, lo, hi};
    const GridSums sums = product_sums(base, grid_, rows, lo, hi);
    return sums.weighted / sums.total;
}

double Crm::estimate_of(double posterior_mean) const {
    return prior_.kind == CrmPrior::Kind::normal ? std::exp(posterior_mean) : posterior_mean;
}

std::size_t Crm::closest(double a) const {
    std::size_t best = 0;
    // Starting at infinity lets the first finite distance win, while NaN distances never do,
    // leaving dose 0.
    double nearest = std::numeric_limits<double>::infinity();
    if (!tanh_rule_) {
        const std::size_t k = log_skeleton_.size();
        double at_once[doses_at_once];
        const bool batched = k <= doses_at_once;
        if (batched) {
            for (std::size_t i = 0; i < k; ++i)
                at_once[i] = a * log_skeleton_[i];
            dist::exp_in_place(std::span<double>(at_once, k));
        }
        for (std::size_t i = 0; i < k; ++i) {
            const double p = batched ? at_once[i] : std::exp(a * log_skeleton_[i]);
            const double d = std::fabs(p - target_);
            if (d < nearest) {
                nearest = d;
                best = i;
            }
        }
        return best;
    }
    // Solving s^a = θ gives s = θ^(1/a), here mapped to 2s - 1. With θ = 0.25 and a = 2, s is 0.5
    // and x is 0, the label of a skeleton value of 0.5.
    const double y = 2 * std::exp(std::log(target_) / a) - 1;
    // At y = 1 atanh is infinite and no distance would beat the starting infinity, so the loop
    // would answer 0 instead of the highest dose. The other limit, reached when a is tiny, gives
    // the lowest.
    if (y >= 1) return labels_.size() - 1;
    if (y <= -1) return 0;
    const double x = std::atanh(y);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const double d = std::fabs(labels_[i] - x);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

}  // namespace sorvelt::pharma::dose_finding
