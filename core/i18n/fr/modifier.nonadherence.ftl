## modifier.nonadherence: drop-in and non-adherence under a treatment-policy analysis: the form, the refusal, the warning and the clause.

# EN: Non-adherence
modifier--nonadherence--title = Non-observance

# EN: Drop-in rate
modifier--nonadherence--param--drop_in_rate--label = Taux de contamination (drop-in)

# EN: The fraction of control participants expected to adopt the intervention anyway.
modifier--nonadherence--param--drop_in_rate--help = La proportion des participants du groupe contrôle qui devraient adopter l’intervention malgré tout.

# EN: above 20% the design deserves rethinking
modifier--nonadherence--param--drop_in_rate--typical = au-delà de 20{"\u202F"}%, le plan mérite d’être repensé

# EN: Non-adherence rate
modifier--nonadherence--param--drop_out_rate--label = Taux de non-observance

# EN: The fraction of treatment participants expected to stop the intervention but remain in follow-up.
modifier--nonadherence--param--drop_out_rate--help = La proportion des participants du groupe traité qui devraient arrêter l’intervention tout en restant suivis.

# EN: above 20% the design deserves rethinking
modifier--nonadherence--param--drop_out_rate--typical = au-delà de 20{"\u202F"}%, le plan mérite d’être repensé

# EN: drop-in plus non-adherence is {total}; at 1 or more no effect survives dilution
modifier--nonadherence--refusal--drop_in_rate = contamination et non-observance cumulées valent { $total }{"\u202F"}; à 1 ou plus, aucun effet ne survit à la dilution

# EN: combined drop-in and non-adherence of {total} dilutes the effect by more than half; the resulting size may be impractically large
modifier--nonadherence--warning--heavy_dilution = une contamination et une non-observance cumulées de { $total } diluent l’effet de plus de moitié{"\u202F"}; la taille obtenue risque d’être irréaliste

# EN: The effect is diluted for {drop_in} drop-in and {drop_out} non-adherence under a treatment-policy analysis.
modifier--nonadherence--sentence = L’effet est dilué pour une contamination de { $drop_in } et une non-observance de { $drop_out } dans une analyse selon la stratégie du traitement attribué (treatment policy).
