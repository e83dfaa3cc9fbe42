#pragma once
// The period model of a two-arm survival trial whose hazards, losses and
// treatment effect may change from one whole period to the next: period k
// covers [k, k + 1), the study lasts K periods from the first entry to the
// final analysis, arm 0 is control and arm 1 treatment. Follow-up time t is
// counted from a participant's own entry.
//
// From it the restricted-mean, milestone, average-hazard-ratio and MaxCombo
// methods take event probabilities, numbers at risk, areas under the
// survival curves, the large-sample variances of the Kaplan–Meier based
// estimates and the moments of weighted log-rank statistics. Integrals run
// the 64-point Gauss–Legendre rule over every whole-period piece, so each is
// exact to double precision for the smooth integrand within a period.
//
// The model is a plain record built once per evaluation; with it are built
// the cumulative hazards, losses and survival areas at the period boundaries,
// so that a survival, an at-risk probability or an area costs O(1) at any
// node and the restricted-mean variance O(K) nodes rather than O(K²) work.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <expected>
#include <string_view>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/numeric/tables/gauss_legendre.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::survival::nph {

inline constexpr unsigned max_periods = 64;

// One Fleming–Harrington weight S̄(t−)^ρ (1 − S̄(t−))^γ; ρ = γ = 0 is the
// log-rank weight.
struct Weight {
    double rho = 0;
    double gamma = 0;
};

// The asymptotic moments per participant of the trial of W weighted
// log-rank numerators (treatment observed minus expected, so negative when
// the treatment lowers the hazard).
struct Wlr {
    std::vector<double> means;
    // W × W, row-major, symmetric.
    std::vector<double> covariance;

    // Row-major W × W correlation; unit diagonal.
    std::vector<double> correlation() const;
};

struct Model {
    // e(0) … e(K): share of all participants entered by calendar time k.
    std::vector<double> entered;
    // Per arm, per period.
    std::array<std::vector<double>, 2> hazard;
    std::array<std::vector<double>, 2> loss;
    unsigned period_count = 0;
    // p₀ = 1/(1 + r), p₁ = r/(1 + r).
    std::array<double, 2> share{0.5, 0.5};
    // Built with the model, per arm, at k = 0 … K: the cumulative hazard
    // and loss hazard, and the area under the survival curve from 0 to k.
    std::array<std::vector<double>, 2> hazard_to;
    std::array<std::vector<double>, 2> loss_to;
    std::array<std::vector<double>, 2> area_to;

    // Fills the three prefix lists from the fields above.
    void build_prefixes();

    // λₐ(t), the period's hazard, the last period's beyond K.
    double hazard_at(int arm, double t) const;
    double cumulative_hazard(int arm, double t) const;
    double cumulative_loss(int arm, double t) const;
    // Sₐ(t) = exp(−Hₐ(t)), losses left out.
    double survival(int arm, double t) const;
    // E(s), linear within each period.
    double entered_by(double s) const;
    // Sₐ(t) Gₐ(t) E(K − t): still under observation t after entry at the
    // final analysis.
    double at_risk(int arm, double t) const;
    // The longest follow-up anyone has at the final analysis: K less the
    // start of the first period in which participants enter (K under
    // simultaneous entry).
    double longest_follow_up() const;

    double event_probability(int arm) const;
    // Per period k the probability of an observed event at a follow-up time
    // in [k, k + 1); they add up to event_probability.
    std::vector<double> events_by_period(int arm) const;
    // ∫ₐᵇ Sₐ(t) dt in closed form, for 0 ≤ a; 0 when b ≤ a.
    double survival_area(int arm, double a, double b) const;
    // Per participant of the arm: the variance of the Kaplan–Meier
    // restricted mean to τ, ∫₀^τ Aₐ(t, τ)² λₐ(t)/rₐ(t) dt (0 for τ ≤ 0).
    double rmst_variance(int arm, double tau) const;
    // Per participant of the arm: the variance of the Kaplan–Meier estimate
    // of Sₐ(τ), Sₐ(τ)² ∫₀^τ λₐ(t)/rₐ(t) dt.
    double milestone_variance(int arm, double tau) const;
    // Per participant of the trial: the weighted numerators' means and
    // covariance.
    Wlr wlr(const std::vector<Weight>& weights) const;

    // ∫ₐᵇ f(t) dt, the 64-point rule on every piece between whole numbers.
    template <class F>
    double integrate(double a, double b, F&& f) const {
        double total = 0;
        for_each_node(a, b, [&](double t, double w) { total += w * f(t); });
        return total;
    }

    // Calls visit(t, w) for every node t of the rule over [a, b] with its
    // weight w; nothing when b ≤ a.
    template <class Visit>
    static void for_each_node(double a, double b, Visit&& visit) {
        const auto& rule = dist::gauss_legendre_64();
        for (double s = a; s < b;) {
            const double z = std::min(std::floor(s) + 1, b);
            const double mid = (s + z) / 2;
            const double half = (z - s) / 2;
            for (std::size_t i = 0; i < rule.nodes.size(); ++i)
                visit(mid + half * rule.nodes[i], half * rule.weights[i]);
            s = z;
        }
    }

private:
    unsigned period_of(double t) const;
    double piece_area(int arm, unsigned k, double from, double to) const;
};

// The option chosen under id, or fallback when none is.
std::string_view choice(const IdMap<std::string>& choices, std::string_view id,
                        std::string_view fallback);

// The number under id, or missing_parameter.
std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view id);
// A copy of the list under id, or missing_parameter.
std::expected<std::vector<double>, ComputeError> vector(const IdMap<std::vector<double>>& vectors,
                                                        std::string_view id);

// Builds the model from the canonical values with the allocation ratio r
// (treatment to control), or answers the first failing check: the periods,
// the entry, the control hazards, the onset, the effect, the ratio, the
// accrual and the losses, in that order.
std::expected<Model, ComputeError> model_from(const IdMap<double>& nums,
                                              const IdMap<std::vector<double>>& vectors,
                                              const IdMap<std::string>& choices,
                                              double allocation_ratio);

}  // namespace sorvelt::survival::nph
