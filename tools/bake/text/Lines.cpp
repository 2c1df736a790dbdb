/*
 * Breaks source text into lines of words, and converts numbers to and from text. ReadLines passes
 * each line to SplitWords, which has TakeWord peel off one word at a time. Quotes and braces must
 * close on their own line; one left open makes ReadLines report the place and return nothing at
 * all. Lines without words are dropped but still counted, so places stay right.
 */
#include "tools/bake/text/Lines.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

// Takes one word off the front of `text`.
std::optional<Word> TakeWord(std::string_view& text) {
  Word word;
  bool inQuotes = false;
  int braces = 0;
  size_t i = 0;
  // Blanks inside quotes or braces do not end the word, so {a + b} stays whole.
  for (; i < text.size() && (inQuotes || braces > 0 || !IsBlank(text[i])); ++i) {
    const char c = text[i];
    if (c == '"') {
      inQuotes = !inQuotes;
      // Noted separately because "" is a word with an empty text.
      word.quoted = true;
    } else if (inQuotes && c == '\\' && i + 1 < text.size()) {
      word.text += text[++i] == 'n' ? '\n' : text[i];
    } else if (c == '=' && braces == 0 && word.bare() && !word.text.empty()) {
      // In size=3 this moves "size" into the key and leaves the text empty for the value.
      word.key.swap(word.text);
    } else {
      if (!inQuotes) braces += (c == '{') - (c == '}');
      word.text += c;
    }
  }
  text.remove_prefix(i);
  if (inQuotes || braces != 0) return std::nullopt;
  return word;
}

}  // namespace

std::optional<std::vector<Word>> SplitWords(std::string_view text) {
  std::vector<Word> words;
  while (true) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    if (text.empty()) return words;
    // A # opens a comment at the start of a line, but later only before a blank or the end. In
    // `fill #f00 # red` the colour is a word and the rest is dropped.
    if (text[0] == '#' && (words.empty() || text.size() == 1 || IsBlank(text[1]))) return words;
    auto word = TakeWord(text);
    if (!word) return std::nullopt;
    words.push_back(std::move(*word));
  }
}

std::vector<Line> ReadLines(Job& job, const std::string& path, const Place& from) {
  std::vector<Line> lines;
  Place place{path};
  for (const std::string& text : Split(job.read(path, from).value_or(""), '\n')) {
    ++place.line;
    auto words = SplitWords(text);
    if (!words) {
      job.fail(place, "a quote or a brace is left open");
      return {};
    }
    if (words->empty()) continue;
    // The indent counts characters, so a tab weighs as much as one space.
    lines.push_back({place, static_cast<int>(text.find_first_not_of(kBlanks)), std::move(*words)});
  }
  return lines;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // The <= yields a last piece even when it is empty: "a," gives "a" and "", and an empty text
  // gives one empty piece.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<double> ToNumber(std::string_view text) {
  // std::from_chars accepts no leading plus. It does read "inf" and "nan", which is why finiteness
  // is checked below.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

std::vector<double> ToNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (size_t start = 0; start < text.size();) {
    // The x lets sizes be written as 64x32. Runs of separators count as one.
    const size_t end = std::min(text.find_first_of(", x\t\n", start), text.size());
    if (end > start) {
      const auto number = ToNumber(text.substr(start, end - start));
      // One bad part empties the whole list, so callers cannot tell it from an empty text.
      if (!number) return {};
      numbers.push_back(*number);
    }
    start = end + 1;
  }
  return numbers;
}

std::string FromNumber(double number) {
  constexpr double kSteps = 10000;
  // Rounding to four decimals hides binary noise: 0.1 + 0.2 prints as 0.3.
  return fmt::format("{}", std::round(number * kSteps) / kSteps + 0.0);  // adding 0 turns -0 into 0
}

}  // namespace bake
