## methods.epidemiology.matched_lachin: what the two matched case-control designs by Lachin's conditional score test share: their refusals, derived rows and justification sentence with its clauses.

# EN: an odds ratio must be positive
methods--epidemiology--matched_lachin--refusal--odds_ratio = un rapport de cotes doit être strictement positif

# EN: the exposure's R² on the other covariates must lie in [0, 1)
methods--epidemiology--matched_lachin--refusal--r_squared_covariates = le R² de l’exposition sur les autres covariables doit être compris dans [0, 1[

# EN: a matched set holds at least one of each
methods--epidemiology--matched_lachin--refusal--members = un groupe apparié compte au moins un cas et un témoin

# EN: at least one matched set is needed
methods--epidemiology--matched_lachin--refusal--matched_sets = il faut au moins un groupe apparié

# EN: Information one matched set contributes, V_X (1 − R²) M_D M_H / (M_D + M_H)
methods--epidemiology--matched_lachin--derived--information_per_set = Information apportée par un groupe apparié, V_X (1 − R²) M_D M_H / (M_D + M_H)

# EN: Subjects in all, N (M_D + M_H)
methods--epidemiology--matched_lachin--derived--total_subjects = Sujets en tout, N (M_D + M_H)

# EN:  ({r} recruited after dropout inflation)
methods--epidemiology--matched_lachin--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: two-sided
methods--epidemiology--matched_lachin--clause--sided--two_sided = bilatéral

# EN: one-sided
methods--epidemiology--matched_lachin--clause--sided--one_sided = unilatéral

# EN: {cases} case{cases_plural} and {controls} matched control{controls_plural} in each
methods--epidemiology--matched_lachin--clause--members = { $cases } malade{ $cases_plural } et { $controls } témoin{ $controls_plural } apparié{ $controls_plural } dans chacun

# EN: , the exposure's R² on the other covariates in the model being {r2}
methods--epidemiology--matched_lachin--clause--adjustment = , le R² de l’exposition sur les autres covariables du modèle valant { $r2 }

# EN: A matched case-control study of {sets} matched set{sets||s}{recruited} — {members}, {subjects} subject{subjects||s} in all — is required to detect {effect}{adjustment}, with {power}% power at a {sided} significance level of {alpha}, by the score test of the exposure's coefficient in a conditional logistic regression (Lachin 2008).
methods--epidemiology--matched_lachin--sentence = Une étude cas-témoins appariée de { $sets } { $sets ->
        [one] groupe
       *[other] groupes
    } appariés{ $recruited } — { $members }, { $subjects } { $subjects ->
        [one] sujet
       *[other] sujets
    } en tout — est nécessaire pour détecter { $effect }{ $adjustment }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test du score du coefficient de l’exposition dans une régression logistique conditionnelle (Lachin 2008).
