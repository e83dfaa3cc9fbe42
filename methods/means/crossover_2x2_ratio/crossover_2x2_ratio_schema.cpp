// The parameter schema of "means-crossover-2x2-ratio".

#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"

namespace sorvelt::means {
namespace {

// Ties a parameter to the one variant that uses it and sets its advanced flag in the same call.
// The flag is assigned outright, so whatever value the spec arrived with is replaced, and leaving
// out the last argument marks the parameter as not advanced.
ParamSpec in(ParamSpec spec, std::string_view group, std::string_view variant,
             bool advanced = false) {
    spec = std::move(spec).in_variant(group, variant);
    spec.advanced = advanced;
    return spec;
}

// Above zero with no upper end, and zero itself excluded. The ratio is converted through its
// logarithm, which has no finite value at 0, and a variability of 0 would leave the t test without
// a scale. The percent change uses the same shape shifted to −100, the percentage at which the
// ratio reaches 0.
constexpr Bounds positive{0.0, std::nullopt, true, false};

}  // namespace

ParameterSchema Crossover2x2Ratio::schema() const {
    ParameterSchema s;
    // Six entries feed two canonical values, log_ratio and sd_log, and the tests look parameters
    // up by position, so their order matters. The two effect defaults state one assumption in two
    // spellings: ln(1.05) = 0.04879016416943205. Changing one without the other would make the
    // starting design depend on the variant chosen. A default CV of 0.3 corresponds to a log-scale
    // SD of sqrt(ln(1.09)), about 0.29356.
    s.params = {
        in(ParamSpec::real("mean_ratio", "Ratio of geometric means (test / reference)",
                           "The anticipated true ratio. 1 means the formulations are identical; "
                           "1.05 means the test formulation gives 5% higher exposure. Power is "
                           "very sensitive to this — a ratio away from 1 sits closer to one of "
                           "the two limits and costs a great deal of sample size — so size for "
                           "1.05 even when you expect 1.00.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(1.05))
               .with_typical("plan for 1.05 even when you expect 1.00", 0.95, 1.05),
           "effect", "ratio"),
        in(ParamSpec::real("percent_change", "Percent change (test vs reference)",
                           "The same quantity read as a percentage: 5 means the test formulation "
                           "gives 5% higher exposure, −10 means 10% lower.",
                           Dimension::dimensionless, Bounds{-100.0, std::nullopt, true, false}),
           "effect", "percent"),
        in(ParamSpec::real("log_ratio", "Log ratio of geometric means",
                           "The natural logarithm of the ratio — the quantity the t test "
                           "actually estimates, and zero when the formulations are identical. "
                           "Enter the ratio itself unless your source publishes on the log "
                           "scale.",
                           Dimension::outcome_scale, Bounds{})
               .with_default(ParamValue::real(0.04879016416943205)),
           "effect", "log_ratio", true),
        in(ParamSpec::real("cv", "Within-subject coefficient of variation",
                           "The within-subject coefficient of variation of the untransformed "
                           "response, as a proportion: enter 0.30 for a CV of 30%. This is how PK "
                           "variability is almost always published. Converted to the log-scale "
                           "SD by the exact relation sd = sqrt(ln(1 + CV^2)).",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.3))
               .with_typical("PK exposures commonly run 0.2-0.6", 0.15, 1.0),
           "spread", "cv"),
        in(ParamSpec::real("sd_log", "Within-subject SD on the log scale",
                           "The square root of the within mean square error of the crossover "
                           "ANOVA of log(response). This is what the test uses; the other two "
                           "options convert to it.",
                           Dimension::outcome_scale, positive),
           "spread", "sd_log", true),
        in(ParamSpec::real("sd_log_paired_differences",
                           "SD for the intrasubject comparison (log scale)",
                           "Ruda's σ₁,₁: the standard deviation of the logged "
                           "within-subject differences, undivided. Larger than the field above "
                           "by a factor of √2, which is the commonest way to size one of these "
                           "twice as large as it needs to be.",
                           Dimension::outcome_scale, positive),
           "spread", "paired_differences"),
    };

    // The canonical variant is log_ratio, whose parameter has the same name as the value power()
    // reads, so an entry in that variant passes through unchanged. The ratio and percent variants
    // carry their own margin label because a limit is typed in the unit of the chosen variant:
    // 1.25 as a ratio and 25 as a percent both become ln(1.25), about 0.2231. The closing true
    // marks the group as the outcome scale.
    ParameterisationGroup effect{
        "effect",
        "Effect size",
        "How far apart the two formulations are, as a ratio of geometric means. The canonical "
        "form is its logarithm, which is what the test and the equivalence limits are expressed "
        "in.",
        "ratio",
        "log_ratio",
        {ParameterisationVariant::make("ratio", "Ratio of means",
                                       "The clinical quantity, and how a regulator states the "
                                       "question.",
                                       {"mean_ratio"})
             .with_margin("Equivalence limit, as a ratio (1.25 for the standard 80–125% limits; "
                          "the lower limit is its reciprocal)"),
         ParameterisationVariant::make("percent", "Percent change",
                                       "The same ratio read as a percentage difference.",
                                       {"percent_change"})
             .with_margin("Equivalence limit, as a percent (25 for the standard 80–125% limits)"),
         ParameterisationVariant::make("log_ratio", "Log ratio",
                                       "The canonical form; use it if your source is already on "
                                       "the log scale.",
                                       {"log_ratio"})},
        true};
    // All three spellings end as sd_log, the within-subject SD that the test uses. The CV goes
    // through sqrt(ln(1 + CV^2)), and the SD of the paired differences is divided by √2, so an
    // entry of 0.3 becomes about 0.2121. Dropping that division would double the variance and so
    // roughly double the size. The closing false keeps this group from being treated as the
    // outcome scale.
    ParameterisationGroup spread{
        "spread",
        "Variability",
        "Within-subject variability. A coefficient of variation on the original scale and a "
        "standard deviation on the log scale are two spellings of the same thing; each is "
        "computable from the other.",
        "cv",
        "sd_log",
        {ParameterisationVariant::make("cv", "Coefficient of variation",
                                       "How PK variability is almost always published.", {"cv"}),
         ParameterisationVariant::make("sd_log", "SD on the log scale",
                                       "The canonical form; the logged ANOVA's residual SD.",
                                       {"sd_log"}),
         ParameterisationVariant::make("paired_differences", "SD of the logged paired differences",
                                       "Ruda's σ₁,₁, undivided.",
                                       {"sd_log_paired_differences"})},
        false};
    // The groups are moved in, so effect and spread must not be read after this line. Effect stays
    // first, as the tests index the groups by position.
    s.groups = {std::move(effect), std::move(spread)};

    // The single axis counts one sequence, not the whole trial: a size of 14 means 28
    // participants. Its id comes from the shared crossover code, and justification() looks the
    // size up under that same constant, so the two cannot drift apart.
    s.size_axes.push_back(
        SizeAxis::participants(crossover_2x2::size_axis,
                               "Participants per sequence (the two sequences are of equal size)"));
    // The list is taken unchanged from the shared two-by-two crossover. Of its six targets, sample
    // size, power and detectable effect are available, and the other three carry a reason why they
    // are not.
    s.targets = crossover_2x2::targets();
    return s;
}

}  // namespace sorvelt::means
