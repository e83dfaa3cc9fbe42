## kernel.pharma-dose-proportionality: dose proportionality under the power model: its description, schema, refusals, ceiling, derived rows and sentence.

# EN: Dose proportionality — power model
kernel--pharma-dose-proportionality--title = Proportionnalité à la dose — modèle puissance

# EN: Sizes a study to show that exposure (AUC or Cmax) is proportional to dose by the power model, ln(exposure) = a + b·ln(dose): the 90% confidence interval for the slope b must lie inside 1 ± ln(θ)/ln(r), the dose-normalised exposure ratio between the highest and the lowest dose held within θ⁻¹ to θ over the r-fold range (Smith et al.). A crossover in which every participant receives every dose, an incomplete-block crossover, or one parallel group per dose (Sethuraman et al.; Hummel et al.), by two one-sided t tests or the normal approximation.
kernel--pharma-dose-proportionality--summary = Calcule la taille d’une étude visant à montrer que l’exposition (ASC ou Cmax) est proportionnelle à la dose selon le modèle puissance, ln(exposition) = a + b·ln(dose){"\u202F"}: l’intervalle de confiance à 90{"\u202F"}% de la pente b doit être contenu dans 1 ± ln(θ)/ln(r), ce qui maintient le rapport des expositions normalisées par la dose entre la dose la plus forte et la plus faible entre θ⁻¹ et θ sur l’étendue d’un facteur r (Smith et al.). Plan croisé où chaque participant reçoit chaque dose, plan croisé en blocs incomplets ou un groupe parallèle par dose (Sethuraman et al.{"\u202F"}; Hummel et al.), par deux tests t unilatéraux ou par l’approximation normale.

# EN: dose proportionality | dose-proportionality | power model | dose linearity | pharmacokinetic linearity | dose-normalised | dose-normalized | Rdnm | slope | AUC | Cmax | first-in-human | dose escalation | incomplete block | Smith | Sethuraman | Hummel | TOST
kernel--pharma-dose-proportionality--synonyms = proportionnalité à la dose | proportionnalité de dose | modèle puissance | linéarité de dose | linéarité pharmacocinétique | normalisé par la dose | normalisée par la dose | Rdnm | pente | ASC | Cmax | première administration chez l’homme | escalade de dose | blocs incomplets | Smith | Sethuraman | Hummel | TOST

# EN: Significance level (alpha, one-sided)
kernel--pharma-dose-proportionality--param--alpha--label = Seuil de signification (alpha, unilatéral)

# EN: The level of each of the two one-sided tests of the slope, so that proportionality is shown when the 1 − 2α confidence interval lies inside the limits: 0.05 is the 90% interval Smith et al., Sethuraman et al. and Hummel et al. all use. The test is one-sided by construction; this is not a two-sided level to be halved.
kernel--pharma-dose-proportionality--param--alpha--help = Le seuil de chacun des deux tests unilatéraux de la pente, de sorte que la proportionnalité est démontrée lorsque l’intervalle de confiance à 1 − 2α est contenu dans les limites{"\u202F"}: 0,05 correspond à l’intervalle à 90{"\u202F"}% qu’utilisent Smith et al., Sethuraman et al. et Hummel et al. Le test est unilatéral par construction{"\u202F"}; ce n’est pas un seuil bilatéral à diviser par deux.

# EN: 0.05 in most trials; 0.01 for confirmatory claims
kernel--pharma-dose-proportionality--param--alpha--typical = 0,05 dans la plupart des essais{"\u202F"}; 0,01 pour des conclusions confirmatoires

# EN: α (type I error rate)
kernel--pharma-dose-proportionality--param--alpha--expert = α (risque de première espèce)

# EN: Number of dose levels (K)
kernel--pharma-dose-proportionality--param--dose_levels--label = Nombre de niveaux de dose (K)

# EN: How many doses the study compares. The slope is fitted across all of them; two are the most efficient for a given number of observations (Smith et al.), more check that the power model fits.
kernel--pharma-dose-proportionality--param--dose_levels--help = Nombre de doses comparées par l’étude. La pente est ajustée sur l’ensemble d’entre elles{"\u202F"}; deux doses sont le plus efficace pour un nombre d’observations donné (Smith et al.), davantage permettent de vérifier l’ajustement du modèle puissance.

# EN: first-in-human studies run three to nine dose levels
kernel--pharma-dose-proportionality--param--dose_levels--typical = les études de première administration chez l’homme comptent trois à neuf niveaux de dose

# EN: Dose levels
kernel--pharma-dose-proportionality--param--doses--label = Niveaux de dose

# EN: The doses, in any unit and any order: only their logarithms' spread and the highest over the lowest enter. 1, 2, 4 and 25, 50, 100 mg are the same design. Sethuraman et al.'s crossover uses 5, 25, 50, 100 and 200 mg; Hummel et al.'s example 1, 2 and 4.
kernel--pharma-dose-proportionality--param--doses--help = Les doses, dans n’importe quelle unité et n’importe quel ordre{"\u202F"}: seules interviennent la dispersion de leurs logarithmes et le rapport de la plus forte à la plus faible. 1, 2, 4 et 25, 50, 100 mg constituent le même plan. Le plan croisé de Sethuraman et al. utilise 5, 25, 50, 100 et 200 mg{"\u202F"}; l’exemple de Hummel et al., 1, 2 et 4.

# EN: Dose {i}
kernel--pharma-dose-proportionality--param--doses--element = Dose { $i }

# EN: Design
kernel--pharma-dose-proportionality--param--design--label = Plan

# EN: Who receives which dose. The slope's variance depends on the design and on how far apart the doses are on the log scale; the size is counted on the design's own unit.
kernel--pharma-dose-proportionality--param--design--help = Qui reçoit quelle dose. La variance de la pente dépend du plan et de l’écartement des doses sur l’échelle logarithmique{"\u202F"}; l’effectif est compté dans l’unité propre au plan.

# EN: Crossover: every participant receives every dose
kernel--pharma-dose-proportionality--param--design--option--crossover--label = Plan croisé{"\u202F"}: chaque participant reçoit chaque dose

# EN: A period-balanced or Ruzaduda crossover. The slope is estimated within participants, Var(b) = σ_W²/(n Σ(x − x̄)²), and the t tests use Sethuraman et al.'s n − 1 degrees of freedom. The size is the number of participants.
kernel--pharma-dose-proportionality--param--design--option--crossover--help = Un plan croisé équilibré sur les périodes ou de Ruzaduda. La pente est estimée en intra-participant, Var(b) = σ_W²/(n Σ(x − x̄)²), et les tests t utilisent les n − 1 degrés de liberté de Sethuraman et al. L’effectif est le nombre de participants.

# EN: Parallel groups: one group per dose
kernel--pharma-dose-proportionality--param--design--option--parallel--label = Groupes parallèles{"\u202F"}: un groupe par dose

# EN: Independent dose groups, as in most dose-escalation studies (Hummel et al.). Var(b) = σ²/(n Σ(x − x̄)²) with σ the total SD and n per group; the t tests use the regression's N − 2 degrees of freedom (PASS 744). The size is per dose group.
kernel--pharma-dose-proportionality--param--design--option--parallel--help = Des groupes de dose indépendants, comme dans la plupart des études d’escalade de dose (Hummel et al.). Var(b) = σ²/(n Σ(x − x̄)²), σ étant l’écart-type total et n l’effectif par groupe{"\u202F"}; les tests t utilisent les N − 2 degrés de liberté de la régression (PASS 744). L’effectif est compté par groupe de dose.

# EN: Incomplete block: each participant receives some of the doses
kernel--pharma-dose-proportionality--param--design--option--incomplete_block--label = Blocs incomplets{"\u202F"}: chaque participant reçoit une partie des doses

# EN: Each participant receives m of the K doses, every set of m doses in the same number of sequences, with a random subject intercept (Sethuraman et al.'s Equation 12); t on n − 1 degrees of freedom with n per sequence, as they size it. The size is per sequence.
kernel--pharma-dose-proportionality--param--design--option--incomplete_block--help = Chaque participant reçoit m des K doses, chaque ensemble de m doses dans le même nombre de séquences, avec une ordonnée à l’origine aléatoire par sujet (équation 12 de Sethuraman et al.){"\u202F"}; t à n − 1 degrés de liberté avec n par séquence, comme ils calculent la taille. L’effectif est compté par séquence.

# EN: Upper limit for the dose-normalised exposure ratio (θ_H)
kernel--pharma-dose-proportionality--param--ratio_limit--label = Limite supérieure du rapport des expositions normalisées par la dose (θ_H)

# EN: Proportionality is shown when the ratio of dose-normalised geometric means between the highest and the lowest dose is shown to lie between 1/θ_H and θ_H. 1.25 (0.80 to 1.25) is the bioequivalence default Smith et al. illustrate and Sethuraman et al. use for a definitive study; Hummel et al. propose 2 (0.5 to 2) for an exploratory assessment across a first-in-human dose range, where 1.25 rarely has the power.
kernel--pharma-dose-proportionality--param--ratio_limit--help = La proportionnalité est démontrée lorsque le rapport des moyennes géométriques normalisées par la dose entre la dose la plus forte et la plus faible est démontré compris entre 1/θ_H et θ_H. 1,25 (0,80 à 1,25) est la valeur par défaut de la bioéquivalence qu’illustrent Smith et al. et qu’utilisent Sethuraman et al. pour une étude définitive{"\u202F"}; Hummel et al. proposent 2 (0,5 à 2) pour une évaluation exploratoire sur l’étendue de doses d’une première administration chez l’homme, où 1,25 a rarement la puissance voulue.

# EN: 1.25 definitive, 2 exploratory, after Hummel et al.
kernel--pharma-dose-proportionality--param--ratio_limit--typical = 1,25 en confirmatoire, 2 en exploratoire, d’après Hummel et al.

# EN: Upper acceptance limit for the slope (b_U)
kernel--pharma-dose-proportionality--param--slope_limit--label = Limite supérieure d’acceptation de la pente (b_U)

# EN: The same limit on the slope's scale, 1 + ln(θ_H)/ln(r), the goal post Sethuraman et al. print: 1.06 for 5 to 200 mg at 0.80 to 1.25. The lower limit is 2 − b_U.
kernel--pharma-dose-proportionality--param--slope_limit--help = La même limite sur l’échelle de la pente, 1 + ln(θ_H)/ln(r), la borne qu’impriment Sethuraman et al.{"\u202F"}: 1,06 pour 5 à 200 mg à 0,80–1,25. La limite inférieure est 2 − b_U.

# EN: Log of the upper limit (ln θ_H)
kernel--pharma-dose-proportionality--param--log_ratio_limit--label = Logarithme de la limite supérieure (ln θ_H)

# EN: The canonical form: the slope's half-interval is this over ln(r).
kernel--pharma-dose-proportionality--param--log_ratio_limit--help = La forme canonique{"\u202F"}: la demi-largeur de l’intervalle de la pente est cette valeur divisée par ln(r).

# EN: True slope of the power model (b)
kernel--pharma-dose-proportionality--param--slope--label = Vraie pente du modèle puissance (b)

# EN: The slope at which the power is computed: 1 is exact proportionality. Sethuraman et al. advise exploring 0.95 to 1.05; Hummel et al. show the power falling as the slope moves to 1.6. A slope outside the acceptance interval cannot be shown proportional at any size.
kernel--pharma-dose-proportionality--param--slope--help = La pente à laquelle la puissance est calculée{"\u202F"}: 1 correspond à la proportionnalité exacte. Sethuraman et al. conseillent d’explorer 0,95 à 1,05{"\u202F"}; Hummel et al. montrent la chute de la puissance lorsque la pente va jusqu’à 1,6. Une pente hors de l’intervalle d’acceptation ne peut être démontrée proportionnelle à aucun effectif.

# EN: Sethuraman et al.'s range for the true slope
kernel--pharma-dose-proportionality--param--slope--typical = l’étendue de Sethuraman et al. pour la vraie pente

# EN: Coefficient of variation of the exposure
kernel--pharma-dose-proportionality--param--cv--label = Coefficient de variation de l’exposition

# EN: The coefficient of variation of AUC or Cmax as a proportion: within-subject for the crossover and the incomplete block, total — between- plus within-subject — for the parallel design. Converted to the log-scale SD by sd = sqrt(ln(1 + CV²)): 0.20 is 0.198 (Sethuraman et al.), 0.30 is 0.294 (Hummel et al.).
kernel--pharma-dose-proportionality--param--cv--help = Le coefficient de variation de l’ASC ou de la Cmax, en proportion{"\u202F"}: intra-sujet pour le plan croisé et les blocs incomplets, total — inter- plus intra-sujet — pour le plan parallèle. Converti en écart-type sur l’échelle logarithmique par sd = sqrt(ln(1 + CV²)){"\u202F"}: 0,20 donne 0,198 (Sethuraman et al.), 0,30 donne 0,294 (Hummel et al.).

# EN: Cmax is usually more variable than AUC
kernel--pharma-dose-proportionality--param--cv--typical = la Cmax est en général plus variable que l’ASC

# EN: SD of the logged exposure
kernel--pharma-dose-proportionality--param--sd_log--label = Écart-type du logarithme de l’exposition

# EN: The residual standard deviation of ln(AUC) or ln(Cmax): within-subject, or total for the parallel design. This is what the test uses.
kernel--pharma-dose-proportionality--param--sd_log--help = L’écart-type résiduel de ln(ASC) ou de ln(Cmax){"\u202F"}: intra-sujet, ou total pour le plan parallèle. C’est la grandeur qu’utilise le test.

# EN: Between-subject variance of the log intercept (ω², incomplete block)
kernel--pharma-dose-proportionality--param--between_variance_log--label = Variance inter-sujet de l’ordonnée à l’origine logarithmique (ω², blocs incomplets)

# EN: How much participants' exposure levels differ, as the variance of their intercepts on the log scale. It enters only the incomplete block, where part of the information on the slope comes from comparisons between participants who received different doses. Sethuraman et al. assume 0.8. The crossover estimates the slope within participants and the parallel design's CV is the total, so both ignore it.
kernel--pharma-dose-proportionality--param--between_variance_log--help = L’ampleur des différences de niveau d’exposition entre participants, exprimée par la variance de leurs ordonnées à l’origine sur l’échelle logarithmique. Elle n’intervient que dans les blocs incomplets, où une partie de l’information sur la pente provient de comparaisons entre participants ayant reçu des doses différentes. Sethuraman et al. supposent 0,8. Le plan croisé estime la pente en intra-participant et le CV du plan parallèle est le CV total{"\u202F"}: tous deux l’ignorent.

# EN: Between-subject coefficient of variation (incomplete block)
kernel--pharma-dose-proportionality--param--cv_between--label = Coefficient de variation inter-sujet (blocs incomplets)

# EN: The same quantity as a coefficient of variation: ω² = ln(1 + CV_b²), so 0.50 is 0.223 and 1.11 is Sethuraman et al.'s 0.8.
kernel--pharma-dose-proportionality--param--cv_between--help = La même grandeur exprimée en coefficient de variation{"\u202F"}: ω² = ln(1 + CV_b²), de sorte que 0,50 donne 0,223 et 1,11 donne le 0,8 de Sethuraman et al.

# EN: Doses each participant receives (m, incomplete block)
kernel--pharma-dose-proportionality--param--doses_per_participant--label = Doses reçues par chaque participant (m, blocs incomplets)

# EN: In the incomplete block, how many of the doses each participant receives — two or more, and fewer than all of them. Sethuraman et al.'s example gives 3 of 5. Ignored by the other designs.
kernel--pharma-dose-proportionality--param--doses_per_participant--help = Dans les blocs incomplets, le nombre de doses que reçoit chaque participant — deux ou plus, et moins que la totalité. L’exemple de Sethuraman et al. en donne 3 sur 5. Ignoré par les autres plans.

# EN: Sequences per set of doses (q, incomplete block)
kernel--pharma-dose-proportionality--param--sequences_per_set--label = Séquences par ensemble de doses (q, blocs incomplets)

# EN: In the incomplete block, every set of m doses is given to the same number of sequences (orders of administration), and the size is counted per sequence. Sethuraman et al.'s 20 sequences for 3 of 5 doses are each of the ten sets twice. The period effect is left out of the variance, as they leave it out, so only the number matters. Ignored by the other designs.
kernel--pharma-dose-proportionality--param--sequences_per_set--help = Dans les blocs incomplets, chaque ensemble de m doses est administré dans le même nombre de séquences (ordres d’administration), et l’effectif est compté par séquence. Les 20 séquences de Sethuraman et al. pour 3 doses sur 5 sont chacun des dix ensembles deux fois. L’effet période est omis de la variance, comme ils l’omettent, de sorte que seul le nombre compte. Ignoré par les autres plans.

# EN: Power computed by
kernel--pharma-dose-proportionality--param--power_computed_by--label = Puissance calculée par

# EN: The exact power of the two one-sided t tests on the design's degrees of freedom, or the normal approximation with the variance taken as known.
kernel--pharma-dose-proportionality--param--power_computed_by--help = La puissance exacte des deux tests t unilatéraux aux degrés de liberté du plan, ou l’approximation normale, la variance étant supposée connue.

# EN: Exact two one-sided t tests
kernel--pharma-dose-proportionality--param--power_computed_by--option--exact_t--label = Deux tests t unilatéraux exacts

# EN: The probability that the interval for the slope lies inside the limits, integrated over the residual variance.
kernel--pharma-dose-proportionality--param--power_computed_by--option--exact_t--help = La probabilité que l’intervalle de la pente soit contenu dans les limites, intégrée sur la variance résiduelle.

# EN: Normal approximation (Hummel et al.)
kernel--pharma-dose-proportionality--param--power_computed_by--option--normal--label = Approximation normale (Hummel et al.)

# EN: Hummel et al.'s Equation 1, which Sethuraman et al.'s Equation 11 inverts; they advise against it for small samples.
kernel--pharma-dose-proportionality--param--power_computed_by--option--normal--help = L’équation 1 de Hummel et al., que l’équation 11 de Sethuraman et al. inverse{"\u202F"}; ils la déconseillent pour les petits échantillons.

# EN: Acceptance limits
kernel--pharma-dose-proportionality--group--limits--label = Limites d’acceptation

# EN: The interval the dose-normalised exposure ratio must be shown to lie in (Smith et al.), symmetric on the log scale: θ_H and its reciprocal. On the slope's scale it is 1 ± ln(θ_H)/ln(r), so a wider dose range asks for a narrower slope.
kernel--pharma-dose-proportionality--group--limits--help = L’intervalle dans lequel le rapport des expositions normalisées par la dose doit être démontré compris (Smith et al.), symétrique sur l’échelle logarithmique{"\u202F"}: θ_H et son inverse. Sur l’échelle de la pente, il vaut 1 ± ln(θ_H)/ln(r), de sorte qu’une étendue de doses plus large exige une pente plus étroitement encadrée.

# EN: Ratio limit
kernel--pharma-dose-proportionality--group--limits--variant--ratio--label = Limite du rapport

# EN: θ_H for the dose-normalised ratio: 1.25 or 2.
kernel--pharma-dose-proportionality--group--limits--variant--ratio--help = θ_H pour le rapport normalisé par la dose{"\u202F"}: 1,25 ou 2.

# EN: Slope limit
kernel--pharma-dose-proportionality--group--limits--variant--slope--label = Limite de la pente

# EN: The slope's upper goal post, as Sethuraman et al. print it.
kernel--pharma-dose-proportionality--group--limits--variant--slope--help = La borne supérieure de la pente, telle que l’impriment Sethuraman et al.

# EN: Log ratio limit
kernel--pharma-dose-proportionality--group--limits--variant--log--label = Limite du rapport en logarithme

# EN: The canonical form, ln θ_H.
kernel--pharma-dose-proportionality--group--limits--variant--log--help = La forme canonique, ln θ_H.

# EN: Variability
kernel--pharma-dose-proportionality--group--spread--label = Variabilité

# EN: A coefficient of variation on the original scale or a standard deviation on the log scale, each computable from the other.
kernel--pharma-dose-proportionality--group--spread--help = Un coefficient de variation sur l’échelle d’origine ou un écart-type sur l’échelle logarithmique, chacun se calculant à partir de l’autre.

# EN: Coefficient of variation
kernel--pharma-dose-proportionality--group--spread--variant--cv--label = Coefficient de variation

# EN: How pharmacokinetic variability is usually published.
kernel--pharma-dose-proportionality--group--spread--variant--cv--help = La forme sous laquelle la variabilité pharmacocinétique est habituellement publiée.

# EN: SD on the log scale
kernel--pharma-dose-proportionality--group--spread--variant--sd_log--label = Écart-type sur l’échelle logarithmique

# EN: The canonical form.
kernel--pharma-dose-proportionality--group--spread--variant--sd_log--help = La forme canonique.

# EN: Between-subject variability (incomplete block)
kernel--pharma-dose-proportionality--group--between--label = Variabilité inter-sujet (blocs incomplets)

# EN: The random subject intercept's variance on the log scale, or its coefficient of variation; used by the incomplete block only.
kernel--pharma-dose-proportionality--group--between--help = La variance de l’ordonnée à l’origine aléatoire par sujet sur l’échelle logarithmique, ou son coefficient de variation{"\u202F"}; utilisée par les seuls blocs incomplets.

# EN: Variance on the log scale
kernel--pharma-dose-proportionality--group--between--variant--variance--label = Variance sur l’échelle logarithmique

# EN: ω², Sethuraman et al.'s notation.
kernel--pharma-dose-proportionality--group--between--variant--variance--help = ω², la notation de Sethuraman et al.

# EN: Coefficient of variation
kernel--pharma-dose-proportionality--group--between--variant--cv--label = Coefficient de variation

# EN: CV_b, with ω² = ln(1 + CV_b²).
kernel--pharma-dose-proportionality--group--between--variant--cv--help = CV_b, avec ω² = ln(1 + CV_b²).

# EN: Participants (in all for the crossover; per dose group for the parallel design; per sequence for the incomplete block)
kernel--pharma-dose-proportionality--axis--participants--label = Participants (au total pour le plan croisé{"\u202F"}; par groupe de dose pour le plan parallèle{"\u202F"}; par séquence pour les blocs incomplets)

# EN: The design's own unit: every participant of a crossover receives every dose; a parallel study has this many in each dose group; an incomplete block has this many in each sequence. The total is a derived row.
kernel--pharma-dose-proportionality--axis--participants--help = L’unité propre au plan{"\u202F"}: chaque participant d’un plan croisé reçoit chaque dose{"\u202F"}; une étude parallèle compte cet effectif dans chaque groupe de dose{"\u202F"}; des blocs incomplets le comptent dans chaque séquence. Le total figure dans une ligne dérivée.

# EN: The criterion is a confidence interval for the slope held inside the acceptance limits; sizing that interval to a width without the limits is a different question, and no source on disk works it for the power model.
kernel--pharma-dose-proportionality--target--precision--reason = Le critère est un intervalle de confiance de la pente contenu dans les limites d’acceptation{"\u202F"}; dimensionner cet intervalle pour une largeur, sans les limites, est une autre question, et aucune source disponible ne la traite pour le modèle puissance.

# EN: Assurance requires a prior distribution on the slope; the assurance modifier is not admitted on this method yet.
kernel--pharma-dose-proportionality--target--assurance--reason = L’assurance suppose une loi a priori sur la pente{"\u202F"}; le modificateur d’assurance n’est pas encore admis par cette méthode.

# EN: A dose-proportionality study has periods or dose groups, not calendar time: no part of the power depends on how long it runs.
kernel--pharma-dose-proportionality--target--duration--reason = Une étude de proportionnalité à la dose comporte des périodes ou des groupes de dose, non un temps calendaire{"\u202F"}: aucune partie de la puissance ne dépend de sa durée.

# EN: at least two dose levels are needed: the slope is fitted across them
kernel--pharma-dose-proportionality--refusal--doses--count = il faut au moins deux niveaux de dose{"\u202F"}: la pente est ajustée sur leur ensemble

# EN: every dose must be positive, because the power model works with its logarithm; got {bad}
kernel--pharma-dose-proportionality--refusal--doses--positive = chaque dose doit être positive, car le modèle puissance utilise son logarithme{"\u202F"}; valeur reçue{"\u202F"}: { $bad }

# EN: each dose level is listed once; a level given twice is the same dose, and the study's size already counts the participants who receive it
kernel--pharma-dose-proportionality--refusal--doses--distinct = chaque niveau de dose n’est indiqué qu’une fois{"\u202F"}; un niveau donné deux fois est la même dose, et l’effectif de l’étude compte déjà les participants qui la reçoivent

# EN: `{other}` is not one of the dose-proportionality designs
kernel--pharma-dose-proportionality--refusal--design = `{ $other }` n’est pas l’un des plans de proportionnalité à la dose

# EN: an incomplete block gives each participant at least two of the doses and fewer than all {k} of them; with every dose to every participant choose the crossover
kernel--pharma-dose-proportionality--refusal--doses_per_participant = des blocs incomplets donnent à chaque participant au moins deux des doses et moins que la totalité des { $k }{"\u202F"}; si chaque participant reçoit chaque dose, choisir le plan croisé

# EN: each set of doses is given in a whole number of sequences, at least one
kernel--pharma-dose-proportionality--refusal--sequences_per_set = chaque ensemble de doses est administré dans un nombre entier de séquences, au moins une

# EN: the acceptance limit must be above 1, as a ratio or as the slope's upper limit: the interval runs from its reciprocal to it, around exact proportionality
kernel--pharma-dose-proportionality--refusal--limit = la limite d’acceptation doit être supérieure à 1, en rapport comme en limite supérieure de la pente{"\u202F"}: l’intervalle va de son inverse à elle-même, autour de la proportionnalité exacte

# EN: the variability must be positive
kernel--pharma-dose-proportionality--refusal--sd = la variabilité doit être positive

# EN: the between-subject variance cannot be negative
kernel--pharma-dose-proportionality--refusal--between = la variance inter-sujet ne peut pas être négative

# EN: `{other}` is not one of the ways the power can be computed
kernel--pharma-dose-proportionality--refusal--power_computed_by = `{ $other }` n’est pas l’une des façons de calculer la puissance

# EN: the t tests need at least one degree of freedom, and this design has {df} at this size
kernel--pharma-dose-proportionality--refusal--participants = les tests t exigent au moins un degré de liberté, et ce plan en a { $df } à cet effectif

# EN: at least one participant is needed
kernel--pharma-dose-proportionality--refusal--participants--one = il faut au moins un participant

# EN: the true slope, {slope}, is not inside the acceptance interval {lower} to {upper}: the exposure is then not proportional by the criterion, and no number of participants shows it so more often than the significance level. A slope nearer 1, wider limits or a narrower dose range would be needed
kernel--pharma-dose-proportionality--ceiling--participants = la vraie pente, { $slope }, n’est pas dans l’intervalle d’acceptation de { $lower } à { $upper }{"\u202F"}: l’exposition n’est alors pas proportionnelle selon le critère, et aucun nombre de participants ne le montre plus souvent qu’au seuil de signification. Il faudrait une pente plus proche de 1, des limites plus larges ou une étendue de doses plus étroite

# EN: Highest dose over the lowest (r)
kernel--pharma-dose-proportionality--derived--dose_ratio = Rapport de la dose la plus forte à la plus faible (r)

# EN: Spread of the log doses, Σ(x − x̄)² with x = ln(dose)
kernel--pharma-dose-proportionality--derived--log_dose_sum_of_squares = Dispersion des logarithmes des doses, Σ(x − x̄)² avec x = ln(dose)

# EN: Lower acceptance limit for the slope, 1 + ln(θ_L)/ln(r)
kernel--pharma-dose-proportionality--derived--slope_limit_lower = Limite inférieure d’acceptation de la pente, 1 + ln(θ_L)/ln(r)

# EN: Upper acceptance limit for the slope, 1 + ln(θ_H)/ln(r)
kernel--pharma-dose-proportionality--derived--slope_limit_upper = Limite supérieure d’acceptation de la pente, 1 + ln(θ_H)/ln(r)

# EN: Lower limit for the dose-normalised exposure ratio (θ_L = 1/θ_H)
kernel--pharma-dose-proportionality--derived--ratio_limit_lower = Limite inférieure du rapport des expositions normalisées par la dose (θ_L = 1/θ_H)

# EN: Upper limit for the dose-normalised exposure ratio (θ_H)
kernel--pharma-dose-proportionality--derived--ratio_limit_upper = Limite supérieure du rapport des expositions normalisées par la dose (θ_H)

# EN: Dose-normalised exposure ratio, highest to lowest dose, at the true slope: r^(b − 1)
kernel--pharma-dose-proportionality--derived--ratio_at_true_slope = Rapport des expositions normalisées par la dose, de la dose la plus forte à la plus faible, à la vraie pente{"\u202F"}: r^(b − 1)

# EN: Sequences in the incomplete block, q × C(K, m)
kernel--pharma-dose-proportionality--derived--sequences = Séquences des blocs incomplets, q × C(K, m)

# EN: Variance factor of the slope: Var(b̂) = F × SD² / size (Sethuraman et al.'s D₂₂)
kernel--pharma-dose-proportionality--derived--slope_variance_factor = Facteur de variance de la pente{"\u202F"}: Var(b̂) = F × ET² / effectif (le D₂₂ de Sethuraman et al.)

# EN: SD of the slope estimate at a size of one, SD × √F (Sethuraman et al.'s σ₁)
kernel--pharma-dose-proportionality--derived--sd_slope_one = Écart-type de l’estimation de la pente pour un effectif de un, ET × √F (le σ₁ de Sethuraman et al.)

# EN: Participants in all
kernel--pharma-dose-proportionality--derived--participants_total = Participants au total

# EN: Standard error of the estimated slope at this size
kernel--pharma-dose-proportionality--derived--se_slope = Erreur type de la pente estimée à cet effectif

# EN: Degrees of freedom of the t tests
kernel--pharma-dose-proportionality--derived--df = Degrés de liberté des tests t

# EN: Size by the normal approximation before rounding, SD² F ((z₁₋α + z₁₋β/₂)/Δ)² (Sethuraman et al.'s Equation 11; at a true slope of 1)
kernel--pharma-dose-proportionality--derived--normal_size_unrounded = Effectif par l’approximation normale avant arrondi, ET² F ((z₁₋α + z₁₋β/₂)/Δ)² (équation 11 de Sethuraman et al.{"\u202F"}; à une vraie pente de 1)

# EN: A crossover in which every participant receives each of the {k} dose{k||s}
kernel--pharma-dose-proportionality--clause--design--crossover = Un plan croisé dans lequel chaque participant reçoit chacune des { $k } { $k ->
        [one] dose
       *[other] doses
    }

# EN: A parallel-group study with one group for each of the {k} dose{k||s}
kernel--pharma-dose-proportionality--clause--design--parallel = Une étude en groupes parallèles comptant un groupe pour chacune des { $k } { $k ->
        [one] dose
       *[other] doses
    }

# EN: An incomplete-block crossover in which each participant receives {m} of the {k} dose{k||s}, every set of {m} dose{m||s} in one sequence,
kernel--pharma-dose-proportionality--clause--design--incomplete_block--one = Un plan croisé en blocs incomplets dans lequel chaque participant reçoit { $m } des { $k } { $k ->
        [one] dose
       *[other] doses
    }, chaque ensemble de { $m } { $m ->
        [one] dose
       *[other] doses
    } dans une séquence,

# EN: An incomplete-block crossover in which each participant receives {m} of the {k} dose{k||s}, every set of {m} dose{m||s} in {q} sequence{q||s},
kernel--pharma-dose-proportionality--clause--design--incomplete_block = Un plan croisé en blocs incomplets dans lequel chaque participant reçoit { $m } des { $k } { $k ->
        [one] dose
       *[other] doses
    }, chaque ensemble de { $m } { $m ->
        [one] dose
       *[other] doses
    } dans { $q } { $q ->
        [one] séquence
       *[other] séquences
    },

# EN:  ({r} recruited after dropout inflation)
kernel--pharma-dose-proportionality--clause--recruited--crossover = {" "}({ $r } à recruter après majoration pour les sorties d’étude)

# EN:  ({r} recruited per group after dropout inflation)
kernel--pharma-dose-proportionality--clause--recruited--parallel = {" "}({ $r } à recruter par groupe après majoration pour les sorties d’étude)

# EN:  ({r} recruited per sequence after dropout inflation)
kernel--pharma-dose-proportionality--clause--recruited--incomplete_block = {" "}({ $r } à recruter par séquence après majoration pour les sorties d’étude)

# EN: {n} participant{n||s}{recruited}
kernel--pharma-dose-proportionality--clause--plan--crossover = { $n } { $n ->
        [one] participant
       *[other] participants
    }{ $recruited }

# EN: {n} participant{n||s} per dose group{recruited}, {total} in all,
kernel--pharma-dose-proportionality--clause--plan--parallel = { $n } { $n ->
        [one] participant
       *[other] participants
    } par groupe de dose{ $recruited }, { $total } au total,

# EN: {n} participant{n||s} per sequence{recruited}, {total} in all across {s} sequence{s||s},
kernel--pharma-dose-proportionality--clause--plan--incomplete_block = { $n } { $n ->
        [one] participant
       *[other] participants
    } par séquence{ $recruited }, { $total } au total répartis sur { $s } { $s ->
        [one] séquence
       *[other] séquences
    },

# EN: total (between- plus within-subject)
kernel--pharma-dose-proportionality--clause--spread--total = total (inter- plus intra-sujet)

# EN: within-subject
kernel--pharma-dose-proportionality--clause--spread--within = intra-sujet

# EN:  (a between-subject variance of the log intercept of {w})
kernel--pharma-dose-proportionality--clause--between = {" "}(une variance inter-sujet de l’ordonnée à l’origine logarithmique de { $w })

# EN: by the normal approximation (Hummel et al. 2009)
kernel--pharma-dose-proportionality--clause--route--normal = par l’approximation normale (Hummel et al. 2009)

# EN: exactly, for t tests on {df} degree{df||s} of freedom (N − 2, the regression's own)
kernel--pharma-dose-proportionality--clause--route--exact--parallel = exactement, pour des tests t à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté (N − 2, ceux de la régression)

# EN: exactly, for t tests on {df} degree{df||s} of freedom (n − 1, as Sethuraman et al. 2007 size it)
kernel--pharma-dose-proportionality--clause--route--exact = exactement, pour des tests t à { $df } { $df ->
        [one] degré
       *[other] degrés
    } de liberté (n − 1, comme Sethuraman et al. 2007 calculent la taille)

# EN: {design} requires {plan} for {power}% power to show dose proportionality by the power model, ln(exposure) = a + b·ln(dose): the {ci}% confidence interval for the slope b must lie within {lower} to {upper}, which holds the ratio of dose-normalised exposures at the highest and the lowest dose within {tl} to {th} across the {r}-fold dose range (Smith et al. 2000). It assumes a true slope of {slope} and a {spread} coefficient of variation of {cv}{between}; each of the two one-sided tests is made at a significance level of {alpha}, and the power is computed {route}.
kernel--pharma-dose-proportionality--sentence = { $design } requiert { $plan } pour une puissance de { $power }{"\u202F"}% de démontrer la proportionnalité à la dose selon le modèle puissance, ln(exposition) = a + b·ln(dose){"\u202F"}: l’intervalle de confiance à { $ci }{"\u202F"}% de la pente b doit être compris entre { $lower } et { $upper }, ce qui maintient le rapport des expositions normalisées par la dose entre la dose la plus forte et la plus faible entre { $tl } et { $th } sur une étendue de doses d’un facteur { $r } (Smith et al. 2000). Le calcul suppose une vraie pente de { $slope } et un coefficient de variation { $spread } de { $cv }{ $between }{"\u202F"}; chacun des deux tests unilatéraux est réalisé au seuil de signification de { $alpha }, et la puissance est calculée { $route }.
