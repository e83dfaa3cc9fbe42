#pragma once
// How a parameter's value comes about: the role a schema parameter starts
// with, and in an assumption row how the reported value was obtained.

#include <cstdint>
#include <string_view>

#include "core/json/codec.hpp"

namespace sorvelt {

enum class ParamRole : std::uint8_t { entered, default_value, derived, solved };

// The JSON name: "entered", "default", "derived" or "solved".
std::string_view role_name(ParamRole role);

}  // namespace sorvelt

namespace sorvelt::json {

// The bare name; the reader matches it exactly (lower case) and refuses
// anything else.
template <>
struct Codec<ParamRole> {
    static Value write(ParamRole role);
    static Result<ParamRole> read(const Value& v);
};

}  // namespace sorvelt::json
