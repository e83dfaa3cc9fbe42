## modifier.group_sequential: interim looks with error spending: the form, the refusals, the warnings, the derived rows and the clause.

# EN: Group-sequential design
modifier--group_sequential--title = Plan séquentiel groupé

# EN: Number of looks (K)
modifier--group_sequential--param--looks--label = Nombre d’analyses (K)

# EN: How many times the accumulating data are tested, the final analysis included. One look is the fixed design; four or five catch most of what continuous monitoring would.
modifier--group_sequential--param--looks--help = Le nombre de fois où les données accumulées sont testées, analyse finale comprise. Une seule analyse correspond au plan fixe{"\u202F"}; quatre ou cinq analyses apportent l’essentiel de ce qu’apporterait une surveillance continue.

# EN: Information fraction at each look
modifier--group_sequential--param--information_fractions--label = Fraction d’information à chaque analyse

# EN: The share of the maximum information — for these methods, of the maximum sample size or event count — in hand at each look, rising to exactly 1 at the last. Equally spaced looks are the default; enter the planned fractions to place them otherwise.
modifier--group_sequential--param--information_fractions--help = La part de l’information maximale — pour ces méthodes, de l’effectif maximal ou du nombre maximal d’événements — disponible à chaque analyse, qui atteint exactement 1 à la dernière. Par défaut, les analyses sont équidistantes{"\u202F"}; saisissez les fractions prévues pour les placer autrement.

# EN: Look {i}
modifier--group_sequential--param--information_fractions--element = Analyse {"{"}i{"}"}

# EN: Alpha-spending function
modifier--group_sequential--param--alpha_spending--label = Fonction de dépense du risque alpha

# EN: How the type I error is spread across the looks (Lan & DeMets 1983). The efficacy boundary at each look is the value that spends exactly the increment the function allots to it, given the looks before. A two-sided design spends half the level on each side.
modifier--group_sequential--param--alpha_spending--help = La façon dont le risque de première espèce est réparti entre les analyses (Lan et DeMets 1983). La borne d’efficacité de chaque analyse est la valeur qui dépense exactement l’incrément que la fonction lui alloue, compte tenu des analyses précédentes. Un plan bilatéral dépense la moitié du seuil de chaque côté.

# EN: Alpha-spending γ (Hwang–Shih–DeCani)
modifier--group_sequential--param--alpha_spending_gamma--label = γ de la dépense du risque alpha (Hwang–Shih–DeCani)

# EN: Required when the alpha-spending function is Hwang–Shih–DeCani's, and not read otherwise. Negative values spend little early; γ = −4 is close to O'Brien–Fleming, γ = 1 to Pocock.
modifier--group_sequential--param--alpha_spending_gamma--help = Requis lorsque la fonction de dépense du risque alpha est celle de Hwang–Shih–DeCani, ignoré sinon. Les valeurs négatives dépensent peu au début{"\u202F"}; γ = −4 est proche d’O’Brien–Fleming, γ = 1 de Pocock.

# EN: Alpha-spending ρ (Kim–DeMets)
modifier--group_sequential--param--alpha_spending_rho--label = ρ de la dépense du risque alpha (Kim–DeMets)

# EN: Required when the alpha-spending function is the power family, and not read otherwise. ρ = 1 spends linearly in the information; larger values spend later (ρ = 3 is close to O'Brien–Fleming).
modifier--group_sequential--param--alpha_spending_rho--help = Requis lorsque la fonction de dépense du risque alpha est la famille puissance, ignoré sinon. ρ = 1 dépense linéairement en fonction de l’information{"\u202F"}; les valeurs plus grandes dépensent plus tard (ρ = 3 est proche d’O’Brien–Fleming).

# EN: Cumulative fraction of alpha spent through each look
modifier--group_sequential--param--alpha_spend_fractions--label = Fraction cumulée du risque alpha dépensée à chaque analyse

# EN: Required when the alpha-spending function is custom, and not read otherwise: the cumulative share of the level spent by the end of each look, non-decreasing and exactly 1 at the last. A look whose share does not rise has no efficacy test.
modifier--group_sequential--param--alpha_spend_fractions--help = Requis lorsque la fonction de dépense du risque alpha est personnalisée, ignoré sinon{"\u202F"}: la part cumulée du seuil dépensée à l’issue de chaque analyse, non décroissante et égale à exactement 1 à la dernière. Une analyse dont la part n’augmente pas ne comporte pas de test d’efficacité.

# EN: Look {i}
modifier--group_sequential--param--alpha_spend_fractions--element = Analyse {"{"}i{"}"}

# EN: Futility boundaries
modifier--group_sequential--param--futility--label = Bornes de futilité

# EN: Whether the trial may also stop early for lack of effect. The futility boundaries spend the type II error 1 − target power across the looks through the beta-spending function, at the drift that gives the design its target power; the target power is therefore read under every target when futility is on. A non-binding boundary keeps the type I error whether or not the trial stops at it, and the design is sized as if it will; a binding boundary recovers the alpha a futility stop would have spent, and the type I error holds only if the trial does stop.
modifier--group_sequential--param--futility--help = Indique si l’essai peut aussi s’arrêter précocement pour absence d’effet. Les bornes de futilité répartissent le risque de deuxième espèce 1 − puissance visée entre les analyses selon la fonction de dépense du risque bêta, à la dérive qui donne au plan sa puissance visée{"\u202F"}; la puissance visée est donc lue pour toute cible dès que la futilité est activée. Une borne non contraignante préserve le risque de première espèce, que l’essai s’y arrête ou non, et le plan est dimensionné comme s’il s’y arrêtait{"\u202F"}; une borne contraignante récupère le risque alpha qu’un arrêt pour futilité aurait dépensé, et le risque de première espèce n’est garanti que si l’essai s’arrête effectivement.

# EN: None (efficacy only)
modifier--group_sequential--param--futility--option--none--label = Aucune (efficacité seule)

# EN: The trial stops early only for efficacy.
modifier--group_sequential--param--futility--option--none--help = L’essai ne s’arrête précocement que pour efficacité.

# EN: Non-binding
modifier--group_sequential--param--futility--option--non_binding--label = Non contraignantes

# EN: The efficacy boundaries ignore the futility rule, so alpha is protected even if the trial continues past a futility boundary; the power and the maximum size assume it stops.
modifier--group_sequential--param--futility--option--non_binding--help = Les bornes d’efficacité ignorent la règle de futilité, si bien que le risque alpha est préservé même si l’essai se poursuit au-delà d’une borne de futilité{"\u202F"}; la puissance et l’effectif maximal supposent qu’il s’y arrête.

# EN: Binding
modifier--group_sequential--param--futility--option--binding--label = Contraignantes

# EN: The efficacy boundaries assume the trial stops at a futility boundary, and are lower for it; the type I error holds only if it does.
modifier--group_sequential--param--futility--option--binding--help = Les bornes d’efficacité supposent que l’essai s’arrête à une borne de futilité, et en sont abaissées{"\u202F"}; le risque de première espèce n’est garanti que s’il s’y arrête.

# EN: Beta-spending function
modifier--group_sequential--param--beta_spending--label = Fonction de dépense du risque bêta

# EN: How the type II error is spread across the looks, read only when futility boundaries are on. The same families as for alpha, applied to 1 − target power.
modifier--group_sequential--param--beta_spending--help = La façon dont le risque de deuxième espèce est réparti entre les analyses, lue seulement lorsque des bornes de futilité sont prévues. Les mêmes familles que pour le risque alpha, appliquées à 1 − puissance visée.

# EN: Beta-spending γ (Hwang–Shih–DeCani)
modifier--group_sequential--param--beta_spending_gamma--label = γ de la dépense du risque bêta (Hwang–Shih–DeCani)

# EN: Required when futility is on and the beta-spending function is Hwang–Shih–DeCani's, and not read otherwise. Positive values stop for futility readily; PASS's examples use 1.5.
modifier--group_sequential--param--beta_spending_gamma--help = Requis lorsque la futilité est activée et que la fonction de dépense du risque bêta est celle de Hwang–Shih–DeCani, ignoré sinon. Les valeurs positives arrêtent facilement pour futilité{"\u202F"}; les exemples de PASS utilisent 1,5.

# EN: Beta-spending ρ (Kim–DeMets)
modifier--group_sequential--param--beta_spending_rho--label = ρ de la dépense du risque bêta (Kim–DeMets)

# EN: Required when futility is on and the beta-spending function is the power family, and not read otherwise.
modifier--group_sequential--param--beta_spending_rho--help = Requis lorsque la futilité est activée et que la fonction de dépense du risque bêta est la famille puissance, ignoré sinon.

# EN: Cumulative fraction of beta spent through each look
modifier--group_sequential--param--beta_spend_fractions--label = Fraction cumulée du risque bêta dépensée à chaque analyse

# EN: Required when futility is on and the beta-spending function is custom, and not read otherwise: the cumulative share of the type II error spent by the end of each look, non-decreasing and exactly 1 at the last.
modifier--group_sequential--param--beta_spend_fractions--help = Requis lorsque la futilité est activée et que la fonction de dépense du risque bêta est personnalisée, ignoré sinon{"\u202F"}: la part cumulée du risque de deuxième espèce dépensée à l’issue de chaque analyse, non décroissante et égale à exactement 1 à la dernière.

# EN: Look {i}
modifier--group_sequential--param--beta_spend_fractions--element = Analyse {"{"}i{"}"}

# EN: O'Brien–Fleming
modifier--group_sequential--param--alpha_spending--option--obrien_fleming--label = O’Brien–Fleming

# EN: Lan & DeMets's O'Brien–Fleming analogue: almost no alpha is spent early, so early stopping needs an extreme result and the final look is close to the fixed design's.
modifier--group_sequential--param--alpha_spending--option--obrien_fleming--help = L’analogue d’O’Brien–Fleming de Lan et DeMets{"\u202F"}: le risque alpha n’est presque pas dépensé au début, si bien qu’un arrêt précoce exige un résultat extrême et que la dernière analyse est proche de celle du plan fixe.

# EN: Pocock
modifier--group_sequential--param--alpha_spending--option--pocock--label = Pocock

# EN: Lan & DeMets's Pocock analogue: the alpha is spent in roughly equal shares at equally spaced looks, so the boundaries are nearly flat and the maximum size is inflated most.
modifier--group_sequential--param--alpha_spending--option--pocock--help = L’analogue de Pocock de Lan et DeMets{"\u202F"}: le risque alpha est dépensé par parts à peu près égales lorsque les analyses sont équidistantes, si bien que les bornes sont presque constantes et que l’effectif maximal est le plus majoré.

# EN: Hwang–Shih–DeCani (γ)
modifier--group_sequential--param--alpha_spending--option--hwang_shih_decani--label = Hwang–Shih–DeCani (γ)

# EN: The gamma family: γ = −4 is close to O'Brien–Fleming, γ = 1 close to Pocock, γ = 0 spends in proportion to the information.
modifier--group_sequential--param--alpha_spending--option--hwang_shih_decani--help = La famille gamma{"\u202F"}: γ = −4 est proche d’O’Brien–Fleming, γ = 1 proche de Pocock, γ = 0 dépense proportionnellement à l’information.

# EN: Kim–DeMets power (ρ)
modifier--group_sequential--param--alpha_spending--option--kim_demets--label = Kim–DeMets de type puissance (ρ)

# EN: The power family t^ρ: ρ = 1 spends in proportion to the information, ρ = 3 is close to O'Brien–Fleming.
modifier--group_sequential--param--alpha_spending--option--kim_demets--help = La famille puissance t^ρ{"\u202F"}: ρ = 1 dépense proportionnellement à l’information, ρ = 3 est proche d’O’Brien–Fleming.

# EN: Custom cumulative spend
modifier--group_sequential--param--alpha_spending--option--custom--label = Dépense cumulée personnalisée

# EN: Enter the cumulative fraction of the alpha spent through each look yourself; an unchanged fraction is a look with no test on that boundary.
modifier--group_sequential--param--alpha_spending--option--custom--help = Saisissez vous-même la fraction cumulée du risque alpha dépensée à chaque analyse{"\u202F"}; une fraction inchangée correspond à une analyse sans test sur cette borne.

# EN: O'Brien–Fleming
modifier--group_sequential--param--beta_spending--option--obrien_fleming--label = O’Brien–Fleming

# EN: Lan & DeMets's O'Brien–Fleming analogue: almost no beta is spent early, so early stopping needs an extreme result and the final look is close to the fixed design's.
modifier--group_sequential--param--beta_spending--option--obrien_fleming--help = L’analogue d’O’Brien–Fleming de Lan et DeMets{"\u202F"}: le risque bêta n’est presque pas dépensé au début, si bien qu’un arrêt précoce exige un résultat extrême et que la dernière analyse est proche de celle du plan fixe.

# EN: Pocock
modifier--group_sequential--param--beta_spending--option--pocock--label = Pocock

# EN: Lan & DeMets's Pocock analogue: the beta is spent in roughly equal shares at equally spaced looks, so the boundaries are nearly flat and the maximum size is inflated most.
modifier--group_sequential--param--beta_spending--option--pocock--help = L’analogue de Pocock de Lan et DeMets{"\u202F"}: le risque bêta est dépensé par parts à peu près égales lorsque les analyses sont équidistantes, si bien que les bornes sont presque constantes et que l’effectif maximal est le plus majoré.

# EN: Hwang–Shih–DeCani (γ)
modifier--group_sequential--param--beta_spending--option--hwang_shih_decani--label = Hwang–Shih–DeCani (γ)

# EN: The gamma family: γ = −4 is close to O'Brien–Fleming, γ = 1 close to Pocock, γ = 0 spends in proportion to the information.
modifier--group_sequential--param--beta_spending--option--hwang_shih_decani--help = La famille gamma{"\u202F"}: γ = −4 est proche d’O’Brien–Fleming, γ = 1 proche de Pocock, γ = 0 dépense proportionnellement à l’information.

# EN: Kim–DeMets power (ρ)
modifier--group_sequential--param--beta_spending--option--kim_demets--label = Kim–DeMets de type puissance (ρ)

# EN: The power family t^ρ: ρ = 1 spends in proportion to the information, ρ = 3 is close to O'Brien–Fleming.
modifier--group_sequential--param--beta_spending--option--kim_demets--help = La famille puissance t^ρ{"\u202F"}: ρ = 1 dépense proportionnellement à l’information, ρ = 3 est proche d’O’Brien–Fleming.

# EN: Custom cumulative spend
modifier--group_sequential--param--beta_spending--option--custom--label = Dépense cumulée personnalisée

# EN: Enter the cumulative fraction of the beta spent through each look yourself; an unchanged fraction is a look with no test on that boundary.
modifier--group_sequential--param--beta_spending--option--custom--help = Saisissez vous-même la fraction cumulée du risque bêta dépensée à chaque analyse{"\u202F"}; une fraction inchangée correspond à une analyse sans test sur cette borne.

# EN: `{other}` is not a futility rule
modifier--group_sequential--refusal--futility--unknown = `{ $other }` n’est pas une règle de futilité

# EN: the power family's exponent must be positive
modifier--group_sequential--refusal--spending--rho = l’exposant de la famille puissance doit être positif

# EN: `{other}` is not a spending function
modifier--group_sequential--refusal--spending--unknown = `{ $other }` n’est pas une fonction de dépense

# EN: futility boundaries are built for a one-sided design; a two-sided test stops for futility in neither direction here (PASS's symmetric two-sided futility design is recorded, not built). Use a margin frame or the method's one-sided option, or switch futility off
modifier--group_sequential--refusal--futility--two_sided = les bornes de futilité sont construites pour un plan unilatéral{"\u202F"}; un test bilatéral ne s’arrête ici pour futilité dans aucune des deux directions (le plan bilatéral symétrique avec futilité de PASS est répertorié, non implémenté). Utilisez un cadre avec marge ou l’option unilatérale de la méthode, ou désactivez la futilité

# EN: an equivalence design is two one-sided tests, each with its own path across the looks; no source on disk prints a group-sequential equivalence design and the modifier does not approximate one
modifier--group_sequential--refusal--equivalence = un plan d’équivalence comporte deux tests unilatéraux, chacun avec sa propre trajectoire au fil des analyses{"\u202F"}; aucune source disponible ne publie de plan séquentiel groupé d’équivalence, et le modificateur n’en propose pas d’approximation

# EN: the route selected estimates or enumerates its power, and a group-sequential design needs a smooth single-look power to read each look's drift from; choose the formula route
modifier--group_sequential--refusal--route = la voie de calcul choisie estime ou énumère sa puissance, alors qu’un plan séquentiel groupé a besoin d’une puissance régulière à analyse unique pour en déduire la dérive de chaque analyse{"\u202F"}; choisissez la voie par formule

# EN: the method declares no size axis to scale
modifier--group_sequential--refusal--size_axis = la méthode ne déclare aucun axe d’effectif à répartir entre les analyses

# EN: with {looks} look{looks||s}, a size of {n} is {size} at look {k} (information fraction {t}), which the method refuses ({reason}): the looks need a size of at least {least}
modifier--group_sequential--refusal--look_size = avec { $looks } { $looks ->
        [one] analyse
       *[other] analyses
    }, un effectif de { $n } vaut { $size } à l’analyse { $k } (fraction d’information { $t }), ce que la méthode refuse ({ $reason }){"\u202F"}: les analyses demandent un effectif d’au moins { $least }

# EN: method `{kernel}` produced no finite number for the power at information fraction {t}
modifier--group_sequential--refusal--power = la méthode `{ $kernel }` n’a donné aucun nombre fini pour la puissance à la fraction d’information { $t }

# EN: a confidence interval at the end of a group-sequential trial is not the fixed design's interval, and the modifier does not size one
modifier--group_sequential--refusal--precision = un intervalle de confiance à l’issue d’un essai séquentiel groupé n’est pas celui du plan fixe, et le modificateur n’en dimensionne pas

# EN: With one look the group-sequential design is the fixed design: the boundary is the single test's critical value and nothing is inflated.
modifier--group_sequential--warning--group_sequential_one_look = Avec une seule analyse, le plan séquentiel groupé est le plan fixe{"\u202F"}: la borne est la valeur critique du test unique et rien n’est majoré.

# EN: Group-sequential boundaries: {note}.
modifier--group_sequential--warning--group_sequential_boundary_clamped = Bornes du plan séquentiel groupé{"\u202F"}: { $note }.

# EN: The single-look power at some look is below its significance level, so the effect runs against the direction the one-sided design rejects in; the group-sequential power is the probability of a rejection in the design's direction.
modifier--group_sequential--warning--group_sequential_effect_against_direction = À l’une des analyses, la puissance à analyse unique est inférieure à son seuil de signification{"\u202F"}: l’effet va à l’encontre du sens dans lequel le plan unilatéral rejette, et la puissance du plan séquentiel groupé est la probabilité d’un rejet dans le sens du plan.

# EN: Look {look}: information fraction
modifier--group_sequential--derived--gs_look_fraction = Analyse { $look }{"\u202F"}: fraction d’information

# EN: Look {look}: efficacy boundary (z)
modifier--group_sequential--derived--gs_look_efficacy_z = Analyse { $look }{"\u202F"}: borne d’efficacité (z)

# EN: Look {look}: nominal significance level of the boundary
modifier--group_sequential--derived--gs_look_nominal_alpha = Analyse { $look }{"\u202F"}: seuil de signification nominal de la borne

# EN: Look {look}: type I error spent at this look
modifier--group_sequential--derived--gs_look_alpha_spent = Analyse { $look }{"\u202F"}: risque de première espèce dépensé à cette analyse

# EN: Look {look}: type I error spent through this look
modifier--group_sequential--derived--gs_look_alpha_cumulative = Analyse { $look }{"\u202F"}: risque de première espèce dépensé jusqu’à cette analyse

# EN: Look {look}: futility boundary (z)
modifier--group_sequential--derived--gs_look_futility_z = Analyse { $look }{"\u202F"}: borne de futilité (z)

# EN: Look {look}: nominal one-sided p-value of the futility boundary
modifier--group_sequential--derived--gs_look_futility_p = Analyse { $look }{"\u202F"}: valeur p unilatérale nominale de la borne de futilité

# EN: Look {look}: type II error allotted to this look
modifier--group_sequential--derived--gs_look_beta_spent = Analyse { $look }{"\u202F"}: risque de deuxième espèce alloué à cette analyse

# EN: Look {look}: probability of stopping for futility under H0
modifier--group_sequential--derived--gs_look_futile_h0 = Analyse { $look }{"\u202F"}: probabilité d’arrêt pour futilité sous H0

# EN: Look {look}: probability of stopping for efficacy under H1
modifier--group_sequential--derived--gs_look_reject_h1 = Analyse { $look }{"\u202F"}: probabilité d’arrêt pour efficacité sous H1

# EN: Look {look}: probability of stopping for futility under H1
modifier--group_sequential--derived--gs_look_futile_h1 = Analyse { $look }{"\u202F"}: probabilité d’arrêt pour futilité sous H1

# EN: Look {look}: probability of rejecting in the wrong direction under H1
modifier--group_sequential--derived--gs_look_reverse_h1 = Analyse { $look }{"\u202F"}: probabilité de rejet dans le mauvais sens sous H1

# EN: Type I error of the design (the boundaries' guarantee)
modifier--group_sequential--derived--gs_type_i_error = Risque de première espèce du plan (garanti par les bornes)

# EN: Inflation factor over the fixed design's maximum information
modifier--group_sequential--derived--gs_inflation_factor = Facteur d’inflation de l’information maximale par rapport au plan fixe

# EN: Design drift (mean of the final statistic at the target power)
modifier--group_sequential--derived--gs_design_drift = Dérive du plan (moyenne de la statistique finale à la puissance visée)

# EN: Type II error the futility boundaries spend (1 − target power)
modifier--group_sequential--derived--gs_design_beta = Risque de deuxième espèce dépensé par les bornes de futilité (1 − puissance visée)

# EN: Size of the fixed design with the same operating characteristics
modifier--group_sequential--derived--gs_fixed_design_size = Effectif du plan fixe de mêmes caractéristiques opérationnelles

# EN: Expected size at stopping under H0
modifier--group_sequential--derived--gs_expected_size_h0 = Effectif attendu à l’arrêt sous H0

# EN: Expected stopping time under H0, as a fraction of the maximum size
modifier--group_sequential--derived--gs_expected_fraction_h0 = Moment attendu de l’arrêt sous H0, en fraction de l’effectif maximal

# EN: Expected size at stopping under H1
modifier--group_sequential--derived--gs_expected_size_h1 = Effectif attendu à l’arrêt sous H1

# EN: Expected stopping time under H1, as a fraction of the maximum size
modifier--group_sequential--derived--gs_expected_fraction_h1 = Moment attendu de l’arrêt sous H1, en fraction de l’effectif maximal

# EN: Drift at the entered design (mean of the final statistic)
modifier--group_sequential--derived--gs_drift_at_design = Dérive au plan saisi (moyenne de la statistique finale)

# EN: the {label}
modifier--group_sequential--clause--article = «{"\u202F"}{ $label }{"\u202F"}»

# EN: A group-sequential design with a single look was specified, which is the fixed design.
modifier--group_sequential--sentence--single_look = Un plan séquentiel groupé à une seule analyse a été spécifié, ce qui revient au plan fixe.

# EN: equally spaced in information
modifier--group_sequential--clause--spacing--equal = équidistantes en information

# EN: at information fractions {fractions}
modifier--group_sequential--clause--spacing--fractions = aux fractions d’information { $fractions }

# EN: one-sided
modifier--group_sequential--clause--sided--one = unilatéral

# EN: two-sided
modifier--group_sequential--clause--sided--two = bilatéral

# EN: , inflating the fixed design's size by a factor of {x}
modifier--group_sequential--clause--inflation = , ce qui majore l’effectif du plan fixe d’un facteur { $x }

# EN: , with nothing to inflate, since a target power within the rounding of the significance level is reached with no effect at all
modifier--group_sequential--clause--no-inflation--within-rounding = , sans majoration de l’effectif, puisqu’une puissance visée qui ne se distingue du seuil de signification que par les arrondis du calcul est atteinte sans aucun effet

# EN: , with nothing to inflate, since a target power at or below the significance level is reached with no effect at all
modifier--group_sequential--clause--no-inflation = , sans majoration de l’effectif, puisqu’une puissance visée inférieure ou égale au seuil de signification est atteinte sans aucun effet

# EN:  Non-binding futility boundaries spend the type II error by {spending} beta-spending function; they do not affect the type I error and the design is sized as if they are followed.
modifier--group_sequential--clause--futility--non_binding = {" "}Des bornes de futilité non contraignantes répartissent le risque de deuxième espèce selon la fonction de dépense du risque bêta { $spending }{"\u202F"}; elles n’affectent pas le risque de première espèce, et le plan est dimensionné comme si elles étaient respectées.

# EN:  Binding futility boundaries spend the type II error by {spending} beta-spending function, and the efficacy boundaries assume the trial stops at them.
modifier--group_sequential--clause--futility--binding = {" "}Des bornes de futilité contraignantes répartissent le risque de deuxième espèce selon la fonction de dépense du risque bêta { $spending }, et les bornes d’efficacité supposent que l’essai s’y arrête.

# EN: The design is group-sequential with {k} look{k||s} {spacing}, the {sided} type I error spent across the looks by {spending} alpha-spending function (Lan & DeMets) and the boundaries and stopping probabilities computed by the recursive integration of Reboussin, DeMets, Kim & Lan{inflation}.{futility}
modifier--group_sequential--sentence = Le plan est séquentiel groupé, avec { $k } { $k ->
        [one] analyse
       *[other] analyses
    } { $spacing }{"\u202F"}; le risque de première espèce { $sided } est réparti entre les analyses selon la fonction de dépense du risque alpha { $spending } (Lan et DeMets), et les bornes et probabilités d’arrêt sont calculées par l’intégration récursive de Reboussin, DeMets, Kim et Lan{ $inflation }.{ $futility }
