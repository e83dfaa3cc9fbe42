## kernel.pharma-dose-escalation-crm: a phase I dose-escalation trial run by the continual reassessment method and simulated: its description, schema, derived rows, clauses and sentence.

# EN: Dose escalation by the continual reassessment method (CRM), simulated
kernel--pharma-dose-escalation-crm--title = Escalade de dose par la méthode de réévaluation continue (CRM), simulée

# EN: Sizes a phase I dose-finding trial run by the one-parameter Bayesian continual reassessment method — each patient treated at the dose the model puts closest to the target toxicity — by its probability of selecting the true maximum tolerated dose in a scenario, estimated by simulating the trial. Prints the 3+3 design's exact characteristics at the same doses beside it.
kernel--pharma-dose-escalation-crm--summary = Dimensionne un essai de phase I de recherche de dose conduit par la méthode bayésienne de réévaluation continue à un paramètre — chaque patient reçoit la dose que le modèle place au plus près de la toxicité visée — d’après sa probabilité de sélectionner la dose maximale tolérée vraie d’un scénario, estimée en simulant l’essai. Donne à côté les caractéristiques exactes du schéma 3+3 aux mêmes doses.

# EN: CRM | continual reassessment method | dose finding | dose escalation | phase I | maximum tolerated dose | MTD | O'Quigley | dfcrm | 3+3
kernel--pharma-dose-escalation-crm--synonyms = CRM | méthode de réévaluation continue | recherche de dose | escalade de dose | phase I | dose maximale tolérée | DMT | MTD | O'Quigley | dfcrm | 3+3

# EN: Target probability of correct selection
kernel--pharma-dose-escalation-crm--param--power_target--label = Probabilité de sélection correcte visée

# EN: The probability of selecting the true MTD the trial is sized to reach: the sample size is the smallest number of patients whose simulated probability of correct selection meets it. Used when solving for the sample size; ignored when solving for the probability itself.
kernel--pharma-dose-escalation-crm--param--power_target--help = La probabilité de sélectionner la DMT vraie que l’essai doit atteindre{"\u202F"}: la taille d’échantillon est le plus petit nombre de patients dont la probabilité simulée de sélection correcte l’atteint. Utilisée pour calculer la taille d’échantillon{"\u202F"}; ignorée lorsque l’on calcule la probabilité elle-même.

# EN: PCS target (probability of correct selection)
kernel--pharma-dose-escalation-crm--param--power_target--expert = PCS visée (probabilité de sélection correcte)

# EN: demanding for a dose-finding trial: in Cheung's Table 8.6 (2011) the bortezomib design selects the true MTD in 58% to 68% of trials at 20 patients
kernel--pharma-dose-escalation-crm--param--power_target--typical = exigeant pour un essai de recherche de dose{"\u202F"}: dans la table 8.6 de Cheung (2011), le plan bortézomib sélectionne la DMT vraie dans 58{"\u202F"}% à 68{"\u202F"}% des essais à 20 patients

# EN: Target DLT probability (θ)
kernel--pharma-dose-escalation-crm--param--target_toxicity--label = Probabilité de DLT visée (θ)

# EN: The probability of a dose-limiting toxicity the maximum tolerated dose is defined by: the trial looks for the dose whose true probability is closest to it. Between 0.20 and 0.30 in most cancer trials (Cheung 2011, §7.2.1).
kernel--pharma-dose-escalation-crm--param--target_toxicity--help = La probabilité de toxicité dose-limitante qui définit la dose maximale tolérée{"\u202F"}: l’essai cherche la dose dont la probabilité vraie en est la plus proche. Entre 0,20 et 0,30 dans la plupart des essais en cancérologie (Cheung 2011, §7.2.1).

# EN: 0.20 to 0.33 in cytotoxic oncology
kernel--pharma-dose-escalation-crm--param--target_toxicity--typical = de 0,20 à 0,33 pour les cytotoxiques en cancérologie

# EN: Number of doses (K)
kernel--pharma-dose-escalation-crm--param--doses--label = Nombre de doses (K)

# EN: How many dose levels the trial may give, lowest first.
kernel--pharma-dose-escalation-crm--param--doses--help = Le nombre de niveaux de dose que l’essai peut administrer, du plus faible au plus fort.

# EN: five or six dose levels are usual
kernel--pharma-dose-escalation-crm--param--doses--typical = cinq ou six niveaux de dose sont usuels

# EN: True DLT probability at each dose (the scenario)
kernel--pharma-dose-escalation-crm--param--true_toxicity--label = Probabilité vraie de DLT à chaque dose (le scénario)

# EN: The scenario the design is judged in: what the toxicity probabilities really are, dose by dose. The true MTD is the dose whose probability is closest to the target. Run the calculation under several scenarios — the MTD low, in the middle, high — as a protocol does (Cheung 2011, Tables 7.1 and 7.3).
kernel--pharma-dose-escalation-crm--param--true_toxicity--help = Le scénario dans lequel le plan est jugé{"\u202F"}: les probabilités de toxicité réelles, dose par dose. La DMT vraie est la dose dont la probabilité est la plus proche de la cible. Refaire le calcul sous plusieurs scénarios — DMT basse, au milieu, haute — comme le fait un protocole (Cheung 2011, tables 7.1 et 7.3).

# EN: Dose {i}
kernel--pharma-dose-escalation-crm--param--true_toxicity--element = Dose {"{"}i{"}"}

# EN: Initial guess of the DLT probability at each dose (the skeleton)
kernel--pharma-dose-escalation-crm--param--skeleton--label = Valeur initiale de la probabilité de DLT à chaque dose (la courbe initiale)

# EN: The model's starting curve, rising strictly from dose to dose: the CRM's dose labels are made from it, and the dose believed to be the MTD should carry the target (Cheung 2011, §3.2.3). It is the design's choice, tuned by simulation; it need not be the scenario.
kernel--pharma-dose-escalation-crm--param--skeleton--help = La courbe de départ du modèle, strictement croissante d’une dose à la suivante{"\u202F"}: les étiquettes de dose de la CRM en sont tirées, et la dose présumée être la DMT doit porter la cible (Cheung 2011, §3.2.3). C’est un choix du plan, réglé par simulation{"\u202F"}; elle n’a pas à coïncider avec le scénario.

# EN: Dose {i}
kernel--pharma-dose-escalation-crm--param--skeleton--element = Dose {"{"}i{"}"}

# EN: Starting dose level
kernel--pharma-dose-escalation-crm--param--start_dose--label = Niveau de dose initial

# EN: The dose the first patient receives. The one-stage CRM starts at the dose believed to be the MTD, the middle of the range by Cheung's convention (2011, eq. 7.2: K/2 for even K, (K + 1)/2 for odd).
kernel--pharma-dose-escalation-crm--param--start_dose--help = La dose que reçoit le premier patient. La CRM en une étape commence à la dose présumée être la DMT, le milieu de la gamme selon la convention de Cheung (2011, éq. 7.2{"\u202F"}: K/2 pour K pair, (K + 1)/2 pour K impair).

# EN: Prior on the model's parameter
kernel--pharma-dose-escalation-crm--param--prior--label = Loi a priori du paramètre du modèle

# EN: The prior of the power model p₀ₖ^a. Each comes with its source's estimate.
kernel--pharma-dose-escalation-crm--param--prior--help = La loi a priori du modèle puissance p₀ₖ^a. Chacune s’accompagne de l’estimateur de sa source.

# EN: Normal on log a (Cheung 2011; dfcrm)
kernel--pharma-dose-escalation-crm--param--prior--option--normal--label = Normale sur log a (Cheung 2011{"\u202F"}; dfcrm)

# EN: ln a ~ N(0, σ²); the dose is chosen at a = exp of the posterior mean of ln a.
kernel--pharma-dose-escalation-crm--param--prior--option--normal--help = ln a ~ N(0, σ²){"\u202F"}; la dose est choisie en a = exp de la moyenne a posteriori de ln a.

# EN: Exponential on a (O'Quigley, Pepe & Fisher 1990)
kernel--pharma-dose-escalation-crm--param--prior--option--exponential--label = Exponentielle sur a (O'Quigley, Pepe et Fisher 1990)

# EN: a ~ Exp(1); the dose is chosen at the posterior mean of a.
kernel--pharma-dose-escalation-crm--param--prior--option--exponential--help = a ~ Exp(1){"\u202F"}; la dose est choisie à la moyenne a posteriori de a.

# EN: Prior variance of log a (σ²)
kernel--pharma-dose-escalation-crm--param--prior_variance--label = Variance a priori de log a (σ²)

# EN: The normal prior's variance; 1.34 is Cheung's and dfcrm's default. A larger value lets the data move the curve further. Not used by the exponential prior.
kernel--pharma-dose-escalation-crm--param--prior_variance--help = La variance de la loi a priori normale{"\u202F"}; 1,34 est la valeur par défaut de Cheung et de dfcrm. Une valeur plus grande laisse les données déplacer davantage la courbe. Sans objet pour la loi a priori exponentielle.

# EN: Which dose is closest to the target
kernel--pharma-dose-escalation-crm--param--allocation_rule--label = Quelle dose est la plus proche de la cible

# EN: How the next dose is chosen from the fitted model.
kernel--pharma-dose-escalation-crm--param--allocation_rule--help = La manière dont la dose suivante est choisie d’après le modèle ajusté.

# EN: Closest estimated probability (Cheung & Chappell 2000; dfcrm)
kernel--pharma-dose-escalation-crm--param--allocation_rule--option--probability--label = Probabilité estimée la plus proche (Cheung et Chappell 2000{"\u202F"}; dfcrm)

# EN: The dose whose fitted DLT probability is nearest the target.
kernel--pharma-dose-escalation-crm--param--allocation_rule--option--probability--help = La dose dont la probabilité de DLT ajustée est la plus proche de la cible.

# EN: Closest dose label, hyperbolic-tangent scale (O'Quigley et al. 1990)
kernel--pharma-dose-escalation-crm--param--allocation_rule--option--tanh_dose--label = Étiquette de dose la plus proche, échelle de la tangente hyperbolique (O'Quigley et al. 1990)

# EN: Their third criterion: the dose whose label atanh(2p₀ₖ − 1) is nearest the dose the fitted model puts at the target.
kernel--pharma-dose-escalation-crm--param--allocation_rule--option--tanh_dose--help = Leur troisième critère{"\u202F"}: la dose dont l’étiquette atanh(2p₀ₖ − 1) est la plus proche de la dose que le modèle ajusté place à la cible.

# EN: Escalation restrictions
kernel--pharma-dose-escalation-crm--param--escalation_restrictions--label = Restrictions d’escalade

# EN: Safety rules on the doses given during the trial; the final recommendation is the model's either way.
kernel--pharma-dose-escalation-crm--param--escalation_restrictions--help = Règles de sécurité sur les doses administrées pendant l’essai{"\u202F"}; la recommandation finale est celle du modèle dans les deux cas.

# EN: No skipped dose, no escalation after a toxicity (dfcrm)
kernel--pharma-dose-escalation-crm--param--escalation_restrictions--option--no_skipping--label = Aucune dose sautée, pas d’escalade après une toxicité (dfcrm)

# EN: Cheung 2011, §3.5.1: the next dose is at most one level above the current one, and not above it right after a DLT.
kernel--pharma-dose-escalation-crm--param--escalation_restrictions--option--no_skipping--help = Cheung 2011, §3.5.1{"\u202F"}: la dose suivante est au plus d’un niveau au-dessus de la dose en cours, et jamais au-dessus juste après une DLT.

# EN: None (O'Quigley et al. 1990; Cheung & Chappell 2000)
kernel--pharma-dose-escalation-crm--param--escalation_restrictions--option--none--label = Aucune (O'Quigley et al. 1990{"\u202F"}; Cheung et Chappell 2000)

# EN: Every patient receives the model's dose.
kernel--pharma-dose-escalation-crm--param--escalation_restrictions--option--none--help = Chaque patient reçoit la dose du modèle.

# EN: Patients in the trial (N), treated one at a time
kernel--pharma-dose-escalation-crm--axis--participants--label = Patients de l’essai (N), traités un par un

# EN: The probability of correct selection depends on a whole scenario — a toxicity probability at every dose — not on one effect to shrink, and it is simulated; compare scenarios instead.
kernel--pharma-dose-escalation-crm--target--detectable_effect--reason = La probabilité de sélection correcte dépend d’un scénario entier — une probabilité de toxicité à chaque dose — et non d’un effet unique que l’on pourrait réduire, et elle est simulée{"\u202F"}; comparer plutôt des scénarios.

# EN: A dose-finding trial selects a dose; it does not estimate a quantity to an interval of a chosen width.
kernel--pharma-dose-escalation-crm--target--precision--reason = Un essai de recherche de dose sélectionne une dose{"\u202F"}; il n’estime pas une quantité avec un intervalle d’une largeur choisie.

# EN: Assurance requires a prior over scenarios; the assurance modifier is not admitted on this method: no source on disk averages the CRM's accuracy over one.
kernel--pharma-dose-escalation-crm--target--assurance--reason = L’assurance exige une loi a priori sur les scénarios{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne moyenne la précision de la CRM sur une telle loi.

# EN: Each patient is followed to the end of the toxicity window before the next is treated, so the trial's length is N windows; the time-to-event CRM method models staggered entry.
kernel--pharma-dose-escalation-crm--target--duration--reason = Chaque patient est suivi jusqu’à la fin de la fenêtre de toxicité avant que le suivant soit traité, si bien que l’essai dure N fenêtres{"\u202F"}; la CRM à temps d’événement (TITE-CRM) modélise les inclusions échelonnées.

# EN: True MTD: the dose level whose true DLT probability is closest to the target
kernel--pharma-dose-escalation-crm--derived--true_mtd = DMT vraie{"\u202F"}: le niveau de dose dont la probabilité vraie de DLT est la plus proche de la cible

# EN: True DLT probability at the true MTD
kernel--pharma-dose-escalation-crm--derived--true_mtd_toxicity = Probabilité vraie de DLT à la DMT vraie

# EN: Smallest trial Cheung's rule of thumb allows, N > 2/θ + 3(K − 2) (Cheung 2011, eq. 7.1)
kernel--pharma-dose-escalation-crm--derived--cheung_minimum_size = Plus petit essai admis par la règle empirique de Cheung, N > 2/θ + 3(K − 2) (Cheung 2011, éq. 7.1)

# EN:  ({r} enrolled after dropout inflation)
kernel--pharma-dose-escalation-crm--clause--recruited = {" "}({ $r } inclus après majoration pour les sorties d’étude)

# EN: the dose whose hyperbolic-tangent label is closest to the model's estimate of the MTD
kernel--pharma-dose-escalation-crm--clause--rule_tanh = la dose dont l’étiquette sur l’échelle de la tangente hyperbolique est la plus proche de l’estimation de la DMT par le modèle

# EN: the dose whose estimated DLT probability is closest to the target
kernel--pharma-dose-escalation-crm--clause--rule_probability = la dose dont la probabilité de DLT estimée est la plus proche de la cible

# EN: , never skipping a dose when escalating nor escalating straight after a toxicity
kernel--pharma-dose-escalation-crm--clause--restricted = , sans jamais sauter de dose à l’escalade ni escalader juste après une toxicité

# EN: an exponential prior on its parameter (O'Quigley, Pepe & Fisher 1990)
kernel--pharma-dose-escalation-crm--clause--prior_exponential = une loi a priori exponentielle sur son paramètre (O'Quigley, Pepe et Fisher 1990)

# EN: a normal prior of variance {v} on its log-parameter (Cheung 2011)
kernel--pharma-dose-escalation-crm--clause--prior_normal = une loi a priori normale de variance { $v } sur son log-paramètre (Cheung 2011)

# EN:  A 3+3 design without de-escalation at the same doses would declare it with probability {ter}% and treat {patients} patient{patients||s} on average (Dod & Shih 2001; Ruda, Vodi, Vazu & Zodovazozo 2017, §11.6).
kernel--pharma-dose-escalation-crm--clause--benchmark = {" "}Un schéma 3+3 sans désescalade aux mêmes doses la déclarerait avec une probabilité de { $ter }{"\u202F"}% et traiterait { $patients } { $patients ->
        [one] patient
       *[other] patients
    } en moyenne (Dod et Shih 2001{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo 2017, §11.6).

# EN: A continual reassessment method with {n} patient{n||s}{recruited}, treated one at a time at {k} dose level{k||s} from level {start}, each at {rule}{restrictions} — a one-parameter power model on the initial guesses {skeleton}, with {prior}, and a target DLT probability of {theta} — recommends the true maximum tolerated dose (level {mtd}) with probability {power}% when the true DLT probabilities are {truth}.{benchmark}
kernel--pharma-dose-escalation-crm--sentence = Une méthode de réévaluation continue avec { $n } { $n ->
        [one] patient
       *[other] patients
    }{ $recruited }, traités un par un sur { $k } { $k ->
        [one] niveau
       *[other] niveaux
    } de dose à partir du niveau { $start }, chacun à { $rule }{ $restrictions } — un modèle puissance à un paramètre sur les valeurs initiales { $skeleton }, avec { $prior }, et une probabilité de DLT visée de { $theta } — recommande la dose maximale tolérée vraie (niveau { $mtd }) avec une probabilité de { $power }{"\u202F"}% lorsque les probabilités vraies de DLT sont { $truth }.{ $benchmark }
