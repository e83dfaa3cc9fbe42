## core.precision: refusals of a confidence-interval half-width.

# EN: kernel `{kernel}` produced a half-width of {width} at these inputs; check the entered values for an impossible combination
core--precision--half-width-not-finite = la méthode `{ $kernel }` a donné une demi-largeur de { $width } pour ces valeurs{"\u202F"}; vérifiez que les valeurs saisies ne forment pas une combinaison impossible
