## kernel.diagnostic-sensitivity: one diagnostic test's sensitivity against a fixed value, by the exact binomial test or the normal approximation, or to an interval's half-width: its description and schema.

# EN: Sensitivity of one diagnostic test against a fixed value
kernel--diagnostic-sensitivity--title = Sensibilité d’un test diagnostique comparée à une valeur fixée

# EN: Sizes the diseased participants needed to show that a diagnostic test's sensitivity differs from a fixed value, by the exact binomial test on the stratum (PASS 270 after Li & Fine) or the normal approximation, and turns the stratum into the total to screen through the prevalence. The Precision target sizes the sensitivity's confidence interval by any of PASS 271's five formulas.
kernel--diagnostic-sensitivity--summary = Dimensionne les participants malades nécessaires pour montrer que la sensibilité d’un test diagnostique diffère d’une valeur fixée, par le test binomial exact sur la strate (PASS 270 d’après Li et Fine) ou par l’approximation normale, et convertit la strate en nombre total de participants à dépister au moyen de la prévalence. La cible de précision dimensionne l’intervalle de confiance de la sensibilité selon l’une des cinq formules de PASS 271.

# EN: sensitivity | diagnostic accuracy | true positive rate | true negative rate | prevalence | screening | gold standard | binomial | Li and Fine
kernel--diagnostic-sensitivity--synonyms = sensibilité | performance diagnostique | taux de vrais positifs | taux de vrais négatifs | prévalence | dépistage | examen de référence | binomial | Li et Fine

# EN: Null sensitivity (Se₀)
kernel--diagnostic-sensitivity--param--null_value--label = Sensibilité sous l’hypothèse nulle (Se₀)

# EN: The sensitivity the test must be shown to exceed (or differ from): the existing test's, a regulatory floor, or the clinically useless value.
kernel--diagnostic-sensitivity--param--null_value--help = La sensibilité que le test doit dépasser (ou dont il doit différer){"\u202F"}: celle du test existant, un seuil réglementaire ou la valeur sans intérêt clinique.

# EN: Anticipated sensitivity (Se₁)
kernel--diagnostic-sensitivity--param--alternative_value--label = Sensibilité attendue (Se₁)

# EN: The sensitivity the test is expected to have; the size is computed at it.
kernel--diagnostic-sensitivity--param--alternative_value--help = La sensibilité que le test devrait avoir{"\u202F"}; l’effectif est calculé à cette valeur.

# EN: Increase in sensitivity to detect
kernel--diagnostic-sensitivity--param--difference--label = Augmentation de la sensibilité à détecter

# EN: The anticipated sensitivity less the null value; negative to show the test is worse.
kernel--diagnostic-sensitivity--param--difference--help = La sensibilité attendue moins la valeur sous l’hypothèse nulle{"\u202F"}; négative pour montrer que le test est moins bon.

# EN: Disease prevalence among those screened (blank: the stratum is sampled directly)
kernel--diagnostic-sensitivity--param--prevalence--label = Prévalence de la maladie parmi les participants dépistés (vide{"\u202F"}: la strate est échantillonnée directement)

# EN: In a prospective study every participant is tested and the diseased are found afterwards, so the stratum the design needs is reached only by screening its count divided by the prevalence — the total is a derived row. Leave blank for a case–control design that recruits the stratum directly.
kernel--diagnostic-sensitivity--param--prevalence--help = Dans une étude prospective, chaque participant passe le test et les malades ne sont identifiés qu’ensuite{"\u202F"}: la strate dont le plan a besoin n’est atteinte qu’en dépistant son effectif divisé par la prévalence — le total figure en ligne dérivée. Laisser vide pour un plan cas–témoins qui recrute directement la strate.

# EN: Test
kernel--diagnostic-sensitivity--param--test--label = Test

# EN: The exact binomial test enumerates its rejection region and reports the realised size; the normal approximation is Obuchowski's (1998) formula with the binomial variances under each hypothesis, which Machin (2018) prints as equation 21.15.
kernel--diagnostic-sensitivity--param--test--help = Le test binomial exact énumère sa région de rejet et indique sa taille réelle{"\u202F"}; l’approximation normale est la formule d’Obuchowski (1998), avec la variance binomiale sous chaque hypothèse, que Machin (2018) donne en équation 21.15.

# EN: Exact binomial test
kernel--diagnostic-sensitivity--param--test--option--exact--label = Test binomial exact

# EN: PASS chapter 270 after Li & Fine (2004).
kernel--diagnostic-sensitivity--param--test--option--exact--help = PASS, chapitre 270, d’après Li et Fine (2004).

# EN: Normal approximation
kernel--diagnostic-sensitivity--param--test--option--normal--label = Approximation normale

# EN: Obuchowski 1998; Machin 2018 eq. 21.15.
kernel--diagnostic-sensitivity--param--test--option--normal--help = Obuchowski 1998{"\u202F"}; Machin 2018, éq. 21.15.

# EN: Sidedness of the test
kernel--diagnostic-sensitivity--param--tails--label = Latéralité du test

# EN: Two-sided splits alpha over both tails of the binomial (PASS 270's default); one-sided puts it in the tail of the anticipated direction, the usual form for showing a test at least as good as a floor.
kernel--diagnostic-sensitivity--param--tails--help = Le test bilatéral répartit alpha entre les deux queues de la loi binomiale (le choix par défaut de PASS 270){"\u202F"}; le test unilatéral le place dans la queue du sens attendu, la forme habituelle pour montrer qu’un test atteint au moins un seuil.

# EN: Two-sided
kernel--diagnostic-sensitivity--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--diagnostic-sensitivity--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--diagnostic-sensitivity--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--diagnostic-sensitivity--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Confidence interval formula (Precision target)
kernel--diagnostic-sensitivity--param--interval--label = Formule de l’intervalle de confiance (cible de précision)

# EN: The interval whose width the Precision target holds, at the anticipated value: PASS chapter 271's five, Newcombe's (1998) comparison behind them. The exact interval is the usual choice for a sensitivity near one.
kernel--diagnostic-sensitivity--param--interval--help = L’intervalle dont la cible de précision fixe la largeur, à la valeur attendue{"\u202F"}: les cinq du chapitre 271 de PASS, d’après la comparaison de Newcombe (1998). L’intervalle exact est le choix habituel pour une sensibilité proche de un.

# EN: Exact (Clopper–Pearson)
kernel--diagnostic-sensitivity--param--interval--option--clopper_pearson--label = Exact (Clopper–Pearson)

# EN: Inverts the binomial distribution; never below the nominal level.
kernel--diagnostic-sensitivity--param--interval--option--clopper_pearson--help = Inverse la loi binomiale{"\u202F"}; jamais en dessous du niveau nominal.

# EN: Score (Wilson)
kernel--diagnostic-sensitivity--param--interval--option--wilson--label = Score (Wilson)

# EN: Inverts the score test; not centred on the estimate.
kernel--diagnostic-sensitivity--param--interval--option--wilson--help = Inverse le test du score{"\u202F"}; non centré sur l’estimation.

# EN: Score with continuity correction
kernel--diagnostic-sensitivity--param--interval--option--wilson_cc--label = Score avec correction de continuité

# EN: Wilson's, corrected.
kernel--diagnostic-sensitivity--param--interval--option--wilson_cc--help = Celui de Wilson, corrigé.

# EN: Simple asymptotic
kernel--diagnostic-sensitivity--param--interval--option--wald--label = Asymptotique simple

# EN: The estimate ± z times its standard error.
kernel--diagnostic-sensitivity--param--interval--option--wald--help = L’estimation ± z fois son erreur type.

# EN: Simple asymptotic with continuity correction
kernel--diagnostic-sensitivity--param--interval--option--wald_cc--label = Asymptotique simple avec correction de continuité

# EN: The Wald interval, corrected by 1/(2n).
kernel--diagnostic-sensitivity--param--interval--option--wald_cc--help = L’intervalle de Wald, corrigé de 1/(2n).

# EN: The sensitivity to detect
kernel--diagnostic-sensitivity--group--effect--label = La sensibilité à détecter

# EN: As a difference from the null value, or as the anticipated value itself.
kernel--diagnostic-sensitivity--group--effect--help = Comme différence avec la valeur sous l’hypothèse nulle, ou comme valeur attendue elle-même.

# EN: Anticipated value
kernel--diagnostic-sensitivity--group--effect--variant--alternative_value--label = Valeur attendue

# EN: PASS's spelling.
kernel--diagnostic-sensitivity--group--effect--variant--alternative_value--help = La forme de PASS.

# EN: Difference from the null
kernel--diagnostic-sensitivity--group--effect--variant--difference--label = Différence avec la valeur nulle

# EN: Obuchowski's.
kernel--diagnostic-sensitivity--group--effect--variant--difference--help = Celle d’Obuchowski.

# EN: Diseased participants (the stratum the sensitivity is estimated on)
kernel--diagnostic-sensitivity--axis--diseased--label = Participants malades (la strate sur laquelle la sensibilité est estimée)

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--diagnostic-sensitivity--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant is tested once, so calendar time does not enter the power function.
kernel--diagnostic-sensitivity--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: chaque participant passe le test une seule fois, si bien que le temps calendaire n’entre pas dans la fonction de puissance.
