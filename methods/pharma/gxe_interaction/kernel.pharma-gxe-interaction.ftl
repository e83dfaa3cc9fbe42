## kernel.pharma-gxe-interaction: a study of a gene–environment interaction in matched case-control pairs, case-sibling pairs or case-parent trios, sized by Gauderman's expected likelihood-ratio statistic: its description, schema, refusals, warning, derived rows, clauses and sentence.

# EN: Gene–environment interaction — matched case-control, case-sibling or case-parent study
kernel--pharma-gxe-interaction--title = Interaction gène–environnement — étude cas-témoins appariée, cas-germain ou cas-parents

# EN: Sizes a study to detect an interaction between a susceptibility genotype and a binary exposure on the odds of disease — matched case-control pairs, case-sibling pairs or case-parent trios analysed by conditional logistic regression — by Gauderman's expected likelihood-ratio statistic, from the allele frequency and mode of inheritance, the exposure's prevalence, the main effects and the disease's prevalence.
kernel--pharma-gxe-interaction--summary = Dimensionne une étude destinée à mettre en évidence une interaction entre un génotype de susceptibilité et une exposition binaire sur la cote de la maladie — paires cas-témoins appariées, paires cas-germain ou trios cas-parents analysés par régression logistique conditionnelle — par la statistique attendue du rapport de vraisemblance de Gauderman, à partir de la fréquence allélique et du mode de transmission, de la prévalence de l’exposition, des effets principaux et de la prévalence de la maladie.

# EN: gene-environment interaction | G×E | GxE | gene by environment | pharmacogenetics | candidate gene | case-sibling | case-parent trio | conditional logistic regression | Gauderman | Quanto | genetic association
kernel--pharma-gxe-interaction--synonyms = interaction gène-environnement | G×E | GxE | gène par environnement | pharmacogénétique | gène candidat | cas-germain | trio cas-parents | régression logistique conditionnelle | Gauderman | Quanto | association génétique

# EN: Design
kernel--pharma-gxe-interaction--param--design--label = Plan d’étude

# EN: Who is sampled with each case. Unrelated controls are the standard design; a sibling control matches the case on ethnic background perfectly; a trio takes the genotypes of both parents and the exposure of the case alone, so the exposure's own effect cannot be estimated, but the interaction can.
kernel--pharma-gxe-interaction--param--design--help = Qui est échantillonné avec chaque cas. Des témoins non apparentés constituent le plan habituel{"\u202F"}; un germain témoin est parfaitement apparié au cas sur l’origine ethnique{"\u202F"}; un trio recueille les génotypes des deux parents et l’exposition du seul cas, si bien que l’effet propre de l’exposition ne peut être estimé, mais l’interaction peut l’être.

# EN: Matched case-control pairs
kernel--pharma-gxe-interaction--param--design--option--case_control--label = Paires cas-témoins appariées

# EN: Each case with one control from the case's source population, unrelated to the case.
kernel--pharma-gxe-interaction--param--design--option--case_control--help = Chaque cas avec un témoin issu de la population source du cas, sans lien de parenté avec lui.

# EN: Case-sibling pairs
kernel--pharma-gxe-interaction--param--design--option--case_sibling--label = Paires cas-germain

# EN: Each case with one unaffected sibling; the siblings' exposures may be alike (the sibling exposure odds ratio).
kernel--pharma-gxe-interaction--param--design--option--case_sibling--help = Chaque cas avec un germain non atteint{"\u202F"}; les expositions des germains peuvent se ressembler (l’odds ratio d’exposition entre germains).

# EN: Case-parent trios
kernel--pharma-gxe-interaction--param--design--option--case_parent--label = Trios cas-parents

# EN: Each case with both parents, genotyped; the analysis compares the case with the three genotypes it could have inherited and did not.
kernel--pharma-gxe-interaction--param--design--option--case_parent--help = Chaque cas avec ses deux parents, génotypés{"\u202F"}; l’analyse compare le cas aux trois génotypes qu’il aurait pu hériter et n’a pas hérités.

# EN: Mode of inheritance
kernel--pharma-gxe-interaction--param--inheritance--label = Mode de transmission

# EN: How the genotype is coded in the analysis: susceptible (G = 1) with one copy of the risk allele or two (dominant), or with two only (recessive). The case-control design depends on the proportion susceptible alone; the family designs depend on the mode too.
kernel--pharma-gxe-interaction--param--inheritance--help = Comment le génotype est codé dans l’analyse{"\u202F"}: susceptible (G = 1) avec une ou deux copies de l’allèle à risque (dominant), ou avec deux seulement (récessif). Le plan cas-témoins ne dépend que de la proportion de susceptibles{"\u202F"}; les plans familiaux dépendent aussi du mode.

# EN: Dominant
kernel--pharma-gxe-interaction--param--inheritance--option--dominant--label = Dominant

# EN: One copy of the risk allele or two makes a person susceptible (AA or Aa).
kernel--pharma-gxe-interaction--param--inheritance--option--dominant--help = Une ou deux copies de l’allèle à risque rendent une personne susceptible (AA ou Aa).

# EN: Recessive
kernel--pharma-gxe-interaction--param--inheritance--option--recessive--label = Récessif

# EN: Only two copies make a person susceptible (AA).
kernel--pharma-gxe-interaction--param--inheritance--option--recessive--help = Seules deux copies rendent une personne susceptible (AA).

# EN: Risk allele frequency (q_A)
kernel--pharma-gxe-interaction--param--risk_allele_frequency--label = Fréquence de l’allèle à risque (q_A)

# EN: The frequency of the risk allele in the population, in Hardy–Weinberg equilibrium: the genotypes AA, Aa and aa occur with probabilities q², 2q(1 − q) and (1 − q)².
kernel--pharma-gxe-interaction--param--risk_allele_frequency--help = La fréquence de l’allèle à risque dans la population, à l’équilibre de Hardy–Weinberg{"\u202F"}: les génotypes AA, Aa et aa surviennent avec les probabilités q², 2q(1 − q) et (1 − q)².

# EN: q
kernel--pharma-gxe-interaction--param--risk_allele_frequency--expert = q

# EN: Proportion of the population susceptible (Pr(G = 1))
kernel--pharma-gxe-interaction--param--susceptible_proportion--label = Proportion de susceptibles dans la population (Pr(G = 1))

# EN: The share of the population carrying a susceptible genotype: q² + 2q(1 − q) under a dominant model, q² under a recessive one. Gauderman's tables are written in it.
kernel--pharma-gxe-interaction--param--susceptible_proportion--help = La part de la population porteuse d’un génotype de susceptibilité{"\u202F"}: q² + 2q(1 − q) sous un modèle dominant, q² sous un modèle récessif. Les tables de Gauderman sont exprimées ainsi.

# EN: Pr(G = 1)
kernel--pharma-gxe-interaction--param--susceptible_proportion--expert = Pr(G = 1)

# EN: Prevalence of the exposure (p_E)
kernel--pharma-gxe-interaction--param--exposure_prevalence--label = Prévalence de l’exposition (p_E)

# EN: The proportion of the population exposed. Genotype and exposure are assumed independent in the population.
kernel--pharma-gxe-interaction--param--exposure_prevalence--help = La proportion de la population exposée. Génotype et exposition sont supposés indépendants dans la population.

# EN: p_E
kernel--pharma-gxe-interaction--param--exposure_prevalence--expert = p_E

# EN: Genotype odds ratio among the unexposed (R_g)
kernel--pharma-gxe-interaction--param--genetic_odds_ratio--label = Odds ratio du génotype chez les non-exposés (R_g)

# EN: The odds ratio of disease for susceptible against non-susceptible people who are not exposed — the model's main effect of the genotype, not the population-average one. One is no effect.
kernel--pharma-gxe-interaction--param--genetic_odds_ratio--help = L’odds ratio de la maladie des personnes susceptibles contre les non-susceptibles, parmi les non-exposés — l’effet principal du génotype dans le modèle, non l’effet moyen dans la population. La valeur 1 signifie l’absence d’effet.

# EN: R_g = exp(β_g)
kernel--pharma-gxe-interaction--param--genetic_odds_ratio--expert = R_g = exp(β_g)

# EN: Exposure odds ratio among the non-susceptible (R_e)
kernel--pharma-gxe-interaction--param--exposure_odds_ratio--label = Odds ratio de l’exposition chez les non-susceptibles (R_e)

# EN: The odds ratio of disease for exposed against unexposed people without the susceptible genotype — the model's main effect of the exposure. It cannot be estimated in a trio, but it still shapes who becomes a case. One is no effect.
kernel--pharma-gxe-interaction--param--exposure_odds_ratio--help = L’odds ratio de la maladie des exposés contre les non-exposés, parmi les personnes sans génotype de susceptibilité — l’effet principal de l’exposition dans le modèle. Il ne peut être estimé dans un trio, mais il détermine encore qui devient un cas. La valeur 1 signifie l’absence d’effet.

# EN: R_e = exp(β_e)
kernel--pharma-gxe-interaction--param--exposure_odds_ratio--expert = R_e = exp(β_e)

# EN: Interaction odds ratio to detect (R_ge)
kernel--pharma-gxe-interaction--param--interaction_odds_ratio--label = Odds ratio d’interaction à mettre en évidence (R_ge)

# EN: How far the joint effect departs from the product of the two main effects: exposed susceptible people have odds ratio R_g × R_e × R_ge against people with neither. One is no interaction (a purely multiplicative model). For the trio design it is a ratio of relative risks.
kernel--pharma-gxe-interaction--param--interaction_odds_ratio--help = L’écart de l’effet conjoint au produit des deux effets principaux{"\u202F"}: les personnes susceptibles et exposées ont un odds ratio R_g × R_e × R_ge par rapport à celles qui ne présentent ni l’un ni l’autre. La valeur 1 signifie l’absence d’interaction (un modèle purement multiplicatif). Pour le plan en trios, c’est un rapport de risques relatifs.

# EN: Gauderman's tables run from 2 to 10, and to 100
kernel--pharma-gxe-interaction--param--interaction_odds_ratio--typical = les tables de Gauderman vont de 2 à 10, et jusqu’à 100

# EN: R_ge = exp(β_ge)
kernel--pharma-gxe-interaction--param--interaction_odds_ratio--expert = R_ge = exp(β_ge)

# EN: Sibling exposure odds ratio (ψ; case-sibling design only)
kernel--pharma-gxe-interaction--param--sibling_exposure_odds_ratio--label = Odds ratio d’exposition entre germains (ψ{"\u202F"}; plan cas-germain seulement)

# EN: How alike two siblings' exposures are: the odds ratio of one sibling's exposure when the other is exposed against when not, both exposed with the population's prevalence. One is independence; large values (shared household exposures) cost the case-sibling design power, and values below one gain it. The other designs ignore it.
kernel--pharma-gxe-interaction--param--sibling_exposure_odds_ratio--help = À quel point les expositions de deux germains se ressemblent{"\u202F"}: l’odds ratio de l’exposition d’un germain selon que l’autre est exposé ou non, chacun étant exposé avec la prévalence de la population. La valeur 1 correspond à l’indépendance{"\u202F"}; de grandes valeurs (expositions partagées au sein du foyer) coûtent de la puissance au plan cas-germain, et des valeurs inférieures à 1 lui en font gagner. Les autres plans n’en tiennent pas compte.

# EN: Gauderman's Table III uses 0.5, 1, 5 and ∞
kernel--pharma-gxe-interaction--param--sibling_exposure_odds_ratio--typical = la table III de Gauderman utilise 0,5, 1, 5 et ∞

# EN: ψ
kernel--pharma-gxe-interaction--param--sibling_exposure_odds_ratio--expert = ψ

# EN: Population prevalence of the disease (K_p)
kernel--pharma-gxe-interaction--param--disease_prevalence--label = Prévalence de la maladie dans la population (K_p)

# EN: The proportion of the population with the disease; it fixes the baseline risk of the disease model, and with it how the controls' genotypes and exposures differ from the cases'. Gauderman uses 1% (and 10% for asthma). The trio design does not depend on it.
kernel--pharma-gxe-interaction--param--disease_prevalence--help = La proportion de la population atteinte de la maladie{"\u202F"}; elle fixe le risque de base du modèle de la maladie, et avec lui l’écart entre les génotypes et expositions des témoins et ceux des cas. Gauderman retient 1{"\u202F"}% (et 10{"\u202F"}% pour l’asthme). Le plan en trios n’en dépend pas.

# EN: Gauderman's examples use 0.01 and 0.10
kernel--pharma-gxe-interaction--param--disease_prevalence--typical = les exemples de Gauderman utilisent 0,01 et 0,10

# EN: K_p
kernel--pharma-gxe-interaction--param--disease_prevalence--expert = K_p

# EN: Sidedness of the equality test
kernel--pharma-gxe-interaction--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided, as Gauderman computes every table; one-sided looks in the direction of the interaction entered.
kernel--pharma-gxe-interaction--param--tails--help = Bilatéral, comme Gauderman calcule toutes ses tables{"\u202F"}; l’unilatéral regarde dans le sens de l’interaction saisie.

# EN: Two-sided
kernel--pharma-gxe-interaction--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--pharma-gxe-interaction--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--pharma-gxe-interaction--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--pharma-gxe-interaction--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Genotype frequency
kernel--pharma-gxe-interaction--group--gene_frequency--label = Fréquence du génotype

# EN: How common the susceptibility genotype is: as the risk allele's frequency, or as the proportion of the population that is susceptible under the mode chosen.
kernel--pharma-gxe-interaction--group--gene_frequency--help = La fréquence du génotype de susceptibilité{"\u202F"}: par la fréquence de l’allèle à risque, ou par la proportion de la population susceptible sous le mode choisi.

# EN: Risk allele frequency
kernel--pharma-gxe-interaction--group--gene_frequency--variant--allele--label = Fréquence de l’allèle à risque

# EN: q_A, the allele's frequency; the proportion susceptible follows from the mode of inheritance.
kernel--pharma-gxe-interaction--group--gene_frequency--variant--allele--help = q_A, la fréquence de l’allèle{"\u202F"}; la proportion de susceptibles s’en déduit selon le mode de transmission.

# EN: Proportion susceptible
kernel--pharma-gxe-interaction--group--gene_frequency--variant--susceptible--label = Proportion de susceptibles

# EN: Pr(G = 1), as Gauderman's tables give it; the allele frequency follows from the mode of inheritance.
kernel--pharma-gxe-interaction--group--gene_frequency--variant--susceptible--help = Pr(G = 1), telle que la donnent les tables de Gauderman{"\u202F"}; la fréquence allélique s’en déduit selon le mode de transmission.

# EN: Matched sets (case-control pairs, case-sibling pairs or case-parent trios)
kernel--pharma-gxe-interaction--axis--matched_sets--label = Groupes appariés (paires cas-témoins, paires cas-germain ou trios cas-parents)

# EN: The number of cases, each with its matched control, sibling or parents; the people genotyped are on the table.
kernel--pharma-gxe-interaction--axis--matched_sets--help = Le nombre de cas, chacun avec son témoin apparié, son germain ou ses parents{"\u202F"}; le nombre de personnes génotypées figure dans le tableau.

# EN: Gauderman sizes the test of the interaction, and no source on disk sizes an interaction odds ratio to a confidence-interval width.
kernel--pharma-gxe-interaction--target--precision--reason = Gauderman dimensionne le test de l’interaction, et aucune source disponible ne dimensionne un odds ratio d’interaction selon la largeur d’un intervalle de confiance.

# EN: No source on disk puts a prior on an interaction odds ratio, so the assurance modifier is not admitted.
kernel--pharma-gxe-interaction--target--assurance--reason = Aucune source disponible ne pose de loi a priori sur un odds ratio d’interaction, si bien que le modificateur d’assurance n’est pas admis.

# EN: The design has no time axis: genotypes and exposures are recorded once.
kernel--pharma-gxe-interaction--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: génotypes et expositions sont relevés une seule fois.

# EN: a frequency, a prevalence or a proportion must lie strictly between 0 and 1
kernel--pharma-gxe-interaction--refusal--probability = une fréquence, une prévalence ou une proportion doit être strictement comprise entre 0 et 1

# EN: an odds ratio must be positive and finite
kernel--pharma-gxe-interaction--refusal--odds_ratio = un odds ratio doit être positif et fini

# EN: at least one matched set is needed
kernel--pharma-gxe-interaction--refusal--matched_sets = il faut au moins un groupe apparié

# EN: The siblings' shared exposure is computed as Gauderman states it (both siblings exposed with the population's prevalence, odds ratio ψ between them); his own printed sizes reproduce it at an exposure prevalence of one half, but at 0.2 and 0.4 they differ from it by 0.1% to 7% in either direction, unexplained. Treat the case-sibling size here as Gauderman's model, not as a reproduction of his program.
kernel--pharma-gxe-interaction--warning--gxe_sibling_sharing_unconfirmed = L’exposition partagée des germains est calculée comme Gauderman l’énonce (chaque germain exposé avec la prévalence de la population, un odds ratio ψ entre eux){"\u202F"}; ses propres effectifs publiés la reproduisent à une prévalence d’exposition de un demi, mais à 0,2 et 0,4 ils s’en écartent de 0,1{"\u202F"}% à 7{"\u202F"}% dans un sens comme dans l’autre, sans explication. Tenir l’effectif cas-germain donné ici pour celui du modèle de Gauderman, non pour une reproduction de son programme.

# EN: Expected likelihood-ratio statistic per matched set (Gauderman's Λ)
kernel--pharma-gxe-interaction--derived--noncentrality_per_set = Statistique attendue du rapport de vraisemblance par groupe apparié (Λ de Gauderman)

# EN: People genotyped (two a pair, three a trio)
kernel--pharma-gxe-interaction--derived--participants_genotyped = Personnes génotypées (deux par paire, trois par trio)

# EN: case-parent trio{n||s}
kernel--pharma-gxe-interaction--clause--units--case_parent = { $n ->
        [one] trio cas-parents
       *[other] trios cas-parents
    }

# EN: case-sibling pair{n||s}
kernel--pharma-gxe-interaction--clause--units--case_sibling = { $n ->
        [one] paire cas-germain
       *[other] paires cas-germain
    }

# EN: matched case-control pair{n||s}
kernel--pharma-gxe-interaction--clause--units--case_control = { $n ->
        [one] paire cas-témoins appariée
       *[other] paires cas-témoins appariées
    }

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-gxe-interaction--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a dominant
kernel--pharma-gxe-interaction--clause--mode--dominant = un génotype de susceptibilité dominant

# EN: a recessive
kernel--pharma-gxe-interaction--clause--mode--recessive = un génotype de susceptibilité récessif

# EN: , a sibling exposure odds ratio of {psi}
kernel--pharma-gxe-interaction--clause--sharing = , un odds ratio d’exposition entre germains de { $psi }

# EN: a two-sided
kernel--pharma-gxe-interaction--clause--two_sided = bilatéral

# EN: a one-sided
kernel--pharma-gxe-interaction--clause--one_sided = unilatéral

# EN: A study of gene–environment interaction requires {n} {units}{recruited} to detect an interaction odds ratio of {rge} between {mode} susceptibility genotype carried by {susceptible} of the population and an exposure of prevalence {pe} (genotype and exposure odds ratios {rg} and {re}, a disease prevalence of {kp}{sharing}) with {power}% power at {sided} significance level of {alpha}, by Gauderman's expected likelihood-ratio statistic for the interaction in a conditional logistic regression (2002).
kernel--pharma-gxe-interaction--sentence = Une étude d’interaction gène–environnement requiert { $n } { $units }{ $recruited } pour mettre en évidence un odds ratio d’interaction de { $rge } entre { $mode }, porté par { $susceptible } de la population, et une exposition de prévalence { $pe } (odds ratios du génotype et de l’exposition de { $rg } et { $re }, prévalence de la maladie de { $kp }{ $sharing }), avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par la statistique attendue du rapport de vraisemblance de Gauderman pour l’interaction dans une régression logistique conditionnelle (2002).
