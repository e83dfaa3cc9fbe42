// The parameter schema of "pharma-gxg-interaction": the design, each
// locus's mode of inheritance and genotype frequency (as the allele's or as
// the proportion susceptible), the three odds ratios, the disease's
// prevalence and the sidedness; one size axis of sampling units, and the
// targets.

#include "methods/pharma/gxg_interaction/gxg_interaction.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/dimensionless_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

namespace gi = genetic_interaction;

namespace {

// The option ids are the strings of gxg_interaction::designs, and the fixtures choose by them, so
// a renamed option must be renamed in both places. The fifteen genotypes in the trio's help come
// from the two loci together: four possible transmissions at each give 4 × 4 = 16 joint outcomes,
// less the one the case has.
ParamSpec design_param() {
    return params::choice(
        "design", "Design",
        "Who is sampled with each case. The case-only design needs no controls and is the most "
        "efficient, but it is valid only if the two genotypes are independent in the population "
        "(no linkage disequilibrium between the loci); the trio needs the parents and is valid "
        "if the loci are unlinked.",
        {ChoiceOption::make("case_control", "Matched case-control pairs",
                            "Each case with one control from the case's source population, "
                            "unrelated to the case."),
         ChoiceOption::make("case_sibling", "Case-sibling pairs",
                            "Each case with one unaffected sibling."),
         ChoiceOption::make("case_parent", "Case-parent trios",
                            "Each case with both parents, genotyped; the analysis compares the "
                            "case with the fifteen joint genotypes it could have inherited and "
                            "did not."),
         ChoiceOption::make("case_only", "Cases only",
                            "Cases alone, the association between the two genotypes among them; "
                            "no main effect can be estimated.")},
        "case_control");
}

// Texts and ids from which gi::frequency_group builds the first locus's two alternative entries.
// The group id and the proportion's id are also written out in cell() in
// gxg_interaction_examples.cpp and must match it. The two entries are linked by the mode: a
// proportion of 0.25 means q = 0.5 if recessive, since q² = 0.25, but q ≈ 0.134 if dominant, since
// 1 − (1 − q)² = 0.25.
constexpr gi::LocusTexts first_locus{
    .group_id = "first_frequency",
    .allele_id = "first_risk_allele_frequency",
    .susceptible_id = "first_susceptible_proportion",
    .group_label = "Genotype frequency at the first locus",
    .group_help =
        "How common the first locus's susceptibility genotype is: as its risk "
        "allele's frequency, or as the proportion of the population that is "
        "susceptible under the mode chosen.",
    .allele_label = "First locus: risk allele frequency (q_A)",
    .allele_help =
        "The frequency of the first locus's risk allele, in Hardy–Weinberg "
        "equilibrium.",
    .susceptible_label = "First locus: proportion of the population susceptible (Pr(G = 1))",
    .susceptible_help =
        "The share of the population carrying a susceptible genotype at the "
        "first locus: q² + 2q(1 − q) under a dominant model, q² under a "
        "recessive one.",
    .allele_variant_label = "Risk allele frequency",
    .allele_variant_help = "q_A; the proportion susceptible follows from the mode.",
    .susceptible_variant_label = "Proportion susceptible",
    .susceptible_variant_help = "Pr(G = 1), as Gauderman's tables give it.",
    .susceptible_expert_label = "Pr(G = 1)",
    .default_susceptible = 0.25,
};

// Mirrors the first locus field by field, with ids of its own so that both can stand in one
// schema. Its help adds that the loci are independent, which makes the share susceptible at both
// the product of the two proportions: 0.25 × 0.25 = 0.0625 at the defaults.
constexpr gi::LocusTexts second_locus{
    .group_id = "second_frequency",
    .allele_id = "second_risk_allele_frequency",
    .susceptible_id = "second_susceptible_proportion",
    .group_label = "Genotype frequency at the second locus",
    .group_help =
        "How common the second locus's susceptibility genotype is: as its risk "
        "allele's frequency, or as the proportion of the population that is "
        "susceptible under the mode chosen.",
    .allele_label = "Second locus: risk allele frequency (q_B)",
    .allele_help =
        "The frequency of the second locus's risk allele, in Hardy–Weinberg "
        "equilibrium and independent of the first locus.",
    .susceptible_label = "Second locus: proportion of the population susceptible (Pr(H = 1))",
    .susceptible_help =
        "The share of the population carrying a susceptible genotype at the "
        "second locus: q² + 2q(1 − q) under a dominant model, q² under a "
        "recessive one.",
    .allele_variant_label = "Risk allele frequency",
    .allele_variant_help = "q_B; the proportion susceptible follows from the mode.",
    .susceptible_variant_label = "Proportion susceptible",
    .susceptible_variant_help = "Pr(H = 1), as Gauderman's tables give it.",
    .susceptible_expert_label = "Pr(H = 1)",
    .default_susceptible = 0.25,
};

// Gives the three odds ratios one form, so that they differ only in id, texts and default. It adds
// no bounds of its own; the rule that a ratio is positive and finite is stated with
// gxg_interaction::odds_ratio. The expert label shows the ratio as the exponential of its model
// coefficient, so a ratio of 1 is a coefficient of 0, no effect.
ParamSpec odds_ratio_param(std::string_view id, std::string_view label, std::string_view help,
                           double default_value, std::string_view expert) {
    return dimensionless::real_param(id, label, help, default_value).with_expert_label(expert);
}

}  // namespace

// Assembles the whole input form of the method. The ids used here are the keys by which cell()
// fills its records, so changing one means changing the examples as well.
ParameterSchema GxgInteraction::schema() const {
    // Each call returns the locus's two parameters together with the group that ties them. They
    // are unpacked first because they go to different places: the parameters into the list below,
    // the group into the schema's groups further down.
    auto [first, first_group] = gi::frequency_group(first_locus);
    auto [second, second_group] = gi::frequency_group(second_locus);
    ParameterSchema s;
    // The main effects default to 1 and the interaction to 3, a pure interaction as in Gauderman's
    // Tables 1 and 2. The three ratios multiply: with R_g = 2, R_h = 2 and R_gh = 3, people
    // susceptible at both loci have odds ratio 2 × 2 × 3 = 12 against people susceptible at
    // neither. The default prevalence of 0.0001 is the value the published cells use, so the
    // defaults stay in the rare-disease setting of the tables.
    s.params = {
        design_param(),
        gi::inheritance_spec("first_inheritance", "Mode of inheritance at the first locus",
                             "How the first locus's genotype is coded: susceptible (G = 1) with "
                             "one copy of the risk allele or two (dominant), or with two only "
                             "(recessive)."),
        gi::inheritance_spec("second_inheritance", "Mode of inheritance at the second locus",
                             "How the second locus's genotype is coded: susceptible (H = 1) with "
                             "one copy of the risk allele or two (dominant), or with two only "
                             "(recessive)."),
        std::move(first[0]),
        std::move(first[1]),
        std::move(second[0]),
        std::move(second[1]),
        odds_ratio_param("first_odds_ratio",
                         "First locus's odds ratio where the second is not susceptible (R_g)",
                         "The odds ratio of disease for a susceptible genotype at the first "
                         "locus among people not susceptible at the second — the model's main "
                         "effect. One is none.",
                         1, "R_g = exp(β_g)"),
        odds_ratio_param("second_odds_ratio",
                         "Second locus's odds ratio where the first is not susceptible (R_h)",
                         "The odds ratio of disease for a susceptible genotype at the second "
                         "locus among people not susceptible at the first. One is none.",
                         1, "R_h = exp(β_h)"),
        odds_ratio_param("interaction_odds_ratio", "Interaction odds ratio to detect (R_gh)",
                         "How far the joint effect departs from the product of the two main "
                         "effects: people susceptible at both loci have odds ratio R_g × R_h × "
                         "R_gh against people susceptible at neither. One is no interaction. For "
                         "the trio and case-only designs it is a ratio of relative risks, the "
                         "same thing for a rare disease.",
                         3, "R_gh = exp(β_gh)")
            .with_typical("Gauderman's tables run from 1.5 to 10", 1.5, 10),
        probability_params::rate(
            "disease_prevalence", "Population prevalence of the disease (K_p)",
            "The proportion of the population with the disease. Gauderman assumes a rare disease "
            "(1 in 10,000), where the designs' odds ratios and relative risks coincide; it fixes "
            "the baseline risk, and with it how the controls differ from the population. The "
            "trio and case-only designs do not depend on it.")
            .with_default(ParamValue::real(0.0001))
            .with_typical("Gauderman's tables assume 1 in 10,000", 0.0001, 0.1)
            .with_expert_label("K_p"),
        z_approx::tails_spec("Two-sided, as Gauderman computes every table; one-sided looks in "
                             "the direction of the interaction entered."),
    };
    // The groups have to accompany the four frequency parameters listed above: the choice between
    // allele frequency and proportion susceptible is made by group id, as cell() does with
    // "first_frequency" and "second_frequency". Nothing reads the local groups afterwards, so they
    // are moved.
    s.groups.push_back(std::move(first_group));
    s.groups.push_back(std::move(second_group));
    // The single axis counts units, not people, and what a unit holds depends on the design: two
    // people in a pair, three in a trio, one for cases alone. A size of 171 trios therefore means
    // 513 people genotyped. The id comes from the shared constant because the fixtures name the
    // same axis as the quantity they expect.
    s.size_axes.push_back(
        SizeAxis::participants(
            gxg_interaction::size_axis,
            "Sampling units (case-control or case-sibling pairs, case-parent trios, or cases)")
            .with_help("A pair for the case-control and case-sibling designs, a trio for the "
                       "case-parent design, a case for the case-only design; the people "
                       "genotyped are on the table."));
    // The targets come from the shared genetic-interaction code; the fixtures exercise two of
    // them, sample size and power. The sentence passed in is particular to this method and gives
    // the reason that no time axis applies.
    s.targets = gi::interaction_targets(
        "The design has no time axis: genotypes are recorded once.");
    return s;
}

}  // namespace sorvelt::pharma
