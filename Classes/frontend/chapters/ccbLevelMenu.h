// The level page: the six levels of one chapter, with their stars and badges.
#pragma once

#include <optional>

#include "core/LayoutScreen.h"

class ccbLevelMenu : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"2.ccbi", "ccbLevelMenu"};
  static constexpr std::string_view kExitTimeline = "Default Timeline copy";
  static inline engine::Weak<ccbLevelMenu> s_pccbLevelMenu;

  void onNodeLoaded(engine::Node*) override { s_pccbLevelMenu = this; }

  // Shows the carousel's current chapter.
  void Appear();
  // Back to the carousel.
  void Return();
  // Out of the shop's way.
  void ShopReturn() { Play(kExitTimeline); }

  // The node of the chapter's level 0 to 5.
  engine::Node* Slot(int slot) { return Part(slot + 1); }

  void ccTouchesBegan(engine::Touches touches) override;
  void ccTouchesEnded(engine::Touches touches) override;

 private:
  void SetTouch() { setTouchEnabled(true); }
  void ReturnCallBack();
  std::optional<int> SlotAt(engine::Vec2 location);
  void Choose(int slot);

  int chapter_ = 0;
  std::optional<int> selected_;
};
