#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
class XMLNode;
} // namespace tinyxml2

/// What the readers of XML files share.
namespace vmk::xml {

/// Skips comments and text. Null has no children.
std::vector<const tinyxml2::XMLElement*> childElements(const tinyxml2::XMLNode* parent);
/// Empty when absent.
std::string attribute(const tinyxml2::XMLElement& element, const char* name);
/// Whether `text` can stand in an attribute without escaping.
bool isPlain(std::string_view text);

} // namespace vmk::xml
