## methods.pharma.dose_finding: what the simulated dose-escalation trials share: the refusals of the scenario, of the prior and of the trial size, the rows of simulated selection, the exact 3+3 rows and the words for the probability of correct selection.

# EN: the prior variance of the model's log-parameter must lie in (0, 9]; got {v}
methods--pharma--dose_finding--refusal--prior_variance = la variance a priori du log-paramètre du modèle doit être strictement positive et au plus égale à 9{"\u202F"}; valeur reçue{"\u202F"}: { $v }

# EN: the target DLT probability must lie strictly between 0 and 1; got {theta}
methods--pharma--dose_finding--refusal--target_toxicity = la probabilité de DLT visée doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $theta }

# EN: {truth} true {truth|probability|probabilities} and {skeleton} initial guess{skeleton||es}; there must be one of each per dose, and at least two doses
methods--pharma--dose_finding--refusal--lengths = { $truth } { $truth ->
        [one] probabilité vraie
       *[other] probabilités vraies
    } et { $skeleton } { $skeleton ->
        [one] valeur initiale
       *[other] valeurs initiales
    }{"\u202F"}; il en faut une de chaque par dose, et au moins deux doses

# EN: {p} is not a probability
methods--pharma--dose_finding--refusal--true_toxicity = { $p } n’est pas une probabilité

# EN: the initial guesses must rise strictly from dose to dose and lie strictly between 0 and 1: the model's dose labels are made from them
methods--pharma--dose_finding--refusal--skeleton = les valeurs initiales doivent croître strictement d’une dose à la suivante et être strictement comprises entre 0 et 1{"\u202F"}: les étiquettes de dose du modèle en sont tirées

# EN: the starting dose level {start} is not one of the {k} dose{k||s}
methods--pharma--dose_finding--refusal--start_dose = le niveau de dose initial { $start } ne fait pas partie des { $k } { $k ->
        [one] dose
       *[other] doses
    }

# EN: doses {a} and {b} are equally close to the target {theta}, so the scenario has no single true maximum tolerated dose and the probability of selecting it is undefined; move one of their toxicity probabilities
methods--pharma--dose_finding--refusal--tied-mtd = les doses { $a } et { $b } sont aussi proches l’une que l’autre de la cible { $theta }{"\u202F"}: le scénario n’a donc pas de dose maximale tolérée vraie unique et la probabilité de la sélectionner n’est pas définie{"\u202F"}; modifier la probabilité de toxicité de l’une d’elles

# EN: the simulation runs trials of up to {max} patient{max||s}; a dose-finding trial larger than that is not what the method is for, and a target probability of correct selection that needs more is not reached by {max} (lower the target, or look at the scenario: a true MTD the skeleton or the prior rules out is found slowly or never)
methods--pharma--dose_finding--refusal--participants_cap = la simulation porte sur des essais d’au plus { $max } { $max ->
        [one] patient
       *[other] patients
    }{"\u202F"}; un essai de recherche de dose plus grand sort du cadre de la méthode, et une probabilité de sélection correcte visée qui en demande davantage n’est pas atteinte avec { $max } { $max ->
        [one] patient
       *[other] patients
    } (abaisser la cible, ou revoir le scénario{"\u202F"}: une DMT vraie que la courbe initiale ou la loi a priori exclut n’est trouvée que lentement, voire jamais)

# EN: at least one patient is required
methods--pharma--dose_finding--refusal--participants = il faut au moins un patient

# EN: Probability that the trial selects dose level {level} (simulated)
methods--pharma--dose_finding--derived--selected_dose = Probabilité que l’essai sélectionne le niveau de dose { $level } (simulée)

# EN: Expected number of patients treated at dose level {level} (simulated)
methods--pharma--dose_finding--derived--patients_dose = Nombre attendu de patients traités au niveau de dose { $level } (simulé)

# EN: Expected number of DLTs at dose level {level} (simulated)
methods--pharma--dose_finding--derived--dlts_dose = Nombre attendu de DLT au niveau de dose { $level } (simulé)

# EN: Expected number of DLTs in the trial (simulated)
methods--pharma--dose_finding--derived--expected_dlts = Nombre attendu de DLT dans l’essai (simulé)

# EN: Expected number of patients treated above the true MTD (simulated)
methods--pharma--dose_finding--derived--patients_above_mtd = Nombre attendu de patients traités au-dessus de la DMT vraie (simulé)

# EN: Probability that the trial selects a dose above the true MTD (simulated)
methods--pharma--dose_finding--derived--selected_above_mtd = Probabilité que l’essai sélectionne une dose au-dessus de la DMT vraie (simulée)

# EN: 3+3 without de-escalation at the same doses: probability it declares the true MTD (exact; Dod & Shih 2001, Ruda §11.6.1)
methods--pharma--dose_finding--derived--ter_correct_selection = 3+3 sans désescalade aux mêmes doses{"\u202F"}: probabilité de déclarer la DMT vraie (exacte{"\u202F"}; Dod et Shih 2001, Ruda §11.6.1)

# EN: 3+3 without de-escalation: expected number of patients
methods--pharma--dose_finding--derived--ter_expected_patients = 3+3 sans désescalade{"\u202F"}: nombre attendu de patients

# EN: 3+3 without de-escalation: expected number of DLTs
methods--pharma--dose_finding--derived--ter_expected_dlts = 3+3 sans désescalade{"\u202F"}: nombre attendu de DLT

# EN: 3+3 with de-escalation (strict rule): probability it declares the true MTD (exact; Dod & Shih 2001, Ruda §11.6.2)
methods--pharma--dose_finding--derived--ster_correct_selection = 3+3 avec désescalade (règle stricte){"\u202F"}: probabilité de déclarer la DMT vraie (exacte{"\u202F"}; Dod et Shih 2001, Ruda §11.6.2)

# EN: 3+3 with de-escalation: expected number of patients
methods--pharma--dose_finding--derived--ster_expected_patients = 3+3 avec désescalade{"\u202F"}: nombre attendu de patients

# EN: 3+3 with de-escalation: expected number of DLTs
methods--pharma--dose_finding--derived--ster_expected_dlts = 3+3 avec désescalade{"\u202F"}: nombre attendu de DLT

# EN: Probability of correct selection
methods--pharma--dose_finding--power--label = Probabilité de sélection correcte

# EN: the probability of correct selection
methods--pharma--dose_finding--power--phrase = la probabilité de sélection correcte
