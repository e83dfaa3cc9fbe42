## kernel.pharma-biosimilar-analytical: the Tier 1 equivalence test of a biosimilar's quality attribute in lots: its description, schema, refusal, ceiling, derived rows and sentence.

# EN: Analytical similarity — Tier 1 equivalence test (biosimilar)
kernel--pharma-biosimilar-analytical--title = Similarité analytique — test d’équivalence de niveau 1 (biosimilaire)

# EN: Sizes FDA's Tier 1 equivalence test of a critical quality attribute…
kernel--pharma-biosimilar-analytical--summary = Dimensionne le test d’équivalence de niveau 1 de la FDA pour un attribut qualité critique{"\u202F"}: des lots d’un biosimilaire proposé contre des lots du produit de référence, deux tests t unilatéraux dans un critère d’acceptation d’équivalence égal à un multiple de l’écart-type des lots de référence (1,5 σR selon la recommandation de la FDA), la puissance étant calculée par défaut pour une vraie différence de σR/8. Résout pour le nombre de lots testés, la puissance ou le critère d’acceptation le plus étroit que les lots permettent d’atteindre.

# EN: biosimilar | biosimilarity | analytical similarity | Tier 1 | equivalence acceptance criterion | EAC | critical quality attribute | CQA | reference lots | follow-on biologic | TOST
kernel--pharma-biosimilar-analytical--synonyms = biosimilaire | biosimilarité | similarité analytique | niveau 1 | critère d’acceptation d’équivalence | EAC | attribut qualité critique | CQA | lots de référence | biologique de suivi | TOST

# EN: Significance level (alpha, one-sided)
kernel--pharma-biosimilar-analytical--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of each of the two one-sided t tests…
kernel--pharma-biosimilar-analytical--param--alpha--help = Le seuil de chacun des deux tests t unilatéraux, de sorte que la similarité est conclue lorsque l’intervalle de confiance à 1 − 2α de la différence est contenu dans le critère d’acceptation. Le test de niveau 1 de la FDA utilise 0,05 — un intervalle à 90{"\u202F"}% —, comme le §10.6 de Ruda{"\u202F"}; l’exemple de PASS utilise 0,025. C’est un seuil unilatéral, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-biosimilar-analytical--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-biosimilar-analytical--param--alpha--expert = α (risque de première espèce)

# EN: Standard deviation of the reference product (σR)
kernel--pharma-biosimilar-analytical--param--sd_reference--label = Écart-type du produit de référence (σR)

# EN: The lot-to-lot standard deviation of the quality attribute in the reference product…
kernel--pharma-biosimilar-analytical--param--sd_reference--help = L’écart-type inter-lots de l’attribut qualité dans le produit de référence, estimé à partir des lots de référence (une valeur par lot). La FDA rapporte le critère d’acceptation et la différence supposée à cet écart-type, et le produit testé est supposé aussi variable (σT = σR).

# EN: σ_R (reference lot-to-lot SD)
kernel--pharma-biosimilar-analytical--param--sd_reference--expert = σ_R (écart-type inter-lots de la référence)

# EN: Reference lots per test lot (nR / nT)
kernel--pharma-biosimilar-analytical--param--reference_lots_per_test_lot--label = Lots de référence par lot testé (nR / nT)

# EN: How many reference-product lots are tested for each lot of the proposed biosimilar…
kernel--pharma-biosimilar-analytical--param--reference_lots_per_test_lot--help = Le nombre de lots du produit de référence testés pour chaque lot du biosimilaire proposé{"\u202F"}: 1 pour des effectifs égaux, 1,5 pour la règle de Dong, Tsong et Vazu que discute le §10.6.2 de Ruda. Ruda écrit l’inverse, k = nT / nR.

# EN: reference lots are usually at least as many
kernel--pharma-biosimilar-analytical--param--reference_lots_per_test_lot--typical = les lots de référence sont en général au moins aussi nombreux

# EN: n_R / n_T (= 1/k)
kernel--pharma-biosimilar-analytical--param--reference_lots_per_test_lot--expert = n_R / n_T (= 1/k)

# EN: True difference, in reference standard deviations (r)
kernel--pharma-biosimilar-analytical--param--difference_multiple--label = Vraie différence, en écarts-types de la référence (r)

# EN: The difference between the test and reference means at which the power is computed, as a multiple of σR…
kernel--pharma-biosimilar-analytical--param--difference_multiple--help = La différence entre les moyennes du produit testé et du produit de référence à laquelle la puissance est calculée, en multiple de σR. La FDA évalue la puissance à σR/8, soit 0,125.

# EN: FDA: 1/8
kernel--pharma-biosimilar-analytical--param--difference_multiple--typical = FDA{"\u202F"}: 1/8

# EN: r = (μ_T − μ_R) / σ_R
kernel--pharma-biosimilar-analytical--param--difference_multiple--expert = r = (μ_T − μ_R) / σ_R

# EN: True difference in means (test − reference)
kernel--pharma-biosimilar-analytical--param--difference--label = Vraie différence des moyennes (testé − référence)

# EN: The difference μT − μR at which the power is computed, in the units of the quality attribute.
kernel--pharma-biosimilar-analytical--param--difference--help = La différence μT − μR à laquelle la puissance est calculée, dans les unités de l’attribut qualité.

# EN: μ_T − μ_R (true difference)
kernel--pharma-biosimilar-analytical--param--difference--expert = μ_T − μ_R (vraie différence)

# EN: Equivalence acceptance criterion, in reference standard deviations (c)
kernel--pharma-biosimilar-analytical--param--eac_multiple--label = Critère d’acceptation d’équivalence, en écarts-types de la référence (c)

# EN: The margin δ = c σR…
kernel--pharma-biosimilar-analytical--param--eac_multiple--help = La marge δ = c σR{"\u202F"}: la similarité est conclue lorsque la différence des moyennes est démontrée comprise dans ±c σR. La FDA recommande c = 1,5.

# EN: FDA: 1.5
kernel--pharma-biosimilar-analytical--param--eac_multiple--typical = FDA{"\u202F"}: 1,5

# EN: c = EAC / σ_R
kernel--pharma-biosimilar-analytical--param--eac_multiple--expert = c = EAC / σ_R

# EN: Equivalence acceptance criterion (δ)
kernel--pharma-biosimilar-analytical--param--eac--label = Critère d’acceptation d’équivalence (δ)

# EN: The margin itself, in the units of the quality attribute…
kernel--pharma-biosimilar-analytical--param--eac--help = La marge elle-même, dans les unités de l’attribut qualité{"\u202F"}: la similarité est conclue lorsque la différence des moyennes est démontrée comprise dans ±δ.

# EN: δ = EAC (equivalence acceptance criterion)
kernel--pharma-biosimilar-analytical--param--eac--expert = δ = EAC (critère d’acceptation d’équivalence)

# EN: True difference
kernel--pharma-biosimilar-analytical--group--difference--label = Vraie différence

# EN: How far apart the test and reference means are assumed to be.
kernel--pharma-biosimilar-analytical--group--difference--help = L’écart supposé entre les moyennes du produit testé et du produit de référence.

# EN: Multiple of σR
kernel--pharma-biosimilar-analytical--group--difference--variant--multiple--label = Multiple de σR

# EN: FDA's convention: the difference as a fraction of the reference standard deviation.
kernel--pharma-biosimilar-analytical--group--difference--variant--multiple--help = La convention de la FDA{"\u202F"}: la différence en fraction de l’écart-type de la référence.

# EN: In the attribute's units
kernel--pharma-biosimilar-analytical--group--difference--variant--absolute--label = Dans les unités de l’attribut

# EN: The difference itself.
kernel--pharma-biosimilar-analytical--group--difference--variant--absolute--help = La différence elle-même.

# EN: Equivalence acceptance criterion
kernel--pharma-biosimilar-analytical--group--eac--label = Critère d’acceptation d’équivalence

# EN: The similarity margin, symmetric about no difference.
kernel--pharma-biosimilar-analytical--group--eac--help = La marge de similarité, symétrique autour de l’absence de différence.

# EN: Multiple of σR
kernel--pharma-biosimilar-analytical--group--eac--variant--multiple--label = Multiple de σR

# EN: FDA's convention: EAC = c σR.
kernel--pharma-biosimilar-analytical--group--eac--variant--multiple--help = La convention de la FDA{"\u202F"}: EAC = c σR.

# EN: In the attribute's units
kernel--pharma-biosimilar-analytical--group--eac--variant--absolute--label = Dans les unités de l’attribut

# EN: The margin itself.
kernel--pharma-biosimilar-analytical--group--eac--variant--absolute--help = La marge elle-même.

# EN: Test-product lots (proposed biosimilar)
kernel--pharma-biosimilar-analytical--axis--test_lots--label = Lots du produit testé (biosimilaire proposé)

# EN: Lots of the proposed biosimilar, one value of the quality attribute per lot…
kernel--pharma-biosimilar-analytical--axis--test_lots--help = Les lots du biosimilaire proposé, une valeur de l’attribut qualité par lot{"\u202F"}; les lots de référence s’en déduisent par le rapport. Dans une comparaison clinique de biosimilarité, les unités sont des participants et le calcul est le même.

# EN: The equivalence test is a confidence interval held inside a margin…
kernel--pharma-biosimilar-analytical--target--precision--reason = Le test d’équivalence est un intervalle de confiance contenu dans une marge{"\u202F"}; dimensionner cet intervalle pour une largeur sans la marge est une autre question, et aucune source disponible ne la traite pour la similarité analytique.

# EN: Assurance requires a prior distribution on the difference…
kernel--pharma-biosimilar-analytical--target--assurance--reason = L’assurance requiert une distribution a priori sur la différence{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: Lots are tested once; there is no follow-up time in the design.
kernel--pharma-biosimilar-analytical--target--duration--reason = Les lots sont testés une seule fois{"\u202F"}; le plan ne comporte aucune durée de suivi.

# EN: the test and reference lots together must leave at least one degree of freedom for the pooled variance
kernel--pharma-biosimilar-analytical--refusal--test_lots = les lots testés et les lots de référence réunis doivent laisser au moins un degré de liberté pour la variance commune

# EN: the assumed true difference, {delta}, is not inside the equivalence acceptance criterion of ±{eac}…
kernel--pharma-biosimilar-analytical--ceiling--test_lots = la vraie différence supposée, { $delta }, n’est pas comprise dans le critère d’acceptation d’équivalence de ±{ $eac }{"\u202F"}: la similarité est alors fausse, et aucun nombre de lots ne la montre plus souvent qu’au seuil de signification. Il faut une différence supposée plus petite ou un critère plus large

# EN: Reference-product lots (implied by the ratio)
kernel--pharma-biosimilar-analytical--derived--reference_lots = Lots du produit de référence (déduits du rapport)

# EN: Lots tested in all
kernel--pharma-biosimilar-analytical--derived--lots_total = Lots testés au total

# EN: Degrees of freedom of the pooled variance
kernel--pharma-biosimilar-analytical--derived--df_residual = Degrés de liberté de la variance commune

# EN: Critical value of each one-sided t test
kernel--pharma-biosimilar-analytical--derived--t_critical_value = Valeur critique de chaque test t unilatéral

# EN: Comparing {test} lot{test||s} of the proposed biosimilar with {reference} lot{reference||s} of the reference product, …
kernel--pharma-biosimilar-analytical--sentence = En comparant { $test } { $test ->
        [one] lot
       *[other] lots
    } du biosimilaire proposé à { $reference } { $reference ->
        [one] lot
       *[other] lots
    } du produit de référence, les deux tests t unilatéraux du test d’équivalence de niveau 1, chacun au seuil unilatéral de { $alpha }, ont une puissance de { $power }{"\u202F"}% pour conclure à la similarité analytique dans un critère d’acceptation d’équivalence de ±{ $eac } ({ $c } écarts-types de la référence) lorsque la vraie différence des moyennes vaut { $delta } ({ $r } écarts-types de la référence), l’écart-type inter-lots du produit de référence étant de { $sd } et le produit testé supposé aussi variable (Ruda, Vodi, Vazu et Zodovazozo 2017, §10.6{"\u202F"}; PASS, chapitre 685).
