/*
 * Turns a theme file's lines into settings and scatters, then draws the theme's art on demand. The
 * constructor reads the whole source and reports to the job, so its outcome has to be checked
 * there before art is asked for. After that, piece() and prop() each look a name up in a drawing
 * file, render it once and keep the result. Terrain pieces stay plain pictures with a box, while
 * props are also tinted with the air's colour and cut into the atlas that the whole theme shares.
 */
#include "tools/bake/levels/Theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/levels/Grid.h"

namespace bake::levels {
namespace {

// The position in the table is the value of the enum: Piece::kPost is 8, and entry 8 is "post". A
// piece added to one has to be added at the same place in the other.
struct PieceSource {
  const char* id;
  Box box;
};

// In the order of Piece. Textures repeat with the size of their box.
constexpr PieceSource kPieceSources[] = {
    {"fill", {0, 0, 320, 120}},    {"crust", {0, 0, 320, 80}},       {"side", {-8, 0, 40, 120}},
    {"under", {0, -24, 320, 40}},  {"top", {0, -32, 320, 72}},       {"corner", {-16, -32, 40, 72}},
    {"ledge", {0, -24, 160, 64}},  {"ledgeEnd", {-16, -24, 40, 64}}, {"post", {0, 0, 40, 40}},
    {"vent", {-60, -40, 120, 60}}, {"chasm", {0, -16, 160, 376}},    {"pit", {0, -80, 160, 80}},
    {"bog", {0, -8, 160, 208}},    {"wall", {0, 0, 640, 280}},       {"pillar", {-20, 0, 40, 120}},
};

// The ground's top is a band that the figures walk in the middle of; props stand at its back.
constexpr int kPropLift = 10;

// Rounds up, so a part of a cell counts as a whole one. A negative length rounds towards zero:
// minus half a cell gives 0.
int CellsOver(double length) { return static_cast<int>(std::ceil(length / kCell)); }

// Clamped at both ends; `from` and `to` must differ, since their difference is the divisor.
double Ramp(double value, double from, double to) {
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

// Mixes the colour of the air into a picture. Fire and lamps, the colours that are both bright and
// strong, shine through it.
void AddHaze(Image& image, uint32_t air, double amount) {
  constexpr double kShineThrough = 0.8;
  const auto channel = [](uint32_t pixel, int shift) { return (pixel >> shift & 0xff) / 255.0; };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      uint32_t& pixel = image.at(x, y);
      const double alpha = channel(pixel, 24);
      // Clear pixels have nothing to tint, and the divisions by alpha below need it to be above 0.
      if (alpha == 0) continue;
      const auto [least, most] =
          std::minmax({channel(pixel, 16), channel(pixel, 8), channel(pixel, 0)});
      // The channels are premultiplied, so dividing by alpha recovers the true colour. Opaque
      // orange (255, 128, 0) has brightness 1 and spread 1, so shine is 1 and only a fifth of the
      // haze reaches it. White is as bright but has no spread, so it takes the full amount.
      const double shine = Ramp(most / alpha, 0.9, 1) * Ramp((most - least) / alpha, 0.15, 0.35);
      const double share = amount * (1 - kShineThrough * shine);

      uint32_t mixed = pixel & 0xff000000;
      for (const int shift : {16, 8, 0}) {
        // The air is scaled by alpha as well, which keeps the mixed pixel premultiplied and its
        // soft edges free of a bright fringe.
        const double value = std::lerp(channel(pixel, shift), channel(air, shift) * alpha, share);
        mixed |= static_cast<uint32_t>(value * 255) << shift;
      }
      pixel = mixed;
    }
  }
}

}  // namespace

Theme::Theme(Job& job) : job_(job), drawings_(job), atlas_(kCell) {
  // Reading goes on after a bad line, so one run reports them all.
  for (const Line& line : ReadLines(job, job.source())) {
    if (!readLine(line)) {
      job.fail(line.place, fmt::format("cannot read this `{}` line", line.words[0].text));
    }
  }
  if (tileset_.empty() || terrainFile_.empty() || propFile_.empty()) {
    job.fail({job.source()}, "a theme needs a `tileset`, a `terrain` and a `props` line");
  }
}

bool Theme::readLine(const Line& line) {
  // Every verb needs a value, and the code below reads words[1] without asking again.
  if (line.words.size() < 2) return false;
  const Word& verb = line.words[0];
  const std::string& value = line.words[1].text;
  if (verb.is("scatter")) return readScatter(line);
  if (verb.is("tileset")) {
    tileset_ = value;
  } else if (verb.is("terrain")) {
    terrainFile_ = value;
  } else if (verb.is("props")) {
    propFile_ = value;
  } else if (verb.is("platform") && ToNumber(value)) {
    platformType_ = static_cast<int>(*ToNumber(value));
  } else if (verb.is("haze") && value.starts_with('#')) {
    // The text after the # is read as hexadecimal, which puts red at bit 16, green at 8 and blue
    // at 0, just where AddHaze looks for them.
    hazeColour_ = std::strtoul(value.c_str() + 1, nullptr, 16);
  } else {
    return false;
  }
  return true;
}

bool Theme::readScatter(const Line& line) {
  // The scatter joins the list before its words are checked. A false answer leaves it there half
  // filled, and the constructor then fails the job.
  Scatter& scatter = scatters_.emplace_back(Scatter{line.words[1].text});
  return std::all_of(line.words.begin() + 2, line.words.end(), [&](const Word& word) {
    const std::vector<double> numbers = ToNumbers(word.text);
    if (word.bare()) {
      scatter.props.push_back(word.text);
    } else if (word.key == "on" && (word.text == "lowest" || word.text == "buried")) {
      scatter.footing =
          word.text == "lowest" ? Scatter::Footing::kLowest : Scatter::Footing::kBuried;
    } else if (word.key == "only" && (word.text == "indoors" || word.text == "outdoors")) {
      scatter.indoors = word.text == "indoors";
    } else if (word.key == "haze" && numbers.size() == 1) {
      scatter.haze = numbers[0];
    } else if (word.key == "gap" && numbers.size() == 2 && numbers[0] <= numbers[1]) {
      scatter.leastGap = static_cast<int>(numbers[0]);
      scatter.mostGap = static_cast<int>(numbers[1]);
    } else {
      return false;
    }
    return true;
  });
}

const Cutout& Theme::piece(Piece piece) {
  // An empty optional means not asked for yet. A piece that the drawing lacks is stored too, as an
  // empty picture with its box, so it is looked up only once.
  std::optional<Cutout>& cached = pieces_[static_cast<size_t>(piece)];
  if (!cached) {
    auto [id, box] = kPieceSources[static_cast<size_t>(piece)];
    const Part part = drawings_.find(terrainFile_ + '#' + id, {job_.source()});
    // The box is a copy of the table's, so a drawing can set its own height without touching the
    // default.
    box.height = part.node.attribute("data-height").as_double(box.height);
    cached = Cutout{part ? drawings_.render(part, box, kDensity) : Image(), box};
  }
  return *cached;
}

// The first scatter that lists the prop decides, because a prop is drawn once and can carry only
// one haze.
double Theme::hazeOf(const std::string& prop) const {
  for (const Scatter& scatter : scatters_) {
    if (std::ranges::count(scatter.props, prop) > 0) return scatter.haze;
  }
  return 0;
}

const Prop& Theme::prop(const std::string& name, const Place& from) {
  // The entry is made before the lookup, so a name that is not found stays as an empty Prop and
  // later calls return it at once. Entries of a std::map do not move, so references handed out
  // earlier stay valid.
  const auto [entry, isNew] = props_.try_emplace(name);
  Prop& prop = entry->second;
  if (!isNew) return prop;

  const Part part = drawings_.find(job_.locate(propFile_, job_.source()) + '#' + name, from);
  if (!part) return prop;
  const auto [drawing, box] = drawings_.cutOut(part, kDensity);
  // Moves the prop up by kPropLift: a box from -70 to 5 becomes one from -80 to -5.
  const double top = box.y - kPropLift;
  const int rowsAbove = CellsOver(-top);
  prop.originColumn = CellsOver(-box.x);
  prop.rowsBelowOrigin = CellsOver(top + box.height);
  prop.mayMirror = part.node.attribute("data-mirror").as_bool();

  const int columns = prop.originColumn + CellsOver(box.x + box.width);
  // The picture is padded to whole cells with the origin on a cell corner. A box that starts 1.5
  // cells left of the origin and is 3 wide gets 2 columns on either side, and its drawing is
  // pasted half a cell in.
  Image image(columns * kCell * kDensity, (rowsAbove + prop.rowsBelowOrigin) * kCell * kDensity);
  image.paste(drawing,
              static_cast<int>(std::lround((prop.originColumn * kCell + box.x) * kDensity)),
              static_cast<int>(std::lround((rowsAbove * kCell + top) * kDensity)));
  // A haze set on the drawing itself wins over that of the scatter.
  AddHaze(image, hazeColour_, part.node.attribute("data-haze").as_double(hazeOf(name)));
  prop.stamp = atlas_.cut(image);
  return prop;
}

}  // namespace bake::levels
