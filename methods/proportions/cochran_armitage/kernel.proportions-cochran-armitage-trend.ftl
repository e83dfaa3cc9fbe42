## kernel.proportions-cochran-armitage-trend: a dose–response trial sized for the Cochran–Armitage test for trend: its description, schema, refusals, derived values, clauses and sentence.

# EN: Cochran–Armitage test for trend in proportions
kernel--proportions-cochran-armitage-trend--title = Test de tendance de Cochran–Armitage sur des proportions

# EN: Sizes a dose–response trial with a binary outcome for the test that the response rate rises (or falls) linearly across ordered dose groups, from the anticipated rate in each group and the dose scores, by Nam's formula. More powerful than the chi-square test of homogeneity whenever the response is monotone.
kernel--proportions-cochran-armitage-trend--summary = Dimensionne un essai dose–réponse à critère binaire pour le test d’une hausse (ou d’une baisse) linéaire du taux de réponse à travers des groupes de dose ordonnés, à partir du taux attendu dans chaque groupe et des scores de dose, par la formule de Nam. Plus puissant que le test du khi-deux d’homogénéité dès que la réponse est monotone.

# EN: Cochran-Armitage | trend test | test for trend | dose-response | dose–response | linear trend in proportions | ordered groups | Armitage | Nam
kernel--proportions-cochran-armitage-trend--synonyms = Cochran-Armitage | test de tendance | test de tendance linéaire | dose-réponse | dose–réponse | tendance linéaire des proportions | groupes ordonnés | Armitage | Nam

# EN: Number of dose groups
kernel--proportions-cochran-armitage-trend--param--groups--label = Nombre de groupes de dose

# EN: How many ordered groups the trial has, counting the control or lowest-dose group. Group 1 is the reference: the other groups' sizes are stated relative to it.
kernel--proportions-cochran-armitage-trend--param--groups--help = Le nombre de groupes ordonnés de l’essai, groupe contrôle ou de plus faible dose compris. Le groupe 1 est la référence{"\u202F"}: les effectifs des autres groupes s’expriment par rapport à lui.

# EN: dose-finding trials usually have three to six groups
kernel--proportions-cochran-armitage-trend--param--groups--typical = les essais de recherche de dose comptent habituellement de trois à six groupes

# EN: Dose score of each group
kernel--proportions-cochran-armitage-trend--param--dose_score--label = Score de dose de chaque groupe

# EN: The score the test assigns each group, in dose order. Only the relative spacing matters — 1, 2, 3, 4 and 0, 10, 20, 30 give the same answer — so enter the actual doses when they are unequally spaced. Equally spaced scores are the most powerful choice when the response is linear in the dose; when it is not, scores that follow the anticipated shape are.
kernel--proportions-cochran-armitage-trend--param--dose_score--help = Le score que le test attribue à chaque groupe, dans l’ordre des doses. Seul l’espacement relatif compte — 1, 2, 3, 4 et 0, 10, 20, 30 donnent le même résultat — aussi saisir les doses réelles lorsqu’elles sont inégalement espacées. Des scores équidistants sont le choix le plus puissant lorsque la réponse est linéaire en la dose{"\u202F"}; sinon, ce sont des scores qui suivent la forme attendue.

# EN: Group {i}
kernel--proportions-cochran-armitage-trend--param--dose_score--element = Groupe {"{"}i{"}"}

# EN: Anticipated response rate in each group
kernel--proportions-cochran-armitage-trend--param--response_rate--label = Taux de réponse attendu dans chaque groupe

# EN: The probability of the outcome in each group, in the same order as the scores. The test is sized on the linear component of this profile over the scores: a profile that rises and then falls is sized on the net trend, and a flat one has no trend to detect and is refused.
kernel--proportions-cochran-armitage-trend--param--response_rate--help = La probabilité de l’événement dans chaque groupe, dans le même ordre que les scores. Le test est dimensionné sur la composante linéaire de ce profil selon les scores{"\u202F"}: un profil qui monte puis redescend est dimensionné sur sa tendance nette, et un profil plat, sans tendance à détecter, est refusé.

# EN: Group {i}
kernel--proportions-cochran-armitage-trend--param--response_rate--element = Groupe {"{"}i{"}"}

# EN: Relative size of each group
kernel--proportions-cochran-armitage-trend--param--group_share--label = Taille relative de chaque groupe

# EN: How the participants divide between the groups, as relative weights taken against group 1: 1, 1, 1, 1 is four equal groups and 2, 1, 1, 1 puts twice as many in the reference group. Doubling every weight changes nothing.
kernel--proportions-cochran-armitage-trend--param--group_share--help = La répartition des participants entre les groupes, en poids relatifs rapportés au groupe 1{"\u202F"}: 1, 1, 1, 1 donne quatre groupes égaux et 2, 1, 1, 1 place deux fois plus de participants dans le groupe de référence. Doubler tous les poids ne change rien.

# EN: Group {i}
kernel--proportions-cochran-armitage-trend--param--group_share--element = Groupe {"{"}i{"}"}

# EN: Sidedness of the equality test
kernel--proportions-cochran-armitage-trend--param--tails--label = Latéralité du test d’égalité

# EN: Ruda states the one-sided test of a rising trend; his Table 11.11 is one-sided at 0.05. The two-sided test rejects on a falling trend as well and spends alpha on both sides.
kernel--proportions-cochran-armitage-trend--param--tails--help = Ruda énonce le test unilatéral d’une tendance croissante{"\u202F"}; sa table 11.11 est unilatérale à 0,05. Le test bilatéral rejette aussi sur une tendance décroissante et répartit l’alpha des deux côtés.

# EN: Two-sided
kernel--proportions-cochran-armitage-trend--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--proportions-cochran-armitage-trend--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--proportions-cochran-armitage-trend--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--proportions-cochran-armitage-trend--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Continuity correction
kernel--proportions-cochran-armitage-trend--param--continuity_correction--label = Correction de continuité

# EN: Nam's correction takes half the common score spacing off the observed trend before it is referred to the critical value, and asks for more participants; it exists only for equally spaced scores. Ruda's Table 11.11 is computed without it.
kernel--proportions-cochran-armitage-trend--param--continuity_correction--help = La correction de Nam retranche la moitié de l’espacement commun des scores à la tendance observée avant de la comparer à la valeur critique, et demande davantage de participants{"\u202F"}; elle n’existe que pour des scores équidistants. La table 11.11 de Ruda est calculée sans elle.

# EN: None
kernel--proportions-cochran-armitage-trend--param--continuity_correction--option--none--label = Aucune

# EN: Nam's uncorrected formula.
kernel--proportions-cochran-armitage-trend--param--continuity_correction--option--none--help = La formule de Nam sans correction.

# EN: Nam's correction (Δ/2)
kernel--proportions-cochran-armitage-trend--param--continuity_correction--option--nam--label = Correction de Nam (Δ/2)

# EN: Half the score spacing, for equally spaced scores only.
kernel--proportions-cochran-armitage-trend--param--continuity_correction--option--nam--help = La moitié de l’espacement des scores, pour des scores équidistants seulement.

# EN: Participants in group 1, the reference (the other groups follow from their relative sizes; with equal sizes this is the number per group)
kernel--proportions-cochran-armitage-trend--axis--participants_reference--label = Participants du groupe 1, la référence (les autres groupes s’en déduisent par leurs tailles relatives{"\u202F"}; à tailles égales, c’est l’effectif par groupe)

# EN: The effect here is a response rate per group, not one number: a single detectable value would have to assume the shape of the profile, and that assumption would be the answer rather than an input. Enter the profile and read the achieved power instead.
kernel--proportions-cochran-armitage-trend--target--detectable_effect--reason = L’effet est ici un taux de réponse par groupe, non un nombre unique{"\u202F"}: une valeur détectable unique devrait supposer la forme du profil, et cette hypothèse serait la réponse plutôt qu’une donnée. Saisir plutôt le profil et lire la puissance obtenue.

# EN: A confidence interval for a trend is an interval for the slope of a logistic regression on the dose, which is a regression design (module M7) rather than this test.
kernel--proportions-cochran-armitage-trend--target--precision--reason = L’intervalle de confiance d’une tendance est celui de la pente d’une régression logistique sur la dose, qui relève d’un plan de régression (module M7) plutôt que de ce test.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method yet.
kernel--proportions-cochran-armitage-trend--target--assurance--reason = L’assurance suppose une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: This design has no time axis: the response is assessed at a fixed follow-up, so calendar time does not enter the power function.
kernel--proportions-cochran-armitage-trend--target--duration--reason = Ce plan n’a pas d’axe temporel{"\u202F"}: la réponse est évaluée à un suivi fixe, si bien que le temps calendaire n’entre pas dans la fonction de puissance.

# EN: {scores} score{scores||s}, {rates} rate{rates||s} and {shares} relative size{shares||s}; there must be one of each per group, and at least two groups
kernel--proportions-cochran-armitage-trend--refusal--response_rate--lengths = { $scores } { $scores ->
        [one] score
       *[other] scores
    }, { $rates } taux et { $shares } { $shares ->
        [one] taille relative
       *[other] tailles relatives
    }{"\u202F"}; il en faut un de chaque par groupe, et au moins deux groupes

# EN: every group's relative size must be positive; got {bad}
kernel--proportions-cochran-armitage-trend--refusal--group_share = la taille relative de chaque groupe doit être positive{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: at least one participant in the reference group is required
kernel--proportions-cochran-armitage-trend--refusal--participants_reference_group = il faut au moins un participant dans le groupe de référence

# EN: every group has the same dose score, so there is no trend to test for; the scores must differ
kernel--proportions-cochran-armitage-trend--refusal--dose_score = tous les groupes ont le même score de dose, il n’y a donc pas de tendance à tester{"\u202F"}; les scores doivent différer

# EN: this response profile has no linear trend over the dose scores (Nam's A is zero), so no number of participants detects one; a trend test needs rates that rise or fall with the dose
kernel--proportions-cochran-armitage-trend--refusal--response_rate--no_trend = ce profil de réponse n’a pas de tendance linéaire selon les scores de dose (le A de Nam est nul), si bien qu’aucun nombre de participants ne peut en détecter une{"\u202F"}; un test de tendance requiert des taux qui montent ou descendent avec la dose

# EN: `{other}` is not one of the continuity-correction options
kernel--proportions-cochran-armitage-trend--refusal--continuity_correction = `{ $other }` n’est pas l’une des options de correction de continuité

# EN: Nam's continuity correction is defined only for equally spaced dose scores, and these are not (Ruda §11.5: there is no constant Δ for unequally spaced doses); enter equally spaced scores or leave the correction off
kernel--proportions-cochran-armitage-trend--refusal--continuity_correction--unequal_spacing = la correction de continuité de Nam n’est définie que pour des scores de dose équidistants, ce que ne sont pas ceux-ci (Ruda §11.5{"\u202F"}: il n’y a pas de Δ constant pour des doses inégalement espacées){"\u202F"}; saisir des scores équidistants ou renoncer à la correction

# EN: Average response rate across the groups, weighted by their sizes
kernel--proportions-cochran-armitage-trend--derived--mean_response = Taux de réponse moyen des groupes, pondéré par leurs effectifs

# EN: Linear trend of the response over the dose scores, per participant in group 1 (Nam's A)
kernel--proportions-cochran-armitage-trend--derived--trend_a = Tendance linéaire de la réponse selon les scores de dose, par participant du groupe 1 (le A de Nam)

# EN: Participants in total, across all groups
kernel--proportions-cochran-armitage-trend--derived--participants_total = Participants au total, tous groupes confondus

# EN: Participants in each group
kernel--proportions-cochran-armitage-trend--derived--participants_per_group = Participants dans chaque groupe

# EN:  ({r} recruited after dropout inflation)
kernel--proportions-cochran-armitage-trend--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} participant{n||s} in each of the {k} group{k||s}{recruited}, {total} in total,
kernel--proportions-cochran-armitage-trend--clause--plan--equal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans chacun des { $k } { $k ->
        [one] groupe
       *[other] groupes
    }{ $recruited }, soit { $total } au total,

# EN: {n} participant{n||s} in the reference group{recruited} and {total} in total across the {k} groups' relative sizes,
kernel--proportions-cochran-armitage-trend--clause--plan--unequal = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le groupe de référence{ $recruited } et { $total } au total selon les tailles relatives des { $k } groupes,

# EN: {n} participant{n||s} in the reference group{recruited} across {k} group{k||s},
kernel--proportions-cochran-armitage-trend--clause--plan--reference = { $n } { $n ->
        [one] participant
       *[other] participants
    } dans le groupe de référence{ $recruited } sur { $k } { $k ->
        [one] groupe
       *[other] groupes
    },

# EN: two-sided
kernel--proportions-cochran-armitage-trend--clause--two_sided = bilatéral

# EN: one-sided
kernel--proportions-cochran-armitage-trend--clause--one_sided = unilatéral

# EN: the entered profile
kernel--proportions-cochran-armitage-trend--clause--entered_profile = le profil saisi

# EN: the entered scores
kernel--proportions-cochran-armitage-trend--clause--entered_scores = les scores saisis

# EN: , with Nam's continuity correction of half the score spacing
kernel--proportions-cochran-armitage-trend--clause--correction = , avec la correction de continuité de Nam d’une moitié de l’espacement des scores

# EN: A dose–response trial requires {plan} for the Cochran–Armitage test for trend to have {power}% power at a {sided} significance level of {alpha}, with response rates of {profile} anticipated at dose scores of {scores}{correction} (Nam 1987, as given by Ruda, Vodi, Vazu and Zodovazozo, §11.5, Equation 11.14).
kernel--proportions-cochran-armitage-trend--sentence = Un essai dose–réponse requiert { $plan } pour que le test de tendance de Cochran–Armitage ait une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, avec des taux de réponse attendus de { $profile } pour des scores de dose de { $scores }{ $correction } (Nam 1987, tel que présenté par Ruda, Vodi, Vazu et Zodovazozo, §11.5, équation 11.14).
