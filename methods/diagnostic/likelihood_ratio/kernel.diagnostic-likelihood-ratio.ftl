## kernel.diagnostic-likelihood-ratio: Simel, Samsa and Matchar's design, a positive or negative likelihood ratio whose log-scale confidence interval excludes a clinically useful threshold: its description, schema, refusals, derived rows and sentence.

# EN: Likelihood ratio with a confidence bound clear of a threshold (Simel et al.)
kernel--diagnostic-likelihood-ratio--title = Rapport de vraisemblance dont la borne de confiance franchit un seuil (Simel et al.)

# EN: Sizes the diseased and non-diseased needed so that a diagnostic test's positive (or negative) likelihood ratio, estimated from its sensitivity and specificity, has a 95% confidence interval that excludes the smallest (largest) ratio that would still be clinically useful — Simel, Samsa & Matchar's design, the interval on the log scale.
kernel--diagnostic-likelihood-ratio--summary = Dimensionne les malades et les non-malades nécessaires pour que le rapport de vraisemblance positif (ou négatif) d’un test diagnostique, estimé à partir de sa sensibilité et de sa spécificité, ait un intervalle de confiance à 95{"\u202F"}% qui exclut le plus petit (le plus grand) rapport encore utile en clinique — le plan de Simel, Samsa et Matchar, l’intervalle étant construit sur l’échelle logarithmique.

# EN: likelihood ratio | LR+ | LR− | post-test probability | Simel | diagnostic test
kernel--diagnostic-likelihood-ratio--synonyms = rapport de vraisemblance | RV+ | RV− | probabilité post-test | Simel | test diagnostique

# EN: Anticipated sensitivity
kernel--diagnostic-likelihood-ratio--param--sensitivity--label = Sensibilité attendue

# EN: The test's sensitivity, from pilot data or the literature.
kernel--diagnostic-likelihood-ratio--param--sensitivity--help = La sensibilité du test, d’après une étude pilote ou la littérature.

# EN: Anticipated specificity
kernel--diagnostic-likelihood-ratio--param--specificity--label = Spécificité attendue

# EN: The test's specificity.
kernel--diagnostic-likelihood-ratio--param--specificity--help = La spécificité du test.

# EN: Likelihood ratio sized
kernel--diagnostic-likelihood-ratio--param--ratio--label = Rapport de vraisemblance dimensionné

# EN: The positive ratio, sensitivity/(1 − specificity), whose lower confidence limit must clear the threshold; or the negative, (1 − sensitivity)/specificity, whose upper limit must.
kernel--diagnostic-likelihood-ratio--param--ratio--help = Le rapport positif, sensibilité/(1 − spécificité), dont la borne inférieure de confiance doit franchir le seuil{"\u202F"}; ou le négatif, (1 − sensibilité)/spécificité, dont la borne supérieure le doit.

# EN: Positive likelihood ratio (LR⁺)
kernel--diagnostic-likelihood-ratio--param--ratio--option--positive--label = Rapport de vraisemblance positif (RV⁺)

# EN: Odds of disease multiplied by it after a positive result.
kernel--diagnostic-likelihood-ratio--param--ratio--option--positive--help = La cote de la maladie est multipliée par ce rapport après un résultat positif.

# EN: Negative likelihood ratio (LR⁻)
kernel--diagnostic-likelihood-ratio--param--ratio--option--negative--label = Rapport de vraisemblance négatif (RV⁻)

# EN: After a negative result.
kernel--diagnostic-likelihood-ratio--param--ratio--option--negative--help = Après un résultat négatif.

# EN: Threshold the interval must exclude (LR₀)
kernel--diagnostic-likelihood-ratio--param--threshold--label = Seuil que l’intervalle doit exclure (RV₀)

# EN: The smallest positive ratio, or the largest negative one, that would still be clinically useful — from expert opinion or decision analysis. The interval's near limit must reach it.
kernel--diagnostic-likelihood-ratio--param--threshold--help = Le plus petit rapport positif, ou le plus grand rapport négatif, qui serait encore utile en clinique — d’après l’avis d’experts ou une analyse de décision. La borne proche de l’intervalle doit l’atteindre.

# EN: Interval half-width on the log likelihood-ratio scale
kernel--diagnostic-likelihood-ratio--param--half_width_target--label = Demi-largeur de l’intervalle sur l’échelle du logarithme du rapport de vraisemblance

# EN: |ln LR − ln LR₀|, the distance the interval may reach on the log scale. Used when solving for precision; ignored for every other target.
kernel--diagnostic-likelihood-ratio--param--half_width_target--help = |ln RV − ln RV₀|, la distance que l’intervalle peut atteindre sur l’échelle logarithmique. Utilisée pour la cible de précision{"\u202F"}; ignorée pour toute autre cible.

# EN: Non-diseased per diseased participant
kernel--diagnostic-likelihood-ratio--param--non_diseased_ratio--label = Participants non malades par participant malade

# EN: Simel's Problem 3 recruits five without disease per one with; the diseased are the axis and the non-diseased follow.
kernel--diagnostic-likelihood-ratio--param--non_diseased_ratio--help = Le problème 3 de Simel recrute cinq non-malades par malade{"\u202F"}; les malades forment l’axe et les non-malades suivent.

# EN: The precision required
kernel--diagnostic-likelihood-ratio--group--precision--label = La précision requise

# EN: The threshold the interval must exclude, or the log-scale half-width that is.
kernel--diagnostic-likelihood-ratio--group--precision--help = Le seuil que l’intervalle doit exclure, ou la demi-largeur sur l’échelle logarithmique qui lui correspond.

# EN: Threshold
kernel--diagnostic-likelihood-ratio--group--precision--variant--threshold--label = Seuil

# EN: Simel's LR₀.
kernel--diagnostic-likelihood-ratio--group--precision--variant--threshold--help = Le RV₀ de Simel.

# EN: Log-scale half-width
kernel--diagnostic-likelihood-ratio--group--precision--variant--log_half_width--label = Demi-largeur sur l’échelle logarithmique

# EN: What the formula takes.
kernel--diagnostic-likelihood-ratio--group--precision--variant--log_half_width--help = Ce que la formule prend.

# EN: Diseased participants (the non-diseased follow at the ratio)
kernel--diagnostic-likelihood-ratio--axis--diseased--label = Participants malades (les non-malades suivent selon le rapport)

# EN: Simel et al. size a confidence bound, not a test: there is no power to reach. Use the Precision target, whose half-width is the distance from the ratio to the threshold on the log scale.
kernel--diagnostic-likelihood-ratio--target--sample_size--reason = Simel et al. dimensionnent une borne de confiance, non un test{"\u202F"}: il n’y a pas de puissance à atteindre. Utilisez la cible de précision, dont la demi-largeur est la distance du rapport au seuil sur l’échelle logarithmique.

# EN: Simel et al. size a confidence bound, not a test: there is no power to compute.
kernel--diagnostic-likelihood-ratio--target--power--reason = Simel et al. dimensionnent une borne de confiance, non un test{"\u202F"}: il n’y a pas de puissance à calculer.

# EN: The design has no effect to detect; the threshold is what the interval must clear.
kernel--diagnostic-likelihood-ratio--target--detectable_effect--reason = Le plan n’a pas d’effet à détecter{"\u202F"}; le seuil est ce que l’intervalle doit franchir.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-likelihood-ratio--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is tested once, so calendar time does not enter.
kernel--diagnostic-likelihood-ratio--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant passe le test une seule fois, si bien que le temps calendaire n’intervient pas.

# EN: Simel et al. size a confidence bound, not a test: there is no power to compute; use the Precision target.
kernel--diagnostic-likelihood-ratio--refusal--power = Simel et al. dimensionnent une borne de confiance, non un test{"\u202F"}: il n’y a pas de puissance à calculer{"\u202F"}; utilisez la cible de précision.

# EN: must be positive
kernel--diagnostic-likelihood-ratio--refusal--non_diseased_ratio = doit être positif

# EN: at least one diseased participant is required
kernel--diagnostic-likelihood-ratio--refusal--diseased = il faut au moins un participant malade

# EN: the threshold {lr0} is not below the anticipated positive likelihood ratio {lr}; the interval cannot exclude it
kernel--diagnostic-likelihood-ratio--refusal--threshold--positive = le seuil { $lr0 } n’est pas inférieur au rapport de vraisemblance positif attendu { $lr }{"\u202F"}; l’intervalle ne peut pas l’exclure

# EN: the threshold {lr0} is not above the anticipated negative likelihood ratio {lr}; the interval cannot exclude it
kernel--diagnostic-likelihood-ratio--refusal--threshold--negative = le seuil { $lr0 } n’est pas supérieur au rapport de vraisemblance négatif attendu { $lr }{"\u202F"}; l’intervalle ne peut pas l’exclure

# EN: Positive likelihood ratio, sensitivity/(1 − specificity)
kernel--diagnostic-likelihood-ratio--derived--likelihood_ratio--positive = Rapport de vraisemblance positif, sensibilité/(1 − spécificité)

# EN: Negative likelihood ratio, (1 − sensitivity)/specificity
kernel--diagnostic-likelihood-ratio--derived--likelihood_ratio--negative = Rapport de vraisemblance négatif, (1 − sensibilité)/spécificité

# EN: Negative likelihood ratio, for reference
kernel--diagnostic-likelihood-ratio--derived--other_likelihood_ratio--negative = Rapport de vraisemblance négatif, pour information

# EN: Positive likelihood ratio, for reference
kernel--diagnostic-likelihood-ratio--derived--other_likelihood_ratio--positive = Rapport de vraisemblance positif, pour information

# EN: Non-diseased participants (the ratio times the diseased)
kernel--diagnostic-likelihood-ratio--derived--non_diseased = Participants non malades (le rapport multiplié par les malades)

# EN: Lower confidence limit of the likelihood ratio at these counts
kernel--diagnostic-likelihood-ratio--derived--lower_limit = Borne inférieure de confiance du rapport de vraisemblance à ces effectifs

# EN: Upper confidence limit of the likelihood ratio at these counts
kernel--diagnostic-likelihood-ratio--derived--upper_limit = Borne supérieure de confiance du rapport de vraisemblance à ces effectifs

# EN:  ({r} recruited after dropout inflation)
kernel--diagnostic-likelihood-ratio--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  and {count} non-diseased
kernel--diagnostic-likelihood-ratio--clause--non_diseased = {" "}et { $count } non-malades

# EN: positive
kernel--diagnostic-likelihood-ratio--clause--which--positive = positif

# EN: negative
kernel--diagnostic-likelihood-ratio--clause--which--negative = négatif

# EN: lower
kernel--diagnostic-likelihood-ratio--clause--bound--lower = inférieure

# EN: upper
kernel--diagnostic-likelihood-ratio--clause--bound--upper = supérieure

# EN: above
kernel--diagnostic-likelihood-ratio--clause--direction--above = au-dessus

# EN: below
kernel--diagnostic-likelihood-ratio--clause--direction--below = au-dessous

# EN: the threshold of {threshold}
kernel--diagnostic-likelihood-ratio--clause--excluded--threshold = du seuil de { $threshold }

# EN: a log-scale half-width of {half_width}
kernel--diagnostic-likelihood-ratio--clause--excluded--half_width = d’une demi-largeur sur l’échelle logarithmique de { $half_width }

# EN: Showing that the {which} likelihood ratio of a test with sensitivity {sensitivity} and specificity {specificity} — {lr} — has a two-sided {level}% confidence interval whose {bound} limit ({limit}) stays {direction} {excluded} requires {n} diseased participant{n||s}{recruited}{neg} (Simel, Samsa & Matchar 1991, equation 10).
kernel--diagnostic-likelihood-ratio--sentence = Montrer que le rapport de vraisemblance { $which } d’un test de sensibilité { $sensitivity } et de spécificité { $specificity } — { $lr } — a un intervalle de confiance bilatéral à { $level }{"\u202F"}% dont la borne { $bound } ({ $limit }) reste { $direction } { $excluded } requiert { $n } { $n ->
        [one] participant malade
       *[other] participants malades
    }{ $recruited }{ $neg } (Simel, Samsa et Matchar 1991, équation 10).
