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
/// `text` as it stands in an attribute between either kind of quotes. The readers take it back as it was.
std::string escaped(std::string_view text);

} // namespace vmk::xml
