// A button of the side panel, with its stock under it and a dial over it while it recharges.
#pragma once

#include "engine/scene/ProgressTimer.h"
#include "tank/ui/Widgets.h"

namespace tank {

struct SkillLook {
  ButtonPictures pictures;
  engine::Vec2 buttonAt;  // In fractions of the window.
  engine::Vec2 stockAt;
};

constexpr SkillLook kAirStrikeLook{
    {"skill_plane_N.png", "skill_plane_S.png"}, {0.05f, 0.75f}, {0.05f, 0.68f}};
constexpr SkillLook kAllyLook{
    {"skill_tank_N.png", "skill_tank_S.png"}, {0.05f, 0.55f}, {0.05f, 0.48f}};

class SkillButton {
 public:
  // The button joins `menu`; the stock and the dial join `field`.
  void build(const SkillLook& look, int stock, engine::Node* field, engine::Menu* menu,
             std::function<void()> action);

  engine::MenuItem* button() const { return button_; }
  void setVisible(bool visible);
  void showStock(int stock);

  // Disables the button under a full dial.
  void block();
  // Blocks it and runs the dial down, then calls `done`.
  void recharge(float seconds, std::function<void()> done);
  void unblock();

 private:
  engine::Ref<engine::MenuItem> button_;
  engine::Ref<engine::Label> stock_;
  engine::Ref<engine::ProgressTimer> dial_;
};

}  // namespace tank
