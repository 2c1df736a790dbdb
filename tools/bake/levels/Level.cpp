/*
 * Parses a level's source line by line into a Level, then checks it as a whole. Lines before the
 * first `segment` describe the level; later ones, grid rows included, belong to the newest
 * segment. The first line that fails ends the reading, so a half-filled Level is never returned.
 * NumberGates runs last, because a segment's `gate` lines and its grid may come in either order.
 */
#include "tools/bake/levels/Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/bake/text/Lines.h"

namespace bake::levels {
namespace {

constexpr char kRowEdge = '|';
// By monster kind; the bosses have no mark.
constexpr std::string_view kMonsterMarks = "akbcr hd egf   m";
// Letters here must stay out of kMonsterMarks, which matches both cases; otherwise one cell would
// be both a monster and an object.
constexpr std::string_view kOtherMarks = " #/\\=~]%$!^*&'@+xwWouv-:;,1234567";

// Reads a list such as "a4,b2" as four of kind 0 and two of kind 2. One bad entry, or a count
// below 1, rejects the whole list.
std::optional<std::vector<Squad>> ToSquads(std::string_view text) {
  std::vector<Squad> squads;
  for (const std::string& entry : Split(text, ',')) {
    const auto kind = entry.empty() ? std::nullopt : MonsterOfMark(entry[0]);
    const auto count = kind ? ToNumber(entry.substr(1)) : std::nullopt;
    if (!count || *count < 1) return std::nullopt;
    squads.push_back({*kind, static_cast<int>(*count)});
  }
  return squads;
}

// The whole numbers that a line ends with; empty if a word is anything else.
std::vector<int> NumbersFrom(const std::vector<Word>& words, size_t first) {
  std::vector<int> numbers;
  for (size_t i = first; i < words.size(); ++i) {
    const auto number = ToNumber(words[i].text);
    if (!number) return {};
    numbers.push_back(static_cast<int>(*number));
  }
  return numbers;
}

bool ReadLevelLine(Level& level, const Line& line) {
  const std::vector<Word>& words = line.words;
  if (words[0].is("level") && words.size() == 2) {
    level.name = words[1].text;
    return true;
  }
  if (words[0].is("scatter") && words.size() >= 2) {
    // Indexing creates the entry even when no props follow, and a second line for the same name
    // adds to the first.
    std::vector<std::string>& props = level.scatters[words[1].text];
    for (size_t i = 2; i < words.size(); ++i) props.push_back(words[i].text);
    return true;
  }
  int* const setting = words[0].is("sink")     ? &level.sink
                       : words[0].is("rows")   ? &level.rows
                       : words[0].is("layers") ? &level.tileLayers
                                               : nullptr;
  const std::vector<int> numbers = NumbersFrom(words, 1);
  if (!setting || numbers.size() != 1 || numbers[0] < 0) return false;
  *setting = numbers[0];
  return true;
}

bool ReadWave(Segment& segment, const std::vector<Word>& words) {
  Wave& wave = segment.waves.emplace_back();
  // Each word after the verb must be keyed `left` or `right`. A side given twice keeps its last
  // list. On a bad word the new wave stays in the segment, but the failure makes ReadLevel drop
  // the level.
  return std::all_of(words.begin() + 1, words.end(), [&](const Word& word) {
    const auto squads = ToSquads(word.text);
    if (!squads || (word.key != "left" && word.key != "right")) return false;
    (word.key == "left" ? wave.left : wave.right) = *squads;
    return true;
  });
}

bool ReadSegmentLine(Segment& segment, const Line& line) {
  const std::vector<Word>& words = line.words;
  if (words.size() < 2) return false;
  const Word& verb = words[0];
  const std::string& subject = words[1].text;
  // Both lists are read before the verb is known, and their sizes then serve as the syntax check.
  // For `horde a 3 10 20`, `numbers` is empty because "a" is no number, while `details` holds the
  // three times. A misspelt number empties its list, so the line is refused.
  const std::vector<int> numbers = NumbersFrom(words, 1);
  const std::vector<int> details = NumbersFrom(words, 2);

  if (verb.is("wave")) return ReadWave(segment, words);
  if (verb.is("gate") && words.size() == 2 && ToSquads(subject)) {
    segment.ambushes.push_back(*ToSquads(subject));
  } else if (verb.is("horde") && details.size() == 3 && MonsterOfMark(subject[0])) {
    segment.hordes.push_back({*MonsterOfMark(subject[0]), details[0], details[1], details[2]});
  } else if (verb.is("boss") && numbers.size() == 1) {
    segment.boss = numbers[0];
  } else if (verb.is("loot") && !numbers.empty()) {
    segment.loot = numbers;
  } else if (verb.is("wall") && numbers.size() == 3) {
    segment.walls.push_back({numbers[0], numbers[1], numbers[2]});
  } else if (verb.is("prop") && (details.size() == 1 || details.size() == 2)) {
    const auto row = details.size() == 2 ? std::optional(details[1]) : std::nullopt;
    segment.landmarks.push_back({subject, details[0], row, line.place});
  } else {
    return false;
  }
  return true;
}

bool ReadRow(Job& job, Grid& grid, const std::string& text, const Place& place) {
  // For a lone edge mark, size() - 2 wraps to a huge count, but substr stops at the end and gives
  // an empty string, which the next test rejects.
  const std::string cells = text.substr(1, text.size() - 2);
  if (text.back() != kRowEdge || cells.empty() || cells.size() % kScreenColumns != 0) {
    return job.fail(place, fmt::format("a row is whole screens of {} cells between two '{}'",
                                       kScreenColumns, kRowEdge));
  }
  if (grid.rows() > 0 && static_cast<int>(cells.size()) != grid.columns()) {
    return job.fail(place, "this row is not as long as the one above it");
  }
  for (const char cell : cells) {
    if (kOtherMarks.find(cell) == kOtherMarks.npos && !MonsterOfMark(cell)) {
      return job.fail(place, fmt::format("'{}' is not a mark", cell));
    }
  }
  grid.addRowBelow(cells, place);
  return true;
}

bool ReadLine(Job& job, Level& level, const std::string& text, const Place& place) {
  // Rows are recognised before the text is split into words, because their blanks are cells.
  if (text.starts_with(kRowEdge)) {
    if (level.segments.empty()) return job.fail(place, "a grid belongs under a `segment` line");
    return ReadRow(job, level.segments.back().grid, text, place);
  }
  const auto words = SplitWords(text);
  if (!words) return job.fail(place, "a quote or brace is left open");
  if (words->empty()) return true;
  if (words->front().is("segment")) {
    // This segment takes the lines that follow, up to the next `segment`. From here on, level
    // settings are no longer accepted.
    level.segments.push_back({place});
    return true;
  }
  const Line line{place, 0, *words};
  const bool understood = level.segments.empty() ? ReadLevelLine(level, line)
                                                 : ReadSegmentLine(level.segments.back(), line);
  return understood || job.fail(place, fmt::format("cannot read this `{}` line", (*words)[0].text));
}

bool NumberGates(Job& job, Level& level) {
  int gates = 0;
  for (Segment& segment : level.segments) {
    if (segment.grid.rows() == 0) return job.fail(segment.place, "the segment has no grid");
    // MapObjects pairs the gates with the ambushes by position, so the two counts must agree.
    if (segment.grid.cells({&mark::kGate, 1}).size() != segment.ambushes.size()) {
      return job.fail(segment.place, "each gate of the grid needs one `gate` line");
    }
    // Segments with 2, 0 and 1 gates start at 0, 2 and 2.
    segment.firstGate = gates;
    gates += static_cast<int>(segment.ambushes.size());
  }
  return true;
}

}  // namespace

std::string Level::mapName(size_t segment) const {
  // A name that is not a number is the map's name as it stands, without the segment.
  return ToNumber(name) ? fmt::format("{}_{}", name, segment) : name;
}

std::optional<int> MonsterOfMark(char mark) {
  // The character functions need a value that fits unsigned char; a negative char would be
  // undefined behaviour.
  const auto letter = static_cast<unsigned char>(mark);
  const size_t kind = kMonsterMarks.find(static_cast<char>(std::tolower(letter)));
  // The letter test keeps a blank from matching one of the gaps in kMonsterMarks. 'B' and 'b' both
  // give kind 2.
  if (!std::isalpha(letter) || kind == kMonsterMarks.npos) return std::nullopt;
  return static_cast<int>(kind);
}

std::optional<Level> ReadLevel(Job& job, const std::string& path) {
  const auto source = job.read(path);
  if (!source) return std::nullopt;

  Level level;
  std::istringstream lines(*source);
  std::string text;
  for (int number = 1; std::getline(lines, text); ++number) {
    if (!ReadLine(job, level, text, {path, number})) return std::nullopt;
  }
  if (level.name.empty() || level.segments.empty()) {
    job.fail({path}, "a level needs a `level` line and a segment");
    return std::nullopt;
  }
  return NumberGates(job, level) ? std::optional(level) : std::nullopt;
}

}  // namespace bake::levels
