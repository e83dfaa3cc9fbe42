// The parameter schema of "diagnostic-roc-auc-one": the null area, the
// anticipated area or its difference from the null, the score model, the
// non-diseased per diseased, the binormal slope and the false-positive
// range (advanced), and the sidedness; the diseased as the size axis.

#include "methods/diagnostic/roc_one/roc_one.hpp"
#include "methods/diagnostic/roc_setting.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

using probability_params::rate;

ParamSpec advanced(ParamSpec spec) {
    spec.advanced = true;
    return spec;
}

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
        dimensionless::real_param(
            "non_diseased_ratio", "Non-diseased per diseased participant (R)",
            "The design's ratio of non-diseased to diseased; the prevalence's odds in a "
            "prospective study, or a choice in a case–control one. Obuchowski & McClish's Table "
            "IV shows a ratio near 1 is close to best.",
            1),
        advanced(dimensionless::real_param(
            "sd_ratio", "Ratio of score SDs, non-diseased to diseased (B)",
            "The binormal curve's slope parameter; 1 is the symmetric curve and, Obuchowski & "
            "McClish show, the conservative choice when nothing is known.",
            1)),
        advanced(rate("fpr_lower", "Lower false-positive rate of the range",
                      "0 for the whole curve.", Bounds{0.0, 1.0, false, true})
                     .with_default(ParamValue::real(0))),
        advanced(rate("fpr_upper", "Upper false-positive rate of the range",
                      "1 for the whole curve; 0.2 confines the index to specificities of 0.8 and "
                      "above.",
                      Bounds{0.0, 1.0, true, false})
                     .with_default(ParamValue::real(1))),
        params::tails_spec(
            "Two-sided uses z at α/2 (PASS 260's default); one-sided at α, in the anticipated "
            "direction."),
    };
    s.groups.push_back(effect_group());
    s.size_axes.push_back(SizeAxis::participants(
        roc_one::axis, "Diseased participants (the non-diseased follow at the ratio R)"));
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
