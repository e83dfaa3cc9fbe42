#pragma once
// The one-parameter power model of the continual reassessment method that
// the simulated CRM designs share: the DLT probability at dose i is sᵢ^a for
// the skeleton s, with a normal prior on ln a or an exponential prior on a.
// The posterior is integrated on a fixed uniform grid of w = ln a by the
// trapezoidal rule; the likelihood of a DLT and of none at every dose and
// node is tabulated once, so a trial's update is one product per node and
// no sampling is involved.
//
// The grid spans ±10 prior standard deviations (at least −14 to 6), or
// w = −30 to 4 for the exponential prior, at a step of 0.1 (0.05 from 65
// patients on): 257 nodes for Cheung's N(0, 1.34), 341 for Exp(1).

#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"
#include "methods/pharma/dose_finding_grid_sums.hpp"

namespace sorvelt::pharma::dose_finding {

// The prior on the model's parameter: ln a ~ N(0, σ²), or a ~ Exp(1).
struct CrmPrior {
    enum class Kind { normal, exponential };
    Kind kind = Kind::normal;
    double sigma = 1.0;  // the normal prior's standard deviation

    bool operator==(const CrmPrior&) const = default;
};

// The exponential prior when the choice "prior" is "exponential" (the
// variance is then not read at all); else the normal prior of variance
// "prior_variance", refused unless it lies in (0, 9].
std::expected<CrmPrior, ComputeError> prior(const IdMap<std::string>& choices,
                                            const IdMap<double>& nums);

// A patient still in follow-up without a DLT, weighted by the share of the
// observation window seen so far.
struct Pending {
    std::size_t dose = 0;
    double weight = 0.0;
};

class Crm;

// The dose a CRM model chooses, read from the posterior mean of its
// parameter by where the mean falls among the points at which the choice
// moves from one dose to the next, instead of through an exponential per
// dose (dose_finding_dose_choice.cpp).
//
// In exact arithmetic the choice Crm::closest makes from â never falls as â
// rises and moves one dose at a time: by the probabilities sᵢ^â, dose i + 1
// is preferred to dose i once sᵢ^â + sᵢ₊₁^â falls below 2θ; on the
// hyperbolic-tangent scale, once the dose at which the fitted model reaches
// θ passes the middle of the two labels. Those switches are found once per
// model by halving on their own functions, each with a guard around it that
// reaches to where the runner-up dose is 1e-10 further from the target than
// the chosen one, a thousand times the rounding of the exponentials. The
// runner-up's gap can be least only at a guard's edge, an end of the range
// or where the chosen dose crosses the target, and is checked there (with
// closest's dose); wherever it is clear closest's comparisons come out as
// exact arithmetic's. A mean within a guard, outside the range where the
// probabilities neither round to 1 nor vanish, or of a model where a check
// fails, is answered by Crm::closest itself.
class DoseChoice {
public:
    DoseChoice() = default;
    explicit DoseChoice(const Crm& crm);

    // Crm::closest(Crm::estimate_of(mean)), or nothing when the table does
    // not answer for this mean.
    bool answers(double mean, std::size_t& dose) const;

private:
    struct Switch {
        double at;
        double guard;
    };
    // The means the table answers for, and the dose at the lower end.
    double lowest_ = 0;
    double highest_ = -1;
    std::size_t first_ = 0;
    std::vector<Switch> switches_;
};

// Where a trial's posterior weights stand, kept from one estimate to the
// next: the node of the largest weight and the first and last node above
// 1e-30 of it.
struct PosteriorSupport {
    std::size_t peak = 0;
    std::size_t lo = 0;
    std::size_t hi = 0;
};

class Crm {
public:
    // skeleton: k ≥ 2 values rising strictly inside (0, 1), already checked;
    // patients sets the grid's fineness; target θ in (0, 1).
    Crm(std::span<const double> skeleton, CrmPrior prior, bool tanh_rule, std::size_t patients,
        double target);

    std::size_t doses() const { return log_skeleton_.size(); }
    const CrmPrior& prior() const { return prior_; }
    // The parameter at each node: ln a under the normal prior, a under the
    // exponential prior.
    const std::vector<double>& grid() const { return grid_; }
    // Quadrature weight × unnormalised prior density × step, per node: the
    // starting posterior weights of every trial.
    const std::vector<double>& prior_weights() const { return prior_weights_; }
    // The likelihood of a DLT (or of none) at the dose, per node.
    std::span<const double> toxic(std::size_t dose) const { return row(toxic_, dose); }
    std::span<const double> non_toxic(std::size_t dose) const { return row(non_toxic_, dose); }
    const std::vector<double>& labels() const { return labels_; }
    const std::vector<double>& log_skeleton() const { return log_skeleton_; }
    double target() const { return target_; }
    bool tanh_rule() const { return tanh_rule_; }

    // Multiplies the weights by one complete outcome at the dose and returns
    // the posterior mean of the grid parameter; weights whose total falls
    // below 1e-150 are scaled by 2^500, which leaves every ratio as it was.
    double update(std::vector<double>& weights, std::size_t dose, bool toxic) const;

    // The posterior mean under the time-to-event likelihood: the complete
    // outcomes in base (rescaled in place as update does), each pending
    // patient contributing 1 − w·sᵢ^a. Nodes whose base weight is below
    // 1e-30 of the largest are left out. rows is the caller's, reused.
    double estimate_weighted(std::vector<double>& base, std::span<const Pending> pending,
                             std::vector<PendingRow>& rows) const;

    // estimate_weighted for a trial that keeps its support and has its
    // pending patients' factors as rows (PendingFactors): the largest weight
    // is found by climbing from the last one and each end of the support by
    // walking from where it was, since the weights are log-concave in w (the
    // prior and the likelihood of every complete outcome are), and only the
    // support's nodes are read. NaN when every weight is 0.
    double estimate_on_support(std::vector<double>& base, PosteriorSupport& support,
                               std::span<const double* const> rows) const;

    // The plug-in estimate of a from the posterior mean of the grid
    // parameter: its exponential under the normal prior, itself under the
    // exponential prior.
    double estimate_of(double posterior_mean) const;

    // The dose the model fitted at â puts nearest the target: by the fitted
    // probability, or on the hyperbolic-tangent label scale; ties to the
    // lower dose, and dose 0 for an estimate that is not a number.
    std::size_t closest(double a) const;

    // closest(estimate_of(posterior_mean)), read from the model's switch
    // points where they answer (DoseChoice), so that most choices take no
    // exponential.
    std::size_t choose(double posterior_mean) const {
        std::size_t dose;
        if (choice_.answers(posterior_mean, dose)) return dose;
        return closest(estimate_of(posterior_mean));
    }

private:
    std::span<const double> row(const std::vector<double>& table, std::size_t dose) const {
        if (dose >= doses()) dose_outside_the_skeleton();
        const std::size_t nodes = grid_.size();
        return std::span<const double>(table).subspan(dose * nodes, nodes);
    }
    [[noreturn]] static void dose_outside_the_skeleton();

    CrmPrior prior_;
    std::vector<double> log_skeleton_;
    std::vector<double> labels_;
    std::vector<double> grid_;
    std::vector<double> prior_weights_;
    // k rows of m + 1 nodes each.
    std::vector<double> toxic_;
    std::vector<double> non_toxic_;
    double target_;
    bool tanh_rule_;
    DoseChoice choice_;
};

}  // namespace sorvelt::pharma::dose_finding
