// The line-and-word syntax that the baker's own source formats share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/pipeline/Job.h"

namespace bake {

// `text`, `"some text"` or `key=text`. Spaces inside "..." or {...} do not end a word.
struct Word {
  std::string key;
  std::string text;
  bool quoted = false;

  bool bare() const { return key.empty() && !quoted; }
  bool is(std::string_view keyword) const { return bare() && text == keyword; }
};

struct Line {
  Place place;
  int indent = 0;
  std::vector<Word> words;  // never empty
};

// A `#` that opens the line, or stands alone, starts a comment. Null if a quote or brace is open.
std::optional<std::vector<Word>> SplitWords(std::string_view text);

// The lines of a file, without the blank ones and the comments. Empty if the job failed on it.
std::vector<Line> ReadLines(Job& job, const std::string& path, const Place& from = {});

std::vector<std::string> Split(std::string_view text, char separator);
std::optional<double> ToNumber(std::string_view text);
// The numbers in "3,4", "64x32" or "0 0 8 8"; empty if any of them is not one.
std::vector<double> ToNumbers(std::string_view text);
// At most four decimals, and none that are not needed.
std::string FromNumber(double number);

}  // namespace bake
