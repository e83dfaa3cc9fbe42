## kernel.rates-two-poisson-difference: two Poisson rates compared by their difference (Mathews's z-tests) and the precision of its Wald interval: its description, schema, refusals, clauses, derived rows and sentences.

# EN: Two Poisson rates, difference (large-sample z-test)
kernel--rates-two-poisson-difference--title = Deux taux de Poisson, différence (test z pour grands échantillons)

# EN: Sizes a two-group trial whose outcome is an event count per subject or per unit of follow-up, compared as a difference of Poisson rates by Mathews's large-sample z-test or its square-root-transformed form. Machin's person-time formula is the same test sized as a total exposure.
kernel--rates-two-poisson-difference--summary = Dimensionne un essai à deux groupes dont le critère est un nombre d’événements par sujet ou par unité de suivi, comparé comme une différence de taux de Poisson par le test z pour grands échantillons de Mathews ou par sa forme transformée en racine carrée. La formule en personnes-temps de Machin est le même test dimensionné en exposition totale.

# EN: Poisson rates | rate difference | person-time | person-years | incidence rate difference | count outcome | event rate | Mathews
kernel--rates-two-poisson-difference--synonyms = taux de Poisson | différence de taux | personnes-temps | personnes-années | différence des taux d’incidence | critère de comptage | taux d’événements | Mathews

# EN: Control-group rate λ₁
kernel--rates-two-poisson-difference--param--rate_control--label = Taux du groupe contrôle λ₁

# EN: The anticipated event rate per unit of exposure in the control group.
kernel--rates-two-poisson-difference--param--rate_control--help = Le taux d’événements attendu par unité d’exposition dans le groupe contrôle.

# EN: events per unit of exposure
kernel--rates-two-poisson-difference--param--rate_control--typical = événements par unité d’exposition

# EN: Treatment-group rate λ₂
kernel--rates-two-poisson-difference--param--rate_treatment--label = Taux du groupe traité λ₂

# EN: The anticipated event rate per unit of exposure in the treatment group.
kernel--rates-two-poisson-difference--param--rate_treatment--help = Le taux d’événements attendu par unité d’exposition dans le groupe traité.

# EN: Rate difference λ₂ − λ₁
kernel--rates-two-poisson-difference--param--rate_difference--label = Différence des taux λ₂ − λ₁

# EN: The treatment rate less the control rate — the canonical effect; a margin is entered on this scale.
kernel--rates-two-poisson-difference--param--rate_difference--help = Le taux du groupe traité moins celui du groupe contrôle — l’effet canonique{"\u202F"}; une marge se saisit sur cette échelle.

# EN: Exposure per subject
kernel--rates-two-poisson-difference--param--exposure_per_participant--label = Exposition par sujet

# EN: The follow-up each subject contributes, in the units the rates are per — 1 when the rate is per subject over the study. Machin's total person-time is the subjects times this.
kernel--rates-two-poisson-difference--param--exposure_per_participant--help = Le suivi qu’apporte chaque sujet, dans l’unité à laquelle les taux se rapportent — 1 lorsque le taux est exprimé par sujet sur toute l’étude. Le total en personnes-temps de Machin est le nombre de sujets multiplié par cette valeur.

# EN: Test statistic
kernel--rates-two-poisson-difference--param--test_statistic--label = Statistique de test

# EN: Mathews's large-sample z-test on the rate difference, or its square-root transform, which approaches normality at smaller counts.
kernel--rates-two-poisson-difference--param--test_statistic--help = Le test z pour grands échantillons de Mathews sur la différence des taux, ou sa transformation en racine carrée, qui approche la normalité pour des comptes plus petits.

# EN: Large-sample z (default)
kernel--rates-two-poisson-difference--param--test_statistic--option--large_sample--label = z pour grands échantillons (par défaut)

# EN: The difference of rates over its standard error at the anticipated rates; appropriate when each group's count exceeds about 30.
kernel--rates-two-poisson-difference--param--test_statistic--option--large_sample--help = La différence des taux rapportée à son erreur type aux taux anticipés{"\u202F"}; adaptée lorsque le compte de chaque groupe dépasse une trentaine.

# EN: Square-root transform
kernel--rates-two-poisson-difference--param--test_statistic--option--square_root--label = Transformation en racine carrée

# EN: The difference of root rates over ½√(1/(n₁t) + 1/(n₂t)).
kernel--rates-two-poisson-difference--param--test_statistic--option--square_root--help = La différence des racines des taux rapportée à ½√(1/(n₁t) + 1/(n₂t)).

# EN: Sidedness of the equality test
kernel--rates-two-poisson-difference--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided is Mathews's and PASS's default; a one-sided test spends alpha on the anticipated direction.
kernel--rates-two-poisson-difference--param--tails--help = Le test bilatéral est le choix par défaut de Mathews et de PASS{"\u202F"}; un test unilatéral place tout l’alpha dans le sens attendu.

# EN: Two-sided
kernel--rates-two-poisson-difference--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--rates-two-poisson-difference--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--rates-two-poisson-difference--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--rates-two-poisson-difference--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--rates-two-poisson-difference--group--effect--label = Taille de l’effet

# EN: The treatment rate, or its difference from the control rate.
kernel--rates-two-poisson-difference--group--effect--help = Le taux du groupe traité, ou sa différence avec le taux du groupe contrôle.

# EN: Treatment rate
kernel--rates-two-poisson-difference--group--effect--variant--rate_treatment--label = Taux du groupe traité

# EN: Enter the treatment group's rate; the difference is derived.
kernel--rates-two-poisson-difference--group--effect--variant--rate_treatment--help = Saisissez le taux du groupe traité{"\u202F"}; la différence s’en déduit.

# EN: Rate difference
kernel--rates-two-poisson-difference--group--effect--variant--rate_difference--label = Différence des taux

# EN: The canonical scale.
kernel--rates-two-poisson-difference--group--effect--variant--rate_difference--help = L’échelle canonique.

# EN: Subjects in group 1 (control); group 2 follows the allocation
kernel--rates-two-poisson-difference--axis--participants_per_group--label = Sujets du groupe 1 (contrôle){"\u202F"}; le groupe 2 suit le rapport d’allocation

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--rates-two-poisson-difference--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: The follow-up is entered as the exposure per subject, so calendar time is an input here rather than a quantity to solve for; lengthen the exposure and read the size.
kernel--rates-two-poisson-difference--target--duration--reason = Le suivi se saisit comme l’exposition par sujet{"\u202F"}: le temps calendaire est donc ici une donnée et non une grandeur à calculer{"\u202F"}; allongez l’exposition et lisez la taille.

# EN: the treatment rate {lambda2} must be positive
kernel--rates-two-poisson-difference--refusal--difference = le taux du groupe traité, { $lambda2 }, doit être strictement positif

# EN: the exposure per subject
kernel--rates-two-poisson-difference--clause--exposure = l’exposition par sujet

# EN: at least one subject per group is required
kernel--rates-two-poisson-difference--refusal--subjects_per_group = il faut au moins un sujet par groupe

# EN: a margin is stated on the rate scale and the square-root form tests the root scale; margin frames use the large-sample statistic
kernel--rates-two-poisson-difference--refusal--statistic = une marge s’exprime sur l’échelle des taux alors que la forme en racine carrée teste l’échelle des racines{"\u202F"}; les cadres avec marge utilisent la statistique pour grands échantillons

# EN: one unit of exposure
kernel--rates-two-poisson-difference--clause--followed--one = une unité d’exposition

# EN: {exposure} unit{exposure||s} of exposure
kernel--rates-two-poisson-difference--clause--followed--units = { $exposure } { $exposure ->
        [one] unité
       *[other] unités
    } d’exposition

# EN: the square-root-transformed z-test
kernel--rates-two-poisson-difference--clause--statistic--square_root = le test z transformé en racine carrée

# EN: the large-sample z-test
kernel--rates-two-poisson-difference--clause--statistic--large_sample = le test z pour grands échantillons

# EN: The rate ratio the difference implies, λ₂/λ₁
kernel--rates-two-poisson-difference--derived--rate_ratio = Le rapport des taux qu’implique la différence, λ₂/λ₁

# EN: Subjects in group 2 (treatment) at this allocation
kernel--rates-two-poisson-difference--derived--participants_group_2 = Sujets du groupe 2 (traité) à ce rapport d’allocation

# EN: Total exposure of both groups, (n₁ + n₂) × exposure per subject (Machin's PU)
kernel--rates-two-poisson-difference--derived--total_exposure = Exposition totale des deux groupes, (n₁ + n₂) × exposition par sujet (PU de Machin)

# EN: Expected events in both groups at the anticipated rates
kernel--rates-two-poisson-difference--derived--expected_events = Événements attendus dans les deux groupes aux taux anticipés

# EN: A two-group study with an event-count outcome requires {n1} control and {n2} treatment subject{n2||s}{recruited}, each followed for {followed}, to estimate the difference between rates of about {rate_t} and {rate_c} to within ±{half_width} — half the width of the two-sided {confidence}% Wald interval for a rate difference, taken at those anticipated rates (Rothman, Greenland and Lash 2008, chapter 14).
kernel--rates-two-poisson-difference--sentence--precision = Une étude à deux groupes dont le critère est un nombre d’événements requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited }, suivis chacun pendant { $followed }, pour estimer la différence entre des taux d’environ { $rate_t } et { $rate_c } à ±{ $half_width } près — la demi-largeur de l’intervalle de Wald bilatéral à { $confidence }{"\u202F"}% d’une différence de taux, calculée à ces taux anticipés (Rothman, Greenland et Lash 2008, chapitre 14).

# EN: A two-group trial with an event-count outcome requires {n1} control and {n2} treatment subject{n2||s}{recruited}, each followed for {followed}, for {statistic} on the difference of two Poisson rates to have {power}% power at a {sided} significance level of {alpha} to detect a treatment rate of {rate_t} against a control rate of {rate_c} (Mathews 2010; Machin, Campbell, Tan and Tan 2018, Equation 6.2).
kernel--rates-two-poisson-difference--sentence = Un essai à deux groupes dont le critère est un nombre d’événements requiert { $n1 } { $n1 ->
        [one] sujet contrôle
       *[other] sujets contrôles
    } et { $n2 } { $n2 ->
        [one] sujet traité
       *[other] sujets traités
    }{ $recruited }, suivis chacun pendant { $followed }, pour que { $statistic } sur la différence de deux taux de Poisson ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un taux de { $rate_t } dans le groupe traité face à un taux de { $rate_c } dans le groupe contrôle (Mathews 2010{"\u202F"}; Machin, Campbell, Tan et Tan 2018, équation 6.2).
