// The parameter schema of "diagnostic-roc-auc-one": the null area, the
// anticipated area or its difference from the null, the score model, the
// non-diseased per diseased, the binormal slope and the false-positive
// range (advanced, the family's setting entries), and the sidedness; the
// diseased as the size axis.

#include "methods/diagnostic/roc_one/roc_one.hpp"
#include "methods/diagnostic/roc_setting.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

using probability_params::rate;

// Declares what a user may enter for this method, with defaults and bounds, and which questions it
// answers. effect_group() offers two ways to state the same effect, and schema() ties each to its
// parameter through in_variant, so the group and variant ids must match in both places. Power,
// half-width and sentence then read the difference, whichever way it was entered.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "The area to detect";
    g.help = "The anticipated area, or its difference from the null.";
    g.default_variant = "auc";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("auc", "Anticipated area", "PASS's AUC1.", {"auc"}),
        ParameterisationVariant::make("difference", "Difference", "Obuchowski's Δ.",
                                      {"difference"}),
    };
    return g;
}

}  // namespace

ParameterSchema RocOne::schema() const {
    ParameterSchema s;
    // The two flags of Bounds exclude the lower and upper end: the null may be 0.5, the
    // anticipated area may not. Bounds check one entry at a time, so a null of 0.97 with a
    // difference of 0.05 passes here and is refused later, when the sum of 1.02 is formed. The
    // defaults agree with each other: 0.8 + 0.05 = 0.85.
    s.params = {
        rate("auc_null", "Null area (AUC₀)",
             "The area the test must be shown to differ from, on the full-area scale (0.5 is "
             "chance, and may be entered); under a partial range this is McClish's transformed "
             "value, PASS's AUC′.",
             Bounds{0.5, 1.0, false, true})
            .with_default(ParamValue::real(0.8)),
        rate("auc", "Anticipated area (AUC₁)",
             "The area the test is expected to have, on the same scale.",
             Bounds{0.5, 1.0, true, true})
            .with_default(ParamValue::real(0.85))
            .in_variant("effect", "auc"),
        rate("difference", "Difference in area to detect (AUC₁ − AUC₀)", "On the full-area scale.",
             Bounds{-0.5, 0.5, true, true})
            .with_default(ParamValue::real(0.05))
            .in_variant("effect", "difference"),
        roc_one::data_spec(),
        roc_one::non_diseased_ratio_spec(),
        params::tails_spec(
            "Two-sided uses z at α/2 (PASS 260's default); one-sided at α, in the anticipated "
            "direction."),
    };
    const std::vector<ParamSpec> setting = roc_one::slope_and_range_specs();
    // Inserting before the last element keeps the sidedness at the end of the form. This relies on
    // tails_spec being the last entry of the list above.
    s.params.insert(s.params.end() - 1, setting.begin(), setting.end());
    s.groups.push_back(effect_group());
    // The variance of the area needs two diseased participants at least.
    s.size_axes.push_back(
        SizeAxis::participants(roc_one::axis,
                               "Diseased participants (the non-diseased follow at the ratio R)")
            .at_least(2));
    // The flag says whether the target is admitted. A target that is not admitted carries the text
    // explaining why.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant is scored once, so calendar time does "
         "not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
