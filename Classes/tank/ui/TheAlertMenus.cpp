// The popups outside the battle: briefing, settings, and the two around the tutorial.
#include <fmt/format.h>

#include "tank/GameManager.h"
#include "tank/Missions.h"
#include "tank/SoundManager.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/scenes/GameScene11FirstLead.h"
#include "tank/ui/TheAlert.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kSettingsBoardZ = 3;
constexpr int kMessageBoardZ = 15;
constexpr int kMessageBoardTag = 801;
// The message in buildTutorialReward spells out this 3 in its text, so the two must change
// together.
constexpr int kTutorialRewardStock = 3;

const char* SwitchPicture(bool on) { return on ? "open.png" : "close.png"; }

// One picture serves for both the normal and the pressed face, so the button shows the setting and
// not the touch. Flip swaps both faces for the same reason.
MenuItem* Switch(const Setting<bool>& setting, MenuItem::Handler handler) {
  const char* picture = SwitchPicture(setting.get());
  MenuItem* toggle = MenuItem::create(picture, picture, std::move(handler));
  toggle->setScale(0.8f);
  return toggle;
}

// Gives the setting's new state.
bool Flip(const Setting<bool>& setting, MenuItem* toggle) {
  const bool on = !setting.get();
  // Stored before the callers play anything, so a setting just turned on is already on when the
  // sound is asked for.
  setting.set(on);
  toggle->setPictures(SwitchPicture(on), SwitchPicture(on));
  return on;
}

}  // namespace

void TheAlert::buildBriefing() {
  addBoard("mission_bg.png");
  board_->addChild(Text(fmt::format("第 {} 关", stage_), 40, onBoard(0.5f, 0.9f)));
  addSingleButton({"closebt.png", "closebt_h.png"}, {0.88f, 0.9f}, [this] {
    Play(kCancelSound);
    closeDialog();
  });
  // Does not close the popup; the chapter scene takes over from here, and the lambda needs nothing
  // of the popup.
  addSingleButton({"GO1.png", "GO.png"}, {0.5f, 0.14f}, [] {
    Play(kChapterClickSound);
    ChapterScene::sharedChapterScene()->enterGameCallback();
  });
  addYellowLine(StageEntry::of(stage_).goalText(), {0.1f, 0.65f});
  // The goal stands at 0.65 of the board's height and mission line i at 0.45 - 0.1 * i, which
  // keeps the list clear below it.
  addMissionLines({0.1f, 0.45f}, 0.1f);
}

// Each switch saves as it is pressed, so the close button has nothing left to store.
void TheAlert::buildSettings() {
  addBoard("setting_bg.png", kSettingsBoardZ);
  addMenu({0.5f, 0.58f},
          {Switch(saved::kMusicOn, [this](MenuItem* toggle) { closeBgMusic(toggle); }),
           Switch(saved::kEffectsOn, [this](MenuItem* toggle) { closeSFXMusic(toggle); })})
      ->alignInRow(80);
  addSingleButton(kCloseButton, {0.5f, 0.22f}, [this] { closeDialog(); });
}

// Switches the music either way, despite its name: on starts the theme, off stops whatever music
// plays.
void TheAlert::closeBgMusic(MenuItem* toggle) {
  if (Flip(saved::kMusicOn, toggle)) {
    Play(kThemeMusic);
  } else {
    StopMusic();
  }
}

void TheAlert::closeSFXMusic(MenuItem* toggle) {
  // Turning the effects on answers with a sound; turning them off stays silent.
  if (Flip(saved::kEffectsOn, toggle)) Play(kCancelSound);
}

// Sets up the board as well as the text, so the callers must add their buttons after it.
void TheAlert::addMessage(std::string_view text) {
  addBoard("small_bg.png", kMessageBoardZ, kMessageBoardTag);
  board_->addChild(Paragraph(text, 50, {580, 200}, Game().getYellow(), onBoard(0.5f, 0.6f)));
}

void TheAlert::buildWelcome() {
  addMessage("欢迎来到本游戏，来完成新手引导，获取丰厚的奖励吧!");
  addSingleButton({"skip.png", "skip1.png"}, {0.3f, 0.2f}, [this] { closeDialog(); });
  addSingleButton({"GO.png", "GO1.png"}, {0.7f, 0.2f},
                  [] { CutTo(GameScene11FirstLead::scene()); });
}

void TheAlert::buildTutorialReward() {
  // Granted while the popup is being built, so the reward does not wait for the close button. set
  // replaces the old stock: a count of 1 becomes 3, not 4.
  saved::kAllies.set(kTutorialRewardStock);
  saved::kAirStrikes.set(kTutorialRewardStock);
  addMessage("恭喜你获得“空袭”×3，“飞行器”×3");
  addSingleButton(kCloseButton, {0.5f, 0.2f}, [this] {
    closeDialog();
    CutTo(ChapterScene::scene());
  });
}

}  // namespace tank
