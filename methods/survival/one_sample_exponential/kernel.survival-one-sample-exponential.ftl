## kernel.survival-one-sample-exponential: the single-arm exponential hazard test against a historical control: its description, schema, refusals, derived rows, clause and sentence.

# EN: One-sample exponential hazard rate against a historical control
kernel--survival-one-sample-exponential--title = Risque instantané exponentiel d’un seul groupe comparé à un témoin historique

# EN: Sizes a single-arm survival study — the usual phase-II shape — testing its hazard rate against a rate taken from the literature. Accrual and follow-up enter through the probability that a subject has the event before the study closes, so a longer trial is a smaller one.
kernel--survival-one-sample-exponential--summary = Dimensionne une étude de survie à un seul bras — la forme habituelle d’une phase II — qui compare son risque instantané à un taux tiré de la littérature. L’inclusion et le suivi interviennent par la probabilité qu’un sujet présente l’événement avant la clôture de l’étude{"\u202F"}: un essai plus long est donc un essai plus petit.

# EN: one-sample exponential | single-arm survival | historical control survival | phase II survival | one-sample hazard rate | single arm time-to-event
kernel--survival-one-sample-exponential--synonyms = exponentielle à un échantillon | survie à un seul bras | survie d’un témoin historique | survie en phase II | risque instantané d’un échantillon | délai de survenue à un seul bras

# EN: Historical control hazard rate (λ₀)
kernel--survival-one-sample-exponential--param--hazard_control--label = Risque instantané du témoin historique (λ₀)

# EN: The event rate per unit time reported for the comparator population. It contributes no subjects and no variance to this design — it is an assumption about the literature, not something the study measures.
kernel--survival-one-sample-exponential--param--hazard_control--help = Le taux d’événements par unité de temps publié pour la population de comparaison. Il n’apporte à ce plan ni sujets ni variance — c’est une hypothèse sur la littérature, non une grandeur que l’étude mesure.

# EN: Historical control median survival (M₀)
kernel--survival-one-sample-exponential--param--median_control--label = Survie médiane du témoin historique (M₀)

# EN: The time by which half the comparator population has had the event; λ = ln 2 / M. Any time unit, the same for every time and hazard in this method; nothing is converted.
kernel--survival-one-sample-exponential--param--median_control--help = Le temps au bout duquel la moitié de la population de comparaison a présenté l’événement{"\u202F"}; λ = ln 2 / M. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti.

# EN: Historical control proportion surviving at τ (S₀(τ))
kernel--survival-one-sample-exponential--param--survival_control--label = Proportion de survivants à τ chez le témoin historique (S₀(τ))

# EN: The proportion of the comparator population event-free at the time τ below; λ = −ln S / τ.
kernel--survival-one-sample-exponential--param--survival_control--help = La proportion de la population de comparaison sans événement au temps τ ci-dessous{"\u202F"}; λ = −ln S / τ.

# EN: Time τ the surviving proportions are stated at
kernel--survival-one-sample-exponential--param--survival_time--label = Temps τ auquel les proportions de survivants sont données

# EN: Only used when a proportion surviving is entered. Any time unit, the same for every time and hazard in this method; nothing is converted.
kernel--survival-one-sample-exponential--param--survival_time--help = Utilisé seulement lorsqu’une proportion de survivants est saisie. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti.

# EN: Hazard ratio to detect (λ₁ / λ₀)
kernel--survival-one-sample-exponential--param--hazard_ratio--label = Rapport des risques à détecter (λ₁ / λ₀)

# EN: The new treatment's hazard as a multiple of the historical control's. Below 1 is an improvement; 0.7 is a 30% reduction in the event rate.
kernel--survival-one-sample-exponential--param--hazard_ratio--help = Le risque du nouveau traitement exprimé comme un multiple de celui du témoin historique. Une valeur inférieure à 1 est une amélioration{"\u202F"}; 0,7 correspond à une baisse de 30{"\u202F"}% du taux d’événements.

# EN: New treatment hazard rate (λ₁)
kernel--survival-one-sample-exponential--param--hazard_treatment--label = Risque instantané du nouveau traitement (λ₁)

# EN: The event rate per unit time expected on the new treatment; the ratio follows from it and the control rate.
kernel--survival-one-sample-exponential--param--hazard_treatment--help = Le taux d’événements par unité de temps attendu sous le nouveau traitement{"\u202F"}; le rapport s’en déduit avec le taux du témoin.

# EN: New treatment median survival (M₁)
kernel--survival-one-sample-exponential--param--median_treatment--label = Survie médiane du nouveau traitement (M₁)

# EN: The median the new treatment is expected to reach. Any time unit, the same for every time and hazard in this method; nothing is converted.
kernel--survival-one-sample-exponential--param--median_treatment--help = La médiane que le nouveau traitement devrait atteindre. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti.

# EN: Accrual period (t_a)
kernel--survival-one-sample-exponential--param--accrual_duration--label = Période d’inclusion (t_a)

# EN: How long recruitment lasts. Entry is assumed uniform over it. Any time unit, the same for every time and hazard in this method; nothing is converted.
kernel--survival-one-sample-exponential--param--accrual_duration--help = La durée du recrutement. Les inclusions y sont supposées uniformes. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti.

# EN: Sidedness of the equality test
kernel--survival-one-sample-exponential--param--tails--label = Latéralité du test d’égalité

# EN: Vare's test is one-sided — a phase-II study asks whether the new treatment beats the published rate — and PASS's Example 1 is two-sided. Two-sided spends α/2 on each side.
kernel--survival-one-sample-exponential--param--tails--help = Le test de Vare est unilatéral — une étude de phase II se demande si le nouveau traitement fait mieux que le taux publié — et l’exemple 1 de PASS est bilatéral. Le test bilatéral place α/2 de chaque côté.

# EN: Two-sided
kernel--survival-one-sample-exponential--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-one-sample-exponential--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-one-sample-exponential--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-one-sample-exponential--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Historical control
kernel--survival-one-sample-exponential--group--baseline--label = Témoin historique

# EN: The published comparator rate, as a hazard, a median, or a proportion surviving to a stated time — one number under the exponential model.
kernel--survival-one-sample-exponential--group--baseline--help = Le taux publié du comparateur, sous forme de risque instantané, de médiane ou de proportion de survivants à un temps donné — un seul nombre sous le modèle exponentiel.

# EN: Hazard rate
kernel--survival-one-sample-exponential--group--baseline--variant--hazard--label = Risque instantané

# EN: The rate the formula uses.
kernel--survival-one-sample-exponential--group--baseline--variant--hazard--help = Le taux qu’utilise la formule.

# EN: Median survival
kernel--survival-one-sample-exponential--group--baseline--variant--median--label = Survie médiane

# EN: ln 2 over the hazard; the way most papers report it.
kernel--survival-one-sample-exponential--group--baseline--variant--median--help = ln 2 divisé par le risque instantané{"\u202F"}; la forme sous laquelle la plupart des articles le publient.

# EN: Proportion surviving at τ
kernel--survival-one-sample-exponential--group--baseline--variant--survival--label = Proportion de survivants à τ

# EN: exp(−λτ); uses the time τ.
kernel--survival-one-sample-exponential--group--baseline--variant--survival--help = exp(−λτ){"\u202F"}; utilise le temps τ.

# EN: Effect size
kernel--survival-one-sample-exponential--group--effect--label = Taille de l’effet

# EN: The new treatment's survival, as a hazard ratio against the historical control, as its own hazard, or as its own median.
kernel--survival-one-sample-exponential--group--effect--help = La survie sous le nouveau traitement, sous forme de rapport des risques au témoin historique, de son propre risque instantané ou de sa propre médiane.

# EN: Hazard ratio
kernel--survival-one-sample-exponential--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: What the formula uses, and what a protocol usually states.
kernel--survival-one-sample-exponential--group--effect--variant--hazard_ratio--help = Ce qu’utilise la formule et ce qu’un protocole indique d’ordinaire.

# EN: New treatment hazard rate
kernel--survival-one-sample-exponential--group--effect--variant--hazard--label = Risque instantané du nouveau traitement

# EN: λ₁; the ratio is derived from it and λ₀.
kernel--survival-one-sample-exponential--group--effect--variant--hazard--help = λ₁{"\u202F"}; le rapport s’en déduit avec λ₀.

# EN: New treatment median survival
kernel--survival-one-sample-exponential--group--effect--variant--median--label = Survie médiane du nouveau traitement

# EN: M₁; ln 2 over it is λ₁.
kernel--survival-one-sample-exponential--group--effect--variant--median--help = M₁{"\u202F"}; ln 2 divisé par M₁ donne λ₁.

# EN: Subjects in the single arm
kernel--survival-one-sample-exponential--axis--participants--label = Sujets du bras unique

# EN: Follow-up after accrual (t_f)
kernel--survival-one-sample-exponential--axis--follow_up_duration--label = Suivi après la fin des inclusions (t_f)

# EN: How long the last recruited subject is followed; the study closes at t_a + this. Any time unit, the same for every time and hazard in this method; nothing is converted. Lengthening it is the cheapest way to shrink this design — but only up to the ceiling below, which no amount of follow-up passes.
kernel--survival-one-sample-exponential--axis--follow_up_duration--help = La durée de suivi du dernier sujet inclus{"\u202F"}; l’étude se clôt à t_a + cette durée. N’importe quelle unité de temps, la même pour toutes les durées et tous les risques de cette méthode{"\u202F"}; rien n’est converti. L’allonger est le moyen le moins coûteux de réduire ce plan — mais seulement jusqu’au plafond ci-dessous, qu’aucune durée de suivi ne dépasse.

# EN: Sizing to the width of a confidence interval for the hazard rate is a different calculation from sizing to this test, and PASS's interval chapter for the exponential hazard rate is a separate procedure that is not built.
kernel--survival-one-sample-exponential--target--precision--reason = Dimensionner sur la largeur d’un intervalle de confiance du risque instantané est un autre calcul que dimensionner sur ce test, et le chapitre de PASS consacré à l’intervalle du risque exponentiel est une procédure distincte, qui n’est pas réalisée.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-one-sample-exponential--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: Highest power this many subjects can reach, however long the follow-up
kernel--survival-one-sample-exponential--derived--power_ceiling = Puissance maximale que ce nombre de sujets peut atteindre, quelle que soit la durée du suivi

# EN: Probability a subject has the event before the study closes (P₁)
kernel--survival-one-sample-exponential--derived--event_probability = Probabilité qu’un sujet présente l’événement avant la clôture de l’étude (P₁)

# EN: Total study duration, accrual plus follow-up
kernel--survival-one-sample-exponential--derived--study_duration = Durée totale de l’étude, inclusion plus suivi

# EN: Expected number of events, N × P₁
kernel--survival-one-sample-exponential--derived--expected_events = Nombre attendu d’événements, N × P₁

# EN: a hazard ratio must be positive, got {hr}
kernel--survival-one-sample-exponential--refusal--hazard_ratio--positive = un rapport des risques doit être positif{"\u202F"}; valeur reçue{"\u202F"}: { $hr }

# EN: a hazard ratio of exactly 1 is the null itself: there is no difference from the historical control to detect, and no size reaches any power
kernel--survival-one-sample-exponential--refusal--hazard_ratio--null = un rapport des risques exactement égal à 1 est l’hypothèse nulle elle-même{"\u202F"}: il n’y a aucune différence avec le témoin historique à détecter, et aucune taille n’atteint une puissance quelconque

# EN: subjects must be recruited over some period; the event probability divides by it
kernel--survival-one-sample-exponential--refusal--accrual_duration = les sujets doivent être recrutés sur une certaine période{"\u202F"}; la probabilité d’événement est divisée par sa durée

# EN: no source on disk states this one-sample formula under a margin; the two-arm exponential method carries margins
kernel--survival-one-sample-exponential--refusal--frame = aucune source disponible ne donne cette formule à un échantillon avec une marge{"\u202F"}; la méthode exponentielle à deux bras admet les marges

# EN: at least one subject is required
kernel--survival-one-sample-exponential--refusal--participants = il faut au moins un sujet

# EN:  ({r} recruited after dropout inflation)
kernel--survival-one-sample-exponential--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A single-arm design requires {n} subject{n||s}{recruited}, recruited over {accrual} and followed for {follow_up} beyond the last entry, to detect a hazard ratio of {hr} against a historical control hazard of {hazard} with {power}% power at a {sided} significance level of {alpha}. About {events} of the subjects are expected to have the event before the study closes, which is what the size is really about. The comparator rate is taken from the literature rather than measured here, so the design carries whatever risk that assumption does.
kernel--survival-one-sample-exponential--sentence = Un plan à un seul bras requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, recrutés sur { $accrual } et suivis pendant { $follow_up } après la dernière inclusion, pour détecter un rapport des risques de { $hr } par rapport à un risque instantané de { $hazard } chez le témoin historique, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }. Environ { $events } de ces sujets devraient présenter l’événement avant la clôture de l’étude, et c’est bien ce nombre que la taille vise. Le taux du comparateur est tiré de la littérature et non mesuré ici{"\u202F"}: le plan porte donc tout le risque que comporte cette hypothèse.
