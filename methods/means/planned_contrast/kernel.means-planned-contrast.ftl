## kernel.means-planned-contrast: one planned contrast of group means: its description, schema, refusals, derived rows, clause and sentence.

# EN: Single planned contrast of group means
kernel--means-planned-contrast--title = Un contraste planifié unique des moyennes de groupe

# EN: Sizes a parallel trial of k groups for one pre-specified linear combination of the group means — a trend across doses, the pooled active arms against control, any contrast with coefficients summing to zero — tested by a t on N − k degrees of freedom with the variance pooled across all groups. Enter the coefficients themselves, one per group, with the group means beside them if you have them; or enter the two numbers they reduce to, the contrast's value and the sum of its squared coefficients.
kernel--means-planned-contrast--summary = Calcule l’effectif d’un essai parallèle à k groupes pour une combinaison linéaire des moyennes de groupe fixée à l’avance — une tendance selon la dose, les bras actifs regroupés contre le contrôle, tout contraste dont les coefficients ont une somme nulle — testée par un t à N − k degrés de liberté avec la variance commune à tous les groupes. Saisir les coefficients eux-mêmes, un par groupe, avec les moyennes de groupe en regard si on les connaît{"\u202F"}; ou saisir les deux nombres auxquels ils se ramènent, la valeur du contraste et la somme des carrés de ses coefficients.

# EN: planned comparison | a priori contrast | linear contrast | linear trend | dose-response trend | orthogonal contrast | contrast coefficients | pooled active arms versus control | single degree of freedom | one-way ANOVA contrast
kernel--means-planned-contrast--synonyms = comparaison planifiée | contraste a priori | contraste linéaire | tendance linéaire | tendance dose-réponse | contraste orthogonal | coefficients du contraste | bras actifs regroupés contre contrôle | un seul degré de liberté | contraste d’ANOVA à un facteur

# EN: Number of groups
kernel--means-planned-contrast--param--groups--label = Nombre de groupes

# EN: How many parallel groups the one-way design has. Groups with a zero coefficient still count: their participants contribute to the pooled variance and its degrees of freedom.
kernel--means-planned-contrast--param--groups--help = Le nombre de groupes parallèles du plan à un facteur. Les groupes de coefficient nul comptent aussi{"\u202F"}: leurs participants contribuent à la variance commune et à ses degrés de liberté.

# EN: beyond about six arms, consider a dose-response model
kernel--means-planned-contrast--param--groups--typical = au-delà d’environ six bras, envisager un modèle dose-réponse

# EN: Standard deviation within a group
kernel--means-planned-contrast--param--sd--label = Écart-type intragroupe

# EN: The anticipated standard deviation of the outcome within any one group, assumed common to all groups and estimated by pooling across all of them.
kernel--means-planned-contrast--param--sd--help = L’écart-type attendu du critère au sein de chaque groupe, supposé commun à tous les groupes et estimé en les regroupant tous.

# EN: Sum of the squared contrast coefficients
kernel--means-planned-contrast--param--coefficient_ss--label = Somme des carrés des coefficients du contraste

# EN: The sum of the squares of the coefficients the contrast value was computed with. Two groups compared directly, coefficients (1, −1): 2. One group against the average of m others, (1, −1/m, …, −1/m): 1 + 1/m. A linear trend across k equally spaced doses with coefficients −(k−1)/2, …, (k−1)/2: k(k² − 1)/12, which is 5 for four doses. Scaling every coefficient scales this and the contrast value together and leaves the answer unchanged; what matters is that both use the same coefficients. Enter the coefficients themselves instead and this is computed for you, along with the contrast's value if you also give the means.
kernel--means-planned-contrast--param--coefficient_ss--help = La somme des carrés des coefficients avec lesquels la valeur du contraste a été calculée. Deux groupes comparés directement, coefficients (1, −1){"\u202F"}: 2. Un groupe contre la moyenne de m autres, (1, −1/m, …, −1/m){"\u202F"}: 1 + 1/m. Une tendance linéaire sur k doses équidistantes de coefficients −(k−1)/2, …, (k−1)/2{"\u202F"}: k(k² − 1)/12, soit 5 pour quatre doses. Multiplier tous les coefficients par un même facteur change celle-ci et la valeur du contraste ensemble et laisse le résultat inchangé{"\u202F"}; ce qui compte, c’est que les deux reposent sur les mêmes coefficients. Saisir plutôt les coefficients eux-mêmes et celle-ci est calculée automatiquement, ainsi que la valeur du contraste si l’on donne aussi les moyennes.

# EN: Coefficient for each group
kernel--means-planned-contrast--param--contrast_coefficients--label = Coefficient de chaque groupe

# EN: One coefficient per group, in the order the groups are listed; they must sum to zero, which is what makes the combination a contrast. Two groups compared directly: 1, -1. One group against the average of three others: 1, -1/3, -1/3, -1/3. A linear trend across four equally spaced doses: -3, -1, 1, 3. A group not in the comparison takes 0 and still contributes to the pooled variance. Scaling every coefficient leaves the answer unchanged.
kernel--means-planned-contrast--param--contrast_coefficients--help = Un coefficient par groupe, dans l’ordre où les groupes sont énumérés{"\u202F"}; leur somme doit être nulle, c’est ce qui fait de la combinaison un contraste. Deux groupes comparés directement{"\u202F"}: 1, -1. Un groupe contre la moyenne de trois autres{"\u202F"}: 1, -1/3, -1/3, -1/3. Une tendance linéaire sur quatre doses équidistantes{"\u202F"}: -3, -1, 1, 3. Un groupe qui n’entre pas dans la comparaison prend 0 et contribue tout de même à la variance commune. Multiplier tous les coefficients par un même facteur laisse le résultat inchangé.

# EN: Group {i}
kernel--means-planned-contrast--param--contrast_coefficients--element = Groupe {"{"}i{"}"}

# EN: Value of the contrast
kernel--means-planned-contrast--param--contrast_value--label = Valeur du contraste

# EN: The linear combination of the true group means under the alternative, sum of coefficient × mean, computed with the same coefficients as the sum of squares. For the pooled active arms against control with coefficients (1, −1/2, −1/2) and means 10, 40, 40 it is −30; for a difference of 8 between two groups with coefficients (1, −1) it is 8. Under a margin frame this is the assumed true value, often zero.
kernel--means-planned-contrast--param--contrast_value--help = La combinaison linéaire des vraies moyennes de groupe sous l’hypothèse alternative, somme des coefficients × moyennes, calculée avec les mêmes coefficients que la somme des carrés. Pour les bras actifs regroupés contre le contrôle, avec les coefficients (1, −1/2, −1/2) et les moyennes 10, 40, 40, elle vaut −30{"\u202F"}; pour une différence de 8 entre deux groupes avec les coefficients (1, −1), elle vaut 8. Sous un cadre avec marge, c’est la vraie valeur supposée, souvent nulle.

# EN: Standardised contrast value
kernel--means-planned-contrast--param--standardised_contrast--label = Valeur standardisée du contraste

# EN: The value of the contrast divided by the within-group standard deviation. For a direct comparison of two groups this is Vuvez's d.
kernel--means-planned-contrast--param--standardised_contrast--help = La valeur du contraste divisée par l’écart-type intragroupe. Pour la comparaison directe de deux groupes, c’est le d de Vuvez.

# EN: Mean in each group
kernel--means-planned-contrast--param--group_means--label = Moyenne de chaque groupe

# EN: The true mean outcome anticipated in each group, in the order the coefficients are listed. The contrast's value is their combination, sum of coefficient x mean. Needs the coefficients themselves, so select 'One coefficient per group' above.
kernel--means-planned-contrast--param--group_means--help = La vraie moyenne du critère attendue dans chaque groupe, dans l’ordre où les coefficients sont énumérés. La valeur du contraste est leur combinaison, somme des coefficients x moyennes. Exige les coefficients eux-mêmes{"\u202F"}: choisir «{"\u202F"}Un coefficient par groupe{"\u202F"}» ci-dessus.

# EN: Group {i}
kernel--means-planned-contrast--param--group_means--element = Groupe {"{"}i{"}"}

# EN: Contrast coefficients
kernel--means-planned-contrast--group--coefficients--label = Coefficients du contraste

# EN: What the contrast compares. Give the coefficients themselves, or the one number the power depends on — the sum of their squares.
kernel--means-planned-contrast--group--coefficients--help = Ce que compare le contraste. Donner les coefficients eux-mêmes, ou le seul nombre dont dépend la puissance — la somme de leurs carrés.

# EN: Sum of squared coefficients
kernel--means-planned-contrast--group--coefficients--variant--sum_of_squares--label = Somme des carrés des coefficients

# EN: The one number the power depends on.
kernel--means-planned-contrast--group--coefficients--variant--sum_of_squares--help = Le seul nombre dont dépend la puissance.

# EN: One coefficient per group
kernel--means-planned-contrast--group--coefficients--variant--listed--label = Un coefficient par groupe

# EN: The contrast as the protocol states it; the sum of squares is computed from it.
kernel--means-planned-contrast--group--coefficients--variant--listed--help = Le contraste tel que le protocole l’énonce{"\u202F"}; la somme des carrés en est calculée.

# EN: Effect size
kernel--means-planned-contrast--group--effect--label = Taille d’effet

# EN: How large the contrast of the true means is.
kernel--means-planned-contrast--group--effect--help = L’ampleur du contraste des vraies moyennes.

# EN: Contrast value
kernel--means-planned-contrast--group--effect--variant--value--label = Valeur du contraste

# EN: The clinical quantity, in the units of the outcome.
kernel--means-planned-contrast--group--effect--variant--value--help = La grandeur clinique, dans les unités du critère.

# EN: Standardised contrast
kernel--means-planned-contrast--group--effect--variant--standardised--label = Contraste standardisé

# EN: The value over the within-group SD.
kernel--means-planned-contrast--group--effect--variant--standardised--help = La valeur rapportée à l’écart-type intragroupe.

# EN: One mean per group
kernel--means-planned-contrast--group--effect--variant--means--label = Une moyenne par groupe

# EN: The value is computed from the means and the coefficients; needs the coefficients to be listed.
kernel--means-planned-contrast--group--effect--variant--means--help = La valeur est calculée à partir des moyennes et des coefficients{"\u202F"}; exige que les coefficients soient énumérés.

# EN: Participants per group (all groups of equal size)
kernel--means-planned-contrast--axis--participants_per_group--label = Participants par groupe (tous les groupes ont le même effectif)

# EN: Sizing to a confidence-interval half-width for the contrast is well defined, but no source on disk works an example of it, so it is not offered rather than offered unchecked.
kernel--means-planned-contrast--target--precision--reason = Calculer l’effectif pour une demi-largeur d’intervalle de confiance du contraste est bien défini, mais aucune source disponible n’en traite d’exemple, aussi ce calcul n’est-il pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--means-planned-contrast--target--assurance--reason = La probabilité de succès (assurance) exige une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: participants are assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--means-planned-contrast--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: les participants sont évalués à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: a contrast combines at least two group means
kernel--means-planned-contrast--refusal--groups = un contraste combine au moins deux moyennes de groupe

# EN: the sum of the squared coefficients is positive for any contrast that is not identically zero
kernel--means-planned-contrast--refusal--coefficient_ss = la somme des carrés des coefficients est positive pour tout contraste qui n’est pas identiquement nul

# EN: a contrast's coefficients are not all zero and sum to zero; these sum to {sum}
kernel--means-planned-contrast--refusal--contrast_coefficients = les coefficients d’un contraste ne sont pas tous nuls et leur somme est nulle{"\u202F"}; ceux-ci ont pour somme { $sum }

# EN: the group means are weighted by the contrast's own coefficients: choose “One coefficient per group” for the contrast coefficients, or give the contrast's value
kernel--means-planned-contrast--refusal--means = les moyennes des groupes sont pondérées par les coefficients du contraste eux-mêmes{"\u202F"}: choisissez «{"\u202F"}Un coefficient par groupe{"\u202F"}» pour les coefficients du contraste, ou donnez la valeur du contraste

# EN: {groups} group{groups||s} leave no degrees of freedom for the pooled variance at one participant each: at least two per group are needed
kernel--means-planned-contrast--refusal--participants_per_group = { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    } d’un participant chacun ne laissent aucun degré de liberté pour la variance commune{"\u202F"}: il en faut au moins deux par groupe

# EN: Total participants analysed (all groups)
kernel--means-planned-contrast--derived--participants_total = Total des participants analysés (tous groupes confondus)

# EN: Degrees of freedom of the pooled variance, N − k
kernel--means-planned-contrast--derived--df_residual = Degrés de liberté de la variance commune, N − k

# EN: Standard error of the contrast estimate at this size
kernel--means-planned-contrast--derived--se_contrast = Erreur type de l’estimation du contraste à cet effectif

# EN: Noncentrality of the contrast's t statistic, value over its standard error
kernel--means-planned-contrast--derived--noncentrality = Paramètre de non-centralité de la statistique t du contraste, valeur rapportée à son erreur type

# EN:  ({r} recruited per group after dropout inflation)
kernel--means-planned-contrast--clause--recruited = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN: A parallel trial of {groups} group{groups||s} requires {n} participant{n||s} per group{recruited} — {total} in total — for a pre-specified contrast of the group means with a value of {psi} and coefficients whose squares sum to {ss} to be detected with {power}% power at a {sided} significance level of {alpha}, assuming a within-group standard deviation of {sd}. The contrast is tested by a t statistic on {df} degree{df||s} of freedom against the variance pooled across all {groups} group{groups||s}; the significance level is that of this one contrast, with no adjustment for any other planned contrast.
kernel--means-planned-contrast--sentence = Un essai parallèle à { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    } requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe{ $recruited } — { $total } au total — pour qu’un contraste des moyennes de groupe fixé à l’avance, de valeur { $psi } et de coefficients dont les carrés ont pour somme { $ss }, soit détecté avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, en supposant un écart-type intragroupe de { $sd }. Le contraste est testé par une statistique t à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté contre la variance commune aux { $groups } { $groups ->
        [one] groupe
       *[other] groupes
    }{"\u202F"}; le seuil de signification est celui de ce seul contraste, sans ajustement pour d’autres contrastes planifiés.
