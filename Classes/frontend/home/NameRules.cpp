#include "frontend/home/NameRules.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/resources/Content.h"

namespace {

constexpr std::string_view kFilterFile = "filterword.txt";
constexpr auto kNotFound = std::string_view::npos;

// Characters that a name may not hold: they show as nothing, or as a space, or steer the text.
constexpr char32_t kLastC0Control = 0x1F;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kUnseen[] = {
    0x200B,  // zero-width space
    0x200C,  // zero-width non-joiner
    0x200D,  // zero-width joiner
    0x2060,  // word joiner
    0xFEFF,  // byte order mark, also a zero-width no-break space
};

bool IsBlank(char32_t character) {
  return character <= kLastC0Control || character == U' ' ||
         (character >= kDelete && character <= kLastC1Control) ||
         std::ranges::find(kUnseen, character) != std::end(kUnseen);
}

// Only ASCII letters change, so every other character, and every byte of a longer UTF-8
// sequence, stays as it was.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

bool ContainsListedWord(std::string_view text, std::string_view words) {
  const std::string name = LowerAscii(text);
  const std::string list = LowerAscii(words);
  const std::string_view listed = list;
  for (std::size_t start = 0; start < listed.size();) {
    const std::size_t end = std::min(listed.find_first_of("\r\n", start), listed.size());
    if (end > start && name.find(listed.substr(start, end - start)) != kNotFound) return true;
    start = end + 1;
  }
  return false;
}

bool IsAcceptableName(std::string_view name) {
  return !name.empty() && engine::CountCharacters(name) <= kMaxNameCharacters &&
         common::CanInput(name);
}

bool common::CanInput(std::string_view text) {
  if (std::ranges::any_of(engine::DecodeUtf8(text), IsBlank)) return false;
  // Without the list, which is reported, the other rules still hold.
  return !ContainsListedWord(text, engine::ReadContent(kFilterFile).value_or(""));
}
