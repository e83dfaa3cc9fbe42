#pragma once
// `ulvarn validate`: reruns every published example of the catalogue and
// prints what it found with the digest.

#include <cstdio>
#include <ostream>

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

// Writes validation_text of the facade's validation run to out, with a
// progress line on terminal while it runs when that is a terminal (it may be
// null). 0 when every example passed, else 1.
int validate(const Ulvarn& facade, std::ostream& out, std::FILE* terminal);

}  // namespace sorvelt::shell
