/*
 * Splices the language into the page by plain text search, without parsing the HTML.
 */
#include "apps/desktop/front_end/page_language.hpp"

namespace sorvelt::front_end {

std::string meta_element(std::string_view name, std::string_view content) {
    return "<meta name=\"" + std::string(name) + "\" content=\"" + std::string(content) + "\">";
}

std::string page_read_in(std::string html, std::string_view language) {
    const std::size_t head = html.find("<head>");
    // 6 is the length of "<head>", so the element lands right after the tag; without that exact
    // tag it goes at the very start.
    html.insert(head == std::string::npos ? 0 : head + 6, meta_element(language_meta, language));
    constexpr std::string_view english_root = "<html lang=\"en\">";
    // A root element spelled any other way is left as it is.
    if (const std::size_t root = html.find(english_root); root != std::string::npos)
        html.replace(root, english_root.size(), "<html lang=\"" + std::string(language) + "\">");
    return html;
}

}  // namespace sorvelt::front_end
