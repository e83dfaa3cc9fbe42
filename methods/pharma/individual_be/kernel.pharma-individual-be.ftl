## kernel.pharma-individual-be: a replicated crossover sized to show individual bioequivalence by Hyslop, Hsuan and Holder's bound: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Individual bioequivalence — replicated crossover
kernel--pharma-individual-be--title = Bioéquivalence individuelle — plan croisé répliqué

# EN: Sizes a two-sequence replicated crossover — the 2×4 TRTR/RTRT design or the 2×3 extra-reference TRR/RTR design — to show individual bioequivalence: the aggregate criterion that weighs the mean difference, the subject-by-formulation interaction and the within-subject variances against the reference's, tested by Hyslop, Hsuan and Holder's 95% upper confidence bound. Ruda, Vodi and Vazu's Equation 10.18, with the recommended floor of ten per sequence reported beside the size.
kernel--pharma-individual-be--summary = Dimensionne un plan croisé répliqué à deux séquences — le plan 2×4 TRTR/RTRT ou le plan 2×3 à référence supplémentaire TRR/RTR — destiné à montrer la bioéquivalence individuelle{"\u202F"}: le critère agrégé qui rapporte la différence des moyennes, l’interaction sujet × formulation et les variances intra-individuelles à celle de la référence, testé par la borne supérieure de confiance à 95{"\u202F"}% de Hyslop, Hsuan et Holder. Équation 10.18 de Ruda, Vodi et Vazu, avec le plancher recommandé de dix sujets par séquence indiqué à côté de l’effectif.

# EN: individual bioequivalence | IBE | switchability | replicate design | replicated crossover | subject-by-formulation interaction | Hyslop | bioequivalence | TRTR | extra-reference design
kernel--pharma-individual-be--synonyms = bioéquivalence individuelle | IBE | interchangeabilité | plan répliqué | plan croisé répliqué | interaction sujet × formulation | Hyslop | bioéquivalence | TRTR | plan à référence supplémentaire

# EN: Significance level (alpha, one-sided)
kernel--pharma-individual-be--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of the test that the products are not equivalent: equivalence is claimed when the upper confidence bound of the linearised criterion falls below zero, so 0.05 asks for a 95% upper confidence bound. The test is one-sided by construction — a bound is cleared or not — and 0.05 is a one-sided 5% level, as Ruda prints it, not a two-sided level to be halved.
kernel--pharma-individual-be--param--alpha--help = Le seuil du test de l’hypothèse de non-équivalence des produits{"\u202F"}: l’équivalence est conclue lorsque la borne supérieure de confiance du critère linéarisé passe sous zéro, si bien que 0,05 demande une borne supérieure de confiance à 95{"\u202F"}%. Le test est unilatéral par construction — une borne est franchie ou ne l’est pas — et 0,05 est un seuil unilatéral de 5{"\u202F"}%, tel que Ruda l’imprime, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-individual-be--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-individual-be--param--alpha--expert = α (risque de première espèce)

# EN: Design
kernel--pharma-individual-be--param--design--label = Plan

# EN: Which replicated crossover: every subject must receive the reference twice for its within-subject variance to be estimable.
kernel--pharma-individual-be--param--design--help = Le plan croisé répliqué retenu{"\u202F"}: chaque sujet doit recevoir deux fois la référence pour que sa variance intra-individuelle soit estimable.

# EN: 2×4 crossover (TRTR/RTRT)
kernel--pharma-individual-be--param--design--option--crossover_2x4--label = Plan croisé 2×4 (TRTR/RTRT)

# EN: Four periods, each formulation twice: the design FDA (2001) suggested, as Ruda describes it.
kernel--pharma-individual-be--param--design--option--crossover_2x4--help = Quatre périodes, chaque formulation deux fois{"\u202F"}: le plan proposé par la FDA (2001), tel que Ruda le décrit.

# EN: 2×3 extra-reference design (TRR/RTR)
kernel--pharma-individual-be--param--design--option--extra_reference_2x3--label = Plan 2×3 à référence supplémentaire (TRR/RTR)

# EN: Three periods, the reference twice and the test once: Ruda, Vodi and Vazu's cheaper alternative, with no estimate of the test's within-subject variance.
kernel--pharma-individual-be--param--design--option--extra_reference_2x3--help = Trois périodes, la référence deux fois et le produit testé une fois{"\u202F"}: l’alternative moins coûteuse de Ruda, Vodi et Vazu, sans estimation de la variance intra-individuelle du produit testé.

# EN: Difference of the formulation means (log scale)
kernel--pharma-individual-be--param--mean_difference--label = Différence des moyennes des formulations (échelle logarithmique)

# EN: The assumed true difference between the test and reference means of the log-transformed response, δ — the logarithm of the ratio of geometric means: 0 for identical products, ln 1.05 = 0.0488 for a test product 5% higher. Every aggregate criterion counts it squared, so its sign does not matter.
kernel--pharma-individual-be--param--mean_difference--help = La différence vraie supposée entre les moyennes de la réponse log-transformée sous la formulation testée et sous la référence, δ — le logarithme du rapport des moyennes géométriques{"\u202F"}: 0 pour des produits identiques, ln 1,05 = 0,0488 pour un produit testé supérieur de 5{"\u202F"}%. Tout critère agrégé la compte au carré, si bien que son signe est sans importance.

# EN: δ (mean difference, log scale)
kernel--pharma-individual-be--param--mean_difference--expert = δ (différence des moyennes, échelle logarithmique)

# EN: Subject-by-formulation interaction SD
kernel--pharma-individual-be--param--sd_interaction--label = Écart-type de l’interaction sujet × formulation

# EN: σ_D: the standard deviation of a subject's difference between the two formulations' subject effects — σ²_D = σ²_BT + σ²_BR − 2ρσ_BTσ_BR from the between-subject SDs and their correlation ρ. Zero when every subject responds to the two products alike.
kernel--pharma-individual-be--param--sd_interaction--help = σ_D{"\u202F"}: l’écart-type de la différence, chez un sujet, entre ses effets sujets sous les deux formulations — σ²_D = σ²_BT + σ²_BR − 2ρσ_BTσ_BR à partir des écarts-types inter-individuels et de leur corrélation ρ. Nul lorsque chaque sujet répond de la même façon aux deux produits.

# EN: Ruda's Table 10.3 uses 0 and 0.2
kernel--pharma-individual-be--param--sd_interaction--typical = la table 10.3 de Ruda utilise 0 et 0,2

# EN: σ_D
kernel--pharma-individual-be--param--sd_interaction--expert = σ_D

# EN: Within-subject SD, test formulation
kernel--pharma-individual-be--param--sd_within_test--label = Écart-type intra-individuel, formulation testée

# EN: σ_WT: the within-subject (intra-subject) standard deviation of the log-transformed response under the test formulation.
kernel--pharma-individual-be--param--sd_within_test--help = σ_WT{"\u202F"}: l’écart-type intra-individuel de la réponse log-transformée sous la formulation testée.

# EN: Ruda's Table 10.3 spans 0.15 to 0.5
kernel--pharma-individual-be--param--sd_within_test--typical = la table 10.3 de Ruda va de 0,15 à 0,5

# EN: σ_WT
kernel--pharma-individual-be--param--sd_within_test--expert = σ_WT

# EN: Within-subject SD, reference formulation
kernel--pharma-individual-be--param--sd_within_reference--label = Écart-type intra-individuel, formulation de référence

# EN: σ_WR: the within-subject standard deviation under the reference formulation, which scales the criterion when it is at least σ₀.
kernel--pharma-individual-be--param--sd_within_reference--help = σ_WR{"\u202F"}: l’écart-type intra-individuel sous la formulation de référence, qui normalise le critère lorsqu’il atteint au moins σ₀.

# EN: Ruda's Table 10.3 spans 0.15 to 0.5
kernel--pharma-individual-be--param--sd_within_reference--typical = la table 10.3 de Ruda va de 0,15 à 0,5

# EN: σ_WR
kernel--pharma-individual-be--param--sd_within_reference--expert = σ_WR

# EN: Individual bioequivalence limit (θ_IBE)
kernel--pharma-individual-be--param--theta_ibe--label = Limite de bioéquivalence individuelle (θ_IBE)

# EN: The largest acceptable value of the criterion θ = (δ² + σ²_D + σ²_WT − σ²_WR) / max(σ₀², σ²_WR). Ruda cites FDA (2001) for it without printing it; 2.4948 is a value his Table 10.3 was computed at — its sizes pin the limit between 2.4945 and 2.4957.
kernel--pharma-individual-be--param--theta_ibe--help = La plus grande valeur acceptable du critère θ = (δ² + σ²_D + σ²_WT − σ²_WR) / max(σ₀², σ²_WR). Ruda la tire de la FDA (2001) sans l’imprimer{"\u202F"}; 2,4948 est une valeur à laquelle sa table 10.3 a été calculée — ses effectifs placent la limite entre 2,4945 et 2,4957.

# EN: θ_IBE
kernel--pharma-individual-be--param--theta_ibe--expert = θ_IBE

# EN: Scaling constant σ₀
kernel--pharma-individual-be--param--sigma_0--label = Constante de normalisation σ₀

# EN: The regulatory constant that decides the scaling: when the reference's within-subject SD is at least σ₀ the criterion is scaled by its variance, otherwise by σ₀². Ruda cites FDA (2001) for it without printing it; his Table 10.3 reproduces at 0.2 and at no value near it.
kernel--pharma-individual-be--param--sigma_0--help = La constante réglementaire qui décide de la normalisation{"\u202F"}: lorsque l’écart-type intra-individuel de la référence atteint au moins σ₀, le critère est normalisé par sa variance, sinon par σ₀². Ruda la tire de la FDA (2001) sans l’imprimer{"\u202F"}; sa table 10.3 se retrouve à 0,2 et à aucune valeur voisine.

# EN: σ₀
kernel--pharma-individual-be--param--sigma_0--expert = σ₀

# EN: Subjects per sequence (the two sequences are of equal size)
kernel--pharma-individual-be--axis--participants_per_sequence--label = Sujets par séquence (les deux séquences sont de même effectif)

# EN: The mean difference is something individual bioequivalence tolerates, not an effect it detects: the power falls as the difference moves away from zero, so there is no smallest detectable difference to solve for. Solve for the size at the difference you expect instead.
kernel--pharma-individual-be--target--detectable_effect--reason = La différence des moyennes est ce que la bioéquivalence individuelle tolère, non un effet qu’elle détecte{"\u202F"}: la puissance baisse à mesure que la différence s’éloigne de zéro, si bien qu’il n’existe pas de plus petite différence détectable à calculer. Calculer plutôt l’effectif à la différence attendue.

# EN: The criterion is tested by a one-sided upper confidence bound on an aggregate of a mean difference and variances, not by an interval for one effect, so there is no interval width to size to.
kernel--pharma-individual-be--target--precision--reason = Le critère est testé par une borne supérieure de confiance unilatérale d’un agrégat d’une différence de moyennes et de variances, non par un intervalle pour un effet unique{"\u202F"}; il n’y a donc pas de largeur d’intervalle sur laquelle dimensionner.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--pharma-individual-be--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washouts and the treatment periods fix the study's length by protocol, and no part of the criterion depends on it.
kernel--pharma-individual-be--target--duration--reason = Un plan croisé a des périodes, non un temps calendaire{"\u202F"}: les périodes de traitement et d’élimination fixent la durée de l’étude par le protocole, et aucune partie du critère n’en dépend.

# EN: the values entered do not meet the individual bioequivalence criterion (the linearised criterion γ is {gamma}, and only a negative γ is bioequivalent), so no number of subjects can show it. Check the difference of means, the variances and the limit θ_IBE
kernel--pharma-individual-be--refusal--not-equivalent = les valeurs saisies ne satisfont pas au critère de bioéquivalence individuelle (le critère linéarisé γ vaut { $gamma }, et seul un γ négatif est bioéquivalent), si bien qu’aucun nombre de sujets ne peut la montrer. Vérifiez la différence des moyennes, les variances et la limite θ_IBE

# EN: the criterion overflows at these values: the difference of means, a standard deviation, the limit θ_IBE or the constant σ₀ is far too large
kernel--pharma-individual-be--refusal--overflow = le critère dépasse la capacité du calcul à ces valeurs{"\u202F"}: la différence des moyennes, un écart type, la limite θ_IBE ou la constante σ₀ est bien trop grande

# EN: the variance estimators need at least two subjects per sequence
kernel--pharma-individual-be--refusal--participants_per_sequence = les estimateurs des variances demandent au moins deux sujets par séquence

# EN: at {n} subject{n||s} per sequence the criterion of Equation 10.18 does not certify even a 50% power, and the power it reports starts there: the design is far too small for these values
kernel--pharma-individual-be--refusal--below-half = à { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par séquence, le critère de l’équation 10.18 ne garantit même pas une puissance de 50{"\u202F"}%, seuil à partir duquel il rend une puissance{"\u202F"}: le plan est bien trop petit pour ces valeurs

# EN: the criterion sizes a design for a power above 50% and below 100%
kernel--pharma-individual-be--refusal--power_target = le critère dimensionne un plan pour une puissance supérieure à 50{"\u202F"}% et inférieure à 100{"\u202F"}%

# EN: no design of up to {cap} subject{cap||s} per sequence meets Equation 10.18: the criterion γ = {gamma} is too close to zero for the variances entered
kernel--pharma-individual-be--refusal--cap = aucun plan d’au plus { $cap } { $cap ->
        [one] sujet
       *[other] sujets
    } par séquence ne satisfait à l’équation 10.18{"\u202F"}: le critère γ = { $gamma } est trop proche de zéro pour les variances saisies

# EN: Linearised criterion γ at the assumed values (negative means bioequivalent)
kernel--pharma-individual-be--derived--gamma = Critère linéarisé γ aux valeurs supposées (négatif signifie bioéquivalent)

# EN: Variance of a subject's test-minus-reference contrast in this design (Ruda's σ²_ab)
kernel--pharma-individual-be--derived--var_contrast = Variance du contraste produit testé moins référence d’un sujet dans ce plan (σ²_ab de Ruda)

# EN: Subjects per sequence Ruda recommends for the asymptotic test, n* = max(n, 10)
kernel--pharma-individual-be--derived--recommended_per_sequence = Sujets par séquence que Ruda recommande pour le test asymptotique, n* = max(n, 10)

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--pharma-individual-be--clause--recruited =  ({ $r } à inclure par séquence après majoration pour les sorties d’étude)

# EN: two-sequence, three-period extra-reference design (TRR/RTR)
kernel--pharma-individual-be--clause--design--extra_reference_2x3 = plan à deux séquences et trois périodes avec référence supplémentaire (TRR/RTR)

# EN: two-sequence, four-period replicated crossover (TRTR/RTRT)
kernel--pharma-individual-be--clause--design--crossover_2x4 = plan croisé répliqué à deux séquences et quatre périodes (TRTR/RTRT)

# EN: reference-scaled, the reference's within-subject standard deviation being at least σ₀ = {s0}
kernel--pharma-individual-be--clause--reference-scaled = normalisé par la référence, l’écart-type intra-individuel de la référence atteignant au moins σ₀ = { $s0 }

# EN: constant-scaled, the reference's within-subject standard deviation being below σ₀ = {s0}
kernel--pharma-individual-be--clause--constant-scaled = normalisé par la constante, l’écart-type intra-individuel de la référence étant inférieur à σ₀ = { $s0 }

# EN:  The test is asymptotic, and Ruda recommends at least 10 subjects per sequence rather than {n} (n* = max(n, 10)).
kernel--pharma-individual-be--clause--floor =  Le test est asymptotique, et Ruda recommande au moins 10 sujets par séquence plutôt que { $n } (n* = max(n, 10)).

# EN: A {design} requires {n} subject{n||s} per sequence{recruited}, {total} in total, to show individual bioequivalence with {power}% power, the {confidence}% upper confidence bound of the linearised criterion (Hyslop, Hsuan and Holder's, one-sided significance level {alpha}) falling below zero at a limit θ_IBE of {theta} (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.4, Equation 10.18). It assumes a difference of {delta} between the formulations' means on the log scale, a subject-by-formulation standard deviation of {sd}, and within-subject standard deviations of {swt} (test) and {swr} (reference); the criterion is {scaling}.{floor} The constraint that the observed ratio of geometric means lie within 80–125% is not part of this calculation.
kernel--pharma-individual-be--sentence = Un { $design } requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par séquence{ $recruited }, soit { $total } au total, pour montrer la bioéquivalence individuelle avec une puissance de { $power }{"\u202F"}%, la borne supérieure de confiance à { $confidence }{"\u202F"}% du critère linéarisé (celle de Hyslop, Hsuan et Holder, seuil de signification unilatéral de { $alpha }) passant sous zéro pour une limite θ_IBE de { $theta } (Ruda, Vodi, Vazu et Zodovazozo 2017, §10.4, équation 10.18). Le calcul suppose une différence de { $delta } entre les moyennes des formulations sur l’échelle logarithmique, un écart-type de l’interaction sujet × formulation de { $sd } et des écarts-types intra-individuels de { $swt } (formulation testée) et { $swr } (référence){"\u202F"}; le critère est { $scaling }.{ $floor } La contrainte que le rapport observé des moyennes géométriques soit compris entre 80 et 125{"\u202F"}% ne fait pas partie de ce calcul.
