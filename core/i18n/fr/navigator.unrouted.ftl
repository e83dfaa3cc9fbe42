## navigator.unrouted: why no method sizes an outcome and comparison pair.

# EN: The single-arm designs that stop early in this build decide a yes/no response rate (Simon's, Fleming's and the predictive-probability designs) or a survival endpoint (the one-sample log-rank tests); none decides a measured outcome. Size a one-group study of the measurement, or plan the look with a two-arm group-sequential design.
navigator--unrouted--measurement--single_arm_early_stopping--because = Les plans à un seul bras qui peuvent s’arrêter tôt dans cette version décident sur un taux de réponse oui/non (les plans de Simon, de Fleming et à probabilité prédictive) ou sur un critère de survie (les tests du log-rank à un échantillon){"\u202F"}; aucun ne décide sur un critère mesuré. Dimensionnez une étude à un groupe de la mesure, ou prévoyez l’analyse intermédiaire avec un plan séquentiel groupé à deux bras.

# EN: No method in this build compares survival within participants; time to an event is measured once per participant. Two groups in parallel is the survival comparison.
navigator--unrouted--time_to_event--paired--because = Aucune méthode de cette version ne compare la survie en intra-individuel{"\u202F"}; le délai jusqu’à un événement se mesure une seule fois par participant. La comparaison de survie se fait avec deux groupes en parallèle.

# EN: No method in this build tests whether three or more survival curves differ at all. A dose–response trial whose analysis is one pre-specified contrast of the groups' hazards — a trend across doses, the doses against the control — is sized by Ruda's linear contrast test under exponential survival; otherwise size the pairwise comparison that would drive the decision as two groups in parallel, with the several-tests option to adjust its level.
navigator--unrouted--time_to_event--several_groups--because = Aucune méthode de cette version ne teste si trois courbes de survie ou plus diffèrent. Un essai dose–réponse dont l’analyse est un contraste unique, prédéfini, des risques instantanés des groupes — une tendance selon les doses, les doses face au contrôle — se dimensionne par le test de contraste linéaire de Ruda sous survie exponentielle{"\u202F"}; sinon, dimensionnez la comparaison deux à deux qui guiderait la décision, avec deux groupes en parallèle et l’option des tests multiples pour ajuster son niveau.

# EN: A case-control study samples on the outcome, so it has no time to event to compare; the matched case-control methods compare exposures, under the yes/no outcome type.
navigator--unrouted--time_to_event--case_control--because = Une étude cas-témoins échantillonne sur le critère{"\u202F"}: elle n’a donc pas de délai jusqu’à un événement à comparer{"\u202F"}; les méthodes cas-témoins appariées comparent des expositions, avec le type de critère oui/non.

# EN: No method in this build pools hazard ratios across studies; the meta-analysis methods pool a mean difference, an odds ratio and a correlation. Hedges and Pigott's normal test on a pooled log hazard ratio would be the same arithmetic with the log hazard ratio's variance, and waits for a printed example.
navigator--unrouted--time_to_event--meta_analysis--because = Aucune méthode de cette version ne poole des rapports des risques instantanés entre études{"\u202F"}; les méthodes de méta-analyse poolent une différence de moyennes, un rapport de cotes et une corrélation. Le test normal de Hedges et Pigott sur un logarithme du rapport des risques instantanés poolé serait le même calcul avec la variance de ce logarithme, et attend un exemple publié.

# EN: No method in this build compares rates within participants; recurrent events on each participant are compared between two groups by the Andersen–Gill method, under two groups in parallel with the repeated-measurements option.
navigator--unrouted--count_rate--paired--because = Aucune méthode de cette version ne compare des taux en intra-individuel{"\u202F"}; des événements récurrents chez chaque participant se comparent entre deux groupes par la méthode d’Andersen–Gill, avec deux groupes en parallèle et l’option des mesures répétées.

# EN: No method in this build compares three or more rates at once. Size the pairwise comparison that would drive the decision as two groups in parallel, with the several-tests option to adjust its level.
navigator--unrouted--count_rate--several_groups--because = Aucune méthode de cette version ne compare trois taux ou plus à la fois. Dimensionnez la comparaison deux à deux qui guiderait la décision, avec deux groupes en parallèle et l’option des tests multiples pour ajuster son niveau.

# EN: The single-arm designs that stop early in this build decide a yes/no response rate or a survival endpoint, not a rate. Size a one-group study of the rate, or count each participant's outcome as a yes/no response.
navigator--unrouted--count_rate--single_arm_early_stopping--because = Les plans à un seul bras qui peuvent s’arrêter tôt dans cette version décident sur un taux de réponse oui/non ou sur un critère de survie, non sur un taux. Dimensionnez une étude à un groupe du taux, ou comptez le résultat de chaque participant comme une réponse oui/non.

# EN: A case-control study samples on the outcome; the matched case-control methods compare exposures between cases and controls, under the yes/no outcome type.
navigator--unrouted--count_rate--case_control--because = Une étude cas-témoins échantillonne sur le critère{"\u202F"}; les méthodes cas-témoins appariées comparent des expositions entre cas et témoins, avec le type de critère oui/non.

# EN: The prediction-model criteria in this build are for measured, yes/no and time-to-event outcomes (Riley et al.); a count outcome has no published criteria on disk.
navigator--unrouted--count_rate--prediction_model--because = Dans cette version, les critères pour modèles de prédiction concernent les critères mesurés, oui/non et de délai jusqu’à un événement (Riley et al.){"\u202F"}; un critère de comptage n’a pas de critères publiés disponibles.

# EN: No method in this build pools rate ratios across studies; the meta-analysis methods pool a mean difference, an odds ratio and a correlation.
navigator--unrouted--count_rate--meta_analysis--because = Aucune méthode de cette version ne poole des rapports de taux entre études{"\u202F"}; les méthodes de méta-analyse poolent une différence de moyennes, un rapport de cotes et une corrélation.

# EN: No method in this build sizes an ordered category in a cluster-randomised trial. Size the individually randomised comparison and inflate it by the design effect, or dichotomise the scale and use the cluster-randomised proportions method.
navigator--unrouted--ordinal--clusters--because = Aucune méthode de cette version ne dimensionne une catégorie ordonnée dans un essai randomisé en grappes. Dimensionnez la comparaison en randomisation individuelle et majorez-la par l’effet de plan, ou dichotomisez l’échelle et utilisez la méthode des proportions randomisée en grappes.

# EN: The single-arm designs that stop early in this build decide a yes/no response rate; dichotomise the scale at the response you would call success.
navigator--unrouted--ordinal--single_arm_early_stopping--because = Les plans à un seul bras qui peuvent s’arrêter tôt dans cette version décident sur un taux de réponse oui/non{"\u202F"}; dichotomisez l’échelle à la réponse que vous qualifieriez de succès.

# EN: No method in this build sizes a coefficient of an ordinal (proportional-odds) regression; Whitehead's two-group proportional-odds test is the ordinal comparison, and the logistic regression coefficient the regression on a dichotomised scale.
navigator--unrouted--ordinal--regression--because = Aucune méthode de cette version ne dimensionne un coefficient de régression ordinale (à cotes proportionnelles){"\u202F"}; le test à cotes proportionnelles de Whitehead à deux groupes est la comparaison ordinale, et le coefficient de régression logistique la régression sur une échelle dichotomisée.

# EN: The matched case-control methods in this build take a binary or a quantitative exposure; an ordered exposure is entered as a quantitative one with its scores.
navigator--unrouted--ordinal--case_control--because = Les méthodes cas-témoins appariées de cette version prennent une exposition binaire ou quantitative{"\u202F"}; une exposition ordonnée se saisit comme une exposition quantitative avec ses scores.

# EN: The prediction-model criteria in this build are for measured, yes/no and time-to-event outcomes (Riley et al.); an ordinal outcome has no published criteria on disk.
navigator--unrouted--ordinal--prediction_model--because = Dans cette version, les critères pour modèles de prédiction concernent les critères mesurés, oui/non et de délai jusqu’à un événement (Riley et al.){"\u202F"}; un critère ordinal n’a pas de critères publiés disponibles.

# EN: No method in this build pools ordinal effects across studies; the meta-analysis methods pool a mean difference, an odds ratio and a correlation.
navigator--unrouted--ordinal--meta_analysis--because = Aucune méthode de cette version ne poole des effets ordinaux entre études{"\u202F"}; les méthodes de méta-analyse poolent une différence de moyennes, un rapport de cotes et une corrélation.

# EN: No method in this build sizes an unordered category in a cluster-randomised trial; dichotomise the category and use the cluster-randomised proportions method.
navigator--unrouted--categorical--clusters--because = Aucune méthode de cette version ne dimensionne une catégorie non ordonnée dans un essai randomisé en grappes{"\u202F"}; dichotomisez la catégorie et utilisez la méthode des proportions randomisée en grappes.

# EN: The single-arm designs that stop early in this build decide a yes/no response rate; dichotomise the category at the response you would call success.
navigator--unrouted--categorical--single_arm_early_stopping--because = Les plans à un seul bras qui peuvent s’arrêter tôt dans cette version décident sur un taux de réponse oui/non{"\u202F"}; dichotomisez la catégorie à la réponse que vous qualifieriez de succès.

# EN: No method in this build sizes a multinomial regression coefficient; the logistic regression coefficient is the regression on a dichotomised category.
navigator--unrouted--categorical--regression--because = Aucune méthode de cette version ne dimensionne un coefficient de régression multinomiale{"\u202F"}; le coefficient de régression logistique est la régression sur une catégorie dichotomisée.

# EN: The matched case-control methods in this build take a binary or a quantitative exposure.
navigator--unrouted--categorical--case_control--because = Les méthodes cas-témoins appariées de cette version prennent une exposition binaire ou quantitative.

# EN: The prediction-model criteria in this build are for measured, yes/no and time-to-event outcomes (Riley et al.).
navigator--unrouted--categorical--prediction_model--because = Dans cette version, les critères pour modèles de prédiction concernent les critères mesurés, oui/non et de délai jusqu’à un événement (Riley et al.).

# EN: No method in this build pools categorical effects across studies.
navigator--unrouted--categorical--meta_analysis--because = Aucune méthode de cette version ne poole des effets catégoriels entre études.

# EN: Several readers reading the same cases with two tests are the multi-reader multi-case ROC study, in the catalogue; several independent groups of participants have no diagnostic comparison beyond the pairwise ones.
navigator--unrouted--accuracy--several_groups--because = Plusieurs lecteurs lisant les mêmes cas avec deux tests relèvent de l’étude ROC multi-lecteurs multi-cas, au catalogue{"\u202F"}; plusieurs groupes indépendants de participants n’ont pas d’autre comparaison diagnostique que les comparaisons deux à deux.

# EN: No method in this build sizes a diagnostic accuracy study with clustering of participants within sites.
navigator--unrouted--accuracy--clusters--because = Aucune méthode de cette version ne dimensionne une étude de performance diagnostique avec regroupement des participants par centre.

# EN: No staged diagnostic accuracy design is in this build; size the accuracy study as a whole.
navigator--unrouted--accuracy--single_arm_early_stopping--because = Cette version ne propose aucun plan de performance diagnostique par étapes{"\u202F"}; dimensionnez l’étude de performance dans son ensemble.

# EN: A diagnostic accuracy adjusted for covariates is a regression on the test result, which no source on disk sizes; the accuracy methods take one test against a fixed value.
navigator--unrouted--accuracy--regression--because = Une performance diagnostique ajustée sur des covariables est une régression sur le résultat du test, qu’aucune source disponible ne dimensionne{"\u202F"}; les méthodes de performance prennent un test face à une valeur fixe.

# EN: A diagnostic accuracy study that samples diseased and non-diseased participants separately is sized by the accuracy methods themselves, with the prevalence setting the two group sizes; choose one group.
navigator--unrouted--accuracy--case_control--because = Une étude de performance diagnostique qui échantillonne séparément malades et non-malades se dimensionne par les méthodes de performance elles-mêmes, la prévalence fixant les effectifs des deux groupes{"\u202F"}; choisissez un groupe.

# EN: A prediction model's discrimination is one of Riley et al.'s criteria under the outcome the model predicts; choose that outcome type with the prediction-model comparison.
navigator--unrouted--accuracy--prediction_model--because = La discrimination d’un modèle de prédiction est l’un des critères de Riley et al. pour le critère que le modèle prédit{"\u202F"}; choisissez ce type de critère avec la comparaison du modèle de prédiction.

# EN: No method in this build pools sensitivities or specificities across studies.
navigator--unrouted--accuracy--meta_analysis--because = Aucune méthode de cette version ne poole des sensibilités ou des spécificités entre études.

# EN: No method in this build compares three or more correlations at once; compare the two that matter most as two groups in parallel.
navigator--unrouted--correlation--several_groups--because = Aucune méthode de cette version ne compare trois corrélations ou plus à la fois{"\u202F"}; comparez les deux qui comptent le plus, avec deux groupes en parallèle.

# EN: No method in this build sizes a correlation with clustering of participants within sites.
navigator--unrouted--correlation--clusters--because = Aucune méthode de cette version ne dimensionne une corrélation avec regroupement des participants par centre.

# EN: No staged design for a correlation is in this build.
navigator--unrouted--correlation--single_arm_early_stopping--because = Cette version ne propose aucun plan par étapes pour une corrélation.

# EN: A correlation adjusted for other variables is a regression coefficient or the increase in R²; choose the measurement outcome with the regression comparison.
navigator--unrouted--correlation--regression--because = Une corrélation ajustée sur d’autres variables est un coefficient de régression ou l’augmentation du R²{"\u202F"}; choisissez le critère mesuré avec la comparaison en régression.

# EN: A case-control study compares exposures between cases and controls; a correlation within one group is sized as one group.
navigator--unrouted--correlation--case_control--because = Une étude cas-témoins compare des expositions entre cas et témoins{"\u202F"}; une corrélation au sein d’un groupe se dimensionne avec un seul groupe.

# EN: A prediction model's R² is one of Riley et al.'s criteria under the measurement outcome; choose that outcome type with the prediction-model comparison.
navigator--unrouted--correlation--prediction_model--because = Le R² d’un modèle de prédiction est l’un des critères de Riley et al. pour un critère mesuré{"\u202F"}; choisissez ce type de critère avec la comparaison du modèle de prédiction.

# EN: No method in this build compares three or more agreement coefficients at once; the intraclass correlation takes several raters within one study.
navigator--unrouted--agreement--several_groups--because = Aucune méthode de cette version ne compare trois coefficients d’accord ou plus à la fois{"\u202F"}; la corrélation intraclasse prend plusieurs évaluateurs au sein d’une même étude.

# EN: No method in this build sizes an agreement study with clustering of participants within sites.
navigator--unrouted--agreement--clusters--because = Aucune méthode de cette version ne dimensionne une étude d’accord avec regroupement des participants par centre.

# EN: No staged design for an agreement study is in this build.
navigator--unrouted--agreement--single_arm_early_stopping--because = Cette version ne propose aucun plan par étapes pour une étude d’accord.

# EN: Deming regression, in the catalogue, fits one measurement method on another with error in both; a covariate-adjusted agreement is not sized in this build.
navigator--unrouted--agreement--regression--because = La régression de Deming, au catalogue, ajuste une méthode de mesure sur une autre avec une erreur sur les deux{"\u202F"}; un accord ajusté sur une covariable n’est pas dimensionné dans cette version.

# EN: A case-control study compares exposures between cases and controls; agreement is measured within one group.
navigator--unrouted--agreement--case_control--because = Une étude cas-témoins compare des expositions entre cas et témoins{"\u202F"}; l’accord se mesure au sein d’un seul groupe.

# EN: A prediction model's calibration is one of Riley et al.'s criteria under the outcome the model predicts.
navigator--unrouted--agreement--prediction_model--because = La calibration d’un modèle de prédiction est l’un des critères de Riley et al. pour le critère que le modèle prédit.

# EN: No method in this build pools agreement coefficients across studies.
navigator--unrouted--agreement--meta_analysis--because = Aucune méthode de cette version ne poole des coefficients d’accord entre études.

# EN: No method in this build compares three or more variabilities at once; compare the two that matter most as two groups in parallel.
navigator--unrouted--variability--several_groups--because = Aucune méthode de cette version ne compare trois variabilités ou plus à la fois{"\u202F"}; comparez les deux qui comptent le plus, avec deux groupes en parallèle.

# EN: No method in this build sizes a variability comparison with clustering of participants within sites.
navigator--unrouted--variability--clusters--because = Aucune méthode de cette version ne dimensionne une comparaison de variabilités avec regroupement des participants par centre.

# EN: No staged design for a variability is in this build.
navigator--unrouted--variability--single_arm_early_stopping--because = Cette version ne propose aucun plan par étapes pour une variabilité.

# EN: The reference limit with a covariate, in the catalogue, sizes an age-specific reference interval by Bellera and Hanley's formula; no other variability is regressed on a covariate in this build.
navigator--unrouted--variability--regression--because = La limite de référence avec covariable, au catalogue, dimensionne un intervalle de référence selon l’âge par la formule de Bellera et Hanley{"\u202F"}; aucune autre variabilité n’est régressée sur une covariable dans cette version.

# EN: A case-control study compares exposures between cases and controls; a variability is measured within a sample.
navigator--unrouted--variability--case_control--because = Une étude cas-témoins compare des expositions entre cas et témoins{"\u202F"}; une variabilité se mesure au sein d’un échantillon.

# EN: The residual variance of a prediction model is one of Riley et al.'s criteria under the measurement outcome.
navigator--unrouted--variability--prediction_model--because = La variance résiduelle d’un modèle de prédiction est l’un des critères de Riley et al. pour un critère mesuré.

# EN: No method in this build pools variabilities across studies.
navigator--unrouted--variability--meta_analysis--because = Aucune méthode de cette version ne poole des variabilités entre études.

# EN: A dose-escalation trial decides on each patient's dose-limiting toxicity, a yes/no event, not on a count; count a patient with one or more dose-limiting toxicities as having the event, under the yes/no outcome type.
navigator--unrouted--count_rate--dose_escalation--because = Un essai en escalade de dose décide sur la toxicité dose-limitante de chaque patient, un événement oui/non, non sur un nombre{"\u202F"}; comptez un patient ayant une ou plusieurs toxicités dose-limitantes comme ayant l’événement, avec le type de critère oui/non.

# EN: The dose-escalation designs in this build decide on a dose-limiting toxicity, a yes/no event; dichotomise the toxicity grade at the grade the protocol calls dose-limiting, under the yes/no outcome type.
navigator--unrouted--ordinal--dose_escalation--because = Les plans en escalade de dose de cette version décident sur une toxicité dose-limitante, un événement oui/non{"\u202F"}; dichotomisez le grade de toxicité au grade que le protocole qualifie de dose-limitant, avec le type de critère oui/non.

# EN: The dose-escalation designs in this build decide on a dose-limiting toxicity, a yes/no event, and select the dose whose toxicity is closest to the target; choose that outcome type.
navigator--unrouted--categorical--dose_escalation--because = Les plans en escalade de dose de cette version décident sur une toxicité dose-limitante, un événement oui/non, et sélectionnent la dose dont la toxicité est la plus proche de la cible{"\u202F"}; choisissez ce type de critère.

# EN: The dose-escalation designs in this build decide on a dose-limiting toxicity, a yes/no event, and select the dose whose toxicity is closest to the target; choose that outcome type.
navigator--unrouted--accuracy--dose_escalation--because = Les plans en escalade de dose de cette version décident sur une toxicité dose-limitante, un événement oui/non, et sélectionnent la dose dont la toxicité est la plus proche de la cible{"\u202F"}; choisissez ce type de critère.

# EN: The dose-escalation designs in this build decide on a dose-limiting toxicity, a yes/no event, and select the dose whose toxicity is closest to the target; choose that outcome type.
navigator--unrouted--correlation--dose_escalation--because = Les plans en escalade de dose de cette version décident sur une toxicité dose-limitante, un événement oui/non, et sélectionnent la dose dont la toxicité est la plus proche de la cible{"\u202F"}; choisissez ce type de critère.

# EN: The dose-escalation designs in this build decide on a dose-limiting toxicity, a yes/no event, and select the dose whose toxicity is closest to the target; choose that outcome type.
navigator--unrouted--agreement--dose_escalation--because = Les plans en escalade de dose de cette version décident sur une toxicité dose-limitante, un événement oui/non, et sélectionnent la dose dont la toxicité est la plus proche de la cible{"\u202F"}; choisissez ce type de critère.

# EN: The dose-escalation designs in this build decide on a dose-limiting toxicity, a yes/no event, and select the dose whose toxicity is closest to the target; choose that outcome type.
navigator--unrouted--variability--dose_escalation--because = Les plans en escalade de dose de cette version décident sur une toxicité dose-limitante, un événement oui/non, et sélectionnent la dose dont la toxicité est la plus proche de la cible{"\u202F"}; choisissez ce type de critère.
