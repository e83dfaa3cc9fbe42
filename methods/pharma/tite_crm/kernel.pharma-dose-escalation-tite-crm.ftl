## kernel.pharma-dose-escalation-tite-crm: a phase I dose-escalation trial run by the time-to-event continual reassessment method and simulated: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Dose escalation by the time-to-event CRM (TITE-CRM), simulated
kernel--pharma-dose-escalation-tite-crm--title = Escalade de dose par la CRM à temps d’événement (TITE-CRM), simulée

# EN: Sizes a phase I dose-finding trial whose toxicities may occur late in a long observation window, run by Cheung & Chappell's time-to-event continual reassessment method — patients enrolled while earlier ones are still followed, their partial follow-up weighting the likelihood — by its probability of selecting the true maximum tolerated dose in a scenario, estimated by simulating the trial. Prints the trial's length beside that of a CRM waiting for complete follow-up.
kernel--pharma-dose-escalation-tite-crm--summary = Dimensionne un essai de phase I de recherche de dose dont les toxicités peuvent survenir tard dans une longue fenêtre d’observation, conduit par la méthode de réévaluation continue à temps d’événement de Cheung et Chappell — des patients inclus pendant que les précédents sont encore suivis, leur suivi partiel pondérant la vraisemblance — d’après sa probabilité de sélectionner la dose maximale tolérée vraie d’un scénario, estimée en simulant l’essai. Donne la durée de l’essai à côté de celle d’une CRM qui attend le suivi complet.

# EN: TITE-CRM | time-to-event CRM | late-onset toxicity | continual reassessment method | dose finding | dose escalation | phase I | maximum tolerated dose
kernel--pharma-dose-escalation-tite-crm--synonyms = TITE-CRM | CRM à temps d’événement | toxicité tardive | méthode de réévaluation continue | recherche de dose | escalade de dose | phase I | dose maximale tolérée

# EN: Target probability of correct selection
kernel--pharma-dose-escalation-tite-crm--param--power_target--label = Probabilité de sélection correcte visée

# EN: The probability of selecting the true MTD the trial is sized to reach: the sample size is the smallest number of patients whose simulated probability of correct selection meets it. Used when solving for the sample size; ignored when solving for the probability itself.
kernel--pharma-dose-escalation-tite-crm--param--power_target--help = La probabilité de sélectionner la DMT vraie que l’essai doit atteindre{"\u202F"}: la taille d’échantillon est le plus petit nombre de patients dont la probabilité simulée de sélection correcte l’atteint. Utilisée pour calculer la taille d’échantillon{"\u202F"}; ignorée lorsque l’on calcule la probabilité elle-même.

# EN: PCS target (probability of correct selection)
kernel--pharma-dose-escalation-tite-crm--param--power_target--expert = PCS visée (probabilité de sélection correcte)

# EN: demanding for a dose-finding trial: in Cheung's Table 8.6 (2011) the bortezomib design selects the true MTD in 58% to 68% of trials at 20 patients
kernel--pharma-dose-escalation-tite-crm--param--power_target--typical = exigeant pour un essai de recherche de dose{"\u202F"}: dans la table 8.6 de Cheung (2011), le plan bortézomib sélectionne la DMT vraie dans 58{"\u202F"}% à 68{"\u202F"}% des essais à 20 patients

# EN: Target DLT probability (θ)
kernel--pharma-dose-escalation-tite-crm--param--target_toxicity--label = Probabilité de DLT visée (θ)

# EN: The probability of a dose-limiting toxicity within the observation window that defines the maximum tolerated dose.
kernel--pharma-dose-escalation-tite-crm--param--target_toxicity--help = La probabilité de toxicité dose-limitante dans la fenêtre d’observation qui définit la dose maximale tolérée.

# EN: 0.20 to 0.33 in cytotoxic oncology
kernel--pharma-dose-escalation-tite-crm--param--target_toxicity--typical = de 0,20 à 0,33 pour les cytotoxiques en cancérologie

# EN: Number of doses (K)
kernel--pharma-dose-escalation-tite-crm--param--doses--label = Nombre de doses (K)

# EN: How many dose levels the trial may give, lowest first.
kernel--pharma-dose-escalation-tite-crm--param--doses--help = Le nombre de niveaux de dose que l’essai peut administrer, du plus faible au plus fort.

# EN: True probability of a DLT within the window at each dose (the scenario)
kernel--pharma-dose-escalation-tite-crm--param--true_toxicity--label = Probabilité vraie d’une DLT dans la fenêtre à chaque dose (le scénario)

# EN: The scenario the design is judged in. The true MTD is the dose whose probability is closest to the target.
kernel--pharma-dose-escalation-tite-crm--param--true_toxicity--help = Le scénario dans lequel le plan est jugé. La DMT vraie est la dose dont la probabilité est la plus proche de la cible.

# EN: Dose {i}
kernel--pharma-dose-escalation-tite-crm--param--true_toxicity--element = Dose {"{"}i{"}"}

# EN: Initial guess of the DLT probability at each dose (the skeleton)
kernel--pharma-dose-escalation-tite-crm--param--skeleton--label = Valeur initiale de la probabilité de DLT à chaque dose (la courbe initiale)

# EN: The model's starting curve, rising strictly from dose to dose.
kernel--pharma-dose-escalation-tite-crm--param--skeleton--help = La courbe de départ du modèle, strictement croissante d’une dose à la suivante.

# EN: Dose {i}
kernel--pharma-dose-escalation-tite-crm--param--skeleton--element = Dose {"{"}i{"}"}

# EN: Starting dose level
kernel--pharma-dose-escalation-tite-crm--param--start_dose--label = Niveau de dose initial

# EN: The dose the first patient receives — in the one-stage TITE-CRM, the dose believed to be the MTD.
kernel--pharma-dose-escalation-tite-crm--param--start_dose--help = La dose que reçoit le premier patient — dans la TITE-CRM en une étape, la dose présumée être la DMT.

# EN: Prior on the model's parameter
kernel--pharma-dose-escalation-tite-crm--param--prior--label = Loi a priori du paramètre du modèle

# EN: The prior of the power model p₀ₖ^a, each with its source's estimate.
kernel--pharma-dose-escalation-tite-crm--param--prior--help = La loi a priori du modèle puissance p₀ₖ^a, chacune avec l’estimateur de sa source.

# EN: Normal on log a (Cheung 2011; dfcrm)
kernel--pharma-dose-escalation-tite-crm--param--prior--option--normal--label = Normale sur log a (Cheung 2011{"\u202F"}; dfcrm)

# EN: ln a ~ N(0, σ²); the dose is chosen at a = exp of the posterior mean of ln a.
kernel--pharma-dose-escalation-tite-crm--param--prior--option--normal--help = ln a ~ N(0, σ²){"\u202F"}; la dose est choisie en a = exp de la moyenne a posteriori de ln a.

# EN: Exponential on a (Cheung & Chappell 2000)
kernel--pharma-dose-escalation-tite-crm--param--prior--option--exponential--label = Exponentielle sur a (Cheung et Chappell 2000)

# EN: a ~ Exp(1); the dose is chosen at the posterior mean of a.
kernel--pharma-dose-escalation-tite-crm--param--prior--option--exponential--help = a ~ Exp(1){"\u202F"}; la dose est choisie à la moyenne a posteriori de a.

# EN: Prior variance of log a (σ²)
kernel--pharma-dose-escalation-tite-crm--param--prior_variance--label = Variance a priori de log a (σ²)

# EN: The normal prior's variance; 1.34 is Cheung's and dfcrm's default. Not used by the exponential prior.
kernel--pharma-dose-escalation-tite-crm--param--prior_variance--help = La variance de la loi a priori normale{"\u202F"}; 1,34 est la valeur par défaut de Cheung et de dfcrm. Sans objet pour la loi a priori exponentielle.

# EN: Escalation restriction
kernel--pharma-dose-escalation-tite-crm--param--escalation_restrictions--label = Restriction d’escalade

# EN: A safety rule on the doses given during the trial; the final recommendation is the model's either way.
kernel--pharma-dose-escalation-tite-crm--param--escalation_restrictions--help = Une règle de sécurité sur les doses administrées pendant l’essai{"\u202F"}; la recommandation finale est celle du modèle dans les deux cas.

# EN: At most one level above the current dose (dfcrm)
kernel--pharma-dose-escalation-tite-crm--param--escalation_restrictions--option--no_skipping--label = Au plus un niveau au-dessus de la dose en cours (dfcrm)

# EN: The next patient's dose is at most one level above the dose of the patient before.
kernel--pharma-dose-escalation-tite-crm--param--escalation_restrictions--option--no_skipping--help = La dose du patient suivant est au plus d’un niveau au-dessus de celle du patient précédent.

# EN: None (Cheung & Chappell 2000)
kernel--pharma-dose-escalation-tite-crm--param--escalation_restrictions--option--none--label = Aucune (Cheung et Chappell 2000)

# EN: Every patient receives the model's dose.
kernel--pharma-dose-escalation-tite-crm--param--escalation_restrictions--option--none--help = Chaque patient reçoit la dose du modèle.

# EN: Observation window (T)
kernel--pharma-dose-escalation-tite-crm--param--observation_window--label = Fenêtre d’observation (T)

# EN: How long each patient is followed for a dose-limiting toxicity, in any unit of time — the same as the time between arrivals. Cheung & Chappell use six months; the bortezomib trial 126 days.
kernel--pharma-dose-escalation-tite-crm--param--observation_window--help = La durée pendant laquelle chaque patient est suivi pour une toxicité dose-limitante, dans une unité de temps quelconque — la même que pour le délai entre deux inclusions. Cheung et Chappell retiennent six mois{"\u202F"}; l’essai bortézomib 126 jours.

# EN: Time between arrivals (Δ)
kernel--pharma-dose-escalation-tite-crm--param--arrival_interval--label = Délai entre deux inclusions (Δ)

# EN: How often a new patient is enrolled, in the window's unit. The window divided by it is how many patients are enrolled per window (Cheung's ξ); equal to the window, it is the CRM waiting for each patient's complete follow-up.
kernel--pharma-dose-escalation-tite-crm--param--arrival_interval--help = La fréquence d’inclusion d’un nouveau patient, dans l’unité de la fenêtre. La fenêtre divisée par ce délai donne le nombre de patients inclus par fenêtre (le ξ de Cheung){"\u202F"}; égal à la fenêtre, c’est la CRM qui attend le suivi complet de chaque patient.

# EN: When a toxicity occurs within the window
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--label = Moment de survenue d’une toxicité dans la fenêtre

# EN: The time to a toxicity, for a patient who has one within the window (Cheung & Chappell 2000, §5).
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--help = Le délai jusqu’à une toxicité, pour un patient qui en présente une dans la fenêtre (Cheung et Chappell 2000, §5).

# EN: Uniform over the window
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--option--uniform--label = Uniforme sur la fenêtre

# EN: Any time in the window equally likely; dfcrm's titesim.
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--option--uniform--help = Tout instant de la fenêtre est également probable{"\u202F"}; titesim de dfcrm.

# EN: Log-logistic (scale 1)
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--option--log_logistic--label = Log-logistique (échelle 1)

# EN: Early and late toxicities both possible.
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--option--log_logistic--help = Toxicités précoces et tardives toutes deux possibles.

# EN: Weibull (shape 4)
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--option--weibull--label = Weibull (forme 4)

# EN: Most toxicities late in the window — the hardest case for the design.
kernel--pharma-dose-escalation-tite-crm--param--toxicity_onset--option--weibull--help = La plupart des toxicités tard dans la fenêtre — le cas le plus difficile pour le plan.

# EN: Patients in the trial (N)
kernel--pharma-dose-escalation-tite-crm--axis--participants--label = Patients de l’essai (N)

# EN: The probability of correct selection depends on a whole scenario — a toxicity probability at every dose — not on one effect to shrink, and it is simulated; compare scenarios instead.
kernel--pharma-dose-escalation-tite-crm--target--detectable_effect--reason = La probabilité de sélection correcte dépend d’un scénario entier — une probabilité de toxicité à chaque dose — et non d’un effet unique que l’on pourrait réduire, et elle est simulée{"\u202F"}; comparer plutôt des scénarios.

# EN: A dose-finding trial selects a dose; it does not estimate a quantity to an interval of a chosen width.
kernel--pharma-dose-escalation-tite-crm--target--precision--reason = Un essai de recherche de dose sélectionne une dose{"\u202F"}; il n’estime pas une quantité avec un intervalle d’une largeur choisie.

# EN: Assurance requires a prior over scenarios; the assurance modifier is not admitted on this method: no source on disk averages the TITE-CRM's accuracy over one.
kernel--pharma-dose-escalation-tite-crm--target--assurance--reason = L’assurance exige une loi a priori sur les scénarios{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne moyenne la précision de la TITE-CRM sur une telle loi.

# EN: The trial's length follows from the size and the arrival interval — it is printed as a row — and the accuracy is simulated, so it is not inverted along calendar time.
kernel--pharma-dose-escalation-tite-crm--target--duration--reason = La durée de l’essai découle de l’effectif et du délai entre inclusions — elle figure dans une ligne du résultat — et la précision est simulée{"\u202F"}: elle n’est donc pas inversée selon le temps calendaire.

# EN: the observation window must be a positive length of time; got {w}
kernel--pharma-dose-escalation-tite-crm--refusal--observation_window = la fenêtre d’observation doit être une durée strictement positive{"\u202F"}; valeur reçue{"\u202F"}: { $w }

# EN: the time between arrivals must be positive and no longer than the observation window {w} (at the window's length the design is the CRM with complete follow-up); got {i}
kernel--pharma-dose-escalation-tite-crm--refusal--arrival_interval = le délai entre deux inclusions doit être strictement positif et ne pas dépasser la fenêtre d’observation { $w } (à la longueur de la fenêtre, le plan est la CRM avec suivi complet){"\u202F"}; valeur reçue{"\u202F"}: { $i }

# EN: an enrolment of {rate} patient{rate||s} per observation window is more than the {max} the simulation follows at once (Cheung 2011 studies up to 12); lengthen the time between arrivals
kernel--pharma-dose-escalation-tite-crm--refusal--arrival_rate = une inclusion de { $rate } { $rate ->
        [one] patient
       *[other] patients
    } par fenêtre d’observation dépasse les { $max } que la simulation suit à la fois (Cheung 2011 étudie jusqu’à 12){"\u202F"}; allonger le délai entre deux inclusions

# EN: the observation window is more than {max} time{max||s} the time between arrivals, more patients per window than the simulation follows at once (Cheung 2011 studies up to 12); lengthen the time between arrivals
kernel--pharma-dose-escalation-tite-crm--refusal--arrival_rate_unbounded = la fenêtre d’observation dépasse { $max } fois le délai entre deux inclusions, soit plus de patients par fenêtre que la simulation n’en suit à la fois (Cheung 2011 étudie jusqu’à 12){"\u202F"}; allonger le délai entre deux inclusions

# EN: with patients arriving {i} apart, each followed for {w}, the trial's length (N − 1)Δ + T is a time too long to be counted; enter the window and the time between arrivals in a larger unit of time
kernel--pharma-dose-escalation-tite-crm--refusal--trial_length = avec des patients inclus à { $i } d’intervalle, chacun suivi pendant { $w }, la durée de l’essai (N − 1)Δ + T est trop longue pour être comptée{"\u202F"}; exprimer la fenêtre et le délai entre deux inclusions dans une unité de temps plus grande

# EN: True MTD: the dose level whose true DLT probability is closest to the target
kernel--pharma-dose-escalation-tite-crm--derived--true_mtd = DMT vraie{"\u202F"}: le niveau de dose dont la probabilité vraie de DLT est la plus proche de la cible

# EN: True DLT probability at the true MTD
kernel--pharma-dose-escalation-tite-crm--derived--true_mtd_toxicity = Probabilité vraie de DLT à la DMT vraie

# EN: Patients enrolled per observation window, T/Δ (Cheung's ξ)
kernel--pharma-dose-escalation-tite-crm--derived--patients_per_window = Patients inclus par fenêtre d’observation, T/Δ (le ξ de Cheung)

# EN: Length of the trial, (N − 1)Δ + T, in the window's unit
kernel--pharma-dose-escalation-tite-crm--derived--trial_duration = Durée de l’essai, (N − 1)Δ + T, dans l’unité de la fenêtre

# EN: Length of a CRM that waits for each patient's complete follow-up, N·T
kernel--pharma-dose-escalation-tite-crm--derived--crm_duration = Durée d’une CRM qui attend le suivi complet de chaque patient, N·T

# EN:  ({r} enrolled after dropout inflation)
kernel--pharma-dose-escalation-tite-crm--clause--recruited = {" "}({ $r } inclus après majoration pour les sorties d’étude)

# EN: an exponential prior on its parameter
kernel--pharma-dose-escalation-tite-crm--clause--prior_exponential = une loi a priori exponentielle sur son paramètre

# EN: a normal prior of variance {v} on its log-parameter
kernel--pharma-dose-escalation-tite-crm--clause--prior_normal = une loi a priori normale de variance { $v } sur son log-paramètre

# EN: Weibull (late)
kernel--pharma-dose-escalation-tite-crm--clause--onset_weibull = de Weibull (tardive)

# EN: log-logistic
kernel--pharma-dose-escalation-tite-crm--clause--onset_log_logistic = log-logistique

# EN: uniform
kernel--pharma-dose-escalation-tite-crm--clause--onset_uniform = uniforme

# EN: A time-to-event continual reassessment method (Cheung & Chappell 2000) with {n} patient{n||s}{recruited} at {k} dose level{k||s} from level {start}, one arriving every {interval} and each followed for {window} — the partial follow-up of patients still without a toxicity weighting a one-parameter power model on the initial guesses {skeleton}, with {prior} and a target DLT probability of {theta} — recommends the true maximum tolerated dose (level {mtd}) with probability {power}% when the true probabilities of a DLT within the window are {truth} and the toxicities' onset within it is {onset}; the last patient's window closes at {duration}, in the unit the window and the arrivals are given in.
kernel--pharma-dose-escalation-tite-crm--sentence = Une méthode de réévaluation continue à temps d’événement (Cheung et Chappell 2000) avec { $n } { $n ->
        [one] patient
       *[other] patients
    }{ $recruited } sur { $k } { $k ->
        [one] niveau
       *[other] niveaux
    } de dose à partir du niveau { $start }, un patient inclus tous les { $interval } et chacun suivi pendant { $window } — le suivi partiel des patients encore sans toxicité pondérant un modèle puissance à un paramètre sur les valeurs initiales { $skeleton }, avec { $prior } et une probabilité de DLT visée de { $theta } — recommande la dose maximale tolérée vraie (niveau { $mtd }) avec une probabilité de { $power }{"\u202F"}% lorsque les probabilités vraies d’une DLT dans la fenêtre sont { $truth } et que la survenue des toxicités dans la fenêtre est { $onset }{"\u202F"}; la fenêtre du dernier patient se referme à { $duration }, dans l’unité où sont données la fenêtre et les inclusions.
