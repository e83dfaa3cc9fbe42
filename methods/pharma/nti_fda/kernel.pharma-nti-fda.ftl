## kernel.pharma-nti-fda: the FDA's bioequivalence rule for narrow-therapeutic-index drugs on a simulated four-period full replicate: its description, schema, refusal, derived values and sentence.

# EN: Reference-scaled average bioequivalence — FDA, narrow therapeutic index drugs
kernel--pharma-nti-fda--title = Bioéquivalence moyenne ajustée à la référence — FDA, médicaments à marge thérapeutique étroite

# EN: Sizes a four-period full replicate crossover (TRTR | RTRT) to show bioequivalence of a narrow-therapeutic-index drug under the FDA's rule: Howe's 95% upper bound of the reference-scaled criterion with σ_W0 = 0.10 and Δ = 1.11111, the 90% interval of the ratio within 80–125%, and the upper 90% limit of σ_WT/σ_WR at most 2.5. The power is simulated.
kernel--pharma-nti-fda--summary = Dimensionne un essai croisé entièrement répliqué à quatre périodes (TRTR | RTRT) destiné à montrer la bioéquivalence d’un médicament à marge thérapeutique étroite selon la règle de la FDA{"\u202F"}: la borne supérieure à 95{"\u202F"}% de Howe du critère ajusté à la référence avec σ_W0 = 0,10 et Δ = 1,11111, l’intervalle à 90{"\u202F"}% du rapport dans 80–125{"\u202F"}%, et la limite supérieure à 90{"\u202F"}% de σ_WT/σ_WR au plus égale à 2,5. La puissance est simulée.

# EN: narrow therapeutic index | NTI | NTID | critical dose drug | reference-scaled average bioequivalence | RSABE | warfarin | tacrolimus | bioequivalence | full replicate | TRTR RTRT | variability comparison | FDA
kernel--pharma-nti-fda--synonyms = marge thérapeutique étroite | NTI | NTID | médicament à dose critique | bioéquivalence moyenne ajustée à la référence | RSABE | warfarine | tacrolimus | bioéquivalence | plan entièrement répliqué | TRTR RTRT | comparaison des variabilités | FDA

# EN: The level of every test the criterion makes, one-sided by construction: 0.05 asks for a 95% upper confidence bound on the scaled criterion, a 90% confidence interval for the ratio (two one-sided 5% tests) and a 90% interval for the ratio of within-subject SDs, as the regulators' rules do. It is not a two-sided level to be halved.
kernel--pharma-nti-fda--param--alpha--help = Le seuil de chacun des tests du critère, unilatéral par construction{"\u202F"}: 0,05 demande une borne de confiance supérieure à 95{"\u202F"}% du critère ajusté, un intervalle de confiance à 90{"\u202F"}% du rapport (deux tests unilatéraux à 5{"\u202F"}%) et un intervalle à 90{"\u202F"}% du rapport des écarts-types intra-sujet, comme le font les règles des autorités. Ce n’est pas un seuil bilatéral à diviser par deux.

# EN: the FDA sizes at 0.95; Jiang et al. 0.95 to 1.05
kernel--pharma-nti-fda--param--mean_ratio--typical = la FDA dimensionne à 0,95{"\u202F"}; Jiang et al. de 0,95 à 1,05

# EN: narrow-therapeutic-index drugs: small to moderate
kernel--pharma-nti-fda--param--cv_reference--typical = médicaments à marge thérapeutique étroite{"\u202F"}: faible à modéré

# EN: How much more (above 1) or less (below 1) variable the test formulation is within subjects than the reference, on the log scale. The criterion compares the two: a test twice as variable rarely passes. 1 assumes them alike.
kernel--pharma-nti-fda--param--sd_ratio--help = De combien la formulation test est plus (au-dessus de 1) ou moins (au-dessous de 1) variable chez un même sujet que la référence, sur l’échelle logarithmique. Le critère compare les deux{"\u202F"}: un test deux fois plus variable passe rarement. 1 les suppose semblables.

# EN: Jiang et al. show 1 to 2.5
kernel--pharma-nti-fda--param--sd_ratio--typical = Jiang et al. montrent de 1 à 2,5

# EN: The scaled criterion's limit is θ = (ln Δ / σ_W0)²; the guidance sets σ_W0 = 0.10.
kernel--pharma-nti-fda--param--sigma_w0--help = La limite du critère ajusté est θ = (ln Δ / σ_W0)²{"\u202F"}; la recommandation fixe σ_W0 = 0,10.

# EN: Regulatory constant Δ
kernel--pharma-nti-fda--param--delta_limit--label = Constante réglementaire Δ

# EN: The upper limit for the ratio at a reference SD of σ_W0; the guidance sets Δ = 1/0.9, which its code writes 1.11111.
kernel--pharma-nti-fda--param--delta_limit--help = La limite supérieure du rapport à un écart-type de la référence égal à σ_W0{"\u202F"}; la recommandation fixe Δ = 1/0,9, que son code écrit 1,11111.

# EN: Δ
kernel--pharma-nti-fda--param--delta_limit--expert = Δ

# EN: Limit on the upper bound of σ_WT/σ_WR
kernel--pharma-nti-fda--param--sd_ratio_limit--label = Limite de la borne supérieure de σ_WT/σ_WR

# EN: The variability comparison passes when the upper limit of the 90% interval for σ_WT/σ_WR is at most this; the guidance sets 2.5. A large value, such as 100, leaves the comparison out.
kernel--pharma-nti-fda--param--sd_ratio_limit--help = La comparaison des variabilités est satisfaite lorsque la limite supérieure de l’intervalle à 90{"\u202F"}% de σ_WT/σ_WR ne dépasse pas cette valeur{"\u202F"}; la recommandation fixe 2,5. Une grande valeur, telle que 100, écarte la comparaison.

# EN: δ
kernel--pharma-nti-fda--param--sd_ratio_limit--expert = δ

# EN: the regulatory constant Δ is an upper limit for the ratio and must exceed 1; got {got}
kernel--pharma-nti-fda--refusal--delta_limit = la constante réglementaire Δ est une limite supérieure du rapport et doit dépasser 1{"\u202F"}; valeur reçue{"\u202F"}: { $got }

# EN: Scaled limit θ = (ln Δ / σ_W0)²
kernel--pharma-nti-fda--derived--theta = Limite ajustée θ = (ln Δ / σ_W0)²

# EN: Upper limit for the ratio the scaled criterion implies at the assumed reference SD, exp(ln Δ × σ_WR/σ_W0), before the 80–125% limits apply
kernel--pharma-nti-fda--derived--implied_limit_upper = Limite supérieure du rapport qu’implique le critère ajusté à l’écart-type supposé de la référence, exp(ln Δ × σ_WR/σ_W0), avant application des limites 80–125{"\u202F"}%

# EN: Reference SD (log scale) above which the 80–125% limits are the tighter: σ_W0 × ln 1.25 / ln Δ
kernel--pharma-nti-fda--derived--sd_where_limits_meet = Écart-type de la référence (échelle logarithmique) au-delà duquel les limites 80–125{"\u202F"}% sont les plus étroites{"\u202F"}: σ_W0 × ln 1,25 / ln Δ

# EN: Degrees of freedom of the contrasts and of each within-subject variance (N − 2)
kernel--pharma-nti-fda--derived--df_each = Degrés de liberté des contrastes et de chaque variance intra-sujet (N − 2)

# EN: A four-period full replicate crossover (TRTR | RTRT) requires {n} subject{n||s} in all ({split} by sequence){recruited} for a simulated power of {power}% to show bioequivalence of a narrow-therapeutic-index drug under the FDA's rule: the {conf}% upper confidence bound of (μT − μR)² − θσ²WR by Howe's approximation must not exceed zero, with θ = (ln {big_delta}/{s0})² = {theta}; the {conf2}% confidence interval of the ratio of geometric means must lie within 80.00–125.00%; and the upper limit of the {conf2}% interval for σWT/σWR must not exceed {limit}. It assumes a true ratio of geometric means of {ratio}, a reference within-subject coefficient of variation of {cv}, a test-to-reference ratio of within-subject SDs of {sdr} and a subject-by-formulation interaction SD of {sdd}. Each simulated study is analysed as the guidance's Appendix F does (FDA 2026; Jiang et al. 2015).
kernel--pharma-nti-fda--sentence = Un essai croisé entièrement répliqué à quatre périodes (TRTR | RTRT) requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } au total ({ $split } par séquence){ $recruited } pour une puissance simulée de { $power }{"\u202F"}% de montrer la bioéquivalence d’un médicament à marge thérapeutique étroite selon la règle de la FDA{"\u202F"}: la borne de confiance supérieure à { $conf }{"\u202F"}% de (μT − μR)² − θσ²WR par l’approximation de Howe ne doit pas dépasser zéro, avec θ = (ln { $big_delta }/{ $s0 })² = { $theta }{"\u202F"}; l’intervalle de confiance à { $conf2 }{"\u202F"}% du rapport des moyennes géométriques doit être compris dans 80,00–125,00{"\u202F"}%{"\u202F"}; et la limite supérieure de l’intervalle à { $conf2 }{"\u202F"}% de σWT/σWR ne doit pas dépasser { $limit }. Le calcul suppose un vrai rapport des moyennes géométriques de { $ratio }, un coefficient de variation intra-sujet de la référence de { $cv }, un rapport test sur référence des écarts-types intra-sujet de { $sdr } et un écart-type de l’interaction sujet × formulation de { $sdd }. Chaque étude simulée est analysée comme le fait l’annexe F de la recommandation (FDA 2026{"\u202F"}; Jiang et al. 2015).

# EN: Within-subject coefficient of variation, reference
kernel--pharma-nti-fda--param--cv_reference--label = Coefficient de variation intra-sujet, référence

# EN: The within-subject coefficient of variation of the untransformed exposure under the reference formulation, as a proportion: 0.30 for 30%. Converted to the log-scale SD by the exact relation sd = sqrt(ln(1 + CV^2)).
kernel--pharma-nti-fda--param--cv_reference--help = Le coefficient de variation intra-sujet de l’exposition non transformée sous la formulation de référence, en proportion{"\u202F"}: 0,30 pour 30{"\u202F"}%. Converti en écart-type sur l’échelle logarithmique par la relation exacte sd = sqrt(ln(1 + CV^2)).

# EN: Within-subject SD on the log scale, reference
kernel--pharma-nti-fda--param--sd_within_reference--label = Écart-type intra-sujet sur l’échelle logarithmique, référence

# EN: The within-subject standard deviation of the logged exposure under the reference formulation — what the criteria scale by; the coefficient of variation converts to it.
kernel--pharma-nti-fda--param--sd_within_reference--help = L’écart-type intra-sujet du logarithme de l’exposition sous la formulation de référence — ce sur quoi les critères s’ajustent{"\u202F"}; le coefficient de variation s’y convertit.

# EN: Ratio of within-subject SDs, test to reference (σ_WT/σ_WR)
kernel--pharma-nti-fda--param--sd_ratio--label = Rapport des écarts-types intra-sujet, test sur référence (σ_WT/σ_WR)

# EN: σ_WT/σ_WR
kernel--pharma-nti-fda--param--sd_ratio--expert = σ_WT/σ_WR

# EN: Subject-by-formulation interaction SD (σ_D, log scale)
kernel--pharma-nti-fda--param--sd_interaction--label = Écart-type de l’interaction sujet × formulation (σ_D, échelle logarithmique)

# EN: How much each subject's test-minus-reference difference varies from one subject to the next beyond the within-subject noise. It adds σ_D² to every contrast's variance. Leave it at zero unless a replicate study has estimated it.
kernel--pharma-nti-fda--param--sd_interaction--help = De combien la différence test moins référence varie d’un sujet à l’autre au-delà du bruit intra-sujet. Elle ajoute σ_D² à la variance de chaque contraste. La laisser à zéro à moins qu’une étude répliquée ne l’ait estimée.

# EN: σ_D
kernel--pharma-nti-fda--param--sd_interaction--expert = σ_D

# EN: Regulatory constant σ_W0
kernel--pharma-nti-fda--param--sigma_w0--label = Constante réglementaire σ_W0

# EN: σ_W0
kernel--pharma-nti-fda--param--sigma_w0--expert = σ_W0

# EN: Significance level (alpha, one-sided)
kernel--pharma-nti-fda--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-nti-fda--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-nti-fda--param--alpha--expert = α (risque de première espèce)

# EN: Ratio of geometric means (test / reference)
kernel--pharma-nti-fda--param--mean_ratio--label = Rapport des moyennes géométriques (test / référence)

# EN: The anticipated true ratio of the test formulation's geometric mean exposure to the reference's. 1 means identical formulations; a ratio away from 1 costs subjects quickly, and outside 0.80–1.25 no number of subjects suffices.
kernel--pharma-nti-fda--param--mean_ratio--help = Le vrai rapport attendu de la moyenne géométrique de l’exposition sous la formulation test à celle sous la référence. 1 signifie des formulations identiques{"\u202F"}; un rapport éloigné de 1 coûte vite des sujets, et hors de 0,80–1,25 aucun nombre de sujets ne suffit.

# EN: Percent change (test vs reference)
kernel--pharma-nti-fda--param--percent_change--label = Variation en pourcentage (test vs référence)

# EN: The same quantity read as a percentage: −10 means the test formulation gives 10% lower exposure.
kernel--pharma-nti-fda--param--percent_change--help = La même grandeur lue en pourcentage{"\u202F"}: −10 signifie que la formulation test donne une exposition inférieure de 10{"\u202F"}%.

# EN: Log ratio of geometric means
kernel--pharma-nti-fda--param--log_ratio--label = Logarithme du rapport des moyennes géométriques

# EN: The natural logarithm of the ratio, the scale the analysis works on: zero when the formulations are identical.
kernel--pharma-nti-fda--param--log_ratio--help = Le logarithme népérien du rapport, l’échelle sur laquelle travaille l’analyse{"\u202F"}: zéro lorsque les formulations sont identiques.

# EN: Effect size
kernel--pharma-nti-fda--group--effect--label = Taille d’effet

# EN: How far apart the two formulations are assumed to be, as a ratio of geometric means; the canonical form is its logarithm.
kernel--pharma-nti-fda--group--effect--help = L’écart supposé entre les deux formulations, exprimé en rapport des moyennes géométriques{"\u202F"}; la forme canonique en est le logarithme.

# EN: Ratio of means
kernel--pharma-nti-fda--group--effect--variant--ratio--label = Rapport des moyennes

# EN: How a regulator states it.
kernel--pharma-nti-fda--group--effect--variant--ratio--help = Tel que l’énonce une autorité réglementaire.

# EN: Percent change
kernel--pharma-nti-fda--group--effect--variant--percent--label = Variation en pourcentage

# EN: The same ratio read as a percentage difference.
kernel--pharma-nti-fda--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Log ratio
kernel--pharma-nti-fda--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form; use it if your source is on the log scale.
kernel--pharma-nti-fda--group--effect--variant--log_ratio--help = La forme canonique{"\u202F"}; l’utiliser si la source est sur l’échelle logarithmique.

# EN: Within-subject variability
kernel--pharma-nti-fda--group--spread--label = Variabilité intra-sujet

# EN: A coefficient of variation on the original scale or a standard deviation on the log scale, each computable from the other.
kernel--pharma-nti-fda--group--spread--help = Un coefficient de variation sur l’échelle d’origine ou un écart-type sur l’échelle logarithmique, chacun se déduisant de l’autre.

# EN: Coefficient of variation
kernel--pharma-nti-fda--group--spread--variant--cv--label = Coefficient de variation

# EN: How pharmacokinetic variability is almost always published.
kernel--pharma-nti-fda--group--spread--variant--cv--help = La forme sous laquelle la variabilité pharmacocinétique est presque toujours publiée.

# EN: SD on the log scale
kernel--pharma-nti-fda--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form, the scale the criteria work on.
kernel--pharma-nti-fda--group--spread--variant--sd_log--help = La forme canonique, l’échelle sur laquelle travaillent les critères.

# EN: Subjects in all sequences (split as evenly as possible)
kernel--pharma-nti-fda--axis--participants--label = Sujets de toutes les séquences (répartis aussi également que possible)

# EN: The power is a Monte Carlo estimate, and a simulated power is solved for the number of subjects and checked at whole numbers only; a detectable ratio would invert an estimate along a continuous effect. Solve for the subjects at the ratio you expect instead.
kernel--pharma-nti-fda--target--detectable_effect--reason = La puissance est une estimation de Monte-Carlo, et une puissance simulée se résout en nombre de sujets et ne se vérifie qu’en nombres entiers{"\u202F"}; un rapport détectable inverserait une estimation le long d’un effet continu. Résoudre plutôt en nombre de sujets au rapport attendu.

# EN: The criterion is a bound and limits that move with the reference's estimated variability, not an interval of a fixed width, so there is no width to size to.
kernel--pharma-nti-fda--target--precision--reason = Le critère est une borne et des limites qui varient avec la variabilité estimée de la référence, non un intervalle de largeur fixe{"\u202F"}: il n’y a donc aucune largeur sur laquelle dimensionner.

# EN: Assurance requires a prior distribution on the ratio; the assurance modifier is not admitted on this method yet.
kernel--pharma-nti-fda--target--assurance--reason = L’assurance requiert une loi a priori sur le rapport{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A crossover has periods, not calendar time: the washouts and the treatment periods fix the study's length by protocol, and no part of the criterion depends on it.
kernel--pharma-nti-fda--target--duration--reason = Un essai croisé a des périodes, non une durée calendaire{"\u202F"}: les périodes de sevrage et de traitement fixent la durée de l’étude par protocole, et aucune partie du critère n’en dépend.

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-nti-fda--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: the limit θ = (ln Δ / σ_W0)² overflows: σ_W0 is far too small
kernel--pharma-nti-fda--refusal--theta = la limite θ = (ln Δ / σ_W0)² dépasse la capacité du calcul{"\u202F"}: σ_W0 est bien trop petit
