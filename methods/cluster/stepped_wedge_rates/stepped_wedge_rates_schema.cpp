// The parameter schema of "cluster-stepped-wedge-rates": the control rate,
// the effect as a rate ratio (the form's default), a treatment rate or a
// difference, the formula of the variance of one observation, then the
// stepped-wedge design's shared parameters, axes (the per-period size read
// as exposure) and targets.

#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::cluster {
namespace {

// Lower limit 0 and no upper limit. It cannot cover the entered difference, whose admissible range
// depends on the control rate.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};

// Keeps the four numeric parameters alike: real and dimensionless, differing only in text and
// bounds.
ParamSpec rate_param(std::string_view id, std::string_view label, std::string_view help,
                     Bounds bounds) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds);
}

// The ids are a contract with the rest of the method: the conversions look the values up by them,
// and `sigma2` and the sentence compare the choice ids as plain strings. A renamed choice would
// not fail there but quietly fall through to the square-root formula.
std::vector<ParamSpec> own_params() {
    // The control rate belongs to no variant because each way of entering the effect is shown
    // beside it. The defaults agree with one another: 0.75 × 0.021 − 0.021 = −0.00525. The
    // difference has no bounds because a reduction is negative; a treatment rate that ends up at
    // or below zero is refused when the power is computed.
    return {
        rate_param("rate_control", "Control rate (λ₂)",
                   "The event rate under control, per unit of the exposure the per-period size "
                   "counts — per patient-day if the size is patient-days.",
                   above_zero)
            .with_default(ParamValue::real(0.021)),
        rate_param("difference", "Difference to detect (λ₁ − λ₂)",
                   "The treatment rate minus the control rate.", Bounds{})
            .with_default(ParamValue::real(-0.00525))
            .in_variant("effect", "difference"),
        rate_param("rate_treatment", "Treatment rate (λ₁)", "The event rate under treatment.",
                   above_zero)
            .in_variant("effect", "rate"),
        rate_param("ratio", "Rate ratio (λ₁/λ₂)",
                   "The treatment rate as a multiple of the control's; 0.75 is a 25% reduction.",
                   above_zero)
            .with_default(ParamValue::real(0.75))
            .in_variant("effect", "ratio"),
        params::choice(
            "variance", "Variance of one observation",
            "Which rate the Poisson variance is taken as. Revodiz & Varuriz and Ruza et "
            "al. use the squared average of the square roots.",
            {ChoiceOption::make("sqrt_average", "((√λ₁ + √λ₂)/2)²",
                                "PASS's Method 3, Revodiz & Varuriz's and Ruza et al.'s."),
             ChoiceOption::make("null", "Control rate, λ₂", "PASS's Method 1."),
             ChoiceOption::make("group_average", "Average rate, (λ₁ + λ₂)/2", "PASS's Method 2.")},
            "sqrt_average"),
    };
}

// Variant ids must match the names `to_canonical` and `from_canonical` test for, and the id lists
// must name parameters declared in `own_params`.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Effect size";
    g.help = "The treatment rate against the control's, as a difference, a rate or a ratio.";
    // The variant a form opens with and the one computed with differ: a ratio is entered by
    // default, then converted to the difference that `power` reads. `to_canonical` repeats this
    // default when no variant is selected, so the two have to change together.
    g.default_variant = "ratio";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("difference", "Difference in rates", "λ₁ − λ₂.",
                                      {"difference"}),
        ParameterisationVariant::make("rate", "Treatment rate",
                                      "λ₁ itself; the difference is derived.", {"rate_treatment"}),
        ParameterisationVariant::make("ratio", "Rate ratio", "λ₁/λ₂; the difference is derived.",
                                      {"ratio"}),
    };
    return g;
}

}  // namespace

ParameterSchema ClusterSteppedWedgeRates::schema() const {
    ParameterSchema s = stepped_wedge::schema_with(own_params(), {effect_group()},
                                                   {"the variance computed from the rates"});
    // Only the label changes; the axis keeps its id "participants_per_cluster_period". The
    // position relies on the shared schema listing clusters first and the per-period size second,
    // and `at` throws if there is no second axis.
    s.size_axes.at(1).label = "Exposure per cluster per period (m: participants or person-time)";
    return s;
}

}  // namespace sorvelt::cluster
