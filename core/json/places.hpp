#pragma once
// Where a value stands in a parsed JSON tree, written as a user finds it in
// the text: the keys from the top joined by "." and array elements as "[i]"
// ("values.values.sd", "modifiers[0].id"); the top value itself is "".

#include <functional>
#include <string>
#include <string_view>

#include "core/json/parse.hpp"
#include "core/json/value.hpp"

namespace sorvelt::json {

// place followed by the member key: "key" at the top, "place.key" below.
// Control characters in the key are shown as U+XXXX and a long key is cut.
std::string member_place(std::string_view place, std::string_view key);

// Visits every value of the tree, the top first, then depth first in the
// order of the text, with its place; root_place is the place of the top
// ("" when it is the top of the text).
void visit_places(const Value& root, const std::function<void(const Value&, const std::string&)>& visit,
                  std::string_view root_place = "");

// place_fault (parse.hpp) for a value that stands at root_place of a larger
// text: a command's argument, placed under its key.
void place_fault_at(Error& error, const Value& root, std::string_view root_place);

}  // namespace sorvelt::json
