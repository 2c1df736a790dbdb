// Reads a figure's script: what it bakes into, its motions and its numbered animations.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <span>

#include "tools/bake/drawing/Library.h"
#include "tools/bake/figures/Figure.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr int kDeepestInclude = 8;
constexpr int kMostAnimations = 256;
constexpr int kMostFrames = 3600;

// Ties a name in the script to one channel; readMotionLine makes a track for each entry that
// matches.
struct Property {
  std::string_view name;
  Channel channel;
};

// A name that stands twice drives both channels.
constexpr Property kProperties[] = {
    {"x", Channel::kX},          {"y", Channel::kY},       {"r", Channel::kRotation},
    {"sx", Channel::kScaleX},    {"sy", Channel::kScaleY}, {"s", Channel::kScaleX},
    {"s", Channel::kScaleY},     {"o", Channel::kOpacity}, {"visible", Channel::kVisible},
    {"show", Channel::kDisplay}, {"z", Channel::kOrder},
};

using Words = std::span<const Word>;

std::optional<int> ToIntegerWithin(std::string_view text, int least, int most) {
  const std::optional<double> number = ToNumber(text);
  if (!number || *number < least || *number > most) return std::nullopt;
  return static_cast<int>(*number);
}

// Fills the figure line by line. The rig must be complete beforehand, since bones and displays are
// looked up as they are named. Every reader answers false to stop the reading.
class ScriptReader {
 public:
  ScriptReader(Job& job, Figure& figure) : job_(job), figure_(figure) {}

  // Also runs for each included file, within the outer call, and stops at the first bad line. The
  // place is set before each line so that fail() can point to it.
  bool read(const std::vector<Line>& lines) {
    const bool sound = std::ranges::all_of(lines, [&](const Line& line) {
      place_ = line.place;
      return line.indent > 0 ? readMotionLine(line.words) : readStatement(line.words);
    });
    // The end of a file ends its motion, so indented lines after an include cannot add to a motion
    // from the included file.
    closeMotion();
    return sound;
  }

 private:
  // The fewest words are counted without the keyword. A statement without a reader is accepted and
  // passed over.
  struct Statement {
    std::string_view keyword;
    size_t fewestWords;
    bool (ScriptReader::*read)(Words);
  };

  bool fail(const std::string& reason) { return job_.fail(place_, reason); }

  // Shared motions may speak of bones and displays that only some of their figures have.
  bool lacks(const char* what, const std::string& name) {
    return depth_ > 0 || fail(fmt::format("the drawing has no {} \"{}\"", what, name));
  }

  bool readStatement(Words words) {
    static constexpr Statement kStatements[] = {
        {"art", 1, nullptr},
        {"include", 1, &ScriptReader::readInclude},
        {"scale", 1, &ScriptReader::readScale},
        {"set", 1, &ScriptReader::readSet},
        {"recolor", 2, &ScriptReader::readRecolor},
        {"armature", 2, &ScriptReader::readArmature},
        {"sheet", 1, &ScriptReader::readSheet},
        {"motion", 2, &ScriptReader::readMotion},
        {"animation", 2, &ScriptReader::readAnimation},
    };
    // Must come before the statement is read: "animation" finds only motions that are closed and
    // stored in the figure.
    closeMotion();
    const std::string& keyword = words[0].text;
    const Statement* statement = std::ranges::find(kStatements, keyword, &Statement::keyword);
    if (statement == std::end(kStatements)) return fail("unknown statement \"" + keyword + '"');
    // The size includes the keyword: "motion walk" has 2 words, which is not more than the 2
    // needed after it, so it fails.
    if (words.size() <= statement->fewestWords) return fail("too few words after " + keyword);
    return !statement->read || (this->*statement->read)(words.subspan(1));
  }

  bool readInclude(Words words) {
    // The figure's own script has depth 0, so eight files can be nested and a ninth is refused. A
    // circle ends here too.
    if (depth_ == kDeepestInclude) return fail("includes run in a circle");
    ++depth_;
    const bool sound = read(ReadLines(job_, job_.locate(words[0].text, place_.file), place_));
    --depth_;
    // Lines alone do not tell whether the file could be read, so the job is asked as well.
    return sound && !job_.failed();
  }

  bool readScale(Words words) {
    // Text that is no number becomes 0 and fails the same check as a scale that is too small.
    figure_.scale = ToNumber(words[0].text).value_or(0);
    return figure_.scale > 0 || fail("a scale is a number above 0");
  }

  bool readSet(Words words) {
    for (const Word& word : words) {
      if (word.key.empty()) return fail("set takes name=value");
      figure_.parameters[word.key] = word.text;
    }
    return true;
  }

  // Shares the map with "set", so the later of two entries with one name wins.
  bool readRecolor(Words words) {
    figure_.parameters[words[0].text] = words[1].text;
    return true;
  }

  bool readArmature(Words words) {
    ArmatureOutput& output = figure_.armatures.emplace_back(words[0].text, words[1].text);
    if (words.size() == 2) return true;
    output.onlyBone = figure_.rig.findBone(words[2].text);
    return output.onlyBone || lacks("bone", words[2].text);
  }

  bool readSheet(Words words) {
    figure_.sheets.push_back(words[0].text);
    return true;
  }

  bool readMotion(Words words) {
    const std::optional<int> frames = ToIntegerWithin(words[1].text, 1, kMostFrames);
    const bool loop = words.size() == 3 && words[2].is("loop");
    // A third word must be "loop", and a fourth is refused, as loop is true only for exactly three
    // words.
    if (!frames || (words.size() > 2 && !loop)) return fail("expected: motion NAME FRAMES [loop]");
    motion_ = std::make_unique<Motion>(words[0].text, *frames, loop);
    return true;
  }

  // Stores the open motion, if there is one, in place of an earlier one with its name. Until then
  // it cannot be found, so a "use" within it may still take the earlier one.
  void closeMotion() {
    if (motion_) figure_.motions[motion_->name] = *motion_;
    motion_.reset();
  }

  bool readAnimation(Words words) {
    const std::optional<int> number = ToIntegerWithin(words[0].text, 0, kMostAnimations - 1);
    if (!number) return fail("expected: animation NUMBER MOTION");
    Motion animation;
    if (!addLayers(words.subspan(1), animation)) return false;
    const auto index = static_cast<size_t>(*number);
    // Numbers may come in any order. If 3 comes first, the list grows to 4 and 0 to 2 stay
    // nameless until they are set.
    if (figure_.animations.size() <= index) figure_.animations.resize(index + 1);
    figure_.animations[index] = std::move(animation);
    return true;
  }

  // "walk*1.5 + armsOut". A target without a name takes name and length from the first layer.
  bool addLayers(Words words, Motion& target) {
    for (const Word& word : words) {
      if (word.is("+")) continue;
      const size_t star = word.text.find('*');
      // "walk*1.5" splits into "walk" and 1.5. Without a star, substr takes the whole word and the
      // amount is 1.
      const auto motion = figure_.motions.find(word.text.substr(0, star));
      const std::optional<double> amount =
          star == std::string::npos ? 1.0 : ToNumber(word.text.substr(star + 1));
      if (motion == figure_.motions.end() || !amount) {
        return fail("unknown motion \"" + word.text + '"');
      }
      const Motion& layer = motion->second;
      // Under "use" the target already has a name and keeps its own length and loop. Tracks fit
      // any length because their times are in percent.
      if (target.name.empty()) target = {layer.name, layer.frames, layer.loop};
      target.layer(layer, *amount);
    }
    return true;
  }

  bool readMotionLine(Words words) {
    if (!motion_) return fail("an indented line must follow a motion");
    if (words[0].is("use")) return addLayers(words.subspan(1), *motion_);
    if (words.size() < 3) return fail("expected: BONE PROPERTY KEY...");
    // Checked before the bones, so a wrong property is reported even if a shared motion names
    // bones that this figure lacks.
    if (!std::ranges::count(kProperties, words[1].text, &Property::name)) {
      return fail("unknown property \"" + words[1].text + '"');
    }
    // One line can make several tracks: "armL,armR s 1 2" makes four, scaleX and scaleY for each
    // of the two bones.
    for (const std::string& name : Split(words[0].text, ',')) {
      const std::optional<size_t> bone = figure_.rig.findBone(name);
      if (!bone && !lacks("bone", name)) return false;
      for (const Property& property : kProperties) {
        if (!bone || property.name != words[1].text) continue;
        if (!readTrack({*bone, property.channel}, words.subspan(2))) return false;
      }
    }
    return true;
  }

  // Runs once for each bone and channel, and reads the keys anew each time, since a display name
  // may have another index in another bone.
  bool readTrack(MotionTrack track, Words words) {
    std::optional<double> delay;
    // A last word such as "@25" is the delay and is taken off before the keys are read. At least
    // one word must remain as a key.
    if (words.size() > 1 && words.back().text.starts_with('@')) {
      delay = ToNumber(words.back().text.substr(1));
      if (!delay || !motion_->loop) return fail("@ takes a number, and only in a loop");
      words = words.first(words.size() - 1);
    }
    for (const Word& word : words) {
      // Tells the two kinds of false apart: after a failure reading stops, otherwise only this
      // track is dropped and the next line is read.
      if (!addKey(word.text, track)) return !job_.failed();
    }
    if (!FinishTrack(track, motion_->loop)) return fail("times must rise from 0 to 100");
    // Delayed comes after FinishTrack, because it needs a closed loop in which every key has its
    // time.
    motion_->put(delay ? Delayed(track, *delay) : track);
    return true;
  }

  // "[PERCENT:]VALUE[/EASE]". False without a failure means that the track is to be skipped.
  bool addKey(std::string text, MotionTrack& track) {
    MotionKey key;
    if (const size_t slash = text.find('/'); slash != std::string::npos) {
      key.ease = text.substr(slash + 1);
      text.erase(slash);
      if (!IsEase(key.ease)) return fail("unknown ease \"" + key.ease + '"');
    }
    if (const size_t colon = text.find(':'); colon != std::string::npos) {
      key.time = ToNumber(text.substr(0, colon));
      if (!key.time) return fail("no time in \"" + text + '"');
      text.erase(0, colon + 1);
    }
    std::optional<double> value = ToNumber(text);
    if (track.channel == Channel::kDisplay) {
      // The value of a display key is the index of the look in this bone, which PlaceLooks uses to
      // pick it.
      value = figure_.rig.bones[track.bone].findLook(text);
      if (!value) lacks("display", text);
    } else if (!value) {
      fail('"' + text + "\" is no number");
    }
    if (!value) return false;
    key.value = *value;
    track.keys.push_back(std::move(key));
    return true;
  }

  Job& job_;
  Figure& figure_;
  Place place_;
  // Above 0 within an included file, where lacks() lets unknown names pass.
  int depth_ = 0;
  std::unique_ptr<Motion> motion_;  // the one whose tracks are being read
};

// Looks ahead for the drawing, because the rig has to be read from it before the rest of the
// script makes sense. Only the figure's own lines count; without an "art" line it is the file of
// the same name with .svg.
std::string ArtOf(Job& job, const std::string& path, const std::vector<Line>& lines) {
  for (const Line& line : lines) {
    if (line.indent > 0 || !line.words[0].is("art") || line.words.size() < 2) continue;
    return job.locate(line.words[1].text, path);
  }
  return std::filesystem::path(path).replace_extension(".svg");
}

}  // namespace

// Numbers go first, so an animation hides a motion whose name is the same number. With no
// animations the upper limit is -1 and no number fits. The pointer leads into the figure and is
// good only while that is unchanged.
const Motion* Figure::findMotion(std::string_view name) const {
  const auto number = ToIntegerWithin(name, 0, static_cast<int>(animations.size()) - 1);
  if (number) return &animations[*number];
  const auto found = motions.find(name);
  return found == motions.end() ? nullptr : &found->second;
}

Parameters Figure::parametersFor(const Look& look) const {
  Parameters all = parameters;
  // Set last, on a copy, so it wins over a parameter of the same name from the script.
  all[std::string(kChosenDisplay)] = look.name;
  return all;
}

// The order is fixed: the lines name the drawing, the drawing gives the bones, and the script
// refers to the bones. Any failure on the way yields no figure at all.
std::optional<Figure> ReadFigure(Library& library, const std::string& path, const Place& from) {
  Job& job = library.job();
  const std::vector<Line> lines = ReadLines(job, path, from);
  if (job.failed()) return std::nullopt;
  const SvgFile* drawing = library.load(ArtOf(job, path, lines), {path});
  std::optional<Rig> rig = drawing ? ReadRig(job, drawing->root()) : std::nullopt;
  if (!rig) return std::nullopt;
  Figure figure{.rig = std::move(*rig)};
  if (!ScriptReader(job, figure).read(lines)) return std::nullopt;
  return figure;
}

}  // namespace bake
