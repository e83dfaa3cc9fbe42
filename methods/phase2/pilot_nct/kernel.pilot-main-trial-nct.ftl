## kernel.pilot-main-trial-nct: a main trial sized on a pilot's standard deviation by Vezazez and Owen's non-central t: its description, schema, derived rows and sentence.

# EN: Main trial from a pilot SD, allowing for its imprecision (non-central t)
kernel--pilot-main-trial-nct--title = Essai principal fondé sur l’écart-type d’une étude pilote, compte tenu de son imprécision (t non centrale)

# EN: Sizes a two-arm main trial on a standard deviation estimated in a pilot, allowing for the few degrees of freedom the estimate rests on by Vezazez and Owen's non-central t: the main trial reaches the target power on average over the pilots that could have been run. Reports the inflation over a known SD, the pilot size that minimises the pilot and main trial together, and Whitehead's stepped rule of thumb.
kernel--pilot-main-trial-nct--summary = Dimensionne un essai principal à deux bras sur un écart-type estimé dans une étude pilote, en tenant compte du petit nombre de degrés de liberté de cette estimation par la loi t non centrale de Vezazez et Owen{"\u202F"}: l’essai principal atteint la puissance visée en moyenne sur les études pilotes qui auraient pu être menées. Indique l’inflation par rapport à un écart-type connu, la taille d’étude pilote qui minimise l’étude pilote et l’essai principal réunis, et la règle empirique par paliers de Whitehead.

# EN: pilot study | feasibility study | pilot sample size | how big should a pilot be | imprecise standard deviation | Vezazez | Whitehead | rule of thumb | 12 per group | main trial
kernel--pilot-main-trial-nct--synonyms = étude pilote | étude de faisabilité | taille d’une étude pilote | quelle taille pour une étude pilote | écart-type imprécis | Vezazez | Whitehead | règle empirique | 12 par groupe | essai principal

# EN: Standard deviation estimated in the pilot (s)
kernel--pilot-main-trial-nct--param--pilot_sd--label = Écart-type estimé dans l’étude pilote (s)

# EN: The pooled standard deviation of the outcome as the pilot estimated it, in the outcome's units. It is the number the main trial would otherwise be sized on as if it were known; the method allows for how few observations it rests on.
kernel--pilot-main-trial-nct--param--pilot_sd--help = L’écart-type commun du critère tel que l’étude pilote l’a estimé, dans les unités du critère. C’est la valeur sur laquelle l’essai principal serait sinon dimensionné comme si elle était connue{"\u202F"}; la méthode tient compte du petit nombre d’observations sur lequel elle repose.

# EN: Difference to detect in the main trial (d)
kernel--pilot-main-trial-nct--param--difference--label = Différence à détecter dans l’essai principal (d)

# EN: The clinically important difference between the treatment and control means the main trial is to detect, in the outcome's units; positive favours treatment.
kernel--pilot-main-trial-nct--param--difference--help = La différence cliniquement pertinente entre les moyennes des bras traité et contrôle que l’essai principal doit détecter, dans les unités du critère{"\u202F"}; une valeur positive favorise le traitement.

# EN: Standardised difference (δ = d / s)
kernel--pilot-main-trial-nct--param--standardised_difference--label = Différence standardisée (δ = d / s)

# EN: The difference in units of the pilot's standard deviation — Vuvez's d with the pilot's s. Whitehead's tables and rules of thumb are indexed by it.
kernel--pilot-main-trial-nct--param--standardised_difference--help = La différence en unités de l’écart-type de l’étude pilote — le d de Vuvez avec le s de l’étude pilote. Les tables et les règles empiriques de Whitehead sont indexées par elle.

# EN: Degrees of freedom of the pilot's variance estimate (k)
kernel--pilot-main-trial-nct--param--pilot_df--label = Degrés de liberté de la variance estimée dans l’étude pilote (k)

# EN: How many degrees of freedom the pilot's pooled variance rests on: the pilot's total minus the number of its arms. Enter the pilot's size in one of the other spellings and this is derived.
kernel--pilot-main-trial-nct--param--pilot_df--help = Le nombre de degrés de liberté sur lequel repose la variance commune de l’étude pilote{"\u202F"}: son effectif total moins son nombre de bras. Saisir la taille de l’étude pilote sous l’une des autres formes pour qu’il s’en déduise.

# EN: Participants in a two-arm pilot, both arms (M)
kernel--pilot-main-trial-nct--param--pilot_participants_two_arm--label = Participants d’une étude pilote à deux bras, les deux bras réunis (M)

# EN: The pilot's total across its two arms; its pooled variance has M − 2 degrees of freedom. Whitehead's tables are indexed by this total, and Vezazez's rule of 12 per group is 24 here.
kernel--pilot-main-trial-nct--param--pilot_participants_two_arm--help = L’effectif total de l’étude pilote sur ses deux bras{"\u202F"}; sa variance commune a M − 2 degrés de liberté. Les tables de Whitehead sont indexées par cet effectif, et la règle de Vezazez de 12 par groupe correspond ici à 24.

# EN: Participants in a one-arm pilot (M₁)
kernel--pilot-main-trial-nct--param--pilot_participants_one_arm--label = Participants d’une étude pilote à un bras (M₁)

# EN: A single-group pilot's total; its variance has M₁ − 1 degrees of freedom.
kernel--pilot-main-trial-nct--param--pilot_participants_one_arm--help = L’effectif total d’une étude pilote à un seul groupe{"\u202F"}; sa variance a M₁ − 1 degrés de liberté.

# EN: Effect size
kernel--pilot-main-trial-nct--group--effect--label = Taille de l’effet

# EN: The main trial's difference, in outcome units or in units of the pilot's standard deviation.
kernel--pilot-main-trial-nct--group--effect--help = La différence de l’essai principal, dans les unités du critère ou en unités de l’écart-type de l’étude pilote.

# EN: Raw difference
kernel--pilot-main-trial-nct--group--effect--variant--difference--label = Différence brute

# EN: The difference in outcome units — the clinical quantity.
kernel--pilot-main-trial-nct--group--effect--variant--difference--help = La différence dans les unités du critère — la grandeur clinique.

# EN: Standardised difference
kernel--pilot-main-trial-nct--group--effect--variant--standardised--label = Différence standardisée

# EN: d divided by the pilot's s; Whitehead's δ.
kernel--pilot-main-trial-nct--group--effect--variant--standardised--help = d divisé par le s de l’étude pilote{"\u202F"}; le δ de Whitehead.

# EN: Pilot size
kernel--pilot-main-trial-nct--group--pilot--label = Taille de l’étude pilote

# EN: How large the pilot was, or will be — what matters is the degrees of freedom its variance estimate carries.
kernel--pilot-main-trial-nct--group--pilot--help = La taille de l’étude pilote, passée ou à venir — ce qui compte est le nombre de degrés de liberté de son estimation de la variance.

# EN: Degrees of freedom
kernel--pilot-main-trial-nct--group--pilot--variant--df--label = Degrés de liberté

# EN: The canonical spelling: the variance's degrees of freedom.
kernel--pilot-main-trial-nct--group--pilot--variant--df--help = La forme canonique{"\u202F"}: les degrés de liberté de la variance.

# EN: Two-arm pilot total
kernel--pilot-main-trial-nct--group--pilot--variant--two_arm--label = Effectif total d’une étude pilote à deux bras

# EN: M participants across two arms: k = M − 2.
kernel--pilot-main-trial-nct--group--pilot--variant--two_arm--help = M participants sur deux bras{"\u202F"}: k = M − 2.

# EN: One-arm pilot total
kernel--pilot-main-trial-nct--group--pilot--variant--one_arm--label = Effectif total d’une étude pilote à un bras

# EN: M₁ participants in one group: k = M₁ − 1.
kernel--pilot-main-trial-nct--group--pilot--variant--one_arm--help = M₁ participants dans un seul groupe{"\u202F"}: k = M₁ − 1.

# EN: Main-trial participants per arm (control arm when allocation is unequal)
kernel--pilot-main-trial-nct--axis--participants_per_arm--label = Participants de l’essai principal par bras (bras contrôle si l’allocation est déséquilibrée)

# EN: The main trial's confidence interval with a pilot-estimated SD is a question about the main trial's interval, which the two-sample means methods answer; folding the pilot's imprecision into an interval width is not built.
kernel--pilot-main-trial-nct--target--precision--reason = L’intervalle de confiance de l’essai principal avec un écart-type estimé dans une étude pilote relève de l’intervalle de l’essai principal, auquel répondent les méthodes de comparaison de deux moyennes{"\u202F"}; intégrer l’imprécision de l’étude pilote dans la largeur d’un intervalle n’est pas proposé.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--pilot-main-trial-nct--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--pilot-main-trial-nct--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Inflation of the known-SD size for the pilot's degrees of freedom (Vezazez & Owen)
kernel--pilot-main-trial-nct--derived--inflation_factor = Inflation de l’effectif à écart-type connu due aux degrés de liberté de l’étude pilote (Vezazez et Owen)

# EN: Main-trial size per arm if the pilot's SD were the true SD (normal formula)
kernel--pilot-main-trial-nct--derived--known_sd_size_per_arm = Effectif par bras de l’essai principal si l’écart-type de l’étude pilote était le vrai (formule normale)

# EN: Whitehead's stepped rule of thumb for a {band} effect: two-arm pilot total
kernel--pilot-main-trial-nct--derived--stepped_rule_pilot_total = Règle empirique par paliers de Whitehead pour un effet { $band }{"\u202F"}: effectif total de l’étude pilote à deux bras

# EN: The main trial requires {arms} to detect a difference of {difference} with {power}% power at a two-sided significance level of {alpha}, taking the standard deviation of {sd} from a pilot whose variance estimate rests on {df} degree{df||s} of freedom and allowing for that imprecision by Vezazez and Owen's non-central t method, so that the power is reached on average over the pilots that could have been observed (Whitehead et al. 2016).
kernel--pilot-main-trial-nct--sentence = L’essai principal demande { $arms } pour détecter une différence de { $difference } avec une puissance de { $power }{"\u202F"}% au seuil bilatéral de { $alpha }, en reprenant l’écart-type de { $sd } d’une étude pilote dont l’estimation de la variance repose sur { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté et en tenant compte de cette imprécision par la méthode de la loi t non centrale de Vezazez et Owen, de sorte que la puissance soit atteinte en moyenne sur les études pilotes qui auraient pu être observées (Whitehead et al. 2016).
