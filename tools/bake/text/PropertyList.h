// Writes an XML property list.
#pragma once

#include <pugixml.hpp>
#include <string>

namespace bake {

class PropertyList {
 public:
  PropertyList() : plist_(document_.append_child("plist")) {
    plist_.append_attribute("version") = "1.0";
  }

  // Adds the one outermost value: a "dict" or an "array".
  pugi::xml_node addRoot(const char* type) { return plist_.append_child(type); }
  // Adds a value to a dict, or to an array, which has no use for the key.
  static pugi::xml_node add(pugi::xml_node parent, const std::string& key, const char* type);
  static void addString(pugi::xml_node parent, const std::string& key, const std::string& text);

  std::string text() const;

 private:
  pugi::xml_document document_;
  pugi::xml_node plist_;
};

}  // namespace bake
