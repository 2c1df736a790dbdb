// A long level is several maps, changed behind a black wipe.

#include <fmt/format.h>

#include "battle/CGameControler.h"
#include "battle/hero/CFlashControl.h"
#include "core/Common.h"
#include "core/DesignSpace.h"

using namespace engine;

namespace {

constexpr int kWipeZ = 50;
constexpr float kWipeSeconds = 1;
constexpr float kEntryX = 50;
constexpr Strip kEndMarker{"Animation/winmark/", 2, {147, 63}};

// Level 7 with segment 1 gives Tile/7_1jg.tmx; the tutorial has one file for all its segments.
std::string DecorationFile(const LevelInfo& level) {
  if (level.isTutorial()) return "Tile/yindaojg.tmx";
  return fmt::format("Tile/{}_{}jg.tmx", level.number, level.segment);
}

Node* AddToWipe(Node* scene, Node* node, float x) {
  node->setPosition(ToWindow({x, 0}));
  scene->addChild(FitToWindow(node), kWipeZ);
  return node;
}

ActionPtr WipeTo(float x) { return act::MoveTo(kWipeSeconds, ToWindow({x, 0})); }

// Whatever stood on the old map, or waited for an animation on it to end.
void LeaveSegment(CGameControler& game) {
  // Runs while the old display still exists: its monsters and hero are removed through it before
  // it is taken off the map itself. Attacks, casings, smoke and effects go too, as they belong to
  // the old map.
  game.ClearFoes();
  game.arsenal.attacks.clear();
  game.arsenal.casings.clear();
  game.arsenal.grenade = {};
  game.arsenal.smoke.reset();
  game.effects = {};
  game.display()->ClearMonster(true);
  game.display()->RemoveHero();
  game.display()->removeFromParent();
  game.stage.decoration->removeFromParent();
}

}  // namespace

void CGameControler::EnterSegment() {
  // Reads the size from the front map, so SwitchMap must have changed that map first. The width
  // set here is used by the end marker, the distance counter and Relife's view.
  level.screens = stage.front->GetMapNums();
  level.width = level.screens * kScreenWidth;
  stage.decoration = TileMap::create(DecorationFile(level));
  stage.front->addChild(stage.decoration, z::kBehindPlayMap);
  stage.figures = g_pHero->CreateHero(this);
  stage.front->addChild(stage.figures, z::kHero);
  ShowWeapons();
}

void CGameControler::CreateEndMarker() {
  // Only a plain level has the marker, and only on its last segment, so calling this after each
  // change of map does no harm.
  if (level.mode != GameMode::kPlain || !level.isLastSegment()) return;
  hud.endMarker = PlayLooped(kEndMarker, Vec2(level.width - 240, 300), {0, 0.5f});
  // Moves 60 to the right quickly and back slowly, so it ends each round where it began.
  hud.endMarker->runAction(
      act::Forever(act::Sequence(act::MoveBy(0.2f, {60, 0}), act::MoveBy(1, {-60, 0}))));
  hud.endMarker->setVisible(false);
  playMap()->addChild(hud.endMarker, z::kForeground);
}

bool CGameControler::SwitchMapStart() {
  // The first test stops a change already under way from raising the segment again. Segments count
  // from 0: with two of them, leaving 0 makes it 1 and the wipe starts, while leaving 1 makes it 2
  // and returns false.
  if (std::exchange(phase.changingSegment, true) || ++level.segment >= level.segmentCount) {
    return false;
  }
  phase.frozen = true;
  // The wipe hangs on the parent of the battle, not on the map, so it stays in place while
  // SwitchMap takes the old map apart behind it.
  wipe.sheet = AddToWipe(parent(), ColorLayer::create(kBlack, kOpaque, kDesignSize), 800);
  wipe.sheet->runAction(WipeTo(0));
  wipe.edge = AddToWipe(parent(), Sprite::create("Tile/xingde.png"), 1600);
  // Sheet and edge both take one second to come in. SwitchMap waits a further tenth, so the maps
  // change after the screen is covered.
  wipe.edge->runAction(
      act::Sequence(WipeTo(400), act::Delay(0.1f), act::Call([this] { SwitchMap(); })));
  return true;
}

// The order is fixed: clear the old map, load the new one, then build the decoration and figures
// on it. The hero's action can start only after EnterSegment has made his new figure.
void CGameControler::SwitchMap() {
  LeaveSegment(*this);
  stage.front->ChangeMap(fmt::format("Tile/{}_{}.tmx", level.number, level.segment));
  EnterSegment();
  display()->RunAction(arsenal.gunInHand() ? hero_action::kIdle : arsenal.blade.actions.idle);
  // Equal values put the view at the left end of the new map.
  hero.x = hero.screenX = kEntryX;
  // The old checkpoint belonged to the previous map, so a revival must not use it.
  hero.checkpoint = hero.checkpointCandidate = hero.position();
  SetLocation();
  CreateEndMarker();

  wipe.sheet->runAction(WipeTo(-1200));
  wipe.edge->runAction(act::Sequence(WipeTo(-1600), act::Call([this] { SwitchMapEnd(); })));
}

void CGameControler::SwitchMapEnd() {
  // Lets CheckMapEnd begin again with its first step on the new map. The battle stays frozen until
  // the wipe has gone, and a new change of segment is possible from here.
  phase.walkingOff = false;
  phase.frozen = false;
  phase.changingSegment = false;
  wipe = {};
}
