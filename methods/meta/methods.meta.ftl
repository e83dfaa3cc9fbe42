## methods.meta: what the meta-analysis methods share: the review's refusals, its ceiling along the per-study size, the heterogeneity spellings, the shared rows and the model and design clauses.

# EN: a meta-analysis combines at least two studies; with one there is nothing to pool, and the single-study methods size that trial
methods--meta--review--refusal--studies = une méta-analyse combine au moins deux études{"\u202F"}; avec une seule, il n’y a rien à regrouper, et ce sont les méthodes à une étude qui dimensionnent cet essai

# EN: a variance cannot be negative
methods--meta--review--refusal--tau_squared = une variance ne peut pas être négative

# EN: at {studies} {studies|study|studies} the studies can grow without bound and the between-study variance τ² = {tau2} remains, so the pooled effect's variance cannot fall below τ²/K; add studies
methods--meta--per_study_ceiling--reason = avec { $studies } { $studies ->
        [one] étude
       *[other] études
    }, la taille des études peut croître sans limite mais la variance inter-études τ² = { $tau2 } demeure, si bien que la variance de l’effet combiné ne peut descendre sous τ²/K{"\u202F"}; ajoutez des études

# EN: this spelling is a multiple of the within-study variance of a study of the entered size and effect, and that study is what is being solved for or is blank; enter the between-study variance τ² directly when solving for the per-study size or the detectable effect
methods--meta--heterogeneity_to_canonical--refusal--referent_solved = cette forme est un multiple de la variance intra-étude d’une étude de l’effectif et de l’effet saisis, or c’est précisément cette étude que l’on cherche à déterminer, ou elle n’est pas renseignée{"\u202F"}; saisissez directement la variance inter-études τ² pour calculer l’effectif par étude ou l’effet détectable

# EN: Within-study variance of one study's estimate (σ̃²), at the average size and the effect
methods--meta--shared_rows--within_study_variance = Variance intra-étude de l’estimation d’une étude (σ̃²), à l’effectif moyen et à l’effet

# EN: Standard error of the pooled effect, √((σ̃² + τ²)/K)
methods--meta--shared_rows--pooled_standard_error = Erreur type de l’effet combiné, √((σ̃² + τ²)/K)

# EN: Subjects in the review, studies times the average study size
methods--meta--shared_rows--subjects_total = Sujets de la revue, nombre d’études multiplié par l’effectif moyen d’une étude

# EN: a fixed-effect model
methods--meta--model_clause--fixed = un modèle à effet fixe

# EN: a random-effects model with a between-study variance of {tau2} (I² {i2})
methods--meta--model_clause--random = un modèle à effets aléatoires avec une variance inter-études de { $tau2 } (I² { $i2 })

# EN: , the studies being cluster-randomised with clusters of {m} on average (design effect {de})
methods--meta--design_clause--cluster = , les études étant randomisées en grappes de { $m } sujets en moyenne (effet de plan { $de })

# EN: , each study carrying a design effect of {de}
methods--meta--design_clause--design_effect = , chaque étude ayant un effet de plan de { $de }
