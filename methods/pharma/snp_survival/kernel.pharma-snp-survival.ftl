## kernel.pharma-snp-survival: a study of one SNP's association with a censored time-to-event outcome by the Cox score test, with Owzar, Li, Cox and Vare's power: its description, schema, refusals, warning, derived row, clauses and sentence.

# EN: SNP association with a censored time-to-event outcome (Cox score test)
kernel--pharma-snp-survival--title = Association d’un SNP avec un critère de délai censuré (test du score de Cox)

# EN: Sizes a study of whether a single-nucleotide polymorphism is associated with survival, progression or time to toxicity — the Cox score test under an additive, dominant or recessive genetic risk model — by Owzar, Li, Cox and Vare's power, which takes the score's mean and variance under the alternative itself rather than under the contiguous approximation, with exponential event times and uniform censoring at the event rate entered.
kernel--pharma-snp-survival--summary = Dimensionne une étude de l’association d’un polymorphisme d’un seul nucléotide avec la survie, la progression ou le délai avant toxicité — le test du score de Cox sous un modèle de risque génétique additif, dominant ou récessif — par la puissance d’Owzar, Li, Cox et Vare, qui prend la moyenne et la variance du score sous l’alternative elle-même plutôt que sous l’approximation contiguë, avec des délais d’événement exponentiels et une censure uniforme au taux d’événements saisi.

# EN: SNP survival | SNP association | time-to-event GWAS | GWAS | pharmacogenomics | pharmacogenetics | genotype hazard ratio | Cox score test | survSNP | genetic association
kernel--pharma-snp-survival--synonyms = survie et SNP | association d’un SNP | GWAS sur un critère de délai | GWAS | pharmacogénomique | pharmacogénétique | rapport des risques instantanés du génotype | test du score de Cox | survSNP | association génétique

# EN: Genetic risk model
kernel--pharma-snp-survival--param--genetic_model--label = Modèle de risque génétique

# EN: How the hazard depends on the copies of the risk allele: multiplied by Δ per copy (additive, the usual choice for a genome-wide study), by Δ for one copy or two (dominant), or by Δ for two copies only (recessive). The score test uses the same coding.
kernel--pharma-snp-survival--param--genetic_model--help = Comment le risque instantané dépend du nombre de copies de l’allèle à risque{"\u202F"}: multiplié par Δ par copie (additif, le choix habituel d’une étude pangénomique), par Δ pour une ou deux copies (dominant), ou par Δ pour deux copies seulement (récessif). Le test du score utilise le même codage.

# EN: Additive (per copy)
kernel--pharma-snp-survival--param--genetic_model--option--additive--label = Additif (par copie)

# EN: Weights 0, 1, 2: hazard ratios 1, Δ and Δ² for none, one and two copies.
kernel--pharma-snp-survival--param--genetic_model--option--additive--help = Poids 0, 1, 2{"\u202F"}: rapports des risques instantanés 1, Δ et Δ² pour zéro, une et deux copies.

# EN: Dominant
kernel--pharma-snp-survival--param--genetic_model--option--dominant--label = Dominant

# EN: Weights 0, 1, 1: hazard ratio Δ for one copy or two.
kernel--pharma-snp-survival--param--genetic_model--option--dominant--help = Poids 0, 1, 1{"\u202F"}: rapport des risques instantanés Δ pour une ou deux copies.

# EN: Recessive
kernel--pharma-snp-survival--param--genetic_model--option--recessive--label = Récessif

# EN: Weights 0, 0, 1: hazard ratio Δ for two copies only.
kernel--pharma-snp-survival--param--genetic_model--option--recessive--help = Poids 0, 0, 1{"\u202F"}: rapport des risques instantanés Δ pour deux copies seulement.

# EN: Risk allele frequency (q)
kernel--pharma-snp-survival--param--risk_allele_frequency--label = Fréquence de l’allèle à risque (q)

# EN: The frequency of the allele that raises the hazard, in Hardy–Weinberg equilibrium: the genotypes carry it 0, 1 and 2 times with probabilities (1 − q)², 2q(1 − q) and q². Owzar and colleagues found the score test's type I error poorly controlled outside 0.1 to 0.9; the method warns there.
kernel--pharma-snp-survival--param--risk_allele_frequency--help = La fréquence de l’allèle qui augmente le risque instantané, à l’équilibre de Hardy–Weinberg{"\u202F"}: les génotypes le portent 0, 1 et 2 fois avec les probabilités (1 − q)², 2q(1 − q) et q². Owzar et ses collègues ont trouvé le risque de première espèce du test du score mal maîtrisé hors de 0,1 à 0,9{"\u202F"}; la méthode l’y signale.

# EN: the range Owzar et al. advise for the asymptotics
kernel--pharma-snp-survival--param--risk_allele_frequency--typical = l’intervalle que conseillent Owzar et al. pour l’approximation asymptotique

# EN: q
kernel--pharma-snp-survival--param--risk_allele_frequency--expert = q

# EN: Genotype hazard ratio to detect (Δ)
kernel--pharma-snp-survival--param--genotype_hazard_ratio--label = Rapport des risques instantanés du génotype à mettre en évidence (Δ)

# EN: The hazard of a carrier against a non-carrier under the model chosen — per copy for the additive model. Above one the allele shortens the time to the event. One is no association.
kernel--pharma-snp-survival--param--genotype_hazard_ratio--help = Le risque instantané d’un porteur rapporté à celui d’un non-porteur sous le modèle choisi — par copie pour le modèle additif. Au-dessus de 1, l’allèle raccourcit le délai avant l’événement. La valeur 1 signifie l’absence d’association.

# EN: Owzar et al.'s figures run from 1 to 3.5
kernel--pharma-snp-survival--param--genotype_hazard_ratio--typical = les figures d’Owzar et al. vont de 1 à 3,5

# EN: Δ (GHR)
kernel--pharma-snp-survival--param--genotype_hazard_ratio--expert = Δ (RRI du génotype)

# EN: Proportion of participants whose event is observed (ρ)
kernel--pharma-snp-survival--param--event_rate--label = Proportion de participants dont l’événement est observé (ρ)

# EN: The share of participants who will have had the event by the analysis; the rest are censored, uniformly over the follow-up. Owzar et al. use 0.5 to 0.9, and 0.75 for their genome-wide example.
kernel--pharma-snp-survival--param--event_rate--help = La part des participants qui auront présenté l’événement au moment de l’analyse{"\u202F"}; les autres sont censurés, uniformément sur le suivi. Owzar et al. utilisent 0,5 à 0,9, et 0,75 pour leur exemple pangénomique.

# EN: ρ
kernel--pharma-snp-survival--param--event_rate--expert = ρ

# EN: Variance of the score under the alternative
kernel--pharma-snp-survival--param--score_variance--label = Variance du score sous l’alternative

# EN: The paper's exact asymptotic variance, σ² = σ₁² + σ₂², which its simulations find very accurate, or its approximation σ₁², accurate for a common SNP and a moderate effect.
kernel--pharma-snp-survival--param--score_variance--help = La variance asymptotique exacte de l’article, σ² = σ₁² + σ₂², que ses simulations trouvent très précise, ou son approximation σ₁², précise pour un SNP fréquent et un effet modéré.

# EN: Exact (σ₁² + σ₂²)
kernel--pharma-snp-survival--param--score_variance--option--exact--label = Exacte (σ₁² + σ₂²)

# EN: The variance of the score's whole asymptotic decomposition (Appendix B).
kernel--pharma-snp-survival--param--score_variance--option--exact--help = La variance de toute la décomposition asymptotique du score (annexe B).

# EN: Approximate (σ₁²)
kernel--pharma-snp-survival--param--score_variance--option--approximate--label = Approchée (σ₁²)

# EN: The martingale term's variance alone.
kernel--pharma-snp-survival--param--score_variance--option--approximate--help = La variance du seul terme de martingale.

# EN: Sidedness of the equality test
kernel--pharma-snp-survival--param--tails--label = Latéralité du test d’égalité

# EN: Two-sided, as Owzar et al. compute; one-sided looks in the direction of the hazard ratio entered.
kernel--pharma-snp-survival--param--tails--help = Bilatéral, comme le calculent Owzar et al.{"\u202F"}; l’unilatéral regarde dans le sens du rapport des risques instantanés saisi.

# EN: Two-sided
kernel--pharma-snp-survival--param--tails--option--two_sided--label = Bilatéral

# EN: Either direction rejects.
kernel--pharma-snp-survival--param--tails--option--two_sided--help = Le rejet peut se faire dans les deux sens.

# EN: One-sided
kernel--pharma-snp-survival--param--tails--option--one_sided--label = Unilatéral

# EN: Only the anticipated direction rejects; alpha is spent on that tail.
kernel--pharma-snp-survival--param--tails--option--one_sided--help = Seul le sens attendu conduit au rejet{"\u202F"}; tout l’alpha est placé dans cette queue.

# EN: Participants (genotyped, with time-to-event data)
kernel--pharma-snp-survival--axis--participants--label = Participants (génotypés, avec données de délai)

# EN: The number of participants with usable DNA and follow-up; the expected number of events is on the table.
kernel--pharma-snp-survival--axis--participants--help = Le nombre de participants dont l’ADN et le suivi sont exploitables{"\u202F"}; le nombre attendu d’événements figure dans le tableau.

# EN: Owzar et al. size the score test; no source on disk sizes a genotype hazard ratio to a confidence-interval width.
kernel--pharma-snp-survival--target--precision--reason = Owzar et al. dimensionnent le test du score{"\u202F"}; aucune source disponible ne dimensionne un rapport des risques instantanés du génotype selon la largeur d’un intervalle de confiance.

# EN: No source on disk puts a prior on a genotype hazard ratio, so the assurance modifier is not admitted.
kernel--pharma-snp-survival--target--assurance--reason = Aucune source disponible ne pose de loi a priori sur un rapport des risques instantanés du génotype, si bien que le modificateur d’assurance n’est pas admis.

# EN: The event rate stands for the follow-up: the power depends on the share of events observed, not on calendar time, which the source's model does not separate.
kernel--pharma-snp-survival--target--duration--reason = Le taux d’événements tient lieu de suivi{"\u202F"}: la puissance dépend de la part d’événements observés, non du temps calendaire, que le modèle de la source ne distingue pas.

# EN: the risk allele's frequency must lie strictly between 0 and 1
kernel--pharma-snp-survival--refusal--risk_allele_frequency = la fréquence de l’allèle à risque doit être strictement comprise entre 0 et 1

# EN: a hazard ratio must be positive and finite
kernel--pharma-snp-survival--refusal--genotype_hazard_ratio = un rapport des risques instantanés doit être positif et fini

# EN: the proportion of participants whose event is observed must lie strictly between 0 and 1
kernel--pharma-snp-survival--refusal--event_rate = la proportion de participants dont l’événement est observé doit être strictement comprise entre 0 et 1

# EN: `{other}` is not one of the genetic risk models
kernel--pharma-snp-survival--refusal--genetic_model = `{ $other }` n’est pas l’un des modèles de risque génétique

# EN: `{other}` is not one of the variance options
kernel--pharma-snp-survival--refusal--score_variance = `{ $other }` n’est pas l’une des options de variance

# EN: at least two participants are needed
kernel--pharma-snp-survival--refusal--participants = il faut au moins deux participants

# EN: the hazard of two copies under the additive model, Δ², exceeds the largest number the computation can hold; a genotype hazard ratio must stay below 1.3e154 under this model
kernel--pharma-snp-survival--refusal--hazard_overflow = le risque instantané de deux copies sous le modèle additif, Δ², dépasse le plus grand nombre que le calcul puisse représenter{"\u202F"}; sous ce modèle, le rapport des risques instantanés du génotype doit rester inférieur à 1,3e154

# EN: no follow-up gives an event rate of {rho} at these genotype hazards: the longest follow-up the model allows observes {reached} of the participants' events
kernel--pharma-snp-survival--refusal--event_rate_out_of_reach = aucun suivi ne donne un taux d’événements de { $rho } avec ces risques instantanés des génotypes{"\u202F"}: le suivi le plus long que le modèle admette observe les événements de { $reached } des participants

# EN: the score's variance cannot be computed as a positive number at these values (an allele frequency or a hazard ratio too extreme for the asymptotics)
kernel--pharma-snp-survival--refusal--moments = la variance du score ne peut pas être calculée comme un nombre positif à ces valeurs (une fréquence allélique ou un rapport des risques instantanés trop extrême pour l’approximation asymptotique)

# EN: At a risk allele frequency of {q}, outside 0.1 to 0.9, Owzar and colleagues found the score test's type I error not controlled by its normal approximation, worse at low event rates; they advise checking it by simulation, or a permutation test, before relying on this size.
kernel--pharma-snp-survival--warning--snp_rare_allele_asymptotics = À une fréquence de l’allèle à risque de { $q }, hors de 0,1 à 0,9, Owzar et ses collègues ont trouvé que l’approximation normale du test du score ne maîtrise pas son risque de première espèce, d’autant moins que le taux d’événements est faible{"\u202F"}; ils conseillent de le vérifier par simulation, ou par un test de permutation, avant de se fier à cet effectif.

# EN: Expected number of events (participants × event rate)
kernel--pharma-snp-survival--derived--expected_events = Nombre attendu d’événements (participants × taux d’événements)

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-snp-survival--clause--recruited = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN: an additive (per-copy)
kernel--pharma-snp-survival--clause--model--additive = additif (par copie)

# EN: a recessive
kernel--pharma-snp-survival--clause--model--recessive = récessif

# EN: a dominant
kernel--pharma-snp-survival--clause--model--dominant = dominant

# EN: its approximate variance σ₁²
kernel--pharma-snp-survival--clause--variance--approximate = sa variance approchée σ₁²

# EN: its exact asymptotic variance
kernel--pharma-snp-survival--clause--variance--exact = sa variance asymptotique exacte

# EN: a one-sided
kernel--pharma-snp-survival--clause--one_sided = unilatéral

# EN: a two-sided
kernel--pharma-snp-survival--clause--two_sided = bilatéral

# EN: A study of a SNP's association with a time-to-event outcome requires {n} genotyped participant{n||s}{recruited}, about {events} of them with an observed event (event rate {rho}), to detect a genotype hazard ratio of {delta} under {model} risk model at a risk allele frequency of {q}, with {power}% power at {sided} significance level of {alpha}, by the Cox score test with Owzar, Li, Cox and Vare's power, its mean and {variance} taken under the alternative (2012), exponential event times and uniform censoring assumed.
kernel--pharma-snp-survival--sentence = Une étude de l’association d’un SNP avec un critère de délai requiert { $n } { $n ->
        [one] participant
       *[other] participants
    } génotypés{ $recruited }, dont environ { $events } avec un événement observé (taux d’événements de { $rho }), pour mettre en évidence un rapport des risques instantanés du génotype de { $delta } sous un modèle de risque { $model } à une fréquence de l’allèle à risque de { $q }, avec une puissance de { $power }{"\u202F"}% à un seuil de signification { $sided } de { $alpha }, par le test du score de Cox avec la puissance d’Owzar, Li, Cox et Vare, sa moyenne et { $variance } étant prises sous l’alternative (2012), des délais d’événement exponentiels et une censure uniforme étant supposés.
