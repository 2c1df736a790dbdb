/*
 * Holds three nodes together, a button, its stock figure and a dial, and moves them between ready
 * and blocked. build must come first, since the other methods reach through the nodes it creates.
 * block disables the button until unblock; the end of a recharge only calls `done`.
 */
#include "tank/ui/SkillButton.h"

#include "engine/actions/Actions.h"
#include "tank/scenes/Layering.h"

using namespace engine;

namespace tank {

void SkillButton::build(const SkillLook& look, int stock, Node* field, Menu* menu,
                        std::function<void()> action) {
  button_ = Button(look.pictures, std::move(action), Window(look.buttonAt));
  menu->addChild(button_);

  stock_ = Text(stock, 25, Window(look.stockAt));
  field->addChild(stock_, z::kSkillStock);

  dial_ = ProgressTimer::createRadial(look.pictures.pressed, true);
  // The dial is no child of the button, so it takes the button's place once, here, and would not
  // follow a later move.
  dial_->setPosition(button_->position());
  dial_->setVisible(false);
  field->addChild(dial_, z::kButtons);
}

void SkillButton::setVisible(bool visible) {
  button_->setVisible(visible);
  stock_->setVisible(visible);
}

void SkillButton::showStock(int stock) { stock_->setText(std::to_string(stock)); }

void SkillButton::block() {
  button_->setEnabled(false);
  dial_->setPercentage(0);
  dial_->setVisible(true);
}

void SkillButton::recharge(float seconds, std::function<void()> done) {
  block();
  dial_->runAction(act::Sequence(act::ProgressFromTo(seconds, 0, 100), act::Call(std::move(done))));
}

void SkillButton::unblock() {
  dial_->setVisible(false);
  button_->setEnabled(true);
}

}  // namespace tank
