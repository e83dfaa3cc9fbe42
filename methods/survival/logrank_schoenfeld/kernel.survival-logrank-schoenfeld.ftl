## kernel.survival-logrank-schoenfeld: the log-rank test sized on events by Schoenfeld's formula: its description, schema, formula name, clauses and sentence.

# EN: Log-rank / Cox proportional hazards (Schoenfeld)
kernel--survival-logrank-schoenfeld--title = Log-rank / modèle de Cox à risques proportionnels (Schoenfeld)

# EN: Sizes a two-arm time-to-event trial on the number of events by Schoenfeld's formula for the log-rank test or the Cox model's treatment coefficient, then on the participants that yield them from the probability of an event. Carries a margin on the log hazard ratio.
kernel--survival-logrank-schoenfeld--summary = Dimensionne un essai à deux bras sur un délai de survenue d’événement d’après le nombre d’événements que donne la formule de Schoenfeld pour le test du log-rank ou pour le coefficient du traitement dans le modèle de Cox, puis d’après les participants qui les fournissent, par la probabilité d’un événement. Admet une marge sur le logarithme du rapport des risques.

# EN: log-rank | logrank | Cox | proportional hazards | hazard ratio | Schoenfeld | number of events | survival | time to event
kernel--survival-logrank-schoenfeld--synonyms = log-rank | logrank | Cox | risques proportionnels | rapport des risques | Schoenfeld | nombre d’événements | survie | délai de survenue d’un événement

# EN: Hazard ratio to detect (λ_T / λ_C)
kernel--survival-logrank-schoenfeld--param--hazard_ratio--label = Rapport des risques à détecter (λ_T / λ_C)

# EN: Treatment hazard over control hazard; below 1 favours the treatment. Under proportional hazards it is the same at every time.
kernel--survival-logrank-schoenfeld--param--hazard_ratio--help = Risque du bras traité rapporté au risque du bras contrôle{"\u202F"}; une valeur inférieure à 1 favorise le traitement. Sous l’hypothèse des risques proportionnels, il est le même à tout instant.

# EN: Log hazard reduction, ln(λ_C / λ_T) = −ln HR
kernel--survival-logrank-schoenfeld--param--log_hazard_reduction--label = Réduction logarithmique du risque, ln(λ_C / λ_T) = −ln HR

# EN: Positive favours the treatment. The scale Schoenfeld's test and a margin live on (Ruda §7.3).
kernel--survival-logrank-schoenfeld--param--log_hazard_reduction--help = Une valeur positive favorise le traitement. L’échelle sur laquelle sont posés le test de Schoenfeld et une marge (Ruda §7.3).

# EN: Control median time to event (M_C)
kernel--survival-logrank-schoenfeld--param--median_control--label = Délai médian de survenue de l’événement, bras contrôle (M_C)

# EN: Any time unit, the same for both medians; only their ratio is used (HR = M_C / M_T, Machin Equation 7.3).
kernel--survival-logrank-schoenfeld--param--median_control--help = N’importe quelle unité de temps, la même pour les deux médianes{"\u202F"}; seul leur rapport est utilisé (HR = M_C / M_T, équation 7.3 de Machin).

# EN: Treatment median time to event (M_T)
kernel--survival-logrank-schoenfeld--param--median_treatment--label = Délai médian de survenue de l’événement, bras traité (M_T)

# EN: In the same unit as the control median; longer favours the treatment.
kernel--survival-logrank-schoenfeld--param--median_treatment--help = Dans la même unité que la médiane du bras contrôle{"\u202F"}; une médiane plus longue favorise le traitement.

# EN: Treatment proportion event-free at the end of the study (S_T)
kernel--survival-logrank-schoenfeld--param--survival_treatment--label = Proportion sans événement à la fin de l’étude, bras traité (S_T)

# EN: Beside the control arm's proportion from the events group's 'proportion event-free' spelling, which this spelling needs: HR = ln S_T / ln S_C (Machin Equation 7.3; PASS 702's S1 and S2).
kernel--survival-logrank-schoenfeld--param--survival_treatment--help = À côté de la proportion du bras contrôle saisie dans la forme «{"\u202F"}proportion sans événement{"\u202F"}» du groupe des événements, que cette forme exige{"\u202F"}: HR = ln S_T / ln S_C (équation 7.3 de Machin{"\u202F"}; S1 et S2 du chapitre 702 de PASS).

# EN: Probability of an event during the study, pooled over arms (Ψ)
kernel--survival-logrank-schoenfeld--param--event_probability--label = Probabilité d’un événement pendant l’étude, deux bras regroupés (Ψ)

# EN: The anticipated proportion of all participants who have the event before the study ends — Machin's Ψ, Ruda's d. Events = participants × Ψ.
kernel--survival-logrank-schoenfeld--param--event_probability--help = La proportion attendue de l’ensemble des participants qui présentent l’événement avant la fin de l’étude — le Ψ de Machin, le d de Ruda. Événements = participants × Ψ.

# EN: Control proportion event-free at the end of the study (S_C)
kernel--survival-logrank-schoenfeld--param--survival_control--label = Proportion sans événement à la fin de l’étude, bras contrôle (S_C)

# EN: The treatment arm's proportion follows from the hazard ratio as S_T = S_C^HR (Machin Equation 7.4). Planning at the control median makes this 0.5.
kernel--survival-logrank-schoenfeld--param--survival_control--help = La proportion du bras traité s’en déduit par le rapport des risques, S_T = S_C^HR (équation 7.4 de Machin). Planifier à la médiane du bras contrôle donne 0,5.

# EN: Probability of an event, control arm (p_C)
kernel--survival-logrank-schoenfeld--param--event_probability_control--label = Probabilité d’un événement, bras contrôle (p_C)

# EN: The proportion of the control arm expected to have the event during the study (PASS 730's Pev1).
kernel--survival-logrank-schoenfeld--param--event_probability_control--help = La proportion du bras contrôle qui devrait présenter l’événement pendant l’étude (Pev1 du chapitre 730 de PASS).

# EN: Probability of an event, treatment arm (p_T)
kernel--survival-logrank-schoenfeld--param--event_probability_treatment--label = Probabilité d’un événement, bras traité (p_T)

# EN: The proportion of the treatment arm expected to have the event during the study (PASS 730's Pev2); entered independently of the hazard ratio.
kernel--survival-logrank-schoenfeld--param--event_probability_treatment--help = La proportion du bras traité qui devrait présenter l’événement pendant l’étude (Pev2 du chapitre 730 de PASS){"\u202F"}; saisie indépendamment du rapport des risques.

# EN: Control hazard rate (λ_C)
kernel--survival-logrank-schoenfeld--param--hazard_control--label = Risque instantané du bras contrôle (λ_C)

# EN: The constant event rate per unit time on the control arm: ln 2 / median, or −ln S(τ) / τ from a proportion event-free at time τ. Any time unit, the same for the hazard and both periods.
kernel--survival-logrank-schoenfeld--param--hazard_control--help = Le taux constant d’événements par unité de temps dans le bras contrôle{"\u202F"}: ln 2 / médiane, ou −ln S(τ) / τ à partir d’une proportion sans événement au temps τ. N’importe quelle unité de temps, la même pour le risque et les deux périodes.

# EN: Accrual period (t_a)
kernel--survival-logrank-schoenfeld--param--accrual_duration--label = Période d’inclusion (t_a)

# EN: How long recruitment lasts, with uniform entry. Any time unit, the same for the hazard and both periods.
kernel--survival-logrank-schoenfeld--param--accrual_duration--help = La durée du recrutement, avec des inclusions uniformes. N’importe quelle unité de temps, la même pour le risque et les deux périodes.

# EN: Follow-up after accrual (t_f)
kernel--survival-logrank-schoenfeld--param--follow_up_duration--label = Suivi après la fin des inclusions (t_f)

# EN: How long the last recruited participant is followed. Any time unit, the same for the hazard and both periods.
kernel--survival-logrank-schoenfeld--param--follow_up_duration--help = La durée de suivi du dernier participant inclus. N’importe quelle unité de temps, la même pour le risque et les deux périodes.

# EN: Sidedness of the equality test
kernel--survival-logrank-schoenfeld--param--tails--label = Latéralité du test d’égalité

# EN: Ruda's test of equality is two-sided; PASS 877 offers both. Ignored under a margin, which is one-sided by construction.
kernel--survival-logrank-schoenfeld--param--tails--help = Le test d’égalité de Ruda est bilatéral{"\u202F"}; le chapitre 877 de PASS propose les deux. Sans effet avec une marge, unilatérale par construction.

# EN: Two-sided
kernel--survival-logrank-schoenfeld--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-logrank-schoenfeld--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-logrank-schoenfeld--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-logrank-schoenfeld--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--survival-logrank-schoenfeld--group--effect--label = Taille de l’effet

# EN: The treatment effect as a hazard ratio, its log reduction, two medians, or the treatment arm's proportion event-free beside the control arm's.
kernel--survival-logrank-schoenfeld--group--effect--help = L’effet du traitement sous forme de rapport des risques, de sa réduction logarithmique, de deux médianes, ou de la proportion sans événement du bras traité à côté de celle du bras contrôle.

# EN: Hazard ratio
kernel--survival-logrank-schoenfeld--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The quantity a protocol prints.
kernel--survival-logrank-schoenfeld--group--effect--variant--hazard_ratio--help = La grandeur qu’imprime un protocole.

# EN: Margin, as a hazard ratio (1.3 for non-inferiority — the treatment hazard at most 1.3 times control; 0.8 for superiority; an equivalence limit is taken symmetric on the log scale, so 1.25 pairs with 0.8)
kernel--survival-logrank-schoenfeld--group--effect--variant--hazard_ratio--margin = Marge, en rapport des risques (1,3 pour la non-infériorité — le risque du bras traité au plus 1,3 fois celui du contrôle{"\u202F"}; 0,8 pour la supériorité{"\u202F"}; une limite d’équivalence est prise symétrique sur l’échelle logarithmique, si bien que 1,25 va de pair avec 0,8)

# EN: Log hazard reduction
kernel--survival-logrank-schoenfeld--group--effect--variant--log_reduction--label = Réduction logarithmique du risque

# EN: −ln HR, the canonical scale.
kernel--survival-logrank-schoenfeld--group--effect--variant--log_reduction--help = −ln HR, l’échelle canonique.

# EN: Two medians
kernel--survival-logrank-schoenfeld--group--effect--variant--medians--label = Deux médianes

# EN: HR = M_C / M_T under proportional hazards.
kernel--survival-logrank-schoenfeld--group--effect--variant--medians--help = HR = M_C / M_T sous l’hypothèse des risques proportionnels.

# EN: Treatment proportion event-free
kernel--survival-logrank-schoenfeld--group--effect--variant--survival_treatment--label = Proportion sans événement du bras traité

# EN: HR = ln S_T / ln S_C; needs the control proportion from the events group.
kernel--survival-logrank-schoenfeld--group--effect--variant--survival_treatment--help = HR = ln S_T / ln S_C{"\u202F"}; nécessite la proportion du bras contrôle saisie dans le groupe des événements.

# EN: Events
kernel--survival-logrank-schoenfeld--group--events--label = Événements

# EN: How many participants will have the event: as a pooled probability, the control arm's proportion event-free, each arm's probability, or an exponential model with accrual and follow-up.
kernel--survival-logrank-schoenfeld--group--events--help = Combien de participants présenteront l’événement{"\u202F"}: sous forme de probabilité regroupée, de proportion sans événement du bras contrôle, de probabilité propre à chaque bras, ou d’un modèle exponentiel avec inclusion et suivi.

# EN: Pooled event probability
kernel--survival-logrank-schoenfeld--group--events--variant--pooled--label = Probabilité d’événement regroupée

# EN: Ψ directly, as Ruda enters it.
kernel--survival-logrank-schoenfeld--group--events--variant--pooled--help = Ψ directement, comme le saisit Ruda.

# EN: Control proportion event-free
kernel--survival-logrank-schoenfeld--group--events--variant--survival--label = Proportion sans événement du bras contrôle

# EN: S_C at the end of the study; S_T = S_C^HR follows from the hazard ratio.
kernel--survival-logrank-schoenfeld--group--events--variant--survival--help = S_C à la fin de l’étude{"\u202F"}; S_T = S_C^HR se déduit du rapport des risques.

# EN: Event probability per arm
kernel--survival-logrank-schoenfeld--group--events--variant--probabilities--label = Probabilité d’événement par bras

# EN: p_C and p_T entered separately, as PASS 730 does.
kernel--survival-logrank-schoenfeld--group--events--variant--probabilities--help = p_C et p_T saisies séparément, comme dans le chapitre 730 de PASS.

# EN: Exponential model with accrual and follow-up
kernel--survival-logrank-schoenfeld--group--events--variant--exponential--label = Modèle exponentiel avec inclusion et suivi

# EN: Constant hazards, uniform entry over t_a, then t_f more (Wu 2018; PASS 876 and 877).
kernel--survival-logrank-schoenfeld--group--events--variant--exponential--help = Risques constants, inclusions uniformes sur t_a, puis t_f de plus (Wu 2018{"\u202F"}; chapitres 876 et 877 de PASS).

# EN: Participants per arm (control arm when allocation is unequal)
kernel--survival-logrank-schoenfeld--axis--participants_per_arm--label = Participants par bras (bras contrôle lorsque la répartition est déséquilibrée)

# EN: The proportion of participants with an event is derived from the hazard ratio under the proportion-event-free and exponential spellings, so a hazard ratio solved at a fixed event probability would contradict its own table. Enter the hazard ratio and solve for the sample size or the power; for a detectable hazard ratio under the exponential model use the Lachin & Foulkes method.
kernel--survival-logrank-schoenfeld--target--detectable_effect--reason = Dans les formes «{"\u202F"}proportion sans événement{"\u202F"}» et «{"\u202F"}modèle exponentiel{"\u202F"}», la proportion de participants présentant l’événement se déduit du rapport des risques{"\u202F"}: un rapport des risques résolu à probabilité d’événement fixée contredirait son propre tableau. Saisir le rapport des risques et résoudre en taille d’échantillon ou en puissance{"\u202F"}; pour un rapport des risques détectable sous le modèle exponentiel, utiliser la méthode de Lachin et Foulkes.

# EN: The interval for the hazard ratio is stated on the log scale, ±z(1 + φ)/√(φD) from the number of events D (Jennison and Turnbull, equation 17.16), but no source on disk works an example of sizing to its width, so it is not offered rather than offered unchecked.
kernel--survival-logrank-schoenfeld--target--precision--reason = L’intervalle du rapport des risques s’exprime sur l’échelle logarithmique, ±z(1 + φ)/√(φD) à partir du nombre d’événements D (Jennison et Turnbull, équation 17.16), mais aucune source disponible ne traite d’exemple de dimensionnement sur sa largeur{"\u202F"}; il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--survival-logrank-schoenfeld--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: Solving for the accrual or follow-up period that yields the required events is the event-driven projection row of M5, not yet built; here the event probability is entered.
kernel--survival-logrank-schoenfeld--target--duration--reason = Résoudre la période d’inclusion ou de suivi qui fournit les événements requis relève de la projection des événements du module M5, pas encore réalisée{"\u202F"}; ici, la probabilité d’événement est saisie.

# EN: Schoenfeld's formula (Machin Equation 7.6)
kernel--survival-logrank-schoenfeld--note--formula = la formule de Schoenfeld (équation 7.6 de Machin)

# EN: one-sided 
kernel--survival-logrank-schoenfeld--clause--one_sided = unilatéral{" "}

# EN: two-sided 
kernel--survival-logrank-schoenfeld--clause--two_sided = bilatéral{" "}

# EN: A two-arm time-to-event trial requires {arms}, about {events} event{events||s} in all, to detect a hazard ratio of {hr} with {power}% power at a {sided}significance level of {alpha}, by Schoenfeld's formula for the log-rank test (the score test of the treatment effect in Cox's proportional-hazards model), taking the probability that a participant has the event during the study as {psi} pooled over arms (Schoenfeld 1983; Ruda, Vodi, Vazu and Zodovazozo, §7.3; Machin, Campbell, Tan and Tan, Equation 7.6).
kernel--survival-logrank-schoenfeld--sentence = Un essai à deux bras sur un délai de survenue d’événement requiert { $arms }, soit environ { $events } { $events ->
        [one] événement
       *[other] événements
    } au total, pour détecter un rapport des risques de { $hr } avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided }de { $alpha }, par la formule de Schoenfeld pour le test du log-rank (le test du score de l’effet du traitement dans le modèle de Cox à risques proportionnels), en prenant { $psi }, deux bras regroupés, pour la probabilité qu’un participant présente l’événement pendant l’étude (Schoenfeld 1983{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo, §7.3{"\u202F"}; Machin, Campbell, Tan et Tan, équation 7.6).
