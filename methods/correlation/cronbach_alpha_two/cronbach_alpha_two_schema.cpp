// The parameter schema of "reliability-cronbach-alpha-two": the two scales'
// alphas (or their difference) and items, the design with the correlation of
// the scores in the dependent one, the sidedness and the F convention; the
// first group's axis and the targets.

#include "methods/correlation/correlation_schema.hpp"
#include "methods/correlation/cronbach_alpha_two/cronbach_alpha_two.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/two_groups.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {
namespace {

// The default of zero lets a dependent design be run before φ is entered. It then gives the
// independent answer, except for large scales, where only the independent design switches to the
// plain degrees of freedom.
ParamSpec correlation_between_scales() {
    // The two flags after the limits say which ends are open: 0 is admitted and 1 is not. The
    // power checks the same range again for the dependent design.
    ParamSpec spec =
        ParamSpec::real("correlation_between_scales", "Correlation between the scales' scores (φ)",
                        "In the dependent design, the correlation between subjects' total scores "
                        "on the two scales; zero recovers the independent case. Ignored for "
                        "independent groups.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0))
            .used_only_when("design", {"dependent"});
    spec.advanced = true;
    return spec;
}

ParamSpec f_convention() {
    // The option ids are the strings the power compares against, and it refuses one it does not
    // know. Renaming an id here means changing the reader, the fixtures and the tests too.
    ParamSpec spec = params::choice(
        "f_convention", "F convention",
        "How the moment-matched F is referred to. Fractional: its degrees of freedom as computed, "
        "as PASS does. Feldt and Ankenmann's tables: their equation (2), the scale expected to "
        "have the larger alpha in the statistic's denominator and the degrees of freedom "
        "truncated to whole numbers — a slightly conservative power, and the one their tables "
        "print.",
        {ChoiceOption::make("fractional", "Fractional degrees of freedom",
                            "The default; PASS's examples."),
         ChoiceOption::make("feldt_ankenmann", "Feldt and Ankenmann's tables",
                            "Whole degrees of freedom, as their Tables 1 and 2 are computed.")},
        "fractional");
    spec.advanced = true;
    return spec;
}

ParameterSchema build_schema() {
    // One help text is shared by the two item counts, so they cannot drift apart.
    constexpr std::string_view items_help = "Questions, or raters, in the scale.";
    ParameterSchema s;
    // The tests pin this order and read several entries by index. Alpha 2 belongs to one variant
    // of the effect and is turned into the difference before the power is computed. The allocation
    // ratio is absent because it enters as a modifier that the method admits.
    s.params = {
        schema_parts::correlation_param(
            "coefficient_alpha_1", "Alpha of scale 1 (ρ₁)",
            "The first scale's coefficient alpha; its group's size is the axis.", 0.7),
        schema_parts::correlation_param("coefficient_alpha_2", "Alpha of scale 2 (ρ₂)",
                                        "The second scale's coefficient alpha.", 0.8)
            .in_variant("effect", "coefficient_2"),
        schema_parts::difference_param(
            "Difference between the alphas (ρ₂ − ρ₁)",
            "The canonical effect, which the detectable-effect target solves."),
        schema_parts::items_param("items_1", "Items in scale 1 (K₁)", items_help),
        schema_parts::items_param("items_2", "Items in scale 2 (K₂)", items_help),
        params::choice("design", "Design",
                       "Independent: each scale is taken by its own group. Dependent: both scales "
                       "are taken by the same subjects, whose scores correlate at φ.",
                       {ChoiceOption::make("independent", "Independent groups",
                                           "The default; PASS's examples."),
                        ChoiceOption::make("dependent", "Same subjects",
                                           "Equal sizes; φ enters the degrees of freedom.")},
                       "independent"),
        correlation_between_scales(),
        z_approx::tails_spec("Two-sided unless the direction is known in advance; one-sided "
                             "looks in the direction of ρ₂ − ρ₁."),
        f_convention(),
    };
    // The first variant is the default one for entry and the second is canonical: alphas of 0.7
    // and 0.8 are stored as a difference of 0.1.
    s.groups.push_back(schema_parts::effect_group(
        "The second scale's alpha, or its distance from the first's.",
        ParameterisationVariant::make("coefficient_2", "Alpha of scale 2", "The clinical quantity.",
                                      {"coefficient_alpha_2"}),
        ParameterisationVariant::make("difference", "Difference", "ρ₂ − ρ₁, the canonical effect.",
                                      {"difference"})));
    // This floor concerns group 1 alone and is necessary, not sufficient. The power also refuses
    // 11 subjects at a ratio of 0.5, where group 2 has 5.5, and 9 per group with two items, where
    // the moments give no usable F.
    s.size_axes.push_back(
        // Feldt and Ankenmann's variance: six subjects per group at least, more with few items.
        SizeAxis::participants(two_groups::group_axis,
                               "Subjects in group 1 (group 2 is the allocation ratio times this)")
            .at_least(6));
    // The text becomes the reason attached to the interval targets, which are listed as
    // unavailable; the tests read its opening words. The first three targets stay available.
    s.targets = schema_parts::targets(
        "An interval for the difference of two alphas has no accepted closed form; PASS offers "
        "none, and it is not built.");
    return s;
}

}  // namespace

ParameterSchema CronbachAlphaTwo::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::correlation
