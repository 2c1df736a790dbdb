#include "tools/playtest/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <random>
#include <ranges>
#include <set>

#include "battle/CGameControler.h"
#include "engine/base/Report.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Store.h"
#include "tank/scenes/Battlefield.h"
#include "tank/scenes/GameScene11.h"

namespace playtest {
namespace {

using namespace engine;

// A dead end is a scene out of which nothing leads. The monkey plays freely for a while in one
// scene out of play (a battle under way answers every finger, so it does not count); then it tries
// the ways out that a player would, one at a time: the back key, the guide's hand, each button and
// each thing drawn on a layer that takes touches. When that finds no other scene and no play
// either, nothing that a player could find leads out. Three minutes in all, so that a short run
// catches a scene that sticks anywhere in its first two thirds.
constexpr std::int64_t kFramesBeforeSearching = 2 * 60 * kStepsPerSecond;
constexpr std::int64_t kFramesOfSearching = 60 * kStepsPerSecond;
constexpr std::size_t kMostFingers = 4;
constexpr int kSecondsADay = 24 * 60 * 60;

// Apart from the game's generator, so that the monkey's whims do not shift the game's draws.
class Dice {
 public:
  explicit Dice(std::int64_t seed) : generator_(seed) {}

  int below(int bound) { return static_cast<int>(generator_() % bound); }
  bool oneIn(int chances) { return below(chances) == 0; }
  float fraction() { return below(1001) / 1000.f; }
  template <class List>
  auto pick(const List& list) {
    return list[below(static_cast<int>(std::size(list)))];
  }

 private:
  std::mt19937_64 generator_;
};

// A stored number, or a stored array of them.
struct SavedKey {
  const char* key;
  int midGame;
  int finished;
  int entries = 0;
  int first = 0;
};

constexpr SavedKey kSavedKeys[] = {
    // The shooter.
    {"a", 9000, 900000},
    {"b", 60, 5000},
    {"c", 5, 10},
    {"d", 1, 1},
    {"e", 2, 3},
    {"f", 6, 5},
    {"g", 1, 2, 36},
    {"h", 1, 3, 36},
    {"i", 200, 999, 18},
    {"j", 1, 3, 18},
    {"k", 0, 1, 18},
    {"k2", 1, 1},
    {"k3", 1, 1},
    {"l0", 2, 13},
    {"l1", 3, 12},
    {"l2", 0, 0},
    {"m", 0, 1, 63},
    {"n", 10, 50000, 63},
    {"o", 50, 100, 2},
    {"p", 0, 0},
    {"q", 0, 6},
    {"r", 0, 1},
    {"s", 0, 0, 10},
    {"t", 0, 1},
    {"u", 1, 2},
    {"v", 0, 1, 36},
    {"w", 0, 1, 36},
    {"x", 0, 1, 36},
    {"y", 0, 0, 4},
    {"z", 300, 90000},
    {"aa", 0, 0},
    {"bb", 6, 0},
    {"bc", 0, 1, 6},
    {"bd", 0, 1, 36},
    {"be", 0, 1, 36},
    {"_a", 0, 0},
    {"_b", 0, 0},
    {"_c", 0, 0},
    {"_d", 0, 0},
    {"_f", 1, 1},
    {"_g", 0, 0},
    {"_s2", 0, 9},
    {"name", 7, 7},
    // The tank game.
    {"money", 3000, 900000},
    {"star", 40, 150},
    {"passedstage", 24, 50},
    {"firstgame", 1, 1},
    {"starOfStage", 2, 3, 50, 1},
    {"controlType", 1, 2},
    {"numplane", 1, 99},
    {"numfriend", 1, 99},
    {"canonlevel", 2, 5},
    {"armorlevel", 2, 5},
    {"trackwheellevel", 2, 5},
    {"chiplevel", 2, 5},
    {"attack", 30, 90},
    {"defence", 24, 70},
    {"speed", 5, 7},
    {"hp", 60, 200}};

constexpr const char* kGarbage[] = {
    "",     "-1",         "0",           "1",   "2",   "3",    "4",          "17",          "36",
    "1000", "2147483647", "-2147483648", "abc", "nan", "1e38", "9999999999", "\xFF\xFE%s%n"};

void PrepareSave(StartingSave save, Dice& dice) {
  if (save == StartingSave::kNew) return;
  for (const auto& [key, midGame, finished, entries, first] : kSavedKeys) {
    for (int i = 0; i < std::max(entries, 1); ++i) {
      const std::string name = entries > 0 ? key + std::to_string(first + i) : key;
      const int value = save == StartingSave::kMidGame ? midGame : finished;
      store::SetString(
          name, save == StartingSave::kGarbage ? dice.pick(kGarbage) : std::to_string(value));
    }
  }
  store::Flush();
}

bool IsInBattle() {
  return CGameControler::GetGameControler() || tank::GameScene11::sharedGameScene11();
}

// In a battle that is under way, rather than behind a popup or a pause menu.
bool IsPlaying() {
  if (const CGameControler* game = CGameControler::GetGameControler()) {
    return !game->phase.frozen && !game->phase.dialogOpen();
  }
  const tank::Battlefield* field = tank::Battlefield::current();
  return field && field->isUnderWay();
}

// Something that a player would touch, by what it shows.
struct Thing {
  std::string name;
  Vec2 place;
};

// The buttons from the front, then the things that a layer taking touches draws, and what the
// guide points at.
struct Sight {
  std::vector<Thing> things;
  Sprite* pointer = nullptr;
};

// The hands with which the guides point, by the first part of their pictures.
constexpr std::string_view kPointers[] = {"guide/shop/shou", "guide/a", "guide/xia"};

bool IsPointer(std::string_view picture) {
  return std::ranges::any_of(
      kPointers, [picture](std::string_view pointer) { return picture.starts_with(pointer); });
}

// Not a backdrop, nor a speck.
bool IsTouchable(const Sprite& sprite) {
  constexpr float kSmallest = 24;
  constexpr float kLargestShare = 0.5f;
  const Rect box = sprite.worldBox();
  const Size window = WindowSize();
  return box.width >= kSmallest && box.height >= kSmallest &&
         box.width * box.height <= kLargestShare * window.width * window.height &&
         Rect::of(window).contains(box.centre());
}

void Look(Node* node, bool touchedLayer, Sight& sight) {
  if (!node || !node->isVisible()) return;
  if (const auto* layer = dynamic_cast<const Layer*>(node))
    touchedLayer = touchedLayer || layer->isTouchEnabled();
  if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && !dynamic_cast<MenuItem*>(node)) {
    if (IsPointer(sprite->picture()) &&
        Rect::of(WindowSize()).contains(sprite->worldBox().centre()))
      sight.pointer = sprite;
    else if (touchedLayer && IsTouchable(*sprite))
      sight.things.push_back({std::string(sprite->picture()), sprite->worldBox().centre()});
  }
  for (Node* child : node->children()) Look(child, touchedLayer, sight);
}

Sight LookAround(const Session& session) {
  Sight sight;
  for (const MenuItem* button : session.buttons()) {
    sight.things.push_back({fmt::format("{} {}", button->actionName(), button->normalPicture()),
                            button->worldBox().centre()});
  }
  if (!Director::get().isChangingScene()) Look(Director::get().runningScene(), false, sight);
  return sight;
}

// Where the finger of a hand points: its anchor.
Vec2 TipOf(const Sprite& pointer) { return pointer.toWorld()(pointer.size().at(pointer.anchor())); }

class Monkey {
 public:
  Monkey(Session& session, Dice& dice) : session_(session), dice_(dice) {}

  void act() {
    if (session_.hasQuit()) {
      fingers_.clear();
      session_.advanceClock(dice_.below(2 * kSecondsADay));
      session_.restart();
    }
    // In a battle under way it mostly plays on; behind a popup it hurries like in the menus.
    const bool patient = IsPlaying();
    if (dice_.oneIn(patient ? 400 : 200)) session_.back();
    if (dice_.oneIn(300)) goToBackground();
    if (dice_.oneIn(2)) session_.type(dice_.pick(kGarbage));
    if (patient) {
      if (dice_.oneIn(30)) pressAnyButton();
      if (dice_.oneIn(3)) session_.tap(somewhere());
      fiddle();
    } else if (dice_.oneIn(8)) {
      fiddle();
    } else {
      // A finger left down would spoil the tap, as it does a player's.
      releaseFingers();
      touchAsAPlayer();
    }
    session_.step(dice_.below(patient ? 30 : 15));
    Director::get().draw(drawList_);
  }

  // One thing at a time, each given a second to act, the back key among them: what a player
  // does who wants out.
  void lookForAWayOut() {
    constexpr int kBackKeyEvery = 4;
    constexpr int kFramesToAct = 60;
    releaseFingers();
    const Sight sight = LookAround(session_);
    if (++attempts_ % kBackKeyEvery == 0) {
      session_.back();
    } else if (!tryOnce(sight)) {
      tried_.clear();
      session_.back();
    }
    session_.step(kFramesToAct);
  }

  void forgetTheWaysTried() {
    tried_.clear();
    attempts_ = 0;
  }

 private:
  void touchAsAPlayer() {
    // A player first watches a new screen come in.
    constexpr std::int64_t kFramesOfWatching = 90;
    if (Director::get().runningScene() != watched_) {
      watched_ = Director::get().runningScene();
      watchedSince_ = session_.frames();
    }
    if (session_.frames() - watchedSince_ < kFramesOfWatching) return;
    const Sight sight = LookAround(session_);
    if (sight.pointer && !dice_.oneIn(3)) return followThePointer(*sight.pointer);
    if (sight.things.empty() || dice_.oneIn(6)) {
      return session_.tap(dice_.oneIn(3) ? WindowSize().at(kCentre) : somewhere());
    }
    touchSomethingNew(sight.things);
  }

  // Where the hand slides, the guide wants a swipe; elsewhere, a tap.
  void followThePointer(Sprite& pointer) {
    constexpr int kFramesOfAGlance = 6;
    constexpr float kSlid = 2;
    constexpr float kJumped = 150;  // Back to where the hand starts its slide again.
    const Weak<Sprite> hand = &pointer;
    const Vec2 from = TipOf(pointer);
    session_.step(kFramesOfAGlance);
    if (!hand.get()) return;
    const Vec2 tip = TipOf(*hand.get());
    const float moved = Distance(from, tip);
    if (moved <= kSlid || moved >= kJumped) return session_.tap(tip);
    session_.swipe(tip, tip + (tip - from) / moved * (WindowSize().width / 4));
  }

  // Most often along the bottom, where the controls are, or in the middle.
  Vec2 somewhere() {
    Vec2 place{dice_.fraction(), dice_.fraction()};
    if (dice_.oneIn(2)) place.y /= 3;
    if (dice_.oneIn(6)) place = kCentre + (place - kCentre) / 4;
    return WindowSize().at(place);
  }

  void pressAnyButton() {
    const std::vector<MenuItem*> buttons = session_.buttons();
    if (!buttons.empty()) session_.tap(dice_.pick(buttons)->worldBox().centre());
  }

  // Mostly what it has touched least, as a curious player tries what is new to him.
  void touchSomethingNew(const std::vector<Thing>& things) {
    Thing thing = dice_.pick(things);
    if (!dice_.oneIn(4)) {
      const auto touches = [this](const Thing& seen) { return touches_[seen.name]; };
      const int fewest = std::ranges::min(things | std::views::transform(touches));
      std::vector<Thing> least;
      std::ranges::copy_if(things, std::back_inserter(least),
                           [&](const Thing& seen) { return touches(seen) == fewest; });
      thing = dice_.pick(least);
    }
    ++touches_[thing.name];
    session_.tap(thing.place);
  }

  // The pointer, then each button from the front, then each drawn thing; false once all were.
  bool tryOnce(const Sight& sight) {
    const auto untried = [this](std::string_view what, Vec2 place) {
      return tried_.insert(fmt::format("{} {:.0f} {:.0f}", what, place.x, place.y)).second;
    };
    if (sight.pointer && untried("pointer", TipOf(*sight.pointer))) {
      followThePointer(*sight.pointer);
      return true;
    }
    for (const Thing& thing : sight.things) {
      if (!untried(thing.name, thing.place)) continue;
      session_.tap(thing.place);
      return true;
    }
    return false;
  }

  void fiddle() {
    if (fingers_.size() < kMostFingers && dice_.oneIn(3))
      fingers_.push_back(session_.down(somewhere()));
    if (fingers_.empty()) return;
    const int finger = dice_.pick(fingers_);
    if (dice_.oneIn(3)) session_.move(finger, somewhere());
    if (!dice_.oneIn(2)) return;
    session_.up(finger);
    std::erase(fingers_, finger);
  }

  void releaseFingers() {
    for (int finger : fingers_) session_.up(finger);
    fingers_.clear();
  }

  void goToBackground() {
    native::EnterBackground();
    fingers_.clear();
    session_.step(dice_.below(10));
    native::EnterForeground();
  }

  Session& session_;
  Dice& dice_;
  std::vector<int> fingers_;
  std::map<std::string, int> touches_;
  Weak<Scene> watched_;
  std::int64_t watchedSince_ = 0;
  std::set<std::string> tried_;
  int attempts_ = 0;
  DrawList drawList_;
};

bool Soak(Session& session, const ApplicationFactory& game, Dice& dice, std::int64_t frames) {
  session.launch(game);
  Monkey monkey(session, dice);
  Weak<Scene> scene;
  std::int64_t stillSince = 0;  // In this scene, and out of play.
  std::int64_t battleFrames = 0;
  std::int64_t playFrames = 0;
  int scenes = 0;
  int waysOutFound = 0;
  bool searching = false;
  while (session.frames() < frames) {
    const std::int64_t before = session.frames();
    if (session.frames() - stillSince < kFramesBeforeSearching) {
      monkey.act();
    } else {
      searching = true;
      monkey.lookForAWayOut();
    }
    const bool playing = IsPlaying();
    if (IsInBattle()) battleFrames += session.frames() - before;
    if (playing) playFrames += session.frames() - before;
    const bool newScene = scene != Director::get().runningScene() || session.hasQuit();
    if (newScene || playing) {
      if (newScene) ++scenes;
      scene = Director::get().runningScene();
      stillSince = session.frames();
      waysOutFound += std::exchange(searching, false);
      monkey.forgetTheWaysTried();
    } else if (session.frames() - stillSince > kFramesBeforeSearching + kFramesOfSearching) {
      Log(
          fmt::format("a dead end: the same scene, out of play, since frame {}; neither the back "
                      "key nor anything to touch leads out",
                      stillSince));
      session.shot("dead-end");
      return false;
    }
  }
  fmt::print("{} scenes, {} frames in battle, {} of them in play, {} ways out found by searching\n",
             scenes, battleFrames, playFrames, waysOutFound);
  session.shot("monkey");
  return true;
}

}  // namespace

bool PlayMonkey(Session& session, const MonkeyOptions& options) {
  Dice dice(options.seed);
  PrepareSave(options.save, dice);
  return Soak(session, host::ApplicationOf(options.game), dice, options.frames);
}

bool PlayMonkey(Session& session, const ApplicationFactory& game, std::int64_t seed,
                std::int64_t frames) {
  Dice dice(seed);
  return Soak(session, game, dice, frames);
}

}  // namespace playtest
