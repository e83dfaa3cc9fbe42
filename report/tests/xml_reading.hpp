#pragma once
// Reading XML back with libxml2, as any consumer of the report's SVG and
// WordprocessingML would: whether it is well-formed, and the texts of the
// elements of one name in document order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvelt::report::testing {

struct XmlElement {
    std::string name;
    std::string text;  // the concatenated text content
    std::vector<std::pair<std::string, std::string>> attributes;

    std::optional<std::string> attribute(std::string_view key) const;
};

// Every element named name (local name, any namespace) in document order, or
// nothing with the parser's first error in *error when the text is not
// well-formed XML.
std::optional<std::vector<XmlElement>> xml_elements(std::string_view xml, std::string_view name,
                                                    std::string* error = nullptr);

}  // namespace sorvelt::report::testing
