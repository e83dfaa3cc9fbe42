#pragma once
// "phase2-fleming-multistage": Fleming's (1982) one-sample multiple testing
// procedure for a single-arm response rate, H₀: p ≤ p₀ against p ≥ p₁, in
// one to five stages: at each look the cumulative responses stop the trial
// for futility at or below an acceptance point and for efficacy at or above
// a rejection point, both fixed by Fleming's rule from p₀, α and the total
// N; the last look is the single-stage test. The stage sizes are shares of N
// by the stage weights. The power target evaluates the design of an entered
// N; the design search takes the smallest N from K to 500 whose realised
// type I error and power meet both limits (neither is monotone in N).
//
// Accuracy: every probability is an exact convolution of binomial rows
// (Schultz et al.'s recursion), about 1e-14 absolute; boundaries, operating
// characteristics and searched totals agree with an R convolution over
// dbinom (tests/reference/fleming_reference.inc).

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>
#include <vector>

#include "core/contract/method.hpp"
#include "methods/phase2/design_inputs.hpp"
#include "methods/phase2/fleming/fleming_stages.hpp"
#include "methods/phase2/stage_plan.hpp"

namespace sorvelt::phase2 {

namespace fleming {

inline constexpr std::string_view size_axis = "participants";

// One evaluated design: its plan, its characteristics at p₀ and at p₁, and
// Fleming's alternative p̃_A the acceptance points are built around.
struct Evaluated {
    StagePlan plan;
    StageOperating null;
    StageOperating alternative;
    double p_a = 0.0;
};

// n_k = round(c_k·N/W) for the running sums c_k of the weights (W their
// total), n_K = N; refused when a weight is not positive or a stage is left
// empty.
std::expected<std::vector<std::uint64_t>, ComputeError> cumulative_sizes(
    std::uint64_t total, std::span<const double> weights);

// Fleming's boundaries on the cumulative sizes at level alpha, and p̃_A.
struct Boundaries {
    StagePlan plan;
    double p_a;
};
Boundaries boundaries(std::vector<std::uint64_t> sizes, double p0, double alpha);

std::expected<Evaluated, ComputeError> evaluate(std::uint64_t total,
                                                std::span<const double> weights, Rates rates,
                                                double alpha);

}  // namespace fleming

// The method's own published examples in their published order.
std::vector<Fixture> fleming_examples();

class Fleming final : public Method {
public:
    std::string_view id() const override;
    MethodMeta metadata() const override;
    // Defined in fleming_schema.cpp.
    ParameterSchema schema() const override;
    std::span<const std::string_view> admitted_modifiers() const override;
    // The method's own search over totals.
    SizeSearch size_search(const IdMap<std::string>& choices) const override;
    std::expected<Design, ComputeError> design(const PowerContext& ctx, double goal) const override;
    std::string_view effect_param() const override;
    // The accept probability at p₁ of the design of the entered total.
    std::expected<double, ComputeError> power(const PowerContext& ctx) const override;
    // An entered total whose rounded boundaries let the realised type I error
    // exceed alpha.
    std::vector<Warning> warnings(const PowerContext& ctx) const override;
    // Each stage's size and boundaries, p̃_A, the realised level, the average
    // sample numbers and early-stopping probabilities; none when the inputs
    // do not give a design.
    std::vector<DerivedExtra> derived_extras(const Values& values,
                                             const IdMap<double>& sizes) const override;
    std::vector<Reference> references() const override;
    // Defined beside the published examples (fleming_examples.cpp).
    std::vector<Fixture> fixtures() const override;
    // Defined in fleming_sentence.cpp.
    std::string justification(const CanonicalSet& values, const DesignSize& size,
                              const Reported& reported, double achieved) const override;
};

}  // namespace sorvelt::phase2
