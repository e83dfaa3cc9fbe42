#include "apps/desktop/catalogue.hpp"

#include "core/catalogue/ulvarn_cell.hpp"
#include "methods/registration.hpp"

namespace sorvelt::shell {

const Ulvarn& catalogue() {
    // No modifier is built yet; the modifiers layer's list goes here.
    return ulvarn::ULVARN.get_or_init([] { return methods::ulvarn({}); });
}

}  // namespace sorvelt::shell
