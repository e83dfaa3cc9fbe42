## kernel.anova-repeated-measures: pairwise comparisons of parallel arms on per-subject summaries of repeated measures: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Repeated-measures ANOVA on per-subject summaries
kernel--anova-repeated-measures--title = ANOVA à mesures répétées sur des résumés par sujet

# EN: Compares parallel arms on the intercept or slope of each subject's own regression of repeated, baseline-adjusted scores on time, by pairwise t-tests at a Bonferroni-adjusted level. Ruda's §20.3 design for multi-dose animal and early-phase studies with several post-dose assessments.
kernel--anova-repeated-measures--summary = Compare des bras parallèles sur l’ordonnée à l’origine ou la pente de la régression propre à chaque sujet de ses scores répétés, ajustés sur l’inclusion, en fonction du temps, par des tests t deux à deux à un seuil ajusté selon Bonferroni. Le plan du §20.3 de Ruda pour les études animales à plusieurs doses et les études de phase précoce à plusieurs évaluations après administration.

# EN: repeated measures | repeated measurements | per-subject slope | rate of change | summary measures | multiple assessments | Bonferroni pairwise | illness score | EAE
kernel--anova-repeated-measures--synonyms = mesures répétées | mesures répétées dans le temps | pente par sujet | vitesse d’évolution | mesures résumées | évaluations multiples | comparaisons deux à deux de Bonferroni | score de maladie | EAE

# EN: Number of arms
kernel--anova-repeated-measures--param--groups--label = Nombre de bras

# EN: How many treatment groups the trial compares, each with the same number of subjects. Two makes this a single two-sample comparison.
kernel--anova-repeated-measures--param--groups--help = Le nombre de groupes de traitement que compare l’essai, chacun du même effectif. Avec deux, c’est une simple comparaison de deux échantillons.

# EN: Ruda's example sizes three-, four- and five-arm studies
kernel--anova-repeated-measures--param--groups--typical = l’exemple de Ruda dimensionne des études à trois, quatre et cinq bras

# EN: Per-subject summary compared
kernel--anova-repeated-measures--param--summary--label = Résumé par sujet comparé

# EN: Each subject's repeated scores are reduced to one number by a regression on time. The intercept is the level of the adjusted score; the slope is its rate of change per unit time. The choice sets what the difference and its SD mean, and how the SD is composed from its components.
kernel--anova-repeated-measures--param--summary--help = Les scores répétés de chaque sujet sont ramenés à un seul nombre par une régression sur le temps. L’ordonnée à l’origine est le niveau du score ajusté{"\u202F"}; la pente est sa vitesse d’évolution par unité de temps. Ce choix fixe le sens de la différence et de son écart-type, et la façon dont cet écart-type se compose à partir de ses composantes.

# EN: Intercept (level)
kernel--anova-repeated-measures--param--summary--option--intercept--label = Ordonnée à l’origine (niveau)

# EN: Compare the arms on the mean level of the baseline-adjusted score.
kernel--anova-repeated-measures--param--summary--option--intercept--help = Comparer les bras sur le niveau moyen du score ajusté sur l’inclusion.

# EN: Slope (rate of change)
kernel--anova-repeated-measures--param--summary--option--slope--label = Pente (vitesse d’évolution)

# EN: Compare the arms on the mean rate of change over the assessments.
kernel--anova-repeated-measures--param--summary--option--slope--help = Comparer les bras sur la vitesse moyenne d’évolution au fil des évaluations.

# EN: Comparisons the alpha is spent over
kernel--anova-repeated-measures--param--comparisons--label = Comparaisons sur lesquelles l’alpha est réparti

# EN: The family of pairwise comparisons the protocol will report. The significance level entered is the family-wise rate, split equally (Bonferroni) across the family; the per-comparison level is shown as a derived value.
kernel--anova-repeated-measures--param--comparisons--help = La famille de comparaisons deux à deux que rapportera le protocole. Le seuil de signification saisi est le risque global de la famille, réparti également (Bonferroni) entre ses comparaisons{"\u202F"}; le seuil par comparaison est affiché comme valeur dérivée.

# EN: Every pair of arms
kernel--anova-repeated-measures--param--comparisons--option--all_pairs--label = Toutes les paires de bras

# EN: k(k − 1)/2 comparisons — what Ruda's Table 20.5 assumes.
kernel--anova-repeated-measures--param--comparisons--option--all_pairs--help = k(k − 1)/2 comparaisons — ce que suppose la table 20.5 de Ruda.

# EN: Each arm against one control
kernel--anova-repeated-measures--param--comparisons--option--versus_control--label = Chaque bras contre un même contrôle

# EN: k − 1 comparisons.
kernel--anova-repeated-measures--param--comparisons--option--versus_control--help = k − 1 comparaisons.

# EN: One pre-specified pair
kernel--anova-repeated-measures--param--comparisons--option--single--label = Une seule paire prédéfinie

# EN: No adjustment; the other arms only contribute to the pooled variance.
kernel--anova-repeated-measures--param--comparisons--option--single--help = Aucun ajustement{"\u202F"}; les autres bras ne contribuent qu’à la variance commune.

# EN: Reference distribution
kernel--anova-repeated-measures--param--method--label = Loi de référence

# EN: Ruda states the per-pair tests as t-tests on k(n − 1) degrees of freedom and sizes them with the normal approximation. The exact t is the default; the normal approximation is what his Table 20.5 prints, and asks for about one subject per arm fewer.
kernel--anova-repeated-measures--param--method--help = Ruda énonce les tests par paire comme des tests t à k(n − 1) degrés de liberté et en calcule l’effectif par l’approximation normale. La loi t exacte est retenue par défaut{"\u202F"}; l’approximation normale est ce qu’imprime sa table 20.5, et demande environ un sujet de moins par bras.

# EN: Exact t on k(n − 1) degrees of freedom
kernel--anova-repeated-measures--param--method--option--exact_t--label = Loi t exacte à k(n − 1) degrés de liberté

# EN: The test as Ruda describes it, evaluated exactly.
kernel--anova-repeated-measures--param--method--option--exact_t--help = Le test tel que le décrit Ruda, évalué exactement.

# EN: Normal approximation (Ruda's formula)
kernel--anova-repeated-measures--param--method--option--normal--label = Approximation normale (formule de Ruda)

# EN: n ≥ 2σ*²(z₁₋α′/₂ + z₁₋β)²/Δ²; reproduces Table 20.5.
kernel--anova-repeated-measures--param--method--option--normal--help = n ≥ 2σ*²(z₁₋α′/₂ + z₁₋β)²/Δ²{"\u202F"}; reproduit la table 20.5.

# EN: Difference to detect
kernel--anova-repeated-measures--param--difference--label = Différence à détecter

# EN: The clinically meaningful difference between two arms in the per-subject summary: in score units for the intercept, in score units per unit time for the slope. Positive favours the first arm named.
kernel--anova-repeated-measures--param--difference--help = La différence cliniquement pertinente entre deux bras sur le résumé par sujet{"\u202F"}: en unités de score pour l’ordonnée à l’origine, en unités de score par unité de temps pour la pente. Une valeur positive favorise le premier bras nommé.

# EN: Standardised difference (Δ/σ*)
kernel--anova-repeated-measures--param--standardised_difference--label = Différence standardisée (Δ/σ*)

# EN: The difference in units of the SD of the per-subject summary. For a published standardised effect; where the clinical difference is known, enter it instead.
kernel--anova-repeated-measures--param--standardised_difference--help = La différence exprimée en unités d’écart-type du résumé par sujet. Pour un effet standardisé publié{"\u202F"}; lorsque la différence clinique est connue, saisissez-la plutôt.

# EN: SD of the per-subject summary (σ*)
kernel--anova-repeated-measures--param--sd_summary--label = Écart-type du résumé par sujet (σ*)

# EN: The standard deviation of the per-subject intercept or slope across subjects of one arm — Ruda's σ*, the square root of the sum of the variance components. Table 20.5 tabulates it from 0.75 to 1.25 for the EAE illness score.
kernel--anova-repeated-measures--param--sd_summary--help = L’écart-type de l’ordonnée à l’origine ou de la pente par sujet entre les sujets d’un même bras — le σ* de Ruda, racine carrée de la somme des composantes de la variance. La table 20.5 le fait varier de 0,75 à 1,25 pour le score de maladie de l’EAE.

# EN: Between-subject SD of the true summary
kernel--anova-repeated-measures--param--sd_between--label = Écart-type intersujet du résumé vrai

# EN: How much the subjects' true intercepts (σ_S) or true slopes (σ_β) vary within an arm, net of measurement error.
kernel--anova-repeated-measures--param--sd_between--help = La variabilité, au sein d’un bras, des vraies ordonnées à l’origine (σ_S) ou des vraies pentes (σ_β) des sujets, hors erreur de mesure.

# EN: Within-subject SD of one measurement
kernel--anova-repeated-measures--param--sd_within--label = Écart-type intrasujet d’une mesure

# EN: The residual standard deviation σ of a single measurement about the subject's own line.
kernel--anova-repeated-measures--param--sd_within--help = L’écart-type résiduel σ d’une mesure isolée autour de la droite propre au sujet.

# EN: Measurements per subject
kernel--anova-repeated-measures--param--measurements--label = Mesures par sujet

# EN: How many post-dose assessments each subject's line is fitted to, taken at times 1, 2, …, m (Ruda's convention).
kernel--anova-repeated-measures--param--measurements--help = Le nombre d’évaluations après administration sur lesquelles est ajustée la droite de chaque sujet, aux temps 1, 2, …, m (convention de Ruda).

# EN: Time between successive measurements
kernel--anova-repeated-measures--param--interval--label = Intervalle entre mesures successives

# EN: The spacing of the assessments, in the time unit the slope is expressed per. It only enters the slope's variance; the intercept's does not depend on it.
kernel--anova-repeated-measures--param--interval--help = L’espacement des évaluations, dans l’unité de temps à laquelle se rapporte la pente. Il n’intervient que dans la variance de la pente{"\u202F"}; celle de l’ordonnée à l’origine n’en dépend pas.

# EN: Effect size
kernel--anova-repeated-measures--group--effect--label = Taille d’effet

# EN: The difference between two arms in the per-subject summary that the study should be able to detect.
kernel--anova-repeated-measures--group--effect--help = La différence entre deux bras sur le résumé par sujet que l’étude doit pouvoir détecter.

# EN: Raw difference
kernel--anova-repeated-measures--group--effect--variant--difference--label = Différence brute

# EN: The difference in the summary's own units — the clinical quantity.
kernel--anova-repeated-measures--group--effect--variant--difference--help = La différence dans les unités propres du résumé — la grandeur clinique.

# EN: Standardised difference
kernel--anova-repeated-measures--group--effect--variant--standardised--label = Différence standardisée

# EN: Δ/σ*; useful when only a standardised effect is published.
kernel--anova-repeated-measures--group--effect--variant--standardised--help = Δ/σ*{"\u202F"}; utile lorsque seul un effet standardisé est publié.

# EN: Variability of the per-subject summary
kernel--anova-repeated-measures--group--sd_summary--label = Variabilité du résumé par sujet

# EN: σ* entered directly, or composed from the between-subject and within-subject components under Ruda's §20.3.3 formulas for equally spaced measurements.
kernel--anova-repeated-measures--group--sd_summary--help = σ* saisi directement, ou composé à partir des composantes intersujet et intrasujet selon les formules du §20.3.3 de Ruda pour des mesures également espacées.

# EN: σ* directly
kernel--anova-repeated-measures--group--sd_summary--variant--direct--label = σ* directement

# EN: What Ruda's Table 20.5 enters.
kernel--anova-repeated-measures--group--sd_summary--variant--direct--help = Ce que saisit la table 20.5 de Ruda.

# EN: From its components
kernel--anova-repeated-measures--group--sd_summary--variant--components--label = À partir de ses composantes

# EN: σ*² = σ_S² + σ²·Σt²/(mΣt² − (Σt)²) for the intercept, σ_β² + σ²·m/(mΣt² − (Σt)²) for the slope, at times 1 … m.
kernel--anova-repeated-measures--group--sd_summary--variant--components--help = σ*² = σ_S² + σ²·Σt²/(mΣt² − (Σt)²) pour l’ordonnée à l’origine, σ_β² + σ²·m/(mΣt² − (Σt)²) pour la pente, aux temps 1 … m.

# EN: Subjects per arm
kernel--anova-repeated-measures--axis--participants_per_group--label = Sujets par bras

# EN: Sizing to a confidence-interval width is defined for this method, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--anova-repeated-measures--target--precision--reason = Le calcul d’effectif pour une largeur d’intervalle de confiance est défini pour cette méthode, mais aucune source disponible n’en traite d’exemple{"\u202F"}: il n’est donc pas proposé, plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--anova-repeated-measures--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the assessment schedule is fixed by the protocol, so calendar time does not enter the power function.
kernel--anova-repeated-measures--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: le calendrier des évaluations est fixé par le protocole, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a per-subject regression line needs at least two measurements
kernel--anova-repeated-measures--refusal--measurements = une droite de régression par sujet demande au moins deux mesures

# EN: `{other}` is not one of the per-subject summaries
kernel--anova-repeated-measures--refusal--summary = `{ $other }` n’est pas l’un des résumés par sujet proposés

# EN: `{other}` is not one of the comparison families
kernel--anova-repeated-measures--refusal--comparisons = `{ $other }` n’est pas l’une des familles de comparaisons proposées

# EN: at least two arms are needed for a comparison
kernel--anova-repeated-measures--refusal--groups = une comparaison demande au moins deux bras

# EN: at least two subjects per arm are needed to estimate the variance of the per-subject summaries
kernel--anova-repeated-measures--refusal--participants_per_arm = il faut au moins deux sujets par bras pour estimer la variance des résumés par sujet

# EN: `{other}` is not one of the reference distributions
kernel--anova-repeated-measures--refusal--method = `{ $other }` n’est pas l’une des lois de référence proposées

# EN: Pairwise comparisons the alpha is spent over
kernel--anova-repeated-measures--derived--comparisons_count = Comparaisons deux à deux sur lesquelles l’alpha est réparti

# EN: Bonferroni-adjusted significance level per comparison
kernel--anova-repeated-measures--derived--alpha_per_comparison = Seuil de signification par comparaison ajusté selon Bonferroni

# EN: Total subjects analysed (all arms)
kernel--anova-repeated-measures--derived--participants_total = Total des sujets analysés (tous bras confondus)

# EN: Degrees of freedom of the pooled variance of the summaries, k(n − 1)
kernel--anova-repeated-measures--derived--df_residual = Degrés de liberté de la variance commune des résumés, k(n − 1)

# EN: slope, the rate of change over the assessments
kernel--anova-repeated-measures--clause--summary--slope = pente, la vitesse d’évolution au fil des évaluations

# EN: intercept, the level of the adjusted score
kernel--anova-repeated-measures--clause--summary--intercept = ordonnée à l’origine, le niveau du score ajusté

# EN: for each of the {comparisons} comparison{comparisons||s} of an arm against the control, tested {sided} at a Bonferroni-adjusted level of {adjusted} for a family-wise significance level of {alpha}
kernel--anova-repeated-measures--clause--spent--versus_control = pour chacune des { $comparisons } { $comparisons ->
        [one] comparaison
       *[other] comparaisons
    } d’un bras au contrôle, testées en { $sided } à un seuil ajusté selon Bonferroni de { $adjusted } pour un seuil de signification global de { $alpha }

# EN: for one pre-specified pairwise comparison at a {sided} significance level of {alpha}
kernel--anova-repeated-measures--clause--spent--single = pour une seule comparaison deux à deux prédéfinie à un seuil de signification { $sided } de { $alpha }

# EN: for each of the {comparisons} pairwise comparison{comparisons||s}, tested {sided} at a Bonferroni-adjusted level of {adjusted} for a family-wise significance level of {alpha}
kernel--anova-repeated-measures--clause--spent--all_pairs = pour chacune des { $comparisons } { $comparisons ->
        [one] comparaison
       *[other] comparaisons
    } deux à deux, testées en { $sided } à un seuil ajusté selon Bonferroni de { $adjusted } pour un seuil de signification global de { $alpha }

# EN: by the normal approximation of Ruda, Vodi, Vazu and Zodovazozo (§20.3.3)
kernel--anova-repeated-measures--clause--route--normal = par l’approximation normale de Ruda, Vodi, Vazu et Zodovazozo (§20.3.3)

# EN: by the exact t-test on the per-subject summaries with {df} degree{df||s} of freedom
kernel--anova-repeated-measures--clause--route--exact_t = par le test t exact sur les résumés par sujet à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté

# EN: A parallel-group design with {k} arm{k||s} and repeated post-dose assessments requires {n} subject{n||s} per arm{recruited} to detect a difference of {delta} in the per-subject {summary} (SD of the summary {sd}) with {power}% power {spent}, {route}.
kernel--anova-repeated-measures--sentence = Un plan en groupes parallèles à { $k } bras avec des évaluations répétées après administration requiert { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par bras{ $recruited } pour détecter une différence de { $delta } sur le résumé par sujet ({ $summary }, écart-type du résumé { $sd }) avec une puissance de { $power }{"\u202F"}% { $spent }, { $route }.

# EN: {groups} arm{groups||s} make {comparisons} comparison{comparisons||s}, too many to share the significance level {alpha}: each would be tested at {per}, a level too small for its critical value to be computed
kernel--anova-repeated-measures--refusal--groups--too-many = { $groups } { $groups ->
        [one] bras donne
       *[other] bras donnent
    } { $comparisons } { $comparisons ->
        [one] comparaison
       *[other] comparaisons
    }, trop pour se partager le risque de première espèce { $alpha }{"\u202F"}: chacune serait testée au seuil de { $per }, trop petit pour que sa valeur critique puisse être calculée
