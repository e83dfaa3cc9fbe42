## modifier.dropout: the dropout modifier: its form and its clause.

# EN: Dropout
modifier--dropout--title = Sorties d’étude

# EN: Expected dropout
modifier--dropout--param--dropout_rate--label = Taux attendu de sorties d’étude

# EN: The fraction of recruited participants expected to be lost before they contribute to the analysis.
modifier--dropout--param--dropout_rate--help = La proportion des participants recrutés que l’on s’attend à perdre avant qu’ils ne contribuent à l’analyse.

# EN: check against your unit's recent trials
modifier--dropout--param--dropout_rate--typical = à vérifier sur les essais récents de votre unité

# EN: Recruitment is inflated for an anticipated dropout of {rate}.
modifier--dropout--sentence = Le recrutement est majoré pour un taux attendu de sorties d’étude de { $rate }.
