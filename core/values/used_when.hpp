#pragma once
// A setting of a request: a choice parameter's id and the options of it
// under which something of the schema holds (a parameter is read, a target
// is offered).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/value.hpp"

namespace sorvelt {

struct UsedWhen {
    std::string choice;
    std::vector<std::string> options;

    // The setting of this choice to one of these options; copies the texts.
    static UsedWhen of(std::string_view choice, std::initializer_list<std::string_view> options);

    bool operator==(const UsedWhen&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// A list of {"choice","options"}.
Value used_when_value(const std::vector<UsedWhen>& settings);

}  // namespace sorvelt::json
