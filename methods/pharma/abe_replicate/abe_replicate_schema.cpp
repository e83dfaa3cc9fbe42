// The parameter schema of "pharma-abe-replicate": the ratio of geometric
// means in three spellings, the within-subject variability as a CV or a
// log-scale SD, the interaction SD, the design and the route of the power;
// the one size axis and the targets.

#include "methods/pharma/abe_replicate/abe_replicate.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/log_ratio.hpp"

namespace sorvelt::pharma {
namespace {

// Attaches a spec to one spelling of a quantity: in_variant gives it the group and variant, and
// the result comes back with its advanced flag set. The ids passed here must match those of the
// groups that schema() builds further down. "spread" is a literal in both places, but the other
// group takes its id from log_ratio::group_id, so the literal "effect" has to stay equal to that
// constant.
ParamSpec in(ParamSpec spec, std::string_view group, std::string_view variant,
             bool advanced = false) {
    spec = std::move(spec).in_variant(group, variant);
    // The flag is overwritten whatever the spec held before, so a spec passed without the last
    // argument comes out as not advanced. Setting advanced on a spec before handing it to this
    // helper therefore has no effect.
    spec.advanced = advanced;
    return spec;
}

// Zero itself is excluded: a ratio of 0 has no logarithm, and a CV or SD of 0 would leave no
// variance to divide by. The interaction SD needs its own bounds because it must accept 0, its
// default.
constexpr Bounds positive{0.0, std::nullopt, true, false};

ParamSpec design_param() {
    // The n in these formulas is participants per sequence, so equal n does not mean equal totals.
    // At n = 10 and σ_W = 0.3 with no interaction, the full replicate has variance 0.09/20 =
    // 0.0045 on 18 degrees of freedom from 20 participants, while Balaam's design has 0.18/10 =
    // 0.018 on 37 from 40. The option ids are compared as strings in design_clause, so renaming
    // one here means renaming it there too.
    return params::choice(
        "design", "Design",
        "The sequences of test (T) and reference (R) administrations. The four-period full "
        "replicate is the FDA guidance's recommended replicate design; the other four are the "
        "designs Chen, Ruda and Li size, analysed with first-order carryover in the model.",
        {ChoiceOption::make("full_replicate_trtr_rtrt",
                            "Four-period full replicate, TRTR | RTRT (subject contrasts)",
                            "Each subject's mean test minus mean reference, on 2n − 2 degrees of "
                            "freedom with variance (σ_D² + σ_W²)/(2n); Ruda §3.3 with m = 2 and "
                            "§10.4."),
         ChoiceOption::make("dual_trr_rtt", "Three-period dual, TRR | RTT",
                            "Variance 3σ_W²/(4n) on 4n − 4 degrees of freedom; Chen, Ruda and Li "
                            "(PASS 545)."),
         ChoiceOption::make("four_period_trrt_rttr", "Four-period, two sequences, TRRT | RTTR",
                            "Variance 11σ_W²/(20n) on 6n − 5 degrees of freedom; Chen, Ruda and "
                            "Li (PASS 545)."),
         ChoiceOption::make("four_period_four_sequence",
                            "Four-period, four sequences, TTRR | RRTT | TRRT | RTTR",
                            "Variance σ_W²/(4n) on 12n − 5 degrees of freedom; Chen, Ruda and Li "
                            "(PASS 545)."),
         ChoiceOption::make("balaam", "Balaam's design, TT | RR | TR | RT",
                            "Variance 2σ_W²/n on 4n − 3 degrees of freedom; Chen, Ruda and Li "
                            "(PASS 545). The guidance advises against two-period replicates for "
                            "most products.")},
        abe_replicate::default_design);
}

ParamSpec route_param() {
    // The default "exact_tost" is repeated as the fallback in justification(), so the two literals
    // have to change together. route_clause singles out "central_t" and words any other id as
    // exact, which means a third route would need its own branch there.
    return params::choice(
        "power_computed_by", "Equivalence power computed by",
        "The exact power of the two one-sided t tests, as every t method in the engine computes "
        "it, or the central-t approximation Chen, Ruda and Li print and PASS 540 and 545 "
        "compute, which reproduces PASS's printed powers. The two give the same size at every "
        "published example.",
        {ChoiceOption::make("exact_tost", "Exact two one-sided t tests",
                            "The probability that the 90% interval lies inside the limits, "
                            "integrated over the sample variance."),
         ChoiceOption::make("central_t", "Central-t approximation (Chen, Ruda and Li; PASS)",
                            "Two central t distributions shifted by the distances to the limits, "
                            "floored at zero; equivalence only.")},
        "exact_tost");
}

}  // namespace

ParameterSchema AbeReplicate::schema() const {
    // Built apart from the list because it belongs to no variant group, so the in() helper cannot
    // set its advanced flag. The bounds here are the same whichever design is chosen; the limit to
    // the full replicate depends on the design and cannot be expressed by them. As an example of
    // its weight, σ_D = 0.1 beside σ_W = 0.3 raises the contrast variance from 0.09 to 0.10.
    ParamSpec interaction =
        ParamSpec::real(
            "sd_interaction", "Subject-by-formulation interaction SD (σ_D, log scale)",
            "The standard deviation of the subject-by-formulation interaction on the log scale — "
            "how "
            "much the test-minus-reference difference varies from one subject to the next beyond "
            "the within-subject noise (Ruda's σ_D, with σ_D² = σ_BT² + σ_BR² − 2ρσ_BTσ_BR). It "
            "enters the four-period full replicate analysed by subject contrasts, whose contrast "
            "variance is σ_D² + σ_W²; Chen, Ruda and Li's analysis of variance has no such term, "
            "and "
            "their four designs refuse a value other than zero. Leave it at zero unless a "
            "replicate "
            "study has estimated it.",
            Dimension::outcome_scale, Bounds{0.0, std::nullopt, false, false})
            .with_default(ParamValue::real(0));
    interaction.advanced = true;

    ParameterSchema s;
    // The effect has three spellings and the spread two, each tied to its group, while the
    // interaction, design and route stand outside the groups. The defaults of the ratio and the
    // log ratio describe the same effect, since ln 0.95 is about -0.0513, so a change to one calls
    // for a change to the other. A percent change of -5 is that same ratio, and its open lower
    // bound of -100 keeps the ratio above 0. A CV of 0.3 becomes an SD of sqrt(ln 1.09), about
    // 0.294, not 0.3.
    s.params = {
        in(ParamSpec::real("mean_ratio", "Ratio of geometric means (test / reference)",
                           "The anticipated true ratio of the test formulation's geometric mean "
                           "exposure to the reference's. 1 means identical formulations; the FDA "
                           "guidance sizes at 0.95. A ratio away from 1 sits closer to one of "
                           "the limits and costs a great deal of sample size.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.95))
               .with_typical("plan for 0.95 or 1.05 even when you expect 1.00", 0.9, 1.11),
           "effect", "ratio"),
        in(ParamSpec::real("percent_change", "Percent change (test vs reference)",
                           "The same quantity read as a percentage: −5 means the test "
                           "formulation gives 5% lower exposure.",
                           Dimension::dimensionless, Bounds{-100.0, std::nullopt, true, false}),
           "effect", "percent"),
        in(ParamSpec::real("log_ratio", "Log ratio of geometric means",
                           "The natural logarithm of the ratio — the quantity the t tests "
                           "estimate, zero when the formulations are identical. Enter the ratio "
                           "itself unless your source publishes on the log scale.",
                           Dimension::outcome_scale, Bounds{})
               .with_default(ParamValue::real(-0.05129329438755053)),
           "effect", "log_ratio", true),
        in(ParamSpec::real("cv", "Within-subject coefficient of variation",
                           "The within-subject coefficient of variation of the untransformed "
                           "exposure, as a proportion: 0.30 for 30%. Converted to the log-scale "
                           "SD by the exact relation sd = sqrt(ln(1 + CV^2)). For the full "
                           "replicate it is the formulations' common within-subject CV; if the "
                           "test and reference differ, enter the one whose squared log-scale SD "
                           "is their average.",
                           Dimension::dimensionless, positive)
               .with_default(ParamValue::real(0.3))
               .with_typical("PK exposures commonly run 0.15-0.50 within subjects", 0.1, 0.6),
           "spread", "cv"),
        in(ParamSpec::real("sd_log", "Within-subject SD on the log scale",
                           "The square root of the within mean square error of the logged "
                           "responses (Chen, Ruda and Li's σ_W). This is what the test uses; the "
                           "CV converts to it.",
                           Dimension::outcome_scale, positive),
           "spread", "sd_log", true),
        std::move(interaction),
        design_param(),
        route_param(),
    };

    // The variant ids repeat those given to in(), and the braced names are the parameters each
    // variant reads. The limits are symmetric on the log scale, not in percent: 1.25 pairs with
    // its reciprocal 0.8, or ±0.2231 as logs, so an entry of 25 percent means 80 to 125%, not 75
    // to 125%. The log variant carries no margin wording of its own.
    ParameterisationGroup effect{
        std::string(log_ratio::group_id),
        "Effect size",
        "How far apart the two formulations are, as a ratio of geometric means. The canonical "
        "form is its logarithm, the scale of the test and of the equivalence limits.",
        "ratio",
        "log_ratio",
        {ParameterisationVariant::make("ratio", "Ratio of means",
                                       "How a regulator states the question.", {"mean_ratio"})
             .with_margin("Equivalence limit, as a ratio (1.25 for the standard 80–125% limits; "
                          "the lower limit is its reciprocal)"),
         ParameterisationVariant::make("percent", "Percent change",
                                       "The same ratio read as a percentage difference.",
                                       {"percent_change"})
             .with_margin("Equivalence limit, as a percent (25 for the standard 80–125% limits)"),
         ParameterisationVariant::make("log_ratio", "Log ratio",
                                       "The canonical form; use it if your source is on the log "
                                       "scale.",
                                       {"log_ratio"})},
        true};
    // The CV is the spelling offered first and sd_log the canonical one, which justification()
    // reads back and turns into a CV again for the sentence. Both spellings must therefore
    // describe the same within-subject spread.
    ParameterisationGroup spread{
        "spread",
        "Variability",
        "Within-subject variability: a coefficient of variation on the original scale or a "
        "standard deviation on the log scale, each computable from the other.",
        "cv",
        "sd_log",
        {ParameterisationVariant::make("cv", "Coefficient of variation",
                                       "How PK variability is almost always published.", {"cv"}),
         ParameterisationVariant::make("sd_log", "SD on the log scale",
                                       "The canonical form; the logged analysis's residual SD.",
                                       {"sd_log"})},
        false};
    // Both locals are moved from here, so nothing below may read them.
    s.groups = {std::move(effect), std::move(spread)};

    // The axis counts one sequence, not the whole study: 12 means 24 participants in a
    // two-sequence design and 48 in a four-sequence one. justification() looks up its sizes under
    // the same axis id and multiplies by the number of sequences itself.
    s.size_axes.push_back(SizeAxis::participants(
        abe_replicate::size_axis, "Participants per sequence (every sequence of equal size)"));
    // Targets that are not offered are still listed, each with the reason in place of the empty
    // optional that the offered ones carry. Switching one on means changing the flag and dropping
    // its text together.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Sizing the 90% confidence interval of the ratio to a width is well defined for these "
         "designs, but no source on disk works an example of it, so it is not offered rather "
         "than offered unchecked."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the ratio; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false,
         "A crossover has periods, not calendar time: the periods and the washouts fix the "
         "study's length by protocol, and no part of the power depends on it."},
    };
    return s;
}

}  // namespace sorvelt::pharma
