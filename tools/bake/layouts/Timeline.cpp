// A timeline's tracks, written key by key or as one of the common moves.
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "tools/bake/layouts/Layout.h"

namespace bake {
namespace {

constexpr std::string_view kEases[] = {"linear",    "step",    "quadIn",    "quadOut",
                                       "quadInOut", "sineIn",  "sineOut",   "sineInOut",
                                       "backIn",    "backOut", "bounceOut", "elasticOut"};
constexpr std::string_view kKeyable[] = {"position", "scale",   "rotation", "opacity",
                                         "color",    "visible", "picture"};
constexpr double kOpaque = 255;
// In seconds. Keys closer than this count as one, and a time may overshoot the end of the timeline
// by as much.
constexpr double kSameMoment = 1e-4;

// A move goes between a node's own value and one that is `amount` away from it.
enum class Way { kHome, kAway, kThereAndBack };

// One row of the table of moves. The ease and the amount are defaults that a line may replace; the
// amount is text, so that it is read just like one from the source.
struct Move {
  std::string_view name;
  const char* property;
  Way way;
  std::string_view ease;
  std::string_view amount;  // by default
};

constexpr Move kMoves[] = {
    {"slide-in", "position", Way::kHome, "backOut", "0,480"},
    {"slide-out", "position", Way::kAway, "backIn", "0,480"},
    {"bob", "position", Way::kThereAndBack, "sineInOut", "0,6"},
    {"pop-in", "scale", Way::kHome, "backOut", "0"},
    {"pop-out", "scale", Way::kAway, "backIn", "0"},
    {"pulse", "scale", Way::kThereAndBack, "sineInOut", "1.1"},
    {"fade-in", "opacity", Way::kHome, "linear", "0"},
    {"fade-out", "opacity", Way::kAway, "linear", "0"},
    {"blink", "opacity", Way::kThereAndBack, "sineInOut", "0.3"},
    {"spin", "rotation", Way::kAway, "linear", "360"},
    {"sway", "rotation", Way::kThereAndBack, "sineInOut", "8"},
};

struct Key {
  double time;
  Json::Value value;
  std::string ease = "linear";
};

struct Span {
  double start, end;
};

bool IsAmong(const auto& names, std::string_view name) {
  return std::ranges::count(names, name) > 0;
}

// Positions and turns are moved by the amount; scales and opacities are multiplied by it.
Json::Value Displaced(const Json::Value& node, const std::string& property, double x, double y) {
  if (property == "position") {
    return JsonPair(node[property][0].asDouble() + x, node[property][1].asDouble() + y);
  }
  // A node that states no scale counts as [1, 1], one without rotation as 0 and one without
  // opacity as 255, so blink takes it to 255 * 0.3 = 76.5.
  if (property == "scale") {
    const Json::Value scale = node.get(property, JsonPair(1, 1));
    return JsonPair(scale[0].asDouble() * x, scale[1].asDouble() * y);
  }
  if (property == "rotation") return JsonNumber(node.get(property, 0).asDouble() + x);
  return JsonNumber(node.get(property, kOpaque).asDouble() * x);
}

Json::Value OwnValue(const Json::Value& node, const std::string& property) {
  // Displacing by nothing gives the value itself with its default filled in: 1 for what is
  // multiplied, 0 for what is added.
  const double neutral = property == "scale" || property == "opacity" ? 1 : 0;
  return Displaced(node, property, neutral, neutral);
}

// Gathers keys by node and property, so that several lines can add to one track, and writes the
// tracks only when all lines are read. place_ follows the line being read, which is where fail()
// reports. A reader serves a single timeline.
class TimelineReader {
 public:
  TimelineReader(const Layout& layout, const Branch& branch) : layout_(layout), branch_(branch) {}

  Json::Value read() {
    const std::vector<Word>& words = branch_.words;
    place_ = branch_.place;
    // A missing or unreadable duration becomes -1, which the check below turns into the one
    // message about the expected form.
    duration_ = words.size() > 2 ? ToNumber(words[2].text).value_or(-1) : -1;
    const bool loops = words.back().is("loop");
    const bool goesOn = loops || words.back().key == "next";
    if (duration_ < 0 || words.size() != (goesOn ? 4u : 3u)) {
      fail("expected: timeline NAME SECONDS [loop | next=NAME]");
      return {};
    }
    json_["name"] = words[1].text;
    json_["duration"] = JsonNumber(duration_);
    // A loop is a timeline that names itself as the next.
    if (goesOn) json_["next"] = loops ? words[1].text : words[3].text;
    // Both lists are there even if nothing is added to them.
    json_["callbacks"] = json_["tracks"] = Json::arrayValue;
    for (const Branch& line : branch_.children) readLine(line);
    // The map sorts by node and then property, so the order of lines in the source does not show
    // in the order of tracks.
    for (auto& [target, keys] : tracks_) addTrack(target.first, target.second, keys);
    return json_;
  }

 private:
  void fail(const std::string& reason) { layout_.job.fail(place_, reason); }

  double timeOf(const std::string& text, double delay = 0) {
    const double time = ToNumber(text).value_or(-1) + delay;
    // The text is tested again because a delay can hide the -1: an unreadable time with a delay of
    // 2 would come out as 1.
    if (!ToNumber(text) || time < 0 || time > duration_ + kSameMoment) {
      fail(fmt::format("\"{}\" is not a time within the timeline", text));
    }
    // Takes back the small overshoot allowed above, which sums of staggers can cause by rounding.
    return std::min(time, duration_);
  }

  // NODE[,NODE]... WHAT ... [stagger=SECONDS], or: call TIME NAME
  void readLine(const Line& line) {
    place_ = line.place;
    std::vector<Word> words = line.words;
    // `call 0.5 boom` becomes [0.5, "boom"]. It names no node, so it is dealt with before the
    // nodes are looked up.
    if (words.size() == 3 && words[0].is("call")) {
      Json::Value& callback = json_["callbacks"].append(Json::arrayValue);
      callback.append(JsonNumber(timeOf(words[1].text)));
      callback.append(words[2].text);
      return;
    }
    double stagger = 0;
    if (words.back().key == "stagger") {
      // Read as a time, so a stagger may not be negative or longer than the timeline.
      stagger = timeOf(words.back().text);
      words.pop_back();
    }
    if (words.size() < 2) return fail("expected a node, and a property or a move");
    const std::vector<Word> rest(words.begin() + 2, words.end());
    double delay = 0;
    for (const std::string& id : Split(words[0].text, ',')) {
      // The check lets readMove look the node up with at(), which throws on an unknown id.
      if (!layout_.nodes.contains(id)) return fail(fmt::format("there is no node \"{}\"", id));
      animate(id, words[1].text, rest, delay);
      // Each node starts later than the one before: with stagger=0.2, a,b,c begin at 0, 0.2 and
      // 0.4.
      delay += stagger;
    }
  }

  void animate(const std::string& id, const std::string& what, const std::vector<Word>& words,
               double delay) {
    const Move* move = std::ranges::find(kMoves, what, &Move::name);
    if (move != std::end(kMoves)) return readMove(id, *move, words, delay);
    if (IsAmong(kKeyable, what)) return readKeys(id, what, words, delay);
    if (what != "show" && what != "hide") {
      return fail(fmt::format("\"{}\" is neither a property nor a move", what));
    }
    std::vector<Key>& keys = tracks_[{id, "visible"}];
    // Until the first `show` the node is hidden, and until the first `hide` it is shown. If that
    // first key is at 0 as well, addTrack lets the later one win.
    if (keys.empty()) keys.push_back({0, what != "show"});
    keys.push_back({timeOf(words.empty() ? "0" : words[0].text, delay), what == "show"});
  }

  // TIME:VALUE [EASE] TIME:VALUE ...
  void readKeys(const std::string& id, const std::string& property, const std::vector<Word>& words,
                double delay) {
    std::vector<Key>& keys = tracks_[{id, property}];
    if (words.empty()) fail("expected keys, as TIME:VALUE");
    for (const Word& word : words) {
      const size_t colon = word.text.find(':');
      if (colon != std::string::npos) {
        keys.push_back({timeOf(word.text.substr(0, colon), delay),
                        layout_.value(property, word.text.substr(colon + 1), place_)});
      } else if (!keys.empty() && IsAmong(kEases, word.text)) {
        // An ease follows the key it belongs to and shapes the way from there to the next key.
        keys.back().ease = word.text;
      } else {
        fail(fmt::format("\"{}\" is neither TIME:VALUE nor an ease after one", word.text));
      }
    }
  }

  // [START..END] [AMOUNT] [EASE]
  void readMove(const std::string& id, const Move& move, const std::vector<Word>& words,
                double delay) {
    // Without START..END the move fills the timeline from the delay on; the minimum keeps the
    // start inside when staggers add up beyond the end.
    Span span{std::min(delay, duration_), duration_};
    std::string ease(move.ease);
    std::vector<double> amount = ToNumbers(move.amount);
    for (const Word& word : words) {
      if (const size_t dots = word.text.find(".."); dots != std::string::npos) {
        // The delay shifts both ends: 1..2 with a delay of 0.5 runs from 1.5 to 2.5, and both must
        // lie within the timeline.
        span = {timeOf(word.text.substr(0, dots), delay),
                timeOf(word.text.substr(dots + 2), delay)};
      } else if (IsAmong(kEases, word.text)) {
        ease = word.text;
      } else if (amount = ToNumbers(word.text); amount.empty()) {
        // Numbers are tried last, after the dots and the eases, so anything that reaches this line
        // fits none of the three.
        return fail(fmt::format("\"{}\" is not START..END, an amount or an ease", word.text));
      }
    }
    // Opacity does not pass to children, so each of them fades by itself.
    const bool fades = move.property == std::string_view("opacity");
    for (const std::string& member : fades ? layout_.nodes.at(id).family : std::vector{id}) {
      const Json::Value& node = *layout_.nodes.at(member).json;
      // A plain node is passed over, but its children are in the family by themselves and still
      // fade.
      if (fades && node["type"] == "node") continue;
      const Json::Value own = OwnValue(node, move.property);
      // A single number serves as both x and y, so `pulse 1.2` grows the node evenly, while
      // `slide-in 100` comes from 100 away on both axes.
      const Json::Value away = Displaced(node, move.property, amount.front(), amount.back());
      std::vector<Key>& keys = tracks_[{member, move.property}];
      // For slide-in over 0..1 on a node at 100,50 the keys are [100, 530] at 0 and [100, 50] at
      // 1; slide-out has them the other way round.
      keys.push_back({span.start, move.way == Way::kHome ? away : own, ease});
      // The turning point lies halfway and carries the ease again, for the way back.
      if (move.way == Way::kThereAndBack) keys.push_back({(span.start + span.end) / 2, away, ease});
      keys.push_back({span.end, move.way == Way::kAway ? away : own});
    }
  }

  // Of two keys at one moment the later one counts, and the first key holds from the start.
  void addTrack(const std::string& id, const std::string& property, std::vector<Key>& keys) {
    if (keys.empty()) return;
    // Lines may add keys in any order of time. The sort must be stable, since for keys at one
    // moment the order of the source decides which is later.
    std::ranges::stable_sort(keys, {}, &Key::time);
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, keys.front().value});
    Json::Value& track = json_["tracks"].append(Json::objectValue);
    track["node"] = id;
    track["property"] = property;
    for (size_t i = 0; i < keys.size(); ++i) {
      // Drops a key that the next one replaces: of keys at 0, 0 and 1 the second and third are
      // written.
      if (i + 1 < keys.size() && keys[i + 1].time - keys[i].time < kSameMoment) continue;
      Json::Value& key = track["keys"].append(Json::arrayValue);
      key.append(JsonNumber(keys[i].time));
      key.append(keys[i].value);
      // A key is [time, value] or [time, value, ease]; a missing ease means linear.
      if (keys[i].ease != "linear") key.append(keys[i].ease);
    }
  }

  const Layout& layout_;
  const Branch& branch_;
  Place place_;
  double duration_ = 0;
  std::map<std::pair<std::string, std::string>, std::vector<Key>> tracks_;  // by node and property
  Json::Value json_;
};

}  // namespace

Json::Value ReadTimeline(const Layout& layout, const Branch& branch) {
  return TimelineReader(layout, branch).read();
}

}  // namespace bake
