// The parameter schema of "pharma-snp-survival": the genetic risk model, the
// risk allele's frequency, the genotype hazard ratio, the event rate, the
// score's variance under the alternative and the sidedness; one size axis of
// genotyped participants, and the targets.

#include "methods/pharma/snp_survival/snp_survival.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

// The ids declared here are the strings the other methods look up, so renaming one means changing
// power(), warnings(), derived_extras() and effect_param() wherever they use it. The option ids
// are matched literally as well: the three models in coding_of(), and "exact" and "approximate" in
// power(). With the defaults q = 0.3, Δ = 1.5 and the additive model, the genotypes have shares
// 0.49, 0.42 and 0.09 and hazards 1, 1.5 and 2.25.
ParameterSchema SnpSurvival::schema() const {
    ParameterSchema s;
    // The typical ranges do not limit what power() computes, which applies its own checks: a
    // hazard ratio of 4 or 0.5 goes through without a warning. Only the allele frequency's range
    // has a counterpart in code, the 0.1 and 0.9 tested in warnings(), so those two places should
    // change together.
    s.params = {
        params::choice(
            "genetic_model", "Genetic risk model",
            "How the hazard depends on the copies of the risk allele: multiplied by Δ per copy "
            "(additive, the usual choice for a genome-wide study), by Δ for one copy or two "
            "(dominant), or by Δ for two copies only (recessive). The score test uses the same "
            "coding.",
            {ChoiceOption::make("additive", "Additive (per copy)",
                                "Weights 0, 1, 2: hazard ratios 1, Δ and Δ² for none, one and "
                                "two copies."),
             ChoiceOption::make("dominant", "Dominant",
                                "Weights 0, 1, 1: hazard ratio Δ for one copy or two."),
             ChoiceOption::make("recessive", "Recessive",
                                "Weights 0, 0, 1: hazard ratio Δ for two copies only.")},
            "additive"),
        probability_params::rate(
            "risk_allele_frequency", "Risk allele frequency (q)",
            "The frequency of the allele that raises the hazard, in Hardy–Weinberg equilibrium: "
            "the genotypes carry it 0, 1 and 2 times with probabilities (1 − q)², 2q(1 − q) and "
            "q². Owzar and colleagues found the score test's type I error poorly controlled "
            "outside 0.1 to 0.9; the method warns there.")
            .with_default(ParamValue::real(0.3))
            .with_typical("the range Owzar et al. advise for the asymptotics", 0.1, 0.9)
            .with_expert_label("q"),
        dimensionless::real_param(
            "genotype_hazard_ratio", "Genotype hazard ratio to detect (Δ)",
            "The hazard of a carrier against a non-carrier under the model chosen — per copy "
            "for the additive model. Above one the allele shortens the time to the event. One "
            "is no association.",
            1.5)
            .with_typical("Owzar et al.'s figures run from 1 to 3.5", 1.2, 3)
            .with_expert_label("Δ (GHR)"),
        probability_params::rate(
            "event_rate", "Proportion of participants whose event is observed (ρ)",
            "The share of participants who will have had the event by the analysis; the rest "
            "are censored, uniformly over the follow-up. Owzar et al. use 0.5 to 0.9, and 0.75 "
            "for their genome-wide example.")
            .with_default(ParamValue::real(0.75))
            .with_expert_label("ρ"),
        params::choice(
            "score_variance", "Variance of the score under the alternative",
            "The paper's exact asymptotic variance, σ² = σ₁² + σ₂², which its simulations find "
            "very accurate, or its approximation σ₁², accurate for a common SNP and a moderate "
            "effect.",
            {ChoiceOption::make("exact", "Exact (σ₁² + σ₂²)",
                                "The variance of the score's whole asymptotic decomposition "
                                "(Appendix B)."),
             ChoiceOption::make("approximate", "Approximate (σ₁²)",
                                "The martingale term's variance alone.")},
            "exact"),
        z_approx::tails_spec("Two-sided, as Owzar et al. compute; one-sided looks in the "
                             "direction of the hazard ratio entered."),
    };
    // The axis id is the constant that power() and derived_extras() use to find the size, so the
    // three stay in step. The minimum of 2 repeats the limit below which power() refuses. The
    // event count the help text mentions is the row derived_extras() returns.
    s.size_axes.push_back(
        SizeAxis::participants(snp_survival::size_axis,
                               "Participants (genotyped, with time-to-event data)")
            .with_help("The number of participants with usable DNA and follow-up; the expected "
                       "number of events is on the table.")
            .at_least(2));
    // Each entry holds a target, whether it is offered and, for a declined one, the reason.
    // Duration cannot be read off the moments either: the hazard of a participant with no risk
    // allele is fixed at 1, so the censoring horizon is measured in that group's mean event times
    // and not in months or years.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Owzar et al. size the score test; no source on disk sizes a genotype hazard ratio to a "
         "confidence-interval width."},
        {InferenceTarget::assurance, false,
         "No source on disk puts a prior on a genotype hazard ratio, so the assurance modifier "
         "is not admitted."},
        {InferenceTarget::duration, false,
         "The event rate stands for the follow-up: the power depends on the share of events "
         "observed, not on calendar time, which the source's model does not separate."},
    };
    return s;
}

}  // namespace sorvelt::pharma
