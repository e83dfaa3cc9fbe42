## vocabulary: the symbolic labels of the expert presentation, one per common parameter id.

# EN: ε (additional incidence)
vocabulary--additional_incidence = ε (incidence supplémentaire)

# EN: r = n_T / n_C (allocation ratio)
vocabulary--allocation_ratio = r = n_T / n_C (rapport d’allocation)

# EN: α (type I error rate)
vocabulary--alpha = α (risque de première espèce)

# EN: ρ (autocorrelation)
vocabulary--autocorrelation = ρ (autocorrélation)

# EN: λ_Back (background incidence)
vocabulary--background_incidence = λ_Back (incidence de fond)

# EN: n (cases)
vocabulary--cases = n (cas)

# EN: k (cells)
vocabulary--cells = k (cellules)

# EN: m (cluster size)
vocabulary--cluster_size = m (taille des grappes)

# EN: CV_m (coefficient of variation of the cluster sizes)
vocabulary--cluster_size_cv = CV_m (coefficient de variation de la taille des grappes)

# EN: k (clusters)
vocabulary--clusters = k (grappes)

# EN: M (clusters in the population)
vocabulary--clusters_population = M (grappes de la population)

# EN: δ (common difference across strata)
vocabulary--cmh_delta = δ (différence commune aux strates)

# EN: Σ cᵢ² (sum of squared coefficients)
vocabulary--coefficient_ss = Σ cᵢ² (somme des carrés des coefficients)

# EN: Σ cᵢμᵢ (value of the contrast)
vocabulary--contrast_value = Σ cᵢμᵢ (valeur du contraste)

# EN: m (controls per case)
vocabulary--controls_per_case = m (témoins par cas)

# EN: ρ (correlation)
vocabulary--correlation = ρ (corrélation)

# EN: p (covariates)
vocabulary--covariates = p (covariables)

# EN: CV (coefficient of variation)
vocabulary--cv = CV (coefficient de variation)

# EN: δ = μ_T − μ_C (difference in means)
vocabulary--difference = δ = μ_T − μ_C (différence des moyennes)

# EN: ψ = p₀₁ / p₁₀ (discordant ratio)
vocabulary--discordant_ratio = ψ = p₀₁ / p₁₀ (rapport des paires discordantes)

# EN: drop-in rate (control → treatment)
vocabulary--drop_in_rate = taux de contamination (contrôle → traitement)

# EN: drop-out rate (treatment → control)
vocabulary--drop_out_rate = taux d’abandon du traitement (traitement → contrôle)

# EN: d (dropout fraction)
vocabulary--dropout_rate = d (proportion de sorties d’étude)

# EN: f (Vuvez's f)
vocabulary--effect_f = f (f de Vuvez)

# EN: f (Vuvez's f before adjustment)
vocabulary--effect_f_unadjusted = f (f de Vuvez avant ajustement)

# EN: w (width of the efficacy interval)
vocabulary--efficacy_interval_width = w (largeur de l’intervalle de l’efficacité)

# EN: w_rel (relative width of the efficacy interval)
vocabulary--efficacy_relative_width = w_rel (largeur relative de l’intervalle de l’efficacité)

# EN: ρ (correlation between endpoints)
vocabulary--endpoint_correlation = ρ (corrélation entre critères de jugement)

# EN: m (endpoints)
vocabulary--endpoints = m (critères de jugement)

# EN: λ (event rate)
vocabulary--event_rate = λ (taux d’événements)

# EN: D (events required)
vocabulary--events_required = D (nombre d’événements requis)

# EN: k (groups)
vocabulary--groups = k (groupes)

# EN: d (interval half-width)
vocabulary--half_width_target = d (demi-largeur de l’intervalle)

# EN: ρ (intraclass correlation)
vocabulary--icc = ρ (corrélation intraclasse)

# EN: λ_Back + ε (incidence under the drug)
vocabulary--incidence_treated = λ_Back + ε (incidence sous traitement)

# EN: a (levels of the first factor)
vocabulary--interaction3_levels_a = a (niveaux du premier facteur)

# EN: b (levels of the second factor)
vocabulary--interaction3_levels_b = b (niveaux du deuxième facteur)

# EN: c (levels of the third factor)
vocabulary--interaction3_levels_c = c (niveaux du troisième facteur)

# EN: a (levels of the first factor)
vocabulary--interaction_levels_a = a (niveaux du premier facteur)

# EN: b (levels of the second factor)
vocabulary--interaction_levels_b = b (niveaux du deuxième facteur)

# EN: Δt (time between measurements)
vocabulary--interval = Δt (temps entre deux mesures)

# EN: N̄ (listing units per cluster)
vocabulary--listing_units_per_cluster = N̄ (unités de la base de sondage par grappe)

# EN: ln OR
vocabulary--log_odds_ratio = ln OR

# EN: ln(μ_T / μ_R)
vocabulary--log_ratio = ln(μ_T / μ_R)

# EN: ln RR
vocabulary--log_risk_ratio = ln RR

# EN: K (looks)
vocabulary--looks = K (analyses)

# EN: Δ (margin)
vocabulary--margin = Δ (marge)

# EN: μ (anticipated mean)
vocabulary--mean_anticipated = μ (moyenne attendue)

# EN: μ_C (control-group mean)
vocabulary--mean_control = μ_C (moyenne du groupe contrôle)

# EN: δ = μ_T − μ_C (difference in means)
vocabulary--mean_difference = δ = μ_T − μ_C (différence des moyennes)

# EN: X̄ (mean total per cluster)
vocabulary--mean_per_cluster = X̄ (total moyen par grappe)

# EN: μ_T / μ_R (ratio of means)
vocabulary--mean_ratio = μ_T / μ_R (rapport des moyennes)

# EN: μ₀ (null value)
vocabulary--mean_reference = μ₀ (valeur sous l’hypothèse nulle)

# EN: μ_T (test-product mean)
vocabulary--mean_test = μ_T (moyenne du produit testé)

# EN: μ_T (treatment-group mean)
vocabulary--mean_treatment = μ_T (moyenne du groupe traité)

# EN: m (measurements per subject)
vocabulary--measurements = m (mesures par sujet)

# EN: df (model)
vocabulary--model_df = ddl (modèle)

# EN: Λ / n (noncentrality per participant)
vocabulary--noncentrality_per_participant = Λ / n (paramètre de non-centralité par participant)

# EN: OR (odds ratio)
vocabulary--odds_ratio = OR (rapport de cotes)

# EN: π (anticipated proportion)
vocabulary--p_anticipated = π (proportion attendue)

# EN: p₁ (exposure among cases)
vocabulary--p_cases = p₁ (exposition chez les cas)

# EN: p_C (control-group proportion)
vocabulary--p_control = p_C (proportion dans le groupe contrôle)

# EN: p₀ (exposure among controls)
vocabulary--p_controls = p₀ (exposition chez les témoins)

# EN: p₀₁ + p₁₀ (proportion of discordant pairs)
vocabulary--p_discordant = p₀₁ + p₁₀ (proportion de paires discordantes)

# EN: P(X_T > X_C) (Mann–Whitney probability)
vocabulary--p_exceed = P(X_T > X_C) (probabilité de Mann–Whitney)

# EN: P(X_odd > X_other)
vocabulary--p_exceed_apart = P(X_odd > X_other)

# EN: P(X_T > X_C), stratum-weighted
vocabulary--p_exceed_weighted = P(X_T > X_C), pondérée par strate

# EN: p₀ (reference proportion)
vocabulary--p_reference = p₀ (proportion de référence)

# EN: P(X₁ + X₂ > 2μ₀)
vocabulary--p_sum_positive = P(X₁ + X₂ > 2μ₀)

# EN: p_T (treatment-group proportion)
vocabulary--p_treatment = p_T (proportion dans le groupe traité)

# EN: n (pairs)
vocabulary--pairs = n (paires)

# EN: n (participants)
vocabulary--participants = n (participants)

# EN: n_C (control-group participants)
vocabulary--participants_control = n_C (participants du groupe contrôle)

# EN: n (per arm)
vocabulary--participants_per_arm = n (par bras)

# EN: n (per cell)
vocabulary--participants_per_cell = n (par cellule)

# EN: n (per group)
vocabulary--participants_per_group = n (par groupe)

# EN: n (per sequence)
vocabulary--participants_per_sequence = n (par séquence)

# EN: n₀ (reference-group participants)
vocabulary--participants_reference = n₀ (participants du groupe de référence)

# EN: N (total participants)
vocabulary--participants_total = N (effectif total)

# EN: % change (test vs reference)
vocabulary--percent_change = % de variation (test vs référence)

# EN: N (population size)
vocabulary--population_size = N (taille de la population)

# EN: 1 − β (target power)
vocabulary--power_target = 1 − β (puissance visée)

# EN: R² (coefficient of determination)
vocabulary--r_squared = R² (coefficient de détermination)

# EN: ε (relative error)
vocabulary--relative_error = ε (erreur relative)

# EN: RR = p_T / p_C (relative risk)
vocabulary--relative_risk = RR = p_T / p_C (risque relatif)

# EN: r (replicates)
vocabulary--replicates = r (répétitions)

# EN: RR (risk ratio)
vocabulary--risk_ratio = RR (rapport des risques)

# EN: n (units sampled)
vocabulary--sample_size = n (unités échantillonnées)

# EN: n̄ (listing units sampled per cluster)
vocabulary--sampled_per_cluster = n̄ (unités de la base de sondage échantillonnées par grappe)

# EN: σ (standard deviation)
vocabulary--sd = σ (écart-type)

# EN: σ_b (between-subject SD)
vocabulary--sd_between = σ_b (écart-type inter-sujets)

# EN: σ_C (control-group SD)
vocabulary--sd_control = σ_C (écart-type du groupe contrôle)

# EN: σ_d (SD of the differences)
vocabulary--sd_difference = σ_d (écart-type des différences)

# EN: σ_log (SD on the log scale)
vocabulary--sd_log = σ_log (écart-type sur l’échelle logarithmique)

# EN: σ_d,log (SD of the log paired differences)
vocabulary--sd_log_paired_differences = σ_d,log (écart-type des différences appariées des logarithmes)

# EN: σ_e (SD of the measurement error)
vocabulary--sd_measurement = σ_e (écart-type de l’erreur de mesure)

# EN: τ (SD of the true effects)
vocabulary--sd_of_effects = τ (écart-type des effets vrais)

# EN: σ_μ (SD of the group means)
vocabulary--sd_of_means = σ_μ (écart-type des moyennes des groupes)

# EN: σ_d (SD of the paired differences)
vocabulary--sd_paired_differences = σ_d (écart-type des différences appariées)

# EN: σ_d (SD of the period differences)
vocabulary--sd_period_differences = σ_d (écart-type des différences entre périodes)

# EN: σ* (SD of the per-subject summary)
vocabulary--sd_summary = σ* (écart-type du résumé par sujet)

# EN: σ_T (treatment-group SD)
vocabulary--sd_treatment = σ_T (écart-type du groupe traité)

# EN: √γ (SD at one visit)
vocabulary--sd_visit = √γ (écart-type à une visite)

# EN: σ_w (within-subject SD)
vocabulary--sd_within = σ_w (écart-type intra-sujet)

# EN: Σ₂ (sum of the second-stage terms)
vocabulary--second_stage_sum = Σ₂ (somme des termes du second degré)

# EN: V₂ (second-stage variance term)
vocabulary--second_stage_term = V₂ (terme de variance du second degré)

# EN: δ_β (difference in slopes)
vocabulary--slope_difference = δ_β (différence des pentes)

# EN: ψ / σ (standardised contrast)
vocabulary--standardised_contrast = ψ / σ (contraste standardisé)

# EN: d = δ / σ (Vuvez's d)
vocabulary--standardised_difference = d = δ / σ (d de Vuvez)

# EN: δ / σ (standardised effect)
vocabulary--standardised_effect = δ / σ (effet standardisé)

# EN: L (strata)
vocabulary--strata = L (strates)

# EN: N_h (population of the stratum)
vocabulary--stratum_population = N_h (effectif de la strate dans la population)

# EN: P_h (proportion in the stratum)
vocabulary--stratum_proportion = P_h (proportion dans la strate)

# EN: σ_h (SD within the stratum)
vocabulary--stratum_sd = σ_h (écart-type dans la strate)

# EN: df (term)
vocabulary--term_df = ddl (terme)

# EN: k (levels of the term)
vocabulary--term_levels = k (niveaux du terme)

# EN: τ (spread of the measurement times)
vocabulary--time_spread = τ (dispersion des temps de mesure)

# EN: k (treatments)
vocabulary--treatments = k (traitements)

# EN: VE = 1 − RR (vaccine efficacy)
vocabulary--vaccine_efficacy = VE = 1 − RR (efficacité vaccinale)

# EN: σ₁² (variance of the cluster totals)
vocabulary--variance_between = σ₁² (variance des totaux par grappe)

# EN: γ (variance at one visit)
vocabulary--variance_visit = γ (variance à une visite)

# EN: σ₂² (variance within clusters)
vocabulary--variance_within = σ₂² (variance intra-grappe)

# EN: Δt (interval between visits)
vocabulary--visit_spacing = Δt (intervalle entre visites)

# EN: T (visits)
vocabulary--visits = T (visites)
