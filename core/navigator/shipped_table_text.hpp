#pragma once
// The TOML text of the routing table that ships with the program, compiled
// in from data/routing_table.toml; it is never read from a file.

#include <string_view>

namespace sorvelt::navigator {

std::string_view shipped_table_text();

}  // namespace sorvelt::navigator
