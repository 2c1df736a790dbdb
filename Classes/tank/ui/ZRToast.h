// A line of text on a dark plate in the middle of the screen, which goes away by itself.
#pragma once

#include <string_view>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

namespace tank {

// The size of every toast that the game shows.
constexpr float kToastFontSize = 50;

class ZRToast : public engine::Layer {
 public:
  static ZRToast* create(std::string_view text, float fontSize, float seconds);
  static ZRToast* create() { return engine::MakeAndInit<ZRToast>(); }
  bool init();

  void setText(std::string_view text, float fontSize, float seconds);
  void setBackgound();
  void removeSelf() { removeFromParent(); }

 private:
  engine::Ref<engine::Label> label_;
  float fontSize_ = 0;
};

}  // namespace tank
