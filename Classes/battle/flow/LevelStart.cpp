// From a built battle to play: the overlays, the fly-in, the hero's drop and the HUD.

#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/hero/HeroPhysics.h"
#include "battle/overlays/ccbControlMenu.h"
#include "battle/overlays/ccbGameStart.h"
#include "battle/overlays/ccbGameoverBtnMenu.h"
#include "battle/overlays/ccbGameoverMenu.h"
#include "battle/overlays/ccbPauseMenu.h"
#include "battle/overlays/ccbSkillLayer.h"
#include "battle/overlays/ccbStartGame.h"
#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

// Speeds are positive upwards, so std::max keeps a fall from getting faster than 28 a frame: from
// -28 the next step is -28 again.
constexpr float kFastestDrop = -28;
constexpr float kPlaneHeight = 200;
constexpr Strip kLandingDust{"Animation/boss1skill2/", 6, {220, 181}};

template <class Screen, class... Arguments>
Screen* AddOverlay(CGameControler& game, int z, int tag, Arguments... arguments) {
  // The arguments go on to the layout's own constructor helper by value, so the game is passed as
  // a pointer.
  Screen* screen = OpenLayout<Screen>(arguments...);
  game.addChild(screen, z, tag);
  return screen;
}

void AddOverlays(CGameControler& game) {
  Overlays& overlays = game.overlays;
  overlays.controlPanel =
      AddOverlay<ccbControlMenu>(game, z::kControlPanel, tag::kControlPanel, game.level.number);
  game.CreateHeadIcons();
  overlays.pauseMenu = AddOverlay<ccbPauseMenu>(game, z::kPauseMenu, tag::kPauseMenu, &game);
  overlays.result = AddOverlay<ccbGameoverMenu>(game, z::kResult, tag::kResult, &game);
  overlays.resultButtons =
      AddOverlay<ccbGameoverBtnMenu>(game, z::kResultButtons, tag::kResultButtons, &game);
  overlays.skillCutIn = AddOverlay<ccbSkillLayer>(game, z::kSkillCutIn, tag::kSkillCutIn, &game);
  overlays.skillCutIn->setVisible(false);
  overlays.waveBanner = AddOverlay<ccbGameStart>(game, z::kWaveBanner, tag::kWaveBanner);
  overlays.waveBanner->setVisible(false);
}

void PlaceAtStart(HeroMotion& hero, const LevelInfo& level) {
  hero.x = level.isEscort() ? level.escortX() : 80;
  hero.screenX = level.isEscort() ? kScreenCentreX : level.mode == GameMode::kGallery ? 80 : 70;
}

// True once he is down.
bool Drop(CGameControler& game) {
  // Sets the speed for this frame but leaves the position to TimerStart. Ground within
  // kGroundProbe stops him. Ground within the kAirProbe test gives him a speed of just -kGravity,
  // and he already counts as landed while he sinks the rest.
  HeroMotion& hero = game.hero;
  const auto inWallAt = [&](float y) { return game.CheckInWall(hero.x, y, 0, kHeroHeight); };

  // A ceiling ends the rise at once, and the next test can then treat him as no longer rising.
  if (hero.vy > 0 && inWallAt(hero.y + hero.vy)) hero.vy = 0;
  if (hero.vy <= 0 && inWallAt(hero.y - kGroundProbe)) {
    hero.vy = 0;
  } else if (inWallAt(hero.y - kAirProbe)) {
    hero.vy = -kGravity;
  } else {
    hero.inAir = true;
    // Reached when neither probe finds ground: gravity is added to the speed he already has.
    hero.vy = std::max(hero.vy - kGravity, kFastestDrop);
    return false;
  }
  hero.jumps = 0;
  hero.inAir = false;
  return true;
}

}  // namespace

// The overlays come first, and CreateHeadIcons runs between the control panel and the pause menu.
// The star goals are built from the level number here, so the counting during play starts from
// fresh targets.
void CGameControler::GameLoadingSecond() {
  AddOverlays(*this);
  PlaceAtStart(hero, level);
  stars = Stars(level.number);
  GameApp::AudioPlayBgm(levels::Music(level.number));
  progress.keyIndices = levels::DrawKeys(level.number);
}

void CGameControler::PlaneFly() {
  ccbStartGame* plane = OpenLayout<ccbStartGame>(this);
  stage.front->addChild(plane, z::kBehindPlayMap, tag::kPlane);
  if (level.isTutorial()) display()->RunAction(arsenal.blade.actions.idle);
  // Stored in the level before it is used: the plane appears kPlaneHeight, 200, above this height.
  level.startHeight = levels::StartHeight(level.number);
  plane->Appear({0, level.startHeight + kPlaneHeight}, false);
}

// Takes over the position the armature has at this moment, then lets TimerStart run the drop frame
// by frame until GameStart.
void CGameControler::HeroStart() {
  hero.x = display()->GetArmature()->x();
  hero.y = display()->GetArmature()->y();
  // Left of the screen's centre his place on screen equals his place on the map; further right he
  // stays at the centre and the map moves instead.
  hero.screenX = std::min<float>(hero.x, kScreenCentreX);
  SetLocation();
  schedule(&CGameControler::TimerStart);
}

void CGameControler::TimerStart() {
  // The order matters: Drop has to run on each frame, and the exchange is reached only when it
  // returns true. So landed stays false in the air, and the dust and the shake come with the first
  // landing alone.
  if (Drop(*this) && !std::exchange(phase.landed, true)) {
    shake.frames = 10;
    Sprite* dust = PlayOnce(kLandingDust, hero.position(), {0.56f, 0.31f});
    dust->setScaleX(hero.facing);
    playMap()->addChild(dust, z::kEffects);
  }
  // Drop has already checked this speed against the walls, so the move follows it; CheckCrash then
  // looks at the new place, and SetLocation shows the result.
  hero.y += hero.vy;
  CheckCrash(hero.x, hero.y, 0, kHeroHeight, 0, true);
  SetLocation();
  HeroAction();
  if (shake.frames == 0) return;
  shake.step();
  playMap()->setX(shake.shift);
}

// Hands over from the drop to the battle. TimerStart is unscheduled before Timer is scheduled,
// since TimerStart also moves the hero and would otherwise keep running beside it. The landing
// place becomes the first checkpoint, where Relife would put him.
void CGameControler::GameStart() {
  unschedule(&CGameControler::TimerStart);
  hero.checkpoint = hero.checkpointCandidate = hero.position();
  SetLocation();
  // With a limit, the commander's talk waits: LimitInit starts it once the counter has run up.
  // Otherwise it starts here.
  level.hasLimit() ? CreateLimit() : NPCTalkStart();
  CreateHud();
  CreateButtons();
  CreateEndMarker();

  phase.frozen = false;
  schedule(&CGameControler::Timer);
  overlays.controlPanel->Appear();
  if (level.isTutorial()) overlays.controlPanel->SetType(kBladeSlot);
  // Cleared before touches are enabled, so that the count starts from zero.
  controls.activeTouches = 0;
  setTouchEnabled(true);
}
