/*
 * Turns the text of a property into the JSON that is baked, for the nodes of a layout and for the
 * keys of its timelines alike. Layout::value looks the name up in a table, and the kind found
 * there decides how the text is parsed. Null marks text that does not parse, and value() reports
 * it to the job.
 */
#include "tools/bake/layouts/Layout.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/bake/text/Color.h"

namespace bake {
namespace {

enum class Kind { kNumber, kPair, kScale, kFlag, kColor, kPicture, kText };

constexpr std::pair<std::string_view, Kind> kProperties[] = {
    {"tag", Kind::kNumber},      {"z", Kind::kNumber},        {"rotation", Kind::kNumber},
    {"opacity", Kind::kNumber},  {"position", Kind::kPair},   {"anchor", Kind::kPair},
    {"size", Kind::kPair},       {"scale", Kind::kScale},     {"visible", Kind::kFlag},
    {"flipX", Kind::kFlag},      {"additive", Kind::kFlag},   {"color", Kind::kColor},
    {"picture", Kind::kPicture}, {"pressed", Kind::kPicture}, {"action", Kind::kText},
};

// Channels become whole numbers up to 255, so 0.5 gives 128. A text that is no color leaves the
// value null, since only append makes it an array.
Json::Value ColorValue(const std::string& text) {
  Json::Value channels;
  if (const auto color = ToColor(text)) {
    for (const double channel : {color->r, color->g, color->b}) {
      channels.append(JsonNumber(std::round(channel * 255)));
    }
  }
  return channels;
}

Json::Value Parse(Kind kind, const std::string& text) {
  const std::vector<double> n = ToNumbers(text);
  switch (kind) {
    case Kind::kNumber: return n.size() == 1 ? JsonNumber(n[0]) : Json::Value();
    case Kind::kPair: return n.size() == 2 ? JsonPair(n[0], n[1]) : Json::Value();
    // A single number scales both axes, so "2" gives [2, 2]; otherwise two are needed.
    case Kind::kScale: return n.size() == 1 ? JsonPair(n[0], n[0]) : Parse(Kind::kPair, text);
    case Kind::kFlag: return n.size() == 1 ? Json::Value(n[0] != 0) : Json::Value();
    case Kind::kColor: return ColorValue(text);
    default: return text;
  }
}

}  // namespace

Json::Value Layout::value(std::string_view property, const std::string& text,
                          const Place& place) const {
  for (const auto& [name, kind] : kProperties) {
    if (name != property) continue;
    if (kind == Kind::kPicture) {
      // A leading slash leaves the folder out: in folder ui/, "a.png" is ui/a.png and "/a.png" is
      // a.png.
      const std::string picture = text.starts_with('/') ? text.substr(1) : folder + text;
      job.require(picture, place);
      return picture;
    }
    const Json::Value value = Parse(kind, text);
    if (value.isNull()) job.fail(place, fmt::format("\"{}\" is no value for {}", text, property));
    return value;
  }
  job.fail(place, fmt::format("unknown property \"{}\"", property));
  return {};
}

Json::Value JsonNumber(double number) {
  constexpr double kLargestInteger = 1e9;
  // The limit keeps the cast within the range of int; larger, fractional and infinite numbers stay
  // doubles.
  const bool whole = number == std::floor(number) && std::abs(number) < kLargestInteger;
  return whole ? Json::Value(static_cast<int>(number)) : Json::Value(number);
}

Json::Value JsonPair(double first, double second) {
  Json::Value pair;
  pair.append(JsonNumber(first));
  pair.append(JsonNumber(second));
  return pair;
}

}  // namespace bake
