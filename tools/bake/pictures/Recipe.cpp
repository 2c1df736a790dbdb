/*
 * Turns one line of words into pictures whose cells are finished SVG text; no pixels are made
 * here. LineComposer sorts the words once into options, shared parameters and layers, then expands
 * the name into its series and composes a picture for each member, and another for its pressed
 * state. Every cell evaluates the layers afresh in a scope that holds its own time, size and
 * character. An error marks both the job and the composer as failed, and the loops over pictures
 * and cells stop at their next test, so the result may be incomplete and counts only if the job
 * has not failed.
 */
#include "tools/bake/pictures/Recipe.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>

#include "tools/bake/text/Expression.h"
#include "tools/bake/text/Series.h"

namespace bake {
namespace {

// Bounds each side of a cell before it is converted to int.
constexpr double kLargestSide = 8192;
constexpr double kMostFrames = 256;

// Words that speak of the whole picture, wherever they stand in its line.
bool IsOption(const Word& word) {
  constexpr std::string_view kOptions[] = {"frames", "columns", "chars", "down", "anchor"};
  return word.is("soft") || std::ranges::count(kOptions, word.key) > 0;
}

// Splits by code point, so "aé" gives two strings, of one and two bytes. The check comes first
// because g_utf8_next_char relies on valid UTF-8; invalid text gives an empty list.
std::vector<std::string> CharactersOf(const std::string& text) {
  std::vector<std::string> characters;
  if (!g_utf8_validate(text.c_str(), -1, nullptr)) return characters;
  for (const char* c = text.c_str(); *c; c = g_utf8_next_char(c)) {
    characters.emplace_back(c, g_utf8_next_char(c) - c);
  }
  return characters;
}

// The choice for frame `index` among "a|b|c", going round. Bars within braces do not count.
std::string Choose(const std::string& text, size_t index) {
  // Starts with one empty choice, so the modulo below never divides by zero and text without a bar
  // comes back whole. With "a|b|c", index 4 gives 4 % 3 = 1, thus "b".
  std::vector<std::string> choices(1);
  int braces = 0;
  for (const char c : text) {
    braces += (c == '{') - (c == '}');
    if (c == '|' && braces == 0) {
      choices.emplace_back();
    } else {
      choices.back() += c;
    }
  }
  return choices[index % choices.size()];
}

// `t` runs from 0 to 1 inclusive, while `phase` stops short of 1 so that a loop does not show its
// first frame twice. For index 1 of 4, `t` is 1/3 and `phase` is 0.25. `count` must be at least 1.
void SetTime(Parameters& parameters, size_t index, size_t count) {
  const auto i = static_cast<double>(index);
  const auto frames = static_cast<double>(count);
  parameters["i"] = FromNumber(i);
  parameters["count"] = FromNumber(frames);
  parameters["t"] = FromNumber(count > 1 ? i / (frames - 1) : 0);
  parameters["phase"] = FromNumber(i / frames);
}

// Serves a single line and a single call of run(). It keeps references to its arguments, which
// must outlive it.
class LineComposer {
 public:
  LineComposer(Library& library, const Line& line, const Preamble& preamble, const Part& subject)
      : library_(library), line_(line), preamble_(preamble), subject_(subject) {}

  std::vector<Picture> run() {
    if (!parse()) return {};
    const std::vector<SeriesMember> members = ExpandSeries(line_.words[0].text);
    std::vector<SeriesMember> downs;
    if (options_.contains("down")) downs = ExpandSeries(options_["down"]);
    // A mismatch sets `failed_`, so the loop below does not start and `downs[i]` stays within
    // bounds.
    if (!downs.empty() && downs.size() != members.size()) fail("down= must name as many pictures");
    std::vector<Picture> pictures;
    for (size_t i = 0; i < members.size() && !failed_; ++i) {
      Parameters parameters = preamble_.parameters;
      // emplace leaves a value that `set` has already given; the assignments further down replace
      // it.
      parameters.emplace("pressed", "0");
      parameters.emplace("n", "0");
      if (!members[i].values.empty()) {
        // `m` is the first varying value of the name and `n` the last; with a single one they are
        // equal.
        parameters["m"] = members[i].values.front();
        parameters["n"] = members[i].values.back();
      }
      pictures.push_back(compose(members[i].name, parameters, i, members.size()));
      if (downs.empty()) continue;
      // The pressed picture follows its normal one and shares its `m`, `n` and index; from the
      // `down=` series only the name is used. The parameters are made anew for each member, so the
      // 1 does not carry over.
      parameters["pressed"] = "1";
      pictures.push_back(compose(downs[i].name, parameters, i, members.size()));
    }
    return pictures;
  }

 private:
  // Returns what the job's fail() returns, so that parse() can report and give up in one
  // expression.
  bool fail(const std::string& reason) {
    failed_ = true;
    return library_.job().fail(line_.place, reason);
  }

  bool parse() {
    if (line_.words.size() < 2) return fail("a picture needs a name and a size, such as 64x32");
    // One blank word stands where the layer's reference would be, so the subject's attributes
    // begin at index 1 as in any other layer.
    if (subject_) layers_.emplace_back(1);
    for (size_t i = 2; i < line_.words.size(); ++i) {
      const Word& word = line_.words[i];
      if (IsOption(word)) {
        options_[word.key.empty() ? word.text : word.key] = word.text;
      } else if (word.is("+")) {
        // A leading or doubled + adds no second empty layer. One at the end does leave an empty
        // layer, which the last line refuses.
        if (layers_.empty() || !layers_.back().empty()) layers_.emplace_back();
      } else if (layers_.empty() && !word.key.empty()) {
        // In `icon 64x64 color=red star + ring size=2`, `color` comes before any layer and is
        // shared by both, while `size` belongs to `ring` alone.
        shared_.push_back(word);
      } else {
        if (layers_.empty()) layers_.emplace_back();
        layers_.back().push_back(word);
      }
    }
    return (!layers_.empty() && !layers_.back().empty()) || fail("there is nothing to draw");
  }

  // The choice is made before the substitution, so a bar that comes out of a parameter does not
  // split the text.
  std::string valueOf(const std::string& text, const Scope& scope, size_t index) {
    Evaluated value = Substitute(Choose(text, index), [&](auto name) { return scope.find(name); });
    if (!value.error.empty()) fail(value.error);
    return std::move(value.text);
  }

  int countOption(const char* name, size_t fallback) {
    if (!options_.contains(name)) return static_cast<int>(fallback);
    // Text that is not a number becomes 0 and is refused with the rest. After a failure the caller
    // still gets a usable count of 1.
    const double count = ToNumber(options_[name]).value_or(0);
    if (count >= 1 && count <= kMostFrames) return static_cast<int>(count);
    fail(fmt::format("{} must be a number from 1 to {}", name, kMostFrames));
    return 1;
  }

  Picture compose(const std::string& name, const Parameters& parameters, size_t index,
                  size_t count) {
    Scope scope{nullptr, parameters};
    // Time first runs over the series, so that even the size can depend on the member.
    SetTime(scope.values, index, count);
    const std::vector<double> size = ToNumbers(valueOf(line_.words[1].text, scope, index));
    // The count is tested first because min and max need a range that is not empty.
    if (size.size() != 2 || std::ranges::min(size) < 1 || std::ranges::max(size) > kLargestSide) {
      fail(fmt::format("\"{}\" is not a size, such as 64x32", line_.words[1].text));
      return {};
    }
    // A leading slash makes the name start at the root instead of the current folder. Reading an
    // option with [] leaves an empty entry behind, so those whose mere presence counts, such as
    // `soft`, are tested with contains().
    Picture picture{.place = line_.place,
                    .name = name.starts_with('/') ? name.substr(1) : preamble_.folder + name,
                    .width = static_cast<int>(size[0]),
                    .height = static_cast<int>(size[1]),
                    .characters = CharactersOf(options_["chars"]),
                    .soft = options_.contains("soft"),
                    .anchor = ToNumbers(options_["anchor"])};
    // Without `frames=`, each character gets a cell, and a picture without characters has one.
    // Without `columns=`, all cells stand in a single row.
    const size_t frames = countOption("frames", std::max<size_t>(picture.characters.size(), 1));
    picture.columns = countOption("columns", frames);
    scope.values["w"] = scope.values["W"] = std::to_string(picture.width);
    scope.values["h"] = scope.values["H"] = std::to_string(picture.height);
    for (size_t frame = 0; frame < frames && !failed_; ++frame) {
      // With several frames, time and the choices between bars run over the frames; with one, they
      // keep running over the series. So `red|green` alternates between frames in the first case
      // and between pictures in the second.
      if (frames > 1) SetTime(scope.values, frame, frames);
      // Frames beyond the last character keep that character, as the scope lives on from frame to
      // frame.
      if (frame < picture.characters.size()) scope.values["char"] = picture.characters[frame];
      picture.cells.push_back(composeCell(picture, scope, frames > 1 ? frame : index));
    }
    return picture;
  }

  // Takes the scope by value, so shared parameters set for one cell do not reach the next. They
  // are evaluated in order, and a later one can use an earlier one.
  std::string composeCell(const Picture& picture, Scope scope, size_t index) {
    for (const Word& word : shared_) scope.values[word.key] = valueOf(word.text, scope, index);
    Composer composer(library_, line_.place);
    for (const std::vector<Word>& layer : layers_) {
      Attributes attributes = readLayer(layer, picture, scope, index);
      // Tested before the drawing is looked up, so a layer that is left out may name something
      // that does not exist. Its other values have been evaluated by then and must be valid.
      if (!IsTrue(Take(attributes, "if").value_or("1"))) continue;
      // The subject takes the place of the first layer only, whose blank reference must not be
      // looked up. Comparing addresses tells that layer from the others.
      const Drawable drawable = subject_ && &layer == &layers_.front()
                                    ? Drawable{subject_}
                                    : find(valueOf(layer[0].text, scope, index));
      if (!failed_) composer.draw(drawable, std::move(attributes), scope);
    }
    return composer.document({0, 0, 1.0 * picture.width, 1.0 * picture.height});
  }

  // A drawing of one's own comes before an element of the same name.
  Drawable find(const std::string& reference) {
    const auto hasIt = [&](const SvgFile* file) {
      return static_cast<bool>(file->part(reference));
    };
    // An element is used only if none of the preamble's drawings has a part of that name;
    // otherwise the library settles which part is meant.
    const Element* element = Element::named(reference);
    if (element && std::ranges::none_of(preamble_.drawings, hasIt)) return {.element = element};
    const Part part = library_.find(reference, line_.place.file, preamble_.drawings);
    if (!part) fail(fmt::format("there is no \"{}\" to draw", reference));
    return {part};
  }

  // PART [WxH] [@X,Y] ["text"] [key=value]...
  Attributes readLayer(const std::vector<Word>& layer, const Picture& picture, const Scope& scope,
                       size_t index) {
    Attributes attributes;
    for (size_t i = 1; i < layer.size(); ++i) {
      const Word& word = layer[i];
      const std::string value = valueOf(word.text, scope, index);
      const bool isPlace = value.starts_with('@');
      // One number serves for both directions: `32` gives w=32 and h=32, and `@10,20` gives cx=10
      // and cy=20.
      const std::vector<double> numbers = ToNumbers(isPlace ? value.substr(1) : value);
      if (!word.bare()) {
        attributes[word.key.empty() ? "text" : word.key] = value;
      } else if (numbers.empty() || numbers.size() > 2) {
        fail(fmt::format("\"{}\" is neither a size nor a place; is a + missing?", word.text));
      } else {
        attributes[isPlace ? "cx" : "w"] = FromNumber(numbers.front());
        attributes[isPlace ? "cy" : "h"] = FromNumber(numbers.back());
      }
    }
    const auto has = [&](const char* key) { return attributes.contains(key); };
    // A layer with neither size nor place fills the cell. This has to come before the centre is
    // filled in, since a `cx` already present would count as a place.
    if (!has("w") && !has("h") && !has("cx") && !has("x") && !has("y")) {
      attributes["w"] = std::to_string(picture.width);
      attributes["h"] = std::to_string(picture.height);
    }
    // emplace keeps a centre that was given. In a 64x32 cell, `star 16x16` gets cx=32 and cy=16.
    if (!has("x")) attributes.emplace("cx", FromNumber(picture.width / 2.0));
    if (!has("y")) attributes.emplace("cy", FromNumber(picture.height / 2.0));
    return attributes;
  }

  Library& library_;
  const Line& line_;
  const Preamble& preamble_;
  const Part& subject_;
  Parameters options_;
  std::vector<Word> shared_;  // parameters for every layer
  // The first word of each layer is its reference, and the rest are its attributes.
  std::vector<std::vector<Word>> layers_;
  bool failed_ = false;
};

}  // namespace

std::vector<Picture> ComposePictures(Library& library, const Line& line, const Preamble& preamble,
                                     const Part& subject) {
  return LineComposer(library, line, preamble, subject).run();
}

}  // namespace bake
