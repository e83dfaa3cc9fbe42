## navigator.question: the prompts, help texts and options of the questions of the routing table.

# EN: What does your primary outcome look like?
navigator--question--outcome--prompt = À quoi ressemble votre critère de jugement principal{"\u202F"}?

# EN: The kind of number each participant contributes. This picks the family of methods.
navigator--question--outcome--help = Le type de valeur qu’apporte chaque participant. Ce choix détermine la famille de méthodes.

# EN: A measurement
navigator--question--outcome--option--measurement--label = Une mesure

# EN: A number such as blood pressure, a score, a concentration, a weight — compared on its mean.
navigator--question--outcome--option--measurement--detail = Un nombre tel qu’une pression artérielle, un score, une concentration, un poids — comparé sur sa moyenne.

# EN: A yes/no event
navigator--question--outcome--option--binary--label = Un événement oui/non

# EN: Responded or not, died or not, infected or not — compared as a proportion.
navigator--question--outcome--option--binary--detail = Répondeur ou non, décédé ou non, infecté ou non — comparé sous forme de proportion.

# EN: The time until an event
navigator--question--outcome--option--time_to_event--label = Le délai jusqu’à un événement

# EN: Survival, time to relapse, time to recovery — with participants still event-free when follow-up ends.
navigator--question--outcome--option--time_to_event--detail = Survie, délai jusqu’à la rechute, délai jusqu’à la guérison — avec des participants encore indemnes de l’événement à la fin du suivi.

# EN: A count or a rate
navigator--question--outcome--option--count_rate--label = Un nombre d’événements ou un taux

# EN: Exacerbations per year, falls per resident-month, events over a period of follow-up.
navigator--question--outcome--option--count_rate--detail = Exacerbations par an, chutes par mois-résident, événements survenus sur une période de suivi.

# EN: An ordered category
navigator--question--outcome--option--ordinal--label = Une catégorie ordonnée

# EN: A modified Rankin score, an NYHA class, a Likert item — categories with an order but no distance.
navigator--question--outcome--option--ordinal--detail = Un score de Rankin modifié, une classe NYHA, un item de Likert — des catégories ordonnées, sans distance entre elles.

# EN: A category without order
navigator--question--outcome--option--categorical--label = Une catégorie non ordonnée

# EN: A blood group, a cause, a type — or a whole frequency table compared with a reference.
navigator--question--outcome--option--categorical--detail = Un groupe sanguin, une cause, un type — ou tout un tableau de fréquences comparé à une référence.

# EN: The accuracy of a diagnostic test
navigator--question--outcome--option--accuracy--label = Les performances d’un test diagnostique

# EN: Sensitivity, specificity, an area under a ROC curve, a likelihood ratio.
navigator--question--outcome--option--accuracy--detail = Sensibilité, spécificité, aire sous une courbe ROC, rapport de vraisemblance.

# EN: A correlation between two measurements
navigator--question--outcome--option--correlation--label = Une corrélation entre deux mesures

# EN: Pearson's, Spearman's or Kendall's correlation, alone or compared.
navigator--question--outcome--option--correlation--detail = Le coefficient de Pearson, de Spearman ou de Kendall, seul ou comparé.

# EN: Agreement or reliability
navigator--question--outcome--option--agreement--label = L’accord ou la fiabilité

# EN: Between raters (kappa, ICC), between measurement methods (Bland–Altman), within a scale (Cronbach's alpha).
navigator--question--outcome--option--agreement--detail = Entre évaluateurs (kappa, CCI), entre méthodes de mesure (Bland–Altman), au sein d’une échelle (alpha de Cronbach).

# EN: The variability of a measurement
navigator--question--outcome--option--variability--label = La variabilité d’une mesure

# EN: A variance or standard deviation, a reference interval, a coefficient of variation, a capability index.
navigator--question--outcome--option--variability--detail = Une variance ou un écart-type, un intervalle de référence, un coefficient de variation, un indice de capabilité.

# EN: How will you compare?
navigator--question--comparison--prompt = Comment comparerez-vous{"\u202F"}?

# EN: The structure of the design. This picks the method within the family.
navigator--question--comparison--help = La structure du plan. Ce choix détermine la méthode au sein de la famille.

# EN: One group against a known value
navigator--question--comparison--option--one_group--label = Un groupe face à une valeur connue

# EN: A single sample compared with a reference or historical value, or estimated on its own.
navigator--question--comparison--option--one_group--detail = Un échantillon unique comparé à une valeur de référence ou historique, ou estimé pour lui-même.

# EN: Two groups in parallel
navigator--question--comparison--option--two_parallel--label = Deux groupes en parallèle

# EN: Each participant in one arm, randomised or not.
navigator--question--comparison--option--two_parallel--detail = Chaque participant dans un seul bras, randomisé ou non.

# EN: The same participants measured twice, or crossed over
navigator--question--comparison--option--paired--label = Les mêmes participants mesurés deux fois, ou en plan croisé

# EN: Before and after, two methods on each participant, a 2×2 crossover.
navigator--question--comparison--option--paired--detail = Avant et après, deux méthodes chez chaque participant, un essai croisé 2×2.

# EN: More than two groups or doses
navigator--question--comparison--option--several_groups--label = Plus de deux groupes ou doses

# EN: Three or more arms compared together, against a control, or along a dose scale.
navigator--question--comparison--option--several_groups--detail = Trois bras ou plus comparés ensemble, à un groupe contrôle, ou le long d’une échelle de doses.

# EN: Whole sites, clinics or clusters randomised together
navigator--question--comparison--option--clusters--label = Des centres, des cabinets ou des grappes randomisés en bloc

# EN: A cluster-randomised trial: participants within a cluster are more alike than participants across clusters.
navigator--question--comparison--option--clusters--detail = Un essai randomisé en grappes{"\u202F"}: les participants d’une même grappe se ressemblent davantage que des participants de grappes différentes.

# EN: A single-arm study that can stop early
navigator--question--comparison--option--single_arm_early_stopping--label = Une étude à un seul bras qui peut s’arrêter tôt

# EN: A phase II design that stops for futility after a first stage.
navigator--question--comparison--option--single_arm_early_stopping--detail = Un plan de phase II qui s’arrête pour futilité après une première étape.

# EN: Several doses, escalated to find the maximum tolerated dose
navigator--question--comparison--option--dose_escalation--label = Plusieurs doses, en escalade jusqu’à la dose maximale tolérée

# EN: A phase I trial: successive cohorts receive rising doses, each chosen from the dose-limiting toxicities seen so far, and the exposure at each dose shows whether it rises in proportion to the dose.
navigator--question--comparison--option--dose_escalation--detail = Un essai de phase I{"\u202F"}: des cohortes successives reçoivent des doses croissantes, chacune choisie d’après les toxicités dose-limitantes observées jusque-là, et l’exposition à chaque dose montre si elle croît proportionnellement à la dose.

# EN: The effect of one predictor in a regression model
navigator--question--comparison--option--regression--label = L’effet d’un prédicteur dans un modèle de régression

# EN: One coefficient, adjusted for the other predictors in the model.
navigator--question--comparison--option--regression--detail = Un coefficient, ajusté sur les autres prédicteurs du modèle.

# EN: Cases and controls sampled from a population
navigator--question--comparison--option--case_control--label = Des cas et des témoins échantillonnés dans une population

# EN: A case-control study, matched or unmatched, with exposure looked for in each.
navigator--question--comparison--option--case_control--detail = Une étude cas-témoins, appariée ou non, où l’exposition est recherchée chez chacun.

# EN: Developing or validating a prediction model
navigator--question--comparison--option--prediction_model--label = Le développement ou la validation d’un modèle de prédiction

# EN: A clinical prediction model sized to Riley et al.'s precision criteria rather than to a test.
navigator--question--comparison--option--prediction_model--detail = Un modèle de prédiction clinique dimensionné selon les critères de précision de Riley et al. plutôt que pour un test.

# EN: Pooling published studies in a meta-analysis
navigator--question--comparison--option--meta_analysis--label = La synthèse d’études publiées dans une méta-analyse

# EN: A planned review sized in studies, with the between-study heterogeneity you expect.
navigator--question--comparison--option--meta_analysis--detail = Une revue planifiée, dimensionnée en nombre d’études, avec l’hétérogénéité entre études que vous attendez.

# EN: What do you want to be able to say?
navigator--question--claim--prompt = Que voulez-vous pouvoir affirmer{"\u202F"}?

# EN: The hypothesis the study will test, or the estimate it will make. Each choice has a consequence the protocol must carry.
navigator--question--claim--help = L’hypothèse que l’étude testera, ou l’estimation qu’elle produira. Chaque choix a une conséquence que le protocole doit mentionner.

# EN: That the groups differ
navigator--question--claim--option--differ--label = Que les groupes diffèrent

# EN: A two-sided test of no difference, the usual superiority trial.
navigator--question--claim--option--differ--detail = Un test bilatéral de l’absence de différence, l’essai de supériorité habituel.

# EN: The test is two-sided at the significance level you set, and the smallest difference worth detecting is what the power is computed for.
navigator--question--claim--option--differ--consequence = Le test est bilatéral au risque de première espèce que vous fixez, et la puissance est calculée pour la plus petite différence qui vaille d’être détectée.

# EN: That the new treatment is better by at least a given amount
navigator--question--claim--option--superior_by_margin--label = Que le nouveau traitement est meilleur d’au moins une quantité donnée

# EN: Superiority by a margin, tested one-sided.
navigator--question--claim--option--superior_by_margin--detail = Une supériorité avec marge, testée en unilatéral.

# EN: Superiority by a margin is tested one-sided: the effect must exceed the margin, not merely zero, and the margin must be justified clinically.
navigator--question--claim--option--superior_by_margin--consequence = La supériorité avec marge se teste en unilatéral{"\u202F"}: l’effet doit dépasser la marge, et non simplement zéro, et la marge doit être justifiée cliniquement.

# EN: That it is not worse by more than a given margin
navigator--question--claim--option--non_inferior--label = Qu’il n’est pas moins bon, au-delà d’une marge donnée

# EN: Non-inferiority, tested one-sided.
navigator--question--claim--option--non_inferior--detail = Une non-infériorité, testée en unilatéral.

# EN: Non-inferiority needs a margin that you must justify clinically, and is tested one-sided at the level you set.
navigator--question--claim--option--non_inferior--consequence = La non-infériorité exige une marge que vous devez justifier cliniquement, et se teste en unilatéral au risque que vous fixez.

# EN: That the two are equivalent
navigator--question--claim--option--equivalent--label = Que les deux sont équivalents

# EN: Two one-sided tests against symmetric limits.
navigator--question--claim--option--equivalent--detail = Deux tests unilatéraux face à des bornes symétriques.

# EN: Equivalence is two one-sided tests against symmetric limits; the power is the probability that both reject.
navigator--question--claim--option--equivalent--consequence = L’équivalence repose sur deux tests unilatéraux face à des bornes symétriques{"\u202F"}; la puissance est la probabilité que les deux rejettent.

# EN: That the estimate is precise enough
navigator--question--claim--option--precise--label = Que l’estimation est suffisamment précise

# EN: No test: the study is sized so that a confidence interval is no wider than you need.
navigator--question--claim--option--precise--detail = Aucun test{"\u202F"}: l’étude est dimensionnée pour qu’un intervalle de confiance ne soit pas plus large que nécessaire.

# EN: There is no hypothesis test: the size is the smallest at which the confidence interval is as narrow as you ask, at the confidence level you set.
navigator--question--claim--option--precise--consequence = Il n’y a pas de test d’hypothèse{"\u202F"}: l’effectif est le plus petit pour lequel l’intervalle de confiance est aussi étroit que demandé, au niveau de confiance que vous fixez.

# EN: Which sample size justification applies?
navigator--question--justification--prompt = Quelle justification de la taille d’échantillon s’applique{"\u202F"}?

# EN: How the protocol will justify the number (FR-21). This chooses what the calculation solves for.
navigator--question--justification--help = La manière dont le protocole justifiera l’effectif (FR-21). Ce choix détermine ce que le calcul recherche.

# EN: A priori power
navigator--question--justification--option--a_priori_power--label = Puissance a priori

# EN: The size that detects the stated effect with the stated power.
navigator--question--justification--option--a_priori_power--detail = L’effectif qui détecte l’effet annoncé avec la puissance annoncée.

# EN: The calculation solves for the sample size at the power and significance level you set.
navigator--question--justification--option--a_priori_power--consequence = Le calcul recherche la taille d’échantillon à la puissance et au risque de première espèce que vous fixez.

# EN: Precision of the estimate
navigator--question--justification--option--precision--label = Précision de l’estimation

# EN: The size at which a confidence interval is narrow enough.
navigator--question--justification--option--precision--detail = L’effectif pour lequel un intervalle de confiance est assez étroit.

# EN: The calculation solves for the size at which the confidence interval reaches the width you set; no power is involved.
navigator--question--justification--option--precision--consequence = Le calcul recherche l’effectif pour lequel l’intervalle de confiance atteint la largeur que vous fixez{"\u202F"}; aucune puissance n’intervient.

# EN: The smallest effect the study can detect
navigator--question--justification--option--smallest_effect--label = Le plus petit effet que l’étude peut détecter

# EN: The size is given; what effect does it detect with the stated power?
navigator--question--justification--option--smallest_effect--detail = L’effectif est donné{"\u202F"}; quel effet détecte-t-il avec la puissance annoncée{"\u202F"}?

# EN: The calculation solves for the smallest effect the stated size detects at the power and level you set.
navigator--question--justification--option--smallest_effect--consequence = Le calcul recherche le plus petit effet que l’effectif indiqué détecte à la puissance et au risque que vous fixez.

# EN: A resource constraint
navigator--question--justification--option--resource_constraint--label = Une contrainte de ressources

# EN: The size is fixed by what is feasible; what power does it give?
navigator--question--justification--option--resource_constraint--detail = L’effectif est fixé par ce qui est faisable{"\u202F"}; quelle puissance donne-t-il{"\u202F"}?

# EN: The calculation solves for the power the stated size gives, so that the protocol can say what the study can and cannot detect.
navigator--question--justification--option--resource_constraint--consequence = Le calcul recherche la puissance que donne l’effectif indiqué, afin que le protocole puisse dire ce que l’étude peut détecter et ce qu’elle ne peut pas détecter.

# EN: A rule of thumb from a pilot
navigator--question--justification--option--heuristic--label = Une règle empirique tirée d’une étude pilote

# EN: The main trial sized from a pilot's standard deviation, allowing for how imprecise that estimate is.
navigator--question--justification--option--heuristic--detail = L’essai principal dimensionné à partir de l’écart-type d’une étude pilote, en tenant compte de l’imprécision de cette estimation.

# EN: A pilot's standard deviation is an estimate with a confidence interval of its own; the main trial is sized from its upper confidence limit or from the non-central t, not from the point estimate.
navigator--question--justification--option--heuristic--consequence = L’écart-type d’une étude pilote est une estimation qui a son propre intervalle de confiance{"\u202F"}; l’essai principal est dimensionné à partir de sa limite supérieure de confiance ou de la loi t non centrale, et non à partir de l’estimation ponctuelle.

# EN: Anything that changes the arithmetic?
navigator--question--modifiers--prompt = Quelque chose qui change le calcul{"\u202F"}?

# EN: Each of these switches a modifier on or changes the method. Leave them all off for the plain design.
navigator--question--modifiers--help = Chacune de ces options active un modificateur ou change de méthode. Laissez-les toutes décochées pour le plan simple.

# EN: Unequal allocation
navigator--question--modifiers--option--unequal_allocation--label = Une répartition déséquilibrée

# EN: More participants in one arm than the other.
navigator--question--modifiers--option--unequal_allocation--detail = Plus de participants dans un bras que dans l’autre.

# EN: The allocation ratio enters the variance of the comparison; the sizes are reported per arm.
navigator--question--modifiers--option--unequal_allocation--consequence = Le rapport de répartition entre dans la variance de la comparaison{"\u202F"}; les effectifs sont donnés par bras.

# EN: Expected dropout
navigator--question--modifiers--option--dropout--label = Des sorties d’étude attendues

# EN: Some participants will not contribute an outcome.
navigator--question--modifiers--option--dropout--detail = Certains participants n’apporteront pas de valeur du critère.

# EN: The analysed size is inflated for the dropout you expect, and both numbers — analysed and recruited — are reported.
navigator--question--modifiers--option--dropout--consequence = L’effectif analysé est majoré pour les sorties d’étude attendues, et les deux nombres — analysé et à recruter — sont donnés.

# EN: Non-adherence
navigator--question--modifiers--option--nonadherence--label = La non-observance

# EN: Some participants will not take the treatment they were allocated.
navigator--question--modifiers--option--nonadherence--detail = Certains participants ne prendront pas le traitement qui leur a été attribué.

# EN: The effect is diluted by the non-adherence you expect, and the size grows to detect the diluted effect.
navigator--question--modifiers--option--nonadherence--consequence = L’effet est dilué par la non-observance attendue, et l’effectif augmente pour détecter l’effet dilué.

# EN: A planned interim look
navigator--question--modifiers--option--interim_look--label = Une analyse intermédiaire prévue

# EN: The data will be analysed before the end, with the option to stop.
navigator--question--modifiers--option--interim_look--detail = Les données seront analysées avant la fin, avec la possibilité d’arrêter l’étude.

# EN: A planned interim look calls for a group-sequential design: the looks share the significance level through a spending function, and the maximum size grows a little in exchange for the chance of stopping early. A fixed-sample answer would be wrong for this study.
navigator--question--modifiers--option--interim_look--consequence = Une analyse intermédiaire prévue appelle un plan séquentiel groupé{"\u202F"}: les analyses se partagent le risque de première espèce au moyen d’une fonction de dépense, et l’effectif maximal augmente un peu en échange de la possibilité d’un arrêt précoce. Une réponse à effectif fixe serait fausse pour cette étude.

# EN: Several primary tests
navigator--question--modifiers--option--multiple_tests--label = Plusieurs tests principaux

# EN: More than one outcome or comparison will be tested, and each must be adjusted.
navigator--question--modifiers--option--multiple_tests--detail = Plus d’un critère ou d’une comparaison seront testés, et chacun doit être ajusté.

# EN: Each test runs at an adjusted level (Bonferroni, Šidák, Holm, Hochberg, Hommel or a fixed sequence), and the size is what the adjusted level needs.
navigator--question--modifiers--option--multiple_tests--consequence = Chaque test est réalisé à un niveau ajusté (Bonferroni, Šidák, Holm, Hochberg, Hommel ou une séquence fixe), et l’effectif est celui qu’exige le niveau ajusté.

# EN: Many features tested at once
navigator--question--modifiers--option--many_features--label = De nombreuses variables testées à la fois

# EN: Hundreds or thousands of genes, metabolites, lipids or proteins will each be tested, and the false-discovery rate is to be held across them.
navigator--question--modifiers--option--many_features--detail = Des centaines ou des milliers de gènes, de métabolites, de lipides ou de protéines seront testés un à un, et le taux de fausses découvertes doit être maîtrisé sur l’ensemble.

# EN: Benjamini and Hochberg's procedure holds the false-discovery rate across the features; the power is the average power over those that carry the effect, and the level each test runs at follows from the rate, the counts and the power.
navigator--question--modifiers--option--many_features--consequence = La procédure de Benjamini et Hochberg maîtrise le taux de fausses découvertes sur l’ensemble des variables{"\u202F"}; la puissance est la puissance moyenne sur celles qui portent l’effet, et le niveau de chaque test découle du taux, des nombres de variables et de la puissance.

# EN: Adjustment for a baseline covariate
navigator--question--modifiers--option--baseline_covariate--label = Un ajustement sur une covariable initiale

# EN: The analysis will adjust for a baseline value or another covariate.
navigator--question--modifiers--option--baseline_covariate--detail = L’analyse sera ajustée sur une valeur initiale ou sur une autre covariable.

# EN: Adjusting for a baseline covariate removes the variance it explains, and the trial is sized on the adjusted analysis.
navigator--question--modifiers--option--baseline_covariate--consequence = L’ajustement sur une covariable initiale retire la variance qu’elle explique, et l’essai est dimensionné sur l’analyse ajustée.

# EN: Repeated measurements over time
navigator--question--modifiers--option--repeated_measures--label = Des mesures répétées au cours du temps

# EN: Each participant is measured at several visits, or events recur.
navigator--question--modifiers--option--repeated_measures--detail = Chaque participant est mesuré à plusieurs visites, ou les événements se répètent.

# EN: Repeated measurements carry information about each other; the analysis uses every visit, and the correlation between them enters the size.
navigator--question--modifiers--option--repeated_measures--consequence = Les mesures répétées s’informent les unes les autres{"\u202F"}; l’analyse utilise chaque visite, et la corrélation entre elles entre dans l’effectif.

# EN: An unusually small expected event rate
navigator--question--modifiers--option--rare_event--label = Un taux d’événements attendu inhabituellement faible

# EN: The outcome is rare enough that a normal approximation would mislead.
navigator--question--modifiers--option--rare_event--detail = L’événement est assez rare pour qu’une approximation normale induise en erreur.

# EN: With a rare event the normal approximation overstates what the study can do; an exact test is sized instead.
navigator--question--modifiers--option--rare_event--consequence = Avec un événement rare, l’approximation normale surestime ce que l’étude peut faire{"\u202F"}; c’est un test exact qui est dimensionné.

# EN: A treatment effect that is delayed or changes over time
navigator--question--modifiers--option--delayed_effect--label = Un effet du traitement retardé ou variable dans le temps

# EN: The hazards are not proportional: the curves separate late, or cross.
navigator--question--modifiers--option--delayed_effect--detail = Les risques ne sont pas proportionnels{"\u202F"}: les courbes se séparent tard, ou se croisent.

# EN: When the hazards are not proportional the log-rank test loses power; a weighted test, the restricted mean survival time or the MaxCombo test is sized instead.
navigator--question--modifiers--option--delayed_effect--consequence = Lorsque les risques ne sont pas proportionnels, le test du log-rank perd de la puissance{"\u202F"}; c’est un test pondéré, le temps de survie moyen restreint ou le test MaxCombo qui est dimensionné.

# EN: A replicate crossover
navigator--question--modifiers--option--replicate_crossover--label = Un essai croisé répliqué

# EN: Each participant receives a formulation more than once — TRTR | RTRT, TRR | RTT — so that its within-subject variability is estimated.
navigator--question--modifiers--option--replicate_crossover--detail = Chaque participant reçoit une formulation plus d’une fois — TRTR | RTRT, TRR | RTT — afin d’en estimer la variabilité intra-individuelle.

# EN: In a replicate crossover each formulation's within-subject variability is estimated from the participants who receive it more than once; the design and its replicates are chosen on the form.
navigator--question--modifiers--option--replicate_crossover--consequence = Dans un essai croisé répliqué, la variabilité intra-individuelle de chaque formulation est estimée chez les participants qui la reçoivent plus d’une fois{"\u202F"}; le plan et ses répétitions se choisissent dans le formulaire.

# EN: A highly variable drug
navigator--question--modifiers--option--highly_variable--label = Un médicament hautement variable

# EN: A bioequivalence study of a drug whose within-subject coefficient of variation is 30% or more.
navigator--question--modifiers--option--highly_variable--detail = Une étude de bioéquivalence d’un médicament dont le coefficient de variation intra-individuel est de 30{"\u202F"}% ou plus.

# EN: A highly variable drug is shown bioequivalent in a replicate crossover against limits that widen with the reference formulation's own within-subject variability, as the FDA's and the EMA's rules allow; the power is simulated.
navigator--question--modifiers--option--highly_variable--consequence = Un médicament hautement variable est montré bioéquivalent dans un essai croisé répliqué face à des bornes qui s’élargissent avec la variabilité intra-individuelle propre à la formulation de référence, comme le permettent les règles de la FDA et de l’EMA{"\u202F"}; la puissance est simulée.

# EN: A narrow therapeutic index
navigator--question--modifiers--option--narrow_therapeutic_index--label = Une marge thérapeutique étroite

# EN: A bioequivalence study of a drug for which a small difference in exposure matters, such as warfarin or tacrolimus.
navigator--question--modifiers--option--narrow_therapeutic_index--detail = Une étude de bioéquivalence d’un médicament pour lequel une petite différence d’exposition compte, comme la warfarine ou le tacrolimus.

# EN: A narrow-therapeutic-index drug is shown bioequivalent in a full replicate crossover against limits that tighten with the reference formulation's within-subject variability, and the two formulations' variabilities are compared as well; the power is simulated.
navigator--question--modifiers--option--narrow_therapeutic_index--consequence = Un médicament à marge thérapeutique étroite est montré bioéquivalent dans un essai croisé entièrement répliqué face à des bornes qui se resserrent avec la variabilité intra-individuelle de la formulation de référence, et les variabilités des deux formulations sont comparées elles aussi{"\u202F"}; la puissance est simulée.

# EN: Replicate ECGs at each time point
navigator--question--modifiers--option--replicate_ecgs--label = Des ECG répétés à chaque temps de mesure

# EN: A QT/QTc study in which each participant's ECG is recorded several times at a time point and the recordings are averaged.
navigator--question--modifiers--option--replicate_ecgs--detail = Une étude QT/QTc dans laquelle l’ECG de chaque participant est enregistré plusieurs fois à un même temps, et les enregistrements sont moyennés.

# EN: Averaging replicate recordings reduces the variance of each participant's value only as far as the recordings are not correlated; the number of replicates and their correlation enter the size.
navigator--question--modifiers--option--replicate_ecgs--consequence = Moyenner des enregistrements répétés ne réduit la variance de la valeur de chaque participant que dans la mesure où les enregistrements ne sont pas corrélés{"\u202F"}; le nombre de répétitions et leur corrélation entrent dans l’effectif.
