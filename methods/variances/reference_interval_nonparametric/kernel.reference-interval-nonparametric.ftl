## kernel.reference-interval-nonparametric: a reference interval from the ranks, sized to a margin relative to the interval by Machin's equation 21.14: its description, schema, refusals, warnings, derived rows and sentence.

# EN: Reference interval, rank-based (non-normal data)
kernel--reference-interval-nonparametric--title = Intervalle de référence fondé sur les rangs (données non normales)

# EN: Sizes a study that establishes a reference interval from the ranks of measurements that cannot be transformed to normality, so that the confidence interval of each reference limit is no wider than a stated fraction of the reference interval: Machin's equation 21.14, which PASS 813 implements.
kernel--reference-interval-nonparametric--summary = Calcule l’effectif d’une étude qui établit un intervalle de référence à partir des rangs de mesures qu’aucune transformation ne rend normales, de sorte que l’intervalle de confiance de chaque limite de référence ne dépasse pas une fraction donnée de l’intervalle de référence{"\u202F"}: équation 21.14 de Machin, que met en œuvre le chapitre 813 de PASS.

# EN: nonparametric reference interval | reference range | percentile reference limits | rank-based reference limits | non-normal reference interval | relative margin of error
kernel--reference-interval-nonparametric--synonyms = intervalle de référence non paramétrique | valeurs de référence | limites de référence par percentiles | limites de référence fondées sur les rangs | intervalle de référence non normal | marge d’erreur relative

# EN: Reference interval coverage (1 − α)
kernel--reference-interval-nonparametric--param--reference_coverage--label = Couverture de l’intervalle de référence (1 − α)

# EN: The fraction of the population the reference interval is to contain: 0.95 for the 2.5th to the 97.5th percentile. PASS's RI, in a fraction.
kernel--reference-interval-nonparametric--param--reference_coverage--help = La fraction de la population que l’intervalle de référence doit contenir{"\u202F"}: 0,95 du 2,5e au 97,5e percentile. Le RI de PASS, en fraction.

# EN: Relative margin of error (W_CI / W_RI)
kernel--reference-interval-nonparametric--param--half_width_target--label = Marge d’erreur relative (W_CI / W_RI)

# EN: The width of each reference limit's confidence interval as a fraction of the reference interval's width — PASS's ME in a fraction, Machin's ρ. The confidence level of that interval is one minus the significance level entered above.
kernel--reference-interval-nonparametric--param--half_width_target--help = La largeur de l’intervalle de confiance de chaque limite de référence, en fraction de la largeur de l’intervalle de référence — le ME de PASS en fraction, le ρ de Machin. Le niveau de confiance de cet intervalle vaut un moins le risque α saisi plus haut.

# EN: Reference individuals
kernel--reference-interval-nonparametric--axis--participants--label = Individus de référence

# EN: This design estimates a rank-based reference interval and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-nonparametric--target--sample_size--reason = Ce plan estime un intervalle de référence fondé sur les rangs et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a rank-based reference interval and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-nonparametric--target--power--reason = Ce plan estime un intervalle de référence fondé sur les rangs et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a rank-based reference interval and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-nonparametric--target--detectable_effect--reason = Ce plan estime un intervalle de référence fondé sur les rangs et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--reference-interval-nonparametric--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--reference-interval-nonparametric--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a rank-based reference interval
kernel--reference-interval-nonparametric--refusal--power--what = un intervalle de référence fondé sur les rangs

# EN: the reference interval's coverage is a probability strictly between zero and one
kernel--reference-interval-nonparametric--refusal--reference_coverage = la couverture de l’intervalle de référence est une probabilité strictement comprise entre zéro et un

# EN: a reference interval needs at least two observations
kernel--reference-interval-nonparametric--refusal--participants = un intervalle de référence demande au moins deux observations

# EN: at {n} observation{n||s} the lower reference limit is the {rank}-th ranked value, below the first: a {coverage}% interval needs at least {needed} observation{needed||s} before its limits are observations at all
kernel--reference-interval-nonparametric--warning--reference_limit_rank = avec { $n } { $n ->
        [one] observation
       *[other] observations
    }, la limite de référence inférieure est la valeur de rang { $rank }, en deçà de la première{"\u202F"}: un intervalle à { $coverage }{"\u202F"}% demande au moins { $needed } { $needed ->
        [one] observation
       *[other] observations
    } pour que ses limites soient des observations

# EN: at {n} observation{n||s} the lower confidence limit of the lower reference limit falls at rank {rank}, below the first observation (Machin's equation 21.9): the sizing equation still returns a number, but the interval it promises cannot be formed from the ranks at this size
kernel--reference-interval-nonparametric--warning--confidence_limit_rank = avec { $n } { $n ->
        [one] observation
       *[other] observations
    }, la borne inférieure de l’intervalle de confiance de la limite de référence inférieure tombe au rang { $rank }, en deçà de la première observation (équation 21.9 de Machin){"\u202F"}: l’équation de calcul donne encore un effectif, mais l’intervalle qu’elle promet ne peut pas être formé à partir des rangs à cet effectif

# EN: Relative margin of error at this size, in percent (PASS's ME)
kernel--reference-interval-nonparametric--derived--margin_of_error_percent = Marge d’erreur relative à cet effectif, en pourcentage (ME de PASS)

# EN: Width of each reference limit's confidence interval, in standard deviations (Machin's equation 21.13; PASS's Wᴄʟ)
kernel--reference-interval-nonparametric--derived--confidence_interval_width = Largeur de l’intervalle de confiance de chaque limite de référence, en écarts-types (équation 21.13 de Machin{"\u202F"}; Wᴄʟ de PASS)

# EN: The reference interval's width the margin is taken against, in standard deviations (PASS's Wʀɪ)
kernel--reference-interval-nonparametric--derived--reference_interval_width = Largeur de l’intervalle de référence à laquelle la marge est rapportée, en écarts-types (Wʀɪ de PASS)

# EN: Machin's η, the rank-based inflation of the normal-theory standard error
kernel--reference-interval-nonparametric--derived--eta = η de Machin, l’inflation due aux rangs de l’erreur type de la théorie normale

# EN: Rank of the lower confidence limit of the lower reference limit (equation 21.9)
kernel--reference-interval-nonparametric--derived--lower_confidence_rank = Rang de la borne inférieure de l’intervalle de confiance de la limite de référence inférieure (équation 21.9)

# EN:  ({r} recruited after dropout inflation)
kernel--reference-interval-nonparametric--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A reference study requires {n} reference individual{n||s}{recruited} for the {coverage}% reference interval, its limits taken from the ranked observations, to have {level}% confidence intervals for those limits no wider than {margin}% of the interval itself (Machin, Campbell, Tan and Tan, 2018, equation 21.14; PASS chapter 813).
kernel--reference-interval-nonparametric--sentence = Une étude de référence demande { $n } { $n ->
        [one] individu
       *[other] individus
    } de référence{ $recruited } pour que l’intervalle de référence à { $coverage }{"\u202F"}%, dont les limites sont prises parmi les observations ordonnées, ait pour ses limites des intervalles de confiance à { $level }{"\u202F"}% ne dépassant pas { $margin }{"\u202F"}% de l’intervalle lui-même (Machin, Campbell, Tan et Tan, 2018, équation 21.14{"\u202F"}; PASS, chapitre 813).
