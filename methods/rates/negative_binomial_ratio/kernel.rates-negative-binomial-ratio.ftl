## kernel.rates-negative-binomial-ratio: two negative binomial rates compared by their ratio (Zhu and Lakkis): its description, schema, refusals, clauses, derived rows and sentence.

# EN: Two negative binomial rates, ratio (Zhu & Lakkis)
kernel--rates-negative-binomial-ratio--title = Deux taux binomiaux négatifs, rapport (Zhu et Lakkis)

# EN: Sizes a two-group trial whose outcome is an over-dispersed event count — exacerbations, hospital admissions — analysed by negative binomial regression, for the Wald test of the rate ratio with a common dispersion and mean exposure. Four null variances; a margin is entered as a rate ratio.
kernel--rates-negative-binomial-ratio--summary = Dimensionne un essai à deux groupes dont le critère est un nombre d’événements surdispersé — exacerbations, hospitalisations — analysé par régression binomiale négative, pour le test de Wald du rapport des taux avec une dispersion et une exposition moyenne communes. Quatre variances sous l’hypothèse nulle{"\u202F"}; une marge se saisit sous forme de rapport de taux.

# EN: negative binomial | overdispersion | exacerbation rate | hospitalisation rate | rate ratio | count outcome | COPD | asthma | Zhu Lakkis | dispersion
kernel--rates-negative-binomial-ratio--synonyms = binomiale négative | surdispersion | taux d’exacerbations | taux d’hospitalisation | rapport de taux | critère de comptage | BPCO | asthme | Zhu Lakkis | dispersion

# EN: Control-group rate λ₁
kernel--rates-negative-binomial-ratio--param--rate_control--label = Taux du groupe contrôle λ₁

# EN: The anticipated event rate per unit of exposure in the control group — about one exacerbation per patient-year in COPD.
kernel--rates-negative-binomial-ratio--param--rate_control--help = Le taux d’événements attendu par unité d’exposition dans le groupe contrôle — environ une exacerbation par patient-année dans la BPCO.

# EN: events per unit of exposure
kernel--rates-negative-binomial-ratio--param--rate_control--typical = événements par unité d’exposition

# EN: Rate ratio (treatment / control)
kernel--rates-negative-binomial-ratio--param--rate_ratio--label = Rapport des taux (traitement / contrôle)

# EN: The ratio of the treatment group's event rate to the control group's. Below 1 the treatment has fewer events.
kernel--rates-negative-binomial-ratio--param--rate_ratio--help = Le rapport du taux d’événements du groupe traité à celui du groupe contrôle. En dessous de 1, le traitement compte moins d’événements.

# EN: a halving to a doubling
kernel--rates-negative-binomial-ratio--param--rate_ratio--typical = d’une division par deux à un doublement

# EN: Log rate ratio
kernel--rates-negative-binomial-ratio--param--log_rate_ratio--label = Logarithme du rapport des taux

# EN: The natural logarithm of the rate ratio.
kernel--rates-negative-binomial-ratio--param--log_rate_ratio--help = Le logarithme népérien du rapport des taux.

# EN: Treatment-group rate
kernel--rates-negative-binomial-ratio--param--rate_treatment--label = Taux du groupe traité

# EN: The anticipated event rate in the treatment group, per unit of exposure.
kernel--rates-negative-binomial-ratio--param--rate_treatment--help = Le taux d’événements attendu dans le groupe traité, par unité d’exposition.

# EN: Dispersion κ
kernel--rates-negative-binomial-ratio--param--dispersion--label = Dispersion κ

# EN: The negative binomial dispersion: the variance is μ + κμ², so 0 is the Poisson and 0.4–1.5 is typical of exacerbation counts. From a previous Poisson analysis with over-dispersion factor φ at rate λ, κ = (φ − 1)/λ (Zhu & Lakkis).
kernel--rates-negative-binomial-ratio--param--dispersion--help = La dispersion binomiale négative{"\u202F"}: la variance vaut μ + κμ², si bien que 0 correspond à la loi de Poisson et que 0,4–1,5 est habituel pour des comptes d’exacerbations. À partir d’une analyse de Poisson antérieure de facteur de surdispersion φ au taux λ, κ = (φ − 1)/λ (Zhu et Lakkis).

# EN: Zhu & Lakkis's range
kernel--rates-negative-binomial-ratio--param--dispersion--typical = l’étendue de Zhu et Lakkis

# EN: Mean exposure per subject μ_t
kernel--rates-negative-binomial-ratio--param--mean_exposure--label = Exposition moyenne par sujet μ_t

# EN: The average follow-up a subject contributes, in the units the rates are per — 0.75 years in a one-year study with discontinuations.
kernel--rates-negative-binomial-ratio--param--mean_exposure--help = Le suivi moyen qu’apporte un sujet, dans l’unité à laquelle les taux se rapportent — 0,75 an dans une étude d’un an avec des arrêts prématurés.

# EN: Null variance
kernel--rates-negative-binomial-ratio--param--null_variance--label = Variance sous l’hypothèse nulle

# EN: How the variance of the log rate ratio under the null is estimated. Zhu & Lakkis found the pooled rate and the anticipated rates accurate and the control rate alone not; Zhu found the restricted-maximum-likelihood form closest to the target power.
kernel--rates-negative-binomial-ratio--param--null_variance--help = La manière d’estimer la variance du logarithme du rapport des taux sous l’hypothèse nulle. Zhu et Lakkis ont trouvé le taux commun et les taux anticipés exacts, et non le seul taux du groupe contrôle{"\u202F"}; Zhu a trouvé la forme par maximum de vraisemblance restreint la plus proche de la puissance visée.

# EN: Pooled rate under the null (default)
kernel--rates-negative-binomial-ratio--param--null_variance--option--pooled_rate--label = Taux commun sous l’hypothèse nulle (par défaut)

# EN: The maximum-likelihood rate common to both groups under the null ratio — Zhu & Lakkis's method 3, Zhu's fixed-marginal method.
kernel--rates-negative-binomial-ratio--param--null_variance--option--pooled_rate--help = Le taux du maximum de vraisemblance commun aux deux groupes sous le rapport nul — méthode 3 de Zhu et Lakkis, méthode à marges fixées de Zhu.

# EN: Anticipated rates
kernel--rates-negative-binomial-ratio--param--null_variance--option--true_rates--label = Taux anticipés

# EN: The same variance under the null and the alternative — Zhu & Lakkis's method 2, Machin's Equation 6.5.
kernel--rates-negative-binomial-ratio--param--null_variance--option--true_rates--help = La même variance sous l’hypothèse nulle et sous l’alternative — méthode 2 de Zhu et Lakkis, équation 6.5 de Machin.

# EN: Restricted maximum likelihood (Zhu 2017)
kernel--rates-negative-binomial-ratio--param--null_variance--option--restricted_mle--label = Maximum de vraisemblance restreint (Zhu 2017)

# EN: The pooled rate from Zhu's quadratic; the same as the pooled rate when the null ratio is one.
kernel--rates-negative-binomial-ratio--param--null_variance--option--restricted_mle--help = Le taux commun tiré de l’équation du second degré de Zhu{"\u202F"}; identique au taux commun lorsque le rapport nul vaut un.

# EN: Control rate alone
kernel--rates-negative-binomial-ratio--param--null_variance--option--control_rate--label = Taux du groupe contrôle seul

# EN: Both groups at the control rate — Zhu & Lakkis's method 1, kept for checking published sizes.
kernel--rates-negative-binomial-ratio--param--null_variance--option--control_rate--help = Les deux groupes au taux du groupe contrôle — méthode 1 de Zhu et Lakkis, gardée pour vérifier les tailles publiées.

# EN: Sidedness of the equality test
kernel--rates-negative-binomial-ratio--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided is Zhu & Lakkis's default; a one-sided test spends alpha on the anticipated direction.
kernel--rates-negative-binomial-ratio--param--tails--help = Le test bilatéral est le choix par défaut de Zhu et Lakkis{"\u202F"}; un test unilatéral place tout l’alpha dans le sens attendu.

# EN: Two-sided
kernel--rates-negative-binomial-ratio--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--rates-negative-binomial-ratio--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--rates-negative-binomial-ratio--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--rates-negative-binomial-ratio--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--rates-negative-binomial-ratio--group--effect--label = Taille de l’effet

# EN: The treatment's event rate relative to the control's, as a ratio, as its logarithm, or as the treatment rate itself.
kernel--rates-negative-binomial-ratio--group--effect--help = Le taux d’événements du groupe traité rapporté à celui du groupe contrôle, sous forme de rapport, de son logarithme, ou du taux du groupe traité lui-même.

# EN: Rate ratio
kernel--rates-negative-binomial-ratio--group--effect--variant--rate_ratio--label = Rapport des taux

# EN: The clinical quantity, treatment over control; a margin is entered on this scale too.
kernel--rates-negative-binomial-ratio--group--effect--variant--rate_ratio--help = La grandeur clinique, traitement sur contrôle{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as a rate ratio (1.25 for a quarter more events; the other limit is its reciprocal, 0.8, and either spelling names the pair)
kernel--rates-negative-binomial-ratio--group--effect--variant--rate_ratio--margin = Marge, en rapport de taux (1,25 pour un quart d’événements en plus{"\u202F"}; l’autre limite est son inverse, 0,8, et l’une ou l’autre écriture désigne la paire)

# EN: Log rate ratio
kernel--rates-negative-binomial-ratio--group--effect--variant--log_rate_ratio--label = Logarithme du rapport des taux

# EN: The canonical scale, on which the test is a z-test and the two equivalence limits are one number either side of zero.
kernel--rates-negative-binomial-ratio--group--effect--variant--log_rate_ratio--help = L’échelle canonique, sur laquelle le test est un test z et les deux limites d’équivalence sont un même nombre de part et d’autre de zéro.

# EN: Treatment rate
kernel--rates-negative-binomial-ratio--group--effect--variant--rate_treatment--label = Taux du groupe traité

# EN: Enter the treatment group's rate; the ratio is derived.
kernel--rates-negative-binomial-ratio--group--effect--variant--rate_treatment--help = Saisissez le taux du groupe traité{"\u202F"}; le rapport s’en déduit.

# EN: Subjects in group 1 (control); group 2 follows the allocation
kernel--rates-negative-binomial-ratio--axis--participants_per_group--label = Sujets du groupe 1 (contrôle){"\u202F"}; le groupe 2 suit le rapport d’allocation

# EN: A confidence-interval width for a negative binomial rate ratio is not sized here: the PASS chapters on disk give the tests only.
kernel--rates-negative-binomial-ratio--target--precision--reason = La largeur d’un intervalle de confiance d’un rapport de taux binomiaux négatifs n’est pas dimensionnée ici{"\u202F"}: les chapitres de PASS disponibles ne donnent que les tests.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--rates-negative-binomial-ratio--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The follow-up is entered as the exposure per subject, so calendar time is an input here rather than a quantity to solve for; lengthen the exposure and read the size.
kernel--rates-negative-binomial-ratio--target--duration--reason = Le suivi se saisit comme l’exposition par sujet{"\u202F"}: le temps calendaire est donc ici une donnée et non une grandeur à calculer{"\u202F"}; allongez l’exposition et lisez la taille.

# EN: the mean exposure
kernel--rates-negative-binomial-ratio--clause--exposure = l’exposition moyenne

# EN: the log rate ratio must be finite
kernel--rates-negative-binomial-ratio--refusal--log_rate_ratio = le logarithme du rapport des taux doit être fini

# EN: the dispersion must be zero (Poisson) or positive
kernel--rates-negative-binomial-ratio--refusal--dispersion = la dispersion doit être nulle (loi de Poisson) ou strictement positive

# EN: at least one subject per group is required
kernel--rates-negative-binomial-ratio--refusal--subjects_per_group = il faut au moins un sujet par groupe

# EN: `{other}` is not one of the null-variance methods
kernel--rates-negative-binomial-ratio--refusal--null_variance = `{ $other }` ne fait pas partie des méthodes de variance sous l’hypothèse nulle

# EN: the restricted maximum-likelihood pooled rate is not positive at these inputs
kernel--rates-negative-binomial-ratio--refusal--null_variance--restricted = le taux commun du maximum de vraisemblance restreint n’est pas strictement positif pour ces valeurs

# EN: the restricted-maximum-likelihood pooled rate
kernel--rates-negative-binomial-ratio--clause--variance--restricted = le taux commun par maximum de vraisemblance restreint

# EN: the control rate alone
kernel--rates-negative-binomial-ratio--clause--variance--control_only = le seul taux du groupe contrôle

# EN: the anticipated rates
kernel--rates-negative-binomial-ratio--clause--variance--true_rates = les taux anticipés

# EN: the pooled rate under the null
kernel--rates-negative-binomial-ratio--clause--variance--pooled = le taux commun sous l’hypothèse nulle

# EN: n₁ × Var(log rate ratio) under the alternative, (1/μ_t)(1/λ₁ + 1/(Rλ₂)) + (1 + R)κ/R
kernel--rates-negative-binomial-ratio--derived--variance_factor_alternative = n₁ × Var(logarithme du rapport des taux) sous l’alternative, (1/μ_t)(1/λ₁ + 1/(Rλ₂)) + (1 + R)κ/R

# EN: The Poisson over-dispersion factor 1 + κ μ_t λ₁ the control counts imply
kernel--rates-negative-binomial-ratio--derived--overdispersion_factor_control = Le facteur de surdispersion par rapport à la loi de Poisson, 1 + κ μ_t λ₁, qu’impliquent les comptes du groupe contrôle

# EN: Subjects in group 2 (treatment) at this allocation
kernel--rates-negative-binomial-ratio--derived--participants_group_2 = Sujets du groupe 2 (traité) à ce rapport d’allocation

# EN: Expected events in both groups, μ_t(n₁λ₁ + n₂λ₂)
kernel--rates-negative-binomial-ratio--derived--expected_events = Événements attendus dans les deux groupes, μ_t(n₁λ₁ + n₂λ₂)

# EN: A two-group trial with an over-dispersed count outcome requires {n1} control and {n2} treatment subject{n2||s}{recruited}, each followed for {exposure} unit{exposure||s} of exposure on average, for the negative binomial regression test of the rate ratio (null variance from {variance}) to have {power}% power at a {sided} significance level of {alpha} to detect a rate ratio of {rr} against a control rate of {rate_c} with dispersion {dispersion} (Zhu and Lakkis 2014; Zhu 2017).
kernel--rates-negative-binomial-ratio--sentence = Un essai à deux groupes dont le critère est un nombre d’événements surdispersé requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited }, suivis chacun pendant { $exposure } { $exposure ->
        [one] unité
       *[other] unités
    } d’exposition en moyenne, pour que le test du rapport des taux par régression binomiale négative (variance sous l’hypothèse nulle tirée de { $variance }) ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un rapport des taux de { $rr } face à un taux de { $rate_c } dans le groupe contrôle avec une dispersion de { $dispersion } (Zhu et Lakkis 2014{"\u202F"}; Zhu 2017).
