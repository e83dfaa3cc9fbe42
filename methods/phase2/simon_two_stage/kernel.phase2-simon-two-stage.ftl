## kernel.phase2-simon-two-stage: Simon's two-stage single-arm phase II design: its description, schema, refusals, derived values and sentence.

# EN: Simon's two-stage phase II design (optimal, minimax, admissible)
kernel--phase2-simon-two-stage--title = Plan de phase II en deux étapes de Simon (optimal, minimax, admissible)

# EN: Finds the two-stage single-arm design — first-stage size and critical count, maximum size and final count — that keeps the type I and type II errors within their limits while minimising the expected size under the poor rate (Simon's optimal), the maximum size (minimax), or Vare's weighted compromise between them; or evaluates an entered design.
kernel--phase2-simon-two-stage--summary = Recherche le plan à un bras en deux étapes — effectif et seuil critique de la première étape, effectif maximal et seuil final — qui maintient les risques de première et de deuxième espèce dans leurs limites en minimisant l’effectif attendu sous le taux inefficace (plan optimal de Simon), l’effectif maximal (minimax) ou le compromis pondéré de Vare entre les deux{"\u202F"}; ou évalue un plan saisi.

# EN: Simon | two-stage | phase II | optimal design | minimax | admissible | Vare | response rate | single-arm | futility
kernel--phase2-simon-two-stage--synonyms = Simon | deux étapes | phase II | plan optimal | minimax | admissible | Vare | taux de réponse | un seul bras | futilité

# EN: Significance level (alpha, one-sided)
kernel--phase2-simon-two-stage--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of the design: the probability of accepting a treatment whose true response rate is p₀. It is one-sided by construction — the design tests H₀: p ≤ p₀ against p ≥ p₁ and accepts the treatment only on a high count, so there is no second tail to divide the level over. Enter it as Simon (1989) and PASS chapter 125 print it: 0.05 is a one-sided 5% level, not a two-sided level to be halved. The design found keeps its realised type I error within this value, and the realised error is printed as a row.
kernel--phase2-simon-two-stage--param--alpha--help = Le risque de première espèce du plan{"\u202F"}: la probabilité d’accepter un traitement dont le vrai taux de réponse est p₀. Il est unilatéral par construction — le plan teste H₀{"\u202F"}: p ≤ p₀ contre p ≥ p₁ et n’accepte le traitement que sur un nombre élevé de réponses, si bien qu’il n’y a pas de seconde queue entre laquelle partager le seuil. Le saisir tel que Simon (1989) et le chapitre 125 de PASS l’impriment{"\u202F"}: 0,05 est un seuil unilatéral de 5{"\u202F"}%, non un seuil bilatéral à diviser par deux. Le plan trouvé maintient son risque de première espèce effectif sous cette valeur, et ce risque effectif est affiché sur une ligne.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--phase2-simon-two-stage--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--phase2-simon-two-stage--param--alpha--expert = α (risque de première espèce)

# EN: Response rate of a poor treatment (p₀)
kernel--phase2-simon-two-stage--param--p_poor--label = Taux de réponse d’un traitement inefficace (p₀)

# EN: The largest response proportion that, if true, clearly means the treatment does not warrant further study — the null hypothesis H₀: p ≤ p₀. Often the rate of the standard treatment or of no treatment.
kernel--phase2-simon-two-stage--param--p_poor--help = La plus grande proportion de réponses qui, si elle est vraie, signifie clairement que le traitement ne mérite pas d’être étudié plus avant — l’hypothèse nulle H₀{"\u202F"}: p ≤ p₀. Souvent le taux du traitement de référence ou de l’absence de traitement.

# EN: Response rate of a good treatment (p₁)
kernel--phase2-simon-two-stage--param--p_good--label = Taux de réponse d’un traitement efficace (p₁)

# EN: The smallest response proportion that, if true, clearly means the treatment does warrant further study — the alternative H₁: p ≥ p₁, at which the power is computed. Must exceed p₀.
kernel--phase2-simon-two-stage--param--p_good--help = La plus petite proportion de réponses qui, si elle est vraie, signifie clairement que le traitement mérite d’être étudié plus avant — l’alternative H₁{"\u202F"}: p ≥ p₁, sous laquelle la puissance est calculée. Doit dépasser p₀.

# EN: Design criterion
kernel--phase2-simon-two-stage--param--criterion--label = Critère de choix du plan

# EN: Which of the designs meeting the error constraints to report.
kernel--phase2-simon-two-stage--param--criterion--help = Lequel des plans respectant les contraintes sur les risques d’erreur présenter.

# EN: Optimal — smallest expected size under p₀
kernel--phase2-simon-two-stage--param--criterion--option--optimal--label = Optimal — plus petit effectif attendu sous p₀

# EN: Simon's optimal design: the smallest average number of patients when the treatment is poor, at the price of a larger maximum size.
kernel--phase2-simon-two-stage--param--criterion--option--optimal--help = Le plan optimal de Simon{"\u202F"}: le plus petit nombre moyen de patients lorsque le traitement est inefficace, au prix d’un effectif maximal plus grand.

# EN: Minimax — smallest maximum size
kernel--phase2-simon-two-stage--param--criterion--option--minimax--label = Minimax — plus petit effectif maximal

# EN: Simon's minimax design: the smallest total if the trial runs to the end, and within that total the smallest expected size.
kernel--phase2-simon-two-stage--param--criterion--option--minimax--help = Le plan minimax de Simon{"\u202F"}: le plus petit effectif total si l’essai va à son terme et, à cet effectif, le plus petit effectif attendu.

# EN: Admissible — weighted compromise (Vare 2004)
kernel--phase2-simon-two-stage--param--criterion--option--admissible--label = Admissible — compromis pondéré (Vare 2004)

# EN: The design minimising q × maximum size + (1 − q) × expected size for the weight q below; every such design lies on the lower convex hull between the minimax (q = 1) and the optimal (q = 0).
kernel--phase2-simon-two-stage--param--criterion--option--admissible--help = Le plan qui minimise q × effectif maximal + (1 − q) × effectif attendu pour le poids q ci-dessous{"\u202F"}; tous ces plans se trouvent sur l’enveloppe convexe inférieure entre le minimax (q = 1) et l’optimal (q = 0).

# EN: Weight on the maximum size (q)
kernel--phase2-simon-two-stage--param--q_weight--label = Poids de l’effectif maximal (q)

# EN: Vare et al.'s weight for the admissible criterion: 1 favours the minimax design, 0 the optimal; a value between them trades a few more patients at the maximum for fewer on average. Read only under the admissible criterion.
kernel--phase2-simon-two-stage--param--q_weight--help = Le poids de Vare et al. pour le critère admissible{"\u202F"}: 1 privilégie le plan minimax, 0 le plan optimal{"\u202F"}; une valeur intermédiaire accepte quelques patients de plus au maximum contre moins en moyenne. Lu seulement avec le critère admissible.

# EN: First-stage critical count (r₁)
kernel--phase2-simon-two-stage--param--critical_count_1--label = Seuil critique de la première étape (r₁)

# EN: Stop and reject the treatment after the first stage if this many or fewer respond. Chosen by the search when solving for the design; enter it, with the final count and both sizes, to evaluate a design's power.
kernel--phase2-simon-two-stage--param--critical_count_1--help = Arrêter et rejeter le traitement après la première étape si ce nombre de patients ou moins répondent. Choisi par la recherche lorsque l’on calcule le plan{"\u202F"}; le saisir, avec le seuil final et les deux effectifs, pour évaluer la puissance d’un plan.

# EN: Final critical count (r)
kernel--phase2-simon-two-stage--param--critical_count--label = Seuil critique final (r)

# EN: Reject the treatment at the end if this many or fewer of all participants respond; accept it otherwise. Chosen by the search when solving for the design.
kernel--phase2-simon-two-stage--param--critical_count--help = Rejeter le traitement à la fin si ce nombre de participants ou moins répondent en tout{"\u202F"}; l’accepter sinon. Choisi par la recherche lorsque l’on calcule le plan.

# EN: Maximum sample size (n)
kernel--phase2-simon-two-stage--axis--participants--label = Effectif maximal (n)

# EN: The total if the trial continues to the second stage. Solved together with the first-stage size; enter both, with the two critical counts, to evaluate a design's power.
kernel--phase2-simon-two-stage--axis--participants--help = L’effectif total si l’essai passe à la deuxième étape. Calculé avec l’effectif de la première étape{"\u202F"}; saisir les deux, avec les deux seuils critiques, pour évaluer la puissance d’un plan.

# EN: First-stage sample size (n₁)
kernel--phase2-simon-two-stage--axis--participants_stage_1--label = Effectif de la première étape (n₁)

# EN: Participants treated before the interim look. Solved together with the maximum size; enter both to evaluate a design's power.
kernel--phase2-simon-two-stage--axis--participants_stage_1--help = Participants traités avant l’analyse intermédiaire. Calculé avec l’effectif maximal{"\u202F"}; saisir les deux pour évaluer la puissance d’un plan.

# EN: a two-stage design is found by an enumeration over stage sizes and stopping rules under the type I and type II error constraints, not by inverting a power along one axis; enter the two rates and solve for the design, or enter a design and solve for its power
kernel--phase2-simon-two-stage--target--detectable_effect--reason = un plan en deux étapes s’obtient par une énumération des effectifs d’étape et des règles d’arrêt sous les contraintes sur les risques de première et de deuxième espèce, non en inversant une puissance le long d’un axe{"\u202F"}; saisir les deux taux et calculer le plan, ou saisir un plan et calculer sa puissance

# EN: a two-stage design is a test of a response rate, not an interval; the exact interval for a single proportion is on “One proportion against a reference value (exact binomial test)”
kernel--phase2-simon-two-stage--target--precision--reason = un plan en deux étapes est un test d’un taux de réponse, non un intervalle{"\u202F"}; l’intervalle exact d’une proportion se trouve dans «{"\u202F"}Une proportion comparée à une valeur de référence (test binomial exact){"\u202F"}»

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--phase2-simon-two-stage--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the operating characteristics.
kernel--phase2-simon-two-stage--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une fois, si bien que le temps calendaire n’entre pas dans les caractéristiques opératoires.

# EN: the target power must lie strictly between 0 and 1
kernel--phase2-simon-two-stage--refusal--power_target = la puissance visée doit être strictement comprise entre 0 et 1

# EN: no two-stage design with a maximum size up to {n_top} meets a type I error of {alpha} and a type II error of {beta} for p₀ {p0} against p₁ {p1}
kernel--phase2-simon-two-stage--refusal--no-design = aucun plan en deux étapes d’effectif maximal inférieur ou égal à { $n_top } ne respecte un risque de première espèce de { $alpha } et un risque de deuxième espèce de { $beta } pour p₀ = { $p0 } contre p₁ = { $p1 }

# EN: the first stage ({n1}) must be smaller than the maximum size ({n})
kernel--phase2-simon-two-stage--refusal--participants_stage_1 = la première étape ({ $n1 }) doit être plus petite que l’effectif maximal ({ $n })

# EN: the first-stage critical count {r1} must lie between 0 and {n1}
kernel--phase2-simon-two-stage--refusal--critical_count_1 = le seuil critique de la première étape, { $r1 }, doit être compris entre 0 et { $n1 }

# EN: the final critical count {r} must lie between the first-stage count {r1} and {n}
kernel--phase2-simon-two-stage--refusal--critical_count = le seuil critique final, { $r }, doit être compris entre le seuil de la première étape, { $r1 }, et { $n }

# EN: Participants added in the second stage (n₂ = n − n₁)
kernel--phase2-simon-two-stage--derived--stage_2_size = Participants ajoutés à la deuxième étape (n₂ = n − n₁)

# EN: Expected sample size if the treatment is poor, E(N | p₀)
kernel--phase2-simon-two-stage--derived--expected_size_null = Effectif attendu si le traitement est inefficace, E(N | p₀)

# EN: Expected sample size if the treatment is good, E(N | p₁)
kernel--phase2-simon-two-stage--derived--expected_size_alternative = Effectif attendu si le traitement est efficace, E(N | p₁)

# EN: Probability of stopping after the first stage if the treatment is poor, PET(p₀)
kernel--phase2-simon-two-stage--derived--pet_null = Probabilité d’arrêt après la première étape si le traitement est inefficace, PET(p₀)

# EN: Probability of stopping after the first stage if the treatment is good, PET(p₁)
kernel--phase2-simon-two-stage--derived--pet_alternative = Probabilité d’arrêt après la première étape si le traitement est efficace, PET(p₁)

# EN: Realised type I error: probability of accepting a treatment whose rate is p₀
kernel--phase2-simon-two-stage--derived--actual_alpha = Risque de première espèce effectif{"\u202F"}: probabilité d’accepter un traitement dont le taux est p₀

# EN: Simon's minimax design (the smallest maximum size)
kernel--phase2-simon-two-stage--clause--criterion-minimax = le plan minimax de Simon (le plus petit effectif maximal)

# EN: an admissible design in Vare et al.'s sense at a weight of {q} on the maximum size
kernel--phase2-simon-two-stage--clause--criterion-admissible = un plan admissible au sens de Vare et al. avec un poids de { $q } sur l’effectif maximal

# EN: Simon's optimal design (the smallest expected size under p₀)
kernel--phase2-simon-two-stage--clause--criterion-optimal = le plan optimal de Simon (le plus petit effectif attendu sous p₀)

# EN:  ({a} and {b} recruited after dropout inflation)
kernel--phase2-simon-two-stage--clause--recruited = {" "}({ $a } et { $b } recrutés après majoration pour les sorties d’étude)

# EN:  (realised {a})
kernel--phase2-simon-two-stage--clause--realised = {" "}(valeur effective{"\u202F"}: { $a })

# EN: ; the expected size under p₀ is {e}
kernel--phase2-simon-two-stage--clause--expected = {"\u202F"}; l’effectif attendu sous p₀ est de { $e }

# EN:  and the probability of stopping after the first stage {p}
kernel--phase2-simon-two-stage--clause--pet = {" "}et la probabilité d’arrêt après la première étape de { $p }

# EN: A two-stage single-arm phase II design, {criterion}, treats {n1} participant{n1||s} in the first stage and {n} in all{recruited}: the treatment is rejected after the first stage if {r1} or fewer of the {n1} respond, and at the end if {r} or fewer of the {n} respond. It accepts a treatment whose true response rate is {p1} with {power}% power and one whose rate is {p0} {level}, the one-sided type I error{en}{pet}; every probability is an exact binomial calculation (Simon 1989).
kernel--phase2-simon-two-stage--sentence = Un plan de phase II à un bras en deux étapes, { $criterion }, traite { $n1 } { $n1 ->
        [one] participant
       *[other] participants
    } à la première étape et { $n } en tout{ $recruited }{"\u202F"}: le traitement est rejeté après la première étape si { $r1 } des { $n1 } { $n1 ->
        [one] participant
       *[other] participants
    } ou moins répondent, et à la fin si { $r } des { $n } participants ou moins répondent. Il accepte un traitement dont le vrai taux de réponse est { $p1 } avec une puissance de { $power }{"\u202F"}% et un traitement dont le taux est { $p0 } { $level }, le risque de première espèce unilatéral{ $en }{ $pet }{"\u202F"}; toutes les probabilités sont des calculs binomiaux exacts (Simon 1989).

# EN: with probability at most {level}{alpha}
kernel--phase2-simon-two-stage--clause--level = avec une probabilité d’au plus { $level }{ $alpha }

# EN: with probability {a}, above the nominal level of {level}
kernel--phase2-simon-two-stage--clause--level-exceeded = avec une probabilité de { $a }, supérieure au seuil nominal de { $level }
