// The parameter schema of the two ROC-area comparisons: test 1's area, test
// 2's area or the difference, the score model, the non-diseased per
// diseased, paired the two correlations of the scores, the binormal slope
// and the false-positive range (advanced), and the sidedness; the diseased
// (per test for separate samples) as the size axis.

#include "methods/diagnostic/roc_setting.hpp"
#include "methods/diagnostic/roc_two/roc_two.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::diagnostic {
namespace {

using probability_params::rate;

// The two flags say whether an end is excluded. Correlations of exactly −1 and 1 are allowed here,
// while the areas below use true and so exclude 0.5 and 1.
constexpr Bounds correlation_bounds{-1.0, 1.0, false, false};

// The user may enter either quantity, but calculations read the canonical "difference". The ids
// given here must match those used by in_variant in the schema and accepted by to_canonical and
// from_canonical; an id those two do not know is refused as an unknown group or variant.
ParameterisationGroup effect_group() {
    ParameterisationGroup g;
    g.id = "effect";
    g.label = "The difference to detect";
    g.help = "Test 2's area, or its difference from test 1's.";
    g.default_variant = "auc_2";
    g.canonical_variant = "difference";
    g.is_outcome_scale = true;
    g.variants = {
        ParameterisationVariant::make("auc_2", "Test 2's area", "PASS's AUC2.", {"auc_2"}),
        ParameterisationVariant::make("difference", "Difference", "Obuchowski's Δ.",
                                      {"difference"}),
    };
    return g;
}

}  // namespace

// The defaults of the two variants describe the same design: 0.85 − 0.8 = 0.05. Change one of the
// three defaults and another has to follow, or switching variant would change the question asked.
ParameterSchema RocTwo::schema() const {
    ParameterSchema s;
    s.params = {
        rate("auc_1", "Area of test 1 (AUC₁)",
             "On the full-area scale (McClish's transformed value under a partial range).",
             Bounds{0.5, 1.0, true, true})
            .with_default(ParamValue::real(0.8)),
        rate("auc_2", "Area of test 2 (AUC₂)", "On the same scale.", Bounds{0.5, 1.0, true, true})
            .with_default(ParamValue::real(0.85))
            .in_variant("effect", "auc_2"),
        rate("difference", "Difference in area to detect (AUC₂ − AUC₁)", "On the full-area scale.",
             Bounds{-0.5, 0.5, true, true})
            .with_default(ParamValue::real(0.05))
            .in_variant("effect", "difference"),
        roc_one::data_spec(),
        roc_one::non_diseased_ratio_spec(),
    };
    // Only the paired design has these, as separate samples share no participants. Both default to
    // 0.6, the value of the published rating examples.
    if (design_ == RocDesign::paired) {
        s.params.push_back(dimensionless::real_param(
            "correlation_diseased", "Correlation of the two tests' scores among the diseased (r₊)",
            "Obuchowski & McClish's r_A; for a continuous score the average of the two "
            "correlations enters Hanley & McNeil's table.",
            0.6, correlation_bounds));
        s.params.push_back(dimensionless::real_param(
            "correlation_non_diseased",
            "Correlation of the two tests' scores among the non-diseased (r₋)",
            "Obuchowski & McClish's r_N.", 0.6, correlation_bounds));
    }
    // Added after the correlations, so the order on the form is the same in both designs apart
    // from the two extra entries.
    for (ParamSpec& spec : roc_one::slope_and_range_specs())
        s.params.push_back(std::move(spec));
    s.params.push_back(params::tails_spec(
        "Two-sided uses z at α/2 (PASS 265's default); one-sided at α, in the anticipated "
        "direction."));
    // Has to be present for the "effect" group that auc_2 and difference name through in_variant.
    s.groups.push_back(effect_group());
    // The variance of the areas needs two diseased participants at least.
    s.size_axes.push_back(
        SizeAxis::participants(
            roc_two::axis_of(design_),
            design_ == RocDesign::paired
                ? "Diseased participants, scored by both tests (the non-diseased follow at the "
                  "ratio R)"
                : "Diseased participants per test (the non-diseased follow at the ratio R)")
            .at_least(2));
    // Each target is either admitted without a text or declined with the reason shown to the user.
    // Sample size, power and detectable effect all rest on the same power function; none of the
    // declined ones has an implementation in RocTwo.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "No source on disk sizes the interval for a difference of two areas; PASS sizes the test "
         "only, and the one-curve method sizes an area's interval."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: each participant is scored once, so calendar time does "
         "not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
