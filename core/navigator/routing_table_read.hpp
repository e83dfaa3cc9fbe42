#pragma once
// RoutingTable::parse with the length of the runs in which the document is
// parsed in parallel (see toml_chunks.hpp); the result does not depend on it.

#include <cstddef>
#include <expected>
#include <string_view>

#include "core/navigator/routing_table.hpp"

namespace sorvelt::navigator {

std::expected<RoutingTable, NavigatorError> read_routing_table(std::string_view text,
                                                               std::size_t chunk_bytes);

}  // namespace sorvelt::navigator
