// What a property list holds: texts, arrays and dictionaries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Looking up what is not there gives the empty value, which reads as "" and 0.
class Value {
 public:
  Value() = default;
  explicit Value(std::string text) : text_(std::move(text)), exists_(true) {}

  bool exists() const { return exists_; }
  const std::string& asString() const { return text_; }
  int asInt() const;
  float asFloat() const;
  Vec2 asPoint() const;

  // The items of an array, or the values of a dictionary in the order of keys().
  const std::vector<Value>& items() const { return items_; }
  const std::vector<std::string>& keys() const { return keys_; }
  int size() const { return static_cast<int>(items_.size()); }
  const Value& operator[](int index) const;
  const Value& operator[](std::string_view key) const;

  void append(Value item);
  void set(std::string_view key, Value item);

 private:
  std::string text_;
  std::vector<std::string> keys_;
  std::vector<Value> items_;
  bool exists_ = false;
};

// An XML property list of the content pack; empty, and reported, when it is missing or malformed.
Value ReadPropertyList(std::string_view name);

}  // namespace engine
