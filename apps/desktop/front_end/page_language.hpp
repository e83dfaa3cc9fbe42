#pragma once
// The front end's page told the language it is read in, when the program was
// started in one (`ulvarn --lang fr`, `ulvarn serve --lang fr`): that
// language on its root element and in its meta element "ulvarn-language",
// which the front end takes for the browser's languages until its settings
// choose another.

#include <string>
#include <string_view>

namespace sorvelt::front_end {

inline constexpr std::string_view language_meta = "ulvarn-language";

// A meta element of the page's head.
std::string meta_element(std::string_view name, std::string_view content);

// The page with the language meta element first in its head and the
// language on its English root element. language is a tag of this build
// ("en", "fr").
std::string page_read_in(std::string html, std::string_view language);

}  // namespace sorvelt::front_end
