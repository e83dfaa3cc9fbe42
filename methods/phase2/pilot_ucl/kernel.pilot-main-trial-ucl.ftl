## kernel.pilot-main-trial-ucl: a main trial sized on the upper confidence limit of a pilot's standard deviation: its description, schema, refusals, derived rows and sentence.

# EN: Main trial from a pilot SD, by the SD's upper confidence limit
kernel--pilot-main-trial-ucl--title = Essai principal fondé sur l’écart-type d’une étude pilote, par la limite supérieure de confiance de cet écart-type

# EN: Sizes a two-arm main trial on a standard deviation estimated in a pilot by replacing it with the one-sided upper confidence limit of its estimate (Browne 1995), so that the main trial reaches its target power in at least that proportion of pilots (Kieser & Wassmer 1996). Every hypothesis frame applies; reports the inflated SD, the inflation factor and the pilot size that minimises the pilot and main trial together.
kernel--pilot-main-trial-ucl--summary = Dimensionne un essai principal à deux bras sur un écart-type estimé dans une étude pilote en le remplaçant par la limite supérieure de confiance unilatérale de son estimation (Browne 1995), de sorte que l’essai principal atteigne la puissance visée dans au moins cette proportion d’études pilotes (Kieser et Wassmer 1996). Tous les cadres d’hypothèses s’appliquent{"\u202F"}; indique l’écart-type majoré, le facteur d’inflation et la taille d’étude pilote qui minimise l’étude pilote et l’essai principal réunis.

# EN: pilot study | feasibility study | pilot sample size | upper confidence limit | Browne | Kieser and Wassmer | inflated standard deviation | main trial
kernel--pilot-main-trial-ucl--synonyms = étude pilote | étude de faisabilité | taille d’une étude pilote | limite supérieure de confiance | Browne | Kieser et Wassmer | écart-type majoré | essai principal
# EN: Standard deviation estimated in the pilot (s)
kernel--pilot-main-trial-ucl--param--pilot_sd--label = Écart-type estimé dans l’étude pilote (s)

# EN: The pooled standard deviation of the outcome as the pilot estimated it, in the outcome's units. It is the number the main trial would otherwise be sized on as if it were known; the method allows for how few observations it rests on.
kernel--pilot-main-trial-ucl--param--pilot_sd--help = L’écart-type commun du critère tel que l’étude pilote l’a estimé, dans les unités du critère. C’est la valeur sur laquelle l’essai principal serait sinon dimensionné comme si elle était connue{"\u202F"}; la méthode tient compte du petit nombre d’observations sur lequel elle repose.

# EN: Difference to detect in the main trial (d)
kernel--pilot-main-trial-ucl--param--difference--label = Différence à détecter dans l’essai principal (d)

# EN: The clinically important difference between the treatment and control means the main trial is to detect, in the outcome's units; positive favours treatment.
kernel--pilot-main-trial-ucl--param--difference--help = La différence cliniquement pertinente entre les moyennes des bras traité et contrôle que l’essai principal doit détecter, dans les unités du critère{"\u202F"}; une valeur positive favorise le traitement.

# EN: Standardised difference (δ = d / s)
kernel--pilot-main-trial-ucl--param--standardised_difference--label = Différence standardisée (δ = d / s)

# EN: The difference in units of the pilot's standard deviation — Vuvez's d with the pilot's s. Whitehead's tables and rules of thumb are indexed by it.
kernel--pilot-main-trial-ucl--param--standardised_difference--help = La différence en unités de l’écart-type de l’étude pilote — le d de Vuvez avec le s de l’étude pilote. Les tables et les règles empiriques de Whitehead sont indexées par elle.

# EN: Degrees of freedom of the pilot's variance estimate (k)
kernel--pilot-main-trial-ucl--param--pilot_df--label = Degrés de liberté de la variance estimée dans l’étude pilote (k)

# EN: How many degrees of freedom the pilot's pooled variance rests on: the pilot's total minus the number of its arms. Enter the pilot's size in one of the other spellings and this is derived.
kernel--pilot-main-trial-ucl--param--pilot_df--help = Le nombre de degrés de liberté sur lequel repose la variance commune de l’étude pilote{"\u202F"}: son effectif total moins son nombre de bras. Saisir la taille de l’étude pilote sous l’une des autres formes pour qu’il s’en déduise.

# EN: Participants in a two-arm pilot, both arms (M)
kernel--pilot-main-trial-ucl--param--pilot_participants_two_arm--label = Participants d’une étude pilote à deux bras, les deux bras réunis (M)

# EN: The pilot's total across its two arms; its pooled variance has M − 2 degrees of freedom. Whitehead's tables are indexed by this total, and Vezazez's rule of 12 per group is 24 here.
kernel--pilot-main-trial-ucl--param--pilot_participants_two_arm--help = L’effectif total de l’étude pilote sur ses deux bras{"\u202F"}; sa variance commune a M − 2 degrés de liberté. Les tables de Whitehead sont indexées par cet effectif, et la règle de Vezazez de 12 par groupe correspond ici à 24.

# EN: Participants in a one-arm pilot (M₁)
kernel--pilot-main-trial-ucl--param--pilot_participants_one_arm--label = Participants d’une étude pilote à un bras (M₁)

# EN: A single-group pilot's total; its variance has M₁ − 1 degrees of freedom.
kernel--pilot-main-trial-ucl--param--pilot_participants_one_arm--help = L’effectif total d’une étude pilote à un seul groupe{"\u202F"}; sa variance a M₁ − 1 degrés de liberté.

# EN: Effect size
kernel--pilot-main-trial-ucl--group--effect--label = Taille de l’effet

# EN: The main trial's difference, in outcome units or in units of the pilot's standard deviation.
kernel--pilot-main-trial-ucl--group--effect--help = La différence de l’essai principal, dans les unités du critère ou en unités de l’écart-type de l’étude pilote.

# EN: Raw difference
kernel--pilot-main-trial-ucl--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--pilot-main-trial-ucl--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Standardised difference
kernel--pilot-main-trial-ucl--group--effect--variant--standardised--label = Différence standardisée

# EN: d divided by the pilot's s; Whitehead's δ.
kernel--pilot-main-trial-ucl--group--effect--variant--standardised--help = d divisé par le s de l’étude pilote{"\u202F"}; le δ de Whitehead.

# EN: Pilot size
kernel--pilot-main-trial-ucl--group--pilot--label = Taille de l’étude pilote

# EN: How large the pilot was, or will be — what matters is the degrees of freedom its variance estimate carries.
kernel--pilot-main-trial-ucl--group--pilot--help = La taille de l’étude pilote, passée ou à venir — ce qui compte est le nombre de degrés de liberté de son estimation de la variance.

# EN: Degrees of freedom
kernel--pilot-main-trial-ucl--group--pilot--variant--df--label = Degrés de liberté

# EN: The canonical spelling: the variance's degrees of freedom.
kernel--pilot-main-trial-ucl--group--pilot--variant--df--help = La forme canonique{"\u202F"}: les degrés de liberté de la variance.

# EN: Two-arm pilot total
kernel--pilot-main-trial-ucl--group--pilot--variant--two_arm--label = Effectif total d’une étude pilote à deux bras

# EN: M participants across two arms: k = M − 2.
kernel--pilot-main-trial-ucl--group--pilot--variant--two_arm--help = M participants sur deux bras{"\u202F"}: k = M − 2.

# EN: One-arm pilot total
kernel--pilot-main-trial-ucl--group--pilot--variant--one_arm--label = Effectif total d’une étude pilote à un bras

# EN: M₁ participants in one group: k = M₁ − 1.
kernel--pilot-main-trial-ucl--group--pilot--variant--one_arm--help = M₁ participants dans un seul groupe{"\u202F"}: k = M₁ − 1.

# EN: Main-trial participants per arm (control arm when allocation is unequal)
kernel--pilot-main-trial-ucl--axis--participants_per_arm--label = Participants de l’essai principal par bras (bras contrôle si l’allocation est déséquilibrée)

# EN: The main trial's confidence interval with a pilot-estimated SD is a question about the main trial's interval, which the two-sample means methods answer; folding the pilot's imprecision into an interval width is not built.
kernel--pilot-main-trial-ucl--target--precision--reason = L’intervalle de confiance de l’essai principal avec un écart-type estimé dans une étude pilote relève de l’intervalle de l’essai principal, auquel répondent les méthodes de comparaison de deux moyennes{"\u202F"}; intégrer l’imprécision de l’étude pilote dans la largeur d’un intervalle n’est pas proposé.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--pilot-main-trial-ucl--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--pilot-main-trial-ucl--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Confidence level of the SD's upper limit (X)
kernel--pilot-main-trial-ucl--param--confidence_level--label = Niveau de confiance de la limite supérieure de l’écart-type (X)

# EN: The one-sided confidence level of the upper limit that replaces the pilot's SD, and so the proportion of pilots after which the main trial reaches its target power (Kieser & Wassmer 1996). Browne recommends 0.80; Sim & Lewis use 0.95.
kernel--pilot-main-trial-ucl--param--confidence_level--help = Le niveau de confiance unilatéral de la limite supérieure qui remplace l’écart-type de l’étude pilote, et donc la proportion d’études pilotes après lesquelles l’essai principal atteint la puissance visée (Kieser et Wassmer 1996). Browne recommande 0,80{"\u202F"}; Sim et Lewis retiennent 0,95.

# EN: 0.80 after Browne; 0.95 after Sim & Lewis
kernel--pilot-main-trial-ucl--param--confidence_level--typical = 0,80 selon Browne{"\u202F"}; 0,95 selon Sim et Lewis

# EN: Main trial's power computed by
kernel--pilot-main-trial-ucl--param--main_trial_test--label = Puissance de l’essai principal calculée par

# EN: The exact pooled t, as the two-sample means method has it, or the normal approximation Browne, Kieser & Wassmer and Whitehead compute, which asks for one or two fewer per arm and is what their printed numbers are.
kernel--pilot-main-trial-ucl--param--main_trial_test--help = Le test t exact à variance commune, comme dans la méthode de comparaison de deux moyennes, ou l’approximation normale que calculent Browne, Kieser et Wassmer et Whitehead, qui demande un ou deux participants de moins par bras et donne les valeurs qu’ils publient.

# EN: Exact pooled t
kernel--pilot-main-trial-ucl--param--main_trial_test--option--exact_t--label = Test t exact à variance commune

# EN: The noncentral-t power of the two-sample t-test at the inflated SD.
kernel--pilot-main-trial-ucl--param--main_trial_test--option--exact_t--help = La puissance (loi t non centrale) du test t de comparaison de deux moyennes à l’écart-type majoré.

# EN: Normal approximation (Browne; Whitehead Eq. 4.2)
kernel--pilot-main-trial-ucl--param--main_trial_test--option--normal_approximation--label = Approximation normale (Browne{"\u202F"}; Whitehead, éq. 4.2)

# EN: (1 + 1/r)(z + z)² s²_UCL / d².
kernel--pilot-main-trial-ucl--param--main_trial_test--option--normal_approximation--help = (1 + 1/r)(z + z)² s²_UCL / d².

# EN: the confidence level must lie strictly between 0 and 1; got {x}
kernel--pilot-main-trial-ucl--refusal--confidence_level = le niveau de confiance doit être strictement compris entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $x }

# EN: `{other}` is not one of the main-trial tests
kernel--pilot-main-trial-ucl--refusal--main_trial_test = «{"\u202F"}{ $other }{"\u202F"}» n’est pas l’un des tests proposés pour l’essai principal

# EN: Upper {confidence}% confidence limit of the SD, the value the main trial is sized on
kernel--pilot-main-trial-ucl--derived--sd_upper_limit = Limite supérieure de confiance à { $confidence }{"\u202F"}% de l’écart-type, valeur sur laquelle l’essai principal est dimensionné

# EN: Inflation of the known-SD size, k / χ²(1 − X, k) (Whitehead Eq. 4.3)
kernel--pilot-main-trial-ucl--derived--inflation_factor = Inflation de l’effectif à écart-type connu, k / χ²(1 − X, k) (Whitehead, éq. 4.3)

# EN: Main-trial size per arm if the pilot's SD were the true SD (normal formula)
kernel--pilot-main-trial-ucl--derived--known_sd_size_per_arm = Effectif par bras de l’essai principal si l’écart-type de l’étude pilote était le vrai (formule normale)

# EN: by the normal approximation
kernel--pilot-main-trial-ucl--clause--test_normal = par l’approximation normale

# EN: by the exact pooled t-test
kernel--pilot-main-trial-ucl--clause--test_exact = par le test t exact à variance commune

# EN: two-sided
kernel--pilot-main-trial-ucl--clause--two_sided = bilatéral

# EN: one-sided
kernel--pilot-main-trial-ucl--clause--one_sided = unilatéral

# EN: The main trial requires {arms} to detect a difference of {difference} with {power}% power at a {sided} significance level of {alpha}, {test}, taking the standard deviation not as the pilot's estimate of {sd} but as the upper {confidence}% confidence limit of that estimate on {df} degree{df||s} of freedom, {sd_ucl} — so that the main trial reaches its power in at least {confidence}% of the pilots that could have been observed (Browne 1995; Kieser and Wassmer 1996).
kernel--pilot-main-trial-ucl--sentence = L’essai principal demande { $arms } pour détecter une différence de { $difference } avec une puissance de { $power }{"\u202F"}% au seuil { $sided } de { $alpha }, { $test }, en prenant pour écart-type non pas l’estimation de { $sd } de l’étude pilote mais la limite supérieure de confiance à { $confidence }{"\u202F"}% de cette estimation sur { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté, soit { $sd_ucl } — de sorte que l’essai principal atteigne sa puissance dans au moins { $confidence }{"\u202F"}% des études pilotes qui auraient pu être observées (Browne 1995{"\u202F"}; Kieser et Wassmer 1996).
