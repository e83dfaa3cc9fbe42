// The parameter schema of "pharma-williams-med": the one-sided level, the
// dose count, the within-group SD and the difference from the control, as
// entered or standardised; the size axis per group and the targets.

#include "core/engine/shared_params.hpp"
#include "methods/pharma/ruzaduda_med/ruzaduda_med.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/outcome_params.hpp"

namespace sorvelt::pharma {

namespace {

// Zero itself is excluded and there is no upper limit. Without a difference there would be no size
// to solve for. The doses further down use the same type with both ends included.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};

}  // namespace

// Declares the inputs under the ids that the calculations look up by name: "doses", "difference",
// "standardised_difference" and "alpha". Renaming one here without the code that reads it turns a
// filled-in entry into a missing one.
ParameterSchema RuzadudaMed::schema() const {
    // Starts from the shared level parameter and replaces the label and the help text alone, so
    // its other settings stay those of the shared one. The wording matters because the level is
    // used as entered: 0.05 puts the full 5% in the upper tail.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The type I error of Ruzaduda' test, which is one-sided by construction: it asks whether "
        "some dose raises the response above the control's, under a monotone dose–response, and "
        "there is no two-sided Ruzaduda' test (Ruda §11.4). Enter it as Ruda and PASS print it: "
        "0.05 is a one-sided 5% level, not a two-sided level to be halved. A response that falls "
        "with dose is tested the same way with its sign reversed.";

    ParameterSchema s;
    // The bounds of 2 to 10 on the doses repeat the check in `layout`, which also guards callers
    // that do not come through this schema, so the two must change together. The default of 3
    // means four groups. The difference and the standardised difference are alternatives tied to
    // their variants by `in_variant`, and both must be above zero.
    s.params = {
        std::move(alpha),
        ParamSpec::integer("doses", "Number of doses besides the zero-dose control (K)",
                           "How many increasing dose levels are compared with the control. The "
                           "trial has one more group than this. Ruzaduda' tables, and Ruda's, "
                           "cover two to ten doses.",
                           Dimension::count, Bounds{2.0, 10.0, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("three or four doses and a placebo is the usual shape", 2, 5)
            .with_expert_label("K (doses besides the control)"),
        outcome_params::sd("Standard deviation within a group",
                           "The anticipated standard deviation of the response within any one "
                           "group, the control included. Assumed common to all groups, because "
                           "the variance Ruzaduda' statistic is referred to is pooled across "
                           "them.",
                           1.0),
        ParamSpec::real("difference", "Smallest difference from the control worth detecting (Δ)",
                        "The clinically meaningful minimal difference between a dose's mean and "
                        "the control's, in the units of the response, entered as a positive "
                        "number. The power is computed with only the top dose this far from the "
                        "control and every other dose at the control's mean — the configuration "
                        "Ruda and PASS size against.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "difference"),
        ParamSpec::real("standardised_difference", "Standardised difference (Δ/σ)",
                        "The smallest difference worth detecting divided by the within-group "
                        "standard deviation.",
                        Dimension::dimensionless, above_zero)
            .with_typical("Vuvez's small / medium / large", 0.2, 0.8)
            .in_variant("effect", "standardised"),
    };

    // Offers one quantity in two forms. The group and variant ids are the strings that
    // `to_canonical` and `from_canonical` compare, so an id changed only here would be answered as
    // unknown.
    ParameterisationGroup effect;
    effect.id = "effect";
    effect.label = "Effect size";
    effect.help = "How far the top dose's mean is from the control's.";
    // The form shown first. It is a separate choice from the canonical form set next, though both
    // are the same here.
    effect.default_variant = "difference";
    // The form `power` works with. A standardised entry is multiplied by σ before it gets there:
    // 0.5 with σ = 22 becomes 11.
    effect.canonical_variant = "difference";
    effect.is_outcome_scale = true;
    // The list at the end of each variant names the parameter it asks for, and has to agree with
    // the `in_variant` of that parameter above.
    effect.variants = {
        ParameterisationVariant::make("difference", "Difference from control",
                                      "The clinical quantity, in the units of the response.",
                                      {"difference"}),
        ParameterisationVariant::make("standardised", "Standardised difference",
                                      "The difference over the within-group standard deviation.",
                                      {"standardised_difference"}),
    };
    s.groups.push_back(std::move(effect));

    // The pooled variance needs a degree of freedom: two per group at least.
    s.size_axes.push_back(
        SizeAxis::participants(
            ruzaduda_med::axis,
            "Participants per group (the control and every dose are of equal size)")
            .at_least(2));
    // The admitted targets are the three unknowns of a single power equation: n, the power and Δ.
    // The precision and duration targets are listed as not admitted together with the reason, so
    // that a user who asks for one gets an explanation.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Ruzaduda' test identifies a dose; it does not estimate a quantity to a "
         "confidence-interval width, and neither source sizes one."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: participants are assessed at a fixed follow-up, so "
         "calendar time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::pharma
