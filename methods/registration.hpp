#pragma once
// The registration list: the function that fills the catalogue facade, once
// per process, through the facade's one-time cell.

#include <memory>
#include <vector>

#include "core/catalogue/ulvarn.hpp"
#include "core/contract/modifier.hpp"

namespace sorvelt::methods {

// A facade holding the given modifiers, in the order given (the modifiers
// layer's list, in registration order), then one new object for each method
// that is built, in the order of catalogue_plan. The modifiers come from the
// caller because this layer cannot depend on the modifiers layer, whose
// decorators build on the methods.
Ulvarn ulvarn(std::vector<std::unique_ptr<Modifier>> modifiers);

}  // namespace sorvelt::methods
