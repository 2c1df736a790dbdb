// Stopping the battle: the pause, the back key, and the tutorial's exit dialog.

#include "battle/CGameControler.h"
#include "battle/overlays/ccbPauseMenu.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr int kExitVeilZ = 49;
constexpr int kExitVeilTag = 1478;
constexpr int kExitBoardTag = 1479;

}  // namespace

// Stops this node and the figures separately, as the display has its own call for it. CarryOn
// undoes both, so the two belong together.
void CGameControler::HoldStill() {
  pause();
  display()->PauseAction();
}

void CGameControler::CarryOn() {
  resume();
  display()->ResumeAction();
}

void CGameControler::PauseGame() {
  // Refuses during a skill, before play starts, during the boss reward, and while the battle is
  // already frozen or a panel or the exit dialog is open.
  if (skill.running || !phase.playStarted || phase.bossReward || phase.frozen ||
      phase.dialogOpen()) {
    return;
  }
  if (!level.isTutorial()) {
    // On an ordinary level an open commander's board blocks the pause. The tutorial instead asks
    // the guide, and up to the step kSupply a pause that the guide doesn't take just resumes the
    // sound.
    if (childByTag(tag::kTalkBoard)) return;
  } else if (!GuideAnswer(Taught::kPause) && guide.resumeStep <= guide_step::kSupply) {
    return GameApp::AudioResume();
  }

  HoldStill();
  phase.frozen = true;
  // Lets go of the controls, so that a button held at the moment of the pause doesn't stay pressed
  // after it.
  controls.letGo();
  // The veil marks a pause menu that is already up; a second one isn't added.
  if (childByTag(tag::kPauseVeil)) return;
  addChild(MakeVeil(), z::kPauseVeil, tag::kPauseVeil);
  overlays.pauseMenu->Appear();
}

void CGameControler::keyBackClicked() {
  if (!TakesInput() || childByTag(tag::kTalkBoard)) return;
  level.isTutorial() ? OnExitGame() : PauseGame();
}

void CGameControler::OnExitGame() {
  // The flag is set as it is tested, so pressing back again doesn't open a second dialog. ExitNo
  // clears it, which also makes dialogOpen false again.
  if (std::exchange(phase.exitDialog, true)) return;
  HoldStill();

  MenuItem* yes = MenuItem::create("tu7/exit/shi.png", "tu7/exit/shi2.png",
                                   [this](MenuItem*) { ExitYes(); }, {127, 54});
  MenuItem* no = MenuItem::create("tu7/exit/fou.png", "tu7/exit/fou2.png",
                                  [this](MenuItem*) { ExitNo(); }, {301, 54});
  Sprite* board = Sprite::create("tu7/exit/tuichu.png", kDesignCentre);
  board->addChild(Menu::create({yes, no}));
  // The veil lies one z below the board, and both have tags so that ExitNo can find them again.
  addChild(MakeVeil(), kExitVeilZ, kExitVeilTag);
  addChild(board, kExitVeilZ + 1, kExitBoardTag);
}

void CGameControler::ExitYes() {
  // Saved before the game is left, since nothing here runs after the exit.
  GameApp::SaveAll();
  exitGame();
}

void CGameControler::ExitNo() {
  phase.exitDialog = false;
  removeChildByTag(kExitVeilTag);
  removeChildByTag(kExitBoardTag);
  CarryOn();
}
