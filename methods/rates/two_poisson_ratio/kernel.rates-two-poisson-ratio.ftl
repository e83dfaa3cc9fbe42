## kernel.rates-two-poisson-ratio: two Poisson rates compared by their ratio (Gu's statistics, Zhu's regression): its description, schema, refusals, clauses, derived rows and sentence.

# EN: Two Poisson rates, ratio over person-time (Gu; Zhu's regression)
kernel--rates-two-poisson-ratio--title = Deux taux de Poisson, rapport en personnes-temps (Gu{"\u202F"}; régression de Zhu)

# EN: Sizes a two-group trial or cohort comparing event rates over person-time as a rate ratio: Gu, Ng, Tang and Schucany's five test statistics — the variance-stabilised one they recommend by default — or Zhu's Poisson-regression Wald test with a dispersion factor. A margin is entered as a rate ratio.
kernel--rates-two-poisson-ratio--summary = Dimensionne un essai ou une cohorte à deux groupes qui compare des taux d’événements en personnes-temps par leur rapport{"\u202F"}: les cinq statistiques de test de Gu, Ng, Tang et Schucany — par défaut celle à variance stabilisée qu’ils recommandent — ou le test de Wald de la régression de Poisson de Zhu avec un facteur de dispersion. Une marge se saisit sous forme de rapport de taux.

# EN: rate ratio | incidence rate ratio | IRR | Poisson rates | person-time | person-years | cohort study | count outcome | Poisson regression | variance stabilised | Gu | Zhu | Huffman
kernel--rates-two-poisson-ratio--synonyms = rapport de taux | rapport des taux d’incidence | RTI | taux de Poisson | personnes-temps | personnes-années | étude de cohorte | critère de comptage | régression de Poisson | variance stabilisée | Gu | Zhu | Huffman

# EN: Control-group rate λ₁
kernel--rates-two-poisson-ratio--param--rate_control--label = Taux du groupe contrôle λ₁

# EN: The anticipated event rate per unit of exposure in the control group.
kernel--rates-two-poisson-ratio--param--rate_control--help = Le taux d’événements attendu par unité d’exposition dans le groupe contrôle.

# EN: events per unit of exposure
kernel--rates-two-poisson-ratio--param--rate_control--typical = événements par unité d’exposition

# EN: Rate ratio (treatment / control)
kernel--rates-two-poisson-ratio--param--rate_ratio--label = Rapport des taux (traitement / contrôle)

# EN: The ratio of the treatment group's event rate to the control group's. Below 1 the treatment has fewer events.
kernel--rates-two-poisson-ratio--param--rate_ratio--help = Le rapport du taux d’événements du groupe traité à celui du groupe contrôle. En dessous de 1, le traitement compte moins d’événements.

# EN: a halving to a doubling
kernel--rates-two-poisson-ratio--param--rate_ratio--typical = d’une division par deux à un doublement

# EN: Log rate ratio
kernel--rates-two-poisson-ratio--param--log_rate_ratio--label = Logarithme du rapport des taux

# EN: The natural logarithm of the rate ratio.
kernel--rates-two-poisson-ratio--param--log_rate_ratio--help = Le logarithme népérien du rapport des taux.

# EN: Treatment-group rate
kernel--rates-two-poisson-ratio--param--rate_treatment--label = Taux du groupe traité

# EN: The anticipated event rate in the treatment group, per unit of exposure.
kernel--rates-two-poisson-ratio--param--rate_treatment--help = Le taux d’événements attendu dans le groupe traité, par unité d’exposition.

# EN: Exposure per subject, control
kernel--rates-two-poisson-ratio--param--exposure_control--label = Exposition par sujet, contrôle

# EN: The follow-up each control subject contributes, in the units the rates are per — 1 when the rate is per subject over the study.
kernel--rates-two-poisson-ratio--param--exposure_control--help = Le suivi qu’apporte chaque sujet contrôle, dans l’unité à laquelle les taux se rapportent — 1 lorsque le taux est exprimé par sujet sur toute l’étude.

# EN: Exposure per subject, treatment
kernel--rates-two-poisson-ratio--param--exposure_treatment--label = Exposition par sujet, traitement

# EN: The follow-up each treatment subject contributes, in the units the rates are per — 1 when the rate is per subject over the study.
kernel--rates-two-poisson-ratio--param--exposure_treatment--help = Le suivi qu’apporte chaque sujet traité, dans l’unité à laquelle les taux se rapportent — 1 lorsque le taux est exprimé par sujet sur toute l’étude.

# EN: Test statistic
kernel--rates-two-poisson-ratio--param--method--label = Statistique de test

# EN: Gu, Ng, Tang and Schucany compared five statistics for the ratio of two Poisson rates and recommend the variance-stabilised one for its type I error control; the Poisson-regression Wald test is what a GLM analysis reports and takes a dispersion factor. Simulation shows W5's power formula conservative by 2–3 points for a rate increase and optimistic by 1–3 points for a decrease at 60–80 control events, where W4 is within a point either way.
kernel--rates-two-poisson-ratio--param--method--help = Gu, Ng, Tang et Schucany ont comparé cinq statistiques pour le rapport de deux taux de Poisson et recommandent celle à variance stabilisée pour sa maîtrise du risque de première espèce{"\u202F"}; le test de Wald de la régression de Poisson est celui que rapporte une analyse par modèle linéaire généralisé, et il admet un facteur de dispersion. Les simulations montrent que la formule de puissance de W5 est conservatrice de 2 à 3 points pour une hausse du taux et optimiste de 1 à 3 points pour une baisse, à 60–80 événements dans le groupe contrôle, là où W4 reste à un point près dans les deux sens.

# EN: Variance-stabilised (Gu's W5, default)
kernel--rates-two-poisson-ratio--param--method--option--variance_stabilised--label = Variance stabilisée (W5 de Gu, par défaut)

# EN: Huffman's square-root statistic with the 3/8 correction; the best behaved in Gu's simulations.
kernel--rates-two-poisson-ratio--param--method--option--variance_stabilised--help = La statistique en racine carrée de Huffman avec la correction de 3/8{"\u202F"}; la mieux comportée dans les simulations de Gu.

# EN: Unconstrained Wald on counts (W1)
kernel--rates-two-poisson-ratio--param--method--option--unconstrained_mle--label = Wald non contraint sur les comptes (W1)

# EN: The difference of counts adjusted for the null ratio over its unconstrained standard error.
kernel--rates-two-poisson-ratio--param--method--option--unconstrained_mle--help = La différence des comptes ajustée sur le rapport nul, rapportée à son erreur type non contrainte.

# EN: Constrained Wald on counts (W2)
kernel--rates-two-poisson-ratio--param--method--option--constrained_mle--label = Wald contraint sur les comptes (W2)

# EN: The same numerator with the variance estimated under the null.
kernel--rates-two-poisson-ratio--param--method--option--constrained_mle--help = Le même numérateur, la variance étant estimée sous l’hypothèse nulle.

# EN: Log ratio, unconstrained (W3)
kernel--rates-two-poisson-ratio--param--method--option--log_unconstrained--label = Logarithme du rapport, non contraint (W3)

# EN: log(X₂/X₁) against the null over √(1/X₂ + 1/X₁) — the Wald test of a Poisson regression coefficient.
kernel--rates-two-poisson-ratio--param--method--option--log_unconstrained--help = log(X₂/X₁) comparé à la valeur nulle et rapporté à √(1/X₂ + 1/X₁) — le test de Wald d’un coefficient de régression de Poisson.

# EN: Log ratio, constrained (W4)
kernel--rates-two-poisson-ratio--param--method--option--log_constrained--label = Logarithme du rapport, contraint (W4)

# EN: The log ratio over its null-constrained standard error.
kernel--rates-two-poisson-ratio--param--method--option--log_constrained--help = Le logarithme du rapport, rapporté à son erreur type contrainte sous l’hypothèse nulle.

# EN: Poisson regression with dispersion (Zhu)
kernel--rates-two-poisson-ratio--param--method--option--regression--label = Régression de Poisson avec dispersion (Zhu)

# EN: Zhu's Wald test with the dispersion factor and the null-variance choice below; equals W3 at a dispersion of 1 with the true-rate variance.
kernel--rates-two-poisson-ratio--param--method--option--regression--help = Le test de Wald de Zhu, avec le facteur de dispersion et le choix de variance sous l’hypothèse nulle ci-dessous{"\u202F"}; identique à W3 pour une dispersion de 1 avec la variance aux taux anticipés.

# EN: Dispersion factor φ
kernel--rates-two-poisson-ratio--param--dispersion--label = Facteur de dispersion φ

# EN: The over-dispersion (above 1) or under-dispersion (below 1) of the counts relative to the Poisson, as a quasi-Poisson regression estimates it. Used by the regression statistic only; 1 is the Poisson.
kernel--rates-two-poisson-ratio--param--dispersion--help = La surdispersion (au-dessus de 1) ou la sous-dispersion (en dessous de 1) des comptes par rapport à la loi de Poisson, telle que l’estime une régression de quasi-Poisson. Utilisé par la seule statistique de régression{"\u202F"}; 1 correspond à la loi de Poisson.

# EN: 1 is the Poisson
kernel--rates-two-poisson-ratio--param--dispersion--typical = 1 correspond à la loi de Poisson

# EN: Null variance (regression statistic)
kernel--rates-two-poisson-ratio--param--null_variance--label = Variance sous l’hypothèse nulle (statistique de régression)

# EN: How the regression statistic's variance under the null is estimated: from the anticipated rates as they are, or from the rates constrained to the null ratio (Zhu's fixed-marginal, restricted-maximum-likelihood form, slightly larger sizes). Used by the regression statistic only.
kernel--rates-two-poisson-ratio--param--null_variance--help = La manière d’estimer la variance de la statistique de régression sous l’hypothèse nulle{"\u202F"}: aux taux anticipés tels quels, ou aux taux contraints au rapport nul (forme à marges fixées de Zhu, par maximum de vraisemblance restreint, qui donne des tailles un peu plus grandes). Utilisé par la seule statistique de régression.

# EN: Anticipated rates (Zhu's method 1)
kernel--rates-two-poisson-ratio--param--null_variance--option--true_rates--label = Taux anticipés (méthode 1 de Zhu)

# EN: The same variance under the null and the alternative.
kernel--rates-two-poisson-ratio--param--null_variance--option--true_rates--help = La même variance sous l’hypothèse nulle et sous l’alternative.

# EN: Restricted to the null ratio (Zhu's method 2)
kernel--rates-two-poisson-ratio--param--null_variance--option--restricted_mle--label = Contrainte au rapport nul (méthode 2 de Zhu)

# EN: The pooled rate under the null ratio, as PASS's fixed-marginal-total option.
kernel--rates-two-poisson-ratio--param--null_variance--option--restricted_mle--help = Le taux commun sous le rapport nul, comme l’option à total marginal fixé de PASS.

# EN: Sidedness of the equality test
kernel--rates-two-poisson-ratio--param--tails--label = Latéralité du test d’égalité

# EN: Gu's statistics are one-sided in PASS; a two-sided test spends alpha/2 on each tail.
kernel--rates-two-poisson-ratio--param--tails--help = Les statistiques de Gu sont unilatérales dans PASS{"\u202F"}; un test bilatéral place alpha/2 dans chaque queue.

# EN: Two-sided
kernel--rates-two-poisson-ratio--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--rates-two-poisson-ratio--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--rates-two-poisson-ratio--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--rates-two-poisson-ratio--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--rates-two-poisson-ratio--group--effect--label = Taille de l’effet

# EN: The treatment's event rate relative to the control's, as a ratio, as its logarithm, or as the treatment rate itself.
kernel--rates-two-poisson-ratio--group--effect--help = Le taux d’événements du groupe traité rapporté à celui du groupe contrôle, sous forme de rapport, de son logarithme, ou du taux du groupe traité lui-même.

# EN: Rate ratio
kernel--rates-two-poisson-ratio--group--effect--variant--rate_ratio--label = Rapport des taux

# EN: The clinical quantity, treatment over control; a margin is entered on this scale too.
kernel--rates-two-poisson-ratio--group--effect--variant--rate_ratio--help = La grandeur clinique, traitement sur contrôle{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as a rate ratio (1.25 for a quarter more events; the other limit is its reciprocal, 0.8, and either spelling names the pair)
kernel--rates-two-poisson-ratio--group--effect--variant--rate_ratio--margin = Marge, en rapport de taux (1,25 pour un quart d’événements en plus{"\u202F"}; l’autre limite est son inverse, 0,8, et l’une ou l’autre écriture désigne la paire)

# EN: Log rate ratio
kernel--rates-two-poisson-ratio--group--effect--variant--log_rate_ratio--label = Logarithme du rapport des taux

# EN: The canonical scale, on which the test is a z-test and the two equivalence limits are one number either side of zero.
kernel--rates-two-poisson-ratio--group--effect--variant--log_rate_ratio--help = L’échelle canonique, sur laquelle le test est un test z et les deux limites d’équivalence sont un même nombre de part et d’autre de zéro.

# EN: Treatment rate
kernel--rates-two-poisson-ratio--group--effect--variant--rate_treatment--label = Taux du groupe traité

# EN: Enter the treatment group's rate; the ratio is derived.
kernel--rates-two-poisson-ratio--group--effect--variant--rate_treatment--help = Saisissez le taux du groupe traité{"\u202F"}; le rapport s’en déduit.

# EN: Subjects in group 1 (control); group 2 follows the allocation
kernel--rates-two-poisson-ratio--axis--participants_per_group--label = Sujets du groupe 1 (contrôle){"\u202F"}; le groupe 2 suit le rapport d’allocation

# EN: A confidence-interval width for a rate ratio is not sized here: the PASS chapters on disk give the tests only.
kernel--rates-two-poisson-ratio--target--precision--reason = La largeur d’un intervalle de confiance d’un rapport de taux n’est pas dimensionnée ici{"\u202F"}: les chapitres de PASS disponibles ne donnent que les tests.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--rates-two-poisson-ratio--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The follow-up is entered as the exposure per subject, so calendar time is an input here rather than a quantity to solve for; lengthen the exposure and read the size.
kernel--rates-two-poisson-ratio--target--duration--reason = Le suivi se saisit comme l’exposition par sujet{"\u202F"}: le temps calendaire est donc ici une donnée et non une grandeur à calculer{"\u202F"}; allongez l’exposition et lisez la taille.

# EN: the control exposure
kernel--rates-two-poisson-ratio--clause--exposure_control = l’exposition du groupe contrôle

# EN: the treatment exposure
kernel--rates-two-poisson-ratio--clause--exposure_treatment = l’exposition du groupe traité

# EN: the dispersion factor
kernel--rates-two-poisson-ratio--clause--dispersion = le facteur de dispersion

# EN: the log rate ratio must be finite
kernel--rates-two-poisson-ratio--refusal--log_rate_ratio = le logarithme du rapport des taux doit être fini

# EN: at least one subject per group is required
kernel--rates-two-poisson-ratio--refusal--subjects_per_group = il faut au moins un sujet par groupe

# EN: `{other}` is not one of the test statistics
kernel--rates-two-poisson-ratio--refusal--method = `{ $other }` ne fait pas partie des statistiques de test proposées

# EN: Zhu's Poisson-regression Wald test
kernel--rates-two-poisson-ratio--clause--statistic--regression = le test de Wald de la régression de Poisson de Zhu

# EN: Gu's unconstrained Wald statistic on the counts (W1)
kernel--rates-two-poisson-ratio--clause--statistic--w1 = la statistique de Wald non contrainte de Gu sur les comptes (W1)

# EN: Gu's constrained Wald statistic on the counts (W2)
kernel--rates-two-poisson-ratio--clause--statistic--w2 = la statistique de Wald contrainte de Gu sur les comptes (W2)

# EN: the unconstrained log-ratio statistic (W3)
kernel--rates-two-poisson-ratio--clause--statistic--w3 = la statistique non contrainte du logarithme du rapport (W3)

# EN: the constrained log-ratio statistic (W4)
kernel--rates-two-poisson-ratio--clause--statistic--w4 = la statistique contrainte du logarithme du rapport (W4)

# EN: the variance-stabilised statistic Gu, Ng, Tang and Schucany recommend (W5)
kernel--rates-two-poisson-ratio--clause--statistic--w5 = la statistique à variance stabilisée que recommandent Gu, Ng, Tang et Schucany (W5)

# EN: Subjects in group 2 (treatment) at this allocation
kernel--rates-two-poisson-ratio--derived--participants_group_2 = Sujets du groupe 2 (traité) à ce rapport d’allocation

# EN: Expected events in the control group, n₁ t₁ λ₁
kernel--rates-two-poisson-ratio--derived--expected_events_control = Événements attendus dans le groupe contrôle, n₁ t₁ λ₁

# EN: Expected events in the treatment group, n₂ t₂ λ₂
kernel--rates-two-poisson-ratio--derived--expected_events_treatment = Événements attendus dans le groupe traité, n₂ t₂ λ₂

# EN: A two-group study with an event-count outcome requires {n1} control and {n2} treatment subject{n2||s}{recruited}, followed for {t1} and {t2} unit{t2||s} of exposure each, for {statistic} to have {power}% power at a {sided} significance level of {alpha} to detect a rate ratio of {rr} against a control rate of {rate_c} (Gu et al. 2008; Zhu 2017; PASS chapters 437, 546 and 456).
kernel--rates-two-poisson-ratio--sentence = Une étude à deux groupes dont le critère est un nombre d’événements requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited }, suivis chacun pendant { $t1 } et { $t2 } { $t2 ->
        [one] unité
       *[other] unités
    } d’exposition, pour que { $statistic } ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un rapport des taux de { $rr } face à un taux de { $rate_c } dans le groupe contrôle (Gu et al. 2008{"\u202F"}; Zhu 2017{"\u202F"}; PASS, chapitres 437, 546 et 456).
