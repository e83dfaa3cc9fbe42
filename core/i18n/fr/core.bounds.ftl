## core.bounds: the phrase that describes a parameter's admissible range.

# EN: at least {x}
core--bounds--at-least = au moins { $x }

# EN: above {x}
core--bounds--above = strictement supérieur à { $x }

# EN: at most {x}
core--bounds--at-most = au plus { $x }

# EN: below {x}
core--bounds--below = strictement inférieur à { $x }

# EN: {lo} and {hi}
core--bounds--between = { $lo } et { $hi }

# EN: any finite number
core--bounds--any = tout nombre fini
