## kernel.pharma-gxg-interaction: a study of a gene–gene interaction between two unlinked loci in matched case-control pairs, case-sibling pairs, case-parent trios or cases alone, sized by Gauderman's expected likelihood-ratio statistic: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Gene–gene interaction — matched case-control, case-sibling, case-parent or case-only study
kernel--pharma-gxg-interaction--title = Interaction gène–gène — étude cas-témoins appariée, cas-germain, cas-parents ou cas seuls

# EN: Sizes a study to detect an interaction between the susceptibility genotypes of two unlinked loci on the odds of disease — matched case-control pairs, case-sibling pairs, case-parent trios or cases alone — by Gauderman's expected likelihood-ratio statistic, from each locus's allele frequency and mode of inheritance, the main effects and the disease's prevalence.
kernel--pharma-gxg-interaction--summary = Dimensionne une étude destinée à mettre en évidence une interaction entre les génotypes de susceptibilité de deux locus non liés sur la cote de la maladie — paires cas-témoins appariées, paires cas-germain, trios cas-parents ou cas seuls — par la statistique attendue du rapport de vraisemblance de Gauderman, à partir de la fréquence allélique et du mode de transmission de chaque locus, des effets principaux et de la prévalence de la maladie.

# EN: gene-gene interaction | G×G | GxG | epistasis | case-only design | case-parent trio | case-sibling | pharmacogenetics | Gauderman | Quanto | genetic association
kernel--pharma-gxg-interaction--synonyms = interaction gène-gène | G×G | GxG | épistasie | plan cas seuls | trio cas-parents | cas-germain | pharmacogénétique | Gauderman | Quanto | association génétique

# EN: Design
kernel--pharma-gxg-interaction--param--design--label = Plan d’étude

# EN: Who is sampled with each case. The case-only design needs no controls and is the most efficient, but it is valid only if the two genotypes are independent in the population (no linkage disequilibrium between the loci); the trio needs the parents and is valid if the loci are unlinked.
kernel--pharma-gxg-interaction--param--design--help = Qui est échantillonné avec chaque cas. Le plan cas seuls ne demande aucun témoin et est le plus efficace, mais il n’est valide que si les deux génotypes sont indépendants dans la population (pas de déséquilibre de liaison entre les locus){"\u202F"}; le trio demande les parents et est valide si les locus ne sont pas liés.

# EN: Matched case-control pairs
kernel--pharma-gxg-interaction--param--design--option--case_control--label = Paires cas-témoins appariées

# EN: Each case with one control from the case's source population, unrelated to the case.
kernel--pharma-gxg-interaction--param--design--option--case_control--help = Chaque cas avec un témoin issu de la population source du cas, sans lien de parenté avec lui.

# EN: Case-sibling pairs
kernel--pharma-gxg-interaction--param--design--option--case_sibling--label = Paires cas-germain

# EN: Each case with one unaffected sibling.
kernel--pharma-gxg-interaction--param--design--option--case_sibling--help = Chaque cas avec un germain non atteint.

# EN: Case-parent trios
kernel--pharma-gxg-interaction--param--design--option--case_parent--label = Trios cas-parents

# EN: Each case with both parents, genotyped; the analysis compares the case with the fifteen joint genotypes it could have inherited and did not.
kernel--pharma-gxg-interaction--param--design--option--case_parent--help = Chaque cas avec ses deux parents, génotypés{"\u202F"}; l’analyse compare le cas aux quinze génotypes conjoints qu’il aurait pu hériter et n’a pas hérités.

# EN: Cases only
kernel--pharma-gxg-interaction--param--design--option--case_only--label = Cas seuls

# EN: Cases alone, the association between the two genotypes among them; no main effect can be estimated.
kernel--pharma-gxg-interaction--param--design--option--case_only--help = Des cas seuls, l’association entre les deux génotypes parmi eux{"\u202F"}; aucun effet principal ne peut être estimé.

# EN: Mode of inheritance at the first locus
kernel--pharma-gxg-interaction--param--first_inheritance--label = Mode de transmission au premier locus

# EN: How the first locus's genotype is coded: susceptible (G = 1) with one copy of the risk allele or two (dominant), or with two only (recessive).
kernel--pharma-gxg-interaction--param--first_inheritance--help = Comment le génotype du premier locus est codé{"\u202F"}: susceptible (G = 1) avec une ou deux copies de l’allèle à risque (dominant), ou avec deux seulement (récessif).

# EN: Dominant
kernel--pharma-gxg-interaction--param--first_inheritance--option--dominant--label = Dominant

# EN: One copy of the risk allele or two makes a person susceptible (AA or Aa).
kernel--pharma-gxg-interaction--param--first_inheritance--option--dominant--help = Une ou deux copies de l’allèle à risque rendent une personne susceptible (AA ou Aa).

# EN: Recessive
kernel--pharma-gxg-interaction--param--first_inheritance--option--recessive--label = Récessif

# EN: Only two copies make a person susceptible (AA).
kernel--pharma-gxg-interaction--param--first_inheritance--option--recessive--help = Seules deux copies rendent une personne susceptible (AA).

# EN: Mode of inheritance at the second locus
kernel--pharma-gxg-interaction--param--second_inheritance--label = Mode de transmission au second locus

# EN: How the second locus's genotype is coded: susceptible (H = 1) with one copy of the risk allele or two (dominant), or with two only (recessive).
kernel--pharma-gxg-interaction--param--second_inheritance--help = Comment le génotype du second locus est codé{"\u202F"}: susceptible (H = 1) avec une ou deux copies de l’allèle à risque (dominant), ou avec deux seulement (récessif).

# EN: Dominant
kernel--pharma-gxg-interaction--param--second_inheritance--option--dominant--label = Dominant

# EN: One copy of the risk allele or two makes a person susceptible (AA or Aa).
kernel--pharma-gxg-interaction--param--second_inheritance--option--dominant--help = Une ou deux copies de l’allèle à risque rendent une personne susceptible (AA ou Aa).

# EN: Recessive
kernel--pharma-gxg-interaction--param--second_inheritance--option--recessive--label = Récessif

# EN: Only two copies make a person susceptible (AA).
kernel--pharma-gxg-interaction--param--second_inheritance--option--recessive--help = Seules deux copies rendent une personne susceptible (AA).

# EN: First locus: risk allele frequency (q_A)
kernel--pharma-gxg-interaction--param--first_risk_allele_frequency--label = Premier locus{"\u202F"}: fréquence de l’allèle à risque (q_A)

# EN: The frequency of the first locus's risk allele, in Hardy–Weinberg equilibrium.
kernel--pharma-gxg-interaction--param--first_risk_allele_frequency--help = La fréquence de l’allèle à risque du premier locus, à l’équilibre de Hardy–Weinberg.

# EN: q
kernel--pharma-gxg-interaction--param--first_risk_allele_frequency--expert = q

# EN: First locus: proportion of the population susceptible (Pr(G = 1))
kernel--pharma-gxg-interaction--param--first_susceptible_proportion--label = Premier locus{"\u202F"}: proportion de susceptibles dans la population (Pr(G = 1))

# EN: The share of the population carrying a susceptible genotype at the first locus: q² + 2q(1 − q) under a dominant model, q² under a recessive one.
kernel--pharma-gxg-interaction--param--first_susceptible_proportion--help = La part de la population porteuse d’un génotype de susceptibilité au premier locus{"\u202F"}: q² + 2q(1 − q) sous un modèle dominant, q² sous un modèle récessif.

# EN: Pr(G = 1)
kernel--pharma-gxg-interaction--param--first_susceptible_proportion--expert = Pr(G = 1)

# EN: Second locus: risk allele frequency (q_B)
kernel--pharma-gxg-interaction--param--second_risk_allele_frequency--label = Second locus{"\u202F"}: fréquence de l’allèle à risque (q_B)

# EN: The frequency of the second locus's risk allele, in Hardy–Weinberg equilibrium and independent of the first locus.
kernel--pharma-gxg-interaction--param--second_risk_allele_frequency--help = La fréquence de l’allèle à risque du second locus, à l’équilibre de Hardy–Weinberg et indépendante du premier locus.

# EN: q
kernel--pharma-gxg-interaction--param--second_risk_allele_frequency--expert = q

# EN: Second locus: proportion of the population susceptible (Pr(H = 1))
kernel--pharma-gxg-interaction--param--second_susceptible_proportion--label = Second locus{"\u202F"}: proportion de susceptibles dans la population (Pr(H = 1))

# EN: The share of the population carrying a susceptible genotype at the second locus: q² + 2q(1 − q) under a dominant model, q² under a recessive one.
kernel--pharma-gxg-interaction--param--second_susceptible_proportion--help = La part de la population porteuse d’un génotype de susceptibilité au second locus{"\u202F"}: q² + 2q(1 − q) sous un modèle dominant, q² sous un modèle récessif.

# EN: Pr(H = 1)
kernel--pharma-gxg-interaction--param--second_susceptible_proportion--expert = Pr(H = 1)

# EN: First locus's odds ratio where the second is not susceptible (R_g)
kernel--pharma-gxg-interaction--param--first_odds_ratio--label = Odds ratio du premier locus chez les non-susceptibles au second (R_g)

# EN: The odds ratio of disease for a susceptible genotype at the first locus among people not susceptible at the second — the model's main effect. One is none.
kernel--pharma-gxg-interaction--param--first_odds_ratio--help = L’odds ratio de la maladie associé à un génotype de susceptibilité au premier locus, parmi les personnes non susceptibles au second — l’effet principal du modèle. La valeur 1 signifie l’absence d’effet.

# EN: R_g = exp(β_g)
kernel--pharma-gxg-interaction--param--first_odds_ratio--expert = R_g = exp(β_g)

# EN: Second locus's odds ratio where the first is not susceptible (R_h)
kernel--pharma-gxg-interaction--param--second_odds_ratio--label = Odds ratio du second locus chez les non-susceptibles au premier (R_h)

# EN: The odds ratio of disease for a susceptible genotype at the second locus among people not susceptible at the first. One is none.
kernel--pharma-gxg-interaction--param--second_odds_ratio--help = L’odds ratio de la maladie associé à un génotype de susceptibilité au second locus, parmi les personnes non susceptibles au premier. La valeur 1 signifie l’absence d’effet.

# EN: R_h = exp(β_h)
kernel--pharma-gxg-interaction--param--second_odds_ratio--expert = R_h = exp(β_h)

# EN: Interaction odds ratio to detect (R_gh)
kernel--pharma-gxg-interaction--param--interaction_odds_ratio--label = Odds ratio d’interaction à mettre en évidence (R_gh)

# EN: How far the joint effect departs from the product of the two main effects: people susceptible at both loci have odds ratio R_g × R_h × R_gh against people susceptible at neither. One is no interaction. For the trio and case-only designs it is a ratio of relative risks, the same thing for a rare disease.
kernel--pharma-gxg-interaction--param--interaction_odds_ratio--help = L’écart de l’effet conjoint au produit des deux effets principaux{"\u202F"}: les personnes susceptibles aux deux locus ont un odds ratio R_g × R_h × R_gh par rapport à celles qui ne le sont à aucun. La valeur 1 signifie l’absence d’interaction. Pour les plans en trios et cas seuls, c’est un rapport de risques relatifs, la même chose pour une maladie rare.

# EN: Gauderman's tables run from 1.5 to 10
kernel--pharma-gxg-interaction--param--interaction_odds_ratio--typical = les tables de Gauderman vont de 1,5 à 10

# EN: R_gh = exp(β_gh)
kernel--pharma-gxg-interaction--param--interaction_odds_ratio--expert = R_gh = exp(β_gh)

# EN: Population prevalence of the disease (K_p)
kernel--pharma-gxg-interaction--param--disease_prevalence--label = Prévalence de la maladie dans la population (K_p)

# EN: The proportion of the population with the disease. Gauderman assumes a rare disease (1 in 10,000), where the designs' odds ratios and relative risks coincide; it fixes the baseline risk, and with it how the controls differ from the population. The trio and case-only designs do not depend on it.
kernel--pharma-gxg-interaction--param--disease_prevalence--help = La proportion de la population atteinte de la maladie. Gauderman suppose une maladie rare (1 sur 10{"\u202F"}000), pour laquelle odds ratios et risques relatifs des plans coïncident{"\u202F"}; elle fixe le risque de base, et avec lui l’écart entre les témoins et la population. Les plans en trios et cas seuls n’en dépendent pas.

# EN: Gauderman's tables assume 1 in 10,000
kernel--pharma-gxg-interaction--param--disease_prevalence--typical = les tables de Gauderman supposent 1 sur 10{"\u202F"}000

# EN: K_p
kernel--pharma-gxg-interaction--param--disease_prevalence--expert = K_p

# EN: Sidedness of the equality test
kernel--pharma-gxg-interaction--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided, as Gauderman computes every table; one-sided looks in the direction of the interaction entered.
kernel--pharma-gxg-interaction--param--tails--help = Bilatéral, comme Gauderman calcule toutes ses tables{"\u202F"}; l’unilatéral regarde dans le sens de l’interaction saisie.

# EN: Two-sided
kernel--pharma-gxg-interaction--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--pharma-gxg-interaction--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--pharma-gxg-interaction--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--pharma-gxg-interaction--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Genotype frequency at the first locus
kernel--pharma-gxg-interaction--group--first_frequency--label = Fréquence du génotype au premier locus

# EN: How common the first locus's susceptibility genotype is: as its risk allele's frequency, or as the proportion of the population that is susceptible under the mode chosen.
kernel--pharma-gxg-interaction--group--first_frequency--help = La fréquence du génotype de susceptibilité du premier locus{"\u202F"}: par la fréquence de son allèle à risque, ou par la proportion de la population susceptible sous le mode choisi.

# EN: Risk allele frequency
kernel--pharma-gxg-interaction--group--first_frequency--variant--allele--label = Fréquence de l’allèle à risque

# EN: q_A; the proportion susceptible follows from the mode.
kernel--pharma-gxg-interaction--group--first_frequency--variant--allele--help = q_A{"\u202F"}; la proportion de susceptibles s’en déduit selon le mode.

# EN: Proportion susceptible
kernel--pharma-gxg-interaction--group--first_frequency--variant--susceptible--label = Proportion de susceptibles

# EN: Pr(G = 1), as Gauderman's tables give it.
kernel--pharma-gxg-interaction--group--first_frequency--variant--susceptible--help = Pr(G = 1), telle que la donnent les tables de Gauderman.

# EN: Genotype frequency at the second locus
kernel--pharma-gxg-interaction--group--second_frequency--label = Fréquence du génotype au second locus

# EN: How common the second locus's susceptibility genotype is: as its risk allele's frequency, or as the proportion of the population that is susceptible under the mode chosen.
kernel--pharma-gxg-interaction--group--second_frequency--help = La fréquence du génotype de susceptibilité du second locus{"\u202F"}: par la fréquence de son allèle à risque, ou par la proportion de la population susceptible sous le mode choisi.

# EN: Risk allele frequency
kernel--pharma-gxg-interaction--group--second_frequency--variant--allele--label = Fréquence de l’allèle à risque

# EN: q_B; the proportion susceptible follows from the mode.
kernel--pharma-gxg-interaction--group--second_frequency--variant--allele--help = q_B{"\u202F"}; la proportion de susceptibles s’en déduit selon le mode.

# EN: Proportion susceptible
kernel--pharma-gxg-interaction--group--second_frequency--variant--susceptible--label = Proportion de susceptibles

# EN: Pr(H = 1), as Gauderman's tables give it.
kernel--pharma-gxg-interaction--group--second_frequency--variant--susceptible--help = Pr(H = 1), telle que la donnent les tables de Gauderman.

# EN: Sampling units (case-control or case-sibling pairs, case-parent trios, or cases)
kernel--pharma-gxg-interaction--axis--sampling_units--label = Unités d’échantillonnage (paires cas-témoins ou cas-germain, trios cas-parents, ou cas)

# EN: A pair for the case-control and case-sibling designs, a trio for the case-parent design, a case for the case-only design; the people genotyped are on the table.
kernel--pharma-gxg-interaction--axis--sampling_units--help = Une paire pour les plans cas-témoins et cas-germain, un trio pour le plan cas-parents, un cas pour le plan cas seuls{"\u202F"}; le nombre de personnes génotypées figure dans le tableau.

# EN: Gauderman sizes the test of the interaction, and no source on disk sizes an interaction odds ratio to a confidence-interval width.
kernel--pharma-gxg-interaction--target--precision--reason = Gauderman dimensionne le test de l’interaction, et aucune source disponible ne dimensionne un odds ratio d’interaction selon la largeur d’un intervalle de confiance.

# EN: No source on disk puts a prior on an interaction odds ratio, so the assurance modifier is not admitted.
kernel--pharma-gxg-interaction--target--assurance--reason = Aucune source disponible ne pose de loi a priori sur un odds ratio d’interaction, si bien que le modificateur d’assurance n’est pas admis.

# EN: The design has no time axis: genotypes are recorded once.
kernel--pharma-gxg-interaction--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: les génotypes sont relevés une seule fois.

# EN: an odds ratio must be positive and finite
kernel--pharma-gxg-interaction--refusal--odds_ratio = un odds ratio doit être positif et fini

# EN: a frequency, a prevalence or a proportion must lie strictly between 0 and 1
kernel--pharma-gxg-interaction--refusal--probability = une fréquence, une prévalence ou une proportion doit être strictement comprise entre 0 et 1

# EN: at least one sampling unit is needed
kernel--pharma-gxg-interaction--refusal--sampling_units = il faut au moins une unité d’échantillonnage

# EN: Expected likelihood-ratio statistic per sampling unit (Gauderman's Λ)
kernel--pharma-gxg-interaction--derived--noncentrality_per_unit = Statistique attendue du rapport de vraisemblance par unité d’échantillonnage (Λ de Gauderman)

# EN: People genotyped (two a pair, three a trio, one a case)
kernel--pharma-gxg-interaction--derived--participants_genotyped = Personnes génotypées (deux par paire, trois par trio, une par cas)

# EN: case{n||s} (a case-only design, which assumes the two genotypes independent in the population)
kernel--pharma-gxg-interaction--clause--units--case_only = { $n ->
        [one] cas
       *[other] cas
    } (un plan cas seuls, qui suppose les deux génotypes indépendants dans la population)

# EN: case-parent trio{n||s}
kernel--pharma-gxg-interaction--clause--units--case_parent = { $n ->
        [one] trio cas-parents
       *[other] trios cas-parents
    }

# EN: case-sibling pair{n||s}
kernel--pharma-gxg-interaction--clause--units--case_sibling = { $n ->
        [one] paire cas-germain
       *[other] paires cas-germain
    }

# EN: matched case-control pair{n||s}
kernel--pharma-gxg-interaction--clause--units--case_control = { $n ->
        [one] paire cas-témoins appariée
       *[other] paires cas-témoins appariées
    }

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-gxg-interaction--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a dominant
kernel--pharma-gxg-interaction--clause--mode--dominant = dominant

# EN: a recessive
kernel--pharma-gxg-interaction--clause--mode--recessive = récessif

# EN: a two-sided
kernel--pharma-gxg-interaction--clause--two_sided = bilatéral

# EN: a one-sided
kernel--pharma-gxg-interaction--clause--one_sided = unilatéral

# EN: A study of gene–gene interaction requires {n} {units}{recruited} to detect an interaction odds ratio of {rgh} between {first_mode} susceptibility genotype carried by {first} of the population and {second_mode} one at an unlinked locus carried by {second} (odds ratios {rg} and {rh} for each alone, a disease prevalence of {kp}) with {power}% power at {sided} significance level of {alpha}, by Gauderman's expected likelihood-ratio statistic for the interaction (2002).
kernel--pharma-gxg-interaction--sentence = Une étude d’interaction gène–gène requiert { $n } { $units }{ $recruited } pour mettre en évidence un odds ratio d’interaction de { $rgh } entre un génotype de susceptibilité { $first_mode }, porté par { $first } de la population, et un génotype { $second_mode } à un locus non lié, porté par { $second } (odds ratios de { $rg } et { $rh } pour chacun seul, prévalence de la maladie de { $kp }), avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par la statistique attendue du rapport de vraisemblance de Gauderman pour l’interaction (2002).
