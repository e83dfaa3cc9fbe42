// The parameter schema of "rates-one-poisson": the reference rate, the
// alternative as a rate, a difference or a ratio, the exposure per unit and
// the sidedness; the units axis and the targets.

#include "methods/rates/one_poisson/one_poisson.hpp"
#include "methods/rates/rate_targets.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::rates {
namespace {

// The last numbers given for the three effect forms describe one alternative: against a reference
// of 1, a rate of 1.5 is a difference of 0.5 and a ratio of 1.5. Changing one of them means
// changing the others. Each form is tied by in_variant to a variant id that effect_group must also
// list.
std::vector<ParamSpec> params() {
    ParamSpec exposure = dimensionless::real_param(
        "exposure_per_unit", "Exposure per unit",
        "How much exposure each counted unit contributes — 1 when the rate is per subject "
        "over the study, or the follow-up per subject when the rate is per unit time. The "
        "total count is Poisson with mean n × exposure × rate.",
        1);
    // The flag has to be set before the spec is moved into the list below. When the exposure is
    // left out, the method counts it as 1.
    exposure.advanced = true;
    return {
        dimensionless::real_param(
            "rate_null", "Reference rate λ₀",
            "The event rate per unit of exposure under the null hypothesis — the historical or "
            "acceptable rate.",
            1)
            .with_typical("events per unit of exposure", 0.01, 5),
        dimensionless::real_param("rate", "Anticipated rate λ₁",
                                  "The event rate per unit of exposure the study expects to find.",
                                  1.5)
            .in_variant("effect", "rate"),
        dimensionless::real_param(
            "rate_difference", "Rate difference λ₁ − λ₀",
            "The anticipated rate less the reference — the canonical effect, positive for more "
            "events than the reference.",
            0.5, Bounds{})
            .in_variant("effect", "rate_difference"),
        dimensionless::real_param("rate_ratio", "Rate ratio λ₁ / λ₀",
                                  "The anticipated rate over the reference.", 1.5)
            .in_variant("effect", "rate_ratio"),
        std::move(exposure),
        z_approx::tails_spec("PASS tests one Poisson rate one-sided in the anticipated "
                             "direction; a two-sided test spends alpha/2 on each tail of "
                             "the count."),
    };
}

// The default and the canonical variant differ on purpose: the rate is what is offered first,
// while the computation reads the difference. A rate of 1.5 against a reference of 1 is converted
// to 0.5 before any power is computed.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "Alternative rate";
    g.help = "The anticipated rate itself, its difference from the reference, or the ratio to it.";
    g.default_variant = "rate";
    g.canonical_variant = "rate_difference";
    g.is_outcome_scale = true;
    // The id lists name parameters from params(), one per variant, and the variant ids are the
    // ones to_canonical and from_canonical accept; renaming one here means renaming it there too.
    g.variants = {
        ParameterisationVariant::make("rate", "Anticipated rate", "The rate itself.", {"rate"}),
        ParameterisationVariant::make("rate_difference", "Difference from the reference",
                                      "The canonical scale.", {"rate_difference"}),
        ParameterisationVariant::make("rate_ratio", "Ratio to the reference",
                                      "The anticipated rate as a multiple of the reference.",
                                      {"rate_ratio"}),
    };
    return g;
}

}  // namespace

ParameterSchema OnePoissonRate::schema() const {
    ParameterSchema s;
    s.params = params();
    s.groups.push_back(effect_group());
    // The key "participants" is also the one under which the power, the derived rows and the
    // sentence look up the number of units.
    s.size_axes.push_back(SizeAxis::participants(
        "participants", "Units of exposure counted (subjects, months, person-years)"));
    s.targets = targets(
        "A confidence-interval width for one Poisson rate is not sized here: PASS chapter 412 "
        "gives the test only, and its interval chapter is not on disk.",
        admitted_modifiers());
    return s;
}

}  // namespace sorvelt::rates
