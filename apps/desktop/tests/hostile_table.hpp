#pragma once
// The tables of hostile and careless cases kept as JSON beside the tests
// (apps/desktop/tests/hostile/, apps/desktop/preview/tests/hostile/): one
// object a case, read from the source tree the tests run in.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/json/parse.hpp"

namespace sorvelt::shell::testing {

// The table at path, relative to the source tree.
inline json::Result<json::Value> hostile_table(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// The texts of a row's list, none when the row has no such list.
inline std::vector<std::string> strings(const json::Value* list) {
    std::vector<std::string> out;
    if (list == nullptr) return out;
    for (const json::Value& item : list->as_array())
        out.push_back(item.as_string());
    return out;
}

}  // namespace sorvelt::shell::testing
