#include "methods/pharma/dose_finding_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/programming_error.hpp"
#include "core/base/saturate.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::pharma::dose_finding {
namespace {

// Weights whose total falls below this are scaled up by 2^500.
constexpr double underflow_guard = 1e-150;
constexpr double rescale = 0x1p500;

struct Moments {
    double weighted;  // Σ wᵥ·gᵥ
    double total;     // Σ wᵥ
};

// The two sums of a posterior mean over the weights, in four interleaved
// partial sums joined in a fixed order: the same bits on every thread, and
// four times fewer dependent additions than one running sum.
Moments moments(std::span<const double> weights, std::span<const double> grid) {
    double s[4] = {0, 0, 0, 0};
    double t[4] = {0, 0, 0, 0};
    const std::size_t n = weights.size();
    std::size_t v = 0;
    for (; v + 4 <= n; v += 4) {
        for (std::size_t j = 0; j < 4; ++j) {
            s[j] += weights[v + j] * grid[v + j];
            t[j] += weights[v + j];
        }
    }
    for (std::size_t j = 0; v < n; ++v, ++j) {
        s[j] += weights[v] * grid[v];
        t[j] += weights[v];
    }
    return {(s[0] + s[1]) + (s[2] + s[3]), (t[0] + t[1]) + (t[2] + t[3])};
}

}  // namespace

std::expected<CrmPrior, ComputeError> prior(const IdMap<std::string>& choices,
                                            const IdMap<double>& nums) {
    const auto chosen = choices.find("prior");
    if (chosen != choices.end() && chosen->second == "exponential")
        return CrmPrior{CrmPrior::Kind::exponential, 1.0};
    const auto v = nums.find("prior_variance");
    if (v == nums.end()) return std::unexpected(ComputeError::missing_parameter("prior_variance"));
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
    const double lo = normal ? std::min(-10 * prior.sigma, -14.0) : -30.0;
    const double hi = normal ? std::max(10 * prior.sigma, 6.0) : 4.0;
    const double h = patients < 65 ? 0.1 : 0.05;
    const std::size_t m =
        std::max<std::size_t>(1, saturate_cast<std::size_t>(std::ceil((hi - lo) / h - 1e-9)));
    const double step = (hi - lo) / static_cast<double>(m);

    grid_.resize(m + 1);
    prior_weights_.resize(m + 1);
    std::vector<double> a(m + 1);
    for (std::size_t v = 0; v <= m; ++v) {
        const double w = lo + static_cast<double>(v) * step;
        a[v] = std::exp(w);
        const double density =
            normal ? std::exp(-0.5 * (w / prior.sigma) * (w / prior.sigma)) : std::exp(w - a[v]);
        const double end = v == 0 || v == m ? 0.5 : 1.0;
        prior_weights_[v] = end * density * step;
        grid_[v] = normal ? w : a[v];
    }

    const std::size_t k = skeleton.size();
    log_skeleton_.resize(k);
    labels_.resize(k);
    toxic_.resize(k * (m + 1));
    non_toxic_.resize(k * (m + 1));
    for (std::size_t i = 0; i < k; ++i) {
        log_skeleton_[i] = std::log(skeleton[i]);
        labels_[i] = std::atanh(2 * skeleton[i] - 1);
        for (std::size_t v = 0; v <= m; ++v) {
            const double x = a[v] * log_skeleton_[i];
            toxic_[i * (m + 1) + v] = std::exp(x);
            non_toxic_[i * (m + 1) + v] = -std::expm1(x);
        }
    }
}

std::span<const double> Crm::row(const std::vector<double>& table, std::size_t dose) const {
    if (dose >= doses()) throw ProgrammingError("dose_finding::Crm: a dose outside the skeleton");
    const std::size_t nodes = grid_.size();
    return std::span<const double>(table).subspan(dose * nodes, nodes);
}

double Crm::update(std::vector<double>& weights, std::size_t dose, bool toxic) const {
    const auto factors = toxic ? this->toxic(dose) : non_toxic(dose);
    const std::size_t n = std::min({factors.size(), weights.size(), grid_.size()});
    for (std::size_t v = 0; v < n; ++v)
        weights[v] *= factors[v];
    const auto [s, t] = moments(std::span<const double>(weights).first(n), grid_);
    if (t > 0 && t < underflow_guard)
        for (double& w : weights)
            w *= rescale;
    return s / t;
}

double Crm::estimate_weighted(std::vector<double>& base, std::span<const Pending> pending,
                              std::vector<double>& scratch) const {
    double largest = 0.0;
    for (const double w : base)
        largest = std::max(largest, w);
    if (largest > 0 && largest < underflow_guard) {
        for (double& w : base)
            w *= rescale;
        largest *= rescale;
    }
    const double threshold = largest * 1e-30;
    std::size_t lo = 0;
    std::size_t hi = 0;
    bool found = false;
    for (std::size_t v = 0; v < base.size(); ++v) {
        if (base[v] > threshold) {
            if (!found) lo = v;
            hi = v;
            found = true;
        }
    }
    scratch.clear();
    if (!found) return std::numeric_limits<double>::quiet_NaN();
    scratch.assign(base.begin() + static_cast<std::ptrdiff_t>(lo),
                   base.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
    for (const Pending& p : pending) {
        const auto factors = toxic(p.dose);
        for (std::size_t v = lo; v <= hi; ++v)
            scratch[v - lo] *= 1 - p.weight * factors[v];
    }
    const auto [s, t] = moments(scratch, std::span<const double>(grid_).subspan(lo));
    return s / t;
}

double Crm::estimate_of(double posterior_mean) const {
    return prior_.kind == CrmPrior::Kind::normal ? std::exp(posterior_mean) : posterior_mean;
}

std::size_t Crm::closest(double a) const {
    std::size_t best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    if (!tanh_rule_) {
        for (std::size_t i = 0; i < log_skeleton_.size(); ++i) {
            const double d = std::fabs(std::exp(a * log_skeleton_[i]) - target_);
            if (d < nearest) {
                nearest = d;
                best = i;
            }
        }
        return best;
    }
    const double y = 2 * std::exp(std::log(target_) / a) - 1;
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
