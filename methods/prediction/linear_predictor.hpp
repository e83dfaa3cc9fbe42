#pragma once
// The distribution of a risk model's linear predictor (its logit risk) in a
// validation population, and the expectations over it that the validation
// of a binary-outcome model needs: the mean risk, the calibration model's
// information and the classification above a cut-point. Riley et al.
// simulate these from a million draws; here they are integrated by
// Gauss–Legendre panels over a finite support.
//
// Accuracy: the 64-point rule on panels at most half the distribution's
// scale wide integrates these smooth integrands to about 1e-14 relative;
// the support holds all but about 1e-15 of the mass (eight SDs for the
// normals; for a beta distribution of the risks, the widest of Riley's ends
// ±40 over the shapes, eight log-scale SDs around the logit of a/b and the
// exponential tails to 1 + 30 over the shape from it: at most 1e-12 for
// shapes from 0.05 to 5,000).
// Checked against R's integrate to 1e-9
// (validation_binary/tests/reference/).

#include <cmath>
#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/id_map.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::prediction {

inline double expit(double x) {
    return 1 / (1 + std::exp(-x));
}

inline double logit(double p) {
    return std::log(p / (1 - p));
}

// p·(1 − p) at p = expit(u), written so that no exponential overflows.
inline double logistic_weight(double u) {
    const double e = std::exp(-std::fabs(u));
    return e / ((1 + e) * (1 + e));
}

// The nodes of one integral over the linear predictor, each with its
// quadrature weight times the density there.
struct Quadrature {
    std::vector<double> x;
    std::vector<double> w;

    template <class G>
    double sum(G g) const {
        double total = 0;
        for (std::size_t i = 0; i < x.size(); ++i)
            total += w[i] * g(x[i]);
        return total;
    }
};

// The interval every integral covers and the scale that sets its panels.
struct Support {
    double lo;
    double hi;
    double scale;
};

class LinearPredictor {
public:
    // The linear predictor N(mean, sd²).
    struct Normal {
        double mean;
        double sd;
    };
    // The risk expit(x) distributed Beta(alpha, beta).
    struct BetaRisk {
        double alpha;
        double beta;
    };
    // Non-events N(mean, variance), events N(mean + variance, variance),
    // the events in the proportion given.
    struct TwoNormal {
        double mean;
        double variance;
        double proportion;
    };
    using Form = std::variant<Normal, BetaRisk, TwoNormal>;

    explicit LinearPredictor(Form form) : form_(form) {}

    const Form& form() const { return form_; }
    // The density as a function object owning its numbers.
    std::function<double(double)> density() const;
    Support support() const;
    // Panels over the whole support: ceil(2·(hi − lo)/scale) within
    // [8, 512]; 32 for a normal, ceil(2s + 32) for the two normals.
    int panels() const;
    // The nodes over the whole support, and over [max(c, lo), hi] with
    // panels about as wide (a cut-point that is not a number is lo).
    Quadrature nodes() const;
    Quadrature nodes_above(double c) const;

    template <class G>
    double expect(G g) const {
        return nodes().sum(g);
    }
    template <class G>
    double expect_above(double c, G g) const {
        return nodes_above(c).sum(g);
    }

private:
    Form form_;
};

// A mean-risk root: θ with Σ w·expit(θ + β·x) = φ over the nodes, and the
// mean risk reached there.
struct MeanRiskRoot {
    double theta;
    double mean_risk;
};

// Newton steps safeguarded by bisection on [−40, 40] from `start`, at most
// 60; stops when the mean risk is within 1e-15 of φ or a step is below
// 1e-13. A root outside the bracket is not reached: the caller compares the
// mean risk with φ.
MeanRiskRoot solve_mean_risk(const Quadrature& nodes, double slope, double phi, double start);

// The calibration intercept α that keeps the mean risk expit(α + β·x) at φ;
// 0 at a slope within 1e-12 of 1 (the model taken as calibrated). Refused on
// "calibration_slope" when no α in [−40, 40] reaches φ within 1e-9·φ.
std::expected<double, ComputeError> intercept_for(const Quadrature& nodes, double slope,
                                                  double phi);

// The per-participant Fisher information of logit P(Y = 1 | x) = α + β·x.
struct Information {
    double alpha;
    double alpha_beta;
    double beta;
};
Information information(const Quadrature& nodes, double alpha, double beta);

// The description under the choice "lp_distribution" ("normal" when none):
// "normal" (lp_mean, lp_sd), "beta_risk" (risk_alpha, risk_beta) or
// "from_cstatistic", the two normals of common variance 2·Φ⁻¹(C)² whose
// non-events' mean gives the mean risk φ. φ in (0, 1) and C in (0.5, 1)
// are checked by the caller.
std::expected<LinearPredictor, ComputeError> linear_predictor(const IdMap<double>& nums,
                                                              const IdMap<std::string>& choices,
                                                              double phi, double cstatistic);

// The readers of the validation's inputs: the value (missing_parameter when
// absent), a finite positive value, a value strictly inside (0, 1).
std::expected<double, ComputeError> need(const IdMap<double>& nums, std::string_view id);
std::expected<double, ComputeError> positive(std::string_view id, double x);
std::expected<double, ComputeError> unit(std::string_view id, double x);

}  // namespace sorvelt::prediction
