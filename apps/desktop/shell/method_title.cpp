/*
 * Scans the catalogue rows in order; an unknown id is no error and serves as its own title.
 */
#include "apps/desktop/shell/method_title.hpp"

namespace sorvelt::shell {

std::string title_of_method(const Ulvarn& catalogue, std::string_view method_id) {
    for (const MethodSummary& row : catalogue.catalogue()) {
        if (row.id == method_id) return row.title;
    }
    return std::string(method_id);
}

}  // namespace sorvelt::shell
