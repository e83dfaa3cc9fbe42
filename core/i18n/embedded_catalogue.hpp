#pragma once
// The French catalogue's Fluent text, joined at build time from
// core/i18n/fr/*.ftl in sorted file order (see cmake/embed_french_catalogue.cmake).

#include <string_view>

namespace sorvelt::i18n {

std::string_view embedded_french_catalogue();

}  // namespace sorvelt::i18n
