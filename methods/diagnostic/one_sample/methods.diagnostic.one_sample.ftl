## methods.diagnostic.one_sample: one test's sensitivity or specificity against a fixed value: its refusals, derived rows, clauses and sentences, the same for both ids.

# EN: the null {name} {p0} plus the difference {delta} is {p1}, which is not a proportion
methods--diagnostic--one_sample--refusal--difference--not_proportion = la { $name } sous l’hypothèse nulle, { $p0 }, augmentée de la différence { $delta } vaut { $p1 }, ce qui n’est pas une proportion

# EN: the normal approximation has no variance at a {name} of {p1}; the exact test sizes that design
methods--diagnostic--one_sample--refusal--difference--no_variance = l’approximation normale n’a pas de variance pour une { $name } de { $p1 }{"\u202F"}; le test exact dimensionne ce plan

# EN: an interval for a {name} of {p1} has no width to size
methods--diagnostic--one_sample--refusal--difference--no_width = un intervalle pour une { $name } de { $p1 } n’a pas de largeur à dimensionner

# EN: `{other}` is not one of the tests
methods--diagnostic--one_sample--refusal--test = `{ $other }` ne fait pas partie des tests

# EN: positives among the diseased
methods--diagnostic--one_sample--clause--counted--positives = positifs parmi les malades

# EN: negatives among the non-diseased
methods--diagnostic--one_sample--clause--counted--negatives = négatifs parmi les non-malades

# EN: Rejects at this many {counted} or more
methods--diagnostic--one_sample--derived--critical_count_upper = Rejet à partir de ce nombre de { $counted }

# EN: Rejects at this many or fewer
methods--diagnostic--one_sample--derived--critical_count_lower = Rejet à ce nombre ou moins

# EN: Realised size of the exact test at this stratum count
methods--diagnostic--one_sample--derived--actual_alpha = Risque de première espèce réel du test exact à cet effectif de strate

# EN:  ({r} recruited after dropout inflation)
methods--diagnostic--one_sample--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , which at a prevalence of {prevalence} means screening {total} participant{total||s} in a prospective design
methods--diagnostic--one_sample--clause--screened = , ce qui, à une prévalence de { $prevalence }, revient à dépister { $total } { $total ->
        [one] participant
       *[other] participants
    } dans un plan prospectif

# EN: the normal approximation (Obuchowski 1998; Machin 2018, eq. 21.15)
methods--diagnostic--one_sample--clause--test--normal = l’approximation normale (Obuchowski 1998{"\u202F"}; Machin 2018, éq. 21.15)

# EN: the exact binomial test (PASS chapter 270 after Li & Fine 2004{realised})
methods--diagnostic--one_sample--clause--test--exact = le test binomial exact (PASS, chapitre 270, d’après Li et Fine 2004{ $realised })

# EN: , realised size {a}
methods--diagnostic--one_sample--clause--realised = , taille réelle { $a }

# EN: one-sided
methods--diagnostic--one_sample--clause--sided--one = unilatéral

# EN: two-sided
methods--diagnostic--one_sample--clause--sided--two = bilatéral

# EN: Estimating the {name} of the test, anticipated at {value}, to within ±{half_width} by a two-sided {level}% {interval} requires {n} {stratum}{recruited}{screened} (PASS chapter 27{ch}).
methods--diagnostic--one_sample--sentence--precision = Estimer la { $name } du test, attendue à { $value }, à ±{ $half_width } près par un { $interval } bilatéral à { $level }{"\u202F"}% requiert { $n } { $stratum }{ $recruited }{ $screened } (PASS, chapitre 27{ $ch }).

# EN: Showing that the test's {name} of {value} differs from {null} (a change of {change}) with {power}% power at a {sided} significance level of {alpha} by {test} requires {n} {stratum}{recruited}{screened}.
methods--diagnostic--one_sample--sentence--power = Montrer que la { $name } du test, de { $value }, diffère de { $null } (une variation de { $change }) avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par { $test } requiert { $n } { $stratum }{ $recruited }{ $screened }.
