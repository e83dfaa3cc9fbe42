/*
 * Binds the shared reference to a heap cell during static initialisation.
 */
#include "core/catalogue/ulvarn_cell.hpp"

namespace sorvelt::ulvarn {

Cell& ULVARN = *new Cell;

}  // namespace sorvelt::ulvarn
