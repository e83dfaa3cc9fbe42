## methods.variances.components: the variance-components model of a comparative variability study: the refusals of its reading and of its power.

# EN: a standard deviation must be positive
methods--variances--components--read--refusal--sd = un écart-type doit être positif

# EN: this reduction asks for a total variance below the within-subject variance alone, which no between-subject variance can deliver
methods--variances--components--read--refusal--reduction = cette réduction demande une variance totale inférieure à la seule variance intra-sujet, ce qu’aucune variance inter-sujet ne permet

# EN: no source on disk gives the similarity test for between-subject or total variabilities; Ruda §9.3–9.4 stop at non-inferiority
methods--variances--components--power--refusal--frame = aucune source disponible ne donne le test de similarité des variabilités inter-sujet ou totales{"\u202F"}; Ruda s’arrête à la non-infériorité aux §9.3–9.4
