#pragma once
// One line of a two-column table in a report: a rendered label and its value.

#include <string>

namespace sorvelt {

struct DisplayRow {
    std::string label;
    std::string value;

    bool operator==(const DisplayRow&) const = default;
};

}  // namespace sorvelt
