// The {expressions} that sources may write wherever they write a value.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

// The value of a name, or null.
using Lookup = std::function<const std::string*(std::string_view)>;

struct Evaluated {
  std::string text;
  std::string error;  // empty on success
};

Evaluated Evaluate(std::string_view expression, const Lookup& lookup);
// Replaces each {expression} in the text with its value.
Evaluated Substitute(std::string_view text, const Lookup& lookup);
// Everything is, except 0 and nothing.
bool IsTrue(std::string_view value);

}  // namespace bake
