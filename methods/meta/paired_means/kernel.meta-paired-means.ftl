## kernel.meta-paired-means: a review of paired studies pooling their standardised mean paired differences: its description, schema, refusals and sentence.

# EN: Meta-analysis of paired means
kernel--meta-paired-means--title = Méta-analyse de moyennes appariées

# EN: Sizes a planned systematic review of paired studies — pre–post measurements or crossovers — summarised by a standardised mean of paired differences: the number of studies, or the average number of pairs per study, for the power of the pooled test under a fixed-effect or a random-effects model.
kernel--meta-paired-means--summary = Dimensionne une revue systématique planifiée d’études appariées — mesures avant–après ou essais croisés — résumées par une moyenne standardisée des différences appariées{"\u202F"}: le nombre d’études, ou le nombre moyen de paires par étude, nécessaire à la puissance du test de l’effet combiné sous un modèle à effet fixe ou à effets aléatoires.

# EN: meta-analysis | systematic review | paired | pre-post | within-subject | number of studies | random effects | fixed effect
kernel--meta-paired-means--synonyms = méta-analyse | revue systématique | apparié | avant-après | intra-sujet | nombre d’études | effets aléatoires | effet fixe

# EN: Standardised mean of the paired differences (δ)
kernel--meta-paired-means--param--standardised_difference--label = Moyenne standardisée des différences appariées (δ)

# EN: The pooled mean paired difference over the within-subject standard deviation σ_w — the standard deviation of a measurement, not of the differences — that the review should be able to detect.
kernel--meta-paired-means--param--standardised_difference--help = La différence appariée moyenne combinée rapportée à l’écart-type intra-sujet σ_w — l’écart-type d’une mesure, non celui des différences — que la revue doit pouvoir détecter.

# EN: Vuvez's small to large
kernel--meta-paired-means--param--standardised_difference--typical = de faible à fort selon Vuvez

# EN: Mean paired difference (μ₁ − μ₂)
kernel--meta-paired-means--param--difference--label = Différence appariée moyenne (μ₁ − μ₂)

# EN: The mean of the paired differences in the outcome's own units; divided by the within-subject standard deviation below.
kernel--meta-paired-means--param--difference--help = La moyenne des différences appariées dans l’unité du critère{"\u202F"}; divisée par l’écart-type intra-sujet ci-dessous.

# EN: Within-subject standard deviation (σ_w)
kernel--meta-paired-means--param--sd--label = Écart-type intra-sujet (σ_w)

# EN: The standard deviation of a single measurement, σ_diff/√(2(1 − r)), assumed common to the studies.
kernel--meta-paired-means--param--sd--help = L’écart-type d’une mesure isolée, σ_diff/√(2(1 − r)), supposé commun aux études.

# EN: Correlation between the paired measurements (r)
kernel--meta-paired-means--param--correlation--label = Corrélation entre les mesures appariées (r)

# EN: The correlation between the two measurements on a subject, assumed common to the studies. It sets the variance of a paired difference, 2(1 − r)σ_w²: the stronger the correlation the smaller the variance.
kernel--meta-paired-means--param--correlation--help = La corrélation entre les deux mesures d’un même sujet, supposée commune aux études. Elle fixe la variance d’une différence appariée, 2(1 − r)σ_w²{"\u202F"}: plus la corrélation est forte, plus la variance est faible.

# EN: test–retest correlations of clinical measurements
kernel--meta-paired-means--param--correlation--typical = corrélations test–retest des mesures cliniques

# EN: Effect size
kernel--meta-paired-means--group--effect--label = Taille de l’effet

# EN: The pooled paired difference, standardised or in the outcome's units with the within-subject standard deviation.
kernel--meta-paired-means--group--effect--help = La différence appariée combinée, standardisée ou dans l’unité du critère avec l’écart-type intra-sujet.

# EN: Standardised difference
kernel--meta-paired-means--group--effect--variant--standardised--label = Différence standardisée

# EN: The scale the test is computed on.
kernel--meta-paired-means--group--effect--variant--standardised--help = L’échelle sur laquelle le test est calculé.

# EN: Difference and standard deviation
kernel--meta-paired-means--group--effect--variant--raw--label = Différence et écart-type

# EN: The difference in the outcome's units; the standardised difference is derived.
kernel--meta-paired-means--group--effect--variant--raw--help = La différence dans l’unité du critère{"\u202F"}; la différence standardisée s’en déduit.

# EN: Average pairs per study (N)
kernel--meta-paired-means--axis--pairs_per_study--label = Nombre moyen de paires par étude (N)

# EN: The average number of subjects measured twice in each study. Clear it to solve for it at a stated number of studies.
kernel--meta-paired-means--axis--pairs_per_study--help = Le nombre moyen de sujets mesurés deux fois dans chaque étude. Videz-le pour le calculer à un nombre d’études donné.

# EN: each study needs at least two pairs on average
kernel--meta-paired-means--refusal--pairs_per_study = chaque étude doit compter au moins deux paires en moyenne

# EN: the correlation between the paired measurements must be at least −1 and below 1
kernel--meta-paired-means--refusal--correlation = la corrélation entre les mesures appariées doit être au moins égale à −1 et inférieure à 1

# EN: A meta-analysis of {studies} paired {studies|study|studies}, each with an average of {pairs} pair{pairs||s} ({total} subject{total||s} in all), has {power}% power to detect a pooled standardised mean paired difference of {delta} under {model} at a {sided} significance level of {alpha}, assuming a correlation of {r} between the paired measurements. The test is the normal test of the pooled effect (PASS chapters 638–639, after Hedges and Pigott, 2001).
kernel--meta-paired-means--sentence = Une méta-analyse de { $studies } { $studies ->
        [one] étude appariée
       *[other] études appariées
    }, comptant chacune en moyenne { $pairs } { $pairs ->
        [one] paire
       *[other] paires
    } ({ $total } { $total ->
        [one] sujet
       *[other] sujets
    } au total), a une puissance de { $power }{"\u202F"}% pour détecter une différence appariée moyenne standardisée combinée de { $delta } sous { $model } à un seuil de signification { $sided } de { $alpha }, en supposant une corrélation de { $r } entre les mesures appariées. Le test est le test normal de l’effet combiné (PASS, chapitres 638–639, d’après Hedges et Pigott, 2001).

# EN: Between-study variance (τ²)
kernel--meta-paired-means--param--tau_squared--label = Variance inter-études (τ²)

# EN: The variance of the true effects across studies, on the scale of the effect. 0 is the fixed-effect model: every study estimates the same effect and only sampling error separates them. Enter it directly when solving for the per-study size or the detectable effect; the two spellings below are defined relative to a study of the size and effect entered.
kernel--meta-paired-means--param--tau_squared--help = La variance des vrais effets d’une étude à l’autre, sur l’échelle de l’effet. 0 correspond au modèle à effet fixe{"\u202F"}: toutes les études estiment le même effet et seule la fluctuation d’échantillonnage les sépare. Saisissez-la directement pour calculer l’effectif par étude ou l’effet détectable{"\u202F"}; les deux formes ci-dessous sont définies par rapport à une étude de l’effectif et de l’effet saisis.

# EN: Heterogeneity ratio (R = τ²/σ̃²)
kernel--meta-paired-means--param--heterogeneity_ratio--label = Rapport d’hétérogénéité (R = τ²/σ̃²)

# EN: The between-study variance as a multiple of the within-study variance of one study of the entered size and effect. Hedges & Pigott suggest 0.333 for small heterogeneity, 0.667 for medium and 1 for large; 0 is the fixed-effect model.
kernel--meta-paired-means--param--heterogeneity_ratio--help = La variance inter-études exprimée en multiple de la variance intra-étude d’une étude de l’effectif et de l’effet saisis. Hedges et Pigott proposent 0,333 pour une hétérogénéité faible, 0,667 pour une hétérogénéité moyenne et 1 pour une hétérogénéité forte{"\u202F"}; 0 correspond au modèle à effet fixe.

# EN: Hedges & Pigott's small to large
kernel--meta-paired-means--param--heterogeneity_ratio--typical = de faible à forte selon Hedges et Pigott

# EN: Heterogeneity index (I²)
kernel--meta-paired-means--param--i_squared--label = Indice d’hétérogénéité (I²)

# EN: Higgins's share of the total variance that is between studies, τ²/(τ² + σ̃²), with σ̃² the within-study variance of one study of the entered size and effect. 0.25, 0.5 and 0.75 are the conventional low, moderate and high values; 0 is the fixed-effect model.
kernel--meta-paired-means--param--i_squared--help = La part de la variance totale qui se situe entre les études selon Higgins, τ²/(τ² + σ̃²), σ̃² étant la variance intra-étude d’une étude de l’effectif et de l’effet saisis. 0,25, 0,5 et 0,75 sont les valeurs conventionnelles d’une hétérogénéité faible, modérée et forte{"\u202F"}; 0 correspond au modèle à effet fixe.

# EN: Higgins's low to high
kernel--meta-paired-means--param--i_squared--typical = de faible à forte selon Higgins

# EN: Sidedness of the test
kernel--meta-paired-means--param--tails--label = Latéralité du test

# EN: Whether the pooled test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--meta-paired-means--param--tails--help = Indique si le test de l’effet combiné rejette dans un seul sens ou dans les deux. Sans objet dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--meta-paired-means--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--meta-paired-means--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--meta-paired-means--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--meta-paired-means--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Between-study heterogeneity
kernel--meta-paired-means--group--heterogeneity--label = Hétérogénéité inter-études

# EN: How much the true effects differ from study to study. Zero is the fixed-effect model; anything else is a random-effects model, and the sentence says which.
kernel--meta-paired-means--group--heterogeneity--help = L’ampleur des différences entre les vrais effets d’une étude à l’autre. Zéro correspond au modèle à effet fixe{"\u202F"}; toute autre valeur à un modèle à effets aléatoires, et la phrase précise lequel.

# EN: Between-study variance τ²
kernel--meta-paired-means--group--heterogeneity--variant--tau_squared--label = Variance inter-études τ²

# EN: The variance itself, on the effect's scale.
kernel--meta-paired-means--group--heterogeneity--variant--tau_squared--help = La variance elle-même, sur l’échelle de l’effet.

# EN: Ratio to the within-study variance (R)
kernel--meta-paired-means--group--heterogeneity--variant--heterogeneity_ratio--label = Rapport à la variance intra-étude (R)

# EN: PASS's and Hedges & Pigott's spelling: τ² = R × σ̃².
kernel--meta-paired-means--group--heterogeneity--variant--heterogeneity_ratio--help = La forme de PASS et de Hedges et Pigott{"\u202F"}: τ² = R × σ̃².

# EN: Heterogeneity index I²
kernel--meta-paired-means--group--heterogeneity--variant--i_squared--label = Indice d’hétérogénéité I²

# EN: Higgins's spelling: τ² = I²/(1 − I²) × σ̃².
kernel--meta-paired-means--group--heterogeneity--variant--i_squared--help = La forme de Higgins{"\u202F"}: τ² = I²/(1 − I²) × σ̃².

# EN: Number of studies (K)
kernel--meta-paired-means--axis--studies--label = Nombre d’études (K)

# EN: The number of studies the review will combine. Leave it blank to solve for it; fill it in to ask what power the review has, or clear the per-study size instead to ask how large the studies must be.
kernel--meta-paired-means--axis--studies--help = Le nombre d’études que la revue combinera. Laissez-le vide pour le calculer{"\u202F"}; renseignez-le pour connaître la puissance de la revue, ou videz plutôt l’effectif par étude pour savoir quelle taille les études doivent avoir.

# EN: The interval for the pooled effect has half-width z·√((σ̃² + τ²)/K), but no source on disk sizes a review to it, so it is not offered rather than offered unchecked.
kernel--meta-paired-means--target--precision--reason = L’intervalle de l’effet combiné a pour demi-largeur z·√((σ̃² + τ²)/K), mais aucune source disponible ne dimensionne une revue sur ce critère{ $N }: il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a review's pooled effect.
kernel--meta-paired-means--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne place de loi a priori sur l’effet combiné d’une revue.

# EN: A review has no time axis: the studies are counted, not followed.
kernel--meta-paired-means--target--duration--reason = Une revue n’a pas d’axe temporel{"\u202F"}: les études sont comptées, non suivies.
