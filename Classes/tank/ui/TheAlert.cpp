/*
 * Builds a popup of a given kind and holds the pieces that the builders share. init reads the
 * stage before selectAlert, because builders print it and look up its missions. A builder calls
 * addBoard first: the other helpers measure and place by the board. Entering and closing are scale
 * actions on the whole layer, and closing ends by removing it.
 */
#include "tank/ui/TheAlert.h"

#include "engine/actions/Actions.h"
#include "tank/GameManager.h"
#include "tank/Missions.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kShownZ = 99;
constexpr int kMenuZ = 4;
constexpr float kOvershoot = 1.1f;

}  // namespace

bool TheAlert::init(Kind kind) {
  stage_ = Game().getStage();
  setTouchEnabled(true);
  selectAlert(kind);
  return true;
}

void TheAlert::selectAlert(Kind kind) {
  switch (kind) {
    case kBriefing: return buildBriefing();
    case kWon: return buildWon();
    case kLost: return buildLost();
    case kMissionCard: return buildMissionCard();
    case kPause: return buildPause();
    case kAirStrikeExchange:
      return buildExchange("shop/exchangeplane_bg.png", saved::kAirStrikes,
                           &TheAlert::comsumePlaneGold);
    case kAllyExchange:
      return buildExchange("shop/exchangetank_bg.png", saved::kAllies, &TheAlert::comsumeTankGold);
    case kSettings: return buildSettings();
    case kWelcome: return buildWelcome();
    case kTutorialReward: return buildTutorialReward();
    case kGift: return buildGift();
  }
}

void TheAlert::registerWithTouchDispatcher() { input::AddTargeted(this, kMenuTouchPriority, true); }

void TheAlert::onEnter() {
  // Starts from nothing, grows to 1.1 in 0.2 seconds and settles at 1 in another 0.1.
  setScale(0);
  runAction(act::Sequence(act::ScaleTo(0.2f, kOvershoot), act::ScaleTo(0.1f, 1)));
  setZOrder(kShownZ);
}

void TheAlert::closeDialog() {
  // The exchange sets the flag and gives its old value, so the first call passes and later ones
  // return here. The closing actions therefore run once.
  if (std::exchange(closing_, true)) return;
  // A second press on the way out must not restart a battle that has just been resumed.
  for (Node* child : board_->children()) {
    // addMenu hangs menus directly on the board, so one level of children is enough. The loop
    // covers them all because a popup may have several: the briefing has two.
    if (auto* menu = dynamic_cast<Menu*>(child)) menu->setEnabled(false);
  }
  runAction(
      act::Sequence(act::ScaleTo(0.1f, kOvershoot), act::ScaleTo(0.2f, 0), act::RemoveSelf()));
}

void TheAlert::addBoard(std::string_view picture, int z, int tag) {
  board_ = Sprite::create(picture, Window(kCentre));
  addChild(board_, z, tag);
}

void TheAlert::addSingleButton(ButtonPictures pictures, Vec2 place, std::function<void()> action) {
  addMenu(place, {Button(pictures, std::move(action))});
}

Menu* TheAlert::addMenu(Vec2 place, std::initializer_list<MenuItem*> items) {
  // `place` is a fraction of the board, which at() turns into a point; the menu is a child of the
  // board and so scales with it.
  Menu* menu = Menu::create(items, board_->size().at(place));
  board_->addChild(menu, kMenuZ);
  return menu;
}

void TheAlert::addYellowLine(std::string_view text, Vec2 corner) {
  Label* line = Text(text, 40, board_->size().at(corner));
  line->setAnchor(kCorner);
  line->setColor(Game().getYellow());
  board_->addChild(line);
}

void TheAlert::addMissionLines(Vec2 firstCorner, float drop) {
  const StageEntry entry = StageEntry::of(stage_);
  for (int i = 0; i < kMissionsPerStage; ++i) {
    addYellowLine(entry.missionLine(i), firstCorner - Vec2{0, drop * i});
  }
}

}  // namespace tank
