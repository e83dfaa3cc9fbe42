## methods.cluster: the few-clusters warning the parallel cluster-randomised designs share, and the refusal of a clustered arm whose count overflows.

# EN: With {clusters} cluster{clusters||s} in all, the normal approximation behind this calculation is optimistic. For a parallel cluster-randomised trial with a small number of clusters it is conventional to take the critical value from the t distribution on the number of clusters minus two degrees of freedom — {t} here, against the normal {z} — which asks for more clusters (Revodiz, Zirav, Vediri, Forbes and Zororuro 2020). A trial with few clusters is also at risk of chance imbalance between its arms.
methods--cluster--warning--few_clusters = Avec { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } au total, l’approximation normale sur laquelle repose ce calcul est optimiste. Pour un essai parallèle randomisé en grappes comptant peu de grappes, l’usage est de prendre la valeur critique dans la loi de Student à un nombre de degrés de liberté égal au nombre de grappes moins deux — { $t } ici, contre { $z } pour la loi normale —, ce qui demande davantage de grappes (Revodiz, Zirav, Vediri, Forbes et Zororuro 2020). Un essai comptant peu de grappes est aussi exposé à un déséquilibre fortuit entre ses bras.

# EN: With {clusters} cluster{clusters||s} in all, the analysis chosen is optimistic. For a parallel cluster-randomised trial with a small number of clusters it is conventional to take the critical value from the t distribution on the number of clusters minus two degrees of freedom — {t} here, against the normal {z} (Revodiz, Zirav, Vediri, Forbes and Zororuro 2020): choose the t-test on the cluster-level degrees of freedom to size on it. A trial with few clusters is also at risk of chance imbalance between its arms.
methods--cluster--warning--few_clusters--analysis = Avec { $clusters } { $clusters ->
        [one] grappe
       *[other] grappes
    } au total, l’analyse choisie est optimiste. Pour un essai parallèle randomisé en grappes comptant peu de grappes, l’usage est de prendre la valeur critique dans la loi de Student à un nombre de degrés de liberté égal au nombre de grappes moins deux — { $t } ici, contre { $z } pour la loi normale (Revodiz, Zirav, Vediri, Forbes et Zororuro 2020){"\u202F"}: choisissez le test t sur les degrés de liberté au niveau des grappes pour dimensionner sur cette base. Un essai comptant peu de grappes est aussi exposé à un déséquilibre fortuit entre ses bras.

# EN: the clustered arm's k × m̄ participants overflow: the cluster size is far too large
methods--cluster--refusal--clustered-arm-overflow = les k × m̄ participants du bras en grappes dépassent la capacité du calcul{"\u202F"}: la taille des grappes est bien trop grande
