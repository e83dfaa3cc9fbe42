#pragma once
// The Fisher information of the two-parameter logistic model
// P(event | x) = 1/(1 + exp(−(β₀ + β₁x))) for one subject whose covariate is
// binary or standard normal: the large-sample variance of the slope's
// estimate, and the event probability averaged over the covariate.

namespace sorvelt::regression::logistic {

struct Information {
    // The slope element of the inverse of the per-subject information matrix
    // of intercept and slope; not finite, or not positive, when that matrix
    // is singular in double precision.
    double slope_variance;
    // The event probability averaged over the covariate's distribution.
    double mean_probability;
};

// A binary covariate with P(X = 1) = prevalence, in closed form: with
// wⱼ = P(X = j)·qⱼ(1 − qⱼ), v = (w₀ + w₁)/((w₀ + w₁)w₁ − w₁²), written so.
// A standard normal covariate (prevalence not read) by 8 panels of width 3
// over [−12, 12], each with the 64-point Gauss–Legendre rule: 512 nodes and
// 1024 exponentials; the mass beyond ±12 is below 1e-32. Against adaptive
// quadrature over the whole line the slope variance agrees within 1e-15
// relative for |β₁| ≤ 8, 2e-14 at 12, 4e-12 at 20 and 5e-8 at 40, where
// p(1 − p) lives on a width of 1/|β₁| that the fixed nodes resolve less well.
Information information(bool binary, double beta0, double beta1, double prevalence);

}  // namespace sorvelt::regression::logistic
