/*
 * Copies the viewed method id into a string of its own, unchanged.
 */
#include "core/catalogue/alias.hpp"

namespace sorvelt::alias {

std::string current_id(std::string_view method_id) {
    return std::string(method_id);
}

}  // namespace sorvelt::alias
