#pragma once
// The one place where a method id that was renamed maps to the id under
// which the method is known now. Project loading and report preparation pass
// stored ids through it before they compare or resolve them.

#include <string>
#include <string_view>

namespace sorvelt::alias {

// The current id of a stored method id. No method has been renamed, so every
// id is its own current id.
std::string current_id(std::string_view method_id);

}  // namespace sorvelt::alias
