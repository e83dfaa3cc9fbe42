// The parameter schema of "proportions-two-sample-z": the control rate, the
// effect as a difference or as the treatment rate, the variance form, the
// continuity correction and the interval; the one size axis and the targets.

#include "methods/proportions/schema_parts.hpp"
#include "methods/proportions/two_sample_z/two_sample_z.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using probability_params::rate;

// The ids "pooled", "unpooled" and "score" are matched as plain strings elsewhere: form_clause
// picks its wording by them and derived_extras decides by them which rate rows to add. Both
// readers fall back to "pooled" when no choice is present, the same id that is the default here,
// so a change of default or of an id has to be made in all three places.
ParamSpec variance_param() {
    return params::choice(
        "variance", "Variance under the null hypothesis",
        "The chi-square test and the pooled z-test set the critical value against the variance "
        "of the pooled proportion p̄ = (p_C + φ p_T)/(1 + φ) — Machin's Equation 3.2, Fleiss, "
        "PASS's default. The unpooled z-test uses the two anticipated rates' variances for both "
        "critical value and power — Ruda's Equation 4.7. Farrington and Manning's score test "
        "uses the rates constrained to satisfy the null the frame states, which is the analysis "
        "regulators expect of a non-inferiority trial. Under equality the score form and the "
        "pooled form are the same test.",
        {ChoiceOption::make("pooled", "Pooled (chi-square test)",
                            "Critical value against p̄(1 − p̄)(1/n_C + 1/n_T); the analysis most "
                            "trials run. Equality only — under a margin there is no common null "
                            "rate to pool at."),
         ChoiceOption::make("unpooled", "Unpooled (Ruda's z-test)",
                            "Both standard errors from the anticipated rates; Ruda's Equation "
                            "4.7 and Machin's Equation 11.6, which he calls the easier check on "
                            "the score calculation."),
         ChoiceOption::make("score", "Score, constrained (Farrington & Manning)",
                            "Critical value against the rates constrained to differ by exactly "
                            "the margin under test; Machin's Equation 11.5. Against his Equation "
                            "11.6 it saves a participant a group at rates near 0.7 and asks for "
                            "84 more a group at rates near 0.015, so which way it moves depends "
                            "on the design.")},
        "pooled");
}

// interval_clause tests for "newcombe" alone and words everything else as the Wald interval, so a
// third option needs its own branch there. The choice enters only the precision sentence; the
// sentence for a test never reads it.
ParamSpec interval_param() {
    ParamSpec spec = params::choice(
        "interval", "Interval for the difference",
        "The interval the analysis will report for the risk difference: what the Precision "
        "target sizes, and the expected half-width shown beside the power. The Wald interval "
        "(PASS chapter 216's 'Chi-Square', with Yates's correction when that is chosen) is the "
        "unpooled z-test inverted. Newcombe's hybrid score interval combines the two groups' "
        "Wilson intervals, keeps its coverage near 0 and 1, and is the one Machin, Campbell, Tan "
        "& Tan recommend (their Equation 9.11); with the continuity correction it is Newcombe's "
        "corrected form. Neither is the interval the pooled or the score test inverts.",
        {ChoiceOption::make("wald", "Wald (simple asymptotic)",
                            "The difference ± z times its standard error at the anticipated "
                            "rates."),
         ChoiceOption::make("newcombe", "Newcombe's hybrid score",
                            "The two groups' Wilson score limits combined; not centred on the "
                            "difference. Machin's recommended interval.")},
        "wald");
    // The flag is set on the finished spec, which is why the choice is held in a variable here and
    // not returned directly as in variance_param.
    spec.advanced = true;
    return spec;
}

// The effect has two spellings, "difference" and "p_treatment", each tied to its own variant of
// "effect". The control rate stands outside both, because converting one into the other needs it.
// The difference is the canonical form: justification and derived_extras read it and never read
// "p_treatment".
void add_params(std::vector<ParamSpec>& params) {
    // Together with the default difference of 0.2 this describes 0.65 against 0.85, whose pooled
    // proportion with equal arms is (0.65 + 0.85)/2 = 0.75.
    params.push_back(rate("p_control", "Control-group proportion (p_C)",
                          "The anticipated response rate in the control group.")
                         .with_default(ParamValue::real(0.65)));
    // The extra argument sets this entry apart from the two rates: a difference may be zero or
    // negative, which a bound meant for a proportion would not allow for.
    params.push_back(rate("difference", "Difference to detect (p_T − p_C)",
                          "The anticipated true difference in response rates, treatment minus "
                          "control; positive favours treatment. Under a margin frame this is the "
                          "assumed true difference, which is often zero.",
                          probability_params::open_difference)
                         .with_default(ParamValue::real(0.2))
                         .in_variant("effect", "difference"));
    // Unlike the difference, this spelling carries no default of its own; the rate that matches
    // the other two defaults is 0.65 + 0.2 = 0.85.
    params.push_back(rate("p_treatment", "Treatment-group proportion (p_T)",
                          "The anticipated response rate in the treatment group.")
                         .in_variant("effect", "proportion"));
    params.push_back(variance_param());
    // With 100 participants in each arm the amount subtracted is (1/100 + 1/100)/2 = 0.01.
    // justification reads this choice under the id "continuity_correction" and takes any value but
    // "none" as corrected.
    params.push_back(z_approx::continuity_spec(
        "Whether the analysis will subtract (1/n_C + 1/n_T)/2 from the observed difference "
        "before referring it to the normal — Yates's correction, which approximates Fisher's "
        "exact test and is what Machin's Equation 3.5 sizes for."));
    params.push_back(interval_param());
}

ParameterSchema build_schema() {
    ParameterSchema s;
    add_params(s.params);
    // The strings are positional: the help of the group, then the label and hint of the
    // difference, then those of the treatment rate. They share one type, so a swapped pair would
    // compile and show the wrong text.
    s.groups.push_back(difference_effect::effect_group(
        {"The difference in response rates the study should be able to detect, as the "
         "difference or as the treatment rate.",
         "Risk difference", "p_T − p_C, in proportion units — the quantity a margin is stated on.",
         "Treatment-group proportion", "Enter the treatment rate; the difference is derived."}));
    // This id is the key derived_extras looks up among the sizes, and the number it finds is the
    // control arm. The treatment arm is the allocation ratio times it: 100 here with a ratio of 2
    // means 200 treated and 300 in all.
    s.size_axes.push_back(SizeAxis::participants(
        "participants_per_arm", "Participants per arm (control arm when allocation is unequal)"));
    s.targets = schema_parts::targets(true);
    return s;
}

}  // namespace

// The first call's result is kept for the life of the process, so nothing in build_schema may
// depend on the request or on the language in force at that moment.
ParameterSchema TwoProportionsZ::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::proportions
