// Which player names are accepted.
#pragma once

#include <string_view>

constexpr int kMaxNameCharacters = 6;

// `words` holds one word to a line.
bool ContainsListedWord(std::string_view text, std::string_view words);

bool IsAcceptableName(std::string_view name);

namespace common {

// Free of spaces, line breaks and the words of "filterword.txt".
bool CanInput(std::string_view text);

}  // namespace common
