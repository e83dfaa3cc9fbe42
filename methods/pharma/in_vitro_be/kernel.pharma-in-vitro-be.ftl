## kernel.pharma-in-vitro-be: an in vitro bioequivalence study sized in canisters and replicate measurements by Ruda's stepwise procedure: its description, schema, refusals, derived rows, clauses and sentence.

# EN: In vitro bioequivalence — canisters and replicates
kernel--pharma-in-vitro-be--title = Bioéquivalence in vitro — flacons et mesures répétées

# EN: Sizes an in vitro bioequivalence study of a nasal aerosol or spray in the nonprofile analysis: how many canisters of each product, and how many measurements from each, for the population bioequivalence criterion's upper confidence bound to fall below zero with the target power. Ruda, Vodi and Vazu's procedure (Equation 10.23): the FDA's 30 canisters first, then more canisters or more replicates; the limit defaults to FDA 2026's.
kernel--pharma-in-vitro-be--summary = Dimensionne une étude de bioéquivalence in vitro d’un aérosol ou d’un spray nasal en analyse hors profil{"\u202F"}: combien de flacons de chaque produit, et combien de mesures sur chacun, pour que la borne supérieure de confiance du critère de bioéquivalence de population passe sous zéro avec la puissance visée. Procédure de Ruda, Vodi et Vazu (équation 10.23){"\u202F"}: d’abord les 30 flacons de la FDA, puis davantage de flacons ou de mesures répétées{"\u202F"}; la limite par défaut est celle de la FDA 2026.

# EN: in vitro bioequivalence | in-vitro bioequivalence | nasal spray | nasal aerosol | metered-dose inhaler | canisters | nonprofile analysis | spray content uniformity | population bioequivalence | PBE
kernel--pharma-in-vitro-be--synonyms = bioéquivalence in vitro | bioéquivalence in-vitro | spray nasal | aérosol nasal | aérosol doseur | flacons | analyse hors profil | uniformité de la dose délivrée | bioéquivalence de population | PBE

# EN: Significance level (alpha, one-sided)
kernel--pharma-in-vitro-be--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of the test that the products are not equivalent: equivalence is claimed when the upper confidence bound of the linearised criterion falls below zero, so 0.05 asks for a 95% upper confidence bound. The test is one-sided by construction — a bound is cleared or not — and 0.05 is a one-sided 5% level, as Ruda prints it, not a two-sided level to be halved.
kernel--pharma-in-vitro-be--param--alpha--help = Le seuil du test de l’hypothèse de non-équivalence des produits{"\u202F"}: l’équivalence est conclue lorsque la borne supérieure de confiance du critère linéarisé passe sous zéro, si bien que 0,05 demande une borne supérieure de confiance à 95{"\u202F"}%. Le test est unilatéral par construction — une borne est franchie ou ne l’est pas — et 0,05 est un seuil unilatéral de 5{"\u202F"}%, tel que Ruda l’imprime, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-in-vitro-be--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-in-vitro-be--param--alpha--expert = α (risque de première espèce)

# EN: How to add measurements beyond the minimum
kernel--pharma-in-vitro-be--param--procedure--label = Comment ajouter des mesures au-delà du minimum

# EN: When the minimum of canisters with one measurement each is not enough: test more canisters (Ruda's Steps 2 and 3, advantageous when the total number of measurements is fixed), or take replicate measurements from the minimum of canisters (Step 2′, where replicates are much cheaper than canisters).
kernel--pharma-in-vitro-be--param--procedure--help = Lorsque le minimum de flacons, avec une mesure chacun, ne suffit pas{"\u202F"}: tester davantage de flacons (étapes 2 et 3 de Ruda, avantageuses lorsque le nombre total de mesures est fixé), ou répéter les mesures sur le minimum de flacons (étape 2′, lorsque les mesures répétées coûtent bien moins cher que les flacons).

# EN: More canisters, then replicates (Steps 1–3)
kernel--pharma-in-vitro-be--param--procedure--option--more_canisters--label = Davantage de flacons, puis des mesures répétées (étapes 1 à 3)

# EN: One measurement per canister and the fewest canisters that suffice; beyond the most canisters available, replicates from that many.
kernel--pharma-in-vitro-be--param--procedure--option--more_canisters--help = Une mesure par flacon et le plus petit nombre de flacons qui suffit{"\u202F"}; au-delà du nombre maximal de flacons disponibles, des mesures répétées sur ce nombre.

# EN: Replicates from the minimum of canisters (Steps 1 and 2′)
kernel--pharma-in-vitro-be--param--procedure--option--more_replicates--label = Mesures répétées sur le minimum de flacons (étapes 1 et 2′)

# EN: The minimum of canisters, with the fewest replicate measurements from each that suffice.
kernel--pharma-in-vitro-be--param--procedure--option--more_replicates--help = Le minimum de flacons, avec le plus petit nombre de mesures répétées sur chacun qui suffit.

# EN: Minimum canisters of each product
kernel--pharma-in-vitro-be--param--minimum_canisters--label = Nombre minimal de flacons de chaque produit

# EN: The fewest canisters (or bottles) of each product the study tests. The FDA requires at least 30 for the test's level to be close to its nominal 5% (Ruda §10.5); the design starts here (Step 1).
kernel--pharma-in-vitro-be--param--minimum_canisters--help = Le plus petit nombre de flacons de chaque produit que l’étude teste. La FDA en exige au moins 30 pour que le seuil du test soit proche de sa valeur nominale de 5{"\u202F"}% (Ruda §10.5){"\u202F"}; le plan part de là (étape 1).

# EN: Most canisters available of each product (m⁺)
kernel--pharma-in-vitro-be--param--maximum_canisters--label = Nombre maximal de flacons disponibles de chaque produit (m⁺)

# EN: Optional. The largest number of canisters the study can test; when more would be needed, the procedure favouring canisters takes this many and adds replicate measurements instead (Ruda's Step 3). Leave empty for no limit.
kernel--pharma-in-vitro-be--param--maximum_canisters--help = Facultatif. Le plus grand nombre de flacons que l’étude peut tester{"\u202F"}; s’il en fallait davantage, la procédure qui privilégie les flacons retient ce nombre et ajoute plutôt des mesures répétées (étape 3 de Ruda). Laisser vide pour ne fixer aucune limite.

# EN: Difference of the formulation means (log scale)
kernel--pharma-in-vitro-be--param--mean_difference--label = Différence des moyennes des formulations (échelle logarithmique)

# EN: The assumed true difference between the test and reference means of the log-transformed response, δ — the logarithm of the ratio of geometric means: 0 for identical products, ln 1.05 = 0.0488 for a test product 5% higher. Every aggregate criterion counts it squared, so its sign does not matter.
kernel--pharma-in-vitro-be--param--mean_difference--help = La différence vraie supposée entre les moyennes de la réponse log-transformée sous la formulation testée et sous la référence, δ — le logarithme du rapport des moyennes géométriques{"\u202F"}: 0 pour des produits identiques, ln 1,05 = 0,0488 pour un produit testé supérieur de 5{"\u202F"}%. Tout critère agrégé la compte au carré, si bien que son signe est sans importance.

# EN: δ (mean difference, log scale)
kernel--pharma-in-vitro-be--param--mean_difference--expert = δ (différence des moyennes, échelle logarithmique)

# EN: Between-canister SD, test product
kernel--pharma-in-vitro-be--param--sd_between_test--label = Écart-type inter-flacons, produit testé

# EN: σ_BT: the standard deviation between canisters of the test product's true values, on the scale of analysis. Zero when canisters do not differ.
kernel--pharma-in-vitro-be--param--sd_between_test--help = σ_BT{"\u202F"}: l’écart-type entre flacons des valeurs vraies du produit testé, sur l’échelle d’analyse. Nul lorsque les flacons ne diffèrent pas.

# EN: Ruda's Table 10.4 spans 0 to 0.5
kernel--pharma-in-vitro-be--param--sd_between_test--typical = la table 10.4 de Ruda va de 0 à 0,5

# EN: σ_BT
kernel--pharma-in-vitro-be--param--sd_between_test--expert = σ_BT

# EN: Between-canister SD, reference product
kernel--pharma-in-vitro-be--param--sd_between_reference--label = Écart-type inter-flacons, produit de référence

# EN: σ_BR: the same for the reference product.
kernel--pharma-in-vitro-be--param--sd_between_reference--help = σ_BR{"\u202F"}: la même grandeur pour le produit de référence.

# EN: Ruda's Table 10.4 spans 0 to 0.5
kernel--pharma-in-vitro-be--param--sd_between_reference--typical = la table 10.4 de Ruda va de 0 à 0,5

# EN: σ_BR
kernel--pharma-in-vitro-be--param--sd_between_reference--expert = σ_BR

# EN: Within-canister SD, test product
kernel--pharma-in-vitro-be--param--sd_within_test--label = Écart-type intra-flacon, produit testé

# EN: σ_WT: the standard deviation of repeated measurements of one canister of the test product — the measurement error. With one measurement per canister it adds to σ²_BT and only the total matters.
kernel--pharma-in-vitro-be--param--sd_within_test--help = σ_WT{"\u202F"}: l’écart-type des mesures répétées d’un même flacon du produit testé — l’erreur de mesure. Avec une seule mesure par flacon, il s’ajoute à σ²_BT et seul le total compte.

# EN: Ruda's Table 10.4 uses 0.25 and 0.5
kernel--pharma-in-vitro-be--param--sd_within_test--typical = la table 10.4 de Ruda utilise 0,25 et 0,5

# EN: σ_WT
kernel--pharma-in-vitro-be--param--sd_within_test--expert = σ_WT

# EN: Within-canister SD, reference product
kernel--pharma-in-vitro-be--param--sd_within_reference--label = Écart-type intra-flacon, produit de référence

# EN: σ_WR: the same for the reference product.
kernel--pharma-in-vitro-be--param--sd_within_reference--help = σ_WR{"\u202F"}: la même grandeur pour le produit de référence.

# EN: Ruda's Table 10.4 uses 0.25 and 0.5
kernel--pharma-in-vitro-be--param--sd_within_reference--typical = la table 10.4 de Ruda utilise 0,25 et 0,5

# EN: σ_WR
kernel--pharma-in-vitro-be--param--sd_within_reference--expert = σ_WR

# EN: In vitro bioequivalence limit (θ_BE)
kernel--pharma-in-vitro-be--param--theta_be--label = Limite de bioéquivalence in vitro (θ_BE)

# EN: The largest acceptable value of the population bioequivalence criterion θ = (δ² + σ²_T − σ²_R) / max(σ₀², σ²_R). FDA 2026 sets it at ((ln 1.11)² + 0.01)/0.1² = 2.0891 for in vitro studies. Ruda's Table 10.4 was computed at a limit near 1.125, which is 2(1.25² − 1), the limit with no variance allowance; enter that to reproduce it.
kernel--pharma-in-vitro-be--param--theta_be--help = La plus grande valeur acceptable du critère de bioéquivalence de population θ = (δ² + σ²_T − σ²_R) / max(σ₀², σ²_R). La FDA 2026 la fixe à ((ln 1,11)² + 0,01)/0,1² = 2,0891 pour les études in vitro. La table 10.4 de Ruda a été calculée à une limite voisine de 1,125, soit 2(1,25² − 1), la limite sans marge pour la variance{"\u202F"}; saisir cette valeur pour la retrouver.

# EN: θ_BE
kernel--pharma-in-vitro-be--param--theta_be--expert = θ_BE

# EN: Scaling constant σ₀
kernel--pharma-in-vitro-be--param--sigma_0--label = Constante de normalisation σ₀

# EN: The regulatory constant that decides the scaling: when the reference's total SD is at least σ₀ the criterion is scaled by the reference's variance, otherwise by σ₀². FDA 2026 sets 0.1 for in vitro studies.
kernel--pharma-in-vitro-be--param--sigma_0--help = La constante réglementaire qui décide de la normalisation{"\u202F"}: lorsque l’écart-type total de la référence atteint au moins σ₀, le critère est normalisé par la variance de la référence, sinon par σ₀². La FDA 2026 la fixe à 0,1 pour les études in vitro.

# EN: σ₀
kernel--pharma-in-vitro-be--param--sigma_0--expert = σ₀

# EN: Canisters of each product (m)
kernel--pharma-in-vitro-be--axis--canisters_per_product--label = Flacons de chaque produit (m)

# EN: Canisters (or bottles) tested of each product, the same number for both. Chosen with the replicates when solving for the design; enter both to evaluate a design's power.
kernel--pharma-in-vitro-be--axis--canisters_per_product--help = Flacons testés de chaque produit, en même nombre pour les deux. Choisis avec les mesures répétées lorsque le plan est calculé{"\u202F"}; saisir les deux pour évaluer la puissance d’un plan.

# EN: Measurements per canister (n)
kernel--pharma-in-vitro-be--axis--replicates_per_canister--label = Mesures par flacon (n)

# EN: Replicate measurements from each canister, the same for both products; 1 is no replicates. Chosen with the canisters when solving for the design.
kernel--pharma-in-vitro-be--axis--replicates_per_canister--help = Mesures répétées sur chaque flacon, en même nombre pour les deux produits{"\u202F"}; 1 signifie aucune répétition. Choisies avec les flacons lorsque le plan est calculé.

# EN: The mean difference is something in vitro bioequivalence tolerates, not an effect it detects: the power falls as the difference moves away from zero, so there is no smallest detectable difference to solve for. Solve for the size at the difference you expect instead.
kernel--pharma-in-vitro-be--target--detectable_effect--reason = La différence des moyennes est ce que la bioéquivalence in vitro tolère, non un effet qu’elle détecte{"\u202F"}: la puissance baisse à mesure que la différence s’éloigne de zéro, si bien qu’il n’existe pas de plus petite différence détectable à calculer. Calculer plutôt l’effectif à la différence attendue.

# EN: The criterion is tested by a one-sided upper confidence bound on an aggregate of a mean difference and variances, not by an interval for one effect, so there is no interval width to size to.
kernel--pharma-in-vitro-be--target--precision--reason = Le critère est testé par une borne supérieure de confiance unilatérale d’un agrégat d’une différence de moyennes et de variances, non par un intervalle pour un effet unique{"\u202F"}; il n’y a donc pas de largeur d’intervalle sur laquelle dimensionner.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--pharma-in-vitro-be--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: An in vitro study has no follow-up: each canister is measured once or a few times, and no part of the criterion depends on calendar time.
kernel--pharma-in-vitro-be--target--duration--reason = Une étude in vitro n’a pas de suivi{"\u202F"}: chaque flacon est mesuré une fois ou quelques fois, et aucune partie du critère ne dépend du temps calendaire.

# EN: the values entered do not meet the in vitro bioequivalence criterion (the linearised criterion ζ is {zeta}, and only a negative ζ is bioequivalent), so no number of canisters or replicates can show it. Check the difference of means, the variances and the limit θ_BE
kernel--pharma-in-vitro-be--refusal--not-equivalent = les valeurs saisies ne satisfont pas au critère de bioéquivalence in vitro (le critère linéarisé ζ vaut { $zeta }, et seul un ζ négatif est bioéquivalent), si bien qu’aucun nombre de flacons ou de mesures répétées ne peut la montrer. Vérifiez la différence des moyennes, les variances et la limite θ_BE

# EN: a between-canister variance needs at least two canisters of each product
kernel--pharma-in-vitro-be--refusal--canisters_per_product = une variance inter-flacons demande au moins deux flacons de chaque produit

# EN: each canister is measured at least once
kernel--pharma-in-vitro-be--refusal--replicates_per_canister = chaque flacon est mesuré au moins une fois

# EN: with {m} canister{m||s} and {n} measurement{n||s} from each the criterion of Equation 10.23 does not certify even a 50% power, and the power it reports starts there: the design is far too small for these values
kernel--pharma-in-vitro-be--refusal--below-half = avec { $m } { $m ->
        [one] flacon
       *[other] flacons
    } et { $n } { $n ->
        [one] mesure
       *[other] mesures
    } sur chacun, le critère de l’équation 10.23 ne garantit même pas une puissance de 50{"\u202F"}%, seuil à partir duquel il rend une puissance{"\u202F"}: le plan est bien trop petit pour ces valeurs

# EN: the criterion sizes a design for a power above 50% and below 100%
kernel--pharma-in-vitro-be--refusal--power_target = le critère dimensionne un plan pour une puissance supérieure à 50{"\u202F"}% et inférieure à 100{"\u202F"}%

# EN: the most canisters available ({mp}) is below the minimum the design starts from ({m0})
kernel--pharma-in-vitro-be--refusal--maximum_canisters = le nombre maximal de flacons disponibles ({ $mp }) est inférieur au minimum dont part le plan ({ $m0 })

# EN: no number of canisters up to {cap} meets Equation 10.23: the criterion ζ = {zeta} is too close to zero for the variances entered
kernel--pharma-in-vitro-be--refusal--canisters = aucun nombre de flacons jusqu’à { $cap } ne satisfait à l’équation 10.23{"\u202F"}: le critère ζ = { $zeta } est trop proche de zéro pour les variances saisies

# EN: replicate measurements from {m} canister{m||s} cannot meet Equation 10.23 at any number up to {cap}: replicates shrink only the within-canister variability, and the between-canister variability left at {m} canister{m||s} is too large. Test more canisters
kernel--pharma-in-vitro-be--refusal--replicates = des mesures répétées sur { $m } { $m ->
        [one] flacon
       *[other] flacons
    } ne peuvent satisfaire à l’équation 10.23 pour aucun nombre jusqu’à { $cap }{"\u202F"}: les répétitions ne réduisent que la variabilité intra-flacon, et la variabilité inter-flacons qui subsiste à { $m } { $m ->
        [one] flacon
       *[other] flacons
    } est trop grande. Tester davantage de flacons

# EN: Linearised criterion ζ at the assumed values (negative means bioequivalent)
kernel--pharma-in-vitro-be--derived--zeta = Critère linéarisé ζ aux valeurs supposées (négatif signifie bioéquivalent)

# EN: Criterion θ at the assumed values, to compare with the limit θ_BE
kernel--pharma-in-vitro-be--derived--theta_at_values = Critère θ aux valeurs supposées, à comparer à la limite θ_BE

# EN: Total variance of the test product, σ²_BT + σ²_WT
kernel--pharma-in-vitro-be--derived--var_total_test = Variance totale du produit testé, σ²_BT + σ²_WT

# EN: Total variance of the reference product, σ²_BR + σ²_WR
kernel--pharma-in-vitro-be--derived--var_total_reference = Variance totale du produit de référence, σ²_BR + σ²_WR

# EN: Measurements of each product (m × n)
kernel--pharma-in-vitro-be--derived--measurements_per_product = Mesures de chaque produit (m × n)

# EN: one measurement from each
kernel--pharma-in-vitro-be--clause--one-measurement = une mesure sur chacun

# EN: {n} replicate measurement{n||s} from each
kernel--pharma-in-vitro-be--clause--replicates = { $n } { $n ->
        [one] mesure répétée
       *[other] mesures répétées
    } sur chacun

# EN: reference-scaled, the reference's total standard deviation being at least σ₀ = {s0}
kernel--pharma-in-vitro-be--clause--reference-scaled = normalisé par la référence, l’écart-type total de la référence atteignant au moins σ₀ = { $s0 }

# EN: constant-scaled, the reference's total standard deviation being below σ₀ = {s0}
kernel--pharma-in-vitro-be--clause--constant-scaled = normalisé par la constante, l’écart-type total de la référence étant inférieur à σ₀ = { $s0 }

# EN:  The design follows Ruda's procedure favouring replicates: {m0} canister{m0||s} with one measurement each, and replicate measurements from them if those do not suffice.
kernel--pharma-in-vitro-be--clause--procedure--more_replicates =  Le plan suit la procédure de Ruda qui privilégie les mesures répétées{"\u202F"}: { $m0 } { $m0 ->
        [one] flacon
       *[other] flacons
    } avec une mesure chacun, et des mesures répétées sur ces flacons si cela ne suffit pas.

# EN:  The design follows Ruda's procedure favouring canisters: {m0} canister{m0||s} with one measurement each, more canisters if those do not suffice, and replicate measurements only beyond the most canisters available.
kernel--pharma-in-vitro-be--clause--procedure--more_canisters =  Le plan suit la procédure de Ruda qui privilégie les flacons{"\u202F"}: { $m0 } { $m0 ->
        [one] flacon
       *[other] flacons
    } avec une mesure chacun, davantage de flacons si cela ne suffit pas, et des mesures répétées seulement au-delà du nombre maximal de flacons disponibles.

# EN: With {m} canister{m||s} of each product and {measurements}, the {confidence}% upper confidence bound of the population bioequivalence criterion (one-sided significance level {alpha}) falls below zero at a limit θ_BE of {theta} with {power}% power, showing in vitro bioequivalence in the nonprofile analysis (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.5, Equation 10.23). It assumes a difference of {delta} between the products' means, between-canister standard deviations of {sbt} (test) and {sbr} (reference), and within-canister standard deviations of {swt} (test) and {swr} (reference); the criterion is {scaling}.{procedure} The constraint that the observed ratio of geometric means lie within 90–110% is not part of this calculation.
kernel--pharma-in-vitro-be--sentence = Avec { $m } { $m ->
        [one] flacon
       *[other] flacons
    } de chaque produit et { $measurements }, la borne supérieure de confiance à { $confidence }{"\u202F"}% du critère de bioéquivalence de population (seuil de signification unilatéral de { $alpha }) passe sous zéro pour une limite θ_BE de { $theta } avec une puissance de { $power }{"\u202F"}%, ce qui montre la bioéquivalence in vitro en analyse hors profil (Ruda, Vodi, Vazu et Zodovazozo 2017, §10.5, équation 10.23). Le calcul suppose une différence de { $delta } entre les moyennes des produits, des écarts-types inter-flacons de { $sbt } (produit testé) et { $sbr } (référence), et des écarts-types intra-flacon de { $swt } (produit testé) et { $swr } (référence){"\u202F"}; le critère est { $scaling }.{ $procedure } La contrainte que le rapport observé des moyennes géométriques soit compris entre 90 et 110{"\u202F"}% ne fait pas partie de ce calcul.
