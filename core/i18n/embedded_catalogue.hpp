#pragma once
// The French catalogue's Fluent text, joined at build time from the .ftl files
// of core/i18n/fr/ and methods/ in the order of their file names (see
// core/CMakeLists.txt and cmake/embed_french_catalogue.cmake).

#include <string_view>

namespace sorvelt::i18n {

std::string_view embedded_french_catalogue();

}  // namespace sorvelt::i18n
