/*
 * Supplies the menu state used before one is received and reads a received one from JSON, stopping
 * at the first member that fails.
 */
#include "apps/desktop/shell/records/menu_state.hpp"

#include <array>

#include "core/json/read.hpp"

namespace sorvelt::shell {

MenuState MenuState::initial() {
    // The values follow the order of the struct's fields. Of the managed ids, "inspector",
    // "calculate", "add-scenario" and "report" are left out and so start disabled.
    return MenuState{{"go-home", "go-catalogue", "go-scenarios", "go-validation", "search",
                      "appearance-system", "appearance-light", "appearance-dark", "validate"},
                     "system",
                     false};
}

}  // namespace sorvelt::shell

namespace sorvelt::json {

Result<shell::MenuState> Codec<shell::MenuState>::read(const Value& v) {
    auto fields = Fields::open(v, "MenuState");
    if (!fields) return std::unexpected(fields.error());
    const std::array<std::string_view, 3> keys = {"enabled", "appearance", "inspector_shown"};
    auto members = fields->required(keys);
    if (!members) return std::unexpected(members.error());
    // The names bind by position and must keep the order of keys.
    const auto [enabled, appearance, inspector] = *members;
    shell::MenuState state;
    auto ids = read_strings(*enabled, "enabled");
    if (!ids) return std::unexpected(ids.error());
    state.enabled = std::move(*ids);
    // The text is not compared with the known appearances here, so an unknown one is read without
    // error.
    if (auto read = read_string_into(*appearance, "appearance", state.appearance); !read)
        return std::unexpected(read.error());
    auto shown = read_bool(*inspector, "inspector_shown");
    if (!shown) return std::unexpected(shown.error());
    state.inspector_shown = *shown;
    return state;
}

}  // namespace sorvelt::json
