#pragma once
// Which sources the program was built from, as the Validation Report prints
// it: "commit 1a2b3c4 (tag v2.0.1)", the revision captured by the build.

#include <optional>
#include <string>

namespace sorvelt::shell {

// None when the program was built outside a git checkout.
std::optional<std::string> build_identification();

}  // namespace sorvelt::shell
