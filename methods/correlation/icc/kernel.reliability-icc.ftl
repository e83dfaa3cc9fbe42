## kernel.reliability-icc: the intraclass correlation of a reliability study, tested against a reference by the exact F-test or estimated to a half-width: its description, schema, refusals, derived values and sentences.

# EN: Intraclass correlation (reliability study)
kernel--reliability-icc--title = Corrélation intraclasse (étude de fiabilité)

# EN: Sizes a reliability study — N subjects each measured K times — to test that the intraclass correlation reaches a reference value by Walter, Eliasziw and Donner's exact F-test (PASS 810), or to estimate it to a confidence-interval half-width by the Shrout–Fleiss exact-F interval (Virevi; PASS 817) or by Zou's assured-width rule for the Wald interval (PASS 829). One- or two-way ANOVA models.
kernel--reliability-icc--summary = Dimensionne une étude de fiabilité — N sujets mesurés chacun K fois — pour tester que la corrélation intraclasse atteint une valeur de référence par le test F exact de Walter, Eliasziw et Donner (PASS 810), ou pour l’estimer avec une demi-largeur d’intervalle de confiance donnée par l’intervalle F exact de Shrout et Fleiss (Virevi{"\u202F"}; PASS 817) ou par la règle de largeur garantie de Zou pour l’intervalle de Wald (PASS 829). Modèles d’ANOVA à un ou deux facteurs.

# EN: ICC | intraclass correlation | reliability | inter-rater | test-retest | repeatability | raters | agreement | Shrout and Fleiss | Zou
kernel--reliability-icc--synonyms = CCI | corrélation intraclasse | fiabilité | inter-évaluateurs | test-retest | répétabilité | évaluateurs | concordance | Shrout et Fleiss | Zou

# EN: Reference ICC (ρ₀)
kernel--reliability-icc--param--icc_null--label = CCI de référence (ρ₀)

# EN: The coefficient the study must show it exceeds: Landis and Koch's bands put 0.6 at the foot of 'substantial' and 0.8 at 'almost perfect'. It does not enter the interval.
kernel--reliability-icc--param--icc_null--help = Le coefficient que l’étude doit montrer dépassé{"\u202F"}: les classes de Landis et Koch placent 0,6 au bas de «{"\u202F"}substantiel{"\u202F"}» et 0,8 à «{"\u202F"}presque parfait{"\u202F"}». Il n’intervient pas dans l’intervalle.

# EN: Anticipated ICC (ρ₁)
kernel--reliability-icc--param--icc--label = CCI attendu (ρ₁)

# EN: The intraclass correlation the study should detect, or, under the precision target, the value the interval is planned around.
kernel--reliability-icc--param--icc--help = La corrélation intraclasse que l’étude doit détecter ou, pour l’objectif de précision, la valeur autour de laquelle l’intervalle est planifié.

# EN: Difference from the reference (ρ₁ − ρ₀)
kernel--reliability-icc--param--difference--label = Écart à la référence (ρ₁ − ρ₀)

# EN: The canonical effect, which the detectable-effect target solves.
kernel--reliability-icc--param--difference--help = L’effet canonique, celui que résout l’objectif d’effet détectable.

# EN: Observations per subject (K)
kernel--reliability-icc--param--observations_per_subject--label = Observations par sujet (K)

# EN: Raters, instruments or repeats measuring each subject. Beyond about five the gain in precision per extra observation is small; the trade against subjects is the design question Walter et al. address.
kernel--reliability-icc--param--observations_per_subject--help = Évaluateurs, instruments ou répétitions mesurant chaque sujet. Au-delà de cinq environ, le gain de précision par observation supplémentaire est faible{"\u202F"}; l’arbitrage avec le nombre de sujets est la question de plan que traitent Walter et al.

# EN: ANOVA model
kernel--reliability-icc--param--anova_model--label = Modèle d’ANOVA

# EN: One-way: each subject is rated by its own random set of raters (raters nested in subjects). Two-way: the same raters judge every subject, random or mixed; the residual loses one degree of freedom per observation.
kernel--reliability-icc--param--anova_model--help = À un facteur{"\u202F"}: chaque sujet est évalué par son propre ensemble aléatoire d’évaluateurs (évaluateurs emboîtés dans les sujets). À deux facteurs{"\u202F"}: les mêmes évaluateurs jugent tous les sujets, effets aléatoires ou mixtes{"\u202F"}; la résiduelle perd un degré de liberté par observation.

# EN: One-way random effects
kernel--reliability-icc--param--anova_model--option--one_way--label = Effets aléatoires à un facteur

# EN: PASS 810's test and PASS 817's first model.
kernel--reliability-icc--param--anova_model--option--one_way--help = Le test de PASS 810 et le premier modèle de PASS 817.

# EN: Two-way (random or mixed)
kernel--reliability-icc--param--anova_model--option--two_way--label = À deux facteurs (aléatoire ou mixte)

# EN: Shrout and Fleiss's ICC(2) and ICC(3); Virevi's table.
kernel--reliability-icc--param--anova_model--option--two_way--help = Les CCI(2) et CCI(3) de Shrout et Fleiss{"\u202F"}; la table de Virevi.

# EN: Sidedness
kernel--reliability-icc--param--tails--label = Latéralité

# EN: A reliability study asks whether the coefficient is at least the reference, so the test is one-sided (Walter et al.; PASS offers only that form). Two-sided splits alpha between the tails.
kernel--reliability-icc--param--tails--help = Une étude de fiabilité demande si le coefficient atteint au moins la référence{"\u202F"}: le test est donc unilatéral (Walter et al.{"\u202F"}; PASS ne propose que cette forme). Le bilatéral répartit alpha entre les deux queues.

# EN: One-sided
kernel--reliability-icc--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in one tail, in the direction of ρ₁ − ρ₀.
kernel--reliability-icc--param--tails--option--one_sided--help = Alpha dans une seule queue, dans le sens de ρ₁ − ρ₀.

# EN: Two-sided
kernel--reliability-icc--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split between the tails.
kernel--reliability-icc--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: Precision rule
kernel--reliability-icc--param--precision_rule--label = Critère de précision

# EN: Expected width: the exact-F interval's width at the planning coefficient (Shrout and Fleiss; Virevi). Assured width: the Wald interval's half-width falls below the target with the assurance probability (Zou 2012).
kernel--reliability-icc--param--precision_rule--help = Largeur espérée{"\u202F"}: la largeur de l’intervalle F exact au coefficient de planification (Shrout et Fleiss{"\u202F"}; Virevi). Largeur garantie{"\u202F"}: la demi-largeur de l’intervalle de Wald reste sous la cible avec la probabilité d’assurance (Zou 2012).

# EN: Expected width (exact F)
kernel--reliability-icc--param--precision_rule--option--expected_width--label = Largeur espérée (F exact)

# EN: PASS 817.
kernel--reliability-icc--param--precision_rule--option--expected_width--help = PASS 817.

# EN: Assured width (Zou)
kernel--reliability-icc--param--precision_rule--option--assured_width--label = Largeur garantie (Zou)

# EN: PASS 829.
kernel--reliability-icc--param--precision_rule--option--assured_width--help = PASS 829.

# EN: Assurance probability (1 − γ)
kernel--reliability-icc--param--assurance_probability--label = Probabilité d’assurance (1 − γ)

# EN: Under the assured-width rule, the probability that the realised half-width is no more than the target; Zou tabulates 0.8 and 0.9. Ignored otherwise.
kernel--reliability-icc--param--assurance_probability--help = Avec le critère de largeur garantie, la probabilité que la demi-largeur obtenue ne dépasse pas la cible{"\u202F"}; Zou tabule 0,8 et 0,9. Ignorée sinon.

# EN: Effect size
kernel--reliability-icc--group--effect--label = Taille de l’effet

# EN: The coefficient to detect, or its distance from the reference.
kernel--reliability-icc--group--effect--help = Le coefficient à détecter, ou son écart à la référence.

# EN: Anticipated ICC
kernel--reliability-icc--group--effect--variant--icc--label = CCI attendu

# EN: The clinical quantity.
kernel--reliability-icc--group--effect--variant--icc--help = La grandeur clinique.

# EN: Difference from the reference
kernel--reliability-icc--group--effect--variant--difference--label = Écart à la référence

# EN: ρ₁ − ρ₀, the canonical effect.
kernel--reliability-icc--group--effect--variant--difference--help = ρ₁ − ρ₀, l’effet canonique.

# EN: Subjects
kernel--reliability-icc--axis--participants--label = Sujets

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--reliability-icc--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each pair is observed once, so calendar time does not enter the power function.
kernel--reliability-icc--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque paire est observée une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: an intraclass correlation must lie in [0, 1); got {r}
kernel--reliability-icc--refusal--icc = une corrélation intraclasse doit appartenir à [0, 1[{"\u202F"}; valeur reçue{"\u202F"}: { $r }

# EN: the reference {rho0} plus the difference is {rho1}, which is not an intraclass correlation in [0, 1)
kernel--reliability-icc--refusal--difference = la référence { $rho0 } augmentée de l’écart donne { $rho1 }, qui n’est pas une corrélation intraclasse de [0, 1[

# EN: at least two observations per subject are needed
kernel--reliability-icc--refusal--observations_per_subject = il faut au moins deux observations par sujet

# EN: at least three subjects are needed for the F-test's degrees of freedom
kernel--reliability-icc--refusal--participants = il faut au moins trois sujets pour les degrés de liberté du test F

# EN: `{other}` is not one of the ANOVA models
kernel--reliability-icc--refusal--anova_model = `{ $other }` n’est pas l’un des modèles d’ANOVA proposés

# EN: `{other}` is not one of the precision rules
kernel--reliability-icc--refusal--precision_rule = `{ $other }` n’est pas l’un des critères de précision

# EN: the assurance probability must lie strictly between 0 and 1
kernel--reliability-icc--refusal--assurance_probability = la probabilité d’assurance doit être strictement comprise entre 0 et 1

# EN: Lower limit of the exact-F {level}% confidence interval at this size and the anticipated ICC
kernel--reliability-icc--derived--interval_lower = Borne inférieure de l’intervalle de confiance F exact à { $level }{"\u202F"}% à cet effectif et pour le CCI attendu

# EN: Upper limit of the same interval
kernel--reliability-icc--derived--interval_upper = Borne supérieure du même intervalle

# EN: Mean-square ratio MS_a/MS_e beyond which the reference is rejected (one-sided)
kernel--reliability-icc--derived--critical_f_ratio = Rapport des carrés moyens MS_a/MS_e au-delà duquel la référence est rejetée (unilatéral)

# EN: Probability that the Wald interval's half-width falls below the target at this size (Zou)
kernel--reliability-icc--derived--assurance_actual = Probabilité que la demi-largeur de l’intervalle de Wald reste sous la cible à cet effectif (Zou)

# EN:  ({r} recruited after dropout inflation)
kernel--reliability-icc--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-way
kernel--reliability-icc--clause--model--two_way = à deux facteurs

# EN: one-way
kernel--reliability-icc--clause--model--one_way = à un facteur

# EN: with probability {assurance} — Zou's assured width of the Wald interval
kernel--reliability-icc--clause--rule--assured = avec une probabilité de { $assurance } — la largeur garantie de Zou pour l’intervalle de Wald

# EN: — half the width of the exact-F interval ({model} model)
kernel--reliability-icc--clause--rule--expected = — la demi-largeur de l’intervalle F exact (modèle { $model })

# EN: two-sided
kernel--reliability-icc--clause--sided--two_sided = bilatéral

# EN: one-sided
kernel--reliability-icc--clause--sided--one_sided = unilatéral

# EN: A reliability study measuring each of {n} subject{n||s}{recruited} {observations} time{observations||s} estimates an intraclass correlation of about {icc} to within ±{half_width} at two-sided {level}% confidence {rule}.
kernel--reliability-icc--sentence--precision = Une étude de fiabilité mesurant { $observations } fois chacun de { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } estime une corrélation intraclasse d’environ { $icc } à ±{ $half_width } près, avec une confiance bilatérale de { $level }{"\u202F"}% { $rule }.

# EN: A reliability study measuring each of {n} subject{n||s}{recruited} {observations} time{observations||s} detects an intraclass correlation of {icc} against a reference of {reference} with {power}% power at a {sided} significance level of {alpha}, by the exact F-test of the {model} random-effects model (Walter, Eliasziw and Donner).
kernel--reliability-icc--sentence--power = Une étude de fiabilité mesurant { $observations } fois chacun de { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited } détecte une corrélation intraclasse de { $icc } face à une référence de { $reference } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test F exact du modèle à effets aléatoires { $model } (Walter, Eliasziw et Donner).
