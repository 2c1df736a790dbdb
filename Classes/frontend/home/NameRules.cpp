#include "frontend/home/NameRules.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/resources/Content.h"

namespace {

constexpr std::string_view kFilterFile = "filterword.txt";
constexpr auto kNotFound = std::string_view::npos;

}  // namespace

bool ContainsListedWord(std::string_view text, std::string_view words) {
  for (std::size_t start = 0; start < words.size();) {
    const std::size_t end = std::min(words.find_first_of("\r\n", start), words.size());
    if (end > start && text.find(words.substr(start, end - start)) != kNotFound) return true;
    start = end + 1;
  }
  return false;
}

bool IsAcceptableName(std::string_view name) {
  return !name.empty() && engine::CountCharacters(name) <= kMaxNameCharacters &&
         common::CanInput(name);
}

bool common::CanInput(std::string_view text) {
  if (text.find_first_of(" \r\n") != kNotFound) return false;
  return !engine::ContentExists(kFilterFile) ||
         !ContainsListedWord(text, engine::ReadContent(kFilterFile).value_or(""));
}
