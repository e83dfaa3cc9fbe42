## kernel.pharma-dose-response-survival: a parallel dose-response trial with a time-to-event endpoint, sized for one linear contrast of exponential hazards: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Dose–response, time to event (linear contrast of exponential hazards)
kernel--pharma-dose-response-survival--title = Dose–réponse, délai de survenue (contraste linéaire de risques instantanés exponentiels)

# EN: Sizes a parallel trial of a control and several doses with a time-to-event endpoint for one pre-specified linear contrast of the groups' constant hazard rates — a trend in the hazard or the median, the doses against the control — with uniform entry over an accrual period and a fixed study duration, by Ruda's §11.3 normal approximation with Lachin and Foulkes's exponential variances. The groups may be of unequal sizes; the test is one-sided.
kernel--pharma-dose-response-survival--summary = Dimensionne un essai parallèle comparant un groupe contrôle et plusieurs doses sur un critère de délai de survenue, pour un contraste linéaire des risques instantanés constants des groupes fixé à l’avance — une tendance du risque ou de la médiane, les doses contre le groupe contrôle —, avec des inclusions uniformes sur une période de recrutement et une durée d’étude fixée, par l’approximation normale du §11.3 de Ruda et les variances exponentielles de Lachin et Foulkes. Les groupes peuvent être d’effectifs inégaux{"\u202F"}; le test est unilatéral.

# EN: dose-response | dose–response | dose response | linear contrast | survival | time to event | time to progression | hazard rate | median survival | exponential | several survival curves | Lachin | Ruda 11.3
kernel--pharma-dose-response-survival--synonyms = dose-réponse | dose–réponse | relation dose réponse | contraste linéaire | survie | délai de survenue | délai jusqu’à progression | risque instantané | survie médiane | exponentielle | plusieurs courbes de survie | Lachin | Ruda 11.3

# EN: Significance level (alpha, one-sided)
kernel--pharma-dose-response-survival--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The type I error of the contrast test, one-sided by construction: Ruda states the test of a contrast above zero, and no source on disk prints its two-sided form. Enter it as Ruda prints it — 0.05 is a one-sided 5% level, not a two-sided level to be halved. The tail is the one on the side of the contrast's sign.
kernel--pharma-dose-response-survival--param--alpha--help = Le risque de première espèce du test du contraste, unilatéral par construction{"\u202F"}: Ruda énonce le test d’un contraste supérieur à zéro, et aucune source disponible n’en donne la forme bilatérale. Le saisir tel que Ruda l’imprime — 0,05 est un seuil unilatéral de 5{"\u202F"}%, non un seuil bilatéral à diviser par deux. La queue retenue est celle du côté du signe du contraste.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-dose-response-survival--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-dose-response-survival--param--alpha--expert = α (risque de première espèce)

# EN: Number of groups
kernel--pharma-dose-response-survival--param--groups--label = Nombre de groupes

# EN: How many parallel groups the trial has, counting the control: a placebo and three doses are four groups. Group 1 is the control, against whose size the other groups' sizes are stated.
kernel--pharma-dose-response-survival--param--groups--help = Le nombre de groupes parallèles de l’essai, groupe contrôle compris{"\u202F"}: un placebo et trois doses font quatre groupes. Le groupe 1 est le groupe contrôle, par rapport à l’effectif duquel s’expriment ceux des autres groupes.

# EN: dose-response trials usually have a control and two to five doses
kernel--pharma-dose-response-survival--param--groups--typical = les essais dose–réponse comptent habituellement un groupe contrôle et de deux à cinq doses

# EN: Contrast coefficient for each group
kernel--pharma-dose-response-survival--param--contrast_coefficients--label = Coefficient du contraste pour chaque groupe

# EN: The weights of the one linear combination the trial tests, one per group in the order the groups are listed; they must sum to zero, which is what makes the combination a contrast. Choose them to follow the dose-response shape you expect: a linear trend across four equally spaced doses is -3, -1, 1, 3; the doses together against the control, which also suits a response that rises at the first dose and then levels off, is -3, 1, 1, 1. A contrast that matches the shape needs the fewest participants, and one that does not can need many times more (Ruda's Tables 11.2 and 11.3). Scaling every coefficient leaves the answer unchanged.
kernel--pharma-dose-response-survival--param--contrast_coefficients--help = Les poids de l’unique combinaison linéaire que l’essai teste, un par groupe dans l’ordre où les groupes sont listés{"\u202F"}; leur somme doit être nulle, ce qui fait de la combinaison un contraste. Les choisir selon la forme dose–réponse attendue{"\u202F"}: une tendance linéaire sur quatre doses équidistantes s’écrit -3, -1, 1, 3{"\u202F"}; les doses réunies contre le groupe contrôle, qui convient aussi à une réponse qui monte dès la première dose puis plafonne, s’écrivent -3, 1, 1, 1. Un contraste qui épouse la forme demande le moins de participants, et un contraste qui ne l’épouse pas peut en demander bien davantage (tables 11.2 et 11.3 de Ruda). Multiplier tous les coefficients par un même facteur ne change pas le résultat.

# EN: Group {i}
kernel--pharma-dose-response-survival--param--contrast_coefficients--element = Groupe {"{"}i{"}"}

# EN: Relative size of each group
kernel--pharma-dose-response-survival--param--group_share--label = Taille relative de chaque groupe

# EN: How the participants divide between the groups, as weights taken against group 1, the control: 1, 1, 1, 1 is four equal groups, and 1, 2, 2, 2 puts twice as many on each dose as on the control. Doubling every weight changes nothing. Ruda writes these as the fractions f of the total; 1, 2, 2, 2 is his 1/7, 2/7, 2/7, 2/7.
kernel--pharma-dose-response-survival--param--group_share--help = La répartition des participants entre les groupes, en poids rapportés au groupe 1, le groupe contrôle{"\u202F"}: 1, 1, 1, 1 donne quatre groupes égaux, et 1, 2, 2, 2 place sur chaque dose deux fois plus de participants que dans le groupe contrôle. Doubler tous les poids ne change rien. Ruda les écrit comme les fractions f de l’effectif total{"\u202F"}; 1, 2, 2, 2 correspond à ses 1/7, 2/7, 2/7, 2/7.

# EN: Group {i}
kernel--pharma-dose-response-survival--param--group_share--element = Groupe {"{"}i{"}"}

# EN: Hazard rate in each group
kernel--pharma-dose-response-survival--param--hazard_rate--label = Risque instantané dans chaque groupe

# EN: The constant hazard of the event in each group, in the order the coefficients are listed, control first; a median survival time m is a hazard of ln 2 / m, so a median of 14 months is 0.0495 per month. The table prints each group's median. Times and hazards are in one unit of your choosing — months in Ruda's example — and are never converted.
kernel--pharma-dose-response-survival--param--hazard_rate--help = Le risque instantané constant de l’événement dans chaque groupe, dans l’ordre des coefficients, groupe contrôle en premier{"\u202F"}; une survie médiane m correspond à un risque de ln 2 / m, si bien qu’une médiane de 14 mois donne 0,0495 par mois. Le tableau affiche la médiane de chaque groupe. Les durées et les risques instantanés sont exprimés dans une même unité au choix — des mois dans l’exemple de Ruda — et ne sont jamais convertis.

# EN: Group {i}
kernel--pharma-dose-response-survival--param--hazard_rate--element = Groupe {"{"}i{"}"}

# EN: Accrual period (T₀)
kernel--pharma-dose-response-survival--param--accrual_duration--label = Période de recrutement (T₀)

# EN: How long recruitment lasts, with participants entering uniformly over it. Times and hazards are in one unit of your choosing — months in Ruda's example — and are never converted.
kernel--pharma-dose-response-survival--param--accrual_duration--help = La durée du recrutement, les participants étant inclus uniformément sur cette période. Les durées et les risques instantanés sont exprimés dans une même unité au choix — des mois dans l’exemple de Ruda — et ne sont jamais convertis.

# EN: Total study duration (T)
kernel--pharma-dose-response-survival--param--study_duration--label = Durée totale de l’étude (T)

# EN: The time from the first participant's entry to the end of the study, accrual included: the last participant entered is followed for T − T₀. Times and hazards are in one unit of your choosing — months in Ruda's example — and are never converted.
kernel--pharma-dose-response-survival--param--study_duration--help = Le temps écoulé entre l’inclusion du premier participant et la fin de l’étude, recrutement compris{"\u202F"}: le dernier participant inclus est suivi pendant T − T₀. Les durées et les risques instantanés sont exprimés dans une même unité au choix — des mois dans l’exemple de Ruda — et ne sont jamais convertis.

# EN: Participants in group 1, the control (the other groups follow from their relative sizes; with equal sizes this is the number per group)
kernel--pharma-dose-response-survival--axis--participants_reference--label = Participants du groupe 1, le groupe contrôle (les autres groupes s’en déduisent par leurs tailles relatives{"\u202F"}; à tailles égales, c’est l’effectif par groupe)

# EN: The effect here is a hazard per group, not one number: the variances depend on the hazards themselves, so a single detectable value would have to assume the whole profile. Enter the hazards and read the achieved power instead.
kernel--pharma-dose-response-survival--target--detectable_effect--reason = L’effet est ici un risque instantané par groupe, non un nombre unique{"\u202F"}: les variances dépendent des risques eux-mêmes, si bien qu’une valeur détectable unique devrait supposer le profil tout entier. Saisir plutôt les risques et lire la puissance obtenue.

# EN: No source on disk sizes a confidence interval for a contrast of hazards, so it is not offered rather than offered unchecked.
kernel--pharma-dose-response-survival--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour un contraste de risques instantanés{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--pharma-dose-response-survival--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The accrual period and the study duration are entered and the size is solved; no source on disk solves this design for a duration, so it is not offered rather than offered unchecked.
kernel--pharma-dose-response-survival--target--duration--reason = La période de recrutement et la durée de l’étude sont saisies et l’effectif est calculé{"\u202F"}; aucune source disponible ne résout ce plan pour une durée, qui n’est donc pas proposée plutôt que proposée sans vérification.

# EN: every group's hazard rate must be positive; got {bad}
kernel--pharma-dose-response-survival--refusal--hazard_rate = le risque instantané de chaque groupe doit être positif{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: the accrual period must be positive; got {accrual}
kernel--pharma-dose-response-survival--refusal--accrual_duration = la période de recrutement doit être positive{"\u202F"}; valeur reçue{"\u202F"}: { $accrual }

# EN: the study's total duration ({duration}) is shorter than its accrual period ({accrual}); the total includes the accrual, so it is at least as long
kernel--pharma-dose-response-survival--refusal--study_duration = la durée totale de l’étude ({ $duration }) est plus courte que sa période de recrutement ({ $accrual }){"\u202F"}; la durée totale comprend le recrutement et est donc au moins aussi longue

# EN: Median survival time in group {group}, ln 2 over its hazard
kernel--pharma-dose-response-survival--derived--median_survival = Survie médiane dans le groupe { $group }, ln 2 divisé par son risque instantané

# EN: Average of the groups' hazards, at which the null hypothesis's variance is taken
kernel--pharma-dose-response-survival--derived--mean_hazard = Moyenne des risques instantanés des groupes, à laquelle est prise la variance sous l’hypothèse nulle

# EN: Value of the contrast, the sum of coefficient times hazard rate
kernel--pharma-dose-response-survival--derived--contrast_value = Valeur du contraste, somme des produits coefficient × risque instantané

# EN: Events expected by the end of the study, across all groups
kernel--pharma-dose-response-survival--derived--events_expected = Événements attendus à la fin de l’étude, tous groupes confondus

# EN: the entered coefficients
kernel--pharma-dose-response-survival--clause--entered_coefficients = les coefficients saisis

# EN: the entered hazards
kernel--pharma-dose-response-survival--clause--entered_hazards = les risques instantanés saisis

# EN: A dose–response trial requires {plan} for a linear contrast of the groups' hazard rates with coefficients {coefficients} to be detected with {power}% power at a one-sided significance level of {alpha}, with constant hazards of {hazards} anticipated in the groups — a contrast value of {value} — uniform entry over an accrual period of {accrual} and a total study duration of {duration}; the null hypothesis's variance is taken at the average hazard, {mean} (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.3, with Lachin and Foulkes's variances).
kernel--pharma-dose-response-survival--sentence = Un essai dose–réponse requiert { $plan } pour qu’un contraste linéaire des risques instantanés des groupes, de coefficients { $coefficients }, soit détecté avec une puissance de { $power }{"\u202F"}% à un seuil de signification unilatéral de { $alpha }, des risques constants de { $hazards } étant attendus dans les groupes — soit une valeur du contraste de { $value } —, avec des inclusions uniformes sur une période de recrutement de { $accrual } et une durée totale d’étude de { $duration }{"\u202F"}; la variance sous l’hypothèse nulle est prise au risque moyen, { $mean } (Ruda, Vodi, Vazu et Zodovazozo 2017, §11.3, avec les variances de Lachin et Foulkes).
