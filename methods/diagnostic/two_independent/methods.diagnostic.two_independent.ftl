## methods.diagnostic.two_independent: two diagnostic tests compared in separate groups: the refusals, derived rows, clauses and sentence, the same for both ids.

# EN: test 1's {p1} plus the difference {delta} is {p2}, which is not a proportion
methods--diagnostic--two_independent--refusal--difference = la valeur { $p1 } du test 1 augmentée de la différence { $delta } vaut { $p2 }, ce qui n’est pas une proportion

# EN: at least one participant per group in the stratum is required
methods--diagnostic--two_independent--refusal--stratum--none = il faut au moins un participant par groupe dans la strate

# EN: the enumeration runs up to {n_max} per group in the stratum; the normal approximation sizes designs of that order
methods--diagnostic--two_independent--refusal--stratum--too_large = l’énumération va jusqu’à { $n_max } participants par groupe dans la strate{"\u202F"}; l’approximation normale dimensionne les plans de cet ordre

# EN: `{other}` is not one of the methods
methods--diagnostic--two_independent--refusal--method = `{ $other }` ne fait pas partie des méthodes

# EN: {stratum} in group 2
methods--diagnostic--two_independent--derived--stratum_group_2 = { $stratum } dans le groupe 2

# EN: {stratum} in both groups
methods--diagnostic--two_independent--derived--stratum_total = { $stratum } dans les deux groupes

# EN: Participants to screen in group 1
methods--diagnostic--two_independent--derived--screened_group_1 = Participants à dépister dans le groupe 1

# EN: Participants to screen in group 2
methods--diagnostic--two_independent--derived--screened_group_2 = Participants à dépister dans le groupe 2

# EN: Participants to screen in all
methods--diagnostic--two_independent--derived--participants_screened = Participants à dépister au total

# EN: Realised size of the z-test at these counts (both groups at test 2's value, as PASS 275 takes it)
methods--diagnostic--two_independent--derived--actual_alpha = Risque de première espèce réel du test z à ces effectifs (les deux groupes à la valeur du test 2, comme le prend PASS 275)

# EN:  ({r} recruited after dropout inflation)
methods--diagnostic--two_independent--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  and {n} in group 2
methods--diagnostic--two_independent--clause--group_2 = {" "}et { $n } dans le groupe 2

# EN: , which at a prevalence of {prevalence} means screening {total} participant{total||s} in all
methods--diagnostic--two_independent--clause--screened = , ce qui, à une prévalence de { $prevalence }, revient à dépister { $total } { $total ->
        [one] participant
       *[other] participants
    } au total

# EN: one-sided
methods--diagnostic--two_independent--clause--sided--one = unilatéral

# EN: two-sided
methods--diagnostic--two_independent--clause--sided--two = bilatéral

# EN: unpooled
methods--diagnostic--two_independent--clause--variance--unpooled = à variances séparées

# EN: pooled
methods--diagnostic--two_independent--clause--variance--pooled = à variance commune

# EN: by the normal approximation (PASS chapter 274; Machin 2018, eq. 21.16)
methods--diagnostic--two_independent--clause--method--normal = par l’approximation normale (PASS, chapitre 274{"\u202F"}; Machin 2018, éq. 21.16)

# EN: , realised size {a}
methods--diagnostic--two_independent--clause--realised = , risque réel { $a }

# EN: with the power enumerated over the two binomials (PASS chapter 275 after Li & Fine 2004{realised})
methods--diagnostic--two_independent--clause--method--enumeration = avec la puissance énumérée sur les deux lois binomiales (PASS, chapitre 275, d’après Li et Fine 2004{ $realised })

# EN: Showing that two diagnostic tests given to separate groups differ in {name} — {second} against {first} (a difference of {difference}) — with {power}% power at a {sided} significance level of {alpha} by the {variance} z-test {method} requires {n1} {stratum} in group 1{recruited}{n2}{screened}.
methods--diagnostic--two_independent--sentence = Montrer que deux tests diagnostiques appliqués à des groupes distincts diffèrent par leur { $name } — { $second } contre { $first } (une différence de { $difference }) — avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par le test z { $variance } { $method } requiert { $n1 } { $stratum } dans le groupe 1{ $recruited }{ $n2 }{ $screened }.
