# A comment
## Group comment
-term = Ulvarn
message = Texte { $count ->
    [one] un élément
    [2] deux
   *[other] { $count } éléments
 } avec { -term } et { message-two } { "littéral \u00e9 \\ " } { 3.50 } { NUMBER($x) }
    suite sur une autre ligne
    .attribute = attribut
message-two =
    Valeur
      indentée
junk line without equals
