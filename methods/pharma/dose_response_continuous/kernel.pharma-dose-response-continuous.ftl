## kernel.pharma-dose-response-continuous: a parallel dose-response trial with a continuous response, sized for one linear contrast of the group means: its description, schema, clauses and sentence.

# EN: Dose–response, continuous response (linear contrast z-test)
kernel--pharma-dose-response-continuous--title = Dose–réponse, réponse continue (test z d’un contraste linéaire)

# EN: Sizes a parallel trial of a control and several doses for one pre-specified linear contrast of the group means — a trend across doses, the doses against the control, any shape whose coefficients sum to zero — tested by a normal statistic with the standard deviation taken as known, as Ruda's §11.1 and Machin's dose-response slope size it. The groups may be of unequal sizes. For the exact t with equal groups, see the single planned contrast of M1.
kernel--pharma-dose-response-continuous--summary = Dimensionne un essai parallèle comparant un groupe contrôle et plusieurs doses sur un contraste linéaire des moyennes de groupe fixé à l’avance — une tendance selon la dose, les doses contre le groupe contrôle, toute forme dont les coefficients ont une somme nulle —, testé par une statistique normale à écart-type supposé connu, comme le dimensionnent le §11.1 de Ruda et la pente dose–réponse de Machin. Les groupes peuvent être d’effectifs inégaux. Pour le test t exact à groupes égaux, voir le contraste planifié unique du module M1.

# EN: dose-response | dose–response | dose response | linear contrast | contrast test | trend test | dose-response slope | multi-arm dose finding | phase II dose ranging | Ruda 11.1
kernel--pharma-dose-response-continuous--synonyms = dose-réponse | dose–réponse | relation dose réponse | contraste linéaire | test de contraste | test de tendance | pente dose-réponse | recherche de dose multibras | essai de phase II de recherche de dose | Ruda 11.1

# EN: Number of groups
kernel--pharma-dose-response-continuous--param--groups--label = Nombre de groupes

# EN: How many parallel groups the trial has, counting the control: a placebo and three doses are four groups. Group 1 is the control, against whose size the other groups' sizes are stated.
kernel--pharma-dose-response-continuous--param--groups--help = Le nombre de groupes parallèles de l’essai, groupe contrôle compris{"\u202F"}: un placebo et trois doses font quatre groupes. Le groupe 1 est le groupe contrôle, par rapport à l’effectif duquel s’expriment ceux des autres groupes.

# EN: dose-response trials usually have a control and two to five doses
kernel--pharma-dose-response-continuous--param--groups--typical = les essais dose–réponse comptent habituellement un groupe contrôle et de deux à cinq doses

# EN: Contrast coefficient for each group
kernel--pharma-dose-response-continuous--param--contrast_coefficients--label = Coefficient du contraste pour chaque groupe

# EN: The weights of the one linear combination the trial tests, one per group in the order the groups are listed; they must sum to zero, which is what makes the combination a contrast. Choose them to follow the dose-response shape you expect: a linear trend across four equally spaced doses is -3, -1, 1, 3; the doses together against the control, which also suits a response that rises at the first dose and then levels off, is -3, 1, 1, 1. A contrast that matches the shape needs the fewest participants, and one that does not can need many times more (Ruda's Tables 11.2 and 11.3). Scaling every coefficient leaves the answer unchanged.
kernel--pharma-dose-response-continuous--param--contrast_coefficients--help = Les poids de l’unique combinaison linéaire que l’essai teste, un par groupe dans l’ordre où les groupes sont listés{"\u202F"}; leur somme doit être nulle, ce qui fait de la combinaison un contraste. Les choisir selon la forme dose–réponse attendue{"\u202F"}: une tendance linéaire sur quatre doses équidistantes s’écrit -3, -1, 1, 3{"\u202F"}; les doses réunies contre le groupe contrôle, qui convient aussi à une réponse qui monte dès la première dose puis plafonne, s’écrivent -3, 1, 1, 1. Un contraste qui épouse la forme demande le moins de participants, et un contraste qui ne l’épouse pas peut en demander bien davantage (tables 11.2 et 11.3 de Ruda). Multiplier tous les coefficients par un même facteur ne change pas le résultat.

# EN: Group {i}
kernel--pharma-dose-response-continuous--param--contrast_coefficients--element = Groupe {"{"}i{"}"}

# EN: Relative size of each group
kernel--pharma-dose-response-continuous--param--group_share--label = Taille relative de chaque groupe

# EN: How the participants divide between the groups, as weights taken against group 1, the control: 1, 1, 1, 1 is four equal groups, and 1, 2, 2, 2 puts twice as many on each dose as on the control. Doubling every weight changes nothing. Ruda writes these as the fractions f of the total; 1, 2, 2, 2 is his 1/7, 2/7, 2/7, 2/7.
kernel--pharma-dose-response-continuous--param--group_share--help = La répartition des participants entre les groupes, en poids rapportés au groupe 1, le groupe contrôle{"\u202F"}: 1, 1, 1, 1 donne quatre groupes égaux, et 1, 2, 2, 2 place sur chaque dose deux fois plus de participants que dans le groupe contrôle. Doubler tous les poids ne change rien. Ruda les écrit comme les fractions f de l’effectif total{"\u202F"}; 1, 2, 2, 2 correspond à ses 1/7, 2/7, 2/7, 2/7.

# EN: Group {i}
kernel--pharma-dose-response-continuous--param--group_share--element = Groupe {"{"}i{"}"}

# EN: Standard deviation within a group
kernel--pharma-dose-response-continuous--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the response within any one group, assumed common to all groups and taken as known: the test is a normal (z) test. Ruda's asthma example uses 22 percentage points of change in FEV1.
kernel--pharma-dose-response-continuous--param--sd--help = L’écart-type attendu de la réponse au sein de chaque groupe, supposé commun à tous les groupes et connu{"\u202F"}: le test est un test normal (z). L’exemple de l’asthme de Ruda retient 22 points de pourcentage de variation du VEMS.

# EN: Mean response in each group
kernel--pharma-dose-response-continuous--param--group_means--label = Réponse moyenne dans chaque groupe

# EN: The true mean response anticipated in each group, in the order the coefficients are listed, control first. The contrast's value is their combination, the sum of coefficient times mean. Ruda's asthma example: 5, 12, 14 and 16 percent improvement for placebo and three doses.
kernel--pharma-dose-response-continuous--param--group_means--help = La vraie réponse moyenne attendue dans chaque groupe, dans l’ordre des coefficients, groupe contrôle en premier. La valeur du contraste est leur combinaison, la somme des produits coefficient × moyenne. Exemple de l’asthme de Ruda{"\u202F"}: 5, 12, 14 et 16{"\u202F"}% d’amélioration pour le placebo et trois doses.

# EN: Group {i}
kernel--pharma-dose-response-continuous--param--group_means--element = Groupe {"{"}i{"}"}

# EN: Value of the contrast
kernel--pharma-dose-response-continuous--param--contrast_value--label = Valeur du contraste

# EN: The linear combination of the true group means under the alternative, sum of coefficient times mean, computed with the same coefficients as above: Ruda's -6, 1, 2, 3 on means 0.05, 0.12, 0.14, 0.16 gives 0.58. Its sign says which way the test looks when it is one-sided.
kernel--pharma-dose-response-continuous--param--contrast_value--help = La combinaison linéaire des vraies moyennes de groupe sous l’alternative, somme des produits coefficient × moyenne, calculée avec les coefficients ci-dessus{"\u202F"}: les -6, 1, 2, 3 de Ruda appliqués aux moyennes 0,05, 0,12, 0,14, 0,16 donnent 0,58. Son signe indique de quel côté regarde le test lorsqu’il est unilatéral.

# EN: Standardised contrast value
kernel--pharma-dose-response-continuous--param--standardised_contrast--label = Valeur standardisée du contraste

# EN: The value of the contrast divided by the within-group standard deviation. Machin's dose-response slope of 0.45 standard deviations per dose step over doses 0, 1, 2 is a contrast -1, 0, 1 of standardised value 0.9.
kernel--pharma-dose-response-continuous--param--standardised_contrast--help = La valeur du contraste divisée par l’écart-type intragroupe. La pente dose–réponse de Machin de 0,45 écart-type par palier de dose sur les doses 0, 1, 2 est un contraste -1, 0, 1 de valeur standardisée 0,9.

# EN: Sidedness of the equality test
kernel--pharma-dose-response-continuous--param--tails--label = Latéralité du test d’égalité

# EN: Ruda states the one-sided test of a contrast above zero, and his example and Table 11.2 are one-sided at 0.05; Machin's dose-response examples are two-sided. One-sided, alpha is spent on the side of the contrast's sign.
kernel--pharma-dose-response-continuous--param--tails--help = Ruda énonce le test unilatéral d’un contraste supérieur à zéro, et son exemple comme sa table 11.2 sont unilatéraux à 0,05{"\u202F"}; les exemples dose–réponse de Machin sont bilatéraux. En unilatéral, l’alpha est placé du côté du signe du contraste.

# EN: Two-sided
kernel--pharma-dose-response-continuous--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--pharma-dose-response-continuous--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--pharma-dose-response-continuous--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--pharma-dose-response-continuous--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--pharma-dose-response-continuous--group--effect--label = Taille de l’effet

# EN: How large the contrast of the true means is: from the means themselves, as a value in the response's units, or over the standard deviation.
kernel--pharma-dose-response-continuous--group--effect--help = L’ampleur du contraste des vraies moyennes{"\u202F"}: à partir des moyennes elles-mêmes, comme une valeur dans les unités de la réponse, ou rapportée à l’écart-type.

# EN: One mean per group
kernel--pharma-dose-response-continuous--group--effect--variant--means--label = Une moyenne par groupe

# EN: The value is computed from the means and the coefficients.
kernel--pharma-dose-response-continuous--group--effect--variant--means--help = La valeur est calculée à partir des moyennes et des coefficients.

# EN: Contrast value
kernel--pharma-dose-response-continuous--group--effect--variant--value--label = Valeur du contraste

# EN: The clinical quantity, in the units of the response.
kernel--pharma-dose-response-continuous--group--effect--variant--value--help = La grandeur clinique, dans les unités de la réponse.

# EN: Standardised contrast
kernel--pharma-dose-response-continuous--group--effect--variant--standardised--label = Contraste standardisé

# EN: The value over the within-group standard deviation.
kernel--pharma-dose-response-continuous--group--effect--variant--standardised--help = La valeur rapportée à l’écart-type intragroupe.

# EN: Participants in group 1, the control (the other groups follow from their relative sizes; with equal sizes this is the number per group)
kernel--pharma-dose-response-continuous--axis--participants_reference--label = Participants du groupe 1, le groupe contrôle (les autres groupes s’en déduisent par leurs tailles relatives{"\u202F"}; à tailles égales, c’est l’effectif par groupe)

# EN: A confidence interval for the contrast is well defined, but no source on disk sizes one for a dose-response contrast, so it is not offered rather than offered unchecked.
kernel--pharma-dose-response-continuous--target--precision--reason = Un intervalle de confiance du contraste est bien défini, mais aucune source disponible n’en dimensionne un pour un contraste dose–réponse{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--pharma-dose-response-continuous--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the response is assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--pharma-dose-response-continuous--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse est évaluée à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: two-sided
kernel--pharma-dose-response-continuous--clause--two_sided = bilatéral

# EN: one-sided
kernel--pharma-dose-response-continuous--clause--one_sided = unilatéral

# EN: the entered coefficients
kernel--pharma-dose-response-continuous--clause--entered_coefficients = les coefficients saisis

# EN: A dose–response trial requires {plan} for a linear contrast of the group means with coefficients {coefficients} and a value of {value} to be detected with {power}% power at a {sided} significance level of {alpha}, assuming a common within-group standard deviation of {sd}. The contrast is tested by a normal (z) statistic with the standard deviation taken as known (Ruda, Vodi, Vazu and Zodovazozo 2017, §11.1).
kernel--pharma-dose-response-continuous--sentence = Un essai dose–réponse requiert { $plan } pour qu’un contraste linéaire des moyennes de groupe, de coefficients { $coefficients } et de valeur { $value }, soit détecté avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un écart-type intragroupe commun de { $sd }. Le contraste est testé par une statistique normale (z), l’écart-type étant supposé connu (Ruda, Vodi, Vazu et Zodovazozo 2017, §11.1).
