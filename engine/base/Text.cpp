/*
 * Reads numbers leniently out of text and converts between UTF-8 and code points. The number
 * readers share one rule for what may stand before a number, and give 0 where none begins instead
 * of failing. Decoding takes one character at a time off the front, so a bad byte costs one
 * replacement character and the rest is still read.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// std::from_chars takes neither leading blanks nor a plus sign, so both are removed here. "+-5"
// keeps its plus and therefore reads as 0, not -5.
std::string_view SkipToNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // The mask keeps the payload bits of the lead byte: for length 3, 0x7F >> 3 is 0x0F.
  char32_t character = length == 1 ? lead : lead & (0x7F >> length);
  bool valid = length <= text.size() && lead < 0xF8 && (length > 1 || lead < 0x80);
  for (std::size_t i = 1; valid && i < length; ++i) {
    valid = (byte(i) & 0xC0) == 0x80;
    character = character << 6 | (byte(i) & 0x3F);
  }
  // A character must not be spelt longer than it needs: C0 80 decodes to 0, below the 0x80 that
  // two bytes start at, and is refused.
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  valid = valid && character >= kSmallestOfLength[length] && character <= 0x10FFFF && !surrogate;
  text.remove_prefix(valid ? length : 1);
  return valid ? character : kReplacement;
}

}  // namespace

int ToInt(std::string_view text) {
  text = SkipToNumber(text);
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars leaves value alone when the number is out of range, so the sign picks the
  // limit.
  if (result.ec == std::errc::result_out_of_range) return text.starts_with('-') ? INT_MIN : INT_MAX;
  return value;
}

float ToFloat(std::string_view text) {
  text = SkipToNumber(text);
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan"; both become 0.
  return std::isfinite(value) ? value : 0;
}

std::vector<float> ToNumbers(std::string_view text) {
  constexpr std::string_view kSeparators = "{}, \t\r\n";
  std::vector<float> numbers;
  // After the last number find_first_of gives npos, and a search from there finds nothing, which
  // ends the loop. A word that is no number still counts, as a 0.
  for (auto at = text.find_first_not_of(kSeparators); at != text.npos;
       at = text.find_first_not_of(kSeparators, text.find_first_of(kSeparators, at))) {
    numbers.push_back(ToFloat(text.substr(at)));
  }
  return numbers;
}

Vec2 ToPoint(std::string_view text) {
  const std::vector<float> numbers = ToNumbers(text);
  return numbers.size() == 2 ? Vec2{numbers[0], numbers[1]} : Vec2{};
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t c : characters) {
    const int more = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // U+00E9 has more = 1: 0xC0 | 0xE9 >> 6 gives C3, then the loop adds 0x80 | 0x29, which is A9.
    text.push_back(static_cast<char>(kLeadMarks[more] | c >> 6 * more));
    for (int i = more - 1; i >= 0; --i)
      text.push_back(static_cast<char>(0x80 | (c >> 6 * i & 0x3F)));
  }
  return text;
}

int CountCharacters(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

}  // namespace engine
