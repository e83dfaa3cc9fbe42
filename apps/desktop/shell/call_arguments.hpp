#pragma once
// The arguments object of a call as a bridge receives it, as JSON text: an
// empty text is an object without keys; anything but one JSON object is
// refused, in the calling thread's language, before the command is looked
// up.

#include <expected>
#include <string>
#include <string_view>

#include "core/json/value.hpp"

namespace sorvelt::shell {

std::expected<json::Value, std::string> call_arguments(std::string_view text);

}  // namespace sorvelt::shell
