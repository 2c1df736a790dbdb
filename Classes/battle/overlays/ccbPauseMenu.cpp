/*
 * Runs the pause board. Appear shows it, pauses the sound and turns touches on; Resume plays the
 * closing timeline, and BackTime sets the battle going after a delay. The tutorial and the other
 * levels share the board but leave it differently: OnFull serves the tutorial, while OnBack,
 * OnReplay and OnReturn serve the rest. The shown_ flag gates resuming and the sound icons, and an
 * open dialog blocks the buttons and the sound switch alike.
 */
#include "battle/overlays/ccbPauseMenu.h"

#include <fmt/format.h>

#include "battle/CGameControler.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Routes.h"
#include "core/Weapons.h"

using namespace engine;

namespace {

constexpr int kSoundIconTag = 1;
constexpr int kSupplyButtonTag = 100;
constexpr int kHintTag = 988;
constexpr int kHintZ = 20;
constexpr float kLeaveSeconds = 0.6f;
constexpr int kSupplyPacks = 3;

struct SupplyEffect {
  int holderTag;
  Strip strip;
};
constexpr SupplyEffect kSupplyEffects[] = {
    {101, {"tu4/buji/", 6, {181, 159}}},
    {102, {"tu4/buji/guang", 3, {142, 118}}},
    {103, {"tu4/buji/gu", 3, {70, 130}}},
};

// The tower and the gallery come back with another track than the one they were loaded with.
std::string MusicAfterSwitch(int level) {
  // Chapters count from 0 and music folders from 1, so the first gallery level gives level1/2.mp3
  // and the one after it level2/2.mp3.
  const auto track = [](int chapter, int number) {
    return fmt::format("MS/Music/level{}/{}.mp3", chapter + 1, number);
  };
  if (level >= kFirstGalleryLevel) return track(level - kFirstGalleryLevel, 2);
  if (level == kTowerLevel) return track(levels::Chapter(level), 1);
  return levels::Music(level);
}

}  // namespace

ccbPauseMenu::ccbPauseMenu(CGameControler* game) : BattleOverlay(game) {
  BindButton("On1", &ccbPauseMenu::OnBack);
  BindButton("On2", &ccbPauseMenu::OnReplay);
  BindButton("On4", &ccbPauseMenu::OnReturn);
  BindButton("On5", &ccbPauseMenu::OnFull);
}

void ccbPauseMenu::onNodeLoaded(Node*) {
  soundOn_ = Sprite::create("tu4/shengying.png");
  soundOff_ = Sprite::create("tu4/shengying2.png");
  Part(kSoundIconTag)->addChild(soundOn_);
  Part(kSoundIconTag)->addChild(soundOff_);
  // The board is not shown yet, so this hides both icons until Appear.
  MusicShow();

  const bool hasSupply = game_.level.isTutorial();
  Part(kSupplyButtonTag)->setVisible(hasSupply);
  // The loops are added in every level; outside the tutorial their holders are merely hidden.
  for (const auto& [holderTag, strip] : kSupplyEffects) {
    Part(holderTag)->addChild(PlayLooped(strip, {}), 1);
    Part(holderTag)->setVisible(hasSupply);
  }
}

void ccbPauseMenu::Appear() {
  shown_ = true;
  Play("Untitled Timeline");
  setTouchEnabled(true);
  MusicShow();
  GameApp::AudioPause();
  if (game_.level.isTutorial() && !childByTag(kHintTag)) {
    addChild(Sprite::create("guide/t8.png", {}, kCorner), kHintZ, kHintTag);
  }
}

void ccbPauseMenu::ccTouchesBegan(Touches touches) {
  if (touches.empty() || game_.phase.dialogOpen()) return;
  const Vec2 offset = ToDesign(touches.front().location) - kSoundSwitch;
  // The reach is a square with its edges left out: a touch at x 467 is 59 from the middle and
  // counts, one at 468 is 60 away and does not.
  if (std::abs(offset.x) >= kSoundSwitchReach || std::abs(offset.y) >= kSoundSwitchReach) return;

  GameApp::AudioSwitch();
  if (GameApp::s_VoiceOpen) {
    GameApp::AudioPlayBgm(MusicAfterSwitch(game_.level.number));
  } else {
    GameApp::AudioStopBgm();
  }
  MusicShow();
}

bool ccbPauseMenu::MayResume() const { return shown_ && !game_.phase.dialogOpen(); }

bool ccbPauseMenu::MayLeave() const {
  return !game_.level.isTutorial() && !game_.phase.dialogOpen();
}

// The tutorial goes on only through the supply button.
void ccbPauseMenu::OnBack() {
  if (MayResume() && !game_.level.isTutorial()) Resume();
}

void ccbPauseMenu::OnReplay() {
  if (!MayLeave()) return;
  GameApp::ChangeScene(routes::StartGame(game_.level.number, game_.level.difficulty));
}

void ccbPauseMenu::OnReturn() {
  if (MayLeave()) game_.GameOver();
}

void ccbPauseMenu::OnFull() {
  if (!MayResume() || !game_.level.isTutorial()) return;
  Arsenal& arsenal = game_.arsenal;
  game_.vitals.health = kFullHealth;
  game_.vitals.healBoxes = kMaxHealBoxes;
  // Health, heal boxes and grenades are set outright, but bullets are added to what is left: with
  // packs of 30 the gain is 90, with kMaxBullets as the limit.
  Gain(arsenal.ammunition, kSupplyPacks * WeaponFacts(arsenal.gun.id).packBullets, kMaxBullets);
  arsenal.grenades = kMaxGrenades;

  game_.ShowHealBox();
  game_.ShowScore();
  game_.DeadCheck();
  Resume();
  // Appear adds a hint only when none is there, so the old one has to go.
  removeChildByTag(kHintTag);
}

void ccbPauseMenu::Resume() {
  // Cleared first, so that a second press during the closing timeline fails MayResume and cannot
  // schedule BackTime twice.
  shown_ = false;
  Play("Untitled Timeline2");
  scheduleOnce(&ccbPauseMenu::BackTime, kLeaveSeconds);
  setTouchEnabled(false);
  GameApp::AudioResume();
}

void ccbPauseMenu::BackTime() {
  game_.phase.frozen = false;
  game_.CarryOn();
  game_.removeChildByTag(tag::kPauseVeil);
  // A tutorial waiting for the supplies moves on to the reward; any other step is kept.
  if (game_.guide.resumeStep == guide_step::kSupply) game_.guide.resumeStep = guide_step::kReward;
  // Resume leaves the icon up while the board closes; with shown_ now false, this hides it.
  MusicShow();
}

void ccbPauseMenu::MusicShow() {
  soundOn_->setVisible(shown_ && GameApp::s_VoiceOpen != 0);
  soundOff_->setVisible(shown_ && GameApp::s_VoiceOpen == 0);
}
