## kernel.pharma-two-stage-be: two-stage 2×2 crossover bioequivalence under Potvin's methods B and C, method D and Fuglsang's levels: its description, schema, refusals, ceiling, warnings, simulated and derived rows, clauses and sentences.

# EN: Two-stage bioequivalence — Potvin's methods B and C
kernel--pharma-two-stage-be--title = Bioéquivalence en deux étapes — méthodes B et C de Potvin

# EN: Simulates a two-stage 2×2 crossover bioequivalence study…
kernel--pharma-two-stage-be--summary = Simule une étude de bioéquivalence en essai croisé 2×2 en deux étapes dont la seconde étape est dimensionnée d’après la variance de la première{"\u202F"}: les méthodes B et C de Potvin et al., la méthode D de Montague et al. et les seuils de Fuglsang pour un objectif de 90{"\u202F"}%. Donne la probabilité de conclure à la bioéquivalence pour un effectif de première étape — le risque de première espèce pour un vrai rapport sur une borne — ou la plus petite première étape atteignant une puissance, avec les grandeurs déterministes de la règle en lignes dérivées.

# EN: two-stage bioequivalence | two-stage design | adaptive bioequivalence | sequential bioequivalence | sample size re-estimation | internal pilot | add-on study | Potvin | method B | method C | method D | Montague | Fuglsang | bioequivalence | TOST | 80 to 125
kernel--pharma-two-stage-be--synonyms = bioéquivalence en deux étapes | plan en deux étapes | bioéquivalence adaptative | bioéquivalence séquentielle | réestimation de l’effectif | pilote interne | étude complémentaire | Potvin | méthode B | méthode C | méthode D | Montague | Fuglsang | bioéquivalence | TOST | 80 à 125

# EN: Significance level (alpha, one-sided)
kernel--pharma-two-stage-be--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The nominal level of each of the two one-sided tests…
kernel--pharma-two-stage-be--param--alpha--help = Le seuil nominal de chacun des deux tests unilatéraux, unilatéral par construction{"\u202F"}: 0,05 correspond à l’intervalle usuel à 90{"\u202F"}% contenu dans 80–125{"\u202F"}%. La méthode C teste la première étape à ce seuil lorsque la puissance intermédiaire de l’étape atteint l’objectif de la règle{"\u202F"}; les seuils ajustés sont les deux champs ci-dessous. C’est aussi le seuil de la ligne de comparaison en une seule étape. Saisir un seuil unilatéral, non un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-two-stage-be--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-two-stage-be--param--alpha--expert = α (risque de première espèce)

# EN: True ratio of geometric means (test / reference)
kernel--pharma-two-stage-be--param--mean_ratio--label = Vrai rapport des moyennes géométriques (test / référence)

# EN: The ratio the studies are simulated at…
kernel--pharma-two-stage-be--param--mean_ratio--help = Le rapport auquel les études sont simulées. Au rapport que suppose la règle (0,95), la probabilité de conclure à la bioéquivalence est la puissance{"\u202F"}; à un rapport sur une borne (1,25 ou 0,80), c’est le risque de première espèce de la procédure — les tables de Potvin et de Montague donnent les deux.

# EN: the assumed ratio for power; a limit for the type I error
kernel--pharma-two-stage-be--param--mean_ratio--typical = le rapport supposé pour la puissance{"\u202F"}; une borne pour le risque de première espèce

# EN: True percent change (test vs reference)
kernel--pharma-two-stage-be--param--percent_change--label = Vraie variation en pourcentage (test contre référence)

# EN: The same true ratio read as a percentage: −5 means 5% lower exposure.
kernel--pharma-two-stage-be--param--percent_change--help = Le même vrai rapport lu en pourcentage{"\u202F"}: −5 signifie une exposition inférieure de 5{"\u202F"}%.

# EN: True log ratio of geometric means
kernel--pharma-two-stage-be--param--log_ratio--label = Vrai logarithme du rapport des moyennes géométriques

# EN: The natural logarithm of the true ratio, zero for identical formulations.
kernel--pharma-two-stage-be--param--log_ratio--help = Le logarithme népérien du vrai rapport, nul pour des formulations identiques.

# EN: True within-subject coefficient of variation
kernel--pharma-two-stage-be--param--cv--label = Vrai coefficient de variation intrasujet

# EN: The within-subject CV the studies are simulated at…
kernel--pharma-two-stage-be--param--cv--help = Le CV intrasujet auquel les études sont simulées, en proportion (0,30 pour 30{"\u202F"}%), converti en écart-type logarithmique par sd = sqrt(ln(1 + CV^2)). C’est la vérité, non une hypothèse de planification{"\u202F"}: la règle ne le voit jamais, seulement son estimation par la première étape. Les sources ont simulé des CV de 10{"\u202F"}% à 100{"\u202F"}%.

# EN: the range Potvin and Montague simulated
kernel--pharma-two-stage-be--param--cv--typical = l’étendue simulée par Potvin et Montague

# EN: True within-subject SD on the log scale
kernel--pharma-two-stage-be--param--sd_log--label = Vrai écart-type intrasujet sur l’échelle logarithmique

# EN: The square root of the within-subject variance of the logged response…
kernel--pharma-two-stage-be--param--sd_log--help = La racine carrée de la variance intrasujet de la réponse log-transformée — la moitié de la variance de la différence test moins référence log-transformée d’un sujet, le σ² de Potvin.

# EN: Two-stage method
kernel--pharma-two-stage-be--param--method--label = Méthode en deux étapes

# EN: Potvin et al.'s decision scheme…
kernel--pharma-two-stage-be--param--method--help = Le schéma de décision de Potvin et al. La méthode C — leur méthode de choix — teste la première étape au seuil nominal lorsque sa puissance intermédiaire atteint déjà l’objectif, au seuil ajusté sinon{"\u202F"}; la méthode B teste toujours la première étape au seuil ajusté. La méthode D est la méthode C avec les deux seuils ajustés à 0,0280 (la recommandation de Montague et al. pour un rapport supposé de 0,90).

# EN: Method C (and D)
kernel--pharma-two-stage-be--param--method--option--potvin_c--label = Méthode C (et D)

# EN: Interim power at the nominal level…
kernel--pharma-two-stage-be--param--method--option--potvin_c--help = Puissance intermédiaire au seuil nominal{"\u202F"}: si elle est atteinte, tester à ce seuil et s’arrêter{"\u202F"}; sinon tester au seuil ajusté, conclure ou passer à la seconde étape.

# EN: Method B
kernel--pharma-two-stage-be--param--method--option--potvin_b--label = Méthode B

# EN: Test stage 1 at the adjusted level…
kernel--pharma-two-stage-be--param--method--option--potvin_b--help = Tester la première étape au seuil ajusté{"\u202F"}: conclure, ou s’arrêter si l’étape avait déjà la puissance voulue, ou passer à la seconde étape.

# EN: Adjusted level of the stage-1 test (α₁)
kernel--pharma-two-stage-be--param--alpha_stage_1--label = Seuil ajusté du test de première étape (α₁)

# EN: The one-sided level stage 1 is tested at…
kernel--pharma-two-stage-be--param--alpha_stage_1--help = Le seuil unilatéral auquel est testée la première étape — toujours en méthode B, lorsque sa puissance intermédiaire est insuffisante en méthode C. Méthodes B et C de Potvin{"\u202F"}: 0,0294 (le seuil de Pocock pour deux analyses){"\u202F"}; méthode D{"\u202F"}: 0,0280{"\u202F"}; objectif de 90{"\u202F"}% de Fuglsang{"\u202F"}: 0,0294 pour la méthode B, 0,0274 pour C/D à un rapport supposé de 0,95 et 0,0269 à 0,90.

# EN: Level of the stage-2 test and sizing (α₂)
kernel--pharma-two-stage-be--param--alpha_stage_2--label = Seuil du test et du dimensionnement de seconde étape (α₂)

# EN: The one-sided level the pooled data are tested at…
kernel--pharma-two-stage-be--param--alpha_stage_2--help = Le seuil unilatéral auquel sont testées les données regroupées, et auquel est dimensionnée la seconde étape. Méthodes de Potvin{"\u202F"}: 0,0294{"\u202F"}; méthode D{"\u202F"}: 0,0280{"\u202F"}; objectif de 90{"\u202F"}% de Fuglsang{"\u202F"}: 0,0284 pour la méthode B, 0,0274 et 0,0269 pour C/D.

# EN: Ratio the rule assumes (θ₀)
kernel--pharma-two-stage-be--param--planning_ratio--label = Rapport supposé par la règle (θ₀)

# EN: The ratio of geometric means at which the rule computes…
kernel--pharma-two-stage-be--param--planning_ratio--help = Le rapport des moyennes géométriques auquel la règle calcule la puissance intermédiaire de la première étape et l’effectif de la seconde — fixé dans le protocole, quoi que montrent les données. Potvin{"\u202F"}: 0,95{"\u202F"}; Montague{"\u202F"}: 0,90, où seule la méthode D maintient le risque de première espèce. La règle est la même pour un rapport et pour son inverse.

# EN: the assumed ratios the sources validated, 0.90 to 0.95, or their reciprocals
kernel--pharma-two-stage-be--param--planning_ratio--typical = les rapports supposés validés par les sources, de 0,90 à 0,95, ou leurs inverses

# EN: Target power of the rule
kernel--pharma-two-stage-be--param--rule_power--label = Puissance visée par la règle

# EN: The power stage 1's interim inspection asks for…
kernel--pharma-two-stage-be--param--rule_power--help = La puissance que demande l’inspection intermédiaire de la première étape et pour laquelle est dimensionnée la seconde — une partie de la règle, non la puissance globale de l’étude (qui est le résultat). Potvin et Montague{"\u202F"}: 0,80{"\u202F"}; Fuglsang{"\u202F"}: 0,90, avec ses seuils.

# EN: the targets the sources validated
kernel--pharma-two-stage-be--param--rule_power--typical = les objectifs validés par les sources

# EN: Upper bioequivalence limit
kernel--pharma-two-stage-be--param--be_limit--label = Borne supérieure de bioéquivalence

# EN: The upper limit of the acceptance range on the ratio scale…
kernel--pharma-two-stage-be--param--be_limit--help = La borne supérieure de l’intervalle d’acceptation sur l’échelle des rapports{"\u202F"}; la borne inférieure en est l’inverse. 1,25 correspond à l’intervalle 80–125{"\u202F"}% pour lequel toutes les sources ont validé les seuils.

# EN: True ratio
kernel--pharma-two-stage-be--group--effect--label = Vrai rapport

# EN: The ratio of geometric means the studies are simulated at, as a ratio, a percent change or its logarithm.
kernel--pharma-two-stage-be--group--effect--help = Le rapport des moyennes géométriques auquel les études sont simulées, en rapport, en variation en pourcentage ou en logarithme.

# EN: Ratio of means
kernel--pharma-two-stage-be--group--effect--variant--ratio--label = Rapport des moyennes

# EN: How a regulator states the question.
kernel--pharma-two-stage-be--group--effect--variant--ratio--help = La façon dont une autorité réglementaire pose la question.

# EN: Percent change
kernel--pharma-two-stage-be--group--effect--variant--percent--label = Variation en pourcentage

# EN: The same ratio read as a percentage difference.
kernel--pharma-two-stage-be--group--effect--variant--percent--help = Le même rapport lu comme une différence en pourcentage.

# EN: Log ratio
kernel--pharma-two-stage-be--group--effect--variant--log_ratio--label = Logarithme du rapport

# EN: The canonical form.
kernel--pharma-two-stage-be--group--effect--variant--log_ratio--help = La forme canonique.

# EN: True variability
kernel--pharma-two-stage-be--group--spread--label = Vraie variabilité

# EN: Within-subject variability, as a CV or as an SD on the log scale.
kernel--pharma-two-stage-be--group--spread--help = La variabilité intrasujet, en CV ou en écart-type sur l’échelle logarithmique.

# EN: Coefficient of variation
kernel--pharma-two-stage-be--group--spread--variant--cv--label = Coefficient de variation

# EN: How PK variability is almost always published.
kernel--pharma-two-stage-be--group--spread--variant--cv--help = La forme sous laquelle la variabilité PK est presque toujours publiée.

# EN: SD on the log scale
kernel--pharma-two-stage-be--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form.
kernel--pharma-two-stage-be--group--spread--variant--sd_log--help = La forme canonique.

# EN: Stage-1 participants per sequence (the stage-1 total is twice this)
kernel--pharma-two-stage-be--axis--stage_1_per_sequence--label = Participants de première étape par séquence (l’effectif de première étape en est le double)

# EN: Subjects per sequence in the first stage…
kernel--pharma-two-stage-be--axis--stage_1_per_sequence--help = Les sujets par séquence de la première étape{"\u202F"}; les deux séquences étant de même effectif, la première étape en inclut le double. Les sources ont simulé des premières étapes de 12 à 60 sujets.

# EN: The procedure's probability of concluding bioequivalence is simulated…
kernel--pharma-two-stage-be--target--detectable_effect--reason = La probabilité de conclure à la bioéquivalence est simulée, et une puissance simulée ne s’inverse pas le long d’un effet continu{"\u202F"}: saisir le rapport attendu entre les produits et lire la puissance, ou résoudre pour l’effectif de première étape.

# EN: A two-stage study's final interval rests on a total the first stage decides…
kernel--pharma-two-stage-be--target--precision--reason = L’intervalle final d’une étude en deux étapes repose sur un effectif que décide la première étape, et qui est aléatoire{"\u202F"}; aucune source ne le dimensionne pour une largeur.

# EN: Assurance requires a prior distribution on the ratio; the assurance modifier is not admitted on this method.
kernel--pharma-two-stage-be--target--assurance--reason = L’assurance requiert une distribution a priori sur le rapport{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: A crossover has periods, not calendar time…
kernel--pharma-two-stage-be--target--duration--reason = Un essai croisé comporte des périodes, non un temps calendaire{"\u202F"}: les périodes, les périodes d’élimination et la pause entre les étapes fixent la durée de l’étude par protocole.

# EN: `{other}` is not one of the two-stage methods
kernel--pharma-two-stage-be--refusal--method = `{ $other }` n’est pas l’une des méthodes en deux étapes

# EN: stage 1 needs at least two subjects per sequence, …
kernel--pharma-two-stage-be--refusal--stage_1_per_sequence = la première étape demande au moins deux sujets par séquence, pour que sa variance intrasujet dispose de degrés de liberté pour être estimée

# EN: the upper bioequivalence limit must be above 1 (1.25 for 80–125%); the lower limit is its reciprocal
kernel--pharma-two-stage-be--refusal--be_limit = la borne supérieure de bioéquivalence doit être supérieure à 1 (1,25 pour 80–125{"\u202F"}%){"\u202F"}; la borne inférieure en est l’inverse

# EN: the assumed ratio must lie strictly inside the limits {lower} to {upper}: …
kernel--pharma-two-stage-be--refusal--planning_ratio = le rapport supposé doit être strictement compris entre les bornes { $lower } et { $upper }{"\u202F"}: la puissance intermédiaire et l’effectif de seconde étape de la règle sont calculés à ce rapport

# EN: the limits {lower} to {upper} are too narrow to hold the assumed ratio {ratio}, at which the rule's interim power and stage-2 size are computed
kernel--pharma-two-stage-be--refusal--be_limit--narrow = les bornes { $lower } et { $upper } sont trop resserrées pour contenir le rapport supposé { $ratio }, auquel la puissance intermédiaire et l’effectif de seconde étape de la règle sont calculés

# EN: the rule's target power must lie strictly between 0 and 1
kernel--pharma-two-stage-be--refusal--rule_power = la puissance visée par la règle doit être strictement comprise entre 0 et 1

# EN: a one-sided level must lie strictly between 0 and 0.5
kernel--pharma-two-stage-be--refusal--level = un seuil unilatéral doit être strictement compris entre 0 et 0,5

# EN: the within-subject variability must be positive
kernel--pharma-two-stage-be--refusal--sd_log = la variabilité intrasujet doit être positive

# EN: at this variability and assumed ratio the rule would re-estimate a total of more than {cap} subject{cap||s}…
kernel--pharma-two-stage-be--refusal--total_cap = à cette variabilité et à ce rapport supposé, la règle réestimerait un effectif total de plus de { $cap } { $cap ->
        [one] sujet
       *[other] sujets
    }, et les études sont simulées sujet par sujet{"\u202F"}; c’est un plan en une seule étape ou un rapport supposé plus proche de 1 qu’il faut envisager

# EN: no stage-2 total up to {bound} subject{bound||s} reaches the rule's target power…
kernel--pharma-two-stage-be--refusal--walk = aucun effectif total de seconde étape jusqu’à { $bound } { $bound ->
        [one] sujet
       *[other] sujets
    } n’atteint la puissance visée par la règle pour un écart-type de première étape rencontré par la simulation{"\u202F"}: la règle ne peut pas être suivie

# EN: At a true ratio on or beyond a bioequivalence limit the products are not equivalent…
kernel--pharma-two-stage-be--ceiling--stage_1_per_sequence = Pour un vrai rapport sur une borne de bioéquivalence ou au-delà, les produits ne sont pas équivalents, et la probabilité de conclure qu’ils le sont est le risque de première espèce de la procédure, qu’aucun effectif de première étape n’élève vers une puissance{"\u202F"}: saisir le rapport attendu entre les produits pour dimensionner l’étude, ou résoudre pour la puissance pour lire le risque de première espèce.

# EN: This combination of method, assumed ratio, target power, levels and limits is not one whose type I error the sources simulated…
kernel--pharma-two-stage-be--warning--unpublished_setting = Cette combinaison de méthode, de rapport supposé, de puissance visée, de seuils et de bornes ne fait pas partie de celles dont les sources ont simulé le risque de première espèce (B et C de Potvin, méthode D, seuils à 90{"\u202F"}% de Fuglsang, tous pour 80–125{"\u202F"}%){"\u202F"}; Montague et al. ont trouvé que les méthodes B et C à un rapport supposé de 0,90 le portaient à 0,0547. Résoudre pour la puissance à un vrai rapport sur une borne afin de lire le risque de première espèce de ce réglage avant de s’y fier.

# EN: A stage 1 of {n1} subject{n1||s} lies outside the 12 to 60 the sources simulated…
kernel--pharma-two-stage-be--warning--stage_1_outside_simulated = Une première étape de { $n1 } { $n1 ->
        [one] sujet
       *[other] sujets
    } sort de l’étendue de 12 à 60 simulée par les sources{"\u202F"}; Potvin et al. ont trouvé que le risque de première espèce de la méthode naïve atteignait 0,066 pour une première étape de 8 sujets, il faut donc lire le risque de première espèce de ce plan à un vrai rapport sur une borne.

# EN: A within-subject CV of {cv} lies outside the 10% to 100% the sources simulated…
kernel--pharma-two-stage-be--warning--cv_outside_simulated = Un CV intrasujet de { $cv } sort de l’étendue de 10{"\u202F"}% à 100{"\u202F"}% simulée par les sources{"\u202F"}; le contrôle du risque de première espèce par ces seuils n’y a pas été démontré.

# EN: Expected total number of participants over both stages (simulated)
kernel--pharma-two-stage-be--derived--expected_total = Nombre total attendu de participants sur les deux étapes (simulé)

# EN: 5th percentile of the total number of participants (simulated; the lower empirical quantile, as Potvin et al. print it)
kernel--pharma-two-stage-be--derived--total_p05 = 5e centile du nombre total de participants (simulé{"\u202F"}; le quantile empirique inférieur, tel que l’impriment Potvin et al.)

# EN: Median total number of participants (simulated)
kernel--pharma-two-stage-be--derived--total_p50 = Nombre total médian de participants (simulé)

# EN: 95th percentile of the total number of participants (simulated)
kernel--pharma-two-stage-be--derived--total_p95 = 95e centile du nombre total de participants (simulé)

# EN: Probability that the study goes on to a second stage (simulated)
kernel--pharma-two-stage-be--derived--stage_2_probability = Probabilité que l’étude passe à une seconde étape (simulée)

# EN: Lower bioequivalence limit (the reciprocal of the upper)
kernel--pharma-two-stage-be--derived--be_limit_lower = Borne inférieure de bioéquivalence (l’inverse de la borne supérieure)

# EN: Total a single-stage 2×2 crossover needs…
kernel--pharma-two-stage-be--derived--single_stage_total = Effectif total dont un essai croisé 2×2 en une seule étape a besoin pour la puissance visée par la règle au vrai rapport et au vrai CV (deux tests unilatéraux exacts au seuil nominal, comme le dimensionne l’essai croisé 2×2 sur un rapport de moyennes)

# EN: Stage-1 participants analysed (both sequences)
kernel--pharma-two-stage-be--derived--stage_1_total = Participants de première étape analysés (les deux séquences)

# EN: Stage-1 CV estimate up to which the interim power reaches the rule's target…
kernel--pharma-two-stage-be--derived--interim_cv_threshold = Estimation du CV de première étape jusqu’à laquelle la puissance intermédiaire atteint l’objectif de la règle, de sorte que l’étude s’arrête après la première étape quoi que montre son test

# EN: Interim power if stage 1 estimates the CV exactly as entered…
kernel--pharma-two-stage-be--derived--interim_power_at_cv = Puissance intermédiaire si la première étape estime le CV exactement tel que saisi (loi t centrale décalée au rapport supposé, la formule propre à la règle)

# EN: Total the rule asks for if stage 1 estimates the CV exactly as entered and the study goes on to stage 2
kernel--pharma-two-stage-be--derived--total_at_cv = Effectif total que demande la règle si la première étape estime le CV exactement tel que saisi et que l’étude passe à la seconde étape

# EN: Planned power of that total at the stage-2 level (shifted central t, n − 3 degrees of freedom)
kernel--pharma-two-stage-be--derived--planned_power_at_total = Puissance prévue de cet effectif au seuil de seconde étape (loi t centrale décalée, n − 3 degrés de liberté)

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--pharma-two-stage-be--clause--recruited = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN: Potvin et al.'s method B (2008): stage 1 is tested at {alpha1}, …
kernel--pharma-two-stage-be--clause--scheme--b = la méthode B de Potvin et al. (2008){"\u202F"}: la première étape est testée à { $alpha1 }, et l’étude s’arrête si elle conclut, ou si elle échoue avec une puissance intermédiaire déjà égale à { $target }

# EN: Potvin et al.'s method C (2008): stage 1 is tested at {alpha0} if its interim power reaches {target}, …
kernel--pharma-two-stage-be--clause--scheme--c = la méthode C de Potvin et al. (2008){"\u202F"}: la première étape est testée à { $alpha0 } si sa puissance intermédiaire atteint { $target }, et l’étude s’arrête, ou sinon à { $alpha1 }, et l’étude s’arrête si elle conclut

# EN:  These are Potvin et al.'s (2008) method B levels, whose type I error they found at most 0.0485.
kernel--pharma-two-stage-be--clause--setting--potvin_b = {" "}Ce sont les seuils de la méthode B de Potvin et al. (2008), dont ils ont trouvé le risque de première espèce au plus égal à 0,0485.

# EN:  These are Potvin et al.'s (2008) method C levels, their method of choice, whose type I error they found at most 0.0510.
kernel--pharma-two-stage-be--clause--setting--potvin_c = {" "}Ce sont les seuils de la méthode C de Potvin et al. (2008), leur méthode de choix, dont ils ont trouvé le risque de première espèce au plus égal à 0,0510.

# EN:  These are method D's levels (Potvin et al. 2008; Montague et al. 2012), …
kernel--pharma-two-stage-be--clause--setting--method_d = {" "}Ce sont les seuils de la méthode D (Potvin et al. 2008{"\u202F"}; Montague et al. 2012), dont le risque de première espèce est resté inférieur à 0,052 pour des rapports supposés de 0,90 et 0,95.

# EN:  These are Fuglsang's (2013) levels for method B at a 90% target power.
kernel--pharma-two-stage-be--clause--setting--fuglsang_b = {" "}Ce sont les seuils de Fuglsang (2013) pour la méthode B avec une puissance visée de 90{"\u202F"}%.

# EN:  These are Fuglsang's (2013) levels for method C/D at a 90% target power.
kernel--pharma-two-stage-be--clause--setting--fuglsang_cd = {" "}Ce sont les seuils de Fuglsang (2013) pour la méthode C/D avec une puissance visée de 90{"\u202F"}%.

# EN:  With the true ratio on a limit, this probability is the procedure's type I error.
kernel--pharma-two-stage-be--clause--type_one = {" "}Le vrai rapport étant sur une borne, cette probabilité est le risque de première espèce de la procédure.

# EN: A two-stage 2×2 crossover bioequivalence study by {scheme}; …
kernel--pharma-two-stage-be--sentence--sample_size = Une étude de bioéquivalence en essai croisé 2×2 en deux étapes selon { $scheme }{"\u202F"}; sinon une seconde étape est dimensionnée d’après la variance de la première pour une puissance de { $target } à un rapport supposé de { $theta0 }, et les données regroupées sont testées à { $alpha2 }. Elle demande une première étape de { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited }, { $total } au total, pour une probabilité de { $power }{"\u202F"}% de conclure à la bioéquivalence (bornes { $lower } à { $upper }) lorsque le vrai rapport des moyennes géométriques vaut { $ratio } et le coefficient de variation intrasujet { $cv }.{ $setting }{ $type_one }

# EN: A two-stage 2×2 crossover bioequivalence study by {scheme}; …
kernel--pharma-two-stage-be--sentence = Une étude de bioéquivalence en essai croisé 2×2 en deux étapes selon { $scheme }{"\u202F"}; sinon une seconde étape est dimensionnée d’après la variance de la première pour une puissance de { $target } à un rapport supposé de { $theta0 }, et les données regroupées sont testées à { $alpha2 }. Avec une première étape de { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited }, { $total } au total, elle conclut à la bioéquivalence (bornes { $lower } à { $upper }) avec une probabilité de { $power }{"\u202F"}% lorsque le vrai rapport des moyennes géométriques vaut { $ratio } et le coefficient de variation intrasujet { $cv }.{ $setting }{ $type_one }
