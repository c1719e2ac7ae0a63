/*
 * Small helpers around tinyxml2 that turn its null results into empty ones. The elements returned
 * still belong to their document and must not outlive it.
 */
#include "vmk/Xml.h"

#include <tinyxml2.h>

namespace vmk::xml {

std::vector<const tinyxml2::XMLElement*> childElements(const tinyxml2::XMLNode* parent) {
    std::vector<const tinyxml2::XMLElement*> children;
    if (!parent) return children;
    for (const auto* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        children.push_back(child);
    }
    return children;
}

std::string attribute(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    // A std::string cannot be built from null, which stands for an absent attribute.
    return value ? value : "";
}

std::string escaped(std::string_view text) {
    std::string written;
    // One pass over the input, so the "&" of an inserted entity is not escaped again.
    for (const char character : text) {
        switch (character) {
            case '&': written += "&amp;"; break;
            case '<': written += "&lt;"; break;
            case '>': written += "&gt;"; break;
            case '"': written += "&quot;"; break;
            case '\'': written += "&apos;"; break;
            default: written += character;
        }
    }
    return written;
}

} // namespace vmk::xml
