## kernel.proportions-post-marketing-surveillance: a post-marketing cohort tested against a known background incidence: its description, schema, refusals, derived values, clauses and sentence.

# EN: Post-marketing surveillance against a known background incidence
kernel--proportions-post-marketing-surveillance--title = Pharmacovigilance post-commercialisation face à une incidence de fond connue

# EN: Sizes a single-cohort phase IV study that counts an adverse reaction in patients on a marketed drug and tests whether its incidence exceeds a known background, by Machin's Poisson formula; the multiplicity modifier divides the level across several reactions monitored at once, as PASS and Machin both do.
kernel--proportions-post-marketing-surveillance--summary = Dimensionne une étude de phase IV à cohorte unique qui dénombre un effet indésirable chez les patients traités par un médicament commercialisé et teste si son incidence dépasse une incidence de fond connue, par la formule de Poisson de Machin{"\u202F"}; le modificateur de multiplicité répartit le seuil entre plusieurs effets surveillés à la fois, comme le font PASS et Machin.

# EN: post-marketing | postmarketing | phase IV | pharmacovigilance | pharmacoepidemiology | adverse reaction | adverse event | safety surveillance | known background | one Poisson rate
kernel--proportions-post-marketing-surveillance--synonyms = post-commercialisation | après commercialisation | phase IV | pharmacovigilance | pharmaco-épidémiologie | effet indésirable | événement indésirable | surveillance de la tolérance | incidence de fond connue | un taux de Poisson

# EN: Background incidence of the reaction (λ_Back)
kernel--proportions-post-marketing-surveillance--param--background_incidence--label = Incidence de fond de l’effet (λ_Back)

# EN: The proportion of patients expected to have the adverse reaction over the monitoring period *without* the drug — known from registries or earlier trials. 0.003 is three in ten thousand.
kernel--proportions-post-marketing-surveillance--param--background_incidence--help = La proportion de patients chez qui l’on attend l’effet indésirable au cours de la période de surveillance *sans* le médicament — connue par les registres ou des essais antérieurs. 0,003 représente trois pour dix mille.

# EN: adverse reactions worth a surveillance study are rare
kernel--proportions-post-marketing-surveillance--param--background_incidence--typical = les effets indésirables qui justifient une étude de surveillance sont rares

# EN: Additional incidence caused by the drug (ε)
kernel--proportions-post-marketing-surveillance--param--additional_incidence--label = Incidence supplémentaire due au médicament (ε)

# EN: The increase over the background that the study must be able to detect: Machin's ε_Plan, PASS's D. The drug is judged by whether the incidence rises by this much.
kernel--proportions-post-marketing-surveillance--param--additional_incidence--help = L’augmentation par rapport à l’incidence de fond que l’étude doit pouvoir détecter{"\u202F"}: l’ε_Plan de Machin, le D de PASS. Le médicament est jugé sur le fait que l’incidence augmente de cette quantité.

# EN: Incidence with the drug that would be unacceptable (λ_Back + ε)
kernel--proportions-post-marketing-surveillance--param--incidence_treated--label = Incidence sous médicament jugée inacceptable (λ_Back + ε)

# EN: The proportion of treated patients with the reaction at which the drug is judged unacceptable; the excess is this less the background.
kernel--proportions-post-marketing-surveillance--param--incidence_treated--help = La proportion de patients traités présentant l’effet à partir de laquelle le médicament est jugé inacceptable{"\u202F"}; l’excès en est la différence avec l’incidence de fond.

# EN: Relative risk with the drug ((λ_Back + ε) / λ_Back)
kernel--proportions-post-marketing-surveillance--param--relative_risk--label = Risque relatif sous médicament ((λ_Back + ε) / λ_Back)

# EN: The incidence with the drug over the background: 1.5 for a half-again increase. Above 1 by construction — surveillance tests for an increase.
kernel--proportions-post-marketing-surveillance--param--relative_risk--help = L’incidence sous médicament rapportée à l’incidence de fond{"\u202F"}: 1,5 pour une hausse de moitié. Supérieur à 1 par construction — la surveillance teste une augmentation.

# EN: Sidedness of the test
kernel--proportions-post-marketing-surveillance--param--tails--label = Latéralité du test

# EN: A surveillance study becomes concerned only when the incidence with the drug is higher, so both Machin and PASS state the one-sided test and it is the default here. The two-sided form spends alpha on both sides and keeps the far tail.
kernel--proportions-post-marketing-surveillance--param--tails--help = Une étude de surveillance ne s’inquiète que si l’incidence sous médicament est plus élevée{"\u202F"}: Machin comme PASS énoncent donc le test unilatéral, qui est ici la valeur par défaut. La forme bilatérale répartit l’alpha des deux côtés et conserve la queue opposée.

# EN: One-sided (an increase)
kernel--proportions-post-marketing-surveillance--param--tails--option--one_sided--label = Unilatéral (une augmentation)

# EN: Only a higher incidence rejects; alpha is spent on that tail.
kernel--proportions-post-marketing-surveillance--param--tails--option--one_sided--help = Seule une incidence plus élevée conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Two-sided
kernel--proportions-post-marketing-surveillance--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-post-marketing-surveillance--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: Excess to detect
kernel--proportions-post-marketing-surveillance--group--excess--label = Excès à détecter

# EN: The increase in the reaction's incidence the study must detect: as the additional incidence itself, as the total incidence with the drug that would be unacceptable, or as a relative risk.
kernel--proportions-post-marketing-surveillance--group--excess--help = L’augmentation de l’incidence de l’effet que l’étude doit détecter{"\u202F"}: sous la forme de l’incidence supplémentaire elle-même, de l’incidence totale sous médicament qui serait inacceptable, ou d’un risque relatif.

# EN: Additional incidence
kernel--proportions-post-marketing-surveillance--group--excess--variant--additional--label = Incidence supplémentaire

# EN: Machin's ε_Plan, PASS's D: the quantity the formula divides by.
kernel--proportions-post-marketing-surveillance--group--excess--variant--additional--help = L’ε_Plan de Machin, le D de PASS{"\u202F"}: la quantité par laquelle divise la formule.

# EN: Unacceptable incidence with the drug
kernel--proportions-post-marketing-surveillance--group--excess--variant--total--label = Incidence inacceptable sous médicament

# EN: λ_Back + ε; the excess is the difference from the background.
kernel--proportions-post-marketing-surveillance--group--excess--variant--total--help = λ_Back + ε{"\u202F"}; l’excès en est la différence avec l’incidence de fond.

# EN: Relative risk
kernel--proportions-post-marketing-surveillance--group--excess--variant--relative--label = Risque relatif

# EN: (λ_Back + ε)/λ_Back; the excess is (RR − 1) times the background.
kernel--proportions-post-marketing-surveillance--group--excess--variant--relative--help = (λ_Back + ε)/λ_Back{"\u202F"}; l’excès vaut (RR − 1) fois l’incidence de fond.

# EN: Patients monitored (one cohort, all on the drug)
kernel--proportions-post-marketing-surveillance--axis--participants--label = Patients surveillés (une seule cohorte, tous sous médicament)

# EN: A confidence interval for a rare-event incidence is a Poisson interval, whose width at these rates is not the normal approximation this test uses, so the precision target does not apply to it.
kernel--proportions-post-marketing-surveillance--target--precision--reason = L’intervalle de confiance d’une incidence d’événement rare est un intervalle de Poisson, dont la largeur à ces taux n’est pas celle de l’approximation normale qu’utilise ce test{"\u202F"}: l’objectif de précision ne s’y applique donc pas.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-post-marketing-surveillance--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: The incidences are stated per patient over the monitoring period, so calendar time does not enter the formula; a longer period is a larger background and excess, entered as such.
kernel--proportions-post-marketing-surveillance--target--duration--reason = Les incidences s’expriment par patient sur la période de surveillance{"\u202F"}: le temps calendaire n’entre donc pas dans la formule{"\u202F"}; une période plus longue correspond à une incidence de fond et à un excès plus grands, à saisir comme tels.

# EN: the background incidence must lie strictly between 0 and 1; got {background}
kernel--proportions-post-marketing-surveillance--refusal--background_incidence = l’incidence de fond doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $background }

# EN: surveillance tests for an increase, so the additional incidence must be positive; the excess spelling gave {excess}
kernel--proportions-post-marketing-surveillance--refusal--additional_incidence = la surveillance teste une augmentation, l’incidence supplémentaire doit donc être positive{"\u202F"}; la forme saisie de l’excès donne { $excess }

# EN: background {background} plus excess {excess} is not an incidence below one
kernel--proportions-post-marketing-surveillance--refusal--additional_incidence--total = l’incidence de fond { $background } augmentée de l’excès { $excess } n’est pas une incidence inférieure à un

# EN: at least one patient must be monitored
kernel--proportions-post-marketing-surveillance--refusal--patients = il faut surveiller au moins un patient

# EN: Reactions expected in the cohort without the drug (N λ_Back)
kernel--proportions-post-marketing-surveillance--derived--expected_reactions_background = Effets attendus dans la cohorte sans le médicament (N λ_Back)

# EN: Reactions expected in the cohort at the excess to detect (N (λ_Back + ε))
kernel--proportions-post-marketing-surveillance--derived--expected_reactions_treated = Effets attendus dans la cohorte à l’excès à détecter (N (λ_Back + ε))

# EN:  ({r} enrolled after dropout inflation)
kernel--proportions-post-marketing-surveillance--clause--recruited = {" "}({ $r } à inclure après majoration pour les sorties d’étude)

# EN: two-sided
kernel--proportions-post-marketing-surveillance--clause--two_sided = bilatéral

# EN: one-sided
kernel--proportions-post-marketing-surveillance--clause--one_sided = unilatéral

# EN: A post-marketing surveillance cohort of {n} patient{n||s} on the drug{recruited} is required to detect an additional incidence of {excess} of the adverse reaction — an incidence of {treated} against a known background of {background}, a relative risk of {rr} — with {power}% power at a {sided} significance level of {alpha}, by Machin's Poisson formula for a known background; about {expected_background} such reactions are expected in the cohort without the drug and {expected_treated} at that excess (Machin, Campbell, Tan and Tan 2018, Equation 6.8; PASS chapter 132).
kernel--proportions-post-marketing-surveillance--sentence = Une cohorte de pharmacovigilance de { $n } { $n ->
        [one] patient
       *[other] patients
    } sous médicament{ $recruited } est nécessaire pour détecter une incidence supplémentaire de { $excess } de l’effet indésirable — une incidence de { $treated } face à une incidence de fond connue de { $background }, soit un risque relatif de { $rr } — avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par la formule de Poisson de Machin pour une incidence de fond connue{"\u202F"}; environ { $expected_background } effets de ce type sont attendus dans la cohorte sans le médicament et { $expected_treated } à cet excès (Machin, Campbell, Tan et Tan 2018, équation 6.8{"\u202F"}; PASS, chapitre 132).
