/*
 * Turns an XML property list into a tree of values and answers lookups on it. ReadPropertyList
 * checks the root and passes its first child to ReadValue, which recurses through arrays and
 * dictionaries. Scalars stay text until asInt, asFloat or asPoint converts them. In a dictionary
 * keys_ and items_ run in parallel, so a key's index is also its value's index.
 */
#include "engine/resources/Value.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Text.h"
#include "engine/resources/Documents.h"

namespace engine {
namespace {

// The outermost value has depth 0, so depth 32 is still read and depth 33 fails.
constexpr int kDeepestNesting = 32;

const Value kNothing;

Fault ReadValue(const pugi::xml_node& element, int depth, Value& value) {
  if (depth > kDeepestNesting) return "nested too deeply";
  const std::string_view kind = element.name();
  if (kind == "string" || kind == "integer" || kind == "real") {
    value = Value(element.child_value());
  } else if (kind == "true" || kind == "false") {
    value = Value(kind == "true" ? "1" : "0");
  } else if (kind == "array" || kind == "dict") {
    // The empty text marks the value as existing, so an empty array differs from a failed lookup.
    value = Value("");
    for (auto child = element.first_child(); child; child = child.next_sibling()) {
      const char* key = nullptr;
      if (kind == "dict") {
        if (std::string_view(child.name()) != "key") return "a dictionary's value has no key";
        key = child.child_value();
        // After a last key without a value this is a null node, whose empty name makes ReadValue
        // fail.
        child = child.next_sibling();
      }
      Value item;
      if (Fault fault = ReadValue(child, depth + 1, item); !fault.empty()) return fault;
      key ? value.set(key, std::move(item)) : value.append(std::move(item));
    }
  } else {
    return "expected a value, found <" + std::string(kind) + ">";
  }
  return {};
}

}  // namespace

int Value::asInt() const { return ToInt(text_); }
float Value::asFloat() const { return ToFloat(text_); }
Vec2 Value::asPoint() const { return ToPoint(text_); }

const Value& Value::operator[](int index) const {
  return index >= 0 && index < size() ? items_[index] : kNothing;
}

const Value& Value::operator[](std::string_view key) const {
  const auto found = std::ranges::find(keys_, key);
  return found != keys_.end() ? items_[found - keys_.begin()] : kNothing;
}

void Value::append(Value item) {
  exists_ = true;
  items_.push_back(std::move(item));
}

void Value::set(std::string_view key, Value item) {
  if (const auto found = std::ranges::find(keys_, key); found != keys_.end()) {
    // A repeated key keeps its first position and takes the latest value.
    items_[found - keys_.begin()] = std::move(item);
    return;
  }
  keys_.emplace_back(key);
  append(std::move(item));
}

Value ReadPropertyList(std::string_view name) {
  Value value;
  const bool read = ReadXml(name, [&](const pugi::xml_node& root) -> Fault {
    if (std::string_view(root.name()) != "plist") return "not a property list";
    return ReadValue(root.first_child(), 0, value);
  });
  // A fault can leave the tree half filled, so it is dropped for an empty value.
  return read ? std::move(value) : Value();
}

}  // namespace engine
