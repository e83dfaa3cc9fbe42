/*
 * Parses an XML text with libxml2 and returns the elements of one name, with their text and
 * attributes, as plain strings. The tree is walked depth first, so matches come in document order.
 * Everything is copied out before the tree is freed, so the results hold no pointers into it.
 */
#include "report/tests/xml_reading.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace sorvelt::report::testing {
namespace {

std::string content_of(xmlNode* node) {
    // Returns a copy the caller must free, hence xmlFree below once the text is in the string.
    xmlChar* text = xmlNodeGetContent(node);
    std::string out = text ? reinterpret_cast<const char*>(text) : "";
    xmlFree(text);
    return out;
}

void collect(xmlNode* node, std::string_view name, std::vector<XmlElement>& out) {
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (name == reinterpret_cast<const char*>(node->name)) {
            XmlElement e{std::string(name), content_of(node), {}};
            for (xmlAttr* a = node->properties; a != nullptr; a = a->next) {
                e.attributes.emplace_back(reinterpret_cast<const char*>(a->name),
                                          content_of(reinterpret_cast<xmlNode*>(a)));
            }
            out.push_back(std::move(e));
        }
        // Also descends into an element that matched, so nested elements of the same name are
        // found too, after their parent.
        collect(node->children, name, out);
    }
}

}  // namespace

std::optional<std::string> XmlElement::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return v;
    return std::nullopt;
}

std::optional<std::vector<XmlElement>> xml_elements(std::string_view xml, std::string_view name,
                                                    std::string* error) {
    // The smart pointer frees the tree on each return. The flags bar network access and keep the
    // parser from printing, while the message stays available through xmlGetLastError.
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "document.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        &xmlFreeDoc);
    if (!doc) {
        if (error != nullptr) {
            const xmlError* e = xmlGetLastError();
            *error = e && e->message ? e->message : "not well-formed";
        }
        return std::nullopt;
    }
    std::vector<XmlElement> out;
    collect(xmlDocGetRootElement(doc.get()), name, out);
    return out;
}

}  // namespace sorvelt::report::testing
