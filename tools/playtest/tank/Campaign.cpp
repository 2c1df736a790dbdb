/*
 * Drives the tank game through its own buttons, from the logo to a finished stage or tutorial. For
 * a numbered stage, PlayTankStage writes a save, launches the game, buys upgrades, then enters and
 * fights until enough missions are met or the attempts run out. Each step relies on the screen
 * that the step before it left showing. What they share is the game's saved values and its scene
 * singletons, and the fighting itself is left to a Pilot.
 */
#include "tools/playtest/tank/Campaign.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Report.h"
#include "host/Games.h"
#include "tank/Equipment.h"
#include "tank/GameManager.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/scenes/GameScene11.h"
#include "tank/scenes/GameScene11FirstLead.h"
#include "tank/units/KVTank.h"
#include "tools/playtest/tank/Pilot.h"

using namespace engine;
using namespace tank;

namespace playtest {
namespace {

constexpr int kAttempts = 3;
constexpr float kSecondsPerAttempt = 240;
constexpr float kFirstShotAfter = 6;

int GoldBefore(int stage) {
  const Value stages = ReadPropertyList("Mission.plist");
  const Value bosses = ReadPropertyList("boss/Boss.plist");
  int gold = 0;
  for (int i = 0; i < stage - 1; ++i) {
    // With a count of 20 and money of 10 the average is 100, of which 75 is added, and the boss's
    // money on top in full. Stages name their boss counting from 1. For stage 1 the loop does not
    // run and the gold is 0.
    const int average = stages[i]["count"].asInt() * stages[i]["money"].asInt() / 2;
    gold += average * 3 / 4 + bosses[stages[i]["boss"].asInt() - 1]["money"].asInt();
  }
  return gold;
}

bool AwaitChapterMap(Session& session) {
  return session.waitFor(
      [&] { return ChapterScene::sharedChapterScene() && session.findButton(kShopButton.normal); });
}

// Taps the button with the tag, once there is one.
bool PressTagged(Session& session, int tag) {
  MenuItem* found = nullptr;
  // If several buttons carry the tag, the last one listed is tapped.
  const auto find = [&] {
    for (MenuItem* button : session.buttons()) found = button->tag() == tag ? button : found;
    return found != nullptr;
  };
  if (!session.waitFor(find, 5)) return false;
  session.tap(found->worldBox().centre());
  return true;
}

// Passes over rows at their top or dearer than the gold in hand. Between equal prices the lower
// row number stays, as only a strictly lower price replaces it. An empty result ends the buying.
std::optional<int> CheapestAffordableRow(const Value& table) {
  std::optional<int> cheapest;
  for (int row = 0; row < kEquipmentRows; ++row) {
    const Equipment equipment(table, row);
    if (equipment.isAtTop() || equipment.price() > saved::kMoney.get()) continue;
    if (!cheapest || equipment.price() < Equipment(table, *cheapest).price()) cheapest = row;
  }
  return cheapest;
}

// From the result, or from a battle that drags on, back to the chapter map.
bool LeaveStage(Session& session) {
  const GameScene11* battle = GameScene11::sharedGameScene11();
  // A battle still running has to be paused first; one that is over already shows its result.
  if (battle->isUnderWay()) session.press(battle->pauseButton()->normalPicture());
  const bool gift = session.findSprite("small_bg.png") != nullptr;
  return session.press(gift ? "shop/closePic1.png" : kReturnButton.normal) &&
         AwaitChapterMap(session);
}

void ShowPageOf(Session& session, int stage) {
  // Swipes only when the reached stage lies in another chapter than the wanted one.
  if (ChapterOf(saved::kReachedStage.get()) == ChapterOf(stage)) return;
  session.swipe(ToFrame(Window(0.02f, 0.05f)), ToFrame(Window(0.98f, 0.05f)));
  session.wait(0.5f);
}

}  // namespace

void PrepareTankSave(int reachedStage) {
  saved::kWelcomed.set(1);
  saved::kReachedStage.set(reachedStage);
  saved::kMoney.set(GoldBefore(reachedStage));
  saved::kAirStrikes.set(1);
}

bool ReachChapterMap(Session& session) {
  return session.press("gameStart.png") && AwaitChapterMap(session);
}

bool BuyUpgrades(Session& session) {
  const Value table = Equipment::readTable();
  if (!session.press(kShopButton.normal)) return false;
  while (const std::optional<int> row = CheapestAffordableRow(table)) {
    const int gold = saved::kMoney.get();
    if (!PressTagged(session, *row) || !session.press("shop/menu_upgrade_N.png")) return false;
    // Gold that has not changed means nothing was bought, and the loop would pick the same row for
    // ever.
    if (saved::kMoney.get() == gold) return false;
    session.step(2);
  }
  return session.press(kBackButton.normal) && AwaitChapterMap(session);
}

bool OpenBriefing(Session& session, int stage) {
  // The tap alone is not enough: the game must also have taken up this very stage.
  return PressTagged(session, stage) && Game().getStage() == stage;
}

bool EnterStage(Session& session, int stage) {
  return OpenBriefing(session, stage) && session.press("GO1.png") &&
         session.waitFor([] { return GameScene11::sharedGameScene11() != nullptr; });
}

int FightStage(Session& session) {
  const GameScene11& battle = *GameScene11::sharedGameScene11();
  const int stage = Game().getStage();
  session.waitFor([&] { return battle.isUnderWay(); });
  {
    // The pilot lives only in this block, so it is gone before the result is read. It plays 6
    // seconds up to the first picture, then at most 240 more; the second picture is taken only if
    // the battle is still undecided.
    Pilot pilot(session);
    const auto over = [&] { return !battle.isUnderWay(); };
    pilot.playUntil(over, kFirstShotAfter);
    session.shot(fmt::format("stage-{:02}", stage));
    pilot.playUntil(over, kSecondsPerAttempt);
    if (!over()) session.shot(fmt::format("stage-{:02}-stalled", stage));
  }
  const bool won = battle.outcome() == GameScene11::Outcome::kWon;
  const std::vector<bool>& results = battle.missionResults();
  const int met = static_cast<int>(std::count(results.begin(), results.end(), true));
  Log(fmt::format("stage {}: {} after {} s with {:.0f}% health, {} missions met", stage,
                  won ? "won" : "not won", battle.clock()->getTotalSecond(),
                  100 * std::max(battle.player()->getPercentBlood(), 0.0f), met));
  // A win with no missions met gives 0, which PlayTankStage accepts by default, while -1 falls
  // short of that too.
  return won ? met : -1;
}

bool PlayTankTutorial(Session& session, const std::function<void(int)>& onLesson) {
  using Tutorial = GameScene11FirstLead;
  if (!session.press("GO.png") || !Tutorial::sharedGameScene11FirstLead()) return false;
  const Tutorial& tutorial = *Tutorial::sharedGameScene11FirstLead();
  for (int lesson = Tutorial::kDrive; lesson <= Tutorial::kFinished; ++lesson) {
    if (onLesson) onLesson(lesson);
    Pilot pilot(session);
    // The second test lets a lesson end that no other follows.
    const auto learnt = [&] { return tutorial.lesson() > lesson || !tutorial.isUnderWay(); };
    if (lesson == Tutorial::kDrive) pilot.steer({1, 0});
    if (!(lesson == Tutorial::kDrive ? session.waitFor(learnt) : pilot.playUntil(learnt, 120))) {
      return false;
    }
  }
  return session.press("shop/closePic1.png") && AwaitChapterMap(session);
}

bool PlayTankStage(Session& session, int stage, int missions) {
  if (stage > 0) PrepareTankSave(stage);
  session.launch(host::ApplicationOf({.tank = true}));
  if (!ReachChapterMap(session)) return false;
  if (stage == 0) return PlayTankTutorial(session);

  if (!BuyUpgrades(session)) return false;
  // Enters at most three times, and a win with too few missions uses up a try like a loss. The
  // last try ends without going back to the map.
  for (int attempt = 1; EnterStage(session, stage); ++attempt) {
    if (FightStage(session) >= missions) return true;
    if (attempt == kAttempts || !LeaveStage(session)) break;
    ShowPageOf(session, stage);
  }
  return false;
}

}  // namespace playtest
