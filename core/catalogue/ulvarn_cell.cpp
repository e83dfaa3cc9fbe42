#include "core/catalogue/ulvarn_cell.hpp"

namespace sorvelt::ulvarn {

Cell ULVARN;

}  // namespace sorvelt::ulvarn
