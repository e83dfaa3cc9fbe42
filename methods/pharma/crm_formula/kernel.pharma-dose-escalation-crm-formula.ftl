## kernel.pharma-dose-escalation-crm-formula: a phase I trial run by a calibrated Bayesian CRM sized by Cheung's closed-form accuracy: its description, schema, refusals, warnings, derived rows, clauses and sentence.

# EN: Dose escalation by the CRM: Cheung's accuracy formula
kernel--pharma-dose-escalation-crm-formula--title = Escalade de dose par la CRM{"\u202F"}: formule de précision de Cheung

# EN: Sizes a phase I trial run by a calibrated Bayesian continual reassessment method from Cheung's (2013) closed-form approximation of its accuracy — the probability of selecting the maximum tolerated dose — given the target toxicity, the number of doses and the odds ratio of toxicity between adjacent doses, as PASS computes it.
kernel--pharma-dose-escalation-crm-formula--summary = Dimensionne un essai de phase I conduit par une méthode bayésienne de réévaluation continue calibrée d’après l’approximation explicite de sa précision par Cheung (2013) — la probabilité de sélectionner la dose maximale tolérée —, en fonction de la toxicité visée, du nombre de doses et du rapport de cotes de toxicité entre doses adjacentes, comme le calcule PASS.

# EN: CRM | continual reassessment method | Cheung 2013 | accuracy | dose finding | dose escalation | phase I | maximum tolerated dose
kernel--pharma-dose-escalation-crm-formula--synonyms = CRM | méthode de réévaluation continue | Cheung 2013 | précision | recherche de dose | escalade de dose | phase I | dose maximale tolérée

# EN: Target DLT probability (T)
kernel--pharma-dose-escalation-crm-formula--param--target_toxicity--label = Probabilité de DLT visée (T)

# EN: The dose-limiting toxicity probability that defines the maximum tolerated dose. Cheung calibrated the formula for 0.1 to 0.3.
kernel--pharma-dose-escalation-crm-formula--param--target_toxicity--help = La probabilité de toxicité dose-limitante qui définit la dose maximale tolérée. Cheung a calibré la formule entre 0,1 et 0,3.

# EN: the formula's calibrated range
kernel--pharma-dose-escalation-crm-formula--param--target_toxicity--typical = le domaine de calibration de la formule

# EN: Number of doses (K)
kernel--pharma-dose-escalation-crm-formula--param--doses--label = Nombre de doses (K)

# EN: How many dose levels the trial may give. Cheung calibrated the formula for 4 to 8.
kernel--pharma-dose-escalation-crm-formula--param--doses--help = Le nombre de niveaux de dose que l’essai peut administrer. Cheung a calibré la formule de 4 à 8 doses.

# EN: the formula's calibrated range
kernel--pharma-dose-escalation-crm-formula--param--doses--typical = le domaine de calibration de la formule

# EN: Odds ratio of toxicity between adjacent doses (OR)
kernel--pharma-dose-escalation-crm-formula--param--odds_ratio--label = Rapport de cotes de toxicité entre doses adjacentes (OR)

# EN: How steeply toxicity rises: the odds of a DLT at each dose are this many times those at the dose below, so the MTD's neighbours have DLT probabilities T/(T + OR − T·OR) and T·OR/(1 − T + T·OR). A larger ratio separates the doses and makes the MTD easier to find. Cheung calibrated the formula for 1.25 to 2.5.
kernel--pharma-dose-escalation-crm-formula--param--odds_ratio--help = La raideur de la montée de la toxicité{"\u202F"}: la cote d’une DLT à chaque dose vaut ce nombre de fois celle de la dose inférieure, si bien que les voisines de la DMT ont des probabilités de DLT T/(T + OR − T·OR) et T·OR/(1 − T + T·OR). Un rapport plus grand sépare les doses et rend la DMT plus facile à trouver. Cheung a calibré la formule entre 1,25 et 2,5.

# EN: the formula's calibrated range
kernel--pharma-dose-escalation-crm-formula--param--odds_ratio--typical = le domaine de calibration de la formule

# EN: Continuity correction
kernel--pharma-dose-escalation-crm-formula--param--continuity_correction--label = Correction de continuité

# EN: Cheung (2013) uses c = 1/(2N) in all his calculations, and PASS applies it by default.
kernel--pharma-dose-escalation-crm-formula--param--continuity_correction--help = Cheung (2013) utilise c = 1/(2N) dans tous ses calculs, et PASS l’applique par défaut.

# EN: Applied (c = 1/(2N))
kernel--pharma-dose-escalation-crm-formula--param--continuity_correction--option--with--label = Appliquée (c = 1/(2N))

# EN: Cheung's and PASS's default.
kernel--pharma-dose-escalation-crm-formula--param--continuity_correction--option--with--help = Le choix par défaut de Cheung et de PASS.

# EN: Not applied (c = 0)
kernel--pharma-dose-escalation-crm-formula--param--continuity_correction--option--without--label = Non appliquée (c = 0)

# EN: The formula without it.
kernel--pharma-dose-escalation-crm-formula--param--continuity_correction--option--without--help = La formule sans correction.

# EN: Patients in the trial (N)
kernel--pharma-dose-escalation-crm-formula--axis--participants--label = Patients de l’essai (N)

# EN: Cheung's regression is not monotone in the odds ratio everywhere (it turns down again at steep curves for a low target), so the smallest odds ratio a trial can resolve is not well defined by it.
kernel--pharma-dose-escalation-crm-formula--target--detectable_effect--reason = La régression de Cheung n’est pas partout monotone en fonction du rapport de cotes (elle redescend pour des courbes raides lorsque la cible est basse){"\u202F"}: le plus petit rapport de cotes qu’un essai peut distinguer n’est donc pas bien défini par elle.

# EN: A dose-finding trial selects a dose; it does not estimate a quantity to an interval of a chosen width.
kernel--pharma-dose-escalation-crm-formula--target--precision--reason = Un essai de recherche de dose sélectionne une dose{"\u202F"}; il n’estime pas une quantité avec un intervalle d’une largeur choisie.

# EN: Assurance requires a prior distribution; the assurance modifier is not admitted on this method: Cheung's formula is stated for one configuration.
kernel--pharma-dose-escalation-crm-formula--target--assurance--reason = L’assurance exige une distribution a priori{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: la formule de Cheung est énoncée pour une seule configuration.

# EN: The formula has no time axis: it counts patients, each followed through the toxicity window.
kernel--pharma-dose-escalation-crm-formula--target--duration--reason = La formule n’a pas d’axe temporel{"\u202F"}: elle compte des patients, chacun suivi sur toute la fenêtre de toxicité.

# EN: the target DLT probability must lie strictly between 0 and 1; got {t}
kernel--pharma-dose-escalation-crm-formula--refusal--target_toxicity = la probabilité de DLT visée doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $t }

# EN: at least two doses are needed to select among
kernel--pharma-dose-escalation-crm-formula--refusal--doses = il faut au moins deux doses pour pouvoir choisir

# EN: the odds ratio of toxicity between adjacent doses must exceed 1 — the doses must differ — and be finite; got {r}
kernel--pharma-dose-escalation-crm-formula--refusal--odds_ratio = le rapport de cotes de toxicité entre doses adjacentes doit dépasser 1 — les doses doivent différer — et être fini{"\u202F"}; valeur reçue{"\u202F"}: { $r }

# EN: the formula is evaluated up to {cap} patient{cap||s}, far beyond the 9 to 60 at which its author validated it; a target accuracy it does not reach by then is out of its reach (asked at {n})
kernel--pharma-dose-escalation-crm-formula--refusal--participants = la formule est évaluée jusqu’à { $cap } { $cap ->
        [one] patient
       *[other] patients
    }, bien au-delà des 9 à 60 patients pour lesquels son auteur l’a validée{"\u202F"}; une précision visée qu’elle n’atteint pas d’ici là est hors de sa portée (demandé{"\u202F"}: { $n })

# EN: the formula is evaluated up to {cap} patient{cap||s}, far beyond the 9 to 60 at which its author validated it
kernel--pharma-dose-escalation-crm-formula--ceiling--participants = la formule est évaluée jusqu’à { $cap } { $cap ->
        [one] patient
       *[other] patients
    }, bien au-delà des 9 à 60 patients pour lesquels son auteur l’a validée

# EN: {value} is outside the range {lo} to {hi} over which Cheung fitted the formula to simulated trials; the accuracy there is an extrapolation — simulate the design (the simulated CRM method) before relying on it
kernel--pharma-dose-escalation-crm-formula--warning--outside_calibration = { $value } sort du domaine de { $lo } à { $hi } sur lequel Cheung a ajusté la formule à des essais simulés{"\u202F"}; la précision y est extrapolée — simuler le plan (la CRM simulée) avant de s’y fier

# EN: DLT probability one dose below the MTD, T/(T + OR − T·OR)
kernel--pharma-dose-escalation-crm-formula--derived--toxicity_below = Probabilité de DLT une dose sous la DMT, T/(T + OR − T·OR)

# EN: DLT probability one dose above the MTD, T·OR/(1 − T + T·OR)
kernel--pharma-dose-escalation-crm-formula--derived--toxicity_above = Probabilité de DLT une dose au-dessus de la DMT, T·OR/(1 − T + T·OR)

# EN: Accuracy of the nonparametric optimal benchmark at this size, B(N, T, K, OR)
kernel--pharma-dose-escalation-crm-formula--derived--benchmark_accuracy = Précision de la référence optimale non paramétrique à cet effectif, B(N, T, K, OR)

# EN:  ({r} enrolled after dropout inflation)
kernel--pharma-dose-escalation-crm-formula--clause--recruited = {" "}({ $r } inclus après majoration pour les sorties d’étude)

# EN: without
kernel--pharma-dose-escalation-crm-formula--clause--uncorrected = sans

# EN: with
kernel--pharma-dose-escalation-crm-formula--clause--corrected = avec

# EN: A continual reassessment method with {n} patient{n||s}{recruited} selects the maximum tolerated dose among {k} dose level{k||s} with an estimated probability of {power}% (its accuracy) when the target DLT probability is {t} and the odds of toxicity rise by a factor of {or} from each dose to the next, by Cheung's (2013) closed-form approximation {correction} continuity correction, as PASS computes it.
kernel--pharma-dose-escalation-crm-formula--sentence = Une méthode de réévaluation continue avec { $n } { $n ->
        [one] patient
       *[other] patients
    }{ $recruited } sélectionne la dose maximale tolérée parmi { $k } { $k ->
        [one] niveau
       *[other] niveaux
    } de dose avec une probabilité estimée de { $power }{"\u202F"}% (sa précision) lorsque la probabilité de DLT visée est { $t } et que la cote de toxicité est multipliée par { $or } d’une dose à la suivante, selon l’approximation explicite de Cheung (2013) { $correction } correction de continuité, comme le calcule PASS.
