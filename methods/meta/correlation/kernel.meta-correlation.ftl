## kernel.meta-correlation: a review of studies each reporting a correlation, pooled on Fisher's z: its description, schema, refusal and sentence.

# EN: Meta-analysis of correlations
kernel--meta-correlation--title = Méta-analyse de corrélations

# EN: Sizes a planned systematic review of studies each reporting a correlation coefficient: the number of studies, or the average study size, for the power of the pooled test on Fisher's z under a fixed-effect or a random-effects model.
kernel--meta-correlation--summary = Dimensionne une revue systématique planifiée d’études rapportant chacune un coefficient de corrélation{"\u202F"}: le nombre d’études, ou l’effectif moyen d’une étude, nécessaire à la puissance du test combiné sur le z de Fisher sous un modèle à effet fixe ou à effets aléatoires.

# EN: meta-analysis | systematic review | correlation | Fisher z | number of studies | random effects | fixed effect
kernel--meta-correlation--synonyms = méta-analyse | revue systématique | corrélation | z de Fisher | nombre d’études | effets aléatoires | effet fixe

# EN: Pooled correlation (ρ)
kernel--meta-correlation--param--correlation--label = Corrélation combinée (ρ)

# EN: The correlation the review should be able to detect, tested on Fisher's z scale.
kernel--meta-correlation--param--correlation--help = La corrélation que la revue doit pouvoir détecter, testée sur l’échelle du z de Fisher.

# EN: Vuvez's small to large
kernel--meta-correlation--param--correlation--typical = de faible à forte selon Vuvez

# EN: Fisher's z of the pooled correlation
kernel--meta-correlation--param--fisher_z--label = z de Fisher de la corrélation combinée

# EN: ½ ln((1 + ρ)/(1 − ρ)), the scale the test and any margin are computed on.
kernel--meta-correlation--param--fisher_z--help = ½ ln((1 + ρ)/(1 − ρ)), l’échelle sur laquelle sont calculés le test et toute marge.

# EN: Effect size
kernel--meta-correlation--group--effect--label = Taille de l’effet

# EN: The pooled correlation, or its Fisher transform.
kernel--meta-correlation--group--effect--help = La corrélation combinée, ou sa transformée de Fisher.

# EN: Correlation
kernel--meta-correlation--group--effect--variant--correlation--label = Corrélation

# EN: The clinical quantity; a margin is entered on this scale too.
kernel--meta-correlation--group--effect--variant--correlation--help = La grandeur clinique{"\u202F"}; une marge se saisit aussi sur cette échelle.

# EN: Margin, as a correlation
kernel--meta-correlation--group--effect--variant--correlation--margin = Marge, en corrélation

# EN: Fisher's z
kernel--meta-correlation--group--effect--variant--fisher_z--label = z de Fisher

# EN: The canonical scale.
kernel--meta-correlation--group--effect--variant--fisher_z--help = L’échelle canonique.

# EN: Average participants per study (N)
kernel--meta-correlation--axis--participants_per_study--label = Nombre moyen de participants par étude (N)

# EN: The average number of subjects contributing to each study's correlation. Clear it to solve for it at a stated number of studies.
kernel--meta-correlation--axis--participants_per_study--help = Le nombre moyen de sujets contribuant à la corrélation de chaque étude. Videz-le pour le calculer à un nombre d’études donné.

# EN: Fisher's z has variance 1/(N − 3), so each study needs more than three subjects on average
kernel--meta-correlation--refusal--participants_per_study = le z de Fisher a pour variance 1/(N − 3), chaque étude doit donc compter plus de trois sujets en moyenne

# EN: A meta-analysis of {studies} {studies|study|studies}, each with an average of {per_study} participant{per_study||s} ({total} in all), has {power}% power to detect a pooled correlation of {correlation} under {model} at a {sided} significance level of {alpha}. The test is the normal test of the pooled Fisher z (PASS chapters 636–637, after Hedges and Pigott, 2001).
kernel--meta-correlation--sentence = Une méta-analyse de { $studies } { $studies ->
        [one] étude
       *[other] études
    }, comptant chacune en moyenne { $per_study } { $per_study ->
        [one] participant
       *[other] participants
    } ({ $total } au total), a une puissance de { $power }{"\u202F"}% pour détecter une corrélation combinée de { $correlation } sous { $model } à un seuil de signification { $sided } de { $alpha }. Le test est le test normal du z de Fisher combiné (PASS, chapitres 636–637, d’après Hedges et Pigott, 2001).

# EN: Between-study variance (τ²)
kernel--meta-correlation--param--tau_squared--label = Variance inter-études (τ²)

# EN: The variance of the true effects across studies, on the scale of the effect. 0 is the fixed-effect model: every study estimates the same effect and only sampling error separates them. Enter it directly when solving for the per-study size or the detectable effect; the two spellings below are defined relative to a study of the size and effect entered.
kernel--meta-correlation--param--tau_squared--help = La variance des vrais effets d’une étude à l’autre, sur l’échelle de l’effet. 0 correspond au modèle à effet fixe{"\u202F"}: toutes les études estiment le même effet et seule la fluctuation d’échantillonnage les sépare. Saisissez-la directement pour calculer l’effectif par étude ou l’effet détectable{"\u202F"}; les deux formes ci-dessous sont définies par rapport à une étude de l’effectif et de l’effet saisis.

# EN: Heterogeneity ratio (R = τ²/σ̃²)
kernel--meta-correlation--param--heterogeneity_ratio--label = Rapport d’hétérogénéité (R = τ²/σ̃²)

# EN: The between-study variance as a multiple of the within-study variance of one study of the entered size and effect. Hedges & Pigott suggest 0.333 for small heterogeneity, 0.667 for medium and 1 for large; 0 is the fixed-effect model.
kernel--meta-correlation--param--heterogeneity_ratio--help = La variance inter-études exprimée en multiple de la variance intra-étude d’une étude de l’effectif et de l’effet saisis. Hedges et Pigott proposent 0,333 pour une hétérogénéité faible, 0,667 pour une hétérogénéité moyenne et 1 pour une hétérogénéité forte{"\u202F"}; 0 correspond au modèle à effet fixe.

# EN: Hedges & Pigott's small to large
kernel--meta-correlation--param--heterogeneity_ratio--typical = de faible à forte selon Hedges et Pigott

# EN: Heterogeneity index (I²)
kernel--meta-correlation--param--i_squared--label = Indice d’hétérogénéité (I²)

# EN: Higgins's share of the total variance that is between studies, τ²/(τ² + σ̃²), with σ̃² the within-study variance of one study of the entered size and effect. 0.25, 0.5 and 0.75 are the conventional low, moderate and high values; 0 is the fixed-effect model.
kernel--meta-correlation--param--i_squared--help = La part de la variance totale qui se situe entre les études selon Higgins, τ²/(τ² + σ̃²), σ̃² étant la variance intra-étude d’une étude de l’effectif et de l’effet saisis. 0,25, 0,5 et 0,75 sont les valeurs conventionnelles d’une hétérogénéité faible, modérée et forte{"\u202F"}; 0 correspond au modèle à effet fixe.

# EN: Higgins's low to high
kernel--meta-correlation--param--i_squared--typical = de faible à forte selon Higgins

# EN: Sidedness of the test
kernel--meta-correlation--param--tails--label = Latéralité du test

# EN: Whether the pooled test rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--meta-correlation--param--tails--help = Indique si le test de l’effet combiné rejette dans un seul sens ou dans les deux. Sans objet dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--meta-correlation--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--meta-correlation--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--meta-correlation--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--meta-correlation--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Between-study heterogeneity
kernel--meta-correlation--group--heterogeneity--label = Hétérogénéité inter-études

# EN: How much the true effects differ from study to study. Zero is the fixed-effect model; anything else is a random-effects model, and the sentence says which.
kernel--meta-correlation--group--heterogeneity--help = L’ampleur des différences entre les vrais effets d’une étude à l’autre. Zéro correspond au modèle à effet fixe{"\u202F"}; toute autre valeur à un modèle à effets aléatoires, et la phrase précise lequel.

# EN: Between-study variance τ²
kernel--meta-correlation--group--heterogeneity--variant--tau_squared--label = Variance inter-études τ²

# EN: The variance itself, on the effect's scale.
kernel--meta-correlation--group--heterogeneity--variant--tau_squared--help = La variance elle-même, sur l’échelle de l’effet.

# EN: Ratio to the within-study variance (R)
kernel--meta-correlation--group--heterogeneity--variant--heterogeneity_ratio--label = Rapport à la variance intra-étude (R)

# EN: PASS's and Hedges & Pigott's spelling: τ² = R × σ̃².
kernel--meta-correlation--group--heterogeneity--variant--heterogeneity_ratio--help = La forme de PASS et de Hedges et Pigott{"\u202F"}: τ² = R × σ̃².

# EN: Heterogeneity index I²
kernel--meta-correlation--group--heterogeneity--variant--i_squared--label = Indice d’hétérogénéité I²

# EN: Higgins's spelling: τ² = I²/(1 − I²) × σ̃².
kernel--meta-correlation--group--heterogeneity--variant--i_squared--help = La forme de Higgins{"\u202F"}: τ² = I²/(1 − I²) × σ̃².

# EN: Number of studies (K)
kernel--meta-correlation--axis--studies--label = Nombre d’études (K)

# EN: The number of studies the review will combine. Leave it blank to solve for it; fill it in to ask what power the review has, or clear the per-study size instead to ask how large the studies must be.
kernel--meta-correlation--axis--studies--help = Le nombre d’études que la revue combinera. Laissez-le vide pour le calculer{"\u202F"}; renseignez-le pour connaître la puissance de la revue, ou videz plutôt l’effectif par étude pour savoir quelle taille les études doivent avoir.

# EN: The interval for the pooled effect has half-width z·√((σ̃² + τ²)/K), but no source on disk sizes a review to it, so it is not offered rather than offered unchecked.
kernel--meta-correlation--target--precision--reason = L’intervalle de l’effet combiné a pour demi-largeur z·√((σ̃² + τ²)/K), mais aucune source disponible ne dimensionne une revue sur ce critère{ $N }: il n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method: no source on disk puts a prior on a review's pooled effect.
kernel--meta-correlation--target--assurance--reason = L’assurance requiert une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode{"\u202F"}: aucune source disponible ne place de loi a priori sur l’effet combiné d’une revue.

# EN: A review has no time axis: the studies are counted, not followed.
kernel--meta-correlation--target--duration--reason = Une revue n’a pas d’axe temporel{"\u202F"}: les études sont comptées, non suivies.
