## kernel.phase2-selection-binary: Simon, Wittes and Ellenberg's randomised phase II selection design for a binary response: its description, schema, refusals, derived rows and sentence.

# EN: Randomised phase II selection design, binary response (Simon, Wittes & Ellenberg)
kernel--phase2-selection-binary--title = Plan de sélection randomisé de phase II, réponse binaire (Simon, Wittes et Ellenberg)

# EN: Sizes a pick-the-winner trial of several treatments on a response rate: the group size at which the treatment whose rate is higher by the stated difference is selected — as the one with the most responses, ties broken at random — with the target probability. No significance test is run.
kernel--phase2-selection-binary--summary = Dimensionne un essai de sélection du meilleur parmi plusieurs traitements sur un taux de réponse{"\u202F"}: l’effectif par groupe pour lequel le traitement dont le taux est supérieur de la différence indiquée est sélectionné — comme celui qui compte le plus de réponses, les ex aequo départagés par tirage au sort — avec la probabilité visée. Aucun test de signification n’est effectué.

# EN: pick the winner | selection design | randomised phase II | Simon Wittes Ellenberg | probability of correct selection | multi-arm
kernel--phase2-selection-binary--synonyms = sélection du meilleur | plan de sélection | phase II randomisée | Simon Wittes Ellenberg | probabilité de sélection correcte | multibras

# EN: Number of treatments (G)
kernel--phase2-selection-binary--param--groups--label = Nombre de traitements (G)

# EN: How many treatments are randomised; the best is to be selected.
kernel--phase2-selection-binary--param--groups--help = Combien de traitements sont randomisés{"\u202F"}; le meilleur doit être sélectionné.

# EN: Response rate of the other treatments (p₀)
kernel--phase2-selection-binary--param--p_worst--label = Taux de réponse des autres traitements (p₀)

# EN: The least favourable configuration: every treatment but the best responds at this rate. The size is nearly insensitive to it except near 0 or 1.
kernel--phase2-selection-binary--param--p_worst--help = La configuration la moins favorable{"\u202F"}: tous les traitements sauf le meilleur répondent à ce taux. L’effectif n’y est presque pas sensible, sauf près de 0 ou de 1.

# EN: Superiority of the best treatment (D = p₁ − p₀)
kernel--phase2-selection-binary--param--difference--label = Supériorité du meilleur traitement (D = p₁ − p₀)

# EN: How much higher the best treatment's response rate is than the others'.
kernel--phase2-selection-binary--param--difference--help = De combien le taux de réponse du meilleur traitement dépasse celui des autres.

# EN: Response rate of the best treatment (p₁)
kernel--phase2-selection-binary--param--p_best--label = Taux de réponse du meilleur traitement (p₁)

# EN: The rate of the treatment that should be selected.
kernel--phase2-selection-binary--param--p_best--help = Le taux du traitement qui doit être sélectionné.

# EN: Best treatment
kernel--phase2-selection-binary--group--effect--label = Meilleur traitement

# EN: Entered as its advantage over the others or as its rate.
kernel--phase2-selection-binary--group--effect--help = Saisi comme son avantage sur les autres ou comme son taux.

# EN: Difference from the others
kernel--phase2-selection-binary--group--effect--variant--difference--label = Différence avec les autres

# EN: PASS's and Machin's D.
kernel--phase2-selection-binary--group--effect--variant--difference--help = Le D de PASS et de Machin.

# EN: Rate of the best treatment
kernel--phase2-selection-binary--group--effect--variant--p_best--label = Taux du meilleur traitement

# EN: PASS's P1.
kernel--phase2-selection-binary--group--effect--variant--p_best--help = Le P1 de PASS.

# EN: Participants per treatment
kernel--phase2-selection-binary--axis--participants_per_group--label = Participants par traitement

# EN: A selection design estimates nothing to an interval: it picks the treatment with the most responses.
kernel--phase2-selection-binary--target--precision--reason = Un plan de sélection n’estime rien par un intervalle{"\u202F"}: il choisit le traitement qui compte le plus de réponses.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--phase2-selection-binary--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once.
kernel--phase2-selection-binary--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois.

# EN: {p0} is not a proportion strictly between 0 and 1
kernel--phase2-selection-binary--refusal--p_worst = { $p0 } n’est pas une proportion strictement comprise entre 0 et 1

# EN: the best treatment's rate {p1} must exceed the worst's {p0} and stay below 1
kernel--phase2-selection-binary--refusal--difference = le taux du meilleur traitement, { $p1 }, doit dépasser celui des autres, { $p0 }, et rester inférieur à 1

# EN: at least two treatments are needed to select among
kernel--phase2-selection-binary--refusal--groups = il faut au moins deux traitements pour en sélectionner un

# EN: Probability the best treatment has strictly the most responses
kernel--phase2-selection-binary--derived--p_select_strict = Probabilité que le meilleur traitement compte strictement le plus de réponses

# EN: Probability the best treatment is selected out of a tie
kernel--phase2-selection-binary--derived--p_select_by_tie = Probabilité que le meilleur traitement soit sélectionné à l’issue d’un ex aequo

# EN: Participants in all treatments
kernel--phase2-selection-binary--derived--participants_total = Participants de tous les traitements

# EN:  ({r} recruited after dropout inflation)
kernel--phase2-selection-binary--clause--recruited = {" "}({ $r } recrutés après majoration pour les sorties d’étude)

# EN: , {t} in all
kernel--phase2-selection-binary--clause--total = , { $t } au total

# EN: A randomised phase II selection design (Simon, Wittes & Ellenberg 1985) with {groups} treatment{groups||s} and {m} participant{m||s} per treatment{recruited}{total} selects the treatment with the most responses, ties broken at random; if one treatment's true response rate exceeds the others' {p0} by {delta}, it is selected with probability {power}% (exact binomial calculation). No significance test is run, so no type I error applies.
kernel--phase2-selection-binary--sentence = Un plan de sélection randomisé de phase II (Simon, Wittes et Ellenberg 1985) à { $groups } { $groups ->
        [one] traitement
       *[other] traitements
    } et { $m } { $m ->
        [one] participant
       *[other] participants
    } par traitement{ $recruited }{ $total } sélectionne le traitement qui compte le plus de réponses, les ex aequo départagés par tirage au sort{"\u202F"}; si le vrai taux de réponse d’un traitement dépasse de { $delta } celui des autres, { $p0 }, il est sélectionné avec une probabilité de { $power }{"\u202F"}% (calcul binomial exact). Aucun test de signification n’est effectué, si bien qu’aucun risque de première espèce ne s’applique.
