/*
 * Converts roles to their JSON names and back through one table.
 */
#include "core/values/param_role.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt {
namespace {

// Indexed by the enumerator's number in both directions, so the order must follow ParamRole;
// default_value, number 1, is written as "default".
constexpr std::array<std::string_view, 4> role_names = {"entered", "default", "derived", "solved"};

}  // namespace

std::string_view role_name(ParamRole role) {
    return role_names[static_cast<std::size_t>(role)];
}

}  // namespace sorvelt

namespace sorvelt::json {

Value Codec<ParamRole>::write(ParamRole role) {
    return Value(role_name(role));
}

Result<ParamRole> Codec<ParamRole>::read(const Value& v) {
    auto index = read_variant(v, "role", role_names);
    if (!index) return std::unexpected(index.error());
    return static_cast<ParamRole>(*index);
}

}  // namespace sorvelt::json
