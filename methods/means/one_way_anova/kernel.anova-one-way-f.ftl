## kernel.anova-one-way-f: the one-way analysis of variance by the omnibus F test: its description, schema, refusals, derived rows and sentence.

# EN: One-way ANOVA, omnibus F test
kernel--anova-one-way-f--title = ANOVA à un facteur, test F global

# EN: Sizes a parallel trial of three or more arms for the single question 'do the group means differ at all?', using the exact noncentral F. Equal allocation across arms.
kernel--anova-one-way-f--summary = Calcule l’effectif d’un essai parallèle à trois bras ou plus pour la seule question «{"\u202F"}les moyennes des groupes diffèrent-elles{"\u202F"}?{"\u202F"}», par la loi F non centrale exacte. Répartition égale entre les bras.

# EN: analysis of variance | one-way ANOVA | omnibus F test | multiple arms | dose-response | Vuvez's f | simultaneous comparison
kernel--anova-one-way-f--synonyms = analyse de variance | ANOVA à un facteur | test F global | bras multiples | dose-réponse | f de Vuvez | comparaison simultanée

# EN: Number of arms
kernel--anova-one-way-f--param--groups--label = Nombre de bras

# EN: How many treatment groups the trial compares. Two is legal and makes this the ordinary two-sample t-test; three or more is what the omnibus F is for.
kernel--anova-one-way-f--param--groups--help = Le nombre de groupes de traitement que compare l’essai. Deux est admis et en fait le test t ordinaire à deux échantillons{"\u202F"}; trois ou plus, c’est ce à quoi sert le test F global.

# EN: beyond about six arms, consider a dose-response model
kernel--anova-one-way-f--param--groups--typical = au-delà d’environ six bras, envisager un modèle dose-réponse

# EN: Within-group standard deviation
kernel--anova-one-way-f--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the outcome inside a single arm, assumed common to all arms. Take it from a pilot study or published data.
kernel--anova-one-way-f--param--sd--help = L’écart-type attendu du critère au sein d’un même bras, supposé commun à tous les bras. Le tirer d’une étude pilote ou de données publiées.

# EN: Spread of the arm means
kernel--anova-one-way-f--param--sd_of_means--label = Dispersion des moyennes des bras

# EN: The standard deviation of the true arm means about their own average, in the units of the outcome: sqrt(sum (mu_i - mu_bar)^2 / k). For four arms at 8.25, 11.75, 12.00 and 13.00 this is 1.794.
kernel--anova-one-way-f--param--sd_of_means--help = L’écart-type des vraies moyennes des bras autour de leur propre moyenne, dans les unités du critère{"\u202F"}: sqrt(somme (mu_i - mu_bar)^2 / k). Pour quatre bras à 8,25, 11,75, 12,00 et 13,00, il vaut 1,794.

# EN: Mean in each arm
kernel--anova-one-way-f--param--arm_means--label = Moyenne de chaque bras

# EN: The true mean outcome anticipated in each arm, in the units of the outcome. The omnibus F sees them only through their spread, which this variant computes: sqrt(sum (mu_i - mu_bar)^2 / k). Ruda's worked example enters 8.25, 11.75, 12.00 and 13.00.
kernel--anova-one-way-f--param--arm_means--help = La vraie moyenne du critère attendue dans chaque bras, dans les unités du critère. Le test F global ne les voit qu’à travers leur dispersion, que cette variante calcule{"\u202F"}: sqrt(somme (mu_i - mu_bar)^2 / k). L’exemple traité de Ruda saisit 8,25, 11,75, 12,00 et 13,00.

# EN: Arm {i}
kernel--anova-one-way-f--param--arm_means--element = Bras {"{"}i{"}"}

# EN: Vuvez's f
kernel--anova-one-way-f--param--effect_f--label = f de Vuvez

# EN: The spread of the arm means divided by the within-group standard deviation. Vuvez's conventional values are 0.10 small, 0.25 medium, 0.40 large.
kernel--anova-one-way-f--param--effect_f--help = La dispersion des moyennes des bras divisée par l’écart-type intragroupe. Les valeurs conventionnelles de Vuvez sont 0,10 pour un petit effet, 0,25 pour un effet moyen, 0,40 pour un grand effet.

# EN: Vuvez's small / medium / large
kernel--anova-one-way-f--param--effect_f--typical = petit / moyen / grand effet selon Vuvez

# EN: Effect size
kernel--anova-one-way-f--group--effect--label = Taille d’effet

# EN: How far apart the arm means are. The omnibus F sees the means only through their spread, so that spread — raw or standardised — is the whole effect.
kernel--anova-one-way-f--group--effect--help = L’écart entre les moyennes des bras. Le test F global ne voit les moyennes qu’à travers leur dispersion{"\u202F"}: cette dispersion — brute ou standardisée — est donc l’effet tout entier.

# EN: Spread of arm means
kernel--anova-one-way-f--group--effect--variant--sd_of_means--label = Dispersion des moyennes des bras

# EN: In outcome units — the clinical quantity.
kernel--anova-one-way-f--group--effect--variant--sd_of_means--help = Dans les unités du critère — la grandeur clinique.

# EN: One mean per arm
kernel--anova-one-way-f--group--effect--variant--means--label = Une moyenne par bras

# EN: Enter the arms' anticipated means; their spread is computed for you.
kernel--anova-one-way-f--group--effect--variant--means--help = Saisir les moyennes attendues des bras{"\u202F"}; leur dispersion est calculée automatiquement.

# EN: Vuvez's f
kernel--anova-one-way-f--group--effect--variant--standardised--label = f de Vuvez

# EN: The canonical form; use it when only a standardised effect is published.
kernel--anova-one-way-f--group--effect--variant--standardised--help = La forme canonique{"\u202F"}; l’employer lorsque seul un effet standardisé est publié.

# EN: Participants per arm (equal allocation across all arms)
kernel--anova-one-way-f--axis--participants_per_arm--label = Participants par bras (répartition égale entre tous les bras)

# EN: The omnibus F asks whether the group means differ, not by how much: there is no one difference to put a confidence interval around, and no source on disk sizes the interval the F test does invert (on Vuvez's f). Size the pairwise difference that matters most with the two-sample t method, which sizes its interval.
kernel--anova-one-way-f--target--precision--reason = Le test F global demande si les moyennes des groupes diffèrent, non de combien{"\u202F"}: il n’y a pas de différence unique autour de laquelle placer un intervalle de confiance, et aucune source disponible ne calcule l’effectif pour l’intervalle que le test F inverse effectivement (sur le f de Vuvez). Calculer l’effectif de la différence deux à deux qui importe le plus avec la méthode du test t à deux échantillons, qui dimensionne son intervalle.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--anova-one-way-f--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--anova-one-way-f--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the omnibus F tests only whether the arm means differ; a margin frame has no meaning for it
kernel--anova-one-way-f--refusal--frame = le test F global teste seulement si les moyennes des bras diffèrent{"\u202F"}; un cadre avec marge n’a pas de sens pour lui

# EN: at least two arms are required
kernel--anova-one-way-f--refusal--groups = il faut au moins deux bras

# EN: at least two participants per arm are required, so that the arms leave a within-group variance to estimate
kernel--anova-one-way-f--refusal--participants_per_arm = il faut au moins deux participants par bras, pour que les bras laissent une variance intragroupe à estimer

# EN: Total participants analysed (all arms)
kernel--anova-one-way-f--derived--participants_total = Total des participants analysés (tous bras confondus)

# EN: Noncentrality of the F test at this size
kernel--anova-one-way-f--derived--noncentrality = Paramètre de non-centralité du test F à cet effectif

# EN: A one-way analysis of variance across {k} arm{k||s} requires {n} participant{n||s} per arm{recruited} to detect a spread of the arm means of {spread} (Vuvez's f {f}, within-group SD {sd}) with {power}% power at a significance level of {alpha} (Ruda, Vodi, Vazu & Zodovazozo 2017, §3.4).
kernel--anova-one-way-f--sentence = Une analyse de variance à un facteur sur { $k } bras requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par bras{ $recruited } pour détecter une dispersion des moyennes des bras de { $spread } (f de Vuvez { $f }, écart-type intragroupe { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha } (Ruda, Vodi, Vazu et Zodovazozo 2017, §3.4).
