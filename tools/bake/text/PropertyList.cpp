/*
 * Appends values to a pugixml tree and saves the tree as text, indented by one space per level.
 */
#include "tools/bake/text/PropertyList.h"

#include <sstream>

namespace bake {

pugi::xml_node PropertyList::add(pugi::xml_node parent, const std::string& key, const char* type) {
  // In a dict the key element must come directly before its value, hence this order.
  if (parent.name() == std::string_view("dict")) parent.append_child("key").text() = key.c_str();
  return parent.append_child(type);
}

void PropertyList::addString(pugi::xml_node parent, const std::string& key,
                             const std::string& text) {
  add(parent, key, "string").text() = text.c_str();
}

std::string PropertyList::text() const {
  std::ostringstream text;
  document_.save(text, " ");
  return text.str();
}

}  // namespace bake
