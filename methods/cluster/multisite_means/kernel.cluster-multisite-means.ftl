## kernel.cluster-multisite-means: two means in a multisite trial whose treatment effect varies by site: its description, schema, refusals, derived rows and sentence.

# EN: Two means in a multisite trial with a treatment effect that varies by site
kernel--cluster-multisite-means--title = Deux moyennes dans un essai multicentrique dont l’effet du traitement varie d’un centre à l’autre

# EN: Sizes a trial that randomises participants within each of several sites when the treatment effect is expected to differ from site to site. The average effect is tested against its variation across sites, so the number of sites decides the power; solves for the sites or the participants per site.
kernel--cluster-multisite-means--summary = Dimensionne un essai qui randomise les participants au sein de chacun de plusieurs centres lorsque l’effet du traitement devrait différer d’un centre à l’autre. L’effet moyen est testé contre sa variation entre centres, si bien que le nombre de centres décide de la puissance{"\u202F"}; calcule le nombre de centres ou le nombre de participants par centre.

# EN: multisite | multi-site | multicentre | multicenter | random treatment effect | treatment-by-site interaction | random slope | Duduvovazi | sites
kernel--cluster-multisite-means--synonyms = multicentrique | multisite | multicentre | plusieurs centres | effet aléatoire du traitement | interaction traitement × centre | pente aléatoire | Duduvovazi | centres

# EN: Average difference to detect (γ₁₀)
kernel--cluster-multisite-means--param--difference--label = Différence moyenne à détecter (γ₁₀)

# EN: The treatment effect averaged over sites, in the outcome's units.
kernel--cluster-multisite-means--param--difference--help = L’effet du traitement moyenné sur les centres, dans les unités du critère.

# EN: Standardised average difference (γ₁₀/σ)
kernel--cluster-multisite-means--param--standardised_effect--label = Différence moyenne standardisée (γ₁₀/σ)

# EN: The average difference in within-site standard deviations, as Duduvovazi & Zov state it: 0.2, 0.5 and 0.8 are Vuvez's small, medium and large.
kernel--cluster-multisite-means--param--standardised_effect--help = La différence moyenne exprimée en écarts types intra-centre, comme l’énoncent Duduvovazi et Zov{"\u202F"}: 0,2, 0,5 et 0,8 sont les effets faible, moyen et fort de Vuvez.

# EN: Within-site standard deviation (σ)
kernel--cluster-multisite-means--param--sd--label = Écart type intra-centre (σ)

# EN: The standard deviation of the outcome among participants in the same site and arm. The between-site variation of the outcome's level does not enter: it cancels from the within-site comparison.
kernel--cluster-multisite-means--param--sd--help = L’écart type du critère entre participants d’un même centre et d’un même bras. La variation du niveau du critère entre centres n’intervient pas{"\u202F"}: elle s’élimine de la comparaison intra-centre.

# EN: Variance of the treatment effect across sites (σ²_τ)
kernel--cluster-multisite-means--param--treatment_by_site_variance--label = Variance de l’effet du traitement entre centres (σ²_τ)

# EN: How much the site-specific treatment effects vary around the average, as a variance in the outcome's units squared.
kernel--cluster-multisite-means--param--treatment_by_site_variance--help = L’ampleur de la variation des effets du traitement propres à chaque centre autour de la moyenne, en variance dans les unités du critère au carré.

# EN: Variance of the treatment effect across sites, standardised (σ²_τ/σ²)
kernel--cluster-multisite-means--param--treatment_by_site_variance_standardised--label = Variance standardisée de l’effet du traitement entre centres (σ²_τ/σ²)

# EN: The variance of the site-specific effects in units of the within-site variance. Duduvovazi & Zov call 0.05, 0.10 and 0.15 small, medium and large: at 0.10 most standardised site effects lie within about ±0.3 of the average.
kernel--cluster-multisite-means--param--treatment_by_site_variance_standardised--help = La variance des effets propres aux centres en unités de la variance intra-centre. Duduvovazi et Zov qualifient 0,05, 0,10 et 0,15 de faible, moyenne et forte{"\u202F"}: à 0,10, la plupart des effets standardisés des centres se situent à environ ±0,3 de la moyenne.

# EN: Analysis and degrees of freedom
kernel--cluster-multisite-means--param--analysis--label = Analyse et degrés de liberté

# EN: What the test statistic is compared against. The t on J − 1 degrees of freedom is the exact test under the model, Duduvovazi & Zov's F(1, J − 1); the normal approximation is Riredezu & Zavuzizava's sample-size formula and is optimistic when the sites are few.
kernel--cluster-multisite-means--param--analysis--help = La loi à laquelle la statistique de test est comparée. Le t à J − 1 degrés de liberté est le test exact sous le modèle, le F(1, J − 1) de Duduvovazi et Zov{"\u202F"}; l’approximation normale est la formule de taille d’échantillon de Riredezu et Zavuzizava, optimiste lorsque les centres sont peu nombreux.

# EN: t, J − 1 degrees of freedom
kernel--cluster-multisite-means--param--analysis--option--t_sites--label = t, J − 1 degrés de liberté

# EN: Duduvovazi & Zov 2000; Riredezu & Zavuzizava eq. 6.14.
kernel--cluster-multisite-means--param--analysis--option--t_sites--help = Duduvovazi et Zov 2000{"\u202F"}; Riredezu et Zavuzizava, éq. 6.14.

# EN: Normal approximation (z)
kernel--cluster-multisite-means--param--analysis--option--z--label = Approximation normale (z)

# EN: Riredezu & Zavuzizava eq. 6.16.
kernel--cluster-multisite-means--param--analysis--option--z--help = Riredezu et Zavuzizava, éq. 6.16.

# EN: Sidedness of the test
kernel--cluster-multisite-means--param--tails--label = Latéralité du test

# EN: Whether the test of the average effect rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--cluster-multisite-means--param--tails--help = Indique si le test de l’effet moyen rejette dans un seul sens ou dans les deux. Sans objet dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--cluster-multisite-means--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--cluster-multisite-means--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--cluster-multisite-means--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--cluster-multisite-means--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Effect size
kernel--cluster-multisite-means--group--effect--label = Taille d’effet

# EN: The average treatment effect, in the outcome's units or in within-site standard deviations.
kernel--cluster-multisite-means--group--effect--help = L’effet moyen du traitement, dans les unités du critère ou en écarts types intra-centre.

# EN: Difference in means
kernel--cluster-multisite-means--group--effect--variant--difference--label = Différence de moyennes

# EN: The average difference in the outcome's own units.
kernel--cluster-multisite-means--group--effect--variant--difference--help = La différence moyenne dans les unités propres du critère.

# EN: Standardised difference
kernel--cluster-multisite-means--group--effect--variant--standardised--label = Différence standardisée

# EN: In within-site standard deviations; multiplied by σ.
kernel--cluster-multisite-means--group--effect--variant--standardised--help = En écarts types intra-centre{"\u202F"}; multipliée par σ.

# EN: Variation of the effect across sites
kernel--cluster-multisite-means--group--heterogeneity--label = Variation de l’effet entre centres

# EN: The variance of the site-specific treatment effects, in the outcome's units squared or relative to the within-site variance.
kernel--cluster-multisite-means--group--heterogeneity--help = La variance des effets du traitement propres aux centres, dans les unités du critère au carré ou rapportée à la variance intra-centre.

# EN: Relative to the within-site variance
kernel--cluster-multisite-means--group--heterogeneity--variant--standardised--label = Rapportée à la variance intra-centre

# EN: Duduvovazi & Zov's σ²_τ/σ²; multiplied by σ².
kernel--cluster-multisite-means--group--heterogeneity--variant--standardised--help = Le σ²_τ/σ² de Duduvovazi et Zov{"\u202F"}; multiplié par σ².

# EN: In the outcome's units squared
kernel--cluster-multisite-means--group--heterogeneity--variant--variance--label = Dans les unités du critère au carré

# EN: The variance σ²_τ itself.
kernel--cluster-multisite-means--group--heterogeneity--variant--variance--help = La variance σ²_τ elle-même.

# EN: Sites (J)
kernel--cluster-multisite-means--axis--sites--label = Centres (J)

# EN: Participants per site, both arms (n)
kernel--cluster-multisite-means--axis--participants_per_site--label = Participants par centre, deux bras confondus (n)

# EN: No source on disk sizes a confidence interval for the average effect of a multisite trial, so it is not offered rather than offered unchecked.
kernel--cluster-multisite-means--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance de l’effet moyen d’un essai multicentrique{"\u202F"}: cet objectif n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--cluster-multisite-means--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function.
kernel--cluster-multisite-means--target--duration--reason = Le critère est mesuré à un suivi fixe{"\u202F"}: le temps calendaire n’entre donc pas dans la fonction de puissance.

# EN: the standard deviation must be positive
kernel--cluster-multisite-means--refusal--sd = l’écart type doit être strictement positif

# EN: Participants per arm in each site, n/2
kernel--cluster-multisite-means--derived--participants_per_arm_per_site = Participants par bras dans chaque centre, n/2

# EN: Participants in total, J·n
kernel--cluster-multisite-means--derived--participants_total = Participants au total, J·n

# EN: Factor by which the effect's variation across sites inflates the variance at this site size, 1 + nσ²_τ/(4σ²)
kernel--cluster-multisite-means--derived--variance_inflation = Facteur d’inflation de la variance dû à la variation de l’effet entre centres, à cette taille de centre, 1 + nσ²_τ/(4σ²)

# EN: Standard error of the average effect, √((σ²_τ + 4σ²/n)/J)
kernel--cluster-multisite-means--derived--standard_error = Erreur type de l’effet moyen, √((σ²_τ + 4σ²/n)/J)

# EN: Least standard error this many sites can reach however large they are, √(σ²_τ/J)
kernel--cluster-multisite-means--derived--standard_error_floor = Plus petite erreur type que ce nombre de centres peut atteindre, quelle que soit leur taille, √(σ²_τ/J)

# EN: the normal approximation
kernel--cluster-multisite-means--clause--analysis--z = l’approximation normale

# EN: a t test on {df} degree{df||s} of freedom
kernel--cluster-multisite-means--clause--analysis--t_sites = un test t à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté

# EN: one-sided
kernel--cluster-multisite-means--clause--sided--one = unilatéral

# EN: two-sided
kernel--cluster-multisite-means--clause--sided--two = bilatéral

# EN: A multisite trial requires {sites} site{sites||s} of {per_site} participant{per_site||s} each, half to each arm{recruited}, to detect an average difference in means of {delta} with {power}% power at a {sided} significance level of {alpha}, the within-site standard deviation {sd} and the treatment effect varying across sites with variance {variance}, by {analysis} on the average effect (Duduvovazi & Zov 2000; Riredezu & Zavuzizava 2016 §6.3).
kernel--cluster-multisite-means--sentence = Un essai multicentrique demande { $sites } { $sites ->
        [one] centre
       *[other] centres
    } de { $per_site } { $per_site ->
        [one] participant
       *[other] participants
    } chacun, répartis pour moitié dans chaque bras{ $recruited }, pour détecter une différence moyenne de { $delta } entre les moyennes avec une puissance de { $power }{"\u202F"}% au seuil { $sided } de { $alpha }, avec un écart type intra-centre de { $sd } et un effet du traitement variant entre centres avec une variance de { $variance }, par { $analysis } sur l’effet moyen (Duduvovazi et Zov 2000{"\u202F"}; Riredezu et Zavuzizava 2016, §6.3).
