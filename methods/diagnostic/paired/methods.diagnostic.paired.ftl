## methods.diagnostic.paired: two diagnostic tests compared on the same participants: the refusals, derived rows, clauses and sentence, the same for both ids.

# EN: test 1's {p1} plus the difference {delta} is {p2}, which is not a proportion
methods--diagnostic--paired--refusal--difference = la valeur { $p1 } du test 1 augmentée de la différence { $delta } vaut { $p2 }, ce qui n’est pas une proportion

# EN: the proportion discordant must be at least the absolute difference {difference}: a difference can only live in discordant pairs
methods--diagnostic--paired--refusal--proportion_discordant--below_difference = la proportion de discordance doit être au moins égale à la différence en valeur absolue, { $difference }{"\u202F"}: une différence ne peut se loger que dans les paires discordantes

# EN: the proportion discordant cannot exceed min(p₂, 1 − p₁) + min(p₁, 1 − p₂) = {max} for these two values
methods--diagnostic--paired--refusal--proportion_discordant--above_maximum = la proportion de discordance ne peut dépasser min(p₂, 1 − p₁) + min(p₁, 1 − p₂) = { $max } pour ces deux valeurs

# EN: at least one participant in the stratum is required
methods--diagnostic--paired--refusal--stratum--none = il faut au moins un participant dans la strate

# EN: the enumeration runs up to {n_max} in the stratum; the normal approximation sizes designs of that order
methods--diagnostic--paired--refusal--stratum--too_large = l’énumération va jusqu’à { $n_max } participants dans la strate{"\u202F"}; l’approximation normale dimensionne les plans de cet ordre

# EN: `{other}` is not one of the methods
methods--diagnostic--paired--refusal--test = `{ $other }` ne fait pas partie des méthodes

# EN: P(b): positive on test 2 only (share of the stratum)
methods--diagnostic--paired--derived--discordant_up = P(b){"\u202F"}: positifs au test 2 seulement (part de la strate)

# EN: P(c): positive on test 1 only
methods--diagnostic--paired--derived--discordant_down = P(c){"\u202F"}: positifs au test 1 seulement

# EN: Proportion discordant with the two tests independent, p₁(1 − p₂) + p₂(1 − p₁)
methods--diagnostic--paired--derived--discordant_independent = Proportion de discordance si les deux tests étaient indépendants, p₁(1 − p₂) + p₂(1 − p₁)

# EN: Discordant pairs expected in the stratum
methods--diagnostic--paired--derived--discordant_pairs_expected = Paires discordantes attendues dans la strate

# EN:  ({r} recruited after dropout inflation)
methods--diagnostic--paired--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: , which at a prevalence of {prevalence} means screening {total} participant{total||s}
methods--diagnostic--paired--clause--screened = , ce qui, à une prévalence de { $prevalence }, revient à dépister { $total } { $total ->
        [one] participant
       *[other] participants
    }

# EN: Connor's normal approximation (Obuchowski 1998, eq. 4.4)
methods--diagnostic--paired--clause--method--connor = l’approximation normale de Connor (Obuchowski 1998, éq. 4.4)

# EN: Machin, Campbell, Fayers & Pinol's (1997) normal approximation, PASS chapter 276's
methods--diagnostic--paired--clause--method--machin = l’approximation normale de Machin, Campbell, Fayers et Pinol (1997), celle du chapitre 276 de PASS

# EN: Miettinen's (1968) normal approximation (Machin, Campbell, Tan & Tan 2009, eq. 13.18)
methods--diagnostic--paired--clause--method--miettinen = l’approximation normale proposée par Miettinen en 1968 (Machin, Campbell, Tan et Tan 2009, éq. 13.18)

# EN: McNemar's test with the power enumerated over the discordant pairs (PASS chapter 276 after Schork & Ruzaduda 1980)
methods--diagnostic--paired--clause--method--exact = le test de McNemar, la puissance étant énumérée sur les paires discordantes (PASS, chapitre 276, d’après Schork et Ruzaduda 1980)

# EN: one-sided
methods--diagnostic--paired--clause--sided--one = unilatéral

# EN: two-sided
methods--diagnostic--paired--clause--sided--two = bilatéral

# EN: Showing that two diagnostic tests given to the same participants differ in {name} — {second} against {first} (a difference of {difference}), with {discordant} of the stratum discordant — with {power}% power at a {sided} significance level of {alpha} by {method} requires {n} {stratum}{recruited}{screened}.
methods--diagnostic--paired--sentence = Montrer que deux tests diagnostiques appliqués aux mêmes participants diffèrent par leur { $name } — { $second } contre { $first } (une différence de { $difference }), avec { $discordant } de la strate discordante — avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha } par { $method } requiert { $n } { $stratum }{ $recruited }{ $screened }.
