// The pictures of the controls, kept in step with what is held.

#include "battle/CGameControler.h"
#include "core/AssetTables.h"

using namespace engine;

namespace {

struct Lesson {
  Button button;
  Taught shownFrom;
};

// Heal, skill and gauge have no row here. ButtonPressCheck therefore leaves them alone, apart from
// the skill button, which it treats separately in a tutorial.
constexpr std::array<Lesson, 6> kLessons{{
    {Button::kLeft, Taught::kWalk},
    {Button::kRight, Taught::kWalk},
    {Button::kFire, Taught::kFire},
    {Button::kJump, Taught::kJump},
    {Button::kGrenade, Taught::kGrenade},
    {Button::kPause, Taught::kPause},
}};

// Runs down the time for which a tapped button looks pressed.
bool LooksPressed(Controls& controls, Button button) {
  if (button == Button::kLeft) return controls.direction < 0;
  if (button == Button::kRight) return controls.direction > 0;
  if (button == Button::kFire) return controls.firing;
  // A count of 3 gives true for three calls and then false. The test before the decrement keeps a
  // spent count at 0 instead of letting it run negative.
  int& frames = controls.pressedFrames[IndexOf(button)];
  return frames > 0 && frames-- > 0;
}

Sprite* AddPicture(CGameControler& game, std::string_view picture, Button button, int z,
                   int tag = kNoTag) {
  Sprite* sprite = Sprite::create(picture, AreaOf(button).centre);
  game.addChild(sprite, z, tag);
  return sprite;
}

}  // namespace

// Puts both lever pictures on the fire button's area and shows the one for the weapon in hand. The
// other controls get a normal picture and a hidden pressed one, each with its own tag, by which
// later code finds them again.
void CGameControler::CreateButtons() {
  Lever& lever = controls.lever;
  lever.blade = AddPicture(*this, "tu4/change1.png", Button::kFire, z::kUnderControls);
  lever.gun = AddPicture(*this, "tu4/change2.png", Button::kFire, z::kUnderControls);
  lever.blade->setVisible(!arsenal.gunInHand());
  lever.gun->setVisible(arsenal.gunInHand());

  for (Button button : kButtons) {
    if (button == Button::kHeal) continue;
    const int index = IndexOf(button);
    AddPicture(*this, s_ControlButtonImages[index], button, z::kControls, PictureTag(button));
    AddPicture(*this, s_ControlButtonPressedImages[index], button, z::kControls, PressedTag(button))
        ->setVisible(false);
  }
  childByTag(PictureTag(Button::kGrenade))->setVisible(arsenal.grenades > 0);
  childByTag(PictureTag(Button::kSkill))->setVisible(skill.energy >= kFullSkillGauge);
  CreateSkillGauge();
  if (skill.energy == kFullSkillGauge) ShowSkillGlow();
  // Comes last because it looks up the tagged pictures and, in a tutorial, the lever sprites, so
  // all of them must exist by now.
  ButtonPressCheck();
}

void CGameControler::ButtonPressCheck() {
  for (const auto& [button, shownFrom] : kLessons) {
    const bool shown = HasLearnt(shownFrom) && (button != Button::kGrenade || arsenal.grenades > 0);
    // While a button is hidden, LooksPressed is not called, so its remaining pressed frames wait
    // instead of running out.
    const bool pressed = shown && LooksPressed(controls, button);
    childByTag(PictureTag(button))->setVisible(shown && !pressed);
    childByTag(PressedTag(button))->setVisible(pressed);
  }
  if (!level.isTutorial()) return;

  if (!HasLearnt(Taught::kLever)) {
    controls.lever.blade->setVisible(false);
    controls.lever.gun->setVisible(false);
  }
  // An unlearnt skill button is hidden even with a full gauge. Once it is learnt, a full gauge
  // shows it, and below full its visibility is left as it was.
  if (!HasLearnt(Taught::kSkill) || skill.energy >= kFullSkillGauge) {
    childByTag(PictureTag(Button::kSkill))->setVisible(HasLearnt(Taught::kSkill));
  }
}
