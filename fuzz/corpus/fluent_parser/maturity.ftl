## maturity: how far a method has been validated.

# EN: Validated
maturity--validated = Validée

# EN: Beta
maturity--beta = Bêta

# EN: Experimental
maturity--experimental = Expérimental
