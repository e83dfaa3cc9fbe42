// The description and parameter schema of
// "proportions-vaccine-efficacy-case-control": the control vaccination
// prevalence, the effect as an efficacy, an odds ratio or the case
// prevalence, the controls per case, and the interval's precision on the log
// scale, as a width or as a relative width; the cases as the size axis, and
// the one target offered.

#include "methods/proportions/vaccine_efficacy_case_control/vaccine_efficacy_case_control.hpp"
#include "methods/proportions/vaccine_schema_parts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/probability_params.hpp"

namespace sorvelt::proportions {
namespace {

using probability_params::rate;
using vaccine_schema::positive;
using vaccine_schema::precision_entry;

// Declares what a user can enter for this design and how the entries fit together. add_params
// creates the parameters, each alternative tagged with a group and a variant, and schema() then
// adds the groups whose variants list those same parameter ids, followed by the size axis and the
// targets. The link between the two halves is by string alone, so renaming an id or a variant
// means changing it in both places, and in the fixtures and the justification sentence that use
// it. metadata() stands apart and supplies the descriptive text.
void add_params(std::vector<ParamSpec>& params) {
    // This entry belongs to no variant, because each way of stating the effect needs p₂ to fix the
    // expected table. At p₂ = 0 the formula gives p₁ = 0 as well, and the terms 1/a and 1/c of the
    // variance have no finite value.
    params.push_back(
        rate("p_controls", "Prevalence of vaccination among controls (p₂)",
             "The proportion of the control group — people without the disease — who "
             "had been vaccinated. This is the background coverage in the population "
             "the study recruits from.")
            .with_default(ParamValue::real(0.06))
            .with_typical("the vaccination coverage of the source population", 0.01, 0.95));
    // There is no lower bound, since a harmful vaccine has a negative efficacy: VE = −0.5 is an
    // odds ratio of 1.5. The upper bound is 1 because there the odds ratio reaches 0, p₁ becomes 0
    // and log OR does not exist.
    params.push_back(
        ParamSpec::real("vaccine_efficacy", "Vaccine efficacy (VE = 1 − OR)",
                        "The efficacy the study is planned around: 0.8 means the odds of prior "
                        "vaccination among cases are a fifth of the odds among controls. The "
                        "interval's width depends on it, so it is a planning value and not a "
                        "hypothesis.",
                        Dimension::dimensionless, Bounds{std::nullopt, 1.0, false, true})
            .with_default(ParamValue::real(0.7))
            .in_variant("effect", "efficacy"));
    // Must be positive because the interval is computed on its logarithm. Values above one are
    // meaningful and correspond to a negative efficacy.
    params.push_back(ParamSpec::real("odds_ratio", "Odds ratio (cases : controls)",
                                     "The ratio of the odds of prior vaccination among cases to "
                                     "the odds among controls; efficacy is one minus it.",
                                     Dimension::dimensionless, positive)
                         .in_variant("effect", "odds_ratio"));
    // This says nothing about efficacy until it is set against p₂: p₁ = 0.05 with p₂ = 0.2 gives
    // OR = (0.05/0.95)/(0.2/0.8) = 0.21 and VE = 0.79. Equal prevalences give an efficacy of zero,
    // and p₁ above p₂ a negative one.
    params.push_back(rate("p_cases", "Prevalence of vaccination among cases (p₁)",
                          "The proportion of the case group who had been vaccinated; efficacy "
                          "follows from it and the control prevalence.")
                         .in_variant("effect", "prevalence"));
    // A real number, so ratios such as 1.5 or 0.5 are accepted and k·n₁ need not be whole. Only
    // the control terms of the variance shrink with k. At p₂ = 0.2 and VE = 0.8, n₁·v is 22.05 +
    // 6.25/k, so a width of 0.24 takes 336 cases at k = 1 and 281 at k = 4, but still 262 however
    // large k becomes.
    params.push_back(
        ParamSpec::real("controls_per_case", "Controls per case",
                        "How many controls are recruited for each case. Four is common — beyond "
                        "about four the interval stops narrowing appreciably, because the cases "
                        "are the scarce information. O'Neill's worked example uses four.",
                        Dimension::dimensionless, positive)
            .with_default(ParamValue::real(1))
            .with_typical("beyond four controls a case, the interval barely moves", 1, 4));
    // The interval is symmetric on this scale, which is why a half-length describes it fully. The
    // other two precision entries are converted to this d through the odds ratio.
    params.push_back(precision_entry(
        "half_width_target", "Interval half-length on the log odds-ratio scale (d)",
        "How far the confidence interval reaches on either side of log(OR), which is the scale "
        "this interval is computed on. Used when solving for precision; ignored for every other "
        "target.",
        "log_half_length"));
    // At the defaults, OR = 0.3 and W = 0.2 give d = asinh(0.2/0.6) = 0.327 and limits of 0.584
    // and 0.784. They lie 0.116 below and 0.084 above the efficacy of 0.7, so half of W is not the
    // distance to either limit.
    ParamSpec width = precision_entry(
        "efficacy_interval_width", "Total width of the vaccine-efficacy interval (W)",
        "The whole distance from the lower to the upper confidence limit for the efficacy — "
        "PASS's absolute precision and O'Neill's W. It is a width and not a half-width because "
        "the efficacy interval is not symmetric about the efficacy. PASS's Example 2 uses 0.24.",
        "efficacy_width");
    // The only precision entry given a default here, and it belongs to the variant named in the
    // first argument of precision_group. The spec is moved from, so width must not be read after
    // this line.
    params.push_back(std::move(width).with_default(ParamValue::real(0.2)));
    // Converted by W = RW·VE, so 0.25 asks for a width of 0.2 at an efficacy of 0.8 but 0.1 at
    // 0.4. The product is zero at zero efficacy, so a relative width describes an interval only
    // when the efficacy is positive.
    params.push_back(precision_entry(
        "efficacy_relative_width", "Relative width of the efficacy interval (RW = W / VE)",
        "The interval's width as a fraction of the efficacy itself — PASS's relative precision. "
        "0.25 asks for an interval a quarter as wide as the efficacy is large, which is a tighter "
        "requirement at low efficacies than at high ones.",
        "relative_width"));
}

// The variant names repeat those given to precision_entry in add_params, and each lists the one
// parameter it reads. The three are alternatives for a single requirement, not limits to be met
// together.
ParameterisationGroup precision_group() {
    return vaccine_schema::precision_group(
        "efficacy_width",
        {ParameterisationVariant::make("log_half_length", "Half-length, log odds-ratio scale",
                                       "The interval is log(ψ̂) ± d.", {"half_width_target"}),
         ParameterisationVariant::make("efficacy_width", "Width on the efficacy scale",
                                       "W, the distance between the two efficacy limits.",
                                       {"efficacy_interval_width"}),
         ParameterisationVariant::make("relative_width", "Relative width",
                                       "RW, the width W divided by the efficacy.",
                                       {"efficacy_relative_width"})});
}

}  // namespace

// The id in the first field also forms the prefix of the message keys used by justification(), so
// the two have to change together.
MethodMeta VaccineEfficacyCaseControl::metadata() const {
    return MethodMeta{
        "proportions-vaccine-efficacy-case-control",
        "M2",
        "Vaccine efficacy from an unmatched case-control study (Mantel-Haenszel interval)",
        "Sizes a retrospective vaccine study to a stated confidence-interval width for the "
        "efficacy 1 - OR, where the odds ratio compares prior vaccination among cases with prior "
        "vaccination among controls. The interval is Robins, Breslow and Greenland's on the log "
        "odds ratio, which PASS and O'Neill call the Mantel-Haenszel method.",
        {"vaccine efficacy", "case-control", "unmatched case-control",
         "retrospective vaccine study", "screening method", "odds ratio interval",
         "Mantel-Haenszel"},
        {"proportions", "binary", "vaccine", "case-control", "precision", "observational"},
        Maturity::validated,
    };
}

// The groups refer to parameters by id, and the ids come from add_params. Only the "odds_ratio"
// and "prevalence" variants are passed to effect_group here, while vaccine_efficacy is tagged with
// "efficacy".
ParameterSchema VaccineEfficacyCaseControl::schema() const {
    ParameterSchema s;
    add_params(s.params);
    s.groups.push_back(vaccine_schema::effect_group(
        "The vaccine's effect as an efficacy, as the odds ratio it is one minus, or as the "
        "vaccination prevalence among cases that implies.",
        "The quantity the study reports.",
        ParameterisationVariant::make("odds_ratio", "Odds ratio",
                                      "1 − VE; the scale the interval is actually computed on.",
                                      {"odds_ratio"}),
        ParameterisationVariant::make("prevalence", "Vaccination prevalence among cases",
                                      "Enter p₁; the efficacy is derived from it and p₂.",
                                      {"p_cases"})));
    s.groups.push_back(precision_group());
    // Cases are the only axis: the controls are k·n₁ and so cannot be sized separately. The
    // justification looks up its counts under this same name.
    s.size_axes.push_back(SizeAxis::participants(
        "cases", "Cases recruited (controls follow from the controls-per-case ratio)"));
    // A refused target is listed with the text that explains the refusal, while precision, the one
    // target offered, carries none. Offering another here would also need a method to compute it;
    // power(), for one, is declared as unsupported.
    s.targets = {
        {InferenceTarget::sample_size, false,
         "This design estimates an efficacy rather than testing one, and PASS chapter 209 sizes "
         "its interval only. To size a *test* of the odds ratio, use the odds-ratio method, which "
         "names case-control among its designs."},
        {InferenceTarget::power, false,
         "There is no hypothesis test here to have power: the study reports an efficacy and an "
         "interval around it. Read the achieved half-width instead, which is reported for every "
         "size."},
        {InferenceTarget::detectable_effect, false,
         "A detectable effect is the smallest effect a test would find, and this design runs no "
         "test. The efficacy is a planning value here: the interval's width depends on it, so it "
         "is entered rather than solved for."},
        {InferenceTarget::precision, true, std::nullopt},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "A case-control study recruits people who already have the disease, so it has no "
         "follow-up period and no time axis."},
    };
    return s;
}

}  // namespace sorvelt::proportions
