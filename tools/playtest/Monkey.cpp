#include "tools/playtest/Monkey.h"

#include <fmt/core.h>

#include <random>

#include "battle/CGameControler.h"
#include "engine/base/Report.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "tank/scenes/Battlefield.h"
#include "tank/scenes/GameScene11.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::int64_t kFramesOfADeadEnd = 30 * 60 * kStepsPerSecond;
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
    if (dice_.oneIn(patient ? 30 : 4)) pressAButton();
    if (dice_.oneIn(3)) session_.tap(somewhere());
    fiddle();
    session_.step(dice_.below(patient ? 30 : 15));
    Director::get().draw(drawList_);
  }

 private:
  // Most often along the bottom, where the controls are, or in the middle.
  Vec2 somewhere() {
    Vec2 place{dice_.fraction(), dice_.fraction()};
    if (dice_.oneIn(2)) place.y /= 3;
    if (dice_.oneIn(6)) place = kCentre + (place - kCentre) / 4;
    return WindowSize().at(place);
  }

  void pressAButton() {
    const std::vector<MenuItem*> buttons = session_.buttons();
    if (!buttons.empty()) session_.tap(dice_.pick(buttons)->worldBox().centre());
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

  void goToBackground() {
    native::EnterBackground();
    fingers_.clear();
    session_.step(dice_.below(10));
    native::EnterForeground();
  }

  Session& session_;
  Dice& dice_;
  std::vector<int> fingers_;
  DrawList drawList_;
};

}  // namespace

bool PlayMonkey(Session& session, const MonkeyOptions& options) {
  Dice dice(options.seed);
  PrepareSave(options.save, dice);
  session.launch(host::ApplicationOf(options.game));

  Monkey monkey(session, dice);
  Weak<Scene> scene;
  std::int64_t sceneSince = 0;
  std::int64_t battleFrames = 0;
  std::int64_t playFrames = 0;
  int scenes = 0;
  while (session.frames() < options.frames) {
    const std::int64_t before = session.frames();
    monkey.act();
    if (IsInBattle()) battleFrames += session.frames() - before;
    if (IsPlaying()) playFrames += session.frames() - before;
    if (scene != Director::get().runningScene()) {
      scene = Director::get().runningScene();
      sceneSince = session.frames();
      ++scenes;
    } else if (session.frames() - sceneSince > kFramesOfADeadEnd) {
      Log(fmt::format("a dead end: the same scene since frame {}", sceneSince));
      session.shot("dead-end");
      return false;
    }
  }
  fmt::print("{} scenes, {} frames in battle, {} of them in play\n", scenes, battleFrames,
             playFrames);
  session.shot("monkey");
  return true;
}

}  // namespace playtest
