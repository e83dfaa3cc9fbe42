// The parameter schema of "means-ratio-lognormal": the effect as a ratio, a
// percent change or a log ratio, the spread as a coefficient of variation or
// a log-scale standard deviation, the one size axis and the targets.

#include <cmath>

#include "methods/means/ratio_lognormal/ratio_lognormal.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/log_ratio.hpp"

namespace sorvelt::means {
namespace {

// Shared by the ratio, the log-scale SD and the CV, which have no use at zero or below: a ratio of
// 0 has no logarithm, and a spread of 0 leaves no variance to test against. There is no upper
// limit, so a CV of 1.5 can still be entered.
constexpr Bounds positive{0.0, std::nullopt, true, false};

// Ties a parameter to one variant of one group. The two names have to match the ids that
// effect_group() and spread_group() declare, since strings are the only link between a parameter
// and its group. The advanced flag is set for log_ratio and sd_log, the canonical spellings, and
// stays false for the others.
ParamSpec in(ParamSpec spec, std::string_view group, std::string_view variant,
             bool advanced = false) {
    spec = std::move(spec).in_variant(group, variant);
    spec.advanced = advanced;
    return spec;
}

// The order is part of the contract: the schema test lists the ids in sequence and then reads
// entries by index. The two effect defaults describe the same effect, as ln 1.05 = 0.04879 is the
// ratio 1.05, while percent_change has no default. The two spread defaults are separate values: a
// CV of 0.3 converts to an SD of 0.29356, not 0.3. The bound of -100 on percent_change is the
// point where 1 + p/100 reaches zero and the logarithm ceases to exist.
std::vector<ParamSpec> params() {
    return {
        in(ParamSpec::real("log_ratio", "Log ratio of means",
                           "The natural logarithm of the ratio of geometric means, log(test / "
                           "reference). This is the quantity the analysis estimates; zero means "
                           "the two formulations are identical. Enter the ratio itself instead "
                           "unless you have a reason not to.",
                           Dimension::outcome_scale, Bounds{})
               .with_default(ParamValue::real(std::log(1.05))),
           log_ratio::group_id, "log_ratio", true),
        in(ParamSpec::real("mean_ratio", "Ratio of means (test / reference)",
                           "The anticipated true ratio of geometric means. 1 means no "
                           "difference; 1.05 means the test formulation gives 5% higher "
                           "exposure. Power is very sensitive to this: a ratio away from 1 sits "
                           "closer to one acceptance limit and costs a great deal of sample "
                           "size.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(1.05))
               .with_typical("plan for 1.05 even when you expect 1.00", 0.95, 1.05),
           log_ratio::group_id, "ratio"),
        in(ParamSpec::real("percent_change", "Percent change (test vs reference)",
                           "The anticipated difference as a percentage of the reference: 5 means "
                           "the test formulation gives 5% higher exposure, -10 means 10% lower.",
                           Dimension::dimensionless, Bounds{-100.0, std::nullopt, true, false}),
           log_ratio::group_id, "percent"),
        in(ParamSpec::real("sd_log", "Standard deviation on the log scale",
                           "The between-subject standard deviation of the log-transformed "
                           "outcome. This is what the analysis uses; enter the coefficient of "
                           "variation instead if that is what your source reports.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.3)),
           "spread", "sd_log", true),
        in(ParamSpec::real("cv", "Coefficient of variation",
                           "The between-subject coefficient of variation of the untransformed "
                           "outcome, as a proportion: enter 0.30 for a CV of 30%. Converted to "
                           "the log-scale SD by the exact relation sd = sqrt(ln(1 + CV^2)).",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.3))
               .with_typical("PK exposures commonly run 0.2-0.6", 0.15, 1.0),
           "spread", "cv"),
    };
}

// The form opens on "ratio", but values are converted to "log_ratio" before the analysis reads
// them. A margin follows the same path: 1.25 as a ratio and 25 as a percent both become ln 1.25 =
// 0.22314, and the opposite limit is exp(-0.22314) = 0.8. The log_ratio variant carries no margin
// label. The closing true marks this as the group on the outcome scale.
ParameterisationGroup effect_group() {
    return {
        std::string(log_ratio::group_id),
        "Effect size",
        "The difference between the formulations, as a ratio of geometric means. The canonical "
        "form is its logarithm, which is what the analysis and any margin are expressed in.",
        "ratio",
        "log_ratio",
        {ParameterisationVariant::make("ratio", "Ratio of means",
                                       "The clinical quantity: a ratio of geometric means.",
                                       {"mean_ratio"})
             .with_margin("Margin, as a ratio (1.25 for the standard 80-125% bioequivalence "
                          "limits; the lower limit is its reciprocal)"),
         ParameterisationVariant::make("percent", "Percent change",
                                       "The same ratio read as a percentage difference.",
                                       {"percent_change"})
             .with_margin("Margin, as a percent (25 for the standard 80-125% bioequivalence "
                          "limits)"),
         ParameterisationVariant::make("log_ratio", "Log ratio",
                                       "The canonical form; enter it directly if your source "
                                       "publishes on the log scale.",
                                       {"log_ratio"})},
        true,
    };
}

// Opens on "cv" and converts to "sd_log": a CV of 0.3 gives sqrt(ln(1 + 0.09)) = 0.29356. The
// closing false says the spread is not the outcome scale, and neither variant has a margin label.
ParameterisationGroup spread_group() {
    return {
        "spread",
        "Variability",
        "Between-subject variability, as the coefficient of variation on the original scale or "
        "as the standard deviation on the log scale. Each is computable from the other.",
        "cv",
        "sd_log",
        {ParameterisationVariant::make("cv", "Coefficient of variation",
                                       "How PK variability is almost always published.", {"cv"}),
         ParameterisationVariant::make("sd_log", "SD on the log scale",
                                       "The canonical form; use it when your source is already "
                                       "on the log scale.",
                                       {"sd_log"})},
        false,
    };
}

}  // namespace

// Assembled afresh on each call from the helpers above, so a caller may change its copy without
// touching another's.
ParameterSchema RatioOfMeansLogNormal::schema() const {
    ParameterSchema s;
    s.params = params();
    // Effect first, spread second: the tests address the groups by position.
    s.groups = {effect_group(), spread_group()};
    // The log-scale variance is estimated within the sample: two per arm at least.
    s.size_axes.push_back(
        SizeAxis::participants(two_sample::size_axis,
                               "Participants per arm (reference arm when allocation is unequal)")
            .at_least(2));
    // An available target has no reason text and an unavailable one has to say why, so the flag
    // and the text change together. The three available targets come first, an order the schema
    // test relies on when it checks availability by index.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Sizing to a confidence interval for the ratio of a given width is defined for this "
         "method, but no source on disk works an example of it, so it is not offered rather than "
         "offered unchecked."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the ratio; the assurance modifier "
         "is not admitted on this method yet."},
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant contributes one exposure measurement, "
         "so calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::means
