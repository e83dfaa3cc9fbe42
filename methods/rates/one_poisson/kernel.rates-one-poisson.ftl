## kernel.rates-one-poisson: one Poisson rate against a reference by the exact test: its description, schema, refusals, clauses, derived rows and sentence.

# EN: One Poisson rate against a reference — exact test
kernel--rates-one-poisson--title = Un taux de Poisson comparé à une référence — test exact

# EN: Sizes a single-group study whose outcome is an event count, for the exact Poisson test of the rate against a reference value: the total count over all units of exposure is referred to its Poisson distribution under the reference, as Guenther describes. The power is a step function of the size.
kernel--rates-one-poisson--summary = Dimensionne une étude à un seul groupe dont le critère est un nombre d’événements, pour le test exact de Poisson du taux face à une valeur de référence{"\u202F"}: le compte total sur toutes les unités d’exposition est rapporté à sa loi de Poisson sous la référence, comme le décrit Guenther. La puissance est une fonction en escalier de la taille.

# EN: one-sample Poisson | Poisson rate | event rate | count outcome | Guenther | incidence rate | exact Poisson test
kernel--rates-one-poisson--synonyms = Poisson à un échantillon | taux de Poisson | taux d’événements | critère de comptage | Guenther | taux d’incidence | test exact de Poisson

# EN: Reference rate λ₀
kernel--rates-one-poisson--param--rate_null--label = Taux de référence λ₀

# EN: The event rate per unit of exposure under the null hypothesis — the historical or acceptable rate.
kernel--rates-one-poisson--param--rate_null--help = Le taux d’événements par unité d’exposition sous l’hypothèse nulle — le taux historique ou acceptable.

# EN: events per unit of exposure
kernel--rates-one-poisson--param--rate_null--typical = événements par unité d’exposition

# EN: Anticipated rate λ₁
kernel--rates-one-poisson--param--rate--label = Taux anticipé λ₁

# EN: The event rate per unit of exposure the study expects to find.
kernel--rates-one-poisson--param--rate--help = Le taux d’événements par unité d’exposition que l’étude s’attend à trouver.

# EN: Rate difference λ₁ − λ₀
kernel--rates-one-poisson--param--rate_difference--label = Différence des taux λ₁ − λ₀

# EN: The anticipated rate less the reference — the canonical effect, positive for more events than the reference.
kernel--rates-one-poisson--param--rate_difference--help = Le taux anticipé moins la référence — l’effet canonique, positif pour davantage d’événements que la référence.

# EN: Rate ratio λ₁ / λ₀
kernel--rates-one-poisson--param--rate_ratio--label = Rapport des taux λ₁ / λ₀

# EN: The anticipated rate over the reference.
kernel--rates-one-poisson--param--rate_ratio--help = Le taux anticipé rapporté à la référence.

# EN: Exposure per unit
kernel--rates-one-poisson--param--exposure_per_unit--label = Exposition par unité

# EN: How much exposure each counted unit contributes — 1 when the rate is per subject over the study, or the follow-up per subject when the rate is per unit time. The total count is Poisson with mean n × exposure × rate.
kernel--rates-one-poisson--param--exposure_per_unit--help = L’exposition qu’apporte chaque unité comptée — 1 lorsque le taux est exprimé par sujet sur toute l’étude, ou le suivi par sujet lorsque le taux est exprimé par unité de temps. Le compte total suit une loi de Poisson de moyenne n × exposition × taux.

# EN: Sidedness of the equality test
kernel--rates-one-poisson--param--tails--label = Latéralité du test d’égalité

# EN: PASS tests one Poisson rate one-sided in the anticipated direction; a two-sided test spends alpha/2 on each tail of the count.
kernel--rates-one-poisson--param--tails--help = PASS teste un taux de Poisson en unilatéral dans le sens attendu{"\u202F"}; un test bilatéral place alpha/2 dans chaque queue du compte.

# EN: Two-sided
kernel--rates-one-poisson--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--rates-one-poisson--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--rates-one-poisson--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--rates-one-poisson--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Alternative rate
kernel--rates-one-poisson--group--effect--label = Taux alternatif

# EN: The anticipated rate itself, its difference from the reference, or the ratio to it.
kernel--rates-one-poisson--group--effect--help = Le taux anticipé lui-même, sa différence avec la référence, ou son rapport à celle-ci.

# EN: Anticipated rate
kernel--rates-one-poisson--group--effect--variant--rate--label = Taux anticipé

# EN: The rate itself.
kernel--rates-one-poisson--group--effect--variant--rate--help = Le taux lui-même.

# EN: Difference from the reference
kernel--rates-one-poisson--group--effect--variant--rate_difference--label = Différence avec la référence

# EN: The canonical scale.
kernel--rates-one-poisson--group--effect--variant--rate_difference--help = L’échelle canonique.

# EN: Ratio to the reference
kernel--rates-one-poisson--group--effect--variant--rate_ratio--label = Rapport à la référence

# EN: The anticipated rate as a multiple of the reference.
kernel--rates-one-poisson--group--effect--variant--rate_ratio--help = Le taux anticipé exprimé comme un multiple de la référence.

# EN: Units of exposure counted (subjects, months, person-years)
kernel--rates-one-poisson--axis--participants--label = Unités d’exposition comptées (sujets, mois, personnes-années)

# EN: A confidence-interval width for one Poisson rate is not sized here: PASS chapter 412 gives the test only, and its interval chapter is not on disk.
kernel--rates-one-poisson--target--precision--reason = La largeur d’un intervalle de confiance d’un taux de Poisson n’est pas dimensionnée ici{"\u202F"}: le chapitre 412 de PASS ne donne que le test, et son chapitre sur l’intervalle n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--rates-one-poisson--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The follow-up is entered as the exposure per subject, so calendar time is an input here rather than a quantity to solve for; lengthen the exposure and read the size.
kernel--rates-one-poisson--target--duration--reason = Le suivi se saisit comme l’exposition par sujet{"\u202F"}: le temps calendaire est donc ici une donnée et non une grandeur à calculer{"\u202F"}; allongez l’exposition et lisez la taille.

# EN: the alternative rate {lambda1} must be positive
kernel--rates-one-poisson--refusal--difference = le taux alternatif, { $lambda1 }, doit être strictement positif

# EN: the alternative rate equals the reference: nothing to detect
kernel--rates-one-poisson--refusal--difference--zero = le taux alternatif est égal à la référence{"\u202F"}: il n’y a rien à détecter

# EN: the exposure per unit
kernel--rates-one-poisson--clause--exposure = l’exposition par unité

# EN: at least one unit of exposure is required
kernel--rates-one-poisson--refusal--units = il faut au moins une unité d’exposition

# EN: the count expected under the reference, λ₀ × exposure × units = {mean}, is above {limit}, the largest for which the exact Poisson tails are computed accurately; an asymptotic method sizes designs of that order
kernel--rates-one-poisson--refusal--units--limit = le compte attendu sous la référence, λ₀ × exposition × unités = { $mean }, dépasse { $limit }, la plus grande valeur pour laquelle les queues exactes de la loi de Poisson sont calculées avec exactitude{"\u202F"}; une méthode asymptotique dimensionne les plans de cet ordre

# EN: the count expected under the reference, λ₀ × exposure × units, overflows, far above {limit}, the largest for which the exact Poisson tails are computed accurately
kernel--rates-one-poisson--refusal--units--overflow = le compte attendu sous la référence, λ₀ × exposition × unités, dépasse la capacité du calcul, bien au-delà de { $limit }, la plus grande valeur pour laquelle les queues exactes de la loi de Poisson sont calculées avec exactitude

# EN: PASS's effect size (λ₁ − λ₀)/√λ₁
kernel--rates-one-poisson--derived--effect_size = La taille d’effet de PASS, (λ₁ − λ₀)/√λ₁

# EN: Expected total count at the anticipated rate, n × exposure × λ₁
kernel--rates-one-poisson--derived--expected_events = Compte total attendu au taux anticipé, n × exposition × λ₁

# EN: The type I error the whole-number critical count actually spends (at most the nominal alpha)
kernel--rates-one-poisson--derived--achieved_alpha = Le risque de première espèce réellement consommé par le compte critique entier (au plus l’alpha nominal)

# EN:  ({r} recruited after dropout inflation)
kernel--rates-one-poisson--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--rates-one-poisson--clause--two_sided = bilatéral

# EN: one-sided
kernel--rates-one-poisson--clause--one_sided = unilatéral

# EN: A single-group study requires {n} unit{n||s} of exposure{recruited} for the exact Poisson test of the event rate against a reference of {r0} to have {power}% power at a {sided} significance level of {alpha} to detect a rate of {r1} (Guenther 1977; PASS chapter 412). The total count is referred to its Poisson distribution under the reference, so the type I error actually spent is at most the nominal level.
kernel--rates-one-poisson--sentence = Une étude à un seul groupe requiert { $n } { $n ->
        [one] unité
       *[other] unités
    } d’exposition{ $recruited } pour que le test exact de Poisson du taux d’événements face à une référence de { $r0 } ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } pour détecter un taux de { $r1 } (Guenther 1977{"\u202F"}; PASS, chapitre 412). Le compte total est rapporté à sa loi de Poisson sous la référence, si bien que le risque de première espèce réellement consommé est au plus égal au niveau nominal.
