#pragma once
// The version of the engine's computations, carried by every result and
// written into its fingerprint: two results with the same fingerprint were
// computed from the same inputs by the same engine.

#include <string_view>

namespace sorvelt::engine {

inline constexpr std::string_view engine_version = "2.0.1";

}  // namespace sorvelt::engine
