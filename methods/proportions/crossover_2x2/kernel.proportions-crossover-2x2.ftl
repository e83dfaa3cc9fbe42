## kernel.proportions-crossover-2x2: the two-period crossover for a binary response: its description, schema, refusals, derived row, clause and sentence.

# EN: Two proportions in a 2×2 crossover
kernel--proportions-crossover-2x2--title = Deux proportions dans un essai croisé 2×2

# EN: Compares the response rates of two treatments given to every subject in a two-sequence crossover, on the within-subject difference in rates, by the normal approximation. The trial pays for the standard deviation of that difference, not for the rates themselves.
kernel--proportions-crossover-2x2--summary = Compare les taux de réponse de deux traitements reçus par chaque sujet d’un essai croisé à deux séquences, sur la différence intra-sujet des taux, par l’approximation normale. L’effectif dépend de l’écart-type de cette différence, non des taux eux-mêmes.

# EN: crossover | cross-over | binary crossover | replicated crossover | within-subject | adverse event rate | two-period
kernel--proportions-crossover-2x2--synonyms = essai croisé | plan croisé | essai croisé binaire | essai croisé répliqué | intra-sujet | taux d’événements indésirables | deux périodes

# EN: SD of a subject's within-subject difference in rate (σ_d)
kernel--proportions-crossover-2x2--param--sd_difference--label = Écart-type de la différence intra-sujet des taux (σ_d)

# EN: How much the difference between a subject's response rate under test and under reference varies from subject to subject. Bounded by 1; usually taken from a pilot or an earlier crossover. Ruda's example takes 50%.
kernel--proportions-crossover-2x2--param--sd_difference--help = La variabilité, d’un sujet à l’autre, de la différence entre son taux de réponse sous traitement testé et sous traitement de référence. Bornée par 1{"\u202F"}; généralement tirée d’une étude pilote ou d’un essai croisé antérieur. L’exemple de Ruda retient 50{"\u202F"}%.

# EN: Difference in response rates to detect (p_T − p_R)
kernel--proportions-crossover-2x2--param--difference--label = Différence de taux de réponse à détecter (p_T − p_R)

# EN: The anticipated true difference between the two treatments' response rates, test minus reference; positive favours test. Under a margin frame this is the assumed true difference, which is often zero.
kernel--proportions-crossover-2x2--param--difference--help = La différence réelle attendue entre les taux de réponse des deux traitements, testé moins référence{"\u202F"}; une valeur positive est en faveur du traitement testé. Sous un cadre avec marge, c’est la différence réelle supposée, souvent nulle.

# EN: Effect size
kernel--proportions-crossover-2x2--group--effect--label = Taille de l’effet

# EN: The difference in response rates the crossover should be able to detect.
kernel--proportions-crossover-2x2--group--effect--help = La différence de taux de réponse que l’essai croisé doit pouvoir détecter.

# EN: Difference in rates
kernel--proportions-crossover-2x2--group--effect--variant--difference--label = Différence des taux

# EN: p_T − p_R, in proportion units — the quantity a margin is stated on.
kernel--proportions-crossover-2x2--group--effect--variant--difference--help = p_T − p_R, en proportion — la grandeur sur laquelle s’énonce une marge.

# EN: Subjects per sequence
kernel--proportions-crossover-2x2--axis--participants_per_sequence--label = Sujets par séquence

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--proportions-crossover-2x2--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est bien défini pour cette méthode, mais aucune source disponible n’en traite d’exemple{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-crossover-2x2--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the periods are fixed by the protocol, so calendar time does not enter the power function.
kernel--proportions-crossover-2x2--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les périodes sont fixées par le protocole, si bien que le temps calendaire n’intervient pas dans la fonction de puissance.

# EN: the SD of a within-subject difference in rate lies in (0, 1]
kernel--proportions-crossover-2x2--refusal--sd_difference = l’écart-type d’une différence intra-sujet de taux est compris dans ]0{"\u202F"}; 1]

# EN: at least one subject per sequence is required
kernel--proportions-crossover-2x2--refusal--subjects_per_sequence = il faut au moins un sujet par séquence

# EN: Total subjects, both sequences
kernel--proportions-crossover-2x2--derived--participants_total = Nombre total de sujets, deux séquences réunies

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-crossover-2x2--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: A two-sequence crossover requires {n} subject{n||s} per sequence{recruited}, {total} in all, to detect a difference of {delta} in response rate between the two treatments (within-subject SD of the difference {sd}) with {power}% power at a {sided} significance level of {alpha}, by the normal approximation on the within-subject differences (Ruda, Vodi, Vazu and Zodovazozo, §4.3).
kernel--proportions-crossover-2x2--sentence = Un essai croisé à deux séquences requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par séquence{ $recruited }, { $total } en tout, pour détecter une différence de { $delta } du taux de réponse entre les deux traitements (écart-type intra-sujet de la différence { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par l’approximation normale sur les différences intra-sujet (Ruda, Vodi, Vazu et Zodovazozo, §4.3).
