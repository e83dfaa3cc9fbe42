## kernel.means-rate-of-change: two rates of change compared over scheduled visits: its description, schema, refusals, derived rows and sentence.

# EN: Rate of change — two slopes compared
kernel--means-rate-of-change--title = Vitesse d’évolution — comparaison de deux pentes

# EN: Sizes a trial whose endpoint is how fast the outcome changes rather than where it stands at any one visit: a rate of decline, a progression slope. What the design turns on is when the visits are, not how many there are.
kernel--means-rate-of-change--summary = Calcule l’effectif d’un essai dont le critère est la vitesse d’évolution du paramètre plutôt que sa valeur à une visite donnée{"\u202F"}: une vitesse de déclin, une pente de progression. Ce qui compte est le moment des visites, non leur nombre.

# EN: rate of change | slope | linear trend over time | progression | rate of decline | random slopes | growth curve | visit schedule | Diggle
kernel--means-rate-of-change--synonyms = vitesse d’évolution | pente | tendance linéaire dans le temps | progression | vitesse de déclin | pentes aléatoires | courbe de croissance | calendrier des visites | Diggle

# EN: Number of measurements per participant
kernel--means-rate-of-change--param--visits--label = Nombre de mesures par participant

# EN: How many times each participant's outcome is measured, counting the baseline one. A slope needs at least two.
kernel--means-rate-of-change--param--visits--help = Le nombre de mesures du critère chez chaque participant, mesure initiale comprise. Une pente en demande au moins deux.

# EN: more visits help far less than a longer follow-up
kernel--means-rate-of-change--param--visits--typical = des visites supplémentaires aident bien moins qu’un suivi plus long

# EN: Spread of the visit times (D_t²)
kernel--means-rate-of-change--param--time_spread--label = Dispersion des temps de visite (D_t²)

# EN: Machin's Equation 10.10: the sum of squared visit times minus their squared sum over the number of visits. Measurements at 0, 2 and 5 years give 12.67. Enter the visit times or an even spacing instead and this is computed for you.
kernel--means-rate-of-change--param--time_spread--help = L’équation 10.10 de Machin{"\u202F"}: la somme des carrés des temps de visite moins le carré de leur somme divisé par le nombre de visites. Des mesures à 0, 2 et 5 ans donnent 12,67. Saisir plutôt les temps de visite ou un intervalle régulier, et cette valeur est calculée.

# EN: Interval between visits
kernel--means-rate-of-change--param--visit_spacing--label = Intervalle entre visites

# EN: The time between consecutive measurements, when they are evenly spaced. In the same time unit the slope is expressed in: yearly visits with a slope in units per year is a spacing of 1.
kernel--means-rate-of-change--param--visit_spacing--help = Le temps entre deux mesures consécutives, lorsqu’elles sont régulièrement espacées. Dans l’unité de temps de la pente{"\u202F"}: des visites annuelles avec une pente en unités par an correspondent à un intervalle de 1.

# EN: Time of each measurement
kernel--means-rate-of-change--param--visit_time--label = Temps de chaque mesure

# EN: When each measurement is taken, from baseline, in the same time unit as the slope. Diggle's blood-pressure trial measures at 0, 2 and 5 years. Only the spread of these matters, so 0, 2, 5 and 1, 3, 6 size the same trial; moving the last one later is worth much more than adding one in the middle.
kernel--means-rate-of-change--param--visit_time--help = Le moment de chaque mesure depuis l’inclusion, dans l’unité de temps de la pente. L’essai sur la pression artérielle de Diggle mesure à 0, 2 et 5 ans. Seule leur dispersion compte, si bien que 0, 2, 5 et 1, 3, 6 donnent le même essai{"\u202F"}; retarder la dernière mesure vaut bien plus qu’en ajouter une au milieu.

# EN: Visit {i}
kernel--means-rate-of-change--param--visit_time--element = Visite {"{"}i{"}"}

# EN: Difference in slopes to detect
kernel--means-rate-of-change--param--slope_difference--label = Différence de pentes à détecter

# EN: How much faster the outcome changes on one arm than the other, in outcome units per unit of time. Diggle's trial looks for half a millimetre of mercury per year.
kernel--means-rate-of-change--param--slope_difference--help = De combien le critère évolue plus vite dans un bras que dans l’autre, en unités du critère par unité de temps. L’essai de Diggle cherche un demi-millimètre de mercure par an.

# EN: Standard deviation of the outcome
kernel--means-rate-of-change--param--sd--label = Écart-type du critère

# EN: The between-participant standard deviation of the measurements — the spread of the intercepts in a random-intercepts model. In the outcome's own units, not per unit time.
kernel--means-rate-of-change--param--sd--help = L’écart-type inter-participants des mesures — la dispersion des ordonnées à l’origine dans un modèle à ordonnées à l’origine aléatoires. Dans les unités du critère, non par unité de temps.

# EN: Correlation between measurements on the same participant
kernel--means-rate-of-change--param--correlation--label = Corrélation entre les mesures d’un même participant

# EN: Compound symmetry: the same correlation between any two of a participant's measurements. Correlation helps here, unlike in a single-visit comparison — a participant consistent with themselves gives a cleaner slope, so the trial gets smaller as this rises.
kernel--means-rate-of-change--param--correlation--help = Symétrie composée{"\u202F"}: la même corrélation entre deux mesures quelconques d’un participant. Ici la corrélation aide, contrairement à une comparaison à une seule visite — un participant cohérent avec lui-même donne une pente plus nette, si bien que l’essai diminue quand elle augmente.

# EN: repeated clinical measurements on one person
kernel--means-rate-of-change--param--correlation--typical = mesures cliniques répétées chez une même personne

# EN: Sidedness of the equality test
kernel--means-rate-of-change--param--tails--label = Latéralité du test d’égalité

# EN: Machin's Equation 10.7 is two-sided, which is the usual shape for a comparison of two rates of change.
kernel--means-rate-of-change--param--tails--help = L’équation 10.7 de Machin est bilatérale, la forme habituelle d’une comparaison de deux vitesses d’évolution.

# EN: Two-sided
kernel--means-rate-of-change--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--means-rate-of-change--param--tails--option--two_sided--help = Le rejet est possible dans les deux sens.

# EN: One-sided
kernel--means-rate-of-change--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--means-rate-of-change--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; alpha est entièrement consacré à cette queue.

# EN: Visit schedule
kernel--means-rate-of-change--group--schedule--label = Calendrier des visites

# EN: When the measurements are taken. The design turns on how spread out they are, which is the one number these three spellings all reduce to.
kernel--means-rate-of-change--group--schedule--help = Le moment des mesures. Le plan dépend de leur dispersion, le seul nombre auquel se ramènent ces trois façons de les saisir.

# EN: Spread of the visit times
kernel--means-rate-of-change--group--schedule--variant--spread--label = Dispersion des temps de visite

# EN: Machin's D_t², the one number the power depends on.
kernel--means-rate-of-change--group--schedule--variant--spread--help = Le D_t² de Machin, le seul nombre dont dépend la puissance.

# EN: Evenly spaced visits
kernel--means-rate-of-change--group--schedule--variant--equally_spaced--label = Visites régulièrement espacées

# EN: One interval; the spread follows as s² w(w² − 1)/12.
kernel--means-rate-of-change--group--schedule--variant--equally_spaced--help = Un seul intervalle{"\u202F"}; la dispersion s’en déduit comme s² w(w² − 1)/12.

# EN: One time per visit
kernel--means-rate-of-change--group--schedule--variant--times--label = Un temps par visite

# EN: The schedule as the protocol states it.
kernel--means-rate-of-change--group--schedule--variant--times--help = Le calendrier tel que le protocole l’énonce.

# EN: Participants in total, across both arms
kernel--means-rate-of-change--axis--participants_total--label = Participants au total, dans les deux bras

# EN: Sizing to a confidence-interval half-width for the difference in slopes is well defined, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-rate-of-change--target--precision--reason = Le calcul d’effectif pour une demi-largeur d’intervalle de confiance de la différence de pentes est bien défini, mais aucune source disponible n’en donne d’exemple chiffré{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-rate-of-change--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: Solving for the follow-up length that reaches a target power is a real question here — the spread of the visit times grows with its square — but the duration target has no solver yet; vary the schedule and read the size instead.
kernel--means-rate-of-change--target--duration--reason = Chercher la durée de suivi qui atteint une puissance visée est ici une vraie question — la dispersion des temps de visite croît comme son carré — mais la cible de durée n’a pas encore de solveur{"\u202F"}; faire varier le calendrier et lire l’effectif à la place.

# EN: the visits must be spread over time for a slope to be estimable; all of them at the same moment give nothing
kernel--means-rate-of-change--refusal--time_spread = les visites doivent être étalées dans le temps pour qu’une pente soit estimable{"\u202F"}; toutes au même moment, elles n’apportent rien

# EN: the standard deviation must be positive
kernel--means-rate-of-change--refusal--sd = l’écart-type doit être positif

# EN: a compound-symmetric correlation must lie in [0, 1); got {rho}
kernel--means-rate-of-change--refusal--correlation = une corrélation à symétrie composée doit être dans [0, 1[{"\u202F"}; valeur reçue{"\u202F"}: { $rho }

# EN: a two-arm trial needs at least two participants
kernel--means-rate-of-change--refusal--participants_total = un essai à deux bras requiert au moins deux participants

# EN: the allocation ratio must be positive
kernel--means-rate-of-change--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: Machin's design effect for a slope, (1 − correlation) / spread
kernel--means-rate-of-change--derived--design_effect = Effet de plan de Machin pour une pente, (1 − corrélation) / dispersion

# EN: Participants randomised to control
kernel--means-rate-of-change--derived--participants_control = Participants randomisés dans le bras contrôle

# EN: Participants randomised to treatment
kernel--means-rate-of-change--derived--participants_treatment = Participants randomisés dans le bras traité

# EN: Measurements in total, participants times visits
kernel--means-rate-of-change--derived--assessments_total = Mesures au total, participants multipliés par les visites

# EN:  ({r} recruited after dropout inflation)
kernel--means-rate-of-change--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
kernel--means-rate-of-change--clause--sided--two = bilatéral

# EN: one-sided
kernel--means-rate-of-change--clause--sided--one = unilatéral

# EN: A trial comparing two rates of change requires {n} participant{n||s} in total{recruited}, each measured {visits} time{visits||s} — {assessments} measurement{assessments||s} in all — to detect a difference in slopes of {delta} per unit time with {power}% power at a {sided} significance level of {alpha}, given a standard deviation of {sd} and a correlation of {rho} between a participant's own measurements. The visits are spread by {spread} on Machin's Equation 10.10, which is what the size turns on: a longer follow-up is worth more than extra visits within it (Machin, Campbell, Tan and Tan, Equations 10.7 and 10.11; Diggle, Heagerty, Liang and Zeger 2002).
kernel--means-rate-of-change--sentence = Un essai comparant deux vitesses d’évolution requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } au total{ $recruited }, chacun mesuré { $visits } fois — { $assessments } { $assessments ->
        [one] mesure
       *[other] mesures
    } en tout — pour détecter une différence de pentes de { $delta } par unité de temps avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, pour un écart-type de { $sd } et une corrélation de { $rho } entre les mesures d’un même participant. La dispersion des visites vaut { $spread } selon l’équation 10.10 de Machin, et c’est d’elle que dépend l’effectif{"\u202F"}: un suivi plus long vaut davantage que des visites supplémentaires dans le même intervalle (Machin, Campbell, Tan et Tan, équations 10.7 et 10.11{"\u202F"}; Diggle, Heagerty, Liang et Zeger 2002).
