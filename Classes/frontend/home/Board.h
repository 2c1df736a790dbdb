// What the three panels that slide in on the home screen's board have in common.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Menu.h"

// The board shows one tip at a time.
constexpr int kBoardTipTag = 410;
constexpr int kBoardTipZ = 5;
constexpr engine::Vec2 kBoardTipPosition{50, 0};

struct TabLook {
  std::string_view normal;
  std::string_view selected;
  engine::Vec2 position;
};

// Toggles of which one at a time is selected.
class TabRow {
 public:
  // `onPress` is expected to call Select.
  void Add(engine::Node* parent, const TabLook& look, std::function<void()> onPress);
  void Select(int tab);

 private:
  std::vector<engine::Ref<engine::MenuToggle>> tabs_;
};
