// The description and parameter schema of
// "proportions-vaccine-efficacy-cohort": the placebo incidence, the effect as
// an efficacy, a relative risk or the vaccinated incidence, the sidedness,
// and the interval's precision on the log scale or as a width on the
// efficacy scale; the placebo arm as the size axis, and the targets.

#include "methods/proportions/vaccine_efficacy/vaccine_efficacy.hpp"
#include "methods/proportions/vaccine_schema_parts.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using probability_params::rate;
using vaccine_schema::positive;
using vaccine_schema::precision_entry;

// Declares the entries a user can fill in, in display groups joined by id: an entry tagged
// in_variant("effect", …) belongs to one spelling of the effect, and an entry made by
// precision_entry to one spelling of the precision. The tags are plain strings that repeat the
// variant ids used in precision_group() and schema(), so renaming one means renaming it in both
// places.
void add_params(std::vector<ParamSpec>& params) {
    params.push_back(rate("p_control", "Disease incidence in the placebo group (p_C)",
                          "The proportion of unvaccinated participants expected to develop the "
                          "disease over the follow-up. Small — the method assumes the cases are "
                          "Poisson.")
                         .with_default(ParamValue::real(0.002))
                         .with_typical("the rare-disease approximation", 0.0001, 0.05));
    // There is no lower bound, so a negative efficacy can be entered, which stands for a vaccine
    // that raises the incidence; 1 is the upper bound. With the two defaults, 0.002 on placebo and
    // an efficacy of 0.5, the vaccinated incidence is 0.002 × (1 − 0.5) = 0.001.
    params.push_back(
        ParamSpec::real("vaccine_efficacy", "Vaccine efficacy to detect (π = 1 − p_T/p_C)",
                        "The relative reduction in incidence the vaccine is expected to give: 0.5 "
                        "halves the disease rate, 1 prevents it entirely. Under a superiority "
                        "frame the margin is the threshold the efficacy must clear.",
                        Dimension::dimensionless, Bounds{std::nullopt, 1.0, false, false})
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "efficacy"));
    // This spelling and the next one carry no default, unlike the efficacy. A ratio of 0.5 says
    // the same as an efficacy of 0.5, and a ratio of 1.2 the same as an efficacy of −0.2.
    params.push_back(ParamSpec::real("relative_risk", "Relative risk (p_T / p_C)",
                                     "The ratio of the vaccinated to the placebo incidence; "
                                     "efficacy is one minus it.",
                                     Dimension::dimensionless, positive)
                         .in_variant("effect", "relative_risk"));
    // It can only be turned into an efficacy together with p_control: 0.001 against 0.002 is a
    // ratio of 0.5, so an efficacy of 0.5, while the same 0.001 against 0.004 is an efficacy of
    // 0.75.
    params.push_back(rate("p_treatment", "Disease incidence in the vaccinated group (p_T)",
                          "The proportion of vaccinated participants expected to develop the "
                          "disease; efficacy follows from it and the placebo incidence.")
                         .in_variant("effect", "proportion"));
    params.push_back(z_approx::tails_spec(
        "Ruda's test of no efficacy is one-sided — a vaccine is only ever shown to reduce "
        "disease. Two-sided spends α/2 on each side. Ignored under a superiority margin, which is "
        "one-sided by construction."));
    // The id half_width_target holds the precision on the log scale, where the interval is
    // symmetric, so one number describes both sides whatever the efficacy is.
    params.push_back(precision_entry(
        "half_width_target", "Interval half-length on the log relative-risk scale (d)",
        "How far the confidence interval reaches on either side of log(p_T/p_C), which is the "
        "scale this interval is computed on. Ruda's example uses 0.20, an interval running a "
        "factor of e^0.20 = 1.22 either way. Used when solving for precision; ignored for every "
        "other target.",
        "log_half_length"));
    // Limits of log(RR) ± d become efficacies of 1 − RR·e^d and 1 − RR·e^−d. At RR 0.5 and d 0.2
    // these are 0.389 and 0.591, which lie 0.111 below and 0.091 above the efficacy of 0.5; only
    // the sum, 0.201, is a single figure to ask for. The same d gives a narrower width as the
    // efficacy rises.
    params.push_back(precision_entry(
        "efficacy_interval_width", "Total width of the vaccine-efficacy interval (W)",
        "The whole distance from the lower to the upper confidence limit for the efficacy — "
        "O'Neill's and PASS's way of stating the same requirement. It is a width and not a "
        "half-width because the efficacy interval is not symmetric about the efficacy. PASS's "
        "Example 2 uses 0.24.",
        "efficacy_width"));
}

// Offers the two spellings of one requirement. Each variant lists the one parameter id that it
// reads, and these ids must be the ones pushed by add_params, as must the variant ids given there
// as the last argument of precision_entry.
ParameterisationGroup precision_group() {
    return vaccine_schema::precision_group(
        "log_half_length",
        {ParameterisationVariant::make("log_half_length", "Half-length, log relative-risk scale",
                                       "Ruda's d: the interval is log(β̂) ± d.",
                                       {"half_width_target"}),
         ParameterisationVariant::make("efficacy_width", "Width on the efficacy scale",
                                       "O'Neill's W: the distance between the two efficacy "
                                       "limits.",
                                       {"efficacy_interval_width"})});
}

}  // namespace

// The first string is the method's id. The translation keys in justification() spell it out again
// after "kernel.", so a change of id has to be carried into those keys too.
MethodMeta VaccineEfficacyCohort::metadata() const {
    return MethodMeta{
        "proportions-vaccine-efficacy-cohort",
        "M2",
        "Vaccine efficacy, placebo-controlled cohort (rare disease)",
        "Sizes a placebo-controlled vaccine trial for a relative reduction in disease incidence "
        "when the disease is rare: the cases are Poisson, the vaccinated share of them is tested "
        "as a binomial, and the participants follow from the cases the design must observe. Also "
        "sizes the confidence interval for the relative risk, to a half-length on the log scale "
        "or a width on the efficacy scale.",
        {"vaccine efficacy", "VE", "relative risk reduction", "rare disease", "incidence",
         "Poisson cases", "prevention trial", "conditional binomial", "confidence interval",
         "Katz interval", "relative risk interval"},
        {"proportions", "binary", "vaccine", "parallel"},
        Maturity::validated,
    };
}

// Puts the schema together from parameters, groups, the size axis and targets. The groups refer to
// parameters by id only, so each id named in a variant here has to match an entry from add_params.
ParameterSchema VaccineEfficacyCohort::schema() const {
    ParameterSchema s;
    add_params(s.params);
    // The efficacy spelling belongs to this group through its tag in add_params, and is not among
    // the two variants passed here.
    s.groups.push_back(vaccine_schema::effect_group(
        "The vaccine's effect as an efficacy, a relative risk, or the vaccinated incidence it "
        "implies.",
        "The quantity vaccine trials state, and a margin is stated on.",
        ParameterisationVariant::make("relative_risk", "Relative risk",
                                      "p_T / p_C; efficacy is 1 minus it.", {"relative_risk"}),
        ParameterisationVariant::make("proportion", "Vaccinated incidence",
                                      "Enter p_T; efficacy is derived from it and p_C.",
                                      {"p_treatment"})));
    s.groups.push_back(precision_group());
    // justification() looks the solved size up under this same id, for both the analysed and the
    // recruited number. With unequal allocation the axis counts the placebo arm alone: a size of
    // 1000 at a ratio of 2 means 1000 on placebo and 2000 vaccinated.
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (placebo arm when allocation is unequal)"));
    // An offered target carries true and no text, while the duration target is listed with false
    // and the reason to show for it. Assurance comes from a shared helper instead of being spelled
    // out.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, true, std::nullopt},
        targets::assurance_needs_modifier(),
        {InferenceTarget::duration, false,
         "The incidences are stated for the trial's follow-up, so calendar time does not enter "
         "the power function separately."},
    };
    return s;
}

}  // namespace sorvelt::proportions
