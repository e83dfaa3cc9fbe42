## methods.pharma.bridging: what the bridging studies share: the refusals of Zov, Hsueh and Chen's test, the reasons of its power ceiling, the clauses of their sentences and the derived size rows.

# EN: the margin must be positive: a share of a non-zero original effect, or a distance in the outcome's units
methods--pharma--bridging--refusal--margin = la marge doit être positive{"\u202F"}: une part d’un effet original non nul, ou une distance dans les unités du critère

# EN: `{other}` is not one of the bridging hypotheses
methods--pharma--bridging--refusal--hypothesis = `{ $other }` n’est pas l’une des hypothèses de l’étude de transposition

# EN: the bridging study needs at least one subject per group
methods--pharma--bridging--refusal--participants_per_arm = l’étude de transposition requiert au moins un sujet par groupe

# EN: the original study needs subjects in both of its groups
methods--pharma--bridging--refusal--original_size = l’étude originale doit compter des sujets dans ses deux groupes

# EN: the bridging study can grow without bound, but the original study's own standard error ({se}) stays in the comparison of the two effects, and Zov, Hsueh and Chen's size exists only while the margin is wide enough against it; a wider margin or a larger original study would be needed
methods--pharma--bridging--ceiling--original-study = l’étude de transposition peut croître sans limite, mais l’erreur type propre à l’étude originale ({ $se }) demeure dans la comparaison des deux effets, et l’effectif de Zov, Hsueh et Chen n’existe que tant que la marge est assez large au regard de celle-ci{"\u202F"}; il faudrait une marge plus large ou une étude originale plus grande

# EN: the difference entered between the regions' effects ({theta}) lies on or beyond the margin ({margin}), so a bridging study of any size makes the claim with no more than the significance level's probability; enter the difference assumed true, usually zero
methods--pharma--bridging--ceiling--beyond-margin = la différence saisie entre les effets des deux régions ({ $theta }) se situe sur la marge ({ $margin }) ou au-delà, si bien qu’une étude de transposition de toute taille n’établit la conclusion qu’avec une probabilité au plus égale au seuil de signification{"\u202F"}; saisir la différence supposée vraie, généralement nulle

# EN:  ({r} recruited after dropout inflation)
methods--pharma--bridging--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: {n} subject{n||s} per group{recruited}
methods--pharma--bridging--clause--arms--equal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } par groupe{ $recruited }

# EN: {n} subject{n||s} in the control group{recruited} and {treatment} in the treatment group ({total} in all)
methods--pharma--bridging--clause--arms--unequal = { $n } { $n ->
        [one] sujet
       *[other] sujets
    } dans le groupe contrôle{ $recruited } et { $treatment } dans le groupe traité ({ $total } au total)

# EN: {margin} ({fraction} of the original effect)
methods--pharma--bridging--clause--margin--fraction = { $margin } ({ $fraction } de l’effet original)

# EN: that its treatment effect falls short of the original study's by less than {margin}, by a one-sided non-inferiority test
methods--pharma--bridging--clause--claim--non-inferiority = que son effet du traitement n’est inférieur à celui de l’étude originale que de moins de { $margin }, par un test unilatéral de non-infériorité

# EN: that its treatment effect is within {margin} of the original study's either way, by two one-sided tests
methods--pharma--bridging--clause--claim--equivalence = que son effet du traitement s’écarte de moins de { $margin } de celui de l’étude originale, dans un sens comme dans l’autre, par deux tests unilatéraux

# EN: Bridging study: treatment-group subjects (implied by the allocation ratio)
methods--pharma--bridging--derived--participants_treatment = Étude de transposition{"\u202F"}: sujets du groupe traité (déduits du rapport d’allocation)

# EN: Bridging study: total subjects analysed
methods--pharma--bridging--derived--participants_total = Étude de transposition{"\u202F"}: nombre total de sujets analysés

# EN: Standard error of the original study's effect, √(s²_OT/N_OT + s²_OC/N_OC), which no bridging size removes
methods--pharma--bridging--derived--se_original = Erreur type de l’effet de l’étude originale, √(s²_OT/N_OT + s²_OC/N_OC), qu’aucun effectif de transposition ne supprime
