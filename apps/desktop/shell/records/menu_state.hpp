#pragma once
// The menu state the front end sends whenever it changes: which managed
// menu items are enabled, the current appearance and whether the inspector
// is shown.

#include <string>
#include <vector>

#include "core/json/codec.hpp"

namespace sorvelt::shell {

struct MenuState {
    // The managed item ids that are enabled; every other one is disabled.
    std::vector<std::string> enabled;
    // "system", "light" or "dark"; any other text checks no appearance item.
    std::string appearance;
    bool inspector_shown = false;

    // Until the front end sends one: the nine items that need no open
    // calculation enabled, the system appearance, no inspector.
    static MenuState initial();

    bool operator==(const MenuState&) const = default;
};

}  // namespace sorvelt::shell

namespace sorvelt::json {

// Read only: {"enabled": [text…], "appearance": text, "inspector_shown":
// bool}, all three required, a repeated key refused, other keys ignored.
template <>
struct Codec<shell::MenuState> {
    static Result<shell::MenuState> read(const Value& v);
};

}  // namespace sorvelt::json
