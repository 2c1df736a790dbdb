// The two sources of pictures: lists (.pictures), and drawings (.svg) with `bake` attributes.
#include <fmt/format.h>

#include <map>
#include <set>

#include "tools/bake/image/Sheet.h"
#include "tools/bake/pictures/Recipe.h"
#include "tools/bake/text/Expression.h"

namespace bake {
namespace {

// Bakery bakes a source again when its recorded version differs from this one, so raising either
// term renews what both kinds in this file have made.
constexpr int kVersion = 1 + kDrawingVersion;

// An indented line goes on with the one above; unless it begins with key=value, with a new layer.
std::vector<Line> JoinContinuations(std::vector<Line> lines) {
  std::vector<Line> joined;
  for (Line& line : lines) {
    if (joined.empty() || line.indent <= joined.back().indent ||
        joined.back().words[0].is("sheet")) {
      joined.push_back(std::move(line));
      continue;
    }
    std::vector<Word>& words = joined.back().words;
    if (line.words[0].bare()) words.push_back({.text = "+"});
    words.insert(words.end(), line.words.begin(), line.words.end());
  }
  return joined;
}

// All names are compared before any picture is baked, so a clash is reported without writing half
// of the list. Names include their folder here. The set holds views into `pictures`, which must
// not change meanwhile.
void BakePictures(Job& job, const std::vector<Picture>& pictures) {
  std::set<std::string_view> names;
  for (const Picture& picture : pictures) {
    if (job.failed()) return;
    if (!names.insert(picture.name).second)
      job.fail(picture.place, picture.name + " is baked twice");
  }
  // Catches a clash on the last picture, after which the loop does not come round to its own test.
  if (job.failed()) return;
  job.forEach(pictures.size(), [&](size_t i) { BakePicture(job, pictures[i]); });
}

// Reads a list from top to bottom, with `preamble_`, `macros_` and `inSheet_` as the state that a
// line leaves for those below it. Pictures and sheets are only collected while reading and are
// baked once every line has been read.
class PictureList {
 public:
  explicit PictureList(Job& job) : job_(job), library_(job) {}

  void bake() {
    // For `ui/icons.pictures` this is `ui/icons.svg`. It is added before any line is read, so
    // drawings named by `use` come ahead of it in the search.
    const std::string twin = std::filesystem::path(job_.source()).replace_extension(".svg");
    if (job_.exists(twin)) addDrawing(twin, {});
    for (Line& line : JoinContinuations(ReadLines(job_, job_.source()))) read(line);
    BakePictures(job_, pictures_);
    for (const Sheet& sheet : sheets_) bakeSheet(sheet);
  }

 private:
  struct Sheet {
    Line heading;
    std::string folder;
    std::vector<Picture> frames;
  };

  void addDrawing(const std::string& path, const Place& from) {
    if (const SvgFile* file = library_.load(path, from)) {
      preamble_.drawings.insert(preamble_.drawings.begin(), file);
    }
  }

  void read(Line& line) {
    const Word& first = line.words[0];
    const std::vector<Word> rest(line.words.begin() + 1, line.words.end());
    // The first line that is not indented deeper than the heading ends the sheet, and is then read
    // as usual.
    if (inSheet_ && line.indent <= sheets_.back().heading.indent) inSheet_ = false;
    if (first.is("folder")) {
      // A bare `folder` goes back to the root. The slash is added because the folder is simply put
      // in front of each name.
      preamble_.folder = rest.empty() ? "" : rest[0].text;
      if (!rest.empty() && !preamble_.folder.ends_with('/')) preamble_.folder += '/';
    } else if (first.is("use")) {
      for (const Word& word : rest) addDrawing(job_.locate(word.text, job_.source()), line.place);
    } else if (first.is("set")) {
      for (const Word& word : rest) set(word, line.place);
    } else if (first.is("define") && rest.size() > 1) {
      // The body is expanded now, so a macro can build on earlier ones, and even on its own former
      // meaning, without any risk of endless recursion.
      macros_[rest[0].text] = expand({rest.begin() + 1, rest.end()});
    } else if (first.is("sheet") && !rest.empty()) {
      // The folder is kept with the sheet because later lines may change it before the sheets are
      // baked.
      sheets_.push_back({line, preamble_.folder});
      inSheet_ = true;
    } else {
      line.words = expand(line.words);
      addPictures(line);
    }
  }

  // Each value is stored before the next is evaluated, so it can refer to those set earlier, even
  // on the same line.
  void set(const Word& word, const Place& place) {
    const Scope scope{nullptr, preamble_.parameters};
    const Evaluated value = Substitute(word.text, [&](auto name) { return scope.find(name); });
    if (word.key.empty()) job_.fail(place, "set takes name=value");
    if (!value.error.empty()) job_.fail(place, value.error);
    preamble_.parameters[word.key] = value.text;
  }

  std::vector<Word> expand(const std::vector<Word>& words) const {
    std::vector<Word> expanded;
    for (const Word& word : words) {
      // Words with a key are never taken for macros. What a macro yields is not looked up again,
      // as its body was expanded when it was defined.
      const auto macro = word.bare() ? macros_.find(word.text) : macros_.end();
      if (macro == macros_.end()) {
        expanded.push_back(word);
      } else {
        expanded.insert(expanded.end(), macro->second.begin(), macro->second.end());
      }
    }
    return expanded;
  }

  void addPictures(const Line& line) {
    // Works on a copy, so that clearing the folder for a frame leaves it in force for the lines
    // after the sheet. Frames go by their plain names, and the folder is put before the sheet's
    // own file instead.
    Preamble preamble = preamble_;
    if (inSheet_) preamble.folder.clear();
    for (Picture& picture : ComposePictures(library_, line, preamble)) {
      (inSheet_ ? sheets_.back().frames : pictures_).push_back(std::move(picture));
    }
  }

  // sheet LIST [PICTURE]
  void bakeSheet(const Sheet& sheet) {
    if (sheet.frames.empty()) job_.fail(sheet.heading.place, "indent the frames below the sheet");
    if (job_.failed()) return;
    // Sized beforehand, so that each call fills its own slot and the frames keep the order of the
    // list, whichever is done first.
    std::vector<Frame> frames(sheet.frames.size());
    job_.forEach(frames.size(), [&](size_t i) {
      const Picture& picture = sheet.frames[i];
      frames[i] = {picture.name, picture.render(job_, kDensity)};
      if (picture.anchor.size() == 2) frames[i].anchor = {picture.anchor[0], picture.anchor[1]};
    });
    const std::vector<Word>& words = sheet.heading.words;
    // `sheet icons.fnt` without a second name gets `icons.png` as its picture. The folder is added
    // to the list's path but not to this name.
    const std::string twin = std::filesystem::path(words[1].text).replace_extension(".png");
    WriteSheet(job_, sheet.folder + words[1].text, words.size() > 2 ? words[2].text : twin, frames);
  }

  Job& job_;
  Library library_;
  Preamble preamble_;
  std::map<std::string, std::vector<Word>> macros_;
  std::vector<Picture> pictures_;
  std::vector<Sheet> sheets_;
  bool inSheet_ = false;
};

// bake="NAME [WxH] ..." is a line of a list, with the element as its first layer.
std::vector<Picture> ComposeMarked(Library& library, const Part& part) {
  Line line{part.place()};
  line.words = SplitWords(part.node.attribute("bake").value()).value_or(std::vector<Word>());
  // The second word is a size only if it reads as numbers; otherwise one is put in before it. With
  // viewBox="0 0 32 16", `ok soft` becomes `ok 32x16 soft`. Without four numbers in the viewBox,
  // the element's width and height are used.
  if (line.words.size() == 1 || (line.words.size() > 1 && ToNumbers(line.words[1].text).empty())) {
    const std::vector<double> view = ToNumbers(part.node.attribute("viewBox").value());
    const std::string size = view.size() == 4
                                 ? fmt::format("{}x{}", view[2], view[3])
                                 : fmt::format("{}x{}", part.node.attribute("width").value(),
                                               part.node.attribute("height").value());
    line.words.insert(line.words.begin() + 1, {.text = size});
  }
  return ComposePictures(library, line, {.drawings = {part.file}}, part);
}

void BakeDrawing(Job& job) {
  Library library(job);
  const SvgFile* file = library.load(job.source(), {});
  if (!file) return;
  std::vector<Picture> pictures;
  // The lambda takes itself as an argument in order to recurse. It also descends into marked
  // elements, so one baked picture may lie within another.
  const auto visit = [&](const auto& self, pugi::xml_node node) -> void {
    if (node.attribute("bake")) {
      std::ranges::move(ComposeMarked(library, {file, node}), std::back_inserter(pictures));
    }
    for (const pugi::xml_node child : node.children()) self(self, child);
  };
  visit(visit, file->root().node);
  // Called once for the whole drawing, so that a name used by two elements is noticed.
  BakePictures(job, pictures);
}

// Constructing these two objects is what registers the extensions. A new PictureList for every job
// keeps folders, macros and parameters from leaking between lists.
const SourceKind kLists(".pictures", kVersion, [](Job& job) { PictureList(job).bake(); });
const SourceKind kDrawings(".svg", kVersion, BakeDrawing);

}  // namespace
}  // namespace bake
