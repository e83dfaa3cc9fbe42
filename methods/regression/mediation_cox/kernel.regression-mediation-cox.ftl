## kernel.regression-mediation-cox: the Wald test of a mediator's coefficient in a Cox model with exposure and mediator (Vittinghoff, Sen and McCulloch; PASS 825): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Mediation effect in Cox regression
kernel--regression-mediation-cox--title = Effet de médiation dans un modèle de Cox

# EN: Sizes a survival study to test whether a mediator carries the effect of an exposure on the hazard — Vittinghoff, Sen and McCulloch's test of the mediator's coefficient in the Cox model with exposure and mediator, from the mediator's spread, its correlation with the exposure and the proportion of subjects with an event (PASS 825).
kernel--regression-mediation-cox--summary = Dimensionne une étude de survie pour tester si un médiateur transmet l’effet d’une exposition sur le risque instantané — le test de Vittinghoff, Sen et McCulloch du coefficient du médiateur dans le modèle de Cox comprenant l’exposition et le médiateur, à partir de la dispersion du médiateur, de sa corrélation avec l’exposition et de la proportion de sujets présentant l’événement (PASS 825).

# EN: mediation | indirect effect | mediator | Cox regression | Vittinghoff | survival | causal pathway
kernel--regression-mediation-cox--synonyms = médiation | effet indirect | médiateur | modèle de Cox | Vittinghoff | survie | chemin causal

# EN: Mediator's coefficient (β_M)
kernel--regression-mediation-cox--param--mediator_coefficient--label = Coefficient du médiateur (β_M)

# EN: The log hazard ratio per unit of the mediator in the model with exposure and mediator: log 1.5 for a hazard ratio of 1.5.
kernel--regression-mediation-cox--param--mediator_coefficient--help = Le logarithme du rapport des risques instantanés par unité du médiateur, dans le modèle comprenant l’exposition et le médiateur{"\u202F"}: log 1,5 pour un rapport des risques de 1,5.

# EN: Correlation of exposure and mediator (ρ_XM)
kernel--regression-mediation-cox--param--correlation_x_m--label = Corrélation entre exposition et médiateur (ρ_XM)

# EN: The stronger the exposure predicts the mediator, the less independent information the mediator carries: the effective size is N(1 − ρ²).
kernel--regression-mediation-cox--param--correlation_x_m--help = Plus l’exposition prédit le médiateur, moins celui-ci apporte d’information propre{"\u202F"}: l’effectif utile est N(1 − ρ²).

# EN: Mediator
kernel--regression-mediation-cox--param--mediator--label = Médiateur

# EN: Continuous with a standard deviation, or binary with a prevalence, whose variance P(1 − P) takes the standard deviation's place.
kernel--regression-mediation-cox--param--mediator--help = Continu avec un écart-type, ou binaire avec une prévalence, dont la variance P(1 − P) tient lieu d’écart-type au carré.

# EN: Continuous
kernel--regression-mediation-cox--param--mediator--option--continuous--label = Continu

# EN: PASS's Example 1.
kernel--regression-mediation-cox--param--mediator--option--continuous--help = L’exemple 1 de PASS.

# EN: Binary
kernel--regression-mediation-cox--param--mediator--option--binary--label = Binaire

# EN: Vittinghoff's example.
kernel--regression-mediation-cox--param--mediator--option--binary--help = L’exemple de Vittinghoff.

# EN: Mediator's standard deviation (σ_M)
kernel--regression-mediation-cox--param--mediator_sd--label = Écart-type du médiateur (σ_M)

# EN: For a continuous mediator; one if it is standardised. Ignored for a binary mediator.
kernel--regression-mediation-cox--param--mediator_sd--help = Pour un médiateur continu{"\u202F"}; un s’il est centré-réduit. Ignoré pour un médiateur binaire.

# EN: Probability the mediator is present (P(M = 1))
kernel--regression-mediation-cox--param--mediator_probability--label = Probabilité que le médiateur soit présent (P(M = 1))

# EN: For a binary mediator. Ignored for a continuous one.
kernel--regression-mediation-cox--param--mediator_probability--help = Pour un médiateur binaire. Ignorée pour un médiateur continu.

# EN: Probability a subject is uncensored (ψ)
kernel--regression-mediation-cox--param--probability_uncensored--label = Probabilité qu’un sujet ne soit pas censuré (ψ)

# EN: The share of subjects expected to have the event by the end of follow-up; Nψ is the expected number of events.
kernel--regression-mediation-cox--param--probability_uncensored--help = La part des sujets qui devraient présenter l’événement avant la fin du suivi{"\u202F"}; Nψ est le nombre d’événements attendu.

# EN: Sidedness of the equality test
kernel--regression-mediation-cox--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided unless the direction of the mediator's effect is known in advance.
kernel--regression-mediation-cox--param--tails--help = Bilatéral, sauf si le sens de l’effet du médiateur est connu à l’avance.

# EN: Two-sided
kernel--regression-mediation-cox--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--regression-mediation-cox--param--tails--option--two_sided--help = Un écart dans l’un ou l’autre sens conduit au rejet.

# EN: One-sided
kernel--regression-mediation-cox--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--regression-mediation-cox--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; alpha est entièrement consacré à cette queue.

# EN: Subjects
kernel--regression-mediation-cox--axis--participants--label = Sujets

# EN: A confidence-interval width for a mediator's coefficient is not sized here: the G*Power manual offers none and PASS's chapter is not on disk.
kernel--regression-mediation-cox--target--precision--reason = La largeur d’un intervalle de confiance du coefficient d’un médiateur n’est pas dimensionnée ici{"\u202F"}: le manuel de G*Power n’en propose pas et le chapitre de PASS n’est pas disponible.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--regression-mediation-cox--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: Follow-up enters only through the probability of being uncensored, which is an input; calendar time is not modelled.
kernel--regression-mediation-cox--target--duration--reason = Le suivi n’intervient qu’à travers la probabilité de ne pas être censuré, qui est une donnée d’entrée{"\u202F"}; le temps calendaire n’est pas modélisé.

# EN: the exposure–mediator correlation must lie strictly between −1 and 1
kernel--regression-mediation-cox--refusal--correlation_x_m = la corrélation entre l’exposition et le médiateur doit être strictement comprise entre −1 et 1

# EN: P(M = 1) must lie strictly between 0 and 1
kernel--regression-mediation-cox--refusal--mediator_probability = P(M = 1) doit être strictement comprise entre 0 et 1

# EN: the mediator's standard deviation must be positive
kernel--regression-mediation-cox--refusal--mediator_sd = l’écart-type du médiateur doit être strictement positif

# EN: `{other}` is not one of the mediator types
kernel--regression-mediation-cox--refusal--mediator = `{ $other }` ne fait pas partie des types de médiateur

# EN: the probability of being uncensored must lie in (0, 1]
kernel--regression-mediation-cox--refusal--probability_uncensored = la probabilité de ne pas être censuré doit appartenir à ]0, 1]

# EN: at least two subjects are needed
kernel--regression-mediation-cox--refusal--participants = il faut au moins deux sujets

# EN: Expected number of events, Nψ
kernel--regression-mediation-cox--derived--expected_events = Nombre d’événements attendu, Nψ

# EN: Hazard ratio per unit of the mediator, exp(β_M)
kernel--regression-mediation-cox--derived--mediator_hazard_ratio = Rapport des risques instantanés par unité du médiateur, exp(β_M)

# EN: Variance of the binary mediator, P(1 − P)
kernel--regression-mediation-cox--derived--mediator_variance = Variance du médiateur binaire, P(1 − P)

# EN:  ({r} recruited after dropout inflation)
kernel--regression-mediation-cox--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a binary mediator present in {p} of subjects
kernel--regression-mediation-cox--clause--mediator-binary = un médiateur binaire présent chez une proportion { $p } des sujets

# EN: a continuous mediator with a standard deviation of {sd}
kernel--regression-mediation-cox--clause--mediator-continuous = un médiateur continu d’écart-type { $sd }

# EN: two-sided
kernel--regression-mediation-cox--clause--two-sided = bilatéral

# EN: one-sided
kernel--regression-mediation-cox--clause--one-sided = unilatéral

# EN: A survival study of {n} subject{n||s}{recruited}, of whom {psi} are expected to have the event ({events} event{events||s}), detects a mediation effect — a log hazard ratio of {beta} per unit of {mediator}, correlated {rho} with the exposure — with {power}% power at a {sided} significance level of {alpha}, by the Wald test of the mediator's coefficient in the Cox model (Vittinghoff, Sen and McCulloch).
kernel--regression-mediation-cox--sentence = Une étude de survie portant sur { $n } { $n ->
        [one] sujet
       *[other] sujets
    }{ $recruited }, dont une proportion { $psi } devrait présenter l’événement ({ $events } { $events ->
        [one] événement
       *[other] événements
    }), détecte un effet de médiation — un logarithme du rapport des risques instantanés de { $beta } par unité d’{ $mediator }, corrélé à { $rho } avec l’exposition — avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, selon le test de Wald du coefficient du médiateur dans le modèle de Cox (Vittinghoff, Sen et McCulloch).
