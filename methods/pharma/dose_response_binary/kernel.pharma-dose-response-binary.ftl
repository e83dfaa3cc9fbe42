## kernel.pharma-dose-response-binary: a parallel dose-response trial with a binary response, sized for one linear contrast of the response rates: its description, schema, derived rows, clauses and sentence.

# EN: Dose–response, binary response (linear contrast of proportions)
kernel--pharma-dose-response-binary--title = Dose–réponse, réponse binaire (contraste linéaire de proportions)

# EN: Sizes a parallel trial of a control and several doses for one pre-specified linear contrast of the response rates — a linear trend, a step, an umbrella, any shape whose coefficients sum to zero — by Ruda's §11.2 normal approximation, the null variance at the average rate and the alternative's at each group's own. The groups may be of unequal sizes. It is the Cochran–Armitage trend test written as a contrast: the trend test of M2 with scores equal to the coefficients over the relative sizes gives the same number.
kernel--pharma-dose-response-binary--summary = Dimensionne un essai parallèle comparant un groupe contrôle et plusieurs doses sur un contraste linéaire des taux de réponse fixé à l’avance — une tendance linéaire, une marche, une forme en parapluie, toute forme dont les coefficients ont une somme nulle — par l’approximation normale du §11.2 de Ruda, la variance sous l’hypothèse nulle au taux moyen et celle de l’alternative au taux propre à chaque groupe. Les groupes peuvent être d’effectifs inégaux. C’est le test de tendance de Cochran–Armitage écrit comme un contraste{"\u202F"}: le test de tendance du module M2, avec des scores égaux aux coefficients divisés par les tailles relatives, donne le même résultat.

# EN: dose-response | dose–response | dose response | linear contrast | contrast of proportions | trend in proportions | response rate | phase II dose ranging | Ruda 11.2
kernel--pharma-dose-response-binary--synonyms = dose-réponse | dose–réponse | relation dose réponse | contraste linéaire | contraste de proportions | tendance des proportions | taux de réponse | essai de phase II de recherche de dose | Ruda 11.2

# EN: Number of groups
kernel--pharma-dose-response-binary--param--groups--label = Nombre de groupes

# EN: How many parallel groups the trial has, counting the control: a placebo and three doses are four groups. Group 1 is the control, against whose size the other groups' sizes are stated.
kernel--pharma-dose-response-binary--param--groups--help = Le nombre de groupes parallèles de l’essai, groupe contrôle compris{"\u202F"}: un placebo et trois doses font quatre groupes. Le groupe 1 est le groupe contrôle, par rapport à l’effectif duquel s’expriment ceux des autres groupes.

# EN: dose-response trials usually have a control and two to five doses
kernel--pharma-dose-response-binary--param--groups--typical = les essais dose–réponse comptent habituellement un groupe contrôle et de deux à cinq doses

# EN: Contrast coefficient for each group
kernel--pharma-dose-response-binary--param--contrast_coefficients--label = Coefficient du contraste pour chaque groupe

# EN: The weights of the one linear combination the trial tests, one per group in the order the groups are listed; they must sum to zero, which is what makes the combination a contrast. Choose them to follow the dose-response shape you expect: a linear trend across four equally spaced doses is -3, -1, 1, 3; the doses together against the control, which also suits a response that rises at the first dose and then levels off, is -3, 1, 1, 1. A contrast that matches the shape needs the fewest participants, and one that does not can need many times more (Ruda's Tables 11.2 and 11.3). Scaling every coefficient leaves the answer unchanged.
kernel--pharma-dose-response-binary--param--contrast_coefficients--help = Les poids de l’unique combinaison linéaire que l’essai teste, un par groupe dans l’ordre où les groupes sont listés{"\u202F"}; leur somme doit être nulle, ce qui fait de la combinaison un contraste. Les choisir selon la forme dose–réponse attendue{"\u202F"}: une tendance linéaire sur quatre doses équidistantes s’écrit -3, -1, 1, 3{"\u202F"}; les doses réunies contre le groupe contrôle, qui convient aussi à une réponse qui monte dès la première dose puis plafonne, s’écrivent -3, 1, 1, 1. Un contraste qui épouse la forme demande le moins de participants, et un contraste qui ne l’épouse pas peut en demander bien davantage (tables 11.2 et 11.3 de Ruda). Multiplier tous les coefficients par un même facteur ne change pas le résultat.

# EN: Group {i}
kernel--pharma-dose-response-binary--param--contrast_coefficients--element = Groupe {"{"}i{"}"}

# EN: Relative size of each group
kernel--pharma-dose-response-binary--param--group_share--label = Taille relative de chaque groupe

# EN: How the participants divide between the groups, as weights taken against group 1, the control: 1, 1, 1, 1 is four equal groups, and 1, 2, 2, 2 puts twice as many on each dose as on the control. Doubling every weight changes nothing. Ruda writes these as the fractions f of the total; 1, 2, 2, 2 is his 1/7, 2/7, 2/7, 2/7.
kernel--pharma-dose-response-binary--param--group_share--help = La répartition des participants entre les groupes, en poids rapportés au groupe 1, le groupe contrôle{"\u202F"}: 1, 1, 1, 1 donne quatre groupes égaux, et 1, 2, 2, 2 place sur chaque dose deux fois plus de participants que dans le groupe contrôle. Doubler tous les poids ne change rien. Ruda les écrit comme les fractions f de l’effectif total{"\u202F"}; 1, 2, 2, 2 correspond à ses 1/7, 2/7, 2/7, 2/7.

# EN: Group {i}
kernel--pharma-dose-response-binary--param--group_share--element = Groupe {"{"}i{"}"}

# EN: Anticipated response rate in each group
kernel--pharma-dose-response-binary--param--response_rate--label = Taux de réponse attendu dans chaque groupe

# EN: The probability of a response in each group, in the order the coefficients are listed, control first. The test is sized on this profile's component along the contrast: a profile the contrast does not follow needs many more participants, and one with no component along it is refused.
kernel--pharma-dose-response-binary--param--response_rate--help = La probabilité d’une réponse dans chaque groupe, dans l’ordre des coefficients, groupe contrôle en premier. Le test est dimensionné sur la composante de ce profil selon le contraste{"\u202F"}: un profil que le contraste ne suit pas demande beaucoup plus de participants, et un profil sans composante selon le contraste est refusé.

# EN: Group {i}
kernel--pharma-dose-response-binary--param--response_rate--element = Groupe {"{"}i{"}"}

# EN: Sidedness of the equality test
kernel--pharma-dose-response-binary--param--tails--label = Latéralité du test d’égalité

# EN: Ruda states the one-sided test of a contrast above zero, and his Table 11.3 is one-sided at 0.05; PASS's Cochran-Armitage examples are two-sided. One-sided, alpha is spent on the side of the contrast's sign.
kernel--pharma-dose-response-binary--param--tails--help = Ruda énonce le test unilatéral d’un contraste supérieur à zéro, et sa table 11.3 est unilatérale à 0,05{"\u202F"}; les exemples de Cochran-Armitage de PASS sont bilatéraux. En unilatéral, l’alpha est placé du côté du signe du contraste.

# EN: Two-sided
kernel--pharma-dose-response-binary--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--pharma-dose-response-binary--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--pharma-dose-response-binary--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--pharma-dose-response-binary--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Participants in group 1, the control (the other groups follow from their relative sizes; with equal sizes this is the number per group)
kernel--pharma-dose-response-binary--axis--participants_reference--label = Participants du groupe 1, le groupe contrôle (les autres groupes s’en déduisent par leurs tailles relatives{"\u202F"}; à tailles égales, c’est l’effectif par groupe)

# EN: The effect here is a response rate per group, not one number: the variances depend on the rates themselves, so a single detectable value would have to assume the whole profile. Enter the profile and read the achieved power instead.
kernel--pharma-dose-response-binary--target--detectable_effect--reason = L’effet est ici un taux de réponse par groupe, non un nombre unique{"\u202F"}: les variances dépendent des taux eux-mêmes, si bien qu’une valeur détectable unique devrait supposer le profil tout entier. Saisir plutôt le profil et lire la puissance obtenue.

# EN: No source on disk sizes a confidence interval for a contrast of proportions, so it is not offered rather than offered unchecked.
kernel--pharma-dose-response-binary--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour un contraste de proportions{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--pharma-dose-response-binary--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the response is assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--pharma-dose-response-binary--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse est évaluée à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Average response rate across the groups, weighted by their sizes (the null hypothesis's rate)
kernel--pharma-dose-response-binary--derived--mean_response = Taux de réponse moyen des groupes, pondéré par leurs effectifs (le taux sous l’hypothèse nulle)

# EN: Value of the contrast, the sum of coefficient times response rate
kernel--pharma-dose-response-binary--derived--contrast_value = Valeur du contraste, somme des produits coefficient × taux de réponse

# EN: two-sided
kernel--pharma-dose-response-binary--clause--two_sided = bilatéral

# EN: one-sided
kernel--pharma-dose-response-binary--clause--one_sided = unilatéral

# EN: the entered coefficients
kernel--pharma-dose-response-binary--clause--entered_coefficients = les coefficients saisis

# EN: the entered profile
kernel--pharma-dose-response-binary--clause--entered_profile = le profil saisi

# EN: A dose–response trial requires {plan} for a linear contrast of the response rates with coefficients {coefficients} to be detected with {power}% power at a {sided} significance level of {alpha}, with response rates of {profile} anticipated in the groups — a contrast value of {value}, against an average rate of {mean} under the null hypothesis (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.2).
kernel--pharma-dose-response-binary--sentence = Un essai dose–réponse requiert { $plan } pour qu’un contraste linéaire des taux de réponse, de coefficients { $coefficients }, soit détecté avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, des taux de réponse de { $profile } étant attendus dans les groupes — soit une valeur du contraste de { $value }, contre un taux moyen de { $mean } sous l’hypothèse nulle (Ruda, Vodi, Vazu et Zodovazozo 2017, §11.2).
