## kernel.proportions-dunnett-vs-control: several treatment arms against one control with a binary response, by Dunnett's one-sided procedure on the arcsine scale: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Dunnett — several treatments against one control, binary outcome
kernel--proportions-dunnett-vs-control--title = Dunnett — plusieurs traitements contre un même contrôle, critère binaire

# EN: Sizes a parallel trial of K treatment arms and one shared control with a binary response, analysed by Dunnett's one-sided many-to-one procedure on the arcsine-transformed proportions. The family-wise error rate is controlled exactly through the known correlation between comparisons, so the trial is smaller than a Bonferroni-adjusted one; power is offered for at least one arm, for every arm, and for one nominated arm.
kernel--proportions-dunnett-vs-control--summary = Calcule l’effectif d’un essai parallèle à K bras de traitement et un bras contrôle commun, à réponse binaire, analysé par la procédure unilatérale de comparaisons multiples à un témoin de Dunnett sur les proportions transformées par l’arc sinus. Le risque d’erreur global est maîtrisé exactement grâce à la corrélation connue entre comparaisons, si bien que l’essai est plus petit qu’avec une correction de Bonferroni{"\u202F"}; la puissance est proposée pour au moins un bras, pour tous les bras et pour un bras désigné.

# EN: Dunnett | many-to-one | multiple comparisons with a control | dose-finding | several doses versus placebo | multi-arm | arcsine | family-wise error rate | Kieser
kernel--proportions-dunnett-vs-control--synonyms = Dunnett | comparaisons à un témoin | comparaisons multiples à un contrôle | recherche de dose | plusieurs doses contre placebo | multibras | arc sinus | risque d’erreur global | Kieser

# EN: Number of treatment arms
kernel--proportions-dunnett-vs-control--param--treatments--label = Nombre de bras de traitement

# EN: How many arms are compared with the one control; the trial has one more group than this and makes this many comparisons. At one arm the procedure is the one-sided two-proportion test on the arcsine scale.
kernel--proportions-dunnett-vs-control--param--treatments--help = Le nombre de bras comparés au contrôle commun{"\u202F"}; l’essai compte un groupe de plus et fait autant de comparaisons. Avec un seul bras, la procédure est le test unilatéral de deux proportions sur l’échelle de l’arc sinus.

# EN: two to five doses against a control
kernel--proportions-dunnett-vs-control--param--treatments--typical = de deux à cinq doses contre un contrôle

# EN: Response proportion in the control arm (P₀)
kernel--proportions-dunnett-vs-control--param--p_control--label = Proportion de répondeurs dans le bras contrôle (P₀)

# EN: The proportion of control participants expected to respond. A non-inferiority or superiority margin, when a frame is active, is a distance on this scale — PASS's δ, entered as a positive number.
kernel--proportions-dunnett-vs-control--param--p_control--help = La proportion attendue de répondeurs parmi les participants du contrôle. Une marge de non-infériorité ou de supériorité, lorsqu’un cadre est actif, est une distance sur cette échelle — le δ de PASS, saisi positif.

# EN: Response proportion in each treatment arm
kernel--proportions-dunnett-vs-control--param--p_treatment--label = Proportion de répondeurs dans chaque bras de traitement

# EN: The proportion expected to respond in each treatment arm, in arm order. Each must be better than the control in the tested direction (after any margin); a dose expected to do nothing is not a comparison Dunnett's one-sided procedure can size. The first arm is the one 'per comparison' power refers to.
kernel--proportions-dunnett-vs-control--param--p_treatment--help = La proportion attendue de répondeurs dans chaque bras de traitement, dans l’ordre des bras. Chacune doit être meilleure que celle du contrôle dans le sens testé (après la marge éventuelle){"\u202F"}; une dose dont on n’attend aucun effet n’est pas une comparaison que la procédure unilatérale de Dunnett peut dimensionner. Le premier bras est celui auquel renvoie la puissance «{"\u202F"}par comparaison{"\u202F"}».

# EN: Treatment {i}
kernel--proportions-dunnett-vs-control--param--p_treatment--element = Traitement {"{"}i{"}"}

# EN: Direction in which a treatment is better
kernel--proportions-dunnett-vs-control--param--direction--label = Sens dans lequel un traitement est meilleur

# EN: Whether a higher response proportion is the better one (a cure) or a lower one (an adverse event). Dunnett's procedure here is one-sided in that direction, as PASS's chapters have it.
kernel--proportions-dunnett-vs-control--param--direction--help = Si la proportion la plus élevée est la meilleure (une guérison) ou la plus basse (un événement indésirable). La procédure de Dunnett est ici unilatérale dans ce sens, comme dans les chapitres de PASS.

# EN: Higher is better
kernel--proportions-dunnett-vs-control--param--direction--option--higher_better--label = Plus élevé est meilleur

# EN: Ha: Pᵢ > P₀.
kernel--proportions-dunnett-vs-control--param--direction--option--higher_better--help = H₁{"\u202F"}: Pᵢ > P₀.

# EN: Lower is better
kernel--proportions-dunnett-vs-control--param--direction--option--lower_better--label = Plus bas est meilleur

# EN: Ha: Pᵢ < P₀.
kernel--proportions-dunnett-vs-control--param--direction--option--lower_better--help = H₁{"\u202F"}: Pᵢ < P₀.

# EN: Power to size against
kernel--proportions-dunnett-vs-control--param--power_definition--label = Puissance visée

# EN: What 'power' should mean with more than one comparison. Any pair — the chance that at least one treatment is found better, Kieser's disjunctive power and the definition PASS's examples size to — is the default. All pairs asks that every treatment be found better, and is much lower. Per comparison is the chance that the first treatment listed is found better, at Dunnett's critical value.
kernel--proportions-dunnett-vs-control--param--power_definition--help = Le sens à donner à la «{"\u202F"}puissance{"\u202F"}» lorsqu’il y a plusieurs comparaisons. Au moins une paire — la probabilité qu’au moins un traitement soit déclaré meilleur, la puissance disjonctive de Kieser et la définition retenue par les exemples de PASS — est la valeur par défaut. Toutes les paires demande que chaque traitement soit déclaré meilleur, et est bien plus faible. Par comparaison est la probabilité que le premier traitement de la liste soit déclaré meilleur, à la valeur critique de Dunnett.

# EN: Any pair (disjunctive)
kernel--proportions-dunnett-vs-control--param--power_definition--option--any_pair--label = Au moins une paire (disjonctive)

# EN: At least one treatment is found better than the control.
kernel--proportions-dunnett-vs-control--param--power_definition--option--any_pair--help = Au moins un traitement est déclaré meilleur que le contrôle.

# EN: All pairs (conjunctive)
kernel--proportions-dunnett-vs-control--param--power_definition--option--all_pairs--label = Toutes les paires (conjonctive)

# EN: Every treatment is found better than the control.
kernel--proportions-dunnett-vs-control--param--power_definition--option--all_pairs--help = Chaque traitement est déclaré meilleur que le contrôle.

# EN: Per comparison (first arm)
kernel--proportions-dunnett-vs-control--param--power_definition--option--per_comparison--label = Par comparaison (premier bras)

# EN: The first treatment listed is found better than the control.
kernel--proportions-dunnett-vs-control--param--power_definition--option--per_comparison--help = Le premier traitement de la liste est déclaré meilleur que le contrôle.

# EN: Control response
kernel--proportions-dunnett-vs-control--group--control--label = Réponse du contrôle

# EN: The control arm's response proportion, which sets the scale a margin is entered on.
kernel--proportions-dunnett-vs-control--group--control--help = La proportion de répondeurs du bras contrôle, qui fixe l’échelle sur laquelle s’exprime une marge.

# EN: Proportion
kernel--proportions-dunnett-vs-control--group--control--variant--proportion--label = Proportion

# EN: The control arm's response proportion.
kernel--proportions-dunnett-vs-control--group--control--variant--proportion--help = La proportion de répondeurs du bras contrôle.

# EN: Margin, as a difference in proportions (0.1 lets each treatment respond up to 0.1 less than the control under non-inferiority; 0.05 asks it to respond at least 0.05 more under superiority — PASS's δ)
kernel--proportions-dunnett-vs-control--group--control--variant--proportion--margin = Marge, en différence de proportions (0,1 admet, en non-infériorité, que chaque traitement réponde jusqu’à 0,1 de moins que le contrôle{"\u202F"}; 0,05 exige, en supériorité, qu’il réponde au moins 0,05 de plus — le δ de PASS)

# EN: Participants in the control arm (each treatment arm has the allocation ratio times this; equal arms by default)
kernel--proportions-dunnett-vs-control--axis--participants_control--label = Participants du bras contrôle (chaque bras de traitement en compte le rapport de répartition fois autant{"\u202F"}; bras égaux par défaut)

# EN: The effect here is a proportion per treatment arm, not one number: a single detectable value would have to assume how the arms share it. Enter the proportions and read the power.
kernel--proportions-dunnett-vs-control--target--detectable_effect--reason = L’effet est ici une proportion par bras de traitement, non un nombre unique{"\u202F"}: une seule valeur détectable supposerait une répartition entre les bras. Saisissez les proportions et lisez la puissance.

# EN: Simultaneous confidence intervals for several differences from a control are a different quantity from the power of Dunnett's test, and no source on disk sizes them for proportions.
kernel--proportions-dunnett-vs-control--target--precision--reason = Des intervalles de confiance simultanés pour plusieurs différences à un contrôle sont une autre grandeur que la puissance du test de Dunnett, et aucune source disponible ne les dimensionne pour des proportions.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-dunnett-vs-control--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the response is assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--proportions-dunnett-vs-control--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse est évaluée à un suivi fixe, si bien que le temps calendaire n’intervient pas dans la fonction de puissance.

# EN: the control proportion must lie strictly between 0 and 1; got {p_0}
kernel--proportions-dunnett-vs-control--refusal--p_control = la proportion du contrôle doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $p_0 }

# EN: an equivalence frame has no Dunnett form: two one-sided tests per comparison, simultaneously across comparisons, is a different procedure from the one Dunnett tabulated, and PASS's chapters give no such form for proportions. Use a non-inferiority margin here, or size the comparisons individually with the two-proportion method under an equivalence frame
kernel--proportions-dunnett-vs-control--refusal--frame = un cadre d’équivalence n’a pas de forme de Dunnett{"\u202F"}: deux tests unilatéraux par comparaison, simultanément sur toutes les comparaisons, forment une autre procédure que celle tabulée par Dunnett, et les chapitres de PASS n’en donnent pas de forme pour des proportions. Utilisez ici une marge de non-infériorité, ou dimensionnez chaque comparaison séparément avec la méthode à deux proportions sous un cadre d’équivalence

# EN: treatment {treatment}'s proportion {p}, moved by the margin, is {q}, which is not a proportion the arcsine transformation can take
kernel--proportions-dunnett-vs-control--refusal--p_treatment--shifted = la proportion { $p } du traitement { $treatment }, déplacée de la marge, vaut { $q }, qui n’est pas une proportion que la transformation arc sinus peut recevoir

# EN: lower is better
kernel--proportions-dunnett-vs-control--clause--lower_is_better = plus bas est meilleur

# EN: higher is better
kernel--proportions-dunnett-vs-control--clause--higher_is_better = plus élevé est meilleur

# EN: treatment {treatment} is not better than the control in the tested direction ({direction}) once the margin is applied; Dunnett's one-sided procedure assumes every treatment is, so there is nothing for it to detect
kernel--proportions-dunnett-vs-control--refusal--p_treatment--not_better = le traitement { $treatment } n’est pas meilleur que le contrôle dans le sens testé ({ $direction }) une fois la marge appliquée{"\u202F"}; la procédure unilatérale de Dunnett suppose que chaque traitement l’est, et il n’y a donc rien à détecter

# EN: the allocation ratio must be positive
kernel--proportions-dunnett-vs-control--refusal--allocation_ratio = le rapport de répartition doit être positif

# EN: unknown definition of power `{definition}`
kernel--proportions-dunnett-vs-control--refusal--power_definition = définition de la puissance inconnue `{ $definition }`

# EN: at least one participant in the control arm is required
kernel--proportions-dunnett-vs-control--refusal--participants_control = il faut au moins un participant dans le bras contrôle

# EN: Groups, including the control
kernel--proportions-dunnett-vs-control--derived--groups_total = Groupes, contrôle compris

# EN: Total participants analysed (all groups)
kernel--proportions-dunnett-vs-control--derived--participants_total = Total des participants analysés (tous groupes)

# EN: Participants in each treatment arm (allocation ratio times the control)
kernel--proportions-dunnett-vs-control--derived--participants_per_treatment_arm = Participants de chaque bras de traitement (rapport de répartition fois le contrôle)

# EN: Correlation between any two comparisons, a/(1 + a) for a = N_T/N_0
kernel--proportions-dunnett-vs-control--derived--correlation_between_comparisons = Corrélation entre deux comparaisons quelconques, a/(1 + a) pour a = N_T/N_0

# EN: Dunnett critical value, one-sided, at the family-wise error rate
kernel--proportions-dunnett-vs-control--derived--dunnett_critical_value = Valeur critique de Dunnett, unilatérale, au risque d’erreur global

# EN: Bonferroni critical value for comparison, z at 1 − α/K
kernel--proportions-dunnett-vs-control--derived--bonferroni_critical_value = Valeur critique de Bonferroni pour comparaison, z à 1 − α/K

# EN:  ({r} recruited in the control arm after dropout inflation)
kernel--proportions-dunnett-vs-control--clause--recruited = {" "}({ $r } à recruter dans le bras contrôle après majoration pour les sorties d’étude)

# EN: {n_0} participant{n_0||s} in the control arm{recruited} and {n_t} in each of the {k} treatment arm{k||s}
kernel--proportions-dunnett-vs-control--clause--arms--unequal = { $n_0 } { $n_0 ->
        [one] participant
       *[other] participants
    } dans le bras contrôle{ $recruited } et { $n_t } dans chacun des { $k } bras de traitement

# EN: {n_0} participant{n_0||s} in each of the {groups} group{groups||s}{recruited}
kernel--proportions-dunnett-vs-control--clause--arms--equal = { $n_0 } { $n_0 ->
        [one] participant
       *[other] participants
    } dans chacun des { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    }{ $recruited }

# EN: power for the first treatment listed
kernel--proportions-dunnett-vs-control--clause--definition--per_comparison = de puissance pour le premier traitement de la liste

# EN: all-pairs power — every treatment found better
kernel--proportions-dunnett-vs-control--clause--definition--all_pairs = de puissance pour toutes les paires — chaque traitement déclaré meilleur

# EN: any-pair power — at least one treatment found better
kernel--proportions-dunnett-vs-control--clause--definition--any_pair = de puissance pour au moins une paire — au moins un traitement déclaré meilleur

# EN: the entered proportions
kernel--proportions-dunnett-vs-control--clause--entered_proportions = les proportions saisies

# EN: a lower proportion being the better
kernel--proportions-dunnett-vs-control--clause--direction--lower_better = la proportion la plus basse étant la meilleure

# EN: a higher proportion being the better
kernel--proportions-dunnett-vs-control--clause--direction--higher_better = la proportion la plus élevée étant la meilleure

# EN: , each treatment tested for superiority by the margin, taken on the proportion scale before the arcsine transformation
kernel--proportions-dunnett-vs-control--clause--frame--superiority_margin = , chaque traitement étant testé en supériorité avec la marge, prise sur l’échelle des proportions avant la transformation arc sinus

# EN: , each treatment tested for non-inferiority, the margin taken on the proportion scale before the arcsine transformation
kernel--proportions-dunnett-vs-control--clause--frame--non_inferiority = , chaque traitement étant testé en non-infériorité, la marge étant prise sur l’échelle des proportions avant la transformation arc sinus

# EN: A trial of {k} treatment arm{k||s} against one shared control requires {arms}, {total} in all, for Dunnett's one-sided many-to-one procedure on the arcsine-transformed proportions to have {power}% {definition} — at a family-wise error rate of {alpha}, with a control response of {p_control} and treatment responses of {p_treatment}, {direction}{frame}. Dunnett's critical value is {dunnett} against Bonferroni's {bonferroni} (Kieser 2020, as given by PASS chapters 911, 917 and 919; Dunnett 1955).
kernel--proportions-dunnett-vs-control--sentence = Un essai de { $k } bras de traitement contre un contrôle commun requiert { $arms }, { $total } en tout, pour que la procédure unilatérale de comparaisons à un témoin de Dunnett sur les proportions transformées par l’arc sinus ait { $power }{"\u202F"}% { $definition } — à un risque d’erreur global de { $alpha }, avec une réponse du contrôle de { $p_control } et des réponses des traitements de { $p_treatment }, { $direction }{ $frame }. La valeur critique de Dunnett est { $dunnett }, contre { $bonferroni } pour Bonferroni (Kieser 2020, d’après les chapitres 911, 917 et 919 de PASS{"\u202F"}; Dunnett 1955).
