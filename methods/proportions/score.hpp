#pragma once
// The maximum-likelihood rates of two independent binomial groups restricted
// to a null hypothesis, at which the score test of Farrington and Manning
// sets its null variance. At planning time the anticipated rates stand in for
// the observed proportions, so the "counts" are n·p and the sizes may be
// fractional (the continuous size search evaluates between whole sizes).
// Pure functions: any thread may call them.
//
// Accuracy: the restricted rates agree with the likelihood maximum on the
// null line found by mpmath within 1e-13, the ratio fit's standard error
// within 1e-14 (tests/reference/score_*_reference.inc).

#include <expected>
#include <string_view>

#include "core/values/compute_error.hpp"

namespace sorvelt::proportions::score {

// A pair of restricted rates, treatment (or numerator) group first.
struct Rates {
    double treatment;
    double control;

    bool operator==(const Rates&) const = default;
};

// The rates with treatment − control = null_difference that maximise the
// binomial likelihood of the anticipated rates, from the trigonometric
// solution of the likelihood equation's cubic in the control rate. Refused
// (unsolvable, naming the difference) when the cubic's u is negative or
// exactly 0; a not-a-number input propagates to the result. The pair is
// answered as computed, without a test that it lies in [0, 1]. With a null
// difference of 0 both rates are the pooled proportion.
std::expected<Rates, ComputeError> constrained_difference(double p_treatment, double p_control,
                                                          double n_treatment, double n_control,
                                                          double null_difference);

// The standard error of p̂₁ − φ₀·p̂₂ at the rates restricted to p₁/p₂ = φ₀,
// the smaller root of the likelihood equation's quadratic giving p̃₂.
// Refused (unsolvable, naming the ratio) when φ₀ ≤ 0 or the discriminant is
// negative; a not-a-number φ₀ propagates.
std::expected<double, ComputeError> score_se_ratio(double p1, double p2, double n1, double n2,
                                                   double null_ratio);

// invalid_parameter on "variance": the restricted fit has no solution at the
// null value, on the scale whose name the caller has rendered.
ComputeError unsolvable(std::string_view scale, double null_value);

}  // namespace sorvelt::proportions::score
