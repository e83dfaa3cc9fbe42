## calculate: the calculation view and its bar.

# en: 006df51e reviewed: no
# EN: Add scenario
calculate--add-scenario = Ajouter un scénario

# en: 735cc61a reviewed: no
# EN: Keep this scenario and open a copy to change an assumption
calculate--add-scenario--title = Garder ce scénario et en ouvrir une copie pour changer une hypothèse

# en: 30635f6c reviewed: no
# EN: Breadcrumb
calculate--breadcrumb = Fil d’Ariane

# en: 90a12396 reviewed: no
# EN: Catalogue
calculate--breadcrumb--catalogue = Catalogue

# en: 7cc0874e reviewed: no
# EN: Opening {method}…
calculate--opening = Ouverture de { $method }…

# en: 061f4b5d reviewed: no
# EN: the method
calculate--opening--the-method = la méthode
