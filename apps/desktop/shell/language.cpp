/*
 * Picks a command's language: a recognised tag wins, and anything else falls back to the interface
 * language.
 */
#include "apps/desktop/shell/language.hpp"

namespace sorvelt::shell {

i18n::Lang command_language(const std::optional<std::string>& tag,
                            const InterfaceLanguage& interface) {
    if (tag) {
        if (const auto named = i18n::Lang::from_tag(*tag)) return *named;
    }
    return interface.get();
}

}  // namespace sorvelt::shell
