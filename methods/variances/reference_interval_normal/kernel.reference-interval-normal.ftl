## kernel.reference-interval-normal: a reference interval from normal data, sized to a margin relative to the interval by the exact-t, normal or large-sample route: its description, schema, refusals, warning, derived rows and sentence.

# EN: Reference interval, normal data
kernel--reference-interval-normal--title = Intervalle de référence, données normales

# EN: Sizes a study that establishes a reference interval (the central 95% of a healthy population, say) from normally distributed measurements, so that the confidence interval of each reference limit is no wider than a stated fraction of the reference interval: PASS's exact-t and normal routes, and Machin's large-sample equation.
kernel--reference-interval-normal--summary = Calcule l’effectif d’une étude qui établit un intervalle de référence (les 95{"\u202F"}% centraux d’une population en bonne santé, par exemple) à partir de mesures de distribution normale, de sorte que l’intervalle de confiance de chaque limite de référence ne dépasse pas une fraction donnée de l’intervalle de référence{"\u202F"}: voies exacte par t et normale de PASS, et équation pour grands échantillons de Machin.

# EN: reference interval | reference range | normal range | reference limits | laboratory medicine | Harris and Boyd | relative margin of error
kernel--reference-interval-normal--synonyms = intervalle de référence | valeurs de référence | valeurs normales | limites de référence | biologie médicale | Harris et Boyd | marge d’erreur relative

# EN: Reference interval coverage (1 − α)
kernel--reference-interval-normal--param--reference_coverage--label = Couverture de l’intervalle de référence (1 − α)

# EN: The fraction of the population the reference interval is to contain: 0.95 for the 2.5th to the 97.5th percentile. PASS's RI, in a fraction.
kernel--reference-interval-normal--param--reference_coverage--help = La fraction de la population que l’intervalle de référence doit contenir{"\u202F"}: 0,95 du 2,5e au 97,5e percentile. Le RI de PASS, en fraction.

# EN: Relative margin of error (W_CI / W_RI)
kernel--reference-interval-normal--param--half_width_target--label = Marge d’erreur relative (W_CI / W_RI)

# EN: The width of each reference limit's confidence interval as a fraction of the reference interval's width — PASS's ME in a fraction, Machin's ρ. 0.1 is the usual planning value. The confidence level of that interval is one minus the significance level entered above.
kernel--reference-interval-normal--param--half_width_target--help = La largeur de l’intervalle de confiance de chaque limite de référence, en fraction de la largeur de l’intervalle de référence — le ME de PASS en fraction, le ρ de Machin. 0,1 est la valeur de planification habituelle. Le niveau de confiance de cet intervalle vaut un moins le risque α saisi plus haut.

# EN: Reference interval distribution
kernel--reference-interval-normal--param--method--label = Loi de l’intervalle de référence

# EN: How the reference limits are computed: from the t distribution (PASS's exact route), from the normal distribution (Harris and Boyd's form), or by Machin's large-sample equation 21.6, which replaces (2 + z²)/2 by 3 and drops the (N + 1)/N factor.
kernel--reference-interval-normal--param--method--help = La manière de calculer les limites de référence{"\u202F"}: par la loi de Student (voie exacte de PASS), par la loi normale (forme de Harris et Boyd), ou par l’équation 21.6 de Machin pour grands échantillons, qui remplace (2 + z²)/2 par 3 et omet le facteur (N + 1)/N.

# EN: Student's t (exact)
kernel--reference-interval-normal--param--method--option--t_exact--label = Loi de Student (exacte)

# EN: PASS 814's default; the limits use t with N − 1 degrees of freedom.
kernel--reference-interval-normal--param--method--option--t_exact--help = Le choix par défaut du chapitre 814 de PASS{"\u202F"}; les limites utilisent t à N − 1 degrés de liberté.

# EN: Normal (approximate)
kernel--reference-interval-normal--param--method--option--normal--label = Loi normale (approchée)

# EN: Harris and Boyd 1995; PASS 814's normal route.
kernel--reference-interval-normal--param--method--option--normal--help = Harris et Boyd 1995{"\u202F"}; la voie normale du chapitre 814 de PASS.

# EN: Large sample (Machin, equation 21.6)
kernel--reference-interval-normal--param--method--option--large_sample--label = Grand échantillon (Machin, équation 21.6)

# EN: Table 21.1 of Machin, Campbell, Tan and Tan 2018.
kernel--reference-interval-normal--param--method--option--large_sample--help = Table 21.1 de Machin, Campbell, Tan et Tan 2018.

# EN: Reference individuals
kernel--reference-interval-normal--axis--participants--label = Individus de référence

# EN: This design estimates a reference interval and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-normal--target--sample_size--reason = Ce plan estime un intervalle de référence et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a reference interval and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-normal--target--power--reason = Ce plan estime un intervalle de référence et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: This design estimates a reference interval and runs no hypothesis test, so there is no power to solve for; the Precision target sizes the interval.
kernel--reference-interval-normal--target--detectable_effect--reason = Ce plan estime un intervalle de référence et ne comporte aucun test d’hypothèse{"\u202F"}: il n’y a pas de puissance à atteindre{"\u202F"}; l’objectif de précision dimensionne l’intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--reference-interval-normal--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: This design has no time axis.
kernel--reference-interval-normal--target--duration--reason = Ce plan n’a pas d’axe temporel.

# EN: a reference interval
kernel--reference-interval-normal--refusal--power--what = un intervalle de référence

# EN: the reference interval's coverage is a probability strictly between zero and one
kernel--reference-interval-normal--refusal--reference_coverage = la couverture de l’intervalle de référence est une probabilité strictement comprise entre zéro et un

# EN: a reference interval needs at least two observations
kernel--reference-interval-normal--refusal--participants = un intervalle de référence demande au moins deux observations

# EN: below {floor} observation{floor||s} the exact-t reference interval widens faster than its confidence interval narrows, so the margin of error is not yet decreasing in the size; the search starts at {floor}
kernel--reference-interval-normal--refusal--participants--exact_floor = en deçà de { $floor } { $floor ->
        [one] observation
       *[other] observations
    }, l’intervalle de référence exact par t s’élargit plus vite que son intervalle de confiance ne se resserre, si bien que la marge d’erreur ne décroît pas encore avec l’effectif{"\u202F"}; la recherche commence à { $floor }

# EN: Machin's equation 21.6 replaces (2 + z²)/2 by 3, which is its value for a 95% reference interval; at {coverage}% coverage the exact factor is {factor}, and the normal route uses it
kernel--reference-interval-normal--warning--large_sample_constant = l’équation 21.6 de Machin remplace (2 + z²)/2 par 3, sa valeur pour un intervalle de référence à 95{"\u202F"}%{"\u202F"}; à une couverture de { $coverage }{"\u202F"}%, le facteur exact vaut { $factor }, et c’est lui qu’utilise la voie normale

# EN: Relative margin of error at this size, in percent (PASS's ME)
kernel--reference-interval-normal--derived--margin_of_error_percent = Marge d’erreur relative à cet effectif, en pourcentage (ME de PASS)

# EN: Width of the reference interval at this size, in standard deviations (PASS's Wʀɪ)
kernel--reference-interval-normal--derived--reference_interval_width = Largeur de l’intervalle de référence à cet effectif, en écarts-types (Wʀɪ de PASS)

# EN: Width of each reference limit's confidence interval, in standard deviations (PASS's Wᴄʟ)
kernel--reference-interval-normal--derived--confidence_interval_width = Largeur de l’intervalle de confiance de chaque limite de référence, en écarts-types (Wᴄʟ de PASS)

# EN:  ({r} recruited after dropout inflation)
kernel--reference-interval-normal--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: by the large-sample equation
kernel--reference-interval-normal--clause--route--large_sample = par l’équation pour grands échantillons

# EN: with limits from the normal distribution
kernel--reference-interval-normal--clause--route--normal = avec des limites tirées de la loi normale

# EN: with limits from the t distribution
kernel--reference-interval-normal--clause--route--t_exact = avec des limites tirées de la loi de Student

# EN: Machin, Campbell, Tan and Tan, 2018, equation 21.6
kernel--reference-interval-normal--clause--cite--large_sample = Machin, Campbell, Tan et Tan, 2018, équation 21.6

# EN: Harris and Boyd, 1995; PASS chapter 814
kernel--reference-interval-normal--clause--cite--normal = Harris et Boyd, 1995{"\u202F"}; PASS, chapitre 814

# EN: PASS chapter 814; Machin, Campbell, Tan and Tan, 2018, §21.2
kernel--reference-interval-normal--clause--cite--t_exact = PASS, chapitre 814{"\u202F"}; Machin, Campbell, Tan et Tan, 2018, §21.2

# EN: A reference study requires {n} reference individual{n||s}{recruited} for the {coverage}% reference interval, computed {route}, to have {level}% confidence intervals for its limits no wider than {margin}% of the interval itself ({cite}).
kernel--reference-interval-normal--sentence = Une étude de référence demande { $n } { $n ->
        [one] individu
       *[other] individus
    } de référence{ $recruited } pour que l’intervalle de référence à { $coverage }{"\u202F"}%, calculé { $route }, ait pour ses limites des intervalles de confiance à { $level }{"\u202F"}% ne dépassant pas { $margin }{"\u202F"}% de l’intervalle lui-même ({ $cite }).
