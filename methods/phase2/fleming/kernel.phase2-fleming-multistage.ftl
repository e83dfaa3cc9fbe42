## kernel.phase2-fleming-multistage: Fleming's one- to five-stage single-arm design: its description, schema, refusals, derived values and sentence.

# EN: Fleming's group-sequential single-arm design (one to five stages)
kernel--phase2-fleming-multistage--title = Plan séquentiel groupé à un bras de Fleming (une à cinq étapes)

# EN: Sizes or evaluates Fleming's multiple testing procedure for a single-arm response rate: at each stage the cumulative count stops the trial for futility or for efficacy at boundaries his rule fixes from p₀ and α, the last stage being the ordinary single-stage test; the power, the realised size and the average sample numbers are exact (Schultz et al.).
kernel--phase2-fleming-multistage--summary = Dimensionne ou évalue la procédure de tests multiples de Fleming pour un taux de réponse à un bras{"\u202F"}: à chaque étape, le nombre cumulé de réponses arrête l’essai pour futilité ou pour efficacité à des bornes que sa règle fixe à partir de p₀ et de α, la dernière étape étant le test habituel en une étape{"\u202F"}; la puissance, le risque effectif et les effectifs moyens sont exacts (Schultz et al.).

# EN: Fleming | group-sequential | multiple testing procedure | phase II | Schultz | single-arm | two-stage | three-stage | acceptance point
kernel--phase2-fleming-multistage--synonyms = Fleming | séquentiel groupé | procédure de tests multiples | phase II | Schultz | un seul bras | deux étapes | trois étapes | point d’acceptation

# EN: Significance level (alpha, one-sided)
kernel--phase2-fleming-multistage--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of the design: the probability of accepting a treatment whose true response rate is p₀. It is one-sided by construction — the design tests H₀: p ≤ p₀ against p ≥ p₁ and accepts the treatment only on a high count, so there is no second tail to divide the level over. Enter it as Fleming (1982) and PASS chapter 126 print it: 0.05 is a one-sided 5% level, not a two-sided level to be halved. The design found keeps its realised type I error within this value, and the realised error is printed as a row.
kernel--phase2-fleming-multistage--param--alpha--help = Le risque de première espèce du plan{"\u202F"}: la probabilité d’accepter un traitement dont le vrai taux de réponse est p₀. Il est unilatéral par construction — le plan teste H₀{"\u202F"}: p ≤ p₀ contre p ≥ p₁ et n’accepte le traitement que sur un nombre élevé de réponses, si bien qu’il n’y a pas de seconde queue entre laquelle partager le seuil. Le saisir tel que Fleming (1982) et le chapitre 126 de PASS l’impriment{"\u202F"}: 0,05 est un seuil unilatéral de 5{"\u202F"}%, non un seuil bilatéral à diviser par deux. Le plan trouvé maintient son risque de première espèce effectif sous cette valeur, et ce risque effectif est affiché sur une ligne.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--phase2-fleming-multistage--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--phase2-fleming-multistage--param--alpha--expert = α (risque de première espèce)

# EN: Response rate of a poor treatment (p₀)
kernel--phase2-fleming-multistage--param--p_poor--label = Taux de réponse d’un traitement inefficace (p₀)

# EN: The largest response proportion that, if true, clearly means the treatment does not warrant further study — the null hypothesis H₀: p ≤ p₀. Often the rate of the standard treatment or of no treatment.
kernel--phase2-fleming-multistage--param--p_poor--help = La plus grande proportion de réponses qui, si elle est vraie, signifie clairement que le traitement ne mérite pas d’être étudié plus avant — l’hypothèse nulle H₀{"\u202F"}: p ≤ p₀. Souvent le taux du traitement de référence ou de l’absence de traitement.

# EN: Response rate of a good treatment (p₁)
kernel--phase2-fleming-multistage--param--p_good--label = Taux de réponse d’un traitement efficace (p₁)

# EN: The smallest response proportion that, if true, clearly means the treatment does warrant further study — the alternative H₁: p ≥ p₁, at which the power is computed. Must exceed p₀.
kernel--phase2-fleming-multistage--param--p_good--help = La plus petite proportion de réponses qui, si elle est vraie, signifie clairement que le traitement mérite d’être étudié plus avant — l’alternative H₁{"\u202F"}: p ≥ p₁, sous laquelle la puissance est calculée. Doit dépasser p₀.

# EN: Number of stages
kernel--phase2-fleming-multistage--param--stages--label = Nombre d’étapes

# EN: How many looks at the cumulative count, the last being the final analysis. One stage is Fleming's single-stage test with his rounded critical value; he tabulates two and three.
kernel--phase2-fleming-multistage--param--stages--help = Le nombre d’examens du nombre cumulé de réponses, le dernier étant l’analyse finale. Une seule étape donne le test en une étape de Fleming avec sa valeur critique arrondie{"\u202F"}; il tabule deux et trois étapes.

# EN: Relative size of each stage
kernel--phase2-fleming-multistage--param--stage_weights--label = Taille relative de chaque étape

# EN: Shares of the total, normalised: all ones gives equal stages (PASS's equal stage sample sizes); 10, 5, 5 gives Fleming's Table 2 split. Each cumulative share of the total is rounded to the nearest whole number.
kernel--phase2-fleming-multistage--param--stage_weights--help = Parts de l’effectif total, normalisées{"\u202F"}: des 1 partout donnent des étapes égales (les effectifs d’étape égaux de PASS){"\u202F"}; 10, 5, 5 donne la répartition de la table 2 de Fleming. Chaque part cumulée de l’effectif total est arrondie à l’entier le plus proche.

# EN: Stage {i}
kernel--phase2-fleming-multistage--param--stage_weights--element = Étape {"{"}i{"}"}

# EN: Total sample size (N)
kernel--phase2-fleming-multistage--axis--participants--label = Effectif total (N)

# EN: The total if every stage is completed. Solved as the smallest total at which the realised type I error is within alpha and the power reaches its target; enter it to evaluate a design.
kernel--phase2-fleming-multistage--axis--participants--help = L’effectif total si toutes les étapes sont menées à terme. Calculé comme le plus petit total pour lequel le risque de première espèce effectif ne dépasse pas alpha et la puissance atteint sa cible{"\u202F"}; le saisir pour évaluer un plan.

# EN: a Fleming design is found by an enumeration over stage sizes and stopping rules under the type I and type II error constraints, not by inverting a power along one axis; enter the two rates and solve for the design, or enter a design and solve for its power
kernel--phase2-fleming-multistage--target--detectable_effect--reason = un plan de Fleming s’obtient par une énumération des effectifs d’étape et des règles d’arrêt sous les contraintes sur les risques de première et de deuxième espèce, non en inversant une puissance le long d’un axe{"\u202F"}; saisir les deux taux et calculer le plan, ou saisir un plan et calculer sa puissance

# EN: a Fleming design is a test of a response rate, not an interval; the exact interval for a single proportion is on “One proportion against a reference value (exact binomial test)”
kernel--phase2-fleming-multistage--target--precision--reason = un plan de Fleming est un test d’un taux de réponse, non un intervalle{"\u202F"}; l’intervalle exact d’une proportion se trouve dans «{"\u202F"}Une proportion comparée à une valeur de référence (test binomial exact){"\u202F"}»

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--phase2-fleming-multistage--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once, so calendar time does not enter the operating characteristics.
kernel--phase2-fleming-multistage--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une fois, si bien que le temps calendaire n’entre pas dans les caractéristiques opératoires.

# EN: every stage needs a positive weight
kernel--phase2-fleming-multistage--refusal--stage_weights = chaque étape doit avoir un poids strictement positif

# EN: a total of {n} leaves stage {stage} empty under the stage weights
kernel--phase2-fleming-multistage--refusal--participants--empty-stage = un effectif total de { $n } laisse l’étape { $stage } vide avec ces poids d’étape

# EN: no total up to {cap} gives a Fleming design with a realised type I error within {alpha} and power {goal} at p₁ {p1} against p₀ {p0}
kernel--phase2-fleming-multistage--refusal--no-design = aucun effectif total inférieur ou égal à { $cap } ne donne un plan de Fleming dont le risque de première espèce effectif ne dépasse pas { $alpha } et dont la puissance atteint { $goal } pour p₁ = { $p1 } contre p₀ = { $p0 }

# EN: Participants added in stage {stage}
kernel--phase2-fleming-multistage--derived--stage_size = Participants ajoutés à l’étape { $stage }

# EN: Stage {stage} acceptance point: stop and reject the treatment if the cumulative responses are at most
kernel--phase2-fleming-multistage--derived--accept_stage = Point d’acceptation de l’étape { $stage }{"\u202F"}: arrêter et rejeter le traitement si le nombre cumulé de réponses est au plus de

# EN: Stage {stage} rejection point: stop and accept the treatment if the cumulative responses are at least
kernel--phase2-fleming-multistage--derived--reject_stage = Point de rejet de l’étape { $stage }{"\u202F"}: arrêter et accepter le traitement si le nombre cumulé de réponses est au moins de

# EN: Fleming's p̃_A, the alternative at which the single-stage test of size α has power 1 − α, which the acceptance points are built around
kernel--phase2-fleming-multistage--derived--alternative_reference = Le p̃_A de Fleming, l’alternative sous laquelle le test en une étape de niveau α a une puissance de 1 − α, et autour de laquelle sont construits les points d’acceptation

# EN: Realised type I error: probability of accepting a treatment whose rate is p₀
kernel--phase2-fleming-multistage--derived--actual_alpha = Risque de première espèce effectif{"\u202F"}: probabilité d’accepter un traitement dont le taux est p₀

# EN: Average sample number if the treatment is poor, ASN(p₀)
kernel--phase2-fleming-multistage--derived--asn_null = Effectif moyen si le traitement est inefficace, ASN(p₀)

# EN: Average sample number if the treatment is good, ASN(p₁)
kernel--phase2-fleming-multistage--derived--asn_alternative = Effectif moyen si le traitement est efficace, ASN(p₁)

# EN: Probability of stopping before the last stage if the treatment is poor
kernel--phase2-fleming-multistage--derived--pet_null = Probabilité d’arrêt avant la dernière étape si le traitement est inefficace

# EN: Probability of stopping before the last stage if the treatment is good
kernel--phase2-fleming-multistage--derived--pet_alternative = Probabilité d’arrêt avant la dernière étape si le traitement est efficace

# EN:  ({r} recruited after dropout inflation)
kernel--phase2-fleming-multistage--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  after stage {g} the trial stops for futility at {a} or fewer cumulative responses and for efficacy at {r} or more;
kernel--phase2-fleming-multistage--clause--rule-stage = {" "}après l’étape { $g }, l’essai s’arrête pour futilité à { $a } { $a ->
        [one] réponse cumulée
       *[other] réponses cumulées
    } ou moins et pour efficacité à { $r } ou plus{"\u202F"};

# EN:  after stage {g} the trial has no futility stop and stops for efficacy at {r} or more cumulative responses;
kernel--phase2-fleming-multistage--clause--rule-stage--no-futility = {" "}après l’étape { $g }, l’essai ne prévoit pas d’arrêt pour futilité et s’arrête pour efficacité à { $r } { $r ->
        [one] réponse cumulée
       *[other] réponses cumulées
    } ou plus{"\u202F"};

# EN:  after stage {g} the trial stops for futility at {a} or fewer cumulative responses and has no efficacy stop;
kernel--phase2-fleming-multistage--clause--rule-stage--no-efficacy = {" "}après l’étape { $g }, l’essai s’arrête pour futilité à { $a } { $a ->
        [one] réponse cumulée
       *[other] réponses cumulées
    } ou moins et ne prévoit pas d’arrêt pour efficacité{"\u202F"};

# EN:  after stage {g} the trial goes on whatever the count;
kernel--phase2-fleming-multistage--clause--rule-stage--no-stop = {" "}après l’étape { $g }, l’essai se poursuit quel que soit le nombre de réponses{"\u202F"};

# EN:  at the end the treatment is accepted if at least {r} of the {n} respond{r|s|}
kernel--phase2-fleming-multistage--clause--rule-end = {" "}à la fin, le traitement est accepté si au moins { $r } des { $n } participants { $r ->
        [one] répond
       *[other] répondent
    }

# EN:  (realised {a})
kernel--phase2-fleming-multistage--clause--realised = {" "}(valeur effective{"\u202F"}: { $a })

# EN: with probability at most {level}{alpha}
kernel--phase2-fleming-multistage--clause--level = avec une probabilité d’au plus { $level }{ $alpha }

# EN: with probability {a}, above the nominal level of {level}
kernel--phase2-fleming-multistage--clause--level-exceeded = avec une probabilité de { $a }, supérieure au seuil nominal de { $level }

# EN: ; the average sample number is {a} if the treatment is poor and {b} if good
kernel--phase2-fleming-multistage--clause--asn = {"\u202F"}; l’effectif moyen est de { $a } si le traitement est inefficace et de { $b } s’il est efficace

# EN: A {k}-stage single-arm design by Fleming's multiple testing procedure (1982) treats {n} participant{n||s} in all{recruited}, in stages of {stages}:{rule}. It accepts a treatment whose true response rate is {p1} with {power}% power and one whose rate is {p0} {level}, the one-sided type I error{asn}; the boundaries follow Fleming's rule and every probability is Schultz et al.'s exact recursion.
kernel--phase2-fleming-multistage--sentence = Un plan à un bras en { $k } étapes selon la procédure de tests multiples de Fleming (1982) traite { $n } { $n ->
        [one] participant
       *[other] participants
    } en tout{ $recruited }, en étapes de { $stages }{"\u202F"}:{ $rule }. Il accepte un traitement dont le vrai taux de réponse est { $p1 } avec une puissance de { $power }{"\u202F"}% et un traitement dont le taux est { $p0 } { $level }, le risque de première espèce unilatéral{ $asn }{"\u202F"}; les bornes suivent la règle de Fleming et toutes les probabilités viennent de la récurrence exacte de Schultz et al.
