## kernel.pharma-population-be: a 2×2 crossover sized to show population bioequivalence by the normal approximation of its linearised criterion: its description, schema, refusals, ceiling, derived rows, clauses and sentence.

# EN: Population bioequivalence — 2×2 crossover
kernel--pharma-population-be--title = Bioéquivalence de population — plan croisé 2×2

# EN: Sizes a two-sequence, two-period crossover to show population bioequivalence: the aggregate criterion that compares the test formulation's mean and total variance with the reference's, scaled by the reference's variance, tested by a 95% upper confidence bound on its linearised form. Ruda, Vodi and Vazu's Equation 10.11; the limit and the scaling constant are inputs.
kernel--pharma-population-be--summary = Dimensionne un plan croisé à deux séquences et deux périodes destiné à montrer la bioéquivalence de population{"\u202F"}: le critère agrégé qui compare la moyenne et la variance totale de la formulation testée à celles de la référence, normalisé par la variance de la référence, et testé par une borne supérieure de confiance à 95{"\u202F"}% de sa forme linéarisée. Équation 10.11 de Ruda, Vodi et Vazu{"\u202F"}; la limite et la constante de normalisation sont saisies.

# EN: population bioequivalence | PBE | prescribability | aggregate bioequivalence | bioequivalence | total variance | reference-scaled | crossover
kernel--pharma-population-be--synonyms = bioéquivalence de population | PBE | prescriptibilité | bioéquivalence agrégée | bioéquivalence | variance totale | normalisé par la référence | plan croisé

# EN: Significance level (alpha, one-sided)
kernel--pharma-population-be--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of the test that the products are not equivalent: equivalence is claimed when the upper confidence bound of the linearised criterion falls below zero, so 0.05 asks for a 95% upper confidence bound. The test is one-sided by construction — a bound is cleared or not — and 0.05 is a one-sided 5% level, as Ruda prints it, not a two-sided level to be halved.
kernel--pharma-population-be--param--alpha--help = Le seuil du test de l’hypothèse de non-équivalence des produits{"\u202F"}: l’équivalence est conclue lorsque la borne supérieure de confiance du critère linéarisé passe sous zéro, si bien que 0,05 demande une borne supérieure de confiance à 95{"\u202F"}%. Le test est unilatéral par construction — une borne est franchie ou ne l’est pas — et 0,05 est un seuil unilatéral de 5{"\u202F"}%, tel que Ruda l’imprime, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-population-be--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-population-be--param--alpha--expert = α (risque de première espèce)

# EN: Difference of the formulation means (log scale)
kernel--pharma-population-be--param--mean_difference--label = Différence des moyennes des formulations (échelle logarithmique)

# EN: The assumed true difference between the test and reference means of the log-transformed response, δ — the logarithm of the ratio of geometric means: 0 for identical products, ln 1.05 = 0.0488 for a test product 5% higher. Every aggregate criterion counts it squared, so its sign does not matter.
kernel--pharma-population-be--param--mean_difference--help = La différence vraie supposée entre les moyennes de la réponse log-transformée sous la formulation testée et sous la référence, δ — le logarithme du rapport des moyennes géométriques{"\u202F"}: 0 pour des produits identiques, ln 1,05 = 0,0488 pour un produit testé supérieur de 5{"\u202F"}%. Tout critère agrégé la compte au carré, si bien que son signe est sans importance.

# EN: δ (mean difference, log scale)
kernel--pharma-population-be--param--mean_difference--expert = δ (différence des moyennes, échelle logarithmique)

# EN: Between-subject SD, test formulation
kernel--pharma-population-be--param--sd_between_test--label = Écart-type inter-individuel, formulation testée

# EN: σ_BT: the standard deviation, between subjects, of the subject effects on the log scale under the test formulation. With the within-subject SD it makes the test's total variance, σ²_TT = σ²_BT + σ²_WT, which is what population bioequivalence compares.
kernel--pharma-population-be--param--sd_between_test--help = σ_BT{"\u202F"}: l’écart-type, entre sujets, des effets sujets sur l’échelle logarithmique sous la formulation testée. Avec l’écart-type intra-individuel, il forme la variance totale du produit testé, σ²_TT = σ²_BT + σ²_WT, que compare la bioéquivalence de population.

# EN: Ruda's Table 10.2 spans 0.1 to 0.6
kernel--pharma-population-be--param--sd_between_test--typical = la table 10.2 de Ruda va de 0,1 à 0,6

# EN: σ_BT
kernel--pharma-population-be--param--sd_between_test--expert = σ_BT

# EN: Between-subject SD, reference formulation
kernel--pharma-population-be--param--sd_between_reference--label = Écart-type inter-individuel, formulation de référence

# EN: σ_BR: the same for the reference formulation; with σ_WR it makes the reference's total variance σ²_TR, which scales the criterion when it is at least σ₀².
kernel--pharma-population-be--param--sd_between_reference--help = σ_BR{"\u202F"}: la même grandeur pour la formulation de référence{"\u202F"}; avec σ_WR, il forme la variance totale de la référence σ²_TR, qui normalise le critère lorsqu’elle atteint au moins σ₀².

# EN: Ruda's Table 10.2 spans 0.1 to 0.6
kernel--pharma-population-be--param--sd_between_reference--typical = la table 10.2 de Ruda va de 0,1 à 0,6

# EN: σ_BR
kernel--pharma-population-be--param--sd_between_reference--expert = σ_BR

# EN: Within-subject SD, test formulation
kernel--pharma-population-be--param--sd_within_test--label = Écart-type intra-individuel, formulation testée

# EN: σ_WT: the within-subject (intra-subject) standard deviation of the log-transformed response under the test formulation.
kernel--pharma-population-be--param--sd_within_test--help = σ_WT{"\u202F"}: l’écart-type intra-individuel de la réponse log-transformée sous la formulation testée.

# EN: Ruda's Table 10.2 spans 0.1 to 0.6
kernel--pharma-population-be--param--sd_within_test--typical = la table 10.2 de Ruda va de 0,1 à 0,6

# EN: σ_WT
kernel--pharma-population-be--param--sd_within_test--expert = σ_WT

# EN: Within-subject SD, reference formulation
kernel--pharma-population-be--param--sd_within_reference--label = Écart-type intra-individuel, formulation de référence

# EN: σ_WR: the within-subject standard deviation under the reference formulation.
kernel--pharma-population-be--param--sd_within_reference--help = σ_WR{"\u202F"}: l’écart-type intra-individuel sous la formulation de référence.

# EN: Ruda's Table 10.2 spans 0.1 to 0.6
kernel--pharma-population-be--param--sd_within_reference--typical = la table 10.2 de Ruda va de 0,1 à 0,6

# EN: σ_WR
kernel--pharma-population-be--param--sd_within_reference--expert = σ_WR

# EN: Between-subject correlation of the two formulations
kernel--pharma-population-be--param--between_subject_correlation--label = Corrélation inter-individuelle des deux formulations

# EN: ρ: the correlation between a subject's effect under the test formulation and under the reference. 1 means a subject's level is the same whichever product is taken; Ruda's tables use 0.75 and 1. With the between-subject SDs it gives the subject-by-formulation variance σ²_D = σ²_BT + σ²_BR − 2ρσ_BTσ_BR.
kernel--pharma-population-be--param--between_subject_correlation--help = ρ{"\u202F"}: la corrélation entre l’effet d’un sujet sous la formulation testée et sous la référence. 1 signifie que le niveau d’un sujet est le même quel que soit le produit pris{"\u202F"}; les tables de Ruda utilisent 0,75 et 1. Avec les écarts-types inter-individuels, elle donne la variance de l’interaction sujet × formulation σ²_D = σ²_BT + σ²_BR − 2ρσ_BTσ_BR.

# EN: Ruda's tables use 0.75 and 1
kernel--pharma-population-be--param--between_subject_correlation--typical = les tables de Ruda utilisent 0,75 et 1

# EN: ρ
kernel--pharma-population-be--param--between_subject_correlation--expert = ρ

# EN: Population bioequivalence limit (θ_PBE)
kernel--pharma-population-be--param--theta_pbe--label = Limite de bioéquivalence de population (θ_PBE)

# EN: The largest acceptable value of the criterion θ = (δ² + σ²_TT − σ²_TR) / max(σ₀², σ²_TR). Ruda cites FDA (2001) for it without printing it; 1.7448 is the value his Table 10.2 was computed at, which its printed λ values pin to four decimals.
kernel--pharma-population-be--param--theta_pbe--help = La plus grande valeur acceptable du critère θ = (δ² + σ²_TT − σ²_TR) / max(σ₀², σ²_TR). Ruda la tire de la FDA (2001) sans l’imprimer{"\u202F"}; 1,7448 est la valeur à laquelle sa table 10.2 a été calculée, que les valeurs de λ imprimées fixent à quatre décimales.

# EN: θ_PBE
kernel--pharma-population-be--param--theta_pbe--expert = θ_PBE

# EN: Scaling constant σ₀
kernel--pharma-population-be--param--sigma_0--label = Constante de normalisation σ₀

# EN: The regulatory constant that decides the scaling: when the reference's total SD is at least σ₀ the criterion is scaled by the reference's variance, otherwise by σ₀². Ruda cites FDA (2001) for it without printing it; 0.2 is the value his Table 10.3 pins for the individual criterion, and every row of Table 10.2 is reference-scaled for any σ₀ below 0.41.
kernel--pharma-population-be--param--sigma_0--help = La constante réglementaire qui décide de la normalisation{"\u202F"}: lorsque l’écart-type total de la référence atteint au moins σ₀, le critère est normalisé par la variance de la référence, sinon par σ₀². Ruda la tire de la FDA (2001) sans l’imprimer{"\u202F"}; 0,2 est la valeur que sa table 10.3 fixe pour le critère individuel, et toutes les lignes de la table 10.2 sont normalisées par la référence pour tout σ₀ inférieur à 0,41.

# EN: σ₀
kernel--pharma-population-be--param--sigma_0--expert = σ₀

# EN: Subjects per sequence (the two sequences are of equal size)
kernel--pharma-population-be--axis--participants_per_sequence--label = Sujets par séquence (les deux séquences sont de même effectif)

# EN: The mean difference is something population bioequivalence tolerates, not an effect it detects: the power falls as the difference moves away from zero, so there is no smallest detectable difference to solve for. Solve for the size at the difference you expect instead.
kernel--pharma-population-be--target--detectable_effect--reason = La différence des moyennes est ce que la bioéquivalence de population tolère, non un effet qu’elle détecte{"\u202F"}: la puissance baisse à mesure que la différence s’éloigne de zéro, si bien qu’il n’existe pas de plus petite différence détectable à calculer. Calculer plutôt l’effectif à la différence attendue.

# EN: The criterion is tested by a one-sided upper confidence bound on an aggregate of a mean difference and variances, not by an interval for one effect, so there is no interval width to size to.
kernel--pharma-population-be--target--precision--reason = Le critère est testé par une borne supérieure de confiance unilatérale d’un agrégat d’une différence de moyennes et de variances, non par un intervalle pour un effet unique{"\u202F"}; il n’y a donc pas de largeur d’intervalle sur laquelle dimensionner.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--pharma-population-be--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washouts and the treatment periods fix the study's length by protocol, and no part of the criterion depends on it.
kernel--pharma-population-be--target--duration--reason = Un plan croisé a des périodes, non un temps calendaire{"\u202F"}: les périodes de traitement et d’élimination fixent la durée de l’étude par le protocole, et aucune partie du critère n’en dépend.

# EN: the moment estimator of the criterion has no variance at these values (no within-subject variability and perfectly correlated formulations), so Equation 10.11 has nothing to size
kernel--pharma-population-be--refusal--degenerate = l’estimateur des moments du critère n’a pas de variance à ces valeurs (aucune variabilité intra-individuelle et des formulations parfaitement corrélées), si bien que l’équation 10.11 n’a rien à dimensionner

# EN: the criterion overflows at these values: the difference of means, a standard deviation, the limit θ_PBE or the constant σ₀ is far too large
kernel--pharma-population-be--refusal--overflow = le critère dépasse la capacité du calcul à ces valeurs{"\u202F"}: la différence des moyennes, un écart type, la limite θ_PBE ou la constante σ₀ est bien trop grande

# EN: the variance estimators need at least two subjects per sequence
kernel--pharma-population-be--refusal--participants_per_sequence = les estimateurs des variances demandent au moins deux sujets par séquence

# EN: the values entered do not meet the population bioequivalence criterion (the linearised criterion λ is {lambda}, and only a negative λ is bioequivalent), so no number of subjects can show it: the power never exceeds the significance level. Check the difference of means, the variances and the limit θ_PBE
kernel--pharma-population-be--ceiling--participants_per_sequence = les valeurs saisies ne satisfont pas au critère de bioéquivalence de population (le critère linéarisé λ vaut { $lambda }, et seul un λ négatif est bioéquivalent), si bien qu’aucun nombre de sujets ne peut la montrer{"\u202F"}: la puissance ne dépasse jamais le seuil de signification. Vérifiez la différence des moyennes, les variances et la limite θ_PBE

# EN: Linearised criterion λ at the assumed values (negative means bioequivalent)
kernel--pharma-population-be--derived--lambda = Critère linéarisé λ aux valeurs supposées (négatif signifie bioéquivalent)

# EN: Criterion θ at the assumed values, to compare with the limit θ_PBE
kernel--pharma-population-be--derived--theta_at_values = Critère θ aux valeurs supposées, à comparer à la limite θ_PBE

# EN: Total variance of the test formulation, σ²_TT
kernel--pharma-population-be--derived--var_total_test = Variance totale de la formulation testée, σ²_TT

# EN: Total variance of the reference formulation, σ²_TR
kernel--pharma-population-be--derived--var_total_reference = Variance totale de la formulation de référence, σ²_TR

# EN: Variance factor ζ of Equation 10.11 (n times the variance of the estimated λ)
kernel--pharma-population-be--derived--zeta = Facteur de variance ζ de l’équation 10.11 (n fois la variance de λ estimé)

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--pharma-population-be--clause--recruited =  ({ $r } à inclure par séquence après majoration pour les sorties d’étude)

# EN: reference-scaled, the reference's total standard deviation being at least σ₀ = {s0}
kernel--pharma-population-be--clause--reference-scaled = normalisé par la référence, l’écart-type total de la référence atteignant au moins σ₀ = { $s0 }

# EN: constant-scaled, the reference's total standard deviation being below σ₀ = {s0}
kernel--pharma-population-be--clause--constant-scaled = normalisé par la constante, l’écart-type total de la référence étant inférieur à σ₀ = { $s0 }

# EN: A two-sequence, two-period crossover requires {n} subject{n||s} per sequence{recruited}, {total} in total, to show population bioequivalence with {power}% power, the {confidence}% upper confidence bound of the linearised criterion (one-sided significance level {alpha}) falling below zero at a limit θ_PBE of {theta} (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.3, Equation 10.11). It assumes a difference of {delta} between the formulations' means on the log scale, between-subject standard deviations of {sbt} (test) and {sbr} (reference), within-subject standard deviations of {swt} (test) and {swr} (reference), and a between-subject correlation of {rho}; the criterion is {scaling}. The constraint that the observed ratio of geometric means lie within 80–125% is not part of this calculation.
kernel--pharma-population-be--sentence = Un plan croisé à deux séquences et deux périodes requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par séquence{ $recruited }, soit { $total } au total, pour montrer la bioéquivalence de population avec une puissance de { $power }{"\u202F"}%, la borne supérieure de confiance à { $confidence }{"\u202F"}% du critère linéarisé (seuil de signification unilatéral de { $alpha }) passant sous zéro pour une limite θ_PBE de { $theta } (Ruda, Vodi, Vazu et Zodovazozo 2017, §10.3, équation 10.11). Le calcul suppose une différence de { $delta } entre les moyennes des formulations sur l’échelle logarithmique, des écarts-types inter-individuels de { $sbt } (formulation testée) et { $sbr } (référence), des écarts-types intra-individuels de { $swt } (formulation testée) et { $swr } (référence), et une corrélation inter-individuelle de { $rho }{"\u202F"}; le critère est { $scaling }. La contrainte que le rapport observé des moyennes géométriques soit compris entre 80 et 125{"\u202F"}% ne fait pas partie de ce calcul.
