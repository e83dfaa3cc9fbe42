## kernel.phase2-selection-ambiguity: Sargent and Goldberg's two-arm selection design with an ambiguous zone: its description, schema, refusals, derived rows and sentence.

# EN: Flexible two-arm selection design with an ambiguous zone (Sargent & Goldberg)
kernel--phase2-selection-ambiguity--title = Plan de sélection flexible à deux bras avec zone d’ambiguïté (Sargent et Goldberg)

# EN: Sizes a randomised phase II trial of two treatments on a response rate so that the better treatment is selected outright — its observed rate ahead by more than a stated margin — or the outcome falls into an ambiguous zone left to other considerations, with a target for the probability of a correct selection plus a credit for ambiguity; exact binomial sums, no significance test.
kernel--phase2-selection-ambiguity--summary = Dimensionne un essai randomisé de phase II comparant deux traitements sur un taux de réponse, de sorte que le meilleur traitement soit sélectionné d’emblée — son taux observé en avance de plus d’une marge donnée — ou que le résultat tombe dans une zone d’ambiguïté laissée à d’autres considérations, avec un objectif sur la probabilité d’une sélection correcte augmentée d’un crédit pour l’ambiguïté{"\u202F"}; sommes binomiales exactes, sans test de signification.

# EN: Sargent Goldberg | selection design | randomised phase II | ambiguous | pick the winner | flexible design
kernel--phase2-selection-ambiguity--synonyms = Sargent Goldberg | plan de sélection | phase II randomisée | ambigu | sélection du meilleur | plan flexible

# EN: Response rate of the poorer treatment (p₁)
kernel--phase2-selection-ambiguity--param--p_poorer--label = Taux de réponse du traitement le moins bon (p₁)

# EN: The true rate of the treatment that should not be selected.
kernel--phase2-selection-ambiguity--param--p_poorer--help = Le vrai taux du traitement qui ne doit pas être sélectionné.

# EN: Superiority of the better treatment (ε = p₂ − p₁)
kernel--phase2-selection-ambiguity--param--difference--label = Supériorité du meilleur traitement (ε = p₂ − p₁)

# EN: How much higher the better treatment's true rate is.
kernel--phase2-selection-ambiguity--param--difference--help = De combien le vrai taux du meilleur traitement est plus élevé.

# EN: Response rate of the better treatment (p₂)
kernel--phase2-selection-ambiguity--param--p_better--label = Taux de réponse du meilleur traitement (p₂)

# EN: The true rate of the treatment that should be selected.
kernel--phase2-selection-ambiguity--param--p_better--help = Le vrai taux du traitement qui doit être sélectionné.

# EN: Ambiguous zone half-width (δ)
kernel--phase2-selection-ambiguity--param--ambiguity--label = Demi-largeur de la zone d’ambiguïté (δ)

# EN: An observed difference of at most this size, either way, is ambiguous and the selection is left to other factors; Ruda tabulates 0.05.
kernel--phase2-selection-ambiguity--param--ambiguity--help = Une différence observée d’au plus cette taille, dans un sens ou dans l’autre, est ambiguë et la sélection est laissée à d’autres critères{"\u202F"}; Ruda tabule 0,05.

# EN: Credit for an ambiguous outcome (ρ)
kernel--phase2-selection-ambiguity--param--ambiguity_credit--label = Crédit accordé à un résultat ambigu (ρ)

# EN: The design is sized on P(correct) + ρ × P(ambiguous): 0 counts only outright correct selections, 0.5 gives an ambiguous outcome half credit.
kernel--phase2-selection-ambiguity--param--ambiguity_credit--help = Le plan est dimensionné sur P(correct) + ρ × P(ambigu){"\u202F"}: 0 ne compte que les sélections correctes d’emblée, 0,5 accorde la moitié du crédit à un résultat ambigu.

# EN: Better treatment
kernel--phase2-selection-ambiguity--group--effect--label = Meilleur traitement

# EN: Entered as its advantage over the poorer treatment or as its rate.
kernel--phase2-selection-ambiguity--group--effect--help = Saisi comme son avantage sur le traitement le moins bon ou comme son taux.

# EN: Difference between the treatments
kernel--phase2-selection-ambiguity--group--effect--variant--difference--label = Différence entre les traitements

# EN: Ruda's ε.
kernel--phase2-selection-ambiguity--group--effect--variant--difference--help = Le ε de Ruda.

# EN: Rate of the better treatment
kernel--phase2-selection-ambiguity--group--effect--variant--p_better--label = Taux du meilleur traitement

# EN: Ruda's p₂.
kernel--phase2-selection-ambiguity--group--effect--variant--p_better--help = Le p₂ de Ruda.

# EN: Participants per arm
kernel--phase2-selection-ambiguity--axis--participants_per_arm--label = Participants par bras

# EN: A selection design estimates nothing to an interval: it picks a treatment or declares the choice ambiguous.
kernel--phase2-selection-ambiguity--target--precision--reason = Un plan de sélection n’estime rien par un intervalle{"\u202F"}: il choisit un traitement ou déclare le choix ambigu.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--phase2-selection-ambiguity--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: each participant's response is assessed once.
kernel--phase2-selection-ambiguity--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse de chaque participant est évaluée une seule fois.

# EN: {p1} is not a proportion strictly between 0 and 1
kernel--phase2-selection-ambiguity--refusal--p_poorer = { $p1 } n’est pas une proportion strictement comprise entre 0 et 1

# EN: the better treatment's rate {p2} must exceed the poorer's {p1} and stay below 1
kernel--phase2-selection-ambiguity--refusal--difference = le taux du meilleur traitement, { $p2 }, doit dépasser celui du moins bon, { $p1 }, et rester inférieur à 1

# EN: the ambiguous zone's half-width must lie in [0, 1)
kernel--phase2-selection-ambiguity--refusal--ambiguity = la demi-largeur de la zone d’ambiguïté doit appartenir à [0, 1[

# EN: the credit for an ambiguous outcome must lie in [0, 1]
kernel--phase2-selection-ambiguity--refusal--ambiguity_credit = le crédit accordé à un résultat ambigu doit appartenir à [0, 1]

# EN: Probability the better treatment is selected outright, P_Corr
kernel--phase2-selection-ambiguity--derived--p_correct = Probabilité que le meilleur traitement soit sélectionné d’emblée, P_Corr

# EN: Probability the observed difference falls in the ambiguous zone, P_Amb
kernel--phase2-selection-ambiguity--derived--p_ambiguous = Probabilité que la différence observée tombe dans la zone d’ambiguïté, P_Amb

# EN: Probability the poorer treatment is selected outright
kernel--phase2-selection-ambiguity--derived--p_wrong = Probabilité que le traitement le moins bon soit sélectionné d’emblée

# EN: Participants in both arms
kernel--phase2-selection-ambiguity--derived--participants_total = Participants des deux bras

# EN:  — the better treatment is selected outright with probability {c} and the outcome is ambiguous with probability {a}
kernel--phase2-selection-ambiguity--clause--parts = {" "}— le meilleur traitement est sélectionné d’emblée avec une probabilité de { $c } et le résultat est ambigu avec une probabilité de { $a }

# EN: A randomised phase II selection design with an ambiguous zone (Sargent & Goldberg 2001, as Ruda §5.5 presents it) of {n} participant{n||s} per arm{recruited} selects the treatment whose observed response rate is ahead by more than {ambiguity} and leaves a smaller difference to other considerations; if the better treatment's true rate exceeds the poorer treatment's {p1} by {delta}, the probability of a correct selection plus {credit} times the probability of an ambiguous outcome is {power}%{parts} (exact binomial calculation). No significance test is run, so no type I error applies.
kernel--phase2-selection-ambiguity--sentence = Un plan de sélection randomisé de phase II avec zone d’ambiguïté (Sargent et Goldberg 2001, tel que le présente Ruda §5.5) de { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited } sélectionne le traitement dont le taux de réponse observé est en avance de plus de { $ambiguity } et laisse une différence plus faible à d’autres considérations{"\u202F"}; si le vrai taux du meilleur traitement dépasse de { $delta } celui du moins bon, { $p1 }, la probabilité d’une sélection correcte augmentée de { $credit } fois la probabilité d’un résultat ambigu est de { $power }{"\u202F"}%{ $parts } (calcul binomial exact). Aucun test de signification n’est effectué, si bien qu’aucun risque de première espèce ne s’applique.
