// The home screen's panel of three pages: help, settings and about.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Label.h"
#include "frontend/home/Board.h"
#include "frontend/home/ccbHelpLayer.h"

class MorePanel : public engine::Node {
 public:
  MorePanel();

  engine::TextField* NameField() const { return nameField_; }

  // The panel slides in empty; Show then opens the page that it was left on.
  void Open() { ShowOnly(std::nullopt); }
  void Show() { page_.value_or(kHelp) == kHelp ? OnMoreHelp() : OpenPage(*page_); }
  void Close();

 private:
  enum Page { kHelp, kSettings, kAbout, kPageCount };

  engine::Sprite* MakeSettings();
  void OnMoreHelp();
  void OnMoreSet() { OpenPage(kSettings); }
  void OnMoreAbout() { OpenPage(kAbout); }
  void OpenPage(Page page);
  void ShowOnly(std::optional<Page> page);
  void OnSetVoice();
  void InputName() { nameField_->openKeyboard(); }

  std::optional<Page> page_;
  TabRow tabs_;
  engine::Ref<ccbHelpLayer> help_;
  engine::Ref<engine::TextField> nameField_;
  engine::Ref<engine::MenuToggle> soundToggle_;
  std::array<engine::Ref<engine::Node>, kPageCount> pages_;
};
