## kernel.anova-factorial: the factorial analysis of variance: its description, schema, refusals, derived rows, clauses and sentence.

# EN: Factorial ANOVA — main effects and interactions
kernel--anova-factorial--title = ANOVA factorielle — effets principaux et interactions

# EN: Sizes a balanced two- or three-factor design for the F test of one nominated term: a main effect, a two-way interaction or a three-way interaction. Exact noncentral F, equal allocation across treatment combinations, and a residual degrees-of-freedom override for reduced models such as Latin squares and fractional factorials.
kernel--anova-factorial--summary = Calcule l’effectif d’un plan équilibré à deux ou trois facteurs pour le test F d’un terme désigné{"\u202F"}: un effet principal, une interaction d’ordre deux ou une interaction d’ordre trois. Loi F non centrale exacte, répartition égale entre les combinaisons de traitements, et degrés de liberté résiduels modifiables pour les modèles réduits tels que les carrés latins et les plans factoriels fractionnaires.

# EN: factorial ANOVA | two-way ANOVA | three-way ANOVA | multi-factor ANOVA | interaction | main effect | analysis of variance | randomised block | Latin square | 2x2 factorial | Vuvez's f
kernel--anova-factorial--synonyms = ANOVA factorielle | ANOVA à deux facteurs | ANOVA à trois facteurs | ANOVA à plusieurs facteurs | interaction | effet principal | analyse de variance | blocs randomisés | carré latin | plan factoriel 2x2 | f de Vuvez

# EN: Number of treatment combinations
kernel--anova-factorial--param--cells--label = Nombre de combinaisons de traitements

# EN: How many distinct groups the design has, counting every combination of the factors: 6 for a 3x2 design, 24 for a 2x3x4. Participants are divided equally among them.
kernel--anova-factorial--param--cells--help = Le nombre de groupes distincts du plan, en comptant chaque combinaison des facteurs{"\u202F"}: 6 pour un plan 3x2, 24 pour un plan 2x3x4. Les participants sont répartis également entre eux.

# EN: 2x2 up to 2x3x4
kernel--anova-factorial--param--cells--typical = de 2x2 à 2x3x4

# EN: Degrees of freedom of all fitted terms
kernel--anova-factorial--param--model_df--label = Degrés de liberté de l’ensemble des termes ajustés

# EN: Leave blank for the usual case, where every main effect and every interaction is fitted and this is one less than the number of treatment combinations. Set it only for a reduced design that drops terms — a Latin square with three 5-level factors and no interactions fits 12.
kernel--anova-factorial--param--model_df--help = Laisser vide dans le cas habituel, où tous les effets principaux et toutes les interactions sont ajustés, ce qui donne le nombre de combinaisons de traitements moins un. Ne le renseigner que pour un plan réduit qui omet des termes — un carré latin à trois facteurs à 5 niveaux sans interaction en ajuste 12.

# EN: Within-cell standard deviation
kernel--anova-factorial--param--sd--label = Écart-type intracellule

# EN: The anticipated standard deviation of the outcome inside a single treatment combination, assumed common to all of them. Take it from a pilot study or from the residual mean square of a published analysis.
kernel--anova-factorial--param--sd--help = L’écart-type attendu du critère au sein d’une même combinaison de traitements, supposé commun à toutes. Le tirer d’une étude pilote ou du carré moyen résiduel d’une analyse publiée.

# EN: Levels of the factor being tested
kernel--anova-factorial--param--term_levels--label = Niveaux du facteur testé

# EN: How many levels the one factor has — 3 for a low / medium / high dose. Its test carries one fewer degree of freedom than that.
kernel--anova-factorial--param--term_levels--help = Le nombre de niveaux du facteur — 3 pour une dose faible / moyenne / forte. Son test compte un degré de liberté de moins.

# EN: Levels of the first factor in the interaction
kernel--anova-factorial--param--interaction_levels_a--label = Niveaux du premier facteur de l’interaction

# EN: How many levels the first of the two interacting factors has.
kernel--anova-factorial--param--interaction_levels_a--help = Le nombre de niveaux du premier des deux facteurs en interaction.

# EN: Levels of the second factor in the interaction
kernel--anova-factorial--param--interaction_levels_b--label = Niveaux du second facteur de l’interaction

# EN: How many levels the second of the two interacting factors has.
kernel--anova-factorial--param--interaction_levels_b--help = Le nombre de niveaux du second des deux facteurs en interaction.

# EN: Levels of the first factor in the three-way interaction
kernel--anova-factorial--param--interaction3_levels_a--label = Niveaux du premier facteur de l’interaction d’ordre trois

# EN: How many levels the first of the three interacting factors has.
kernel--anova-factorial--param--interaction3_levels_a--help = Le nombre de niveaux du premier des trois facteurs en interaction.

# EN: Levels of the second factor in the three-way interaction
kernel--anova-factorial--param--interaction3_levels_b--label = Niveaux du deuxième facteur de l’interaction d’ordre trois

# EN: How many levels the second of the three interacting factors has.
kernel--anova-factorial--param--interaction3_levels_b--help = Le nombre de niveaux du deuxième des trois facteurs en interaction.

# EN: Levels of the third factor in the three-way interaction
kernel--anova-factorial--param--interaction3_levels_c--label = Niveaux du troisième facteur de l’interaction d’ordre trois

# EN: How many levels the third of the three interacting factors has.
kernel--anova-factorial--param--interaction3_levels_c--help = Le nombre de niveaux du troisième des trois facteurs en interaction.

# EN: Degrees of freedom of the term
kernel--anova-factorial--param--term_df--label = Degrés de liberté du terme

# EN: The numerator degrees of freedom of the F test: one less than the number of levels for a main effect, the product of those quantities for an interaction. Enter it directly for a term the other options do not describe — a nested factor, or a pooled set of contrasts.
kernel--anova-factorial--param--term_df--help = Les degrés de liberté du numérateur du test F{"\u202F"}: le nombre de niveaux moins un pour un effet principal, le produit de ces quantités pour une interaction. Le saisir directement pour un terme que les autres options ne décrivent pas — un facteur hiérarchisé, ou un ensemble de contrastes regroupés.

# EN: Spread of the term's effects
kernel--anova-factorial--param--sd_of_effects--label = Dispersion des effets du terme

# EN: The standard deviation of the effects the term contributes, in the units of the outcome: sqrt(sum of squared effects / number of effects). For a factor whose three level means are 17.25, 18.25 and 32.00 this is 6.73. From a published analysis of variance table it is sqrt(df x mean square / N).
kernel--anova-factorial--param--sd_of_effects--help = L’écart-type des effets qu’apporte le terme, dans les unités du critère{"\u202F"}: sqrt(somme des effets au carré / nombre d’effets). Pour un facteur dont les trois moyennes par niveau valent 17,25, 18,25 et 32,00, il vaut 6,73. À partir d’une table d’analyse de variance publiée, il vaut sqrt(ddl x carré moyen / N).

# EN: Vuvez's f
kernel--anova-factorial--param--effect_f--label = f de Vuvez

# EN: The spread of the term's effects divided by the within-cell standard deviation. Vuvez's conventional values are 0.10 small, 0.25 medium, 0.40 large.
kernel--anova-factorial--param--effect_f--help = La dispersion des effets du terme divisée par l’écart-type intracellule. Les valeurs conventionnelles de Vuvez sont 0,10 pour un petit effet, 0,25 pour un effet moyen, 0,40 pour un grand effet.

# EN: Vuvez's small / medium / large
kernel--anova-factorial--param--effect_f--typical = petit / moyen / grand effet selon Vuvez

# EN: Term being tested
kernel--anova-factorial--group--term--label = Terme testé

# EN: Which F test the design is being sized for. A factorial design runs one test per main effect and one per interaction; they share the participants and the standard deviation but not the power, so the protocol has to name the one it is powered for.
kernel--anova-factorial--group--term--help = Le test F pour lequel l’effectif est calculé. Un plan factoriel comporte un test par effet principal et un par interaction{"\u202F"}; ils partagent les participants et l’écart-type mais non la puissance, si bien que le protocole doit désigner celui pour lequel la puissance est visée.

# EN: A main effect
kernel--anova-factorial--group--term--variant--main_effect--label = Un effet principal

# EN: Does this one factor matter, averaged over the others?
kernel--anova-factorial--group--term--variant--main_effect--help = Ce facteur a-t-il un effet, en moyenne sur les autres{"\u202F"}?

# EN: A two-way interaction
kernel--anova-factorial--group--term--variant--interaction_2--label = Une interaction d’ordre deux

# EN: Does the effect of one factor depend on the level of another?
kernel--anova-factorial--group--term--variant--interaction_2--help = L’effet d’un facteur dépend-il du niveau d’un autre{"\u202F"}?

# EN: A three-way interaction
kernel--anova-factorial--group--term--variant--interaction_3--label = Une interaction d’ordre trois

# EN: Does a two-way interaction itself depend on the level of a third factor?
kernel--anova-factorial--group--term--variant--interaction_3--help = Une interaction d’ordre deux dépend-elle elle-même du niveau d’un troisième facteur{"\u202F"}?

# EN: Degrees of freedom, entered directly
kernel--anova-factorial--group--term--variant--degrees_of_freedom--label = Degrés de liberté, saisis directement

# EN: The canonical form; use it for a term the other options do not describe.
kernel--anova-factorial--group--term--variant--degrees_of_freedom--help = La forme canonique{"\u202F"}; l’employer pour un terme que les autres options ne décrivent pas.

# EN: Effect size
kernel--anova-factorial--group--effect--label = Taille d’effet

# EN: How large the term's effects are. The F test sees them only through their spread, so that spread — raw or standardised — is the whole effect.
kernel--anova-factorial--group--effect--help = L’ampleur des effets du terme. Le test F ne les voit qu’à travers leur dispersion{"\u202F"}: cette dispersion — brute ou standardisée — est donc l’effet tout entier.

# EN: Spread of the effects
kernel--anova-factorial--group--effect--variant--sd_of_effects--label = Dispersion des effets

# EN: In outcome units — the clinical quantity.
kernel--anova-factorial--group--effect--variant--sd_of_effects--help = Dans les unités du critère — la grandeur clinique.

# EN: Vuvez's f
kernel--anova-factorial--group--effect--variant--standardised--label = f de Vuvez

# EN: The canonical form; use it when only a standardised effect is published.
kernel--anova-factorial--group--effect--variant--standardised--help = La forme canonique{"\u202F"}; l’employer lorsque seul un effet standardisé est publié.

# EN: Participants per treatment combination (equal allocation)
kernel--anova-factorial--axis--participants_per_cell--label = Participants par combinaison de traitements (répartition égale)

# EN: Precision sizing has no single meaning for an omnibus test: a main effect over three levels is not one quantity to put a confidence interval around. Size a specific contrast instead, with the single planned contrast method.
kernel--anova-factorial--target--precision--reason = Le calcul d’effectif pour une précision n’a pas de sens unique pour un test global{"\u202F"}: un effet principal à trois niveaux n’est pas une seule quantité autour de laquelle placer un intervalle de confiance. Calculer plutôt l’effectif d’un contraste précis, avec la méthode du contraste planifié unique.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--anova-factorial--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--anova-factorial--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: the F test asks only whether a term's effects are all zero; a margin frame has no meaning for it
kernel--anova-factorial--refusal--frame = le test F demande seulement si les effets d’un terme sont tous nuls{"\u202F"}; un cadre avec marge n’a pas de sens pour lui

# EN: a factorial design has at least two factors of two levels, so at least four treatment combinations; for a single factor use the one-way ANOVA method
kernel--anova-factorial--refusal--cells = un plan factoriel compte au moins deux facteurs à deux niveaux, donc au moins quatre combinaisons de traitements{"\u202F"}; pour un seul facteur, employer la méthode de l’ANOVA à un facteur

# EN: the fitted terms have between 1 and {max_df} degree{max_df||s} of freedom in a design of {cells} cell{cells||s}, because every term is a contrast among the cell means
kernel--anova-factorial--refusal--model_df = les termes ajustés ont entre 1 et { $max_df } { $max_df ->
        [one] degré
       *[other] degrés
    } de liberté dans un plan de { $cells } { $cells ->
        [one] cellule
       *[other] cellules
    }, car chaque terme est un contraste entre les moyennes des cellules

# EN: the term being tested must be one of the terms in the model, so its degrees of freedom lie between 1 and {model_df}
kernel--anova-factorial--refusal--term_df = le terme testé doit être l’un des termes du modèle{"\u202F"}: ses degrés de liberté sont donc compris entre 1 et { $model_df }

# EN: this design leaves no residual degrees of freedom: {cells} cell{cells||s} and a model of {model_df} degree{model_df||s} of freedom need more than {needed} participant{needed||s} in total
kernel--anova-factorial--refusal--participants_per_cell = ce plan ne laisse aucun degré de liberté résiduel{"\u202F"}: { $cells } { $cells ->
        [one] cellule
       *[other] cellules
    } et un modèle à { $model_df } { $model_df ->
        [one] degré
       *[other] degrés
    } de liberté demandent plus de { $needed } { $needed ->
        [one] participant
       *[other] participants
    } au total

# EN: Total participants analysed (all treatment combinations)
kernel--anova-factorial--derived--participants_total = Total des participants analysés (toutes combinaisons de traitements)

# EN: Numerator degrees of freedom of the F test
kernel--anova-factorial--derived--df_numerator = Degrés de liberté du numérateur du test F

# EN: Residual degrees of freedom
kernel--anova-factorial--derived--df_denominator = Degrés de liberté résiduels

# EN: Noncentrality of the F test at this size
kernel--anova-factorial--derived--noncentrality = Paramètre de non-centralité du test F à cet effectif

# EN:  ({r} recruited per combination after dropout inflation)
kernel--anova-factorial--clause--recruited = {" "}({ $r } à recruter par combinaison après majoration pour les sorties d’étude)

# EN: , fitting a reduced model of {df} degree{df||s} of freedom
kernel--anova-factorial--clause--model = , avec un modèle réduit à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté

# EN: A balanced factorial analysis of variance across {cells} treatment combination{cells||s}{model} requires {n} participant{n||s} per combination, {total} in total{recruited}, to detect a spread of effects of {spread} on a term with {term_df} degree{term_df||s} of freedom (Vuvez's f {f}, within-cell SD {sd}) with {power}% power at a significance level of {alpha} (Winer 1991, pp. 428-429).
kernel--anova-factorial--sentence = Une analyse de variance factorielle équilibrée sur { $cells } { $cells ->
        [one] combinaison
       *[other] combinaisons
    } de traitements{ $model } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par combinaison, { $total } au total{ $recruited }, pour détecter une dispersion des effets de { $spread } sur un terme à { $term_df } { $term_df ->
        [one] degré
       *[other] degrés
    } de liberté (f de Vuvez { $f }, écart-type intracellule { $sd }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification de { $alpha } (Winer 1991, p. 428-429).
