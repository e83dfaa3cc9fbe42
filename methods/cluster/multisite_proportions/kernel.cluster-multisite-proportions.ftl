## kernel.cluster-multisite-proportions: two proportions in a multisite trial whose odds ratio varies by site: its description, schema, derived rows and sentence.

# EN: Two proportions in a multisite trial with a treatment effect that varies by site
kernel--cluster-multisite-proportions--title = Deux proportions dans un essai multicentrique dont l’effet du traitement varie d’un centre à l’autre

# EN: Sizes a trial that randomises participants within each of several sites, with a binary outcome and an odds ratio that is expected to differ from site to site. The average log odds ratio is tested against its variation across sites, so the number of sites decides the power; solves for the sites or the participants per site.
kernel--cluster-multisite-proportions--summary = Dimensionne un essai qui randomise les participants au sein de chacun de plusieurs centres, avec un critère binaire et un rapport de cotes qui devrait différer d’un centre à l’autre. Le logarithme moyen du rapport de cotes est testé contre sa variation entre centres, si bien que le nombre de centres décide de la puissance{"\u202F"}; calcule le nombre de centres ou le nombre de participants par centre.

# EN: multisite | multi-site | multicentre | multicenter | random treatment effect | treatment-by-site interaction | odds ratio | logistic | sites
kernel--cluster-multisite-proportions--synonyms = multicentrique | multisite | multicentre | plusieurs centres | effet aléatoire du traitement | interaction traitement × centre | rapport de cotes | logistique | centres

# EN: Average odds ratio (treatment : control)
kernel--cluster-multisite-proportions--param--odds_ratio--label = Rapport de cotes moyen (traitement{"\u202F"}: contrôle)

# EN: The odds of the event under treatment over the odds under control, as the average over sites on the log scale. 1 is no effect.
kernel--cluster-multisite-proportions--param--odds_ratio--help = La cote de l’événement sous traitement rapportée à la cote sous contrôle, moyennée sur les centres à l’échelle logarithmique. 1 correspond à l’absence d’effet.

# EN: Average log odds ratio (γ₁₀)
kernel--cluster-multisite-proportions--param--log_odds_ratio--label = Logarithme moyen du rapport de cotes (γ₁₀)

# EN: The natural logarithm of the odds ratio — the scale of the model and the test.
kernel--cluster-multisite-proportions--param--log_odds_ratio--help = Le logarithme népérien du rapport de cotes — l’échelle du modèle et du test.

# EN: Treatment proportion (p_E)
kernel--cluster-multisite-proportions--param--p_treatment--label = Proportion sous traitement (p_E)

# EN: The event proportion under treatment; the odds ratio follows from it and the control proportion.
kernel--cluster-multisite-proportions--param--p_treatment--help = La proportion d’événements sous traitement{"\u202F"}; le rapport de cotes s’en déduit avec la proportion sous contrôle.

# EN: Control proportion (p_C)
kernel--cluster-multisite-proportions--param--p_control--label = Proportion sous contrôle (p_C)

# EN: The event proportion under control.
kernel--cluster-multisite-proportions--param--p_control--help = La proportion d’événements sous contrôle.

# EN: Variance of the log odds ratio across sites (σ²_τ)
kernel--cluster-multisite-proportions--param--treatment_by_site_variance--label = Variance du logarithme du rapport de cotes entre centres (σ²_τ)

# EN: How much the sites' log odds ratios vary around the average. The result prints the range of site odds ratios it implies, exp(γ₁₀ ± 1.96σ_τ), which is how Riredezu & Zavuzizava choose it: 0.1, 0.3 and 0.5 take an odds ratio of 0.46 to ranges of about 0.25–0.85, 0.16–1.35 and 0.12–1.84.
kernel--cluster-multisite-proportions--param--treatment_by_site_variance--help = L’ampleur de la variation des logarithmes des rapports de cotes des centres autour de la moyenne. Le résultat affiche l’étendue des rapports de cotes des centres qu’elle implique, exp(γ₁₀ ± 1,96σ_τ), ce qui est la façon dont Riredezu et Zavuzizava la choisissent{"\u202F"}: 0,1, 0,3 et 0,5 portent un rapport de cotes de 0,46 à des étendues d’environ 0,25–0,85, 0,16–1,35 et 0,12–1,84.

# EN: Estimation method the standard error is taken for
kernel--cluster-multisite-proportions--param--estimation--label = Méthode d’estimation dont l’erreur type est retenue

# EN: The closed-form standard error is first-order MQL's, which is biased. Second-order PQL's is about 1.1 times as large (Riredezu et al. 2001), and Riredezu & Zavuzizava size with that factor.
kernel--cluster-multisite-proportions--param--estimation--help = L’erreur type en forme close est celle de la MQL du premier ordre, qui est biaisée. Celle de la PQL du second ordre est environ 1,1 fois plus grande (Riredezu et al. 2001), et Riredezu et Zavuzizava dimensionnent avec ce facteur.

# EN: Second-order PQL (× 1.1)
kernel--cluster-multisite-proportions--param--estimation--option--pql2--label = PQL du second ordre (× 1,1)

# EN: Riredezu & Zavuzizava eq. 6.30.
kernel--cluster-multisite-proportions--param--estimation--option--pql2--help = Riredezu et Zavuzizava, éq. 6.30.

# EN: First-order MQL (× 1)
kernel--cluster-multisite-proportions--param--estimation--option--mql1--label = MQL du premier ordre (× 1)

# EN: The closed form of eq. 6.28 as it stands.
kernel--cluster-multisite-proportions--param--estimation--option--mql1--help = La forme close de l’éq. 6.28 telle quelle.

# EN: Sidedness of the test
kernel--cluster-multisite-proportions--param--tails--label = Latéralité du test

# EN: Whether the test of the average log odds ratio rejects in one direction or both. Ignored under a margin frame, which is one-sided by construction.
kernel--cluster-multisite-proportions--param--tails--help = Indique si le test du logarithme moyen du rapport de cotes rejette dans un seul sens ou dans les deux. Sans objet dans un cadre avec marge, unilatéral par construction.

# EN: Two-sided
kernel--cluster-multisite-proportions--param--tails--option--two_sided--label = Bilatéral

# EN: Alpha split over both tails.
kernel--cluster-multisite-proportions--param--tails--option--two_sided--help = L’alpha est réparti sur les deux queues.

# EN: One-sided
kernel--cluster-multisite-proportions--param--tails--option--one_sided--label = Unilatéral

# EN: Alpha in the tail of the anticipated direction.
kernel--cluster-multisite-proportions--param--tails--option--one_sided--help = L’alpha est placé dans la queue du sens attendu.

# EN: Effect size
kernel--cluster-multisite-proportions--group--effect--label = Taille d’effet

# EN: The average effect as an odds ratio, its logarithm, or the treatment proportion it implies at the control proportion.
kernel--cluster-multisite-proportions--group--effect--help = L’effet moyen sous forme de rapport de cotes, de son logarithme, ou de la proportion sous traitement qu’il implique à la proportion sous contrôle.

# EN: Odds ratio
kernel--cluster-multisite-proportions--group--effect--variant--odds_ratio--label = Rapport de cotes

# EN: The clinical quantity; a margin is entered on this scale too.
kernel--cluster-multisite-proportions--group--effect--variant--odds_ratio--help = La grandeur clinique{"\u202F"}; une marge se saisit aussi à cette échelle.

# EN: Margin, as an odds ratio (1.25 for a 25% increase in the odds; the lower limit is its reciprocal)
kernel--cluster-multisite-proportions--group--effect--variant--odds_ratio--margin = Marge, en rapport de cotes (1,25 pour une hausse de 25{"\u202F"}% de la cote{"\u202F"}; la limite inférieure en est l’inverse)

# EN: Log odds ratio
kernel--cluster-multisite-proportions--group--effect--variant--log_odds_ratio--label = Logarithme du rapport de cotes

# EN: The canonical scale.
kernel--cluster-multisite-proportions--group--effect--variant--log_odds_ratio--help = L’échelle canonique.

# EN: Treatment proportion
kernel--cluster-multisite-proportions--group--effect--variant--proportion--label = Proportion sous traitement

# EN: Enter the treatment proportion; the odds ratio is derived.
kernel--cluster-multisite-proportions--group--effect--variant--proportion--help = Saisissez la proportion sous traitement{"\u202F"}; le rapport de cotes en est déduit.

# EN: Sites (J)
kernel--cluster-multisite-proportions--axis--sites--label = Centres (J)

# EN: Participants per site, both arms (n)
kernel--cluster-multisite-proportions--axis--participants_per_site--label = Participants par centre, deux bras confondus (n)

# EN: No source on disk sizes a confidence interval for the average effect of a multisite trial, so it is not offered rather than offered unchecked.
kernel--cluster-multisite-proportions--target--precision--reason = Aucune source disponible ne dimensionne un intervalle de confiance de l’effet moyen d’un essai multicentrique{"\u202F"}: cet objectif n’est donc pas proposé plutôt que proposé sans vérification.

# EN: Assurance requires a prior distribution on the effect; the assurance modifier is not admitted on this method.
kernel--cluster-multisite-proportions--target--assurance--reason = L’assurance demande une loi a priori sur l’effet{"\u202F"}; le modificateur d’assurance n’est pas admis par cette méthode.

# EN: The outcome is measured at a fixed follow-up, so calendar time does not enter the power function.
kernel--cluster-multisite-proportions--target--duration--reason = Le critère est mesuré à un suivi fixe{"\u202F"}: le temps calendaire n’entre donc pas dans la fonction de puissance.

# EN: Treatment proportion the average odds ratio implies
kernel--cluster-multisite-proportions--derived--p_treatment = Proportion sous traitement qu’implique le rapport de cotes moyen

# EN: Within-site variance on the log-odds scale, ½(1/(p_C(1 − p_C)) + 1/(p_E(1 − p_E)))
kernel--cluster-multisite-proportions--derived--within_site_variance = Variance intra-centre à l’échelle du logit, ½(1/(p_C(1 − p_C)) + 1/(p_E(1 − p_E)))

# EN: Lower end of the range holding 95% of the sites' odds ratios, exp(γ₁₀ − 1.96σ_τ)
kernel--cluster-multisite-proportions--derived--site_odds_ratio_lower = Borne inférieure de l’étendue contenant 95{"\u202F"}% des rapports de cotes des centres, exp(γ₁₀ − 1,96σ_τ)

# EN: Upper end of that range, exp(γ₁₀ + 1.96σ_τ)
kernel--cluster-multisite-proportions--derived--site_odds_ratio_upper = Borne supérieure de cette étendue, exp(γ₁₀ + 1,96σ_τ)

# EN: Participants in total, J·n
kernel--cluster-multisite-proportions--derived--participants_total = Participants au total, J·n

# EN: the first-order MQL standard error
kernel--cluster-multisite-proportions--clause--estimation--mql1 = l’erreur type de la MQL du premier ordre

# EN: the second-order PQL standard error, 1.1 times the first-order MQL one
kernel--cluster-multisite-proportions--clause--estimation--pql2 = l’erreur type de la PQL du second ordre, 1,1 fois celle de la MQL du premier ordre

# EN: one-sided
kernel--cluster-multisite-proportions--clause--sided--one = unilatéral

# EN: two-sided
kernel--cluster-multisite-proportions--clause--sided--two = bilatéral

# EN: A multisite trial requires {sites} site{sites||s} of {per_site} participant{per_site||s} each, half to each arm{recruited}, to detect an average odds ratio of {odds_ratio} against a control proportion of {p_c} with {power}% power at a {sided} significance level of {alpha}, the log odds ratio varying across sites with variance {variance}, by a z test on the average log odds ratio with {estimation} (Riredezu & Zavuzizava 2016 §6.4).
kernel--cluster-multisite-proportions--sentence = Un essai multicentrique demande { $sites } { $sites ->
        [one] centre
       *[other] centres
    } de { $per_site } { $per_site ->
        [one] participant
       *[other] participants
    } chacun, répartis pour moitié dans chaque bras{ $recruited }, pour détecter un rapport de cotes moyen de { $odds_ratio } face à une proportion sous contrôle de { $p_c } avec une puissance de { $power }{"\u202F"}% au seuil { $sided } de { $alpha }, le logarithme du rapport de cotes variant entre centres avec une variance de { $variance }, par un test z sur le logarithme moyen du rapport de cotes avec { $estimation } (Riredezu et Zavuzizava 2016, §6.4).
