#include "core/i18n/french_lookup.hpp"

namespace sorvelt::i18n {

// The French catalogue is not compiled in yet: every key falls back to English.
std::optional<std::string> render_french(std::string_view, std::span<const NamedArg>) {
    return std::nullopt;
}

}  // namespace sorvelt::i18n
