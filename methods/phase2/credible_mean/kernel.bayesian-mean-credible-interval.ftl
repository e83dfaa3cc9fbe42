## kernel.bayesian-mean-credible-interval: the credible interval of a normal mean under a conjugate prior (Adcock; Joseph and Bélisle): its description, schema, refusals, warning, derived rows and sentences.

# EN: One mean to a posterior credible interval (ACC, ALC, WOC)
kernel--bayesian-mean-credible-interval--title = Une moyenne estimée par un intervalle de crédibilité a posteriori (ACC, ALC, WOC)

# EN: Sizes a single-group study so that the Bayesian credible interval for a normal mean has a stated half-width, under a conjugate prior that counts as n₀ observations: with the precision known, Adcock's formula, where the prior's n₀ is taken off the frequentist size; with it unknown, Joseph & Bélisle's average coverage, average length or worst outcome criterion on a gamma prior for the precision; and, by their mixed approach, a study that plans with the prior and reports the data's own confidence interval.
kernel--bayesian-mean-credible-interval--summary = Dimensionne une étude à un seul groupe de sorte que l’intervalle de crédibilité bayésien d’une moyenne normale ait une demi-largeur donnée, sous une loi a priori conjuguée qui vaut n₀ observations{"\u202F"}: précision connue, la formule d’Adcock, où les n₀ observations a priori sont retranchées de l’effectif fréquentiste{"\u202F"}; précision inconnue, le critère de couverture moyenne, de longueur moyenne ou du pire résultat de Joseph et Bélisle avec une loi a priori gamma sur la précision{"\u202F"}; et, par leur approche mixte, une étude planifiée avec la loi a priori qui rapporte l’intervalle de confiance de ses propres données.

# EN: Bayesian sample size | credible interval | posterior interval | average coverage criterion | ACC | Adcock | Joseph and Belisle | average length criterion | ALC | worst outcome criterion | WOC | mixed Bayesian-likelihood | MBL
kernel--bayesian-mean-credible-interval--synonyms = effectif bayésien | intervalle de crédibilité | intervalle a posteriori | critère de couverture moyenne | ACC | Adcock | Joseph et Bélisle | critère de longueur moyenne | ALC | critère du pire résultat | WOC | approche mixte bayésienne-vraisemblance | MBL

# EN: Prior weight on the mean (n₀, in observations)
kernel--bayesian-mean-credible-interval--param--prior_n0--label = Poids a priori sur la moyenne (n₀, en observations)

# EN: How many observations the prior on the mean is worth: the conjugate prior μ | λ ~ N(μ₀, n₀λ). Zero is a non-informative prior, and the size is then the frequentist one.
kernel--bayesian-mean-credible-interval--param--prior_n0--help = Le nombre d’observations que vaut la loi a priori sur la moyenne{"\u202F"}: la loi conjuguée μ | λ ~ N(μ₀, n₀λ). Zéro correspond à une loi non informative, et l’effectif est alors l’effectif fréquentiste.

# EN: Precision of the observations
kernel--bayesian-mean-credible-interval--param--precision--label = Précision des observations

# EN: Whether σ is taken as known (Adcock's formula, every criterion agreeing) or given a gamma prior (the average coverage criterion, where the quantile is a t on 2v degrees of freedom that do not grow with n).
kernel--bayesian-mean-credible-interval--param--precision--help = Si σ est supposé connu (formule d’Adcock, tous les critères concordant) ou muni d’une loi a priori gamma (critère de couverture moyenne, où le quantile est celui d’une loi t à 2v degrés de liberté qui ne croissent pas avec n).

# EN: Unknown: λ ~ Γ(v, β)
kernel--bayesian-mean-credible-interval--param--precision--option--unknown--label = Inconnue{"\u202F"}: λ ~ Γ(v, β)

# EN: The prior's mean precision v/β stands in for λ; Ruda §13.1.2.2.
kernel--bayesian-mean-credible-interval--param--precision--option--unknown--help = La précision moyenne a priori v/β tient lieu de λ{"\u202F"}; Ruda §13.1.2.2.

# EN: Known standard deviation
kernel--bayesian-mean-credible-interval--param--precision--option--known--label = Écart-type connu

# EN: Ruda §13.1.2.1, Equation 13.2.
kernel--bayesian-mean-credible-interval--param--precision--option--known--help = Ruda §13.1.2.1, équation 13.2.

# EN: Standard deviation of an observation (σ), when known
kernel--bayesian-mean-credible-interval--param--sd--label = Écart-type d’une observation (σ), s’il est connu

# EN: Read only when the precision is known; λ = 1/σ².
kernel--bayesian-mean-credible-interval--param--sd--help = Lu seulement lorsque la précision est connue{"\u202F"}; λ = 1/σ².

# EN: Prior shape on the precision (v)
kernel--bayesian-mean-credible-interval--param--prior_shape--label = Paramètre de forme a priori de la précision (v)

# EN: Read only when the precision is unknown. Together with the rate it gives the mean precision v/β and the t's 2v degrees of freedom.
kernel--bayesian-mean-credible-interval--param--prior_shape--help = Lu seulement lorsque la précision est inconnue. Avec le paramètre d’intensité, il donne la précision moyenne v/β et les 2v degrés de liberté de la loi t.

# EN: Prior rate on the precision (β)
kernel--bayesian-mean-credible-interval--param--prior_rate--label = Paramètre d’intensité a priori de la précision (β)

# EN: Read only when the precision is unknown; the prior's mean precision is v/β, so β/v is its guess at σ².
kernel--bayesian-mean-credible-interval--param--prior_rate--help = Lu seulement lorsque la précision est inconnue{"\u202F"}; la précision moyenne a priori est v/β, si bien que β/v est son estimation de σ².

# EN: Interval the study will report
kernel--bayesian-mean-credible-interval--param--approach--label = Intervalle que l’étude rapportera

# EN: Whether the prior used to plan the study also enters its analysis. Joseph & Bélisle §3.3's mixed approach is for investigators who plan with prior information but will report the data's own confidence interval.
kernel--bayesian-mean-credible-interval--param--approach--help = Si la loi a priori qui sert à planifier l’étude entre aussi dans son analyse. L’approche mixte de Joseph et Bélisle (§3.3) s’adresse aux investigateurs qui planifient avec une information a priori mais rapporteront l’intervalle de confiance de leurs propres données.

# EN: Posterior credible interval (fully Bayesian)
kernel--bayesian-mean-credible-interval--param--approach--option--fully_bayesian--label = Intervalle de crédibilité a posteriori (entièrement bayésien)

# EN: The prior's n₀ observations count in the analysis; relations 7–9.
kernel--bayesian-mean-credible-interval--param--approach--option--fully_bayesian--help = Les n₀ observations a priori comptent dans l’analyse{"\u202F"}; relations 7 à 9.

# EN: The data's own interval (mixed Bayesian–likelihood)
kernel--bayesian-mean-credible-interval--param--approach--option--mixed--label = L’intervalle des seules données (approche mixte bayésienne-vraisemblance)

# EN: The prior only plans: the reported interval is the t (or, with σ known, z) confidence interval, and n₀ is not read; §3.3 and relation 11.
kernel--bayesian-mean-credible-interval--param--approach--option--mixed--help = La loi a priori ne sert qu’à planifier{"\u202F"}: l’intervalle rapporté est l’intervalle de confiance t (ou z si σ est connu), et n₀ n’est pas lu{"\u202F"}; §3.3 et relation 11.

# EN: Criterion, when the precision is unknown
kernel--bayesian-mean-credible-interval--param--criterion--label = Critère, lorsque la précision est inconnue

# EN: What the interval's length is held to when the data it will be computed from are not yet known (Joseph & Bélisle 1997): its average coverage at the stated length, its average length at the stated coverage, or its length over the most likely data sets. With a known precision every criterion agrees.
kernel--bayesian-mean-credible-interval--param--criterion--help = Ce à quoi la longueur de l’intervalle est tenue tant que les données dont il sera calculé ne sont pas connues (Joseph et Bélisle 1997){"\u202F"}: sa couverture moyenne à la longueur donnée, sa longueur moyenne à la couverture donnée, ou sa longueur sur les jeux de données les plus probables. Avec une précision connue, tous les critères concordent.

# EN: Average coverage (ACC)
kernel--bayesian-mean-credible-interval--param--criterion--option--acc--label = Couverture moyenne (ACC)

# EN: Adcock's criterion; Joseph & Bélisle relation 7, Ruda 13.1.2.2.
kernel--bayesian-mean-credible-interval--param--criterion--option--acc--help = Le critère d’Adcock{"\u202F"}; relation 7 de Joseph et Bélisle, Ruda 13.1.2.2.

# EN: Average length (ALC)
kernel--bayesian-mean-credible-interval--param--criterion--option--alc--label = Longueur moyenne (ALC)

# EN: The 1 − α interval's length averaged over the data; relation 8. Needs a prior shape above 1/2.
kernel--bayesian-mean-credible-interval--param--criterion--option--alc--help = La longueur de l’intervalle à 1 − α moyennée sur les données{"\u202F"}; relation 8. Demande un paramètre de forme a priori supérieur à 1/2.

# EN: Worst outcome (WOC)
kernel--bayesian-mean-credible-interval--param--criterion--option--woc--label = Pire résultat (WOC)

# EN: The 1 − α interval no longer than stated over the most likely data sets; relation 9.
kernel--bayesian-mean-credible-interval--param--criterion--option--woc--help = L’intervalle à 1 − α pas plus long qu’indiqué sur les jeux de données les plus probables{"\u202F"}; relation 9.

# EN: Worst outcome level (1 − w)
kernel--bayesian-mean-credible-interval--param--woc_level--label = Niveau du pire résultat (1 − w)

# EN: Read only by the worst outcome criterion: the share of the most likely data sets over which the interval must be no longer than stated. Joseph & Bélisle tabulate 0.95; Ruda also 0.90.
kernel--bayesian-mean-credible-interval--param--woc_level--help = Lu seulement par le critère du pire résultat{"\u202F"}: la part des jeux de données les plus probables sur lesquels l’intervalle ne doit pas être plus long qu’indiqué. Joseph et Bélisle tabulent 0,95{"\u202F"}; Ruda aussi 0,90.

# EN: Credible-interval half-width (l/2)
kernel--bayesian-mean-credible-interval--param--half_width_target--label = Demi-largeur de l’intervalle de crédibilité (l/2)

# EN: Half the length of the posterior credible interval for the mean, in the outcome's units; Ruda's tables state the full length l.
kernel--bayesian-mean-credible-interval--param--half_width_target--help = La moitié de la longueur de l’intervalle de crédibilité a posteriori de la moyenne, dans l’unité du critère de jugement{"\u202F"}; les tables de Ruda donnent la longueur entière l.

# EN: Participants
kernel--bayesian-mean-credible-interval--axis--participants--label = Participants

# EN: This design estimates a mean to a credible interval and tests no hypothesis: its size is the Precision target's.
kernel--bayesian-mean-credible-interval--target--sample_size--reason = Ce plan estime une moyenne par un intervalle de crédibilité et ne teste aucune hypothèse{"\u202F"}: son effectif est celui de la cible Précision.

# EN: There is no test here to have power; read the achieved half-width, which is reported for every size.
kernel--bayesian-mean-credible-interval--target--power--reason = Il n’y a ici aucun test qui ait une puissance{"\u202F"}; lire la demi-largeur atteinte, donnée pour chaque effectif.

# EN: No effect is detected: the interval's length does not depend on the mean.
kernel--bayesian-mean-credible-interval--target--detectable_effect--reason = Aucun effet n’est détecté{"\u202F"}: la longueur de l’intervalle ne dépend pas de la moyenne.

# EN: The design has no power to average over a prior; the prior here is the one the posterior interval is built on, so the assurance modifier is not admitted.
kernel--bayesian-mean-credible-interval--target--assurance--reason = Le plan n’a pas de puissance à moyenner sur une loi a priori{"\u202F"}; la loi a priori est ici celle sur laquelle l’intervalle a posteriori est construit, si bien que le modificateur d’assurance n’est pas admis.

# EN: The outcome is measured once, so calendar time does not enter.
kernel--bayesian-mean-credible-interval--target--duration--reason = Le critère de jugement est mesuré une seule fois, si bien que le temps calendaire n’intervient pas.

# EN: a credible-interval design estimates a mean and runs no test to have power
kernel--bayesian-mean-credible-interval--refusal--power = un plan à intervalle de crédibilité estime une moyenne et n’effectue aucun test qui ait une puissance

# EN: the prior's weight cannot be negative
kernel--bayesian-mean-credible-interval--refusal--prior_n0 = le poids de la loi a priori ne peut pas être négatif

# EN: the credible level 1 − α needs α strictly between 0 and 1
kernel--bayesian-mean-credible-interval--refusal--alpha = le niveau de crédibilité 1 − α demande un α strictement compris entre 0 et 1

# EN: the standard deviation must be positive
kernel--bayesian-mean-credible-interval--refusal--sd = l’écart-type doit être positif

# EN: the gamma prior's shape and rate must be positive
kernel--bayesian-mean-credible-interval--refusal--prior_gamma = les paramètres de forme et d’intensité de la loi a priori gamma doivent être positifs

# EN: the average length criterion needs a prior shape above 1/2: below it the interval's average length is infinite (Joseph & Bélisle relation {relation})
kernel--bayesian-mean-credible-interval--refusal--prior_shape = le critère de longueur moyenne demande un paramètre de forme a priori supérieur à 1/2{"\u202F"}: en deçà, la longueur moyenne de l’intervalle est infinie (relation { $relation } de Joseph et Bélisle)

# EN: the worst outcome criterion's level is a probability strictly between 0 and 1: at 1 every data set counts and no size is enough (Joseph & Bélisle §3.2.3)
kernel--bayesian-mean-credible-interval--refusal--woc_level = le niveau du critère du pire résultat est une probabilité strictement comprise entre 0 et 1{"\u202F"}: à 1, tous les jeux de données comptent et aucun effectif ne suffit (Joseph et Bélisle §3.2.3)

# EN: the mixed approach's t interval needs two observations to have a width
kernel--bayesian-mean-credible-interval--refusal--participants = l’intervalle t de l’approche mixte demande deux observations pour avoir une largeur

# EN: the mixed approach's average coverage did not reach 1 − α
kernel--bayesian-mean-credible-interval--refusal--coverage = la couverture moyenne de l’approche mixte n’a pas atteint 1 − α

# EN: The prior alone, worth {n0} observation{n0||s}, already gives the {level}% credible interval a half-width of {prior}, no wider than the {target} asked for, so no data are needed to meet the target; {size} the smallest study of at least two that still meets it once its data are analysed{why}
kernel--bayesian-mean-credible-interval--warning--prior_alone_meets_target = La loi a priori seule, qui vaut { $n0 } { $n0 ->
        [one] observation
       *[other] observations
    }, donne déjà à l’intervalle de crédibilité à { $level }{"\u202F"}% une demi-largeur de { $prior }, pas plus large que les { $target } demandés, si bien qu’aucune donnée n’est nécessaire pour atteindre la cible{"\u202F"}; { $size } la plus petite étude d’au moins deux participants qui l’atteint encore une fois ses données analysées{ $why }

# EN: the {n} participant{n||s} shown are
kernel--bayesian-mean-credible-interval--clause--participants_shown = les { $n } { $n ->
        [one] participant affiché
       *[other] participants affichés
    } constituent

# EN: the size shown is
kernel--bayesian-mean-credible-interval--clause--size_shown = l’effectif affiché est

# EN: : a smaller study's least favourable data would widen the interval beyond the prior's
kernel--bayesian-mean-credible-interval--clause--why_worst = {"\u202F"}: les données les moins favorables d’une étude plus petite élargiraient l’intervalle au-delà de celui de la loi a priori

# EN: Prior mean precision, v/β
kernel--bayesian-mean-credible-interval--derived--prior_mean_precision = Précision moyenne a priori, v/β

# EN: Standard deviation the prior's mean precision implies, √(β/v)
kernel--bayesian-mean-credible-interval--derived--prior_sd_implied = Écart-type qu’implique la précision moyenne a priori, √(β/v)

# EN: Observations the posterior rests on, n + n₀
kernel--bayesian-mean-credible-interval--derived--posterior_weight = Observations sur lesquelles repose la loi a posteriori, n + n₀

# EN: the average length criterion (Joseph & Bélisle 1997, relation 8)
kernel--bayesian-mean-credible-interval--clause--criterion_alc = le critère de longueur moyenne (Joseph et Bélisle 1997, relation 8)

# EN: the average length criterion (relation 11)
kernel--bayesian-mean-credible-interval--clause--criterion_mixed_alc = le critère de longueur moyenne (relation 11)

# EN: the worst outcome criterion over the most likely {level}% of data sets (Joseph & Bélisle 1997, relation 9)
kernel--bayesian-mean-credible-interval--clause--criterion_woc = le critère du pire résultat sur les { $level }{"\u202F"}% de jeux de données les plus probables (Joseph et Bélisle 1997, relation 9)

# EN: the worst outcome criterion over the most likely {level}% of data sets
kernel--bayesian-mean-credible-interval--clause--criterion_mixed_woc = le critère du pire résultat sur les { $level }{"\u202F"}% de jeux de données les plus probables

# EN: the average coverage criterion (Adcock 1988; Joseph & Bélisle 1997; Ruda et al. 2018, §13.1.2.2)
kernel--bayesian-mean-credible-interval--clause--criterion_acc = le critère de couverture moyenne (Adcock 1988{"\u202F"}; Joseph et Bélisle 1997{"\u202F"}; Ruda et al. 2018, §13.1.2.2)

# EN: the average coverage criterion
kernel--bayesian-mean-credible-interval--clause--criterion_mixed_acc = le critère de couverture moyenne

# EN: the standard deviation {sd} known (Joseph & Bélisle 1997, inequality 1)
kernel--bayesian-mean-credible-interval--clause--prior_known_mixed = un écart-type connu de { $sd } (Joseph et Bélisle 1997, inégalité 1)

# EN: the standard deviation {sd} known and a prior on the mean worth {n0} observation{n0||s} (Adcock 1988; Ruda et al. 2018, Equation 13.2)
kernel--bayesian-mean-credible-interval--clause--prior_known = un écart-type connu de { $sd } et une loi a priori sur la moyenne qui vaut { $n0 } { $n0 ->
        [one] observation
       *[other] observations
    } (Adcock 1988{"\u202F"}; Ruda et al. 2018, équation 13.2)

# EN: a gamma prior on the precision with shape {shape} and rate {rate} (mean precision {mean_precision}) and a prior on the mean worth {n0} observation{n0||s}, by {criterion}
kernel--bayesian-mean-credible-interval--clause--prior_bayesian = une loi a priori gamma sur la précision de paramètre de forme { $shape } et d’intensité { $rate } (précision moyenne { $mean_precision }) et une loi a priori sur la moyenne qui vaut { $n0 } { $n0 ->
        [one] observation
       *[other] observations
    }, selon { $criterion }

# EN: a gamma prior on the precision with shape {shape} and rate {rate} (mean precision {mean_precision}) used to plan the study and not to analyse it, by {criterion} under Joseph & Bélisle's mixed Bayesian–likelihood approach (1997, §3.3)
kernel--bayesian-mean-credible-interval--clause--prior_mixed = une loi a priori gamma sur la précision de paramètre de forme { $shape } et d’intensité { $rate } (précision moyenne { $mean_precision }) qui sert à planifier l’étude et non à l’analyser, selon { $criterion } dans l’approche mixte bayésienne-vraisemblance de Joseph et Bélisle (1997, §3.3)

# EN: exactly
kernel--bayesian-mean-credible-interval--clause--how_known = exactement égale à

# EN: at most
kernel--bayesian-mean-credible-interval--clause--how_woc = d’au plus

# EN: on average
kernel--bayesian-mean-credible-interval--clause--how_alc = en moyenne de

# EN: with that coverage on average for
kernel--bayesian-mean-credible-interval--clause--how_acc = avec cette couverture en moyenne pour

# EN: confidence interval
kernel--bayesian-mean-credible-interval--clause--interval_confidence = l’intervalle de confiance

# EN: posterior credible interval
kernel--bayesian-mean-credible-interval--clause--interval_credible = l’intervalle de crédibilité a posteriori

# EN: No data are needed: the prior alone, worth {n0} observation{n0||s}, gives the {level}% {interval} of the mean a half-width of {h}, within the {target} asked for. A study that does collect data requires {n} participant{n||s} for the interval to have a half-width {how} {target}, under {prior}.
kernel--bayesian-mean-credible-interval--sentence--prior_alone = Aucune donnée n’est nécessaire{"\u202F"}: la loi a priori seule, qui vaut { $n0 } { $n0 ->
        [one] observation
       *[other] observations
    }, donne à { $interval } à { $level }{"\u202F"}% de la moyenne une demi-largeur de { $h }, dans les { $target } demandés. Une étude qui recueille des données demande { $n } { $n ->
        [one] participant
       *[other] participants
    } pour que l’intervalle ait une demi-largeur { $how } { $target }, sous { $prior }.

# EN: A single-group study requires {n} participant{n||s} for the {level}% {interval} of the mean to have a half-width {how} {target}, under {prior}.
kernel--bayesian-mean-credible-interval--sentence--study = Une étude à un seul groupe demande { $n } { $n ->
        [one] participant
       *[other] participants
    } pour que { $interval } à { $level }{"\u202F"}% de la moyenne ait une demi-largeur { $how } { $target }, sous { $prior }.
