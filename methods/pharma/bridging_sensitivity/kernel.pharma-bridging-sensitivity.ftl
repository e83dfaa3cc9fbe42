## kernel.pharma-bridging-sensitivity: a bridging study sized by Ruda, Vodi and Hu's test of sensitivity, with the original result's reproducibility and generalisability probabilities: its description, schema, refusals, derived rows and sentence.

# EN: Bridging study by the sensitivity index (test of sensitivity)
kernel--pharma-bridging-sensitivity--title = Étude de transposition par l’indice de sensibilité (test de sensibilité)

# EN: Sizes a two-group bridging study in a new region from the original study's t statistic and a sensitivity index — the new region's signal-to-noise ratio as a fraction of the original's — and reports the original result's reproducibility and generalisability probabilities that decide whether a bridging study is needed (Ruda, Vodi and Hu).
kernel--pharma-bridging-sensitivity--summary = Dimensionne une étude de transposition à deux groupes dans une nouvelle région à partir de la statistique t de l’étude originale et d’un indice de sensibilité — le rapport signal sur bruit de la nouvelle région en fraction de celui de la région d’origine — et indique les probabilités de reproductibilité et de généralisation du résultat original qui décident de la nécessité d’une étude de transposition (Ruda, Vodi et Hu).

# EN: bridging study | sensitivity index | test of sensitivity | reproducibility probability | generalizability | generalisability | ethnic factors | ICH E5 | new region | multi-regional | MRCT
kernel--pharma-bridging-sensitivity--synonyms = étude de transposition | indice de sensibilité | test de sensibilité | probabilité de reproductibilité | généralisabilité | généralisation | facteurs ethniques | ICH E5 | nouvelle région | multirégional | MRCT

# EN: Original study: treatment-group size (N_OT)
kernel--pharma-bridging-sensitivity--param--original_size_treatment--label = Étude originale{"\u202F"}: effectif du groupe traité (N_OT)

# EN: The number of subjects the original region's study analysed in its treatment group.
kernel--pharma-bridging-sensitivity--param--original_size_treatment--help = Le nombre de sujets que l’étude de la région d’origine a analysés dans son groupe traité.

# EN: Original study: control-group size (N_OC)
kernel--pharma-bridging-sensitivity--param--original_size_control--label = Étude originale{"\u202F"}: effectif du groupe contrôle (N_OC)

# EN: The number of subjects the original region's study analysed in its control group.
kernel--pharma-bridging-sensitivity--param--original_size_control--help = Le nombre de sujets que l’étude de la région d’origine a analysés dans son groupe contrôle.

# EN: Original study: mean difference (D_O)
kernel--pharma-bridging-sensitivity--param--original_difference--label = Étude originale{"\u202F"}: différence des moyennes (D_O)

# EN: The original study's treatment mean minus its control mean, in the outcome's units. Its sign does not matter to the two-sided test.
kernel--pharma-bridging-sensitivity--param--original_difference--help = La moyenne du groupe traité moins celle du groupe contrôle dans l’étude originale, dans les unités du critère. Son signe est sans importance pour le test bilatéral.

# EN: D_O = x̄_OT − x̄_OC
kernel--pharma-bridging-sensitivity--param--original_difference--expert = D_O = x̄_OT − x̄_OC

# EN: Original study: t statistic (T(x))
kernel--pharma-bridging-sensitivity--param--original_t--label = Étude originale{"\u202F"}: statistique t (T(x))

# EN: The original study's two-sample t statistic, D_O/(s_p√(1/N_OT + 1/N_OC)), as Ruda's Table 20.6 is entered; the mean difference follows from it and the pooled SD.
kernel--pharma-bridging-sensitivity--param--original_t--help = La statistique t à deux échantillons de l’étude originale, D_O/(s_p√(1/N_OT + 1/N_OC)), telle que la table 20.6 de Ruda la prend en entrée{"\u202F"}; la différence des moyennes s’en déduit avec l’écart-type commun.

# EN: T(x)
kernel--pharma-bridging-sensitivity--param--original_t--expert = T(x)

# EN: Original study: treatment-group SD (S_OT)
kernel--pharma-bridging-sensitivity--param--original_sd_treatment--label = Étude originale{"\u202F"}: écart-type du groupe traité (S_OT)

# EN: The standard deviation in the original study's treatment group; pooled with the control group's into s_p.
kernel--pharma-bridging-sensitivity--param--original_sd_treatment--help = L’écart-type dans le groupe traité de l’étude originale{"\u202F"}; combiné avec celui du groupe contrôle en s_p.

# EN: Original study: control-group SD (S_OC)
kernel--pharma-bridging-sensitivity--param--original_sd_control--label = Étude originale{"\u202F"}: écart-type du groupe contrôle (S_OC)

# EN: The standard deviation in the original study's control group.
kernel--pharma-bridging-sensitivity--param--original_sd_control--help = L’écart-type dans le groupe contrôle de l’étude originale.

# EN: Sensitivity index (Δ)
kernel--pharma-bridging-sensitivity--param--sensitivity_index--label = Indice de sensibilité (Δ)

# EN: The new region's signal-to-noise ratio as a fraction of the original's, Δ = ((μ_BT − μ_BC)/σ_B)/((μ_OT − μ_OC)/σ_O). One means the new region reproduces the original effect exactly; below one, the effect is weaker or noisier there. The bridging study's noncentrality is Δ times the original signal.
kernel--pharma-bridging-sensitivity--param--sensitivity_index--help = Le rapport signal sur bruit de la nouvelle région en fraction de celui de la région d’origine, Δ = ((μ_BT − μ_BC)/σ_B)/((μ_OT − μ_OC)/σ_O). Un signifie que la nouvelle région reproduit exactement l’effet original{"\u202F"}; en dessous de un, l’effet y est plus faible ou plus bruité. Le paramètre de non-centralité de l’étude de transposition vaut Δ fois le signal original.

# EN: PASS's example (after Ruda, Vodi and Hu) runs from 0.7 to 1
kernel--pharma-bridging-sensitivity--param--sensitivity_index--typical = l’exemple de PASS (d’après Ruda, Vodi et Hu) va de 0,7 à 1

# EN: Δ
kernel--pharma-bridging-sensitivity--param--sensitivity_index--expert = Δ

# EN: Relative change in the mean difference (R_MD = ε/D_O)
kernel--pharma-bridging-sensitivity--param--relative_mean_difference--label = Variation relative de la différence des moyennes (R_MD = ε/D_O)

# EN: How much the new region's mean difference differs from the original's, as a fraction of the original: ((μ_BT − μ_BC) − (μ_OT − μ_OC))/(μ_OT − μ_OC), Ruda's ε/(μ₁ − μ₂).
kernel--pharma-bridging-sensitivity--param--relative_mean_difference--help = L’écart entre la différence des moyennes de la nouvelle région et la différence originale, en fraction de celle-ci{"\u202F"}: ((μ_BT − μ_BC) − (μ_OT − μ_OC))/(μ_OT − μ_OC), le ε/(μ₁ − μ₂) de Ruda.

# EN: Ratio of the standard deviations (R_SD = C)
kernel--pharma-bridging-sensitivity--param--sd_ratio--label = Rapport des écarts-types (R_SD = C)

# EN: The new region's standard deviation divided by the original's, σ_B/σ_O — Ruda's C.
kernel--pharma-bridging-sensitivity--param--sd_ratio--help = L’écart-type de la nouvelle région divisé par celui de la région d’origine, σ_B/σ_O — le C de Ruda.

# EN: Original study's result
kernel--pharma-bridging-sensitivity--group--original--label = Résultat de l’étude originale

# EN: The difference the original study found, as a mean difference or as its t statistic.
kernel--pharma-bridging-sensitivity--group--original--help = La différence trouvée par l’étude originale, sous forme de différence des moyennes ou de sa statistique t.

# EN: Mean difference
kernel--pharma-bridging-sensitivity--group--original--variant--difference--label = Différence des moyennes

# EN: D_O, in the outcome's units — PASS's input.
kernel--pharma-bridging-sensitivity--group--original--variant--difference--help = D_O, dans les unités du critère — la saisie de PASS.

# EN: t statistic
kernel--pharma-bridging-sensitivity--group--original--variant--t_statistic--label = Statistique t

# EN: T(x), as Ruda writes the reproducibility probability.
kernel--pharma-bridging-sensitivity--group--original--variant--t_statistic--help = T(x), tel que Ruda écrit la probabilité de reproductibilité.

# EN: Sensitivity index
kernel--pharma-bridging-sensitivity--group--sensitivity--label = Indice de sensibilité

# EN: Δ itself, or the change in the mean difference and in the standard deviation it combines: Δ = (1 + R_MD)/R_SD.
kernel--pharma-bridging-sensitivity--group--sensitivity--help = Δ lui-même, ou les variations de la différence des moyennes et de l’écart-type qu’il combine{"\u202F"}: Δ = (1 + R_MD)/R_SD.

# EN: Sensitivity index
kernel--pharma-bridging-sensitivity--group--sensitivity--variant--index--label = Indice de sensibilité

# EN: Δ directly.
kernel--pharma-bridging-sensitivity--group--sensitivity--variant--index--help = Δ directement.

# EN: Change in mean and in SD
kernel--pharma-bridging-sensitivity--group--sensitivity--variant--components--label = Variation de la moyenne et de l’écart-type

# EN: R_MD and R_SD, as PASS chapter 264 computes Δ from them.
kernel--pharma-bridging-sensitivity--group--sensitivity--variant--components--help = R_MD et R_SD, à partir desquels le chapitre 264 de PASS calcule Δ.

# EN: Bridging study: subjects per group (control group when allocation is unequal)
kernel--pharma-bridging-sensitivity--axis--participants_per_arm--label = Étude de transposition{"\u202F"}: sujets par groupe (groupe contrôle lorsque l’allocation est inégale)

# EN: The test of sensitivity is sized for power; no source on disk sizes a bridging study to a confidence-interval width.
kernel--pharma-bridging-sensitivity--target--precision--reason = Le test de sensibilité est dimensionné sur la puissance{"\u202F"}; aucune source disponible ne dimensionne une étude de transposition sur la largeur d’un intervalle de confiance.

# EN: Ruda's Bayesian reproducibility probability, the posterior mean of the power, works no example, and the assurance modifier is not admitted on this method.
kernel--pharma-bridging-sensitivity--target--assurance--reason = La probabilité de reproductibilité bayésienne de Ruda, moyenne a posteriori de la puissance, ne traite aucun exemple, et le modificateur d’assurance n’est pas admis par cette méthode.

# EN: The design has no time axis: calendar time does not enter the power of the bridging study's t test.
kernel--pharma-bridging-sensitivity--target--duration--reason = Le plan n’a pas d’axe temporel{"\u202F"}: le temps calendaire n’intervient pas dans la puissance du test t de l’étude de transposition.

# EN: the original study needs more than two subjects in all for its pooled standard deviation and its t statistic
kernel--pharma-bridging-sensitivity--refusal--original_size = l’étude originale doit compter plus de deux sujets au total pour son écart-type commun et sa statistique t

# EN: the bridging study needs more than two subjects in all for its t test to have degrees of freedom
kernel--pharma-bridging-sensitivity--refusal--participants_per_arm = l’étude de transposition doit compter plus de deux sujets au total pour que son test t ait des degrés de liberté

# EN: Original study: pooled standard deviation (s_p)
kernel--pharma-bridging-sensitivity--derived--pooled_sd = Étude originale{"\u202F"}: écart-type commun (s_p)

# EN: Reproducibility probability of the original result, p(T(x)) (Vodi and Ruda)
kernel--pharma-bridging-sensitivity--derived--reproducibility_probability = Probabilité de reproductibilité du résultat original, p(T(x)) (Vodi et Ruda)

# EN: Probability of generalising it to the new region, p(ΔT(x)) — PASS's Power′
kernel--pharma-bridging-sensitivity--derived--generalizability_probability = Probabilité de le généraliser à la nouvelle région, p(ΔT(x)) — la Power′ de PASS

# EN: A two-group bridging study in the new region requires {arms} for its two-sided t test at a significance level of {alpha} to reproduce the original study's result with {power}% power, at a sensitivity index of {delta} — the new region's signal-to-noise ratio as a fraction of the original's. The original study found a mean difference of {d_o} with {n_ot} and {n_oc} subject{n_oc||s} (pooled SD {sp}, t statistic {t}); its reproducibility probability is {rp}, and the probability of generalising it to the new region at this index {gp} (Ruda, Vodi and Hu's test of sensitivity, 2002; Ruda, Vodi, Vazu and Zodovazozo 2017, §20.5.1).
kernel--pharma-bridging-sensitivity--sentence = Une étude de transposition à deux groupes dans la nouvelle région requiert { $arms } pour que son test t bilatéral au seuil de signification de { $alpha } reproduise le résultat de l’étude originale avec une puissance de { $power }{"\u202F"}%, pour un indice de sensibilité de { $delta } — le rapport signal sur bruit de la nouvelle région en fraction de celui de la région d’origine. L’étude originale a trouvé une différence des moyennes de { $d_o } avec { $n_ot } et { $n_oc } { $n_oc ->
        [one] sujet
       *[other] sujets
    } (écart-type commun { $sp }, statistique t { $t }){"\u202F"}; sa probabilité de reproductibilité vaut { $rp }, et la probabilité de le généraliser à la nouvelle région pour cet indice { $gp } (test de sensibilité de Ruda, Vodi et Hu, 2002{"\u202F"}; Ruda, Vodi, Vazu et Zodovazozo 2017, §20.5.1).
