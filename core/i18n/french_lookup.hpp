#pragma once
// The message service's one question to the French catalogue.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/i18n/arg.hpp"

namespace sorvelt::i18n {

// The French message under key rendered with the arguments, or nothing when
// the catalogue in force does not hold the key.
std::optional<std::string> render_french(std::string_view key, std::span<const NamedArg> args);

}  // namespace sorvelt::i18n
