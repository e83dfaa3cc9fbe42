#pragma once
// "phase2-predictive-probability": Viz and Zov's single-arm phase II design
// monitored on the Bayesian predictive probability of a positive final
// analysis. With a beta(a₀, b₀) prior on the response rate, the trial looks
// after first_look patients and then every cohort, and at N_max accepts the
// treatment when P(p > p₀ | data) exceeds θ_T; at an interim look it stops
// for futility when the predictive probability PP of that acceptance falls
// below θ_L (and, when θ_U < 1, for efficacy when PP exceeds θ_U). The search
// finds the smallest N_max up to 500, its final count and the smallest
// thousandth θ_L whose exact frequentist type I error and power hold; the
// power target evaluates an entered design.
//
// Accuracy: every probability is exact (beta-binomial terms by their ratio
// recurrence, binomial convolutions look by look), about 1e-13 absolute; the
// entered designs' error rates agree with a beta-binomial convolution in R
// (tests/reference/predictive_probability_reference.inc).

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/phase2/stage_plan.hpp"

namespace sorvelt::phase2 {

namespace predictive_probability {

inline constexpr std::string_view axis = "participants";
// The search examines at most this many (maximum size, final count) pairs.
inline constexpr std::uint64_t candidate_cap = 2000;

struct PpInputs {
    double p0 = 0.0;
    double p1 = 0.0;
    double a0 = 0.0;
    double b0 = 0.0;
    // The rate the final posterior test compares with: p₀.
    double reference = 0.0;
    std::uint64_t first_look = 1;
    std::uint64_t cohort = 1;
    double theta_upper = 1.0;
};

// In this order: the two rates; "prior_responses" then "prior_nonresponses"
// present, positive and finite; "first_look" then "cohort" present (rounded,
// at least 1); "theta_upper" (1 when absent) in (0, 1].
std::expected<PpInputs, ComputeError> inputs(const IdMap<double>& nums);

// P(p > p₀ | x of n) under the beta(a₀ + x, b₀ + n − x) posterior.
double posterior(const PpInputs& in, std::int64_t x, std::uint64_t n);

// The largest count at n that does not accept at θ_T: one less than the
// first x with posterior > θ_T (or not comparable); n when there is none.
std::int64_t final_count(const PpInputs& in, std::uint64_t n, double theta_target);

// first_look, first_look + cohort, … below n, then n.
std::vector<std::uint64_t> looks(const PpInputs& in, std::uint64_t n);

// One look of a table: for every count x = 0 … n, the beta-binomial term
// P(Y = next[x]) of the Y responses among the N_max − n still to come, the
// sum of the terms below next[x], and next[x]. A term too small for the
// doubles is held as term·e^scale (scale < 0, only when the start term
// would underflow: a heavy prior); scale is empty otherwise.
struct PpRow {
    std::uint64_t n = 0;
    std::vector<double> term;
    std::vector<double> cum;
    std::vector<std::uint64_t> next;
    std::vector<double> scale;
};

// The predictive probabilities of one maximum size, for a final count that
// only grows: each entry carries its partial sum on from one query to the
// next.
class PpTable {
public:
    // Every row at its start: term[x] = P(Y = 0) after x of n, sums and
    // indices 0.
    PpTable(double a0, double b0, std::span<const std::uint64_t> looks, std::uint64_t n_max,
            std::int64_t r);

    // PP at look `look` after x responses: P(x + Y > r); x at most the look's n.
    double pp(std::size_t look, std::uint64_t x);

    std::int64_t final_count() const { return r_; }
    // A larger (or equal) final count: the cached sums stay valid.
    void raise_final_count(std::int64_t r) { r_ = r; }
    const std::vector<PpRow>& rows() const { return rows_; }

private:
    std::vector<PpRow> rows_;
    double a0_;
    double b0_;
    std::uint64_t n_max_;
    std::int64_t r_;
};

// The plan of a table at θ_L (and θ_U): at each look but the last, the
// futility bound one below the first count with PP ≥ θ_L, and, when θ_U < 1,
// the efficacy bound at the first count with PP > θ_U; r at the last look.
StagePlan plan_from(PpTable& table, std::span<const std::uint64_t> looks, std::int64_t r,
                    double theta_lower, double theta_upper);

struct Evaluated {
    StagePlan plan;
    StageOperating poor;
    StageOperating good;
    std::int64_t r = 0;
    // The largest thousandth θ_L with the same futility bounds.
    double theta_lower_upper = 0.0;
};

// An entered design: N_max above the first look, then 0 < θ_L < 1 and
// 0 < θ_T < 1.
std::expected<Evaluated, ComputeError> evaluate(const PpInputs& in, std::uint64_t n_max,
                                                double theta_lower, double theta_target);

struct Searched {
    std::uint64_t n_max = 0;
    std::int64_t r = 0;
    double theta_lower = 0.0;
    double theta_lower_upper = 0.0;
    double theta_target = 0.0;
    double theta_target_upper = 0.0;
};

using CancelHook = std::function<bool()>;

// The smallest N_max (fixed, or from first_look + 1 to 500) with a feasible
// final count and thousandth θ_L; no design is no_solution, the 2001st
// candidate the cap refusal, a cancel cancelled.
std::expected<Searched, ComputeError> search_until(const PpInputs& in,
                                                   std::optional<std::uint64_t> fixed_n_max,
                                                   std::optional<double> fixed_theta_lower,
                                                   std::optional<double> fixed_theta_target,
                                                   double alpha, double goal,
                                                   const CancelHook& cancelled);

}  // namespace predictive_probability

namespace chen_2019_fixtures {

// The request values of one of Chen et al.'s designs: looks every `stage`
// patients up to N_max, θ_L 0.2, θ_T 0.95, a level of 0.05.
RawValues design(std::uint64_t stage, double p0, double p1, double a0, double b0, double n_max);

}  // namespace chen_2019_fixtures

// The method's published examples in their published order.
std::vector<Fixture> predictive_probability_examples();

class PredictiveProbability final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in predictive_probability_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // The method's own design search.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    // The accept probability of the entered design at p₁.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // An entered design whose realised type I error exceeds alpha.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // The final count, the looks, the boundary, the threshold intervals and
    // the operating characteristics; none without both thresholds or when
    // the design is not valid.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (predictive_probability_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in predictive_probability_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
