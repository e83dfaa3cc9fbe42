## kernel.ancova: the analysis of covariance with random covariates: its description, schema, refusals, derived rows, clauses and sentence.

# EN: ANCOVA — group means adjusted for covariates
kernel--ancova--title = ANCOVA — moyennes des groupes ajustées sur des covariables

# EN: Sizes a parallel trial of two or more arms whose analysis adjusts for baseline covariates, using Shieh's exact random-covariate distribution rather than the conventional fixed-covariate approximation, which over-states power and under-sizes the trial. Equal allocation across arms.
kernel--ancova--summary = Calcule l’effectif d’un essai parallèle à deux bras ou plus dont l’analyse est ajustée sur des covariables mesurées à l’inclusion, par la loi exacte de Shieh pour des covariables aléatoires plutôt que par l’approximation usuelle à covariables fixes, qui surestime la puissance et sous-dimensionne l’essai. Répartition égale entre les bras.

# EN: ANCOVA | analysis of covariance | baseline adjustment | covariate adjustment | adjusted means | change from baseline | R-squared | Shieh
kernel--ancova--synonyms = ANCOVA | analyse de covariance | ajustement sur l’inclusion | ajustement sur des covariables | moyennes ajustées | variation depuis l’inclusion | R carré | Shieh

# EN: Number of arms
kernel--ancova--param--groups--label = Nombre de bras

# EN: How many treatment groups the trial compares. Two is the usual baseline-adjusted randomised trial; three or more brings in the omnibus question.
kernel--ancova--param--groups--help = Le nombre de groupes de traitement que compare l’essai. Deux est l’essai randomisé ajusté sur l’inclusion habituel{"\u202F"}; trois ou plus font intervenir la question globale.

# EN: two arms is the common case
kernel--ancova--param--groups--typical = deux bras est le cas courant

# EN: Number of covariates
kernel--ancova--param--covariates--label = Nombre de covariables

# EN: How many continuous variables the analysis adjusts for. One is the usual baseline measurement of the outcome. Every extra covariate costs a degree of freedom and, less obviously, widens the chance imbalance the adjustment has to absorb — which is why the required sample size here grows with this number even when R-squared does not.
kernel--ancova--param--covariates--help = Le nombre de variables continues sur lesquelles l’analyse est ajustée. Une seule est l’habituelle mesure du critère à l’inclusion. Chaque covariable supplémentaire coûte un degré de liberté et, moins visiblement, accroît le déséquilibre fortuit que l’ajustement doit absorber — c’est pourquoi l’effectif requis augmente ici avec ce nombre même lorsque le R carré n’augmente pas.

# EN: one baseline value is typical
kernel--ancova--param--covariates--typical = une seule valeur d’inclusion est habituelle

# EN: Standard deviation of the outcome
kernel--ancova--param--sd--label = Écart-type du critère

# EN: The anticipated standard deviation of the outcome within an arm *ignoring* the covariates — the number a published unadjusted analysis reports. The residual standard deviation the analysis will actually see is smaller, and is derived from this and R-squared.
kernel--ancova--param--sd--help = L’écart-type attendu du critère au sein d’un bras *sans tenir compte* des covariables — le nombre que rapporte une analyse publiée non ajustée. L’écart-type résiduel que verra réellement l’analyse est plus petit{"\u202F"}; il se déduit de celui-ci et du R carré.

# EN: R-squared with the covariates
kernel--ancova--param--r_squared--label = R carré avec les covariables

# EN: The proportion of the outcome's variance the covariates explain. For a single baseline measurement of the same outcome this is the square of the baseline-to-follow-up correlation: a correlation of 0.6 gives 0.36. Values above about 0.7 are unusual outside tightly controlled laboratory measures.
kernel--ancova--param--r_squared--help = La part de la variance du critère qu’expliquent les covariables. Pour une seule mesure du même critère à l’inclusion, c’est le carré de la corrélation entre l’inclusion et le suivi{"\u202F"}: une corrélation de 0,6 donne 0,36. Des valeurs au-delà d’environ 0,7 sont inhabituelles en dehors de mesures de laboratoire très contrôlées.

# EN: baseline correlation 0.4 to 0.8
kernel--ancova--param--r_squared--typical = corrélation avec l’inclusion de 0,4 à 0,8

# EN: Spread of the arm means
kernel--ancova--param--sd_of_means--label = Dispersion des moyennes des bras

# EN: The standard deviation of the true arm means about their own average, in the units of the outcome: sqrt(sum (mu_i - mu_bar)^2 / G). For two arms this is simply half the difference between them, so a difference of 0.6 is a spread of 0.3.
kernel--ancova--param--sd_of_means--help = L’écart-type des vraies moyennes des bras autour de leur propre moyenne, dans les unités du critère{"\u202F"}: sqrt(somme (mu_i - mu_bar)^2 / G). Pour deux bras, c’est simplement la moitié de leur différence{"\u202F"}: une différence de 0,6 est une dispersion de 0,3.

# EN: Vuvez's f, before adjustment
kernel--ancova--param--effect_f_unadjusted--label = f de Vuvez, avant ajustement

# EN: The spread of the arm means divided by the *unadjusted* standard deviation — the effect size a published ANOVA reports. Use this when taking the effect from a study that did not adjust for covariates; the R-squared field converts it.
kernel--ancova--param--effect_f_unadjusted--help = La dispersion des moyennes des bras divisée par l’écart-type *non ajusté* — la taille d’effet que rapporte une ANOVA publiée. L’employer lorsque l’effet provient d’une étude qui n’a pas ajusté sur des covariables{"\u202F"}; le champ du R carré le convertit.

# EN: Vuvez's small / medium / large
kernel--ancova--param--effect_f_unadjusted--typical = petit / moyen / grand effet selon Vuvez

# EN: Vuvez's f, adjusted (Shieh's delta)
kernel--ancova--param--effect_f--label = f de Vuvez, ajusté (delta de Shieh)

# EN: The spread of the arm means divided by the *residual* standard deviation, after the covariates. This is the quantity the test statistic is built from; R-squared has already been absorbed into it, so changing R-squared will not change this number.
kernel--ancova--param--effect_f--help = La dispersion des moyennes des bras divisée par l’écart-type *résiduel*, après ajustement sur les covariables. C’est la quantité sur laquelle est construite la statistique de test{"\u202F"}; le R carré y est déjà incorporé, si bien que modifier le R carré ne change pas ce nombre.

# EN: Effect size
kernel--ancova--group--effect--label = Taille d’effet

# EN: How far apart the arm means are. The omnibus F sees them only through their spread; what differs between these three is which standard deviation that spread is measured against.
kernel--ancova--group--effect--help = L’écart entre les moyennes des bras. Le test F global ne les voit qu’à travers leur dispersion{"\u202F"}; ce qui distingue ces trois formes est l’écart-type auquel cette dispersion est rapportée.

# EN: Spread of arm means
kernel--ancova--group--effect--variant--sd_of_means--label = Dispersion des moyennes des bras

# EN: In outcome units — the clinical quantity.
kernel--ancova--group--effect--variant--sd_of_means--help = Dans les unités du critère — la grandeur clinique.

# EN: Vuvez's f from an unadjusted analysis
kernel--ancova--group--effect--variant--standardised_unadjusted--label = f de Vuvez d’une analyse non ajustée

# EN: What a published ANOVA reports; converted using R-squared.
kernel--ancova--group--effect--variant--standardised_unadjusted--help = Ce que rapporte une ANOVA publiée{"\u202F"}; converti à l’aide du R carré.

# EN: Vuvez's f on the residual scale
kernel--ancova--group--effect--variant--standardised--label = f de Vuvez sur l’échelle résiduelle

# EN: The canonical form; use it when the published effect already accounts for the covariates.
kernel--ancova--group--effect--variant--standardised--help = La forme canonique{"\u202F"}; l’employer lorsque l’effet publié tient déjà compte des covariables.

# EN: Participants per arm (equal allocation across all arms)
kernel--ancova--axis--participants_per_group--label = Participants par bras (répartition égale entre tous les bras)

# EN: Precision sizing has no single meaning for an omnibus test: there is no one adjusted contrast to put a confidence interval around. Size a specific contrast instead.
kernel--ancova--target--precision--reason = Le calcul d’effectif pour une précision n’a pas de sens unique pour un test global{"\u202F"}: il n’y a pas de contraste ajusté unique autour duquel placer un intervalle de confiance. Calculer plutôt l’effectif d’un contraste précis.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--ancova--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--ancova--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the omnibus F tests only whether the adjusted arm means differ; a margin frame has no meaning for it
kernel--ancova--refusal--frame = le test F global teste seulement si les moyennes ajustées des bras diffèrent{"\u202F"}; un cadre avec marge n’a pas de sens pour lui

# EN: at least two arms are required
kernel--ancova--refusal--groups = il faut au moins deux bras

# EN: an analysis of covariance has at least one covariate; with none, use the one-way ANOVA method
kernel--ancova--refusal--covariates = une analyse de covariance compte au moins une covariable{"\u202F"}; sans covariable, employer la méthode de l’ANOVA à un facteur

# EN: this design leaves no residual degrees of freedom: {groups} arm{groups||s} and {covariates} covariate(s) need more than {needed} participant{needed||s} in total
kernel--ancova--refusal--participants_per_group = ce plan ne laisse aucun degré de liberté résiduel{"\u202F"}: { $groups } bras et { $covariates } covariable(s) demandent plus de { $needed } { $needed ->
        [one] participant
       *[other] participants
    } au total

# EN: Total participants analysed (all arms)
kernel--ancova--derived--participants_total = Total des participants analysés (tous bras confondus)

# EN: Residual degrees of freedom (N - G - P)
kernel--ancova--derived--df_residual = Degrés de liberté résiduels (N - G - P)

# EN: Residual standard deviation after the covariates
kernel--ancova--derived--sd_residual = Écart-type résiduel après ajustement sur les covariables

# EN: Expected shrinkage of the noncentrality from covariate imbalance
kernel--ancova--derived--covariate_imbalance_factor = Réduction attendue de la non-centralité due au déséquilibre des covariables

# EN: Power the conventional fixed-covariate formula would report
kernel--ancova--derived--power_fixed_covariate_approximation = Puissance que donnerait la formule usuelle à covariables fixes

# EN: one covariate
kernel--ancova--clause--covariate_word--one = une covariable

# EN: covariates
kernel--ancova--clause--covariate_word--several = covariables

# EN: An analysis of covariance across {groups} arm{groups||s} adjusting for {count}{covariate_word} requires {n} participant{n||s} per arm{recruited} to detect a spread of the adjusted arm means of {spread} (outcome SD {sd} before adjustment, R-squared {r2}, so a residual SD of {sd_residual}) with {power}% power at a significance level of {alpha}. Power is computed by the exact random-covariate method of Shieh (2020), which accounts for the chance imbalance of the covariates between arms; the conventional fixed-covariate formula would over-state it.
kernel--ancova--sentence = Une analyse de covariance sur { $groups } bras, ajustée sur { $count }{ $covariate_word }, requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited } pour détecter une dispersion des moyennes ajustées des bras de { $spread } (écart-type du critère { $sd } avant ajustement, R carré { $r2 }, soit un écart-type résiduel de { $sd_residual }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha }. La puissance est calculée par la méthode exacte de Shieh (2020) pour des covariables aléatoires, qui tient compte du déséquilibre fortuit des covariables entre les bras{"\u202F"}; la formule usuelle à covariables fixes la surestimerait.
