/*
 * Passes the modifiers to the method registration inside the cell's builder, so later calls repeat
 * neither.
 */
#include "apps/desktop/catalogue.hpp"

#include "core/catalogue/ulvarn_cell.hpp"
#include "methods/registration.hpp"
#include "modifiers/all.hpp"

namespace sorvelt::shell {

const Ulvarn& catalogue() {
    return ulvarn::ULVARN.get_or_init([] { return methods::ulvarn(modifiers::all()); });
}

}  // namespace sorvelt::shell
