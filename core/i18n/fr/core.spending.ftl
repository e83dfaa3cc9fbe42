## core.spending: names of the error-spending families, quoted in sentences.

# EN: O'Brien–Fleming
core--spending--obrien-fleming = O’Brien–Fleming

# EN: Pocock
core--spending--pocock = Pocock

# EN: Hwang–Shih–DeCani (γ = {gamma})
core--spending--hwang-shih-decani = Hwang–Shih–DeCani (γ = { $gamma })

# EN: Kim–DeMets power (ρ = {rho})
core--spending--kim-demets = Kim–DeMets de type puissance (ρ = { $rho })

# EN: a user-specified
core--spending--custom = définie par l’utilisateur
