## kernel.phase2-three-stage: the three-stage single-arm phase II design (Chen; Ensign et al.): its description, schema, refusals, derived values and sentence.

# EN: Three-stage phase II design (Chen; Ensign et al.)
kernel--phase2-three-stage--title = Plan de phase II en trois étapes (Chen{"\u202F"}; Ensign et al.)

# EN: Finds the three-stage single-arm design — two interim looks for futility and a final decision — that keeps the type I and type II errors within their limits while minimising the expected size under the poor rate or the maximum size, by exact enumeration; Ensign's form stops the first stage only on a run of failures. Or evaluates an entered design.
kernel--phase2-three-stage--summary = Recherche par énumération exacte le plan à un bras en trois étapes — deux analyses intermédiaires de futilité et une décision finale — qui maintient les risques de première et de deuxième espèce dans leurs limites en minimisant l’effectif attendu sous le taux inefficace ou l’effectif maximal{"\u202F"}; la variante d’Ensign n’arrête la première étape que sur une série d’échecs. Ou évalue un plan saisi.

# EN: three-stage | Chen | Ensign | phase II | optimal design | minimax | single-arm | futility
kernel--phase2-three-stage--synonyms = trois étapes | Chen | Ensign | phase II | plan optimal | minimax | un seul bras | futilité

# EN: Significance level (alpha, one-sided)
kernel--phase2-three-stage--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of the design: the probability of accepting a treatment whose true response rate is p₀. It is one-sided by construction — the design tests H₀: p ≤ p₀ against p ≥ p₁ and accepts the treatment only on a high count, so there is no second tail to divide the level over. Enter it as Chen (1997) and PASS chapter 130 print it: 0.05 is a one-sided 5% level, not a two-sided level to be halved. The design found keeps its realised type I error within this value, and the realised error is printed as a row.
kernel--phase2-three-stage--param--alpha--help = Le risque de première espèce du plan{"\u202F"}: la probabilité d’accepter un traitement dont le vrai taux de réponse est p₀. Il est unilatéral par construction — le plan teste H₀{"\u202F"}: p ≤ p₀ contre p ≥ p₁ et n’accepte le traitement que sur un nombre élevé de réponses, si bien qu’il n’y a pas de seconde queue entre laquelle partager le seuil. Le saisir tel que Chen (1997) et le chapitre 130 de PASS l’impriment{"\u202F"}: 0,05 est un seuil unilatéral de 5{"\u202F"}%, non un seuil bilatéral à diviser par deux. Le plan trouvé maintient son risque de première espèce effectif sous cette valeur, et ce risque effectif est affiché sur une ligne.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--phase2-three-stage--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--phase2-three-stage--param--alpha--expert = α (risque de première espèce)

# EN: Response rate of a poor treatment (p₀)
kernel--phase2-three-stage--param--p_poor--label = Taux de réponse d’un traitement inefficace (p₀)

# EN: The largest response proportion that, if true, clearly means the treatment does not warrant further study — the null hypothesis H₀: p ≤ p₀. Often the rate of the standard treatment or of no treatment.
kernel--phase2-three-stage--param--p_poor--help = La plus grande proportion de réponses qui, si elle est vraie, signifie clairement que le traitement ne mérite pas d’être étudié plus avant — l’hypothèse nulle H₀{"\u202F"}: p ≤ p₀. Souvent le taux du traitement de référence ou de l’absence de traitement.

# EN: Response rate of a good treatment (p₁)
kernel--phase2-three-stage--param--p_good--label = Taux de réponse d’un traitement efficace (p₁)

# EN: The smallest response proportion that, if true, clearly means the treatment does warrant further study — the alternative H₁: p ≥ p₁, at which the power is computed. Must exceed p₀.
kernel--phase2-three-stage--param--p_good--help = La plus petite proportion de réponses qui, si elle est vraie, signifie clairement que le traitement mérite d’être étudié plus avant — l’alternative H₁{"\u202F"}: p ≥ p₁, sous laquelle la puissance est calculée. Doit dépasser p₀.

# EN: Design criterion
kernel--phase2-three-stage--param--criterion--label = Critère de choix du plan

# EN: Which of the designs meeting the error constraints to report.
kernel--phase2-three-stage--param--criterion--help = Lequel des plans respectant les contraintes sur les risques d’erreur présenter.

# EN: Optimal — smallest expected size under p₀
kernel--phase2-three-stage--param--criterion--option--optimal--label = Optimal — plus petit effectif attendu sous p₀

# EN: Chen's optimal design: the smallest average number of patients when the treatment is poor.
kernel--phase2-three-stage--param--criterion--option--optimal--help = Le plan optimal de Chen{"\u202F"}: le plus petit nombre moyen de patients lorsque le traitement est inefficace.

# EN: Minimax — smallest maximum size
kernel--phase2-three-stage--param--criterion--option--minimax--label = Minimax — plus petit effectif maximal

# EN: Chen's minimax design: the smallest total if the trial runs to the end, and within that total the smallest expected size.
kernel--phase2-three-stage--param--criterion--option--minimax--help = Le plan minimax de Chen{"\u202F"}: le plus petit effectif total si l’essai va à son terme et, à cet effectif, le plus petit effectif attendu.

# EN: First-stage rule
kernel--phase2-three-stage--param--first_stage--label = Règle de la première étape

# EN: Whether the first stage may stop on any count (Chen) or only on no responses at all, with at least five patients (Ensign et al.).
kernel--phase2-three-stage--param--first_stage--help = Si la première étape peut arrêter l’essai sur n’importe quel nombre de réponses (Chen) ou seulement en l’absence de toute réponse, après au moins cinq patients (Ensign et al.).

# EN: Chen 1997 — unrestricted
kernel--phase2-three-stage--param--first_stage--option--chen--label = Chen 1997 — sans restriction

# EN: Every first-stage critical count is searched.
kernel--phase2-three-stage--param--first_stage--option--chen--help = Tous les seuils critiques de la première étape sont explorés.

# EN: Ensign et al. 1994 — stop only on no responses
kernel--phase2-three-stage--param--first_stage--option--ensign--label = Ensign et al. 1994 — arrêt seulement sans aucune réponse

# EN: r₁ = 0 and n₁ ≥ 5: the first stage ends the trial only on a run of failures, as Ruda's §5.4.3 describes.
kernel--phase2-three-stage--param--first_stage--option--ensign--help = r₁ = 0 et n₁ ≥ 5{"\u202F"}: la première étape n’arrête l’essai que sur une série d’échecs, comme le décrit le §5.4.3 de Ruda.

# EN: First-stage critical count (r₁)
kernel--phase2-three-stage--param--critical_count_1--label = Seuil critique de la première étape (r₁)

# EN: Stop and reject the treatment after the first stage if this many or fewer respond. Chosen by the search when solving for the design; enter all three counts, with the three sizes, to evaluate a design's power.
kernel--phase2-three-stage--param--critical_count_1--help = Arrêter et rejeter le traitement après la première étape si ce nombre de patients ou moins répondent. Choisi par la recherche lorsque l’on calcule le plan{"\u202F"}; saisir les trois seuils, avec les trois effectifs, pour évaluer la puissance d’un plan.

# EN: Second-stage critical count (r₂)
kernel--phase2-three-stage--param--critical_count_2--label = Seuil critique de la deuxième étape (r₂)

# EN: Stop and reject the treatment after the second stage if this many or fewer of all participants so far respond.
kernel--phase2-three-stage--param--critical_count_2--help = Arrêter et rejeter le traitement après la deuxième étape si ce nombre de participants ou moins, parmi tous ceux inclus jusque-là, répondent.

# EN: Final critical count (r₃)
kernel--phase2-three-stage--param--critical_count--label = Seuil critique final (r₃)

# EN: Reject the treatment at the end if this many or fewer of all participants respond; accept it otherwise.
kernel--phase2-three-stage--param--critical_count--help = Rejeter le traitement à la fin si ce nombre de participants ou moins répondent en tout{"\u202F"}; l’accepter sinon.

# EN: Maximum sample size (N)
kernel--phase2-three-stage--axis--participants--label = Effectif maximal (N)

# EN: The total if the trial continues through the third stage. Solved with the two interim sizes; enter all three, with the critical counts, to evaluate a design's power.
kernel--phase2-three-stage--axis--participants--help = L’effectif total si l’essai va jusqu’au bout de la troisième étape. Calculé avec les deux effectifs intermédiaires{"\u202F"}; saisir les trois, avec les seuils critiques, pour évaluer la puissance d’un plan.

# EN: Sample size through stage one (n₁)
kernel--phase2-three-stage--axis--participants_stage_1--label = Effectif à l’issue de la première étape (n₁)

# EN: Participants treated before the first look.
kernel--phase2-three-stage--axis--participants_stage_1--help = Participants traités avant la première analyse intermédiaire.

# EN: Sample size through stage two (n₁ + n₂)
kernel--phase2-three-stage--axis--participants_stage_2--label = Effectif à l’issue de la deuxième étape (n₁ + n₂)

# EN: Participants treated, in all, before the second look.
kernel--phase2-three-stage--axis--participants_stage_2--help = Participants traités, en tout, avant la deuxième analyse intermédiaire.

# EN: a three-stage design is found by an enumeration over stage sizes and stopping rules under the type I and type II error constraints, not by inverting a power along one axis; enter the two rates and solve for the design, or enter a design and solve for its power
kernel--phase2-three-stage--target--detectable_effect--reason = un plan en trois étapes s’obtient par une énumération des effectifs d’étape et des règles d’arrêt sous les contraintes sur les risques de première et de deuxième espèce, non en inversant une puissance le long d’un axe{"\u202F"}; saisir les deux taux et calculer le plan, ou saisir un plan et calculer sa puissance

# EN: a three-stage design is a test of a response rate, not an interval; the exact interval for a single proportion is on “One proportion against a reference value (exact binomial test)”
kernel--phase2-three-stage--target--precision--reason = un plan en trois étapes est un test d’un taux de réponse, non un intervalle{"\u202F"}; l’intervalle exact d’une proportion se trouve dans «{"\u202F"}Une proportion comparée à une valeur de référence (test binomial exact){"\u202F"}»

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--phase2-three-stage--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the operating characteristics.
kernel--phase2-three-stage--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une fois, si bien que le temps calendaire n’entre pas dans les caractéristiques opératoires.

# EN: the target power must lie strictly between 0 and 1
kernel--phase2-three-stage--refusal--power_target = la puissance visée doit être strictement comprise entre 0 et 1

# EN: a three-stage design for p₀ {p0} against p₁ {p1} at these error rates would have a maximum size near {near}, and enumerating every three-stage design of that size takes minutes (a single-stage test already needs about {single} patient{single||s}; the enumeration's cost grows as the fourth power of the size). Simon's two-stage design sizes this in a moment, or enter a larger difference, or fix the maximum size to enumerate designs at that size only
kernel--phase2-three-stage--refusal--p_good--long-enumeration = un plan en trois étapes pour p₀ = { $p0 } contre p₁ = { $p1 } à ces risques d’erreur aurait un effectif maximal voisin de { $near }, et l’énumération de tous les plans en trois étapes de cette taille prend plusieurs minutes (un test en une seule étape demande déjà environ { $single } { $single ->
        [one] patient
       *[other] patients
    }{"\u202F"}; le coût de l’énumération croît comme la puissance quatrième de l’effectif). Le plan en deux étapes de Simon le dimensionne en un instant{"\u202F"}; sinon, saisir un écart plus grand, ou fixer l’effectif maximal pour n’énumérer que les plans de cette taille

# EN: no three-stage design with a maximum size up to {n_top} meets a type I error of {alpha} and a type II error of {beta} for p₀ {p0} against p₁ {p1}
kernel--phase2-three-stage--refusal--no-design = aucun plan en trois étapes d’effectif maximal inférieur ou égal à { $n_top } ne respecte un risque de première espèce de { $alpha } et un risque de deuxième espèce de { $beta } pour p₀ = { $p0 } contre p₁ = { $p1 }

# EN: the cumulative sizes must increase: first stage {n1}, second stage {n2}, maximum {n}
kernel--phase2-three-stage--refusal--participants_stage_2 = les effectifs cumulés doivent croître{"\u202F"}: première étape { $n1 }, deuxième étape { $n2 }, maximum { $n }

# EN: the critical count {count} must lie between {lower} and {top}
kernel--phase2-three-stage--refusal--critical_count = le seuil critique { $count } doit être compris entre { $lower } et { $top }

# EN: Participants added in the second stage (n₂)
kernel--phase2-three-stage--derived--stage_2_size = Participants ajoutés à la deuxième étape (n₂)

# EN: Participants added in the third stage (n₃)
kernel--phase2-three-stage--derived--stage_3_size = Participants ajoutés à la troisième étape (n₃)

# EN: Expected sample size if the treatment is poor, E(N | p₀)
kernel--phase2-three-stage--derived--expected_size_null = Effectif attendu si le traitement est inefficace, E(N | p₀)

# EN: Expected sample size if the treatment is good, E(N | p₁)
kernel--phase2-three-stage--derived--expected_size_alternative = Effectif attendu si le traitement est efficace, E(N | p₁)

# EN: Probability of stopping after stage one if the treatment is poor, PET₁(p₀)
kernel--phase2-three-stage--derived--pet_stage_1_null = Probabilité d’arrêt après la première étape si le traitement est inefficace, PET₁(p₀)

# EN: Probability of stopping by the end of stage two if the treatment is poor, PET_all(p₀)
kernel--phase2-three-stage--derived--pet_null = Probabilité d’arrêt au plus tard à la fin de la deuxième étape si le traitement est inefficace, PET_all(p₀)

# EN: Probability of stopping by the end of stage two if the treatment is good, PET_all(p₁)
kernel--phase2-three-stage--derived--pet_alternative = Probabilité d’arrêt au plus tard à la fin de la deuxième étape si le traitement est efficace, PET_all(p₁)

# EN: Realised type I error: probability of accepting a treatment whose rate is p₀
kernel--phase2-three-stage--derived--actual_alpha = Risque de première espèce effectif{"\u202F"}: probabilité d’accepter un traitement dont le taux est p₀

# EN: the minimax design (the smallest maximum size)
kernel--phase2-three-stage--clause--criterion-minimax = le plan minimax (le plus petit effectif maximal)

# EN: the optimal design (the smallest expected size under p₀)
kernel--phase2-three-stage--clause--criterion-optimal = le plan optimal (le plus petit effectif attendu sous p₀)

# EN:  with Ensign et al.'s first stage, which stops only on no responses
kernel--phase2-three-stage--clause--first-ensign = {" "}avec la première étape d’Ensign et al., qui n’arrête l’essai qu’en l’absence de toute réponse

# EN:  ({a}, {b} and {c} recruited after dropout inflation)
kernel--phase2-three-stage--clause--recruited = {" "}({ $a }, { $b } et { $c } recrutés après majoration pour les sorties d’étude)

# EN:  (realised {a})
kernel--phase2-three-stage--clause--realised = {" "}(valeur effective{"\u202F"}: { $a })

# EN: ; the expected size under p₀ is {e}
kernel--phase2-three-stage--clause--expected = {"\u202F"}; l’effectif attendu sous p₀ est de { $e }

# EN: , the probability of stopping after the first stage {a} and by the end of the second {b}
kernel--phase2-three-stage--clause--pet = , la probabilité d’arrêt après la première étape de { $a } et au plus tard à la fin de la deuxième de { $b }

# EN: A three-stage single-arm phase II design (Chen 1997), {criterion}{first}, treats {n1} participant{n1||s} in the first stage, {n2} in all by the second and {n} in all{recruited}: the treatment is rejected after the first stage if {r1} or fewer respond, after the second if {r2} or fewer of the {n2} respond, and at the end if {r3} or fewer of the {n} respond. It accepts a treatment whose true response rate is {p1} with {power}% power and one whose rate is {p0} {level}, the one-sided type I error{en}{pet}; every probability is an exact binomial calculation.
kernel--phase2-three-stage--sentence = Un plan de phase II à un bras en trois étapes (Chen 1997), { $criterion }{ $first }, traite { $n1 } { $n1 ->
        [one] participant
       *[other] participants
    } à la première étape, { $n2 } en tout à l’issue de la deuxième et { $n } en tout{ $recruited }{"\u202F"}: le traitement est rejeté après la première étape si { $r1 } participants ou moins répondent, après la deuxième si { $r2 } des { $n2 } participants ou moins répondent, et à la fin si { $r3 } des { $n } participants ou moins répondent. Il accepte un traitement dont le vrai taux de réponse est { $p1 } avec une puissance de { $power }{"\u202F"}% et un traitement dont le taux est { $p0 } { $level }, le risque de première espèce unilatéral{ $en }{ $pet }{"\u202F"}; toutes les probabilités sont des calculs binomiaux exacts.

# EN: with probability at most {level}{alpha}
kernel--phase2-three-stage--clause--level = avec une probabilité d’au plus { $level }{ $alpha }

# EN: with probability {a}, above the nominal level of {level}
kernel--phase2-three-stage--clause--level-exceeded = avec une probabilité de { $a }, supérieure au seuil nominal de { $level }
