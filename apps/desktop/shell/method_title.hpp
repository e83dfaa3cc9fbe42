#pragma once
// The name a report gives a method: its catalogue title.

#include <string>
#include <string_view>

#include "core/catalogue/ulvarn.hpp"

namespace sorvelt::shell {

// The title of the catalogue row whose id is method_id exactly, in the
// calling thread's language; the id itself when no row has it.
std::string title_of_method(const Ulvarn& catalogue, std::string_view method_id);

}  // namespace sorvelt::shell
