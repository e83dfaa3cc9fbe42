## kernel.pharma-dose-escalation-boin: a phase I dose-escalation trial run by the Bayesian optimal interval design and simulated: its description, schema, refusals, rows, clauses and sentence.

# EN: Dose escalation by the Bayesian optimal interval (BOIN) design, simulated
kernel--pharma-dose-escalation-boin--title = Escalade de dose par le plan bayésien à intervalle optimal (BOIN), simulée

# EN: Sizes a phase I dose-finding trial run by the BOIN design — escalate, stay or de-escalate by comparing the toxicity rate observed at the current dose with two fixed boundaries, eliminate overly toxic doses, and select the MTD by isotonic regression — by its probability of selecting the true maximum tolerated dose in a scenario, estimated by simulating the trial. Prints the boundaries and the 3+3 design's exact characteristics at the same doses.
kernel--pharma-dose-escalation-boin--summary = Dimensionne un essai de phase I de recherche de dose conduit par le plan BOIN — escalader, rester ou désescalader en comparant le taux de toxicité observé à la dose en cours à deux bornes fixes, éliminer les doses trop toxiques, et sélectionner la DMT par régression isotonique — d’après sa probabilité de sélectionner la dose maximale tolérée vraie d’un scénario, estimée en simulant l’essai. Donne les bornes et les caractéristiques exactes du schéma 3+3 aux mêmes doses.

# EN: BOIN | Bayesian optimal interval | interval design | dose finding | dose escalation | phase I | maximum tolerated dose | MTD | 3+3
kernel--pharma-dose-escalation-boin--synonyms = BOIN | intervalle optimal bayésien | plan à intervalle | recherche de dose | escalade de dose | phase I | dose maximale tolérée | DMT | MTD | 3+3

# EN: Target probability of correct selection
kernel--pharma-dose-escalation-boin--param--power_target--label = Probabilité de sélection correcte visée

# EN: The probability of selecting the true MTD the trial is sized to reach: the sample size is the smallest number of patients whose simulated probability of correct selection meets it. Used when solving for the sample size; ignored when solving for the probability itself.
kernel--pharma-dose-escalation-boin--param--power_target--help = La probabilité de sélectionner la DMT vraie que l’essai doit atteindre{"\u202F"}: la taille d’échantillon est le plus petit nombre de patients dont la probabilité simulée de sélection correcte l’atteint. Utilisée pour calculer la taille d’échantillon{"\u202F"}; ignorée lorsque l’on calcule la probabilité elle-même.

# EN: PCS target (probability of correct selection)
kernel--pharma-dose-escalation-boin--param--power_target--expert = PCS visée (probabilité de sélection correcte)

# EN: demanding for a dose-finding trial: in Cheung's Table 8.6 (2011) the bortezomib design selects the true MTD in 58% to 68% of trials at 20 patients
kernel--pharma-dose-escalation-boin--param--power_target--typical = exigeant pour un essai de recherche de dose{"\u202F"}: dans la table 8.6 de Cheung (2011), le plan bortézomib sélectionne la DMT vraie dans 58{"\u202F"}% à 68{"\u202F"}% des essais à 20 patients

# EN: Target DLT probability (φ)
kernel--pharma-dose-escalation-boin--param--target_toxicity--label = Probabilité de DLT visée (φ)

# EN: The probability of a dose-limiting toxicity that defines the maximum tolerated dose; the trial looks for the dose whose true probability is closest to it.
kernel--pharma-dose-escalation-boin--param--target_toxicity--help = La probabilité de toxicité dose-limitante qui définit la dose maximale tolérée{"\u202F"}; l’essai cherche la dose dont la probabilité vraie en est la plus proche.

# EN: 0.20 to 0.30 in most oncology trials
kernel--pharma-dose-escalation-boin--param--target_toxicity--typical = de 0,20 à 0,30 dans la plupart des essais en cancérologie

# EN: Number of doses (K)
kernel--pharma-dose-escalation-boin--param--doses--label = Nombre de doses (K)

# EN: How many dose levels the trial may give, lowest first.
kernel--pharma-dose-escalation-boin--param--doses--help = Le nombre de niveaux de dose que l’essai peut administrer, du plus faible au plus fort.

# EN: True DLT probability at each dose (the scenario)
kernel--pharma-dose-escalation-boin--param--true_toxicity--label = Probabilité vraie de DLT à chaque dose (le scénario)

# EN: The scenario the design is judged in: what the toxicity probabilities really are, dose by dose. The true MTD is the dose whose probability is closest to the target. Run the calculation under several scenarios, as Zov & Yuan's Table 4 and Yuan et al.'s Table 3 do.
kernel--pharma-dose-escalation-boin--param--true_toxicity--help = Le scénario dans lequel le plan est jugé{"\u202F"}: les probabilités de toxicité réelles, dose par dose. La DMT vraie est la dose dont la probabilité est la plus proche de la cible. Refaire le calcul sous plusieurs scénarios, comme le font la table 4 de Zov et Yuan et la table 3 de Yuan et al.

# EN: Dose {i}
kernel--pharma-dose-escalation-boin--param--true_toxicity--element = Dose {"{"}i{"}"}

# EN: Cohort size
kernel--pharma-dose-escalation-boin--param--cohort_size--label = Taille de cohorte

# EN: Patients treated together before each decision; 3 is usual, and 1 treats patients one at a time.
kernel--pharma-dose-escalation-boin--param--cohort_size--help = Les patients traités ensemble avant chaque décision{"\u202F"}; 3 est l’usage, et 1 traite les patients un par un.

# EN: Starting dose level
kernel--pharma-dose-escalation-boin--param--start_dose--label = Niveau de dose initial

# EN: The dose the first cohort receives; the lowest by default (Yuan et al. 2016, step 1).
kernel--pharma-dose-escalation-boin--param--start_dose--help = La dose que reçoit la première cohorte{"\u202F"}; la plus faible par défaut (Yuan et al. 2016, étape 1).

# EN: Highest subtherapeutic DLT probability, as a multiple of the target (φ₁/φ)
kernel--pharma-dose-escalation-boin--param--subtherapeutic_ratio--label = Plus forte probabilité de DLT infrathérapeutique, en multiple de la cible (φ₁/φ)

# EN: Below φ₁ a dose is taken to be under the MTD and should be escalated from. Zov & Yuan recommend 0.5 to 0.7 and use 0.6 by default.
kernel--pharma-dose-escalation-boin--param--subtherapeutic_ratio--help = En dessous de φ₁, une dose est tenue pour inférieure à la DMT et l’on doit escalader. Zov et Yuan recommandent 0,5 à 0,7 et retiennent 0,6 par défaut.

# EN: Zov & Yuan's recommended range
kernel--pharma-dose-escalation-boin--param--subtherapeutic_ratio--typical = l’intervalle recommandé par Zov et Yuan

# EN: Lowest overly toxic DLT probability, as a multiple of the target (φ₂/φ)
kernel--pharma-dose-escalation-boin--param--overly_toxic_ratio--label = Plus faible probabilité de DLT excessivement toxique, en multiple de la cible (φ₂/φ)

# EN: Above φ₂ a dose is taken to be over the MTD and should be de-escalated from. Zov & Yuan recommend 1.3 to 1.5 and use 1.4 by default; Yuan et al.'s tighter de-escalation uses 1.2.
kernel--pharma-dose-escalation-boin--param--overly_toxic_ratio--help = Au-dessus de φ₂, une dose est tenue pour supérieure à la DMT et l’on doit désescalader. Zov et Yuan recommandent 1,3 à 1,5 et retiennent 1,4 par défaut{"\u202F"}; la désescalade plus stricte de Yuan et al. retient 1,2.

# EN: 1.4 by default
kernel--pharma-dose-escalation-boin--param--overly_toxic_ratio--typical = 1,4 par défaut

# EN: Elimination cutoff
kernel--pharma-dose-escalation-boin--param--elimination_cutoff--label = Seuil d’élimination

# EN: A dose with at least three patients is eliminated, with every dose above it, when the posterior probability that its DLT probability exceeds the target (uniform prior) is above this; the trial stops if the lowest dose is eliminated.
kernel--pharma-dose-escalation-boin--param--elimination_cutoff--help = Une dose comptant au moins trois patients est éliminée, avec toutes les doses supérieures, lorsque la probabilité a posteriori que sa probabilité de DLT dépasse la cible (loi a priori uniforme) est supérieure à ce seuil{"\u202F"}; l’essai s’arrête si la dose la plus faible est éliminée.

# EN: Maximum number of patients (N)
kernel--pharma-dose-escalation-boin--axis--participants--label = Nombre maximal de patients (N)

# EN: The probability of correct selection depends on a whole scenario — a toxicity probability at every dose — not on one effect to shrink, and it is simulated; compare scenarios instead.
kernel--pharma-dose-escalation-boin--target--detectable_effect--reason = La probabilité de sélection correcte dépend d’un scénario entier — une probabilité de toxicité à chaque dose — et non d’un effet unique que l’on pourrait réduire, et elle est simulée{"\u202F"}; comparer plutôt des scénarios.

# EN: A dose-finding trial selects a dose; it does not estimate a quantity to an interval of a chosen width.
kernel--pharma-dose-escalation-boin--target--precision--reason = Un essai de recherche de dose sélectionne une dose{"\u202F"}; il n’estime pas une quantité avec un intervalle d’une largeur choisie.

# EN: Assurance requires a prior over scenarios; the assurance modifier is not admitted on this method: Zov & Yuan's randomly generated scenarios are a different calculation, not on this form.
kernel--pharma-dose-escalation-boin--target--assurance--reason = L’assurance exige une loi a priori sur les scénarios{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: les scénarios tirés au hasard de Zov et Yuan relèvent d’un autre calcul, absent de ce formulaire.

# EN: The design counts patients and cohorts; calendar time is not modelled.
kernel--pharma-dose-escalation-boin--target--duration--reason = Le plan compte des patients et des cohortes{"\u202F"}; le temps calendaire n’est pas modélisé.

# EN: at least two doses are needed to select among
kernel--pharma-dose-escalation-boin--refusal--doses = il faut au moins deux doses pour pouvoir choisir

# EN: {p} is not a probability
kernel--pharma-dose-escalation-boin--refusal--true_toxicity = { $p } n’est pas une probabilité

# EN: the target DLT probability must lie strictly between 0 and 1; got {phi}
kernel--pharma-dose-escalation-boin--refusal--target_toxicity = la probabilité de DLT visée doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $phi }

# EN: the subtherapeutic limit must lie between 0 and 0.9 times the target, so that it is distinguishable from it; got {r}
kernel--pharma-dose-escalation-boin--refusal--subtherapeutic_ratio = la limite infrathérapeutique doit être comprise entre 0 et 0,9 fois la cible, pour s’en distinguer{"\u202F"}; valeur reçue{"\u202F"}: { $r }

# EN: the overly toxic limit must be at least 1.1 times the target and below a probability of 1; got {r} times {phi}
kernel--pharma-dose-escalation-boin--refusal--overly_toxic_ratio = la limite de toxicité excessive doit valoir au moins 1,1 fois la cible et rester inférieure à une probabilité de 1{"\u202F"}; valeur reçue{"\u202F"}: { $r } fois { $phi }

# EN: the elimination cutoff is a posterior probability between 0.5 and 1; got {c}
kernel--pharma-dose-escalation-boin--refusal--elimination_cutoff = le seuil d’élimination est une probabilité a posteriori comprise entre 0,5 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $c }

# EN: a cohort holds from 1 to 12 patients; got {c}
kernel--pharma-dose-escalation-boin--refusal--cohort_size = une cohorte compte de 1 à 12 patients{"\u202F"}; valeur reçue{"\u202F"}: { $c }

# EN: the starting dose level {start} is not one of the {k} dose{k||s}
kernel--pharma-dose-escalation-boin--refusal--start_dose = le niveau de dose initial { $start } ne fait pas partie des { $k } { $k ->
        [one] dose
       *[other] doses
    }

# EN: the simulation runs trials of up to {max} patient{max||s}; a dose-finding trial larger than that is not what the design is for, and a target probability of correct selection that needs more is not reached by {max}
kernel--pharma-dose-escalation-boin--refusal--participants_cap = la simulation porte sur des essais d’au plus { $max } { $max ->
        [one] patient
       *[other] patients
    }{"\u202F"}; un essai de recherche de dose plus grand sort du cadre du plan, et une probabilité de sélection correcte visée qui en demande davantage n’est pas atteinte avec { $max } { $max ->
        [one] patient
       *[other] patients
    }

# EN: at least one patient is required
kernel--pharma-dose-escalation-boin--refusal--participants = il faut au moins un patient

# EN: Probability that the trial selects no dose, its lowest dose eliminated as overly toxic — stopped early, or at the end (simulated)
kernel--pharma-dose-escalation-boin--derived--no_dose_selected = Probabilité que l’essai ne sélectionne aucune dose, sa dose la plus faible éliminée comme trop toxique — arrêt précoce ou en fin d’essai (simulée)

# EN: Expected number of patients treated (simulated; a trial that stops early treats fewer than the maximum)
kernel--pharma-dose-escalation-boin--derived--expected_patients = Nombre attendu de patients traités (simulé{"\u202F"}; un essai arrêté tôt en traite moins que le maximum)

# EN: Probability of more DLTs than the target times the maximum number of patients — Zov & Yuan's risk of high toxicity (simulated)
kernel--pharma-dose-escalation-boin--derived--high_toxicity_risk = Probabilité d’observer plus de DLT que la cible multipliée par le nombre maximal de patients — le risque de toxicité élevée de Zov et Yuan (simulée)

# EN: Probability that fewer patients are treated at the true MTD than the maximum number spread evenly over the doses — Zov & Yuan's risk of poor allocation (simulated)
kernel--pharma-dose-escalation-boin--derived--poor_allocation_risk = Probabilité que la DMT vraie reçoive moins de patients que le nombre maximal réparti également entre les doses — le risque de mauvaise allocation de Zov et Yuan (simulée)

# EN: Escalation boundary λe: escalate when the DLT rate at the current dose is at most this
kernel--pharma-dose-escalation-boin--derived--escalation_boundary = Borne d’escalade λe{"\u202F"}: escalader lorsque le taux de DLT à la dose en cours lui est inférieur ou égal

# EN: De-escalation boundary λd: de-escalate when the DLT rate at the current dose is at least this
kernel--pharma-dose-escalation-boin--derived--deescalation_boundary = Borne de désescalade λd{"\u202F"}: désescalader lorsque le taux de DLT à la dose en cours lui est supérieur ou égal

# EN: True MTD: the dose level whose true DLT probability is closest to the target
kernel--pharma-dose-escalation-boin--derived--true_mtd = DMT vraie{"\u202F"}: le niveau de dose dont la probabilité vraie de DLT est la plus proche de la cible

# EN: True DLT probability at the true MTD
kernel--pharma-dose-escalation-boin--derived--true_mtd_toxicity = Probabilité vraie de DLT à la DMT vraie

# EN:  ({r} enrolled after dropout inflation)
kernel--pharma-dose-escalation-boin--clause--recruited = {" "}({ $r } inclus après majoration pour les sorties d’étude)

# EN:  A 3+3 design with de-escalation at the same doses would declare it with probability {ster}% and treat {patients} patient{patients||s} on average (Dod & Shih 2001; Ruda, Vodi, Vazu & Zodovazozo 2017, §11.6).
kernel--pharma-dose-escalation-boin--clause--benchmark = {" "}Un schéma 3+3 avec désescalade aux mêmes doses la déclarerait avec une probabilité de { $ster }{"\u202F"}% et traiterait { $patients } { $patients ->
        [one] patient
       *[other] patients
    } en moyenne (Dod et Shih 2001{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo 2017, §11.6).

# EN: A Bayesian optimal interval design (Zov & Yuan 2015) with a maximum of {n} patient{n||s}{recruited} in cohorts of {cohort}, starting at dose level {start} of {k}, escalating when the DLT rate observed at the current dose is at most {le} and de-escalating when it is at least {ld} (target DLT probability {phi}), eliminating a dose whose posterior probability of exceeding the target is above {cutoff}, and selecting the MTD by isotonic regression, selects the true maximum tolerated dose (level {mtd}) with probability {power}% when the true DLT probabilities are {truth}.{benchmark}
kernel--pharma-dose-escalation-boin--sentence = Un plan bayésien à intervalle optimal (Zov et Yuan 2015) d’au plus { $n } { $n ->
        [one] patient
       *[other] patients
    }{ $recruited } en cohortes de { $cohort }, commençant au niveau de dose { $start } sur { $k }, escaladant lorsque le taux de DLT observé à la dose en cours est au plus de { $le } et désescaladant lorsqu’il est au moins de { $ld } (probabilité de DLT visée { $phi }), éliminant une dose dont la probabilité a posteriori de dépasser la cible est supérieure à { $cutoff }, et sélectionnant la DMT par régression isotonique, sélectionne la dose maximale tolérée vraie (niveau { $mtd }) avec une probabilité de { $power }{"\u202F"}% lorsque les probabilités vraies de DLT sont { $truth }.{ $benchmark }
