## kernel.means-dunnett-vs-control: Dunnett's many-to-one comparisons of means with a control: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Dunnett — several treatments against one control
kernel--means-dunnett-vs-control--title = Dunnett — plusieurs traitements contre un même contrôle

# EN: Sizes a parallel trial of K treatment arms and one shared control, analysed by Dunnett's many-to-one procedure. The family-wise error rate is controlled exactly, using the known correlation between comparisons rather than a Bonferroni bound, so the trial is smaller than a Bonferroni-adjusted one. Power is offered per comparison, for at least one, and for all.
kernel--means-dunnett-vs-control--summary = Calcule l’effectif d’un essai parallèle à K bras de traitement et un contrôle commun, analysé par la procédure de comparaisons multiples à un témoin de Dunnett. Le risque d’erreur global est contrôlé exactement, grâce à la corrélation connue entre les comparaisons plutôt qu’à une borne de Bonferroni, si bien que l’essai est plus petit qu’un essai ajusté selon Bonferroni. La puissance est proposée par comparaison, pour au moins une comparaison et pour toutes.

# EN: Dunnett | many-to-one | treatments versus control | multiple comparisons with a control | MCC | dose finding | dose ranging | placebo comparison | family-wise error rate | multiplicity | any-pair power | all-pairs power
kernel--means-dunnett-vs-control--synonyms = Dunnett | comparaisons à un témoin | traitements contre contrôle | comparaisons multiples avec un contrôle | MCC | recherche de dose | détermination de la gamme de doses | comparaison au placebo | risque d’erreur global | multiplicité | puissance pour au moins une paire | puissance pour toutes les paires

# EN: Number of treatment arms
kernel--means-dunnett-vs-control--param--treatments--label = Nombre de bras de traitement

# EN: How many arms are compared with the control. The trial has one more group than this, and makes this many comparisons. Two or three doses against a placebo is the usual shape.
kernel--means-dunnett-vs-control--param--treatments--help = Le nombre de bras comparés au contrôle. L’essai compte un groupe de plus, et fait autant de comparaisons. Deux ou trois doses contre un placebo est la forme habituelle.

# EN: two to five doses against a control
kernel--means-dunnett-vs-control--param--treatments--typical = de deux à cinq doses contre un contrôle

# EN: Standard deviation within a group
kernel--means-dunnett-vs-control--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the outcome within any one arm. Assumed common to all arms, including the control, because the variance every comparison is referred to is pooled across all of them.
kernel--means-dunnett-vs-control--param--sd--help = L’écart-type attendu du critère au sein de chaque bras. Supposé commun à tous les bras, contrôle compris, car la variance à laquelle chaque comparaison est rapportée est commune à tous.

# EN: Power to size against
kernel--means-dunnett-vs-control--param--power_definition--label = Puissance visée

# EN: What 'power' should mean when there is more than one comparison. Per comparison is the probability that one nominated comparison reaches significance, and is the only one that does not assume every treatment arm has the same true effect. Any pair and all pairs do assume that, and differ enormously from each other: with four arms at 80% per-comparison power, all-pairs power is nearer 50%.
kernel--means-dunnett-vs-control--param--power_definition--help = Le sens à donner à la «{"\u202F"}puissance{"\u202F"}» lorsqu’il y a plus d’une comparaison. La puissance par comparaison est la probabilité qu’une comparaison désignée atteigne la significativité{"\u202F"}; c’est la seule qui ne suppose pas le même effet vrai dans tous les bras de traitement. La puissance pour au moins une paire et celle pour toutes les paires le supposent, et diffèrent énormément l’une de l’autre{"\u202F"}: avec quatre bras à 80{"\u202F"}% de puissance par comparaison, la puissance pour toutes les paires est plus proche de 50{"\u202F"}%.

# EN: Per comparison
kernel--means-dunnett-vs-control--param--power_definition--option--per_comparison--label = Par comparaison

# EN: One nominated treatment versus control reaches significance.
kernel--means-dunnett-vs-control--param--power_definition--option--per_comparison--help = Un traitement désigné atteint la significativité contre le contrôle.

# EN: Any pair (disjunctive)
kernel--means-dunnett-vs-control--param--power_definition--option--any_pair--label = Au moins une paire (disjonctive)

# EN: At least one treatment is found to differ from the control.
kernel--means-dunnett-vs-control--param--power_definition--option--any_pair--help = Au moins un traitement se révèle différent du contrôle.

# EN: All pairs (conjunctive)
kernel--means-dunnett-vs-control--param--power_definition--option--all_pairs--label = Toutes les paires (conjonctive)

# EN: Every treatment is found to differ from the control.
kernel--means-dunnett-vs-control--param--power_definition--option--all_pairs--help = Chaque traitement se révèle différent du contrôle.

# EN: Direction tested
kernel--means-dunnett-vs-control--param--tails--label = Sens testé

# EN: Whether each comparison is one- or two-sided. Dunnett tabulated both, and a dose-finding trial asking only whether a dose beats placebo is legitimately one-sided. Ignored when a margin frame is active: a margin frame is one-sided by convention.
kernel--means-dunnett-vs-control--param--tails--help = Si chaque comparaison est unilatérale ou bilatérale. Dunnett a tabulé les deux, et un essai de recherche de dose qui demande seulement si une dose fait mieux que le placebo est légitimement unilatéral. Ignoré lorsqu’un cadre avec marge est actif{"\u202F"}: un cadre avec marge est unilatéral par convention.

# EN: Two-sided
kernel--means-dunnett-vs-control--param--tails--option--two_sided--label = Bilatéral

# EN: A treatment may be found better or worse than the control.
kernel--means-dunnett-vs-control--param--tails--option--two_sided--help = Un traitement peut se révéler meilleur ou moins bon que le contrôle.

# EN: One-sided
kernel--means-dunnett-vs-control--param--tails--option--one_sided--label = Unilatéral

# EN: Only a treatment better than the control can be declared.
kernel--means-dunnett-vs-control--param--tails--option--one_sided--help = Seul un traitement meilleur que le contrôle peut être déclaré.

# EN: Difference from the control
kernel--means-dunnett-vs-control--param--mean_difference--label = Différence au contrôle

# EN: The true difference between a treatment mean and the control mean, in the units of the outcome. Applied to every treatment arm when the any- or all-pairs definitions of power are selected; under the per-comparison definition it is the difference for the one comparison being sized.
kernel--means-dunnett-vs-control--param--mean_difference--help = La vraie différence entre la moyenne d’un traitement et celle du contrôle, dans les unités du critère. Appliquée à chaque bras de traitement lorsque la puissance pour au moins une paire ou pour toutes les paires est retenue{"\u202F"}; avec la puissance par comparaison, c’est la différence de la seule comparaison dont on calcule l’effectif.

# EN: Standardised difference
kernel--means-dunnett-vs-control--param--standardised_difference--label = Différence standardisée

# EN: The difference from the control divided by the within-group standard deviation — Vuvez's d.
kernel--means-dunnett-vs-control--param--standardised_difference--help = La différence au contrôle divisée par l’écart-type intragroupe — le d de Vuvez.

# EN: Vuvez's small / medium / large
kernel--means-dunnett-vs-control--param--standardised_difference--typical = petit / moyen / grand effet selon Vuvez

# EN: Control mean
kernel--means-dunnett-vs-control--param--mean_control--label = Moyenne du contrôle

# EN: The anticipated mean in the control arm, in the units of the outcome.
kernel--means-dunnett-vs-control--param--mean_control--help = La moyenne attendue dans le bras contrôle, dans les unités du critère.

# EN: Treatment mean
kernel--means-dunnett-vs-control--param--mean_treatment--label = Moyenne d’un traitement

# EN: The anticipated mean in a treatment arm, in the units of the outcome.
kernel--means-dunnett-vs-control--param--mean_treatment--help = La moyenne attendue dans un bras de traitement, dans les unités du critère.

# EN: Effect size
kernel--means-dunnett-vs-control--group--effect--label = Taille d’effet

# EN: How far a treatment arm is from the control.
kernel--means-dunnett-vs-control--group--effect--help = L’écart entre un bras de traitement et le contrôle.

# EN: Difference from control
kernel--means-dunnett-vs-control--group--effect--variant--difference--label = Différence au contrôle

# EN: The clinical quantity, in the units of the outcome.
kernel--means-dunnett-vs-control--group--effect--variant--difference--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised difference
kernel--means-dunnett-vs-control--group--effect--variant--standardised--label = Différence standardisée

# EN: The difference over the within-group SD.
kernel--means-dunnett-vs-control--group--effect--variant--standardised--help = La différence rapportée à l’écart-type intragroupe.

# EN: Control and treatment means
kernel--means-dunnett-vs-control--group--effect--variant--means--label = Moyennes du contrôle et d’un traitement

# EN: Enter the two means and let the difference follow.
kernel--means-dunnett-vs-control--group--effect--variant--means--help = Saisir les deux moyennes{"\u202F"}; la différence s’en déduit.

# EN: Participants per group (the control and every treatment arm are of equal size)
kernel--means-dunnett-vs-control--axis--participants_per_group--label = Participants par groupe (le contrôle et chaque bras de traitement ont le même effectif)

# EN: Dunnett's procedure produces a set of simultaneous confidence intervals, so sizing to a width means sizing to the width of all of them at once. That is a well-defined question and a different one, and no source on disk sizes it.
kernel--means-dunnett-vs-control--target--precision--reason = La procédure de Dunnett produit un ensemble d’intervalles de confiance simultanés{"\u202F"}: calculer l’effectif pour une largeur revient à le calculer pour la largeur de tous à la fois. C’est une question bien définie, mais différente, et aucune source disponible n’en calcule l’effectif.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-dunnett-vs-control--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-dunnett-vs-control--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: Dunnett's procedure adjusts for comparing several treatments with one control; with a single treatment there is no multiplicity to adjust for and the two-sample method is the right one
kernel--means-dunnett-vs-control--refusal--treatments = la procédure de Dunnett corrige la comparaison de plusieurs traitements à un même contrôle{"\u202F"}; avec un seul traitement, il n’y a pas de multiplicité à corriger, et c’est la méthode à deux échantillons qui convient

# EN: {groups} group{groups||s} leave no degrees of freedom for the pooled variance at one participant each: at least two per group are needed
kernel--means-dunnett-vs-control--refusal--participants_per_group = { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    } d’un participant chacun ne laissent aucun degré de liberté pour la variance commune{"\u202F"}: il en faut au moins deux par groupe

# EN: an equivalence frame has no Dunnett form: two one-sided tests per comparison, simultaneously across comparisons, is a different procedure from the one Dunnett tabulated, and guessing at it here would put a number under his name that is not his. Size the comparisons individually with the two-sample method under an equivalence frame, or use a non-inferiority margin here
kernel--means-dunnett-vs-control--refusal--frame = un cadre d’équivalence n’a pas de forme de Dunnett{"\u202F"}: deux tests unilatéraux par comparaison, simultanément sur toutes les comparaisons, constituent une autre procédure que celle qu’a tabulée Dunnett, et la deviner ici placerait sous son nom un nombre qui n’est pas le sien. Calculer l’effectif de chaque comparaison séparément avec la méthode à deux échantillons sous un cadre d’équivalence, ou employer ici une marge de non-infériorité

# EN: unknown definition of power `{other}`
kernel--means-dunnett-vs-control--refusal--power_definition = définition de la puissance inconnue{"\u202F"}: `{ $other }`

# EN: Groups, including the control
kernel--means-dunnett-vs-control--derived--groups_total = Groupes, contrôle compris

# EN: Total participants analysed (all groups)
kernel--means-dunnett-vs-control--derived--participants_total = Total des participants analysés (tous groupes confondus)

# EN: Degrees of freedom of the pooled variance
kernel--means-dunnett-vs-control--derived--df_residual = Degrés de liberté de la variance commune

# EN:  — in force
kernel--means-dunnett-vs-control--clause--in_force = {" "}— en vigueur

# EN: Dunnett critical value, two-sided{in_force}
kernel--means-dunnett-vs-control--derived--dunnett_critical_value_two_sided = Valeur critique de Dunnett, bilatérale{ $in_force }

# EN: Dunnett critical value, one-sided{in_force}
kernel--means-dunnett-vs-control--derived--dunnett_critical_value_one_sided = Valeur critique de Dunnett, unilatérale{ $in_force }

# EN: Two-sided critical value a Bonferroni split would use instead{in_force}
kernel--means-dunnett-vs-control--derived--bonferroni_critical_value_two_sided = Valeur critique bilatérale qu’emploierait à la place un partage de Bonferroni{ $in_force }

# EN: One-sided critical value a Bonferroni split would use instead{in_force}
kernel--means-dunnett-vs-control--derived--bonferroni_critical_value_one_sided = Valeur critique unilatérale qu’emploierait à la place un partage de Bonferroni{ $in_force }

# EN:  ({r} recruited per group after dropout inflation)
kernel--means-dunnett-vs-control--clause--recruited = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN: a probability of {power}% that all {k} comparison{k||s} reject, with every treatment arm at a true difference from the control of {delta}
kernel--means-dunnett-vs-control--clause--power--all_pairs = une probabilité de { $power }{"\u202F"}% que les { $k } { $k ->
        [one] comparaison
       *[other] comparaisons
    } rejettent toutes, chaque bras de traitement étant à une vraie différence de { $delta } du contrôle

# EN: a probability of {power}% that at least one of the {k} comparison{k||s} rejects, with every treatment arm at a true difference from the control of {delta}
kernel--means-dunnett-vs-control--clause--power--any_pair = une probabilité de { $power }{"\u202F"}% qu’au moins une des { $k } { $k ->
        [one] comparaison
       *[other] comparaisons
    } rejette, chaque bras de traitement étant à une vraie différence de { $delta } du contrôle

# EN: {power}% power for each comparison with the control, at a true difference of {delta}
kernel--means-dunnett-vs-control--clause--power--per_comparison = une puissance de { $power }{"\u202F"}% pour chaque comparaison au contrôle, à une vraie différence de { $delta }

# EN: two-sided
kernel--means-dunnett-vs-control--clause--sided--two = en bilatéral

# EN: one-sided
kernel--means-dunnett-vs-control--clause--sided--one = en unilatéral

# EN: A parallel trial of {k} treatment arm{k||s} and one control requires {n} participant{n||s} per group{recruited} — {total} in total — to give {power_phrase}, assuming a within-group standard deviation of {sd}. The {k} comparison{k||s} with the control are made by Dunnett's many-to-one procedure, tested {sided}, which holds the family-wise type I error rate at {alpha} exactly by using the known correlation between the comparisons rather than a Bonferroni bound, and so requires fewer participants than a Bonferroni-adjusted design of the same power.
kernel--means-dunnett-vs-control--sentence = Un essai parallèle à { $k } bras de traitement et un contrôle requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited } — { $total } au total — pour obtenir { $power_phrase }, en supposant un écart-type intragroupe de { $sd }. Les { $k } { $k ->
        [one] comparaison
       *[other] comparaisons
    } au contrôle sont faites par la procédure de Dunnett de comparaisons à un témoin, testées { $sided }, qui maintient exactement le risque d’erreur de première espèce global à { $alpha } grâce à la corrélation connue entre les comparaisons plutôt qu’à une borne de Bonferroni, et demande donc moins de participants qu’un plan de même puissance ajusté selon Bonferroni.
