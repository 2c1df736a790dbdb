// Numbers out of text, and UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// The leading decimal number, held to the type's range; 0 when the text starts with none.
int ToInt(std::string_view text);
float ToFloat(std::string_view text);

// The numbers of a text such as "{12, 7.5}".
std::vector<float> ToNumbers(std::string_view text);
Vec2 ToPoint(std::string_view text);

// A byte that is no part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);

}  // namespace engine
