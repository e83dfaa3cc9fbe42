## kernel.survival-cox-regression: Cox regression with covariate adjustment (Hsieh and Lavori): its description, schema, refusals, derived rows, clauses and sentence.

# EN: Cox regression with covariate adjustment (Wald test of one coefficient)
kernel--survival-cox-regression--title = Régression de Cox avec ajustement sur des covariables (test de Wald d’un coefficient)

# EN: Sizes a survival study analysed by Cox regression, testing one covariate's coefficient while adjusting for others. The price of adjustment is one number: the R-squared of that covariate on the rest, which inflates the trial by 1/(1 - R-squared).
kernel--survival-cox-regression--summary = Dimensionne une étude de survie analysée par régression de Cox, en testant le coefficient d’une covariable tout en ajustant sur les autres. Le prix de l’ajustement tient en un nombre{"\u202F"}: le R² de cette covariable sur les autres, qui augmente l’essai d’un facteur 1/(1 − R²).

# EN: Cox regression | proportional hazards regression | covariate adjustment | adjusted hazard ratio | multivariable survival | Hsieh and Lavori | continuous covariate survival
kernel--survival-cox-regression--synonyms = régression de Cox | régression à risques proportionnels | ajustement sur des covariables | rapport des risques ajusté | survie multivariée | Hsieh et Lavori | survie et covariable continue

# EN: Hazard ratio per unit of the covariate
kernel--survival-cox-regression--param--hazard_ratio--label = Rapport des risques par unité de la covariable

# EN: The multiplicative change in the hazard for a one-unit increase in the covariate. 1 is no effect; 1.5 raises the hazard by half. For a binary covariate this is the treatment's hazard ratio.
kernel--survival-cox-regression--param--hazard_ratio--help = Le facteur par lequel le risque instantané est multiplié quand la covariable augmente d’une unité. 1 correspond à l’absence d’effet{"\u202F"}; 1,5 augmente le risque de moitié. Pour une covariable binaire, c’est le rapport des risques du traitement.

# EN: Log hazard ratio per unit of the covariate (B)
kernel--survival-cox-regression--param--log_hazard_ratio--label = Logarithme du rapport des risques par unité de la covariable (B)

# EN: The change in the log hazard for a one-unit increase in the covariate of interest, with the others held constant — the coefficient the test is about. Its sign does not matter to the power.
kernel--survival-cox-regression--param--log_hazard_ratio--help = La variation du logarithme du risque quand la covariable d’intérêt augmente d’une unité, les autres restant fixées — le coefficient sur lequel porte le test. Son signe est sans effet sur la puissance.

# EN: Standard deviation of the covariate (σ)
kernel--survival-cox-regression--param--covariate_sd--label = Écart type de la covariable (σ)

# EN: How much the covariate of interest varies across subjects. The effect is stated per unit of it, so the two are read together: a coefficient of 0.2 on a covariate with σ = 1.2 is the same information as 0.24 on a standardised one.
kernel--survival-cox-regression--param--covariate_sd--help = La dispersion de la covariable d’intérêt d’un sujet à l’autre. L’effet s’exprime par unité de cette covariable, si bien que les deux se lisent ensemble{"\u202F"}: un coefficient de 0,2 sur une covariable de σ = 1,2 apporte la même information que 0,24 sur une covariable centrée réduite.

# EN: Share of subjects in one group of a binary covariate
kernel--survival-cox-regression--param--covariate_share--label = Part des sujets dans l’un des groupes d’une covariable binaire

# EN: For a binary covariate — a treatment arm, a sex, an exposure — the proportion in one of its two groups; the standard deviation follows as √(p(1 − p)). Equal groups give 0.5, which is the most informative split and the one that makes this the log-rank test.
kernel--survival-cox-regression--param--covariate_share--help = Pour une covariable binaire — un bras de traitement, un sexe, une exposition —, la proportion dans l’un de ses deux groupes{"\u202F"}; l’écart type s’en déduit, √(p(1 − p)). Des groupes égaux donnent 0,5, la répartition la plus informative et celle qui fait de ce calcul le test du log-rank.

# EN: Proportion of subjects who have the event (P)
kernel--survival-cox-regression--param--event_rate--label = Proportion de sujets présentant l’événement (P)

# EN: The share of the whole study expected to have the event by the end. Only this enters the calculation — how many are censored, and when, does not.
kernel--survival-cox-regression--param--event_rate--help = La part de l’ensemble de l’étude qui devrait avoir présenté l’événement à la fin. Seule cette proportion entre dans le calcul — le nombre de sujets censurés, et le moment de leur censure, n’y entrent pas.

# EN: below about 0.2 the trial becomes very large
kernel--survival-cox-regression--param--event_rate--typical = en dessous d’environ 0,2, l’essai devient très grand

# EN: R² of the covariate on the other covariates
kernel--survival-cox-regression--param--r_squared--label = R² de la covariable sur les autres covariables

# EN: How well the other covariates in the model predict the one being tested. 0 means adjustment is free; 0.5 doubles the trial. Estimate it by regressing the covariate of interest on the others in an existing cohort — this is the number covariate adjustment actually costs, and leaving it at 0 is the optimistic choice, not the safe one.
kernel--survival-cox-regression--param--r_squared--help = La mesure dans laquelle les autres covariables du modèle prédisent celle que l’on teste. 0 signifie que l’ajustement ne coûte rien{"\u202F"}; 0,5 double l’essai. L’estimer en régressant la covariable d’intérêt sur les autres dans une cohorte existante — c’est exactement ce que coûte l’ajustement, et le laisser à 0 est le choix optimiste, non le choix prudent.

# EN: 0 only when the covariates are unrelated
kernel--survival-cox-regression--param--r_squared--typical = 0 seulement lorsque les covariables sont sans lien entre elles

# EN: Sidedness of the equality test
kernel--survival-cox-regression--param--tails--label = Latéralité du test d’égalité

# EN: PASS's Example 1 is two-sided and its two validation examples are one-sided. Two-sided spends α/2 on each side.
kernel--survival-cox-regression--param--tails--help = L’exemple 1 de PASS est bilatéral et ses deux exemples de validation sont unilatéraux. Le test bilatéral place α/2 de chaque côté.

# EN: Two-sided
kernel--survival-cox-regression--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--survival-cox-regression--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--survival-cox-regression--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--survival-cox-regression--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Effect size
kernel--survival-cox-regression--group--effect--label = Taille de l’effet

# EN: The covariate's effect as a hazard ratio, or as its logarithm — the scale the coefficient is estimated on.
kernel--survival-cox-regression--group--effect--help = L’effet de la covariable sous forme de rapport des risques, ou de son logarithme — l’échelle sur laquelle le coefficient est estimé.

# EN: Hazard ratio
kernel--survival-cox-regression--group--effect--variant--hazard_ratio--label = Rapport des risques

# EN: The clinical quantity.
kernel--survival-cox-regression--group--effect--variant--hazard_ratio--help = La grandeur clinique.

# EN: Log hazard ratio
kernel--survival-cox-regression--group--effect--variant--log_hazard_ratio--label = Logarithme du rapport des risques

# EN: The coefficient itself; PASS and Hsieh & Lavori state B this way.
kernel--survival-cox-regression--group--effect--variant--log_hazard_ratio--help = Le coefficient lui-même{"\u202F"}; PASS et Hsieh et Lavori expriment B ainsi.

# EN: Covariate of interest
kernel--survival-cox-regression--group--covariate--label = Covariable d’intérêt

# EN: How much the covariate varies: its standard deviation, or — if it is binary — the share of subjects in one of its groups.
kernel--survival-cox-regression--group--covariate--help = La dispersion de la covariable{"\u202F"}: son écart type ou — si elle est binaire — la part des sujets dans l’un de ses groupes.

# EN: Standard deviation
kernel--survival-cox-regression--group--covariate--variant--sd--label = Écart type

# EN: For a continuous covariate, or any covariate whose spread you know.
kernel--survival-cox-regression--group--covariate--variant--sd--help = Pour une covariable continue, ou toute covariable dont on connaît la dispersion.

# EN: Binary — share in one group
kernel--survival-cox-regression--group--covariate--variant--binary--label = Binaire — part dans un groupe

# EN: σ = √(p(1 − p)); 0.5 gives σ = 0.5.
kernel--survival-cox-regression--group--covariate--variant--binary--help = σ = √(p(1 − p)){"\u202F"}; 0,5 donne σ = 0,5.

# EN: Participants (of whom the event rate says how many have the event)
kernel--survival-cox-regression--axis--participants--label = Participants (dont la proportion d’événements dit combien présentent l’événement)

# EN: Sizing to the width of a confidence interval for the coefficient is a different calculation from sizing to this test, and no source on disk gives it for an adjusted Cox model.
kernel--survival-cox-regression--target--precision--reason = Dimensionner sur la largeur d’un intervalle de confiance du coefficient est un autre calcul que dimensionner sur ce test, et aucune source disponible ne le donne pour un modèle de Cox ajusté.

# EN: Switch on the assurance modifier: a prior on the effect turns the power into an expected power over the prior, and the size can then be solved for a target assurance (O'Hagan, Stevens & Campbell 2005).
kernel--survival-cox-regression--target--assurance--reason = Activez le modificateur d’assurance{"\u202F"}: une loi a priori sur l’effet transforme la puissance en puissance espérée sous cette loi, et la taille peut alors être calculée pour une assurance visée (O’Hagan, Stevens et Campbell 2005).

# EN: This formula has no time axis at all: the event rate stands for the whole of accrual, follow-up and censoring, which is why PASS notes that the number of censored observations does not enter it. Size the duration with the exponential log-rank method and bring its event probability here.
kernel--survival-cox-regression--target--duration--reason = Cette formule n’a aucun axe de temps{"\u202F"}: la proportion d’événements résume à elle seule l’inclusion, le suivi et la censure, c’est pourquoi PASS note que le nombre d’observations censurées n’y entre pas. Dimensionner la durée avec la méthode exponentielle du log-rank et reporter ici sa probabilité d’événement.

# EN: a proportion must lie strictly between 0 and 1, got {p}
kernel--survival-cox-regression--refusal--event_rate = une proportion doit être strictement comprise entre 0 et 1{"\u202F"}; valeur reçue{"\u202F"}: { $p }

# EN: an R² of 1 would mean the other covariates determine this one, leaving it no independent information and the trial no size; enter a value in [0, 1), got {r2}
kernel--survival-cox-regression--refusal--r_squared = un R² de 1 signifierait que les autres covariables déterminent celle-ci, ne lui laissant aucune information propre et ne laissant à l’essai aucune taille{"\u202F"}; saisir une valeur dans [0, 1){"\u202F"}; valeur reçue{"\u202F"}: { $r2 }

# EN: a covariate that does not vary carries no information about the hazard; its standard deviation must be positive
kernel--survival-cox-regression--refusal--covariate_sd = une covariable qui ne varie pas n’apporte aucune information sur le risque{"\u202F"}; son écart type doit être positif

# EN: at least one participant is required
kernel--survival-cox-regression--refusal--participants = il faut au moins un participant

# EN: no source on disk states this formula under a margin; the unadjusted log-rank method carries margins on the log hazard ratio (Ruda's Equation 7.17)
kernel--survival-cox-regression--refusal--frame = aucune source disponible ne donne cette formule avec une marge{"\u202F"}; la méthode du log-rank non ajusté admet des marges sur le logarithme du rapport des risques (équation 7.17 de Ruda)

# EN: Multiplier the adjustment costs, 1/(1 − R²)
kernel--survival-cox-regression--derived--adjustment_inflation = Facteur multiplicatif que coûte l’ajustement, 1/(1 − R²)

# EN: Expected number of events, N × P
kernel--survival-cox-regression--derived--expected_events = Nombre attendu d’événements, N × P

# EN: Information about the coefficient, N P (1 − R²) σ²
kernel--survival-cox-regression--derived--effective_information = Information sur le coefficient, N P (1 − R²) σ²

# EN:  ({r} recruited after dropout inflation)
kernel--survival-cox-regression--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: a log hazard ratio of {b}
kernel--survival-cox-regression--clause--effect_log_hazard_ratio = un logarithme du rapport des risques de { $b }

# EN: a hazard ratio of {hr}
kernel--survival-cox-regression--clause--effect_hazard_ratio = un rapport des risques de { $hr }

# EN: a binary covariate with {share} of subjects in one group
kernel--survival-cox-regression--clause--covariate_binary = une covariable binaire dont l’un des groupes réunit { $share } des sujets

# EN: a standard deviation of {sd} for that covariate
kernel--survival-cox-regression--clause--covariate_sd = un écart type de { $sd } pour cette covariable

# EN: , and an R² of {r2} of that covariate on the others, which multiplies the trial by {inflation}
kernel--survival-cox-regression--clause--adjustment = , ainsi qu’un R² de { $r2 } de cette covariable sur les autres, qui multiplie l’essai par { $inflation }

# EN: , assuming the other covariates carry no information about it, which is the optimistic assumption
kernel--survival-cox-regression--clause--no_adjustment = , en supposant que les autres covariables n’apportent aucune information sur elle, ce qui est l’hypothèse optimiste

# EN: A survival study analysed by Cox regression requires {n} participant{n||s}{recruited}, of whom about {events} are expected to have the event, to detect {effect} per unit of the covariate of interest with {power}% power at a {sided} significance level of {alpha}. The calculation assumes {covariate}{adjustment}. Only the proportion having the event enters the formula; when and how the rest are censored does not.
kernel--survival-cox-regression--sentence = Une étude de survie analysée par régression de Cox requiert { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }, dont environ { $events } devraient présenter l’événement, pour détecter { $effect } par unité de la covariable d’intérêt avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }. Le calcul suppose { $covariate }{ $adjustment }. Seule la proportion de sujets présentant l’événement entre dans la formule{"\u202F"}; le moment et la manière dont les autres sont censurés n’y entrent pas.
