// The pause board: resume, replay, return and the sound switch, and the tutorial's supply button.
#pragma once

#include "battle/overlays/BattleOverlay.h"

class ccbPauseMenu : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"7.ccbi", "ccbPauseMenu"};
  // The sound switch is no button: it takes any touch this near to its middle.
  static constexpr engine::Vec2 kSoundSwitch{408, 159};
  static constexpr float kSoundSwitchReach = 60;

  explicit ccbPauseMenu(CGameControler* game);
  void onNodeLoaded(engine::Node* node) override;
  void ccTouchesBegan(engine::Touches touches) override;

  // The battle pauses itself; the board resumes it.
  void Appear();
  bool IsShown() const { return shown_; }

 private:
  void OnBack();
  void OnReplay();
  void OnReturn();
  void OnFull();
  bool MayResume() const;
  bool MayLeave() const;
  void Resume();
  void BackTime();
  void MusicShow();

  bool shown_ = false;
  engine::Ref<engine::Sprite> soundOn_;
  engine::Ref<engine::Sprite> soundOff_;
};
