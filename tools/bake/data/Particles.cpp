/*
 * Turns a particles entry of a .data source into a property list with one string for each known
 * setting. The words of the entry and of its indented lines are gathered into a map, and then the
 * settings table is walked in order, so the output has the same keys whatever was given. Each
 * value is brought into the form of its kind, and an empty result stands for a wrong one.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "tools/bake/data/Data.h"
#include "tools/bake/text/Color.h"
#include "tools/bake/text/PropertyList.h"

namespace bake {
namespace {

enum class Kind { kPicture, kNumber, kPair, kColor };

struct Setting {
  std::string_view name;
  Kind kind;
  // Empty means that the setting has to be given, as an empty value counts as missing.
  std::string_view fallback;
};

constexpr Setting kSettings[] = {
    {"picture", Kind::kPicture, ""},
    {"count", Kind::kNumber, "20"},
    {"duration", Kind::kNumber, "0"},
    {"additive", Kind::kNumber, "0"},
    {"gravity", Kind::kPair, "0,0"},
    {"area", Kind::kPair, "0,0"},
    {"startColor", Kind::kColor, "white"},
    {"endColor", Kind::kColor, "white,0"},
    {"life", Kind::kPair, "1"},
    {"angle", Kind::kPair, "90,180"},
    {"speed", Kind::kPair, "60"},
    {"rotation", Kind::kPair, "0"},
    {"spin", Kind::kPair, "0"},
    {"startSize", Kind::kPair, "16"},
    {"endSize", Kind::kPair, "16"},
};

// "colour[,opacity]"
std::string BakedColor(const std::string& text) {
  // Opacity is 1 when left out; a third piece makes the value wrong.
  const std::vector<std::string> pieces = Split(text, ',');
  const auto color = ToColor(pieces[0]);
  const auto opacity = pieces.size() > 1 ? ToNumber(pieces[1]) : 1.0;
  if (!color || !opacity || pieces.size() > 2) return {};
  return fmt::format("{{{},{},{},{}}}", FromNumber(color->r), FromNumber(color->g),
                     FromNumber(color->b), FromNumber(*opacity));
}

// Empty if the text is no value of the kind.
std::string Baked(Kind kind, const std::string& text) {
  if (kind == Kind::kPicture) return text;
  if (kind == Kind::kColor) return BakedColor(text);
  const std::vector<double> n = ToNumbers(text);
  if (n.empty() || n.size() > (kind == Kind::kPair ? 2u : 1u)) return {};
  if (kind == Kind::kNumber) return FromNumber(n[0]);
  // A single number fills the first place only: a speed of 60 becomes {60,0}.
  return fmt::format("{{{},{}}}", FromNumber(n[0]), FromNumber(n.size() > 1 ? n[1] : 0));
}

}  // namespace

std::string ParticleList(Job& job, const Branch& entry) {
  std::vector<Word> words(entry.words.begin() + 2, entry.words.end());
  for (const Branch& line : entry.children) std::ranges::copy(line.words, back_inserter(words));
  std::map<std::string_view, std::string> given;
  for (const Word& word : words) {
    if (std::ranges::count(kSettings, word.key, &Setting::name) == 0) {
      job.fail(entry.place,
               fmt::format("unknown setting \"{}\"", word.key.empty() ? word.text : word.key));
    }
    // A setting given twice keeps its last value. The keys are only views, so words must not
    // change from here on.
    given[word.key] = word.text;
  }
  PropertyList list;
  const pugi::xml_node root = list.addRoot("dict");
  for (const auto& [name, kind, fallback] : kSettings) {
    // Puts the fallback in only where nothing was given.
    const std::string value = Baked(kind, given.try_emplace(name, fallback).first->second);
    if (value.empty()) job.fail(entry.place, fmt::format("{} is missing or wrong", name));
    PropertyList::addString(root, std::string(name), value);
  }
  job.require(given["picture"], entry.place);
  return list.text();
}

}  // namespace bake
