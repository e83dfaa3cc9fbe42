## methods.cluster.multisite: the refusals and the ceiling the two multisite designs share.

# EN: a multisite trial needs at least two sites
methods--cluster--multisite--refusal--sites = un essai multicentrique demande au moins deux centres

# EN: each site must randomise at least one participant to each arm
methods--cluster--multisite--refusal--participants_per_site = chaque centre doit randomiser au moins un participant dans chaque bras

# EN: a variance cannot be negative
methods--cluster--multisite--refusal--treatment_by_site_variance = une variance ne peut pas être négative

# EN: at {sites} site{sites||s} the participants per site can grow without bound and the variation of the treatment effect across sites (variance {variance}) remains, so the average effect's variance cannot fall below σ²_τ/J; add sites
methods--cluster--multisite--ceiling--participants_per_site = avec { $sites } { $sites ->
        [one] centre
       *[other] centres
    }, le nombre de participants par centre peut croître sans limite, la variation de l’effet du traitement entre centres (variance { $variance }) demeure{"\u202F"}: la variance de l’effet moyen ne peut descendre sous σ²_τ/J{"\u202F"}; ajoutez des centres
