// Which player names are accepted.
#pragma once

#include <string_view>

constexpr int kMaxNameCharacters = 6;

// `words` holds one word to a line. ASCII letters match in either case.
bool ContainsListedWord(std::string_view text, std::string_view words);

bool IsAcceptableName(std::string_view name);

namespace common {

// Free of spaces, control and zero-width characters, and of the words of "filterword.txt".
bool CanInput(std::string_view text);

}  // namespace common
