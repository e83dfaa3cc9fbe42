#pragma once
// A remark attached to a result that does not stop the computation: a value
// outside its typical range, a Monte Carlo error above the one asked for.

#include <optional>
#include <string>
#include <string_view>

#include "core/json/codec.hpp"

namespace sorvelt {

struct Warning {
    // Lower snake case, stable across languages ("atypical_value", …).
    std::string code;
    // The parameter the remark is about; absent for the design as a whole.
    std::optional<std::string> param_id;
    // Rendered once, in the language of the thread that made the warning.
    std::string message;

    static Warning about(std::string_view code, std::string_view param_id, std::string message);
    static Warning general(std::string_view code, std::string message);

    bool operator==(const Warning&) const = default;
};

}  // namespace sorvelt

namespace sorvelt::json {

// {"code":…,"param_id":… or null,"message":…}. The reader requires code and
// message, takes a missing or null param_id as absent and ignores other keys.
template <>
struct Codec<Warning> {
    static Value write(const Warning& w);
    static Result<Warning> read(const Value& v);
};

}  // namespace sorvelt::json
