## kernel.variance-within-subject-cv: two within-subject coefficients of variation from replicate measurements, by the normal test of their difference under the simple or the conditional random-effects model: its description, schema, refusals, derived rows and sentence.

# EN: Two within-subject coefficients of variation
kernel--variance-within-subject-cv--title = Deux coefficients de variation intra-sujet

# EN: Sizes a parallel study with replicate measurements comparing the intra-subject coefficient of variation of a test product with a reference — the normal test of the CV difference under Quan & Shih's simple random-effects model or Ruda & Tse's conditional one, for equality, non-inferiority, superiority and similarity.
kernel--variance-within-subject-cv--summary = Calcule l’effectif d’une étude en groupes parallèles avec mesures répétées comparant le coefficient de variation intra-sujet d’un produit testé à celui d’une référence — le test normal de la différence des CV sous le modèle à effets aléatoires simple de Quan et Shih ou le modèle conditionnel de Ruda et Tse, pour l’égalité, la non-infériorité, la supériorité et la similarité.

# EN: coefficient of variation | CV | within-subject CV | intra-subject CV | reproducibility | highly variable drug | equivalence of CVs
kernel--variance-within-subject-cv--synonyms = coefficient de variation | CV | CV intra-sujet | CV intra-individuel | reproductibilité | médicament hautement variable | équivalence de CV

# EN: Reference within-subject CV (CV_R)
kernel--variance-within-subject-cv--param--cv_control--label = CV intra-sujet de la référence (CV_R)

# EN: The intra-subject coefficient of variation of the reference product, as a fraction (0.3 for 30%).
kernel--variance-within-subject-cv--param--cv_control--help = Le coefficient de variation intra-sujet du produit de référence, en fraction (0,3 pour 30{"\u202F"}%).

# EN: intra-subject CVs of pharmacokinetic measures
kernel--variance-within-subject-cv--param--cv_control--typical = CV intra-sujet des paramètres pharmacocinétiques

# EN: Test within-subject CV (CV_T)
kernel--variance-within-subject-cv--param--cv_treatment--label = CV intra-sujet du produit testé (CV_T)

# EN: The intra-subject coefficient of variation of the test product; the reduction CV_R − CV_T is derived.
kernel--variance-within-subject-cv--param--cv_treatment--help = Le coefficient de variation intra-sujet du produit testé{"\u202F"}; la réduction CV_R − CV_T en est déduite.

# EN: CV difference (CV_T − CV_R)
kernel--variance-within-subject-cv--param--cv_difference--label = Différence des CV (CV_T − CV_R)

# EN: PASS's D1: the test CV minus the reference CV, negative when the test product is less variable.
kernel--variance-within-subject-cv--param--cv_difference--help = Le D1 de PASS{"\u202F"}: le CV du produit testé moins celui de la référence, négatif lorsque le produit testé est moins variable.

# EN: CV reduction (CV_R − CV_T)
kernel--variance-within-subject-cv--param--cv_reduction--label = Réduction du CV (CV_R − CV_T)

# EN: The scale the test and any margin are computed on: positive when the test product is less variable. A margin is a CV difference on this scale — Ruda's δ, PASS's D0.
kernel--variance-within-subject-cv--param--cv_reduction--help = L’échelle sur laquelle sont calculés le test et toute marge{"\u202F"}: positive lorsque le produit testé est moins variable. Une marge est une différence de CV sur cette échelle — le δ de Ruda, le D0 de PASS.

# EN: Random-effects model
kernel--variance-within-subject-cv--param--model--label = Modèle à effets aléatoires

# EN: Quan & Shih's simple model, whose σ*² follows from the CV and the replicates, or Ruda & Tse's conditional model, in which the variability grows with the mean and σ* is taken from earlier studies and entered.
kernel--variance-within-subject-cv--param--model--help = Le modèle simple de Quan et Shih, où σ*² découle du CV et du nombre de réplicats, ou le modèle conditionnel de Ruda et Tse, où la variabilité croît avec la moyenne et σ* est tiré d’études antérieures et saisi.

# EN: Simple random effects (Quan & Shih)
kernel--variance-within-subject-cv--param--model--option--simple--label = Effets aléatoires simples (Quan et Shih)

# EN: σ*² = CV²/(2m) + CV⁴; Ruda §9.2.1, PASS 149.
kernel--variance-within-subject-cv--param--model--option--simple--help = σ*² = CV²/(2m) + CV⁴{"\u202F"}; Ruda §9.2.1, PASS 149.

# EN: Conditional random effects (Ruda & Tse)
kernel--variance-within-subject-cv--param--model--option--conditional--label = Effets aléatoires conditionnels (Ruda et Tse)

# EN: σ* entered for each product; Ruda §9.2.2.
kernel--variance-within-subject-cv--param--model--option--conditional--help = σ* saisi pour chaque produit{"\u202F"}; Ruda §9.2.2.

# EN: Replicates per subject (m)
kernel--variance-within-subject-cv--param--replicates--label = Réplicats par sujet (m)

# EN: How many times each subject is measured: Ruda's m, 2 in his examples.
kernel--variance-within-subject-cv--param--replicates--help = Nombre de mesures de chaque sujet{"\u202F"}: le m de Ruda, 2 dans ses exemples.

# EN: σ* of the test product (conditional model)
kernel--variance-within-subject-cv--param--sd_star_treatment--label = σ* du produit testé (modèle conditionnel)

# EN: Under the conditional model: the standard deviation σ* of the per-subject quantity whose mean is the CV, from earlier studies (Ruda's 0.30 and 0.35). Ignored under the simple model.
kernel--variance-within-subject-cv--param--sd_star_treatment--help = Sous le modèle conditionnel{"\u202F"}: l’écart-type σ* de la grandeur individuelle dont la moyenne est le CV, tiré d’études antérieures (0,30 et 0,35 chez Ruda). Ignoré sous le modèle simple.

# EN: σ* of the reference product (conditional model)
kernel--variance-within-subject-cv--param--sd_star_control--label = σ* du produit de référence (modèle conditionnel)

# EN: Under the conditional model: the standard deviation σ* of the per-subject quantity whose mean is the CV, from earlier studies (Ruda's 0.30 and 0.35). Ignored under the simple model.
kernel--variance-within-subject-cv--param--sd_star_control--help = Sous le modèle conditionnel{"\u202F"}: l’écart-type σ* de la grandeur individuelle dont la moyenne est le CV, tiré d’études antérieures (0,30 et 0,35 chez Ruda). Ignoré sous le modèle simple.

# EN: Sidedness of the test
kernel--variance-within-subject-cv--param--tails--label = Latéralité du test

# EN: Whether the test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--variance-within-subject-cv--param--tails--help = Si le test rejette dans un seul sens ou dans les deux. Ignoré dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--variance-within-subject-cv--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--variance-within-subject-cv--param--tails--option--two_sided--help = Alpha réparti entre les deux queues.

# EN: One-sided
kernel--variance-within-subject-cv--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--variance-within-subject-cv--param--tails--option--one_sided--help = Alpha dans la queue du sens attendu.

# EN: Within-subject CV of the test product against the reference
kernel--variance-within-subject-cv--group--effect--label = CV intra-sujet du produit testé par rapport à la référence

# EN: The test product's CV beside the reference's, their difference, or the reduction the test is computed on. A smaller CV is the better one.
kernel--variance-within-subject-cv--group--effect--help = Le CV du produit testé en regard de celui de la référence, leur différence, ou la réduction sur laquelle le test est calculé. Le CV le plus faible est le meilleur.

# EN: Test CV
kernel--variance-within-subject-cv--group--effect--variant--cv_treatment--label = CV du produit testé

# EN: CV_T beside the reference CV_R.
kernel--variance-within-subject-cv--group--effect--variant--cv_treatment--help = CV_T en regard du CV_R de la référence.

# EN: CV difference
kernel--variance-within-subject-cv--group--effect--variant--cv_difference--label = Différence des CV

# EN: PASS's D1 = CV_T − CV_R.
kernel--variance-within-subject-cv--group--effect--variant--cv_difference--help = Le D1 de PASS = CV_T − CV_R.

# EN: CV reduction
kernel--variance-within-subject-cv--group--effect--variant--cv_reduction--label = Réduction du CV

# EN: The canonical scale.
kernel--variance-within-subject-cv--group--effect--variant--cv_reduction--help = L’échelle canonique.

# EN: Subjects per arm (reference arm when allocation is unequal)
kernel--variance-within-subject-cv--axis--subjects_per_arm--label = Sujets par bras (bras de référence si la répartition est inégale)

# EN: No source on disk sizes a confidence interval for a difference of within-subject CVs.
kernel--variance-within-subject-cv--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance pour une différence de CV intra-sujet.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a variability.
kernel--variance-within-subject-cv--target--assurance--reason = L’assurance exige une distribution a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne pose d’a priori sur une variabilité.

# EN: This design has no time axis: the variability is measured on subjects, not over calendar time.
kernel--variance-within-subject-cv--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la variabilité se mesure sur des sujets, non au fil du calendrier.

# EN: both coefficients of variation must be positive
kernel--variance-within-subject-cv--refusal--cv_control = les deux coefficients de variation doivent être positifs

# EN: each arm needs at least one subject
kernel--variance-within-subject-cv--refusal--subjects_per_arm = chaque bras exige au moins un sujet

# EN: a within-subject CV needs at least two replicates per subject
kernel--variance-within-subject-cv--refusal--replicates = un CV intra-sujet exige au moins deux réplicats par sujet

# EN: σ* of the test product under the simple model, √(CV²/(2m) + CV⁴)
kernel--variance-within-subject-cv--derived--sd_star_treatment_derived = σ* du produit testé sous le modèle simple, √(CV²/(2m) + CV⁴)

# EN: σ* of the reference product under the simple model
kernel--variance-within-subject-cv--derived--sd_star_control_derived = σ* du produit de référence sous le modèle simple

# EN: {n} subject{n||s} per arm
kernel--variance-within-subject-cv--clause--arms--equal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par bras

# EN: ; {r} recruited in the reference arm after dropout inflation
kernel--variance-within-subject-cv--clause--recruited--reference = {"\u202F"}; { $r } à recruter dans le bras de référence après majoration pour les sorties d’étude

# EN: {n} subject{n||s} in the reference arm and {test} in the test arm ({total} in all{recruited})
kernel--variance-within-subject-cv--clause--arms--unequal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } dans le bras de référence et { $test } dans le bras du produit testé ({ $total } au total{ $recruited })

# EN: Ruda and Tse's conditional random-effects model with the entered σ*
kernel--variance-within-subject-cv--clause--model--conditional = le modèle conditionnel à effets aléatoires de Ruda et Tse avec les σ* saisis

# EN: Quan and Shih's simple random-effects model with {m} replicate{m||s} per subject
kernel--variance-within-subject-cv--clause--model--simple = le modèle simple à effets aléatoires de Quan et Shih avec { $m } { $m ->
        [one] réplicat
       *[other] réplicats
    } par sujet

# EN: A parallel study with replicate measurements requires {arms}{recruited} to have {power}% power for the {sided} normal test of the difference between the within-subject coefficients of variation at a significance level of {alpha}, assuming a CV of {cv_test} for the test product against {cv_reference} for the reference — a smaller CV being the better one — under {model} (Ruda, Vodi, Vazu and Zodovazozo, §9.2; PASS chapter 149).
kernel--variance-within-subject-cv--sentence = Une étude en groupes parallèles avec mesures répétées nécessite { $arms }{ $recruited } pour atteindre une puissance de { $power }{"\u202F"}% avec le test normal { $sided } de la différence entre les coefficients de variation intra-sujet au seuil de signification de { $alpha }, en supposant un CV de { $cv_test } pour le produit testé contre { $cv_reference } pour la référence — le CV le plus faible étant le meilleur — sous { $model } (Ruda, Vodi, Vazu et Zodovazozo, §9.2{"\u202F"}; chapitre 149 de PASS).
