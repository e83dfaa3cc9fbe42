## kernel.phase2-predictive-probability: Viz and Zov's single-arm phase II design monitored on the predictive probability: its description, schema, refusals, derived rows and sentence.

# EN: Predictive-probability phase II design (Viz & Zov)
kernel--phase2-predictive-probability--title = Plan de phase II à probabilité prédictive (Viz et Zov)

# EN: Finds the maximum size and the two probability thresholds of a single-arm design monitored at every patient (or cohort) on the Bayesian predictive probability of a positive final conclusion, so that the frequentist type I and type II errors hold; reports the futility boundary, the exact error rates, the probability of early termination and the expected size. Or evaluates an entered design.
kernel--phase2-predictive-probability--summary = Trouve l’effectif maximal et les deux seuils de probabilité d’un plan à un bras surveillé après chaque patient (ou chaque cohorte) sur la probabilité prédictive bayésienne d’une conclusion finale favorable, de sorte que les risques fréquentistes de première et de deuxième espèce soient tenus{"\u202F"}; donne la frontière de futilité, les risques exacts, la probabilité d’arrêt précoce et l’effectif attendu. Ou évalue un plan saisi.

# EN: predictive probability | Viz and Zov | Bayesian phase II | continuous monitoring | futility | beta prior | single-arm | phase II
kernel--phase2-predictive-probability--synonyms = probabilité prédictive | Viz et Zov | phase II bayésienne | surveillance continue | futilité | loi a priori bêta | un bras | phase II

# EN: Significance level (alpha, one-sided)
kernel--phase2-predictive-probability--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of the design: the probability of accepting a treatment whose true response rate is p₀. It is one-sided by construction — the design tests H₀: p ≤ p₀ against p ≥ p₁ and accepts the treatment only on a high count, so there is no second tail to divide the level over. Enter it as Viz & Zov (2008) print it: 0.05 is a one-sided 5% level, not a two-sided level to be halved. The design found keeps its realised type I error within this value, and the realised error is printed as a row.
kernel--phase2-predictive-probability--param--alpha--help = Le risque de première espèce du plan{"\u202F"}: la probabilité d’accepter un traitement dont le vrai taux de réponse est p₀. Il est unilatéral par construction — le plan teste H₀{"\u202F"}: p ≤ p₀ contre p ≥ p₁ et n’accepte le traitement que sur un nombre élevé de réponses, si bien qu’il n’y a pas de seconde queue entre laquelle partager le seuil. Le saisir tel que Viz et Zov (2008) l’impriment{"\u202F"}: 0,05 est un seuil unilatéral de 5{"\u202F"}%, non un seuil bilatéral à diviser par deux. Le plan trouvé maintient son risque de première espèce effectif sous cette valeur, et ce risque effectif est affiché sur une ligne.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--phase2-predictive-probability--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--phase2-predictive-probability--param--alpha--expert = α (risque de première espèce)

# EN: Response rate of a poor treatment (p₀)
kernel--phase2-predictive-probability--param--p_poor--label = Taux de réponse d’un traitement inefficace (p₀)

# EN: The largest response proportion that, if true, clearly means the treatment does not warrant further study — the null hypothesis H₀: p ≤ p₀. Often the rate of the standard treatment or of no treatment.
kernel--phase2-predictive-probability--param--p_poor--help = La plus grande proportion de réponses qui, si elle est vraie, signifie clairement que le traitement ne mérite pas d’être étudié plus avant — l’hypothèse nulle H₀{"\u202F"}: p ≤ p₀. Souvent le taux du traitement de référence ou de l’absence de traitement.

# EN: Response rate of a good treatment (p₁)
kernel--phase2-predictive-probability--param--p_good--label = Taux de réponse d’un traitement efficace (p₁)

# EN: The smallest response proportion that, if true, clearly means the treatment does warrant further study — the alternative H₁: p ≥ p₁, at which the power is computed. Must exceed p₀.
kernel--phase2-predictive-probability--param--p_good--help = La plus petite proportion de réponses qui, si elle est vraie, signifie clairement que le traitement mérite d’être étudié plus avant — l’alternative H₁{"\u202F"}: p ≥ p₁, sous laquelle la puissance est calculée. Doit dépasser p₀.

# EN: a predictive-probability design is found by an enumeration over stage sizes and stopping rules under the type I and type II error constraints, not by inverting a power along one axis; enter the two rates and solve for the design, or enter a design and solve for its power
kernel--phase2-predictive-probability--target--detectable_effect--reason = un plan à probabilité prédictive s’obtient par une énumération des effectifs d’étape et des règles d’arrêt sous les contraintes sur les risques de première et de deuxième espèce, non en inversant une puissance le long d’un axe{"\u202F"}; saisir les deux taux et calculer le plan, ou saisir un plan et calculer sa puissance

# EN: a predictive-probability design is a test of a response rate, not an interval; the exact interval for a single proportion is on “One proportion against a reference value (exact binomial test)”
kernel--phase2-predictive-probability--target--precision--reason = un plan à probabilité prédictive est un test d’un taux de réponse, non un intervalle{"\u202F"}; l’intervalle exact d’une proportion se trouve dans «{"\u202F"}Une proportion comparée à une valeur de référence (test binomial exact){"\u202F"}»

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--phase2-predictive-probability--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the operating characteristics.
kernel--phase2-predictive-probability--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une fois, si bien que le temps calendaire n’entre pas dans les caractéristiques opératoires.

# EN: Prior responses (a₀)
kernel--phase2-predictive-probability--param--prior_responses--label = Réponses a priori (a₀)

# EN: The beta(a₀, b₀) prior on the response rate, read as a₀ prior responses and b₀ prior non-responses: a₀/(a₀ + b₀) is its mean and a₀ + b₀ its weight in patients. Viz & Zov use a₀ = p₀ and b₀ = 1 − p₀, a prior worth one patient.
kernel--phase2-predictive-probability--param--prior_responses--help = La loi a priori bêta(a₀, b₀) sur le taux de réponse, lue comme a₀ réponses et b₀ non-réponses a priori{"\u202F"}: a₀/(a₀ + b₀) est sa moyenne et a₀ + b₀ son poids en patients. Viz et Zov prennent a₀ = p₀ et b₀ = 1 − p₀, une loi a priori qui vaut un patient.

# EN: Prior non-responses (b₀)
kernel--phase2-predictive-probability--param--prior_nonresponses--label = Non-réponses a priori (b₀)

# EN: The second weight of the beta prior; see a₀.
kernel--phase2-predictive-probability--param--prior_nonresponses--help = Le second poids de la loi a priori bêta{"\u202F"}; voir a₀.

# EN: Patients before the first look
kernel--phase2-predictive-probability--param--first_look--label = Patients avant la première analyse

# EN: Monitoring starts once this many responses have been evaluated; the paper uses ten so that no decision rests on a handful of patients.
kernel--phase2-predictive-probability--param--first_look--help = La surveillance commence une fois ce nombre de réponses évaluées{"\u202F"}; l’article en prend dix pour qu’aucune décision ne repose sur une poignée de patients.

# EN: Patients between looks
kernel--phase2-predictive-probability--param--cohort--label = Patients entre deux analyses

# EN: One is the paper's continuous monitoring, a look after every patient; a larger cohort looks less often. The final look is always at the maximum.
kernel--phase2-predictive-probability--param--cohort--help = Un correspond à la surveillance continue de l’article, une analyse après chaque patient{"\u202F"}; une cohorte plus grande espace les analyses. La dernière analyse a toujours lieu à l’effectif maximal.

# EN: Futility threshold (θ_L)
kernel--phase2-predictive-probability--param--theta_lower--label = Seuil de futilité (θ_L)

# EN: Stop and reject the treatment when the predictive probability of a positive conclusion falls below this. Chosen by the search when solving for the design (the smallest thousandth that keeps the type I error within alpha); enter it, with θ_T and the maximum size, to evaluate a design.
kernel--phase2-predictive-probability--param--theta_lower--help = Arrêter et rejeter le traitement lorsque la probabilité prédictive d’une conclusion favorable passe sous ce seuil. Choisi par la recherche lorsqu’on calcule le plan (le plus petit millième qui maintient le risque de première espèce sous alpha){"\u202F"}; le saisir, avec θ_T et l’effectif maximal, pour évaluer un plan.

# EN: Posterior threshold for a positive conclusion (θ_T)
kernel--phase2-predictive-probability--param--theta_target--label = Seuil a posteriori d’une conclusion favorable (θ_T)

# EN: At the end the treatment is accepted when the posterior probability that its rate exceeds p₀ is above this. Chosen by the search when solving for the design; any value in the reported interval gives the same final count.
kernel--phase2-predictive-probability--param--theta_target--help = À la fin, le traitement est accepté lorsque la probabilité a posteriori que son taux dépasse p₀ est supérieure à ce seuil. Choisi par la recherche lorsqu’on calcule le plan{"\u202F"}; toute valeur de l’intervalle indiqué donne le même seuil critique final.

# EN: Efficacy threshold (θ_U)
kernel--phase2-predictive-probability--param--theta_upper--label = Seuil d’efficacité (θ_U)

# EN: Stop and accept the treatment early when the predictive probability exceeds this; 1 means no early stopping for efficacy, which is the paper's choice for phase IIA. Not searched.
kernel--phase2-predictive-probability--param--theta_upper--help = Arrêter tôt et accepter le traitement lorsque la probabilité prédictive dépasse ce seuil{"\u202F"}; 1 signifie aucun arrêt précoce pour efficacité, le choix de l’article pour la phase IIA. Non recherché.

# EN: Maximum sample size (N_max)
kernel--phase2-predictive-probability--axis--participants--label = Effectif maximal (N_max)

# EN: The most patients the trial treats. Solved as the smallest maximum with thresholds that meet both error constraints; enter it, with the two thresholds, to evaluate a design.
kernel--phase2-predictive-probability--axis--participants--help = Le plus grand nombre de patients que l’essai traite. Calculé comme le plus petit maximum dont les seuils respectent les deux contraintes de risque{"\u202F"}; le saisir, avec les deux seuils, pour évaluer un plan.

# EN: a beta prior's weights must be positive
kernel--phase2-predictive-probability--refusal--prior = les poids d’une loi a priori bêta doivent être positifs

# EN: the efficacy threshold must lie in (0, 1]; 1 means no efficacy stopping
kernel--phase2-predictive-probability--refusal--theta_upper = le seuil d’efficacité doit appartenir à ]0, 1]{"\u202F"}; 1 signifie aucun arrêt pour efficacité

# EN: the maximum size {n_max} must exceed the first look at {first} patient{first||s}
kernel--phase2-predictive-probability--refusal--participants--first-look = l’effectif maximal { $n_max } doit dépasser celui de la première analyse, { $first } { $first ->
        [one] patient
       *[other] patients
    }

# EN: a probability threshold must lie strictly between 0 and 1
kernel--phase2-predictive-probability--refusal--threshold = un seuil de probabilité doit être strictement compris entre 0 et 1

# EN: no predictive-probability design with a maximum size up to {n_hi} keeps the type I error within {alpha} with power {goal} at p₁ {p1} against p₀ {p0}
kernel--phase2-predictive-probability--refusal--no-design = aucun plan à probabilité prédictive d’effectif maximal au plus { $n_hi } ne maintient le risque de première espèce sous { $alpha } avec une puissance de { $goal } pour p₁ = { $p1 } contre p₀ = { $p0 }

# EN: {cap} candidate design{cap||s} examined, up to a maximum size of {n_max}, without one that keeps the type I error within {alpha} at power {goal} for p₁ {p1} against p₀ {p0}; the search stops here rather than run for minutes, because {extreme}. Enter a power at most 0.99 and thresholds between 0.01 and 0.99, or fix the maximum size to search at that size only
kernel--phase2-predictive-probability--refusal--candidate-cap = { $cap } { $cap ->
        [one] plan candidat examiné
       *[other] plans candidats examinés
    }, jusqu’à un effectif maximal de { $n_max }, sans qu’aucun ne maintienne le risque de première espèce sous { $alpha } avec une puissance de { $goal } pour p₁ = { $p1 } contre p₀ = { $p0 }{"\u202F"}; la recherche s’arrête ici plutôt que de tourner pendant des minutes, car { $extreme }. Saisir une puissance d’au plus 0,99 et des seuils entre 0,01 et 0,99, ou fixer l’effectif maximal pour ne chercher qu’à cet effectif

# EN: a target power of {goal} is beyond what a phase II design is sized for
kernel--phase2-predictive-probability--clause--extreme-power = une puissance visée de { $goal } dépasse ce pour quoi un plan de phase II est dimensionné

# EN: a threshold θ_U of {theta_u} leaves the design no room to decide
kernel--phase2-predictive-probability--clause--extreme-threshold = un seuil θ_U de { $theta_u } ne laisse au plan aucune marge de décision

# EN: the effect, the error rates or the thresholds put every design past the cap
kernel--phase2-predictive-probability--clause--extreme-other = l’effet, les risques ou les seuils repoussent tout plan au-delà de la limite

# EN: Final critical count: reject the treatment at the end if this many or fewer respond
kernel--phase2-predictive-probability--derived--final_count = Seuil critique final{"\u202F"}: rejeter le traitement à la fin si ce nombre de patients ou moins répondent

# EN: Looks at the data, the last being the final analysis
kernel--phase2-predictive-probability--derived--looks = Analyses des données, la dernière étant l’analyse finale

# EN: Earliest look at which {a} or fewer responses stop the trial
kernel--phase2-predictive-probability--derived--futility_bound = Première analyse à laquelle { $a } réponses ou moins arrêtent l’essai

# EN: Earliest look at which {r} or more responses stop the trial for efficacy
kernel--phase2-predictive-probability--derived--efficacy_bound = Première analyse à laquelle { $r } réponses ou plus arrêtent l’essai pour efficacité

# EN: Largest θ_L (to the thousandth) giving this futility boundary
kernel--phase2-predictive-probability--derived--theta_lower_upper = Plus grand θ_L (au millième) donnant cette frontière de futilité

# EN: Smallest θ_T giving this final count
kernel--phase2-predictive-probability--derived--theta_target_lower = Plus petit θ_T donnant ce seuil critique final

# EN: Largest θ_T (exclusive) giving this final count
kernel--phase2-predictive-probability--derived--theta_target_upper = Plus grand θ_T (exclu) donnant ce seuil critique final

# EN: Realised type I error: probability of accepting a treatment whose rate is p₀
kernel--phase2-predictive-probability--derived--actual_alpha = Risque de première espèce effectif{"\u202F"}: probabilité d’accepter un traitement dont le taux est p₀

# EN: Probability of stopping early if the treatment is poor
kernel--phase2-predictive-probability--derived--pet_null = Probabilité d’arrêt précoce si le traitement est inefficace

# EN: Probability of stopping early if the treatment is good
kernel--phase2-predictive-probability--derived--pet_alternative = Probabilité d’arrêt précoce si le traitement est efficace

# EN: Expected sample size if the treatment is poor, E(N | p₀)
kernel--phase2-predictive-probability--derived--expected_size_null = Effectif attendu si le traitement est inefficace, E(N | p₀)

# EN: Expected sample size if the treatment is good, E(N | p₁)
kernel--phase2-predictive-probability--derived--expected_size_alternative = Effectif attendu si le traitement est efficace, E(N | p₁)

# EN:  ({r} recruited after dropout inflation)
kernel--phase2-predictive-probability--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  (realised {a})
kernel--phase2-predictive-probability--clause--realised = {" "}(valeur effective{"\u202F"}: { $a })

# EN: ; if the treatment is poor the trial stops early with probability {p} and treats {e} patient{e||s} on average
kernel--phase2-predictive-probability--clause--expected = {"\u202F"}; si le traitement est inefficace, l’essai s’arrête tôt avec une probabilité de { $p } et traite { $e } { $e ->
        [one] patient
       *[other] patients
    } en moyenne

# EN: looking once before the end, after {first_look} patient{first_look||s}
kernel--phase2-predictive-probability--clause--looks--once = avec une seule analyse intermédiaire, après { $first_look } { $first_look ->
        [one] patient
       *[other] patients
    }

# EN: looking first after {first_look} and then every {cohort}
kernel--phase2-predictive-probability--clause--looks--every = avec une première analyse après { $first_look } { $first_look ->
        [one] patient
       *[other] patients
    } puis une tous les { $cohort }

# EN: A single-arm phase II design monitored on the predictive probability of a positive conclusion (Viz & Zov 2008), with a beta({prior_a}, {prior_b}) prior on the response rate, treats at most {n} participant{n||s}{recruited}, {looks}: the trial stops for futility when the predictive probability that the posterior probability P(p > {p0}) will exceed {theta_t} at the end falls below {theta_l} — the boundary in responses/patients is {boundary} — and at the end the treatment is accepted if more than {final_count} of the {n} respond. It accepts a treatment whose true response rate is {p1} with {power}% power and one whose rate is {p0} {level}, the one-sided type I error{en}; every probability is exact.
kernel--phase2-predictive-probability--sentence = Un plan de phase II à un bras surveillé sur la probabilité prédictive d’une conclusion favorable (Viz et Zov 2008), avec une loi a priori bêta({ $prior_a }, { $prior_b }) sur le taux de réponse, traite au plus { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }, { $looks }{"\u202F"}: l’essai s’arrête pour futilité lorsque la probabilité prédictive que la probabilité a posteriori P(p > { $p0 }) dépasse { $theta_t } à la fin passe sous { $theta_l } — la frontière en réponses/patients est { $boundary } — et à la fin le traitement est accepté si plus de { $final_count } des { $n } { $n ->
        [one] patient
       *[other] patients
    } répondent. Il accepte un traitement dont le vrai taux de réponse est { $p1 } avec une puissance de { $power }{"\u202F"}% et un traitement dont le taux est { $p0 } { $level }, le risque de première espèce unilatéral{ $en }{"\u202F"}; chaque probabilité est exacte.

# EN: with probability at most {level}{alpha}
kernel--phase2-predictive-probability--clause--level = avec une probabilité d’au plus { $level }{ $alpha }

# EN: with probability {a}, above the nominal level of {level}
kernel--phase2-predictive-probability--clause--level-exceeded = avec une probabilité de { $a }, supérieure au seuil nominal de { $level }
