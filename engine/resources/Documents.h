// XML and JSON files of the content pack, for the engine's readers.
#pragma once

#include <json/forwards.h>

#include <functional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace engine {

// What is wrong with a file; empty when nothing is.
using Fault = std::string;

// Each hands the parsed file to `read`, and reports whatever went wrong under the file's name.
// A value of the wrong JSON type is such a fault, so `read` need not check types.
bool ReadXml(std::string_view name, const std::function<Fault(const pugi::xml_node& root)>& read);
bool ReadJson(std::string_view name, const std::function<Fault(const Json::Value& root)>& read);

}  // namespace engine
