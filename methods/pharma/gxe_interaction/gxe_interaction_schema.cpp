// The parameter schema of "pharma-gxe-interaction": the design, the mode of
// inheritance and the genotype's frequency (as the allele's or as the
// proportion susceptible), the exposure's prevalence, the three odds ratios,
// the siblings' shared exposure, the disease's prevalence and the
// sidedness; one size axis of matched sets, and the targets.

#include "methods/pharma/gxe_interaction/gxe_interaction.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

namespace gi = genetic_interaction;

namespace {

// The option ids are plain strings that the sentence also compares against: case_parent and
// case_sibling pick the unit's name, and case_sibling brings in the clause on sibling exposure.
// The condition on the sibling odds ratio in the schema names case_sibling too, so an id has to
// change in all these places together. The closing argument, case_control, is also what the
// sentence falls back on when no design was chosen.
ParamSpec design_param() {
    return params::choice(
        "design", "Design",
        "Who is sampled with each case. Unrelated controls are the standard design; a sibling "
        "control matches the case on ethnic background perfectly; a trio takes the genotypes of "
        "both parents and the exposure of the case alone, so the exposure's own effect cannot be "
        "estimated, but the interaction can.",
        {ChoiceOption::make("case_control", "Matched case-control pairs",
                            "Each case with one control from the case's source population, "
                            "unrelated to the case."),
         ChoiceOption::make("case_sibling", "Case-sibling pairs",
                            "Each case with one unaffected sibling; the siblings' exposures may "
                            "be alike (the sibling exposure odds ratio)."),
         ChoiceOption::make("case_parent", "Case-parent trios",
                            "Each case with both parents, genotyped; the analysis compares the "
                            "case with the three genotypes it could have inherited and did "
                            "not.")},
        "case_control");
}

// The two ids are two ways to enter one quantity. The allele frequency is the canonical one: the
// sentence reads risk_allele_frequency and works the susceptible share out from it. The default is
// set on the share instead, so the allele frequency it stands for depends on the mode: 0.05 is q =
// 1 − √0.95 ≈ 0.0253 under a dominant model and q = √0.05 ≈ 0.2236 under a recessive one.
constexpr gi::LocusTexts locus{
    .group_id = "gene_frequency",
    .allele_id = "risk_allele_frequency",
    .susceptible_id = "susceptible_proportion",
    .group_label = "Genotype frequency",
    .group_help =
        "How common the susceptibility genotype is: as the risk allele's frequency, or "
        "as the proportion of the population that is susceptible under the mode "
        "chosen.",
    .allele_label = "Risk allele frequency (q_A)",
    .allele_help =
        "The frequency of the risk allele in the population, in Hardy–Weinberg "
        "equilibrium: the genotypes AA, Aa and aa occur with probabilities q², "
        "2q(1 − q) and (1 − q)².",
    .susceptible_label = "Proportion of the population susceptible (Pr(G = 1))",
    .susceptible_help =
        "The share of the population carrying a susceptible genotype: "
        "q² + 2q(1 − q) under a dominant model, q² under a recessive one. "
        "Gauderman's tables are written in it.",
    .allele_variant_label = "Risk allele frequency",
    .allele_variant_help =
        "q_A, the allele's frequency; the proportion susceptible follows "
        "from the mode of inheritance.",
    .susceptible_variant_label = "Proportion susceptible",
    .susceptible_variant_help =
        "Pr(G = 1), as Gauderman's tables give it; the allele frequency "
        "follows from the mode of inheritance.",
    .susceptible_expert_label = "Pr(G = 1)",
    .default_susceptible = 0.05,
};

// Gives the four odds ratios one form, differing in id, texts, default and expert symbol. No range
// is passed on here. The rule that an odds ratio is positive and finite is kept by the method's
// power, which refuses 0, −0 and infinity with a message naming the id.
ParamSpec odds_ratio_param(std::string_view id, std::string_view label, std::string_view help,
                           double default_value, std::string_view expert) {
    return dimensionless::real_param(id, label, help, default_value).with_expert_label(expert);
}

}  // namespace

// The ids declared here are the keys under which the values come back in the maps of numbers and
// choices, so the power, the conversions, the derived rows and the sentence rely on their exact
// spelling. A renamed id would leave those lookups with nothing to find.
ParameterSchema GxeInteraction::schema() const {
    // One call builds both the two frequency parameters and the group that joins them, from the
    // same texts, so their ids agree. The pieces are moved into the schema further down and must
    // not be read again after that.
    auto [frequency, group] = gi::frequency_group(locus);
    ParameterSchema s;
    // The defaults describe a detectable interaction with no main effects: R_g = R_e = 1 and R_ge
    // = 5, so exposed susceptible people have odds 1 × 1 × 5 = 5 against people with neither. With
    // R_g = 2 and R_e = 3 the same R_ge would give 30, where 6 is what no interaction predicts.
    // The significance level is not declared in this list, although the sentence quotes alpha from
    // the values it receives.
    s.params = {
        design_param(),
        gi::inheritance_spec(
            "inheritance", "Mode of inheritance",
            "How the genotype is coded in the analysis: susceptible (G = 1) with one copy of the "
            "risk allele or two (dominant), or with two only (recessive). The case-control "
            "design depends on the proportion susceptible alone; the family designs depend on "
            "the mode too."),
        std::move(frequency[0]),
        std::move(frequency[1]),
        probability_params::rate("exposure_prevalence", "Prevalence of the exposure (p_E)",
                                 "The proportion of the population exposed. Genotype and "
                                 "exposure are assumed independent in the population.")
            .with_default(ParamValue::real(0.2))
            .with_expert_label("p_E"),
        odds_ratio_param("genetic_odds_ratio", "Genotype odds ratio among the unexposed (R_g)",
                         "The odds ratio of disease for susceptible against non-susceptible "
                         "people who are not exposed — the model's main effect of the genotype, "
                         "not the population-average one. One is no effect.",
                         1, "R_g = exp(β_g)"),
        odds_ratio_param("exposure_odds_ratio",
                         "Exposure odds ratio among the non-susceptible (R_e)",
                         "The odds ratio of disease for exposed against unexposed people without "
                         "the susceptible genotype — the model's main effect of the exposure. It "
                         "cannot be estimated in a trio, but it still shapes who becomes a case. "
                         "One is no effect.",
                         1, "R_e = exp(β_e)"),
        odds_ratio_param("interaction_odds_ratio", "Interaction odds ratio to detect (R_ge)",
                         "How far the joint effect departs from the product of the two main "
                         "effects: exposed susceptible people have odds ratio R_g × R_e × R_ge "
                         "against people with neither. One is no interaction (a purely "
                         "multiplicative model). For the trio design it is a ratio of relative "
                         "risks.",
                         5, "R_ge = exp(β_ge)")
            .with_typical("Gauderman's tables run from 2 to 10, and to 100", 2, 10),
        odds_ratio_param("sibling_exposure_odds_ratio",
                         "Sibling exposure odds ratio (ψ; case-sibling design only)",
                         "How alike two siblings' exposures are: the odds ratio of one sibling's "
                         "exposure when the other is exposed against when not, both exposed "
                         "with the population's prevalence. One is independence; large values "
                         "(shared household exposures) cost the case-sibling design power, and "
                         "values below one gain it. The other designs ignore it.",
                         1, "ψ")
            .with_typical("Gauderman's Table III uses 0.5, 1, 5 and ∞", 0.5, 10)
            .used_only_when("design", {"case_sibling"}),
        probability_params::rate(
            "disease_prevalence", "Population prevalence of the disease (K_p)",
            "The proportion of the population with the disease; it fixes the baseline risk of "
            "the disease model, and with it how the controls' genotypes and exposures differ "
            "from the cases'. Gauderman uses 1% (and 10% for asthma). The trio design does not "
            "depend on it.")
            .with_default(ParamValue::real(0.01))
            .with_typical("Gauderman's examples use 0.01 and 0.10", 0.0001, 0.1)
            .with_expert_label("K_p"),
        z_approx::tails_spec("Two-sided, as Gauderman computes every table; one-sided looks in "
                             "the direction of the interaction entered."),
    };
    // The group has to be added beside the two parameters it joins. Without it the schema would
    // hold two separate frequencies and nothing to say that one follows from the other.
    s.groups.push_back(std::move(group));
    // The axis id is the shared constant that the sentence uses to look up the analysed and
    // recruited counts. A unit is a whole matched set and not a person: 100 sets are 200 people in
    // either pair design and 300 in trios.
    s.size_axes.push_back(
        SizeAxis::participants(
            gxe_interaction::size_axis,
            "Matched sets (case-control pairs, case-sibling pairs or case-parent trios)")
            .with_help("The number of cases, each with its matched control, sibling or parents; "
                       "the people genotyped are on the table."));
    // The targets come from the helper shared by the interaction methods; the text handed over is
    // the reason this design has no time axis.
    s.targets = gi::interaction_targets(
        "The design has no time axis: genotypes and exposures are recorded once.");
    return s;
}

}  // namespace sorvelt::pharma
