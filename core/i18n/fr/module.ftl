## module: the titles and descriptions of the catalogue modules M1 to M18.

# EN: Means & continuous
module--M1--title = Moyennes et critères continus

# EN: Continuous endpoints compared as means, ratios or ranks, across parallel, paired, crossover and longitudinal designs.
module--M1--description = Critères de jugement continus comparés en moyennes, en rapports ou en rangs, dans des plans en groupes parallèles, appariés, croisés et longitudinaux.

# EN: Proportions & binary
module--M2--title = Proportions et critères binaires

# EN: Binary endpoints as risk differences, risk ratios and odds ratios, with exact, score-based and stratified tests.
module--M2--description = Critères binaires exprimés en différences de risques, risques relatifs et rapports de cotes, avec des tests exacts, du score et stratifiés.

# EN: Categorical & ordinal
module--M3--title = Critères catégoriels et ordinaux

# EN: Multi-category and ordered-category endpoints, sized on the ordinal scale rather than dichotomised.
module--M3--description = Critères à plusieurs catégories, ordonnées ou non, dont la taille d’échantillon est calculée sur l’échelle ordinale plutôt qu’après dichotomisation.

# EN: Counts & rates
module--M4--title = Comptages et taux

# EN: Event counts and person-time rates, including overdispersion and recurrent events.
module--M4--description = Nombres d’événements et taux rapportés aux personnes-temps, y compris la surdispersion et les événements récurrents.

# EN: Time-to-event
module--M5--title = Données de survie

# EN: Survival endpoints with accrual, follow-up and dropout, under proportional and non-proportional hazards.
module--M5--description = Critères de survie avec durée d’inclusion, durée de suivi et sorties d’étude, sous risques proportionnels ou non proportionnels.

# EN: Correlation & reliability
module--M6--title = Corrélation et fiabilité

# EN: Correlation, agreement and reliability coefficients: ICC, kappa, alpha and method comparison.
module--M6--description = Coefficients de corrélation, de concordance et de fiabilité{"\u202F"}: CCI, kappa, alpha et comparaison de méthodes.

# EN: Regression models
module--M7--title = Modèles de régression

# EN: Linear, logistic, Poisson and Cox coefficients, including covariate adjustment, interactions and mediation.
module--M7--description = Coefficients des régressions linéaire, logistique, de Poisson et de Cox, y compris l’ajustement sur des covariables, les interactions et la médiation.

# EN: Diagnostic accuracy
module--M8--title = Performances diagnostiques

# EN: Sensitivity, specificity, ROC areas and net benefit for diagnostic and prognostic tests.
module--M8--description = Sensibilité, spécificité, aires sous la courbe ROC et bénéfice net des tests diagnostiques et pronostiques.

# EN: Prediction models
module--M9--title = Modèles de prédiction

# EN: Sample size for developing and for externally validating a clinical prediction model.
module--M9--description = Taille d’échantillon pour développer un modèle de prédiction clinique et pour le valider sur des données externes.

# EN: Clustered & multilevel
module--M10--title = Grappes et multiniveaux

# EN: Cluster-randomised, stepped-wedge, partially nested and multilevel designs, with ICC and small-sample corrections.
module--M10--description = Plans randomisés en grappes, en escalier (stepped wedge), partiellement emboîtés et multiniveaux, avec CCI et corrections pour petits échantillons.

# EN: Epidemiology & survey
module--M11--title = Épidémiologie et enquêtes

# EN: Prevalence surveys and cohort, cross-sectional and case-control studies, with finite-population and design effects.
module--M11--description = Enquêtes de prévalence et études de cohorte, transversales et cas-témoins, avec correction pour population finie et effet de plan.

# EN: Single-arm & early phase
module--M12--title = Bras unique et phases précoces

# EN: Single-arm and multi-stage phase II screening designs, exact and Bayesian.
module--M12--description = Plans de phase II de sélection, à bras unique ou en plusieurs étapes, exacts et bayésiens.

# EN: Composite & win statistics
module--M13--title = Critères composites et win ratio

# EN: Hierarchical composite endpoints scored as a win ratio, win odds or net benefit.
module--M13--description = Critères composites hiérarchisés résumés par un win ratio, des win odds ou un bénéfice net.

# EN: Bayesian & assurance
module--M14--title = Bayésien et assurance

# EN: Assurance under a prior, credible-interval sizing, and borrowing from historical controls.
module--M14--description = Assurance sous une loi a priori, taille d’échantillon fondée sur l’intervalle de crédibilité, et emprunt d’information à des témoins historiques.

# EN: Meta-analysis
module--M15--title = Méta-analyse

# EN: Sizing a fixed- or random-effects synthesis, and the power of the heterogeneity test.
module--M15--description = Dimensionnement d’une synthèse à effets fixes ou aléatoires, et puissance du test d’hétérogénéité.

# EN: Variances & intervals
module--M16--title = Variances et intervalles

# EN: Variances and coefficients of variation, and tolerance, reference and prediction intervals.
module--M16--description = Variances et coefficients de variation, intervalles de tolérance, de référence et de prédiction.

# EN: Pilot & feasibility
module--M17--title = Étude pilote et faisabilité

# EN: Sizing a pilot for the precision of the parameters the main trial will be planned from.
module--M17--description = Dimensionnement d’une étude pilote selon la précision voulue sur les paramètres qui serviront à planifier l’essai principal.

# EN: Bioequivalence & drug development
module--M18--title = Bioéquivalence et développement du médicament

# EN: Bioequivalence (replicate, reference-scaled, narrow therapeutic index, two-stage, population, individual, in vitro), biosimilars, dose–response and dose finding, dose proportionality, QT/QTc, bridging and genetic association.
module--M18--description = Bioéquivalence (essai répliqué, ajustée sur la variabilité de la référence, marge thérapeutique étroite, en deux étapes, de population, individuelle, in vitro), biosimilaires, relation dose–réponse et recherche de dose, proportionnalité de dose, QT/QTc, études passerelles et association génétique.
