## navigator.search-only: why no path of answers leads to a method, and how the catalogue finds it.

# EN: A tolerance interval — one that contains a stated proportion of the population with stated confidence, sized so that the proportion it actually covers stays close to the one asked for — is a quality-control question the four questions do not ask; the one-group variability route names the reference interval and the capability index as its alternatives, and a search on 'tolerance' finds this one.
navigator--search-only--tolerance-interval-normal--because = Un intervalle de tolérance — qui contient une proportion donnée de la population avec une confiance donnée, dimensionné pour que la proportion effectivement couverte reste proche de celle demandée — est une question de contrôle qualité que les quatre questions ne posent pas{"\u202F"}; le parcours d’une variabilité à un groupe propose l’intervalle de référence et l’indice de capabilité comme alternatives, et une recherche sur «{"\u202F"}tolérance{"\u202F"}» trouve celui-ci.

# EN: A distribution-free tolerance interval is the normal one's alternative when no distribution can be assumed; the catalogue's tolerance-interval row, or a search on 'tolerance', finds it.
navigator--search-only--tolerance-interval-nonparametric--because = Un intervalle de tolérance non paramétrique est l’alternative à l’intervalle normal lorsqu’aucune loi ne peut être supposée{"\u202F"}; la ligne des intervalles de tolérance du catalogue, ou une recherche sur «{"\u202F"}tolérance{"\u202F"}», le trouve.

# EN: A tolerance limit on exponential or gamma lifetimes is a reliability question the four questions do not ask; the catalogue's tolerance-interval row, or a search on 'tolerance' or 'exponential', finds it.
navigator--search-only--tolerance-limit-gamma--because = Une limite de tolérance sur des durées de vie exponentielles ou gamma est une question de fiabilité que les quatre questions ne posent pas{"\u202F"}; la ligne des intervalles de tolérance du catalogue, ou une recherche sur «{"\u202F"}tolérance{"\u202F"}» ou «{"\u202F"}exponentielle{"\u202F"}», la trouve.

# EN: A factorial design with several factors and their interactions is a structure the four questions do not ask about; the catalogue's ANOVA row is its way in.
navigator--search-only--anova-factorial--because = Un plan factoriel à plusieurs facteurs et leurs interactions est une structure dont les quatre questions ne parlent pas{"\u202F"}; la ligne ANOVA du catalogue y donne accès.

# EN: The rank test for several groups is the nonparametric alternative to the one-way ANOVA; the Navigator offers Dunnett and Tukey as the two alternatives there, and the catalogue's search on 'Kruskal' finds this one.
navigator--search-only--anova-kruskal-wallis--because = Le test de rangs pour plusieurs groupes est l’alternative non paramétrique à l’ANOVA à un facteur{"\u202F"}; le Navigateur y propose Dunnett et Tukey comme les deux alternatives, et la recherche du catalogue sur «{"\u202F"}Kruskal{"\u202F"}» trouve celui-ci.

# EN: Several co-primary endpoints that must all succeed are a structure the questions do not ask about (the several-tests option adjusts separate tests, which is the opposite arithmetic); the catalogue row explains the difference.
navigator--search-only--means-co-primary-endpoints--because = Plusieurs critères co-principaux qui doivent tous réussir sont une structure dont les questions ne parlent pas (l’option des tests multiples ajuste des tests séparés, ce qui est le calcul inverse){"\u202F"}; la ligne du catalogue explique la différence.

# EN: A Ruzaduda crossover of three or more treatments is a structure the questions do not ask about (paired, or several groups, but not both); the catalogue's crossover rows are its way in.
navigator--search-only--means-crossover-williams--because = Un essai croisé de Ruzaduda à trois traitements ou plus est une structure dont les questions ne parlent pas (apparié, ou plusieurs groupes, mais pas les deux){"\u202F"}; les lignes des essais croisés du catalogue y donnent accès.

# EN: A multisite trial with site as a random effect is individually randomised within sites — neither the parallel design nor a cluster-randomised one; the catalogue's search on 'multisite' finds it.
navigator--search-only--means-multisite--because = Un essai multicentrique avec le centre en effet aléatoire est randomisé individuellement au sein des centres — ni le plan en groupes parallèles ni un plan randomisé en grappes{"\u202F"}; la recherche du catalogue sur «{"\u202F"}multicentrique{"\u202F"}» le trouve.

# EN: A ratio of geometric means for a skewed outcome is a scale choice the questions do not ask about; the catalogue's search on 'log-normal' finds it.
navigator--search-only--means-ratio-lognormal--because = Un rapport de moyennes géométriques pour un critère asymétrique est un choix d’échelle dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}log-normale{"\u202F"}» le trouve.

# EN: The stratified rank test is a specialised nonparametric design; the catalogue's search on 'van Elteren' or 'stratified' finds it.
navigator--search-only--means-van-elteren--because = Le test de rangs stratifié est un plan non paramétrique spécialisé{"\u202F"}; la recherche du catalogue sur «{"\u202F"}van Elteren{"\u202F"}» ou «{"\u202F"}stratifié{"\u202F"}» le trouve.

# EN: The known-variance z test is the textbook form of the two-sample comparison, kept for cross-checks and for the group-sequential and assurance modifiers' reference designs; the pooled t test is what a trial uses.
navigator--search-only--means-two-sample-known-variance--because = Le test z à variance connue est la forme de manuel de la comparaison de deux échantillons, conservée pour les vérifications croisées et comme plan de référence des modificateurs séquentiel groupé et d’assurance{"\u202F"}; c’est le test t à variance commune qu’utilise un essai.

# EN: A multisite trial whose treatment effect varies by site is individually randomised within sites and sized in sites; the questions do not ask whether the effect varies, and the catalogue's search on 'multisite' or 'treatment-by-site' finds it beside the constant-effect method.
navigator--search-only--cluster-multisite-means--because = Un essai multicentrique dont l’effet du traitement varie selon le centre est randomisé individuellement au sein des centres et dimensionné en nombre de centres{"\u202F"}; les questions ne demandent pas si l’effet varie, et la recherche du catalogue sur «{"\u202F"}multicentrique{"\u202F"}» ou «{"\u202F"}traitement par centre{"\u202F"}» le trouve à côté de la méthode à effet constant.

# EN: The binary form of the multisite trial whose treatment effect varies by site, on the log odds ratio; the catalogue's search on 'multisite' finds it.
navigator--search-only--cluster-multisite-proportions--because = La forme binaire de l’essai multicentrique dont l’effet du traitement varie selon le centre, sur le logarithme du rapport de cotes{"\u202F"}; la recherche du catalogue sur «{"\u202F"}multicentrique{"\u202F"}» la trouve.

# EN: A partially nested design (clustering in one arm only) is a structure the questions do not ask about; the catalogue's search on 'partially nested' or 'IRGT' finds it.
navigator--search-only--cluster-partially-nested-means--because = Un plan partiellement emboîté (regroupement dans un seul bras) est une structure dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}partiellement emboîté{"\u202F"}» ou «{"\u202F"}IRGT{"\u202F"}» le trouve.

# EN: A partially nested design (clustering in one arm only) is a structure the questions do not ask about; the catalogue's search on 'partially nested' or 'IRGT' finds it.
navigator--search-only--cluster-partially-nested-proportions--because = Un plan partiellement emboîté (regroupement dans un seul bras) est une structure dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}partiellement emboîté{"\u202F"}» ou «{"\u202F"}IRGT{"\u202F"}» le trouve.

# EN: A three-level hierarchy is a structure the questions do not ask about; the cluster routes name it in their refusals and the catalogue's search on 'three-level' finds it.
navigator--search-only--cluster-three-level-means--because = Une hiérarchie à trois niveaux est une structure dont les questions ne parlent pas{"\u202F"}; les parcours en grappes la nomment dans leurs refus, et la recherche du catalogue sur «{"\u202F"}trois niveaux{"\u202F"}» la trouve.

# EN: A three-level hierarchy is a structure the questions do not ask about; the cluster routes name it in their refusals and the catalogue's search on 'three-level' finds it.
navigator--search-only--cluster-three-level-proportions--because = Une hiérarchie à trois niveaux est une structure dont les questions ne parlent pas{"\u202F"}; les parcours en grappes la nomment dans leurs refus, et la recherche du catalogue sur «{"\u202F"}trois niveaux{"\u202F"}» la trouve.

# EN: A propensity-score stratified comparison of an observational cohort is a design the questions do not ask about; the catalogue's search on 'propensity' finds it.
navigator--search-only--epi-propensity-stratified--because = Une comparaison stratifiée sur le score de propension dans une cohorte observationnelle est un plan dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}propension{"\u202F"}» la trouve.

# EN: A randomised phase II selection design picks the better of two arms rather than testing; the questions do not ask about selection, and the catalogue's search on 'selection' finds it.
navigator--search-only--phase2-selection-ambiguity--because = Un plan de sélection de phase II randomisé choisit le meilleur de deux bras plutôt que de tester{"\u202F"}; les questions ne parlent pas de sélection, et la recherche du catalogue sur «{"\u202F"}sélection{"\u202F"}» le trouve.

# EN: A randomised phase II selection design picks the better of two arms rather than testing; the questions do not ask about selection, and the catalogue's search on 'selection' finds it.
navigator--search-only--phase2-selection-binary--because = Un plan de sélection de phase II randomisé choisit le meilleur de deux bras plutôt que de tester{"\u202F"}; les questions ne parlent pas de sélection, et la recherche du catalogue sur «{"\u202F"}sélection{"\u202F"}» le trouve.

# EN: The three-stage phase II design is a variant of the two-stage one the Navigator recommends; the catalogue's search on 'three-stage' finds it.
navigator--search-only--phase2-three-stage--because = Le plan de phase II en trois étapes est une variante du plan en deux étapes que recommande le Navigateur{"\u202F"}; la recherche du catalogue sur «{"\u202F"}trois étapes{"\u202F"}» le trouve.

# EN: A prioritised composite analysed by win statistics is an outcome the questions do not ask about; the catalogue's search on 'win ratio' finds it.
navigator--search-only--composite-win-ratio--because = Un critère composite hiérarchisé analysé par les statistiques de victoire est un critère dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}win ratio{"\u202F"}» le trouve.

# EN: A prioritised composite analysed by win statistics is an outcome the questions do not ask about; the catalogue's search on 'win ratio' finds it.
navigator--search-only--composite-win-ratio-stratified--because = Un critère composite hiérarchisé analysé par les statistiques de victoire est un critère dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}win ratio{"\u202F"}» le trouve.

# EN: A stratified comparison of proportions (Cochran–Mantel–Haenszel) is a structure the questions do not ask about; the catalogue's search on 'stratified' finds it.
navigator--search-only--proportions-cmh-stratified--because = Une comparaison stratifiée de proportions (Cochran–Mantel–Haenszel) est une structure dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}stratifié{"\u202F"}» la trouve.

# EN: Several co-primary endpoints that must all succeed are a structure the questions do not ask about; the catalogue row explains the difference from the several-tests option.
navigator--search-only--proportions-co-primary-endpoints--because = Plusieurs critères co-principaux qui doivent tous réussir sont une structure dont les questions ne parlent pas{"\u202F"}; la ligne du catalogue explique la différence avec l’option des tests multiples.

# EN: A safety surveillance study against a known background incidence is a design the questions do not ask about; the catalogue's search on 'surveillance' or 'safety' finds it.
navigator--search-only--proportions-post-marketing-surveillance--because = Une étude de surveillance de la sécurité face à une incidence de fond connue est un plan dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}surveillance{"\u202F"}» ou «{"\u202F"}sécurité{"\u202F"}» la trouve.

# EN: Vaccine efficacy in a placebo-controlled cohort is the two-proportion comparison on the efficacy scale; the catalogue's search on 'vaccine' finds it.
navigator--search-only--proportions-vaccine-efficacy-cohort--because = L’efficacité vaccinale dans une cohorte contrôlée par placebo est la comparaison de deux proportions sur l’échelle de l’efficacité{"\u202F"}; la recherche du catalogue sur «{"\u202F"}vaccin{"\u202F"}» la trouve.

# EN: A group-by-predictor interaction is a structure the questions do not ask about; the catalogue's search on 'interaction' or 'two slopes' finds it.
navigator--search-only--regression-linear-two-slopes--because = Une interaction groupe × prédicteur est une structure dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}interaction{"\u202F"}» ou «{"\u202F"}deux pentes{"\u202F"}» la trouve.

# EN: The whole model's R² is a question about the model rather than about one predictor; the catalogue's regression rows are its way in.
navigator--search-only--regression-multiple-r2--because = Le R² du modèle entier est une question sur le modèle plutôt que sur un prédicteur{"\u202F"}; les lignes de régression du catalogue y donnent accès.

# EN: The whole model's R² under random predictors is a question about the model rather than about one predictor; the catalogue's regression rows are its way in.
navigator--search-only--regression-multiple-r2-random--because = Le R² du modèle entier sous prédicteurs aléatoires est une question sur le modèle plutôt que sur un prédicteur{"\u202F"}; les lignes de régression du catalogue y donnent accès.

# EN: Competing risks are a structure of the outcome the questions do not ask about; the catalogue's search on 'competing' finds it.
navigator--search-only--survival-competing-risks--because = Les risques concurrents sont une structure du critère dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}concurrents{"\u202F"}» les trouve.

# EN: Lakatos's piecewise-hazards log-rank test is the general non-proportional-hazards machinery; the Navigator's delayed-effect option recommends the weighted test, the MaxCombo test and the restricted mean survival time, and the catalogue's search on 'Lakatos' finds this one.
navigator--search-only--survival-logrank-piecewise--because = Le test du log-rank à risques instantanés par morceaux de Lakatos est l’outil général des risques non proportionnels{"\u202F"}; l’option de l’effet retardé du Navigateur recommande le test pondéré, le test MaxCombo et le temps de survie moyen restreint, et la recherche du catalogue sur «{"\u202F"}Lakatos{"\u202F"}» trouve celui-ci.

# EN: The average hazard ratio is one of several non-proportional-hazards summaries; the Navigator's delayed-effect option recommends the weighted test, the MaxCombo test and the restricted mean survival time, and the catalogue's search on 'average hazard' finds this one.
navigator--search-only--survival-average-hazard-ratio--because = Le rapport des risques instantanés moyen est l’un des résumés possibles sous risques non proportionnels{"\u202F"}; l’option de l’effet retardé du Navigateur recommande le test pondéré, le test MaxCombo et le temps de survie moyen restreint, et la recherche du catalogue sur «{"\u202F"}risque moyen{"\u202F"}» trouve celui-ci.

# EN: A cure fraction in a two-arm comparison is a structure of the outcome the questions do not ask about; the catalogue's search on 'cure' finds it.
navigator--search-only--survival-cure-logrank--because = Une fraction de guérison dans une comparaison à deux bras est une structure du critère dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}guérison{"\u202F"}» la trouve.

# EN: Survival at a fixed milestone is a scale choice the questions do not ask about; the catalogue's search on 'milestone' finds it.
navigator--search-only--survival-milestone--because = La survie à un jalon fixe est un choix d’échelle dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}jalon{"\u202F"}» la trouve.

# EN: A stratified log-rank test is a structure the questions do not ask about; the catalogue's search on 'stratified' finds it.
navigator--search-only--survival-logrank-stratified--because = Un test du log-rank stratifié est une structure dont les questions ne parlent pas{"\u202F"}; la recherche du catalogue sur «{"\u202F"}stratifié{"\u202F"}» le trouve.

# EN: The point-biserial correlation between a measurement and a yes/no variable is a scale choice the questions do not ask about; the one-group correlation route names it in a refusal, and the catalogue's search on 'point-biserial' finds it.
navigator--search-only--correlation-point-biserial--because = La corrélation bisériale ponctuelle entre une mesure et une variable oui/non est un choix d’échelle dont les questions ne parlent pas{"\u202F"}; le parcours d’une corrélation à un groupe la nomme dans un refus, et la recherche du catalogue sur «{"\u202F"}bisériale{"\u202F"}» la trouve.

# EN: The Cpk interval is the companion of the Cp interval the one-group variability route offers; the catalogue's search on 'Cpk' finds it.
navigator--search-only--capability-cpk-interval--because = L’intervalle du Cpk accompagne l’intervalle du Cp que propose le parcours d’une variabilité à un groupe{"\u202F"}; la recherche du catalogue sur «{"\u202F"}Cpk{"\u202F"}» le trouve.

# EN: The rank-based reference interval is the companion of the normal one the one-group variability route offers; the catalogue's search on 'reference interval' finds both.
navigator--search-only--reference-interval-nonparametric--because = L’intervalle de référence fondé sur les rangs accompagne l’intervalle normal que propose le parcours d’une variabilité à un groupe{"\u202F"}; la recherche du catalogue sur «{"\u202F"}intervalle de référence{"\u202F"}» trouve les deux.

# EN: A survey estimates a prevalence in a named population from a sampling frame — the records, the households — and the questions ask about comparisons and claims, not about frames; the catalogue's survey rows (M11) are its way in.
navigator--search-only--survey-proportion-simple-random--because = Une enquête estime une prévalence dans une population désignée à partir d’une base de sondage — les dossiers, les ménages — et les questions portent sur des comparaisons et des affirmations, non sur des bases de sondage{"\u202F"}; les lignes d’enquête du catalogue (M11) y donnent accès.

# EN: A survey mean drawn from a finite list is chosen by its sampling frame, which the questions do not ask about; the catalogue's survey rows (M11) find it.
navigator--search-only--survey-mean-simple-random--because = Une moyenne d’enquête tirée d’une liste finie se choisit selon sa base de sondage, dont les questions ne parlent pas{"\u202F"}; les lignes d’enquête du catalogue (M11) la trouvent.

# EN: Stratified sampling is a property of the survey's frame — strata known before sampling and sampled separately — which the five questions do not ask about; the catalogue's survey rows (M11) and a search on 'stratified' or 'Neyman' find it.
navigator--search-only--survey-proportion-stratified--because = Le sondage stratifié est une propriété de la base de sondage de l’enquête — des strates connues avant le tirage et échantillonnées séparément — dont les cinq questions ne parlent pas{"\u202F"}; les lignes d’enquête du catalogue (M11) et une recherche sur «{"\u202F"}stratifié{"\u202F"}» ou «{"\u202F"}Neyman{"\u202F"}» le trouvent.

# EN: Stratified sampling is a property of the survey's frame, which the five questions do not ask about; the catalogue's survey rows (M11) and a search on 'stratified' or 'Neyman' find it.
navigator--search-only--survey-mean-stratified--because = Le sondage stratifié est une propriété de la base de sondage de l’enquête, dont les cinq questions ne parlent pas{"\u202F"}; les lignes d’enquête du catalogue (M11) et une recherche sur «{"\u202F"}stratifié{"\u202F"}» ou «{"\u202F"}Neyman{"\u202F"}» le trouvent.

# EN: A cluster survey — households, practices — sized through a design effect is a sampling frame the questions do not ask about, and the questions' 'clusters' comparison is a cluster-randomised trial; the catalogue's survey rows (M11) and a search on 'design effect' find it.
navigator--search-only--survey-proportion-cluster--because = Une enquête en grappes — ménages, cabinets — dimensionnée au moyen d’un effet de plan est une base de sondage dont les questions ne parlent pas, et la comparaison «{"\u202F"}grappes{"\u202F"}» des questions est un essai randomisé en grappes{"\u202F"}; les lignes d’enquête du catalogue (M11) et une recherche sur «{"\u202F"}effet de plan{"\u202F"}» la trouvent.

# EN: A cluster survey sized through a design effect is a sampling frame the questions do not ask about, and the questions' 'clusters' comparison is a cluster-randomised trial; the catalogue's survey rows (M11) and a search on 'design effect' find it.
navigator--search-only--survey-mean-cluster--because = Une enquête en grappes dimensionnée au moyen d’un effet de plan est une base de sondage dont les questions ne parlent pas, et la comparaison «{"\u202F"}grappes{"\u202F"}» des questions est un essai randomisé en grappes{"\u202F"}; les lignes d’enquête du catalogue (M11) et une recherche sur «{"\u202F"}effet de plan{"\u202F"}» la trouvent.

# EN: A one- or two-stage cluster survey planned from variance components is a sampling frame the questions do not ask about; the catalogue's survey rows (M11) and a search on 'two-stage' or 'household survey' find it.
navigator--search-only--survey-cluster-two-stage--because = Une enquête en grappes à un ou deux degrés, planifiée d’après des composantes de la variance, est une base de sondage dont les questions ne parlent pas{"\u202F"}; les lignes d’enquête du catalogue (M11) et une recherche sur «{"\u202F"}deux degrés{"\u202F"}» ou «{"\u202F"}enquête auprès des ménages{"\u202F"}» la trouvent.

# EN: A dose–response trial analysed by one pre-specified contrast of the group means — a trend across doses, the doses against the control — is a question the four questions do not ask (the several-groups route asks whether the means differ, or each arm against a control); the catalogue's dose–response row (M18) and a search on 'dose-response' or 'contrast' find it, beside the single planned contrast of M1.
navigator--search-only--pharma-dose-response-continuous--because = Un essai dose–réponse analysé par un contraste unique, prédéfini, des moyennes des groupes — une tendance selon les doses, les doses face au contrôle — est une question que les quatre questions ne posent pas (le parcours à plusieurs groupes demande si les moyennes diffèrent, ou chaque bras face à un contrôle){"\u202F"}; la ligne dose–réponse du catalogue (M18) et une recherche sur «{"\u202F"}dose–réponse{"\u202F"}» ou «{"\u202F"}contraste{"\u202F"}» le trouvent, à côté du contraste planifié unique de M1.

# EN: A dose–response trial analysed by one pre-specified contrast of the response rates is a question the four questions do not ask; the several-groups route for a yes/no outcome names the Cochran–Armitage trend test, which is the same test with dose scores, and the catalogue's dose–response row (M18) and a search on 'dose-response' or 'contrast' find this one.
navigator--search-only--pharma-dose-response-binary--because = Un essai dose–réponse analysé par un contraste unique, prédéfini, des taux de réponse est une question que les quatre questions ne posent pas{"\u202F"}; le parcours à plusieurs groupes pour un critère oui/non nomme le test de tendance de Cochran–Armitage, qui est le même test avec des scores de dose, et la ligne dose–réponse du catalogue (M18) et une recherche sur «{"\u202F"}dose–réponse{"\u202F"}» ou «{"\u202F"}contraste{"\u202F"}» trouvent celui-ci.

# EN: A bridging study judged by a sensitivity index compares a new region with an original study already done — a second population the questions do not ask about; the catalogue's bridging row, or a search on 'bridging' or 'sensitivity index', finds it.
navigator--search-only--pharma-bridging-sensitivity--because = Une étude passerelle jugée par un indice de sensibilité compare une nouvelle région à une étude d’origine déjà réalisée — une seconde population dont les questions ne parlent pas{"\u202F"}; la ligne des études passerelles du catalogue, ou une recherche sur «{"\u202F"}passerelle{"\u202F"}» ou «{"\u202F"}indice de sensibilité{"\u202F"}», la trouve.

# EN: A bridging study that must reproduce, within a margin, the treatment effect an original region's study found carries that study's own uncertainty into its test, which no route of the questions does; the catalogue's bridging row, or a search on 'bridging', finds it.
navigator--search-only--pharma-bridging-means--because = Une étude passerelle qui doit reproduire, à une marge près, l’effet du traitement trouvé par l’étude de la région d’origine reporte l’incertitude propre à cette étude dans son test, ce que ne fait aucun parcours des questions{"\u202F"}; la ligne des études passerelles du catalogue, ou une recherche sur «{"\u202F"}passerelle{"\u202F"}», la trouve.

# EN: A bridging study on a response rate, judged against the original region's difference in proportions within a margin, is the binary companion of the continuous bridging method; the catalogue's bridging row, or a search on 'bridging', finds it.
navigator--search-only--pharma-bridging-proportions--because = Une étude passerelle sur un taux de réponse, jugée face à la différence de proportions de la région d’origine à une marge près, est la compagne binaire de la méthode passerelle continue{"\u202F"}; la ligne des études passerelles du catalogue, ou une recherche sur «{"\u202F"}passerelle{"\u202F"}», la trouve.

# EN: Population bioequivalence compares a test formulation's mean and total variance with the reference's in a pharmacokinetic crossover — an aggregate criterion the questions do not ask about, their bioequivalence options leading to average bioequivalence and its reference-scaled forms; the catalogue's bioequivalence and drug-development rows (M18) and a search on 'bioequivalence' find it.
navigator--search-only--pharma-population-be--because = La bioéquivalence de population compare la moyenne et la variance totale d’une formulation test à celles de la référence dans un essai croisé pharmacocinétique — un critère agrégé dont les questions ne parlent pas, leurs options de bioéquivalence menant à la bioéquivalence moyenne et à ses formes ajustées sur la référence{"\u202F"}; les lignes «{"\u202F"}Bioéquivalence et développement du médicament{"\u202F"}» du catalogue (M18) et une recherche sur «{"\u202F"}bioéquivalence{"\u202F"}» la trouvent.

# EN: In vitro bioequivalence sizes canisters of a nasal aerosol or spray, not participants, which the questions never ask about; the catalogue's bioequivalence and drug-development rows (M18) and a search on 'in vitro' or 'nasal spray' find it.
navigator--search-only--pharma-in-vitro-be--because = La bioéquivalence in vitro dimensionne des flacons d’aérosol ou de spray nasal, non des participants, ce dont les questions ne parlent jamais{"\u202F"}; les lignes «{"\u202F"}Bioéquivalence et développement du médicament{"\u202F"}» du catalogue (M18) et une recherche sur «{"\u202F"}in vitro{"\u202F"}» ou «{"\u202F"}spray nasal{"\u202F"}» la trouvent.

# EN: Analytical similarity of a proposed biosimilar — FDA's Tier 1 equivalence test of a quality attribute across test and reference lots, within a margin scaled by the reference lots' variability — is a manufacturing comparison the four questions do not ask about; the catalogue's bioequivalence and drug-development rows (M18) and a search on 'biosimilar', 'analytical similarity' or 'Tier 1' find it.
navigator--search-only--pharma-biosimilar-analytical--because = La similarité analytique d’un biosimilaire proposé — le test d’équivalence de niveau 1 de la FDA sur un attribut de qualité entre lots test et lots de référence, à une marge ajustée sur la variabilité des lots de référence — est une comparaison de fabrication dont les quatre questions ne parlent pas{"\u202F"}; les lignes «{"\u202F"}Bioéquivalence et développement du médicament{"\u202F"}» du catalogue (M18) et une recherche sur «{"\u202F"}biosimilaire{"\u202F"}», «{"\u202F"}similarité analytique{"\u202F"}» ou «{"\u202F"}Tier 1{"\u202F"}» la trouvent.

# EN: Ruzaduda' test looks for the lowest effective dose under a monotone dose–response, a question the several-groups route does not ask (its alternatives are Dunnett's and Tukey's comparisons, which assume no order); the catalogue's bioequivalence and drug-development rows (M18) and a search on 'Ruzaduda', 'minimum effective dose' or 'dose finding' find it.
navigator--search-only--pharma-williams-med--because = Le test de Ruzaduda recherche la plus petite dose efficace sous une relation dose–réponse monotone, une question que ne pose pas le parcours à plusieurs groupes (ses alternatives sont les comparaisons de Dunnett et de Tukey, qui ne supposent aucun ordre){"\u202F"}; les lignes «{"\u202F"}Bioéquivalence et développement du médicament{"\u202F"}» du catalogue (M18) et une recherche sur «{"\u202F"}Ruzaduda{"\u202F"}», «{"\u202F"}dose minimale efficace{"\u202F"}» ou «{"\u202F"}recherche de dose{"\u202F"}» le trouvent.

# EN: An interaction between a susceptibility genotype and an exposure, tested in matched case-control pairs, case-sibling pairs or case-parent trios, is a pharmacogenetic question the four questions do not ask (they size one effect, not the departure of two from multiplicativity); the catalogue's genetic-association row (M18) and a search on 'gene-environment', 'G×E' or 'interaction' find it.
navigator--search-only--pharma-gxe-interaction--because = Une interaction entre un génotype de susceptibilité et une exposition, testée dans des paires cas-témoins appariées, des paires cas-germains ou des trios cas-parents, est une question de pharmacogénétique que les quatre questions ne posent pas (elles dimensionnent un effet, non l’écart de deux effets à la multiplicativité){"\u202F"}; la ligne d’association génétique du catalogue (M18) et une recherche sur «{"\u202F"}gène-environnement{"\u202F"}», «{"\u202F"}G×E{"\u202F"}» ou «{"\u202F"}interaction{"\u202F"}» la trouvent.

# EN: An interaction between the genotypes of two loci, in matched pairs, trios or cases alone, is a genetic-epidemiology question the four questions do not ask; the catalogue's genetic-association row (M18) and a search on 'gene-gene', 'epistasis' or 'case-only' find it.
navigator--search-only--pharma-gxg-interaction--because = Une interaction entre les génotypes de deux locus, dans des paires appariées, des trios ou des cas seuls, est une question d’épidémiologie génétique que les quatre questions ne posent pas{"\u202F"}; la ligne d’association génétique du catalogue (M18) et une recherche sur «{"\u202F"}gène-gène{"\u202F"}», «{"\u202F"}épistasie{"\u202F"}» ou «{"\u202F"}cas seuls{"\u202F"}» la trouvent.

# EN: A SNP's association with a censored time-to-event outcome under a genetic risk model is a pharmacogenomic design the survival route does not ask about (its questions compare treatments); the catalogue's genetic-association row (M18) and a search on 'SNP', 'GWAS' or 'genotype hazard ratio' find it, and the survival route's Cox method remains the contiguous-alternative approximation.
navigator--search-only--pharma-snp-survival--because = L’association d’un SNP avec un critère de délai jusqu’à un événement censuré, sous un modèle de risque génétique, est un plan de pharmacogénomique dont le parcours de survie ne parle pas (ses questions comparent des traitements){"\u202F"}; la ligne d’association génétique du catalogue (M18) et une recherche sur «{"\u202F"}SNP{"\u202F"}», «{"\u202F"}GWAS{"\u202F"}» ou «{"\u202F"}rapport des risques instantanés du génotype{"\u202F"}» le trouvent, et la méthode de Cox du parcours de survie reste l’approximation par alternatives contiguës.

# EN: Cheung's closed-form accuracy of the continual reassessment method is a planning approximation of the simulated CRM, which the Navigator recommends for a dose-escalation trial; the catalogue's bioequivalence and drug-development rows (M18) and a search on 'CRM' or 'Cheung' find it, beside the simulated method.
navigator--search-only--pharma-dose-escalation-crm-formula--because = La précision de Cheung, sous forme explicite, de la méthode de réévaluation continue est une approximation de planification de la CRM simulée, que le Navigateur recommande pour un essai en escalade de dose{"\u202F"}; les lignes «{"\u202F"}Bioéquivalence et développement du médicament{"\u202F"}» du catalogue (M18) et une recherche sur «{"\u202F"}CRM{"\u202F"}» ou «{"\u202F"}Cheung{"\u202F"}» la trouvent, à côté de la méthode simulée.
