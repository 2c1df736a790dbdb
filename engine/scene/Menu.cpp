/*
 * Turns touches into button presses. A touch that begins on a button marks it held and shows the
 * pressed picture, moves switch the picture as the finger leaves and returns, and lifting calls
 * activate if the pressed picture still shows. Siblings read the held flag, so a second finger
 * cannot press another button under the same parent. A toggle overrides activate to change its
 * state before the handler runs.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

namespace engine {
namespace {

void Align(const std::vector<Node*>& items, Vec2 direction, float gap) {
  const auto extent = [&](const Node* item) {
    const Rect box = item->boundingBox();
    return direction.x != 0 ? box.width : box.height;
  };
  // Starting one gap short leaves gaps only between items. Widths 10 and 20 with gap 5 total 35,
  // so the row starts at -17.5 and the items are placed at -12.5 and 7.5.
  float total = -gap;
  for (const Node* item : items) total += extent(item) + gap;
  float along = -total / 2;
  for (Node* item : items) {
    item->setPosition(direction * (along + extent(item) / 2));
    along += extent(item) + gap;
  }
}

}  // namespace

MenuItem* MenuItem::create(std::string_view normal, std::string_view pressed, Handler handler,
                           Vec2 position) {
  auto* item = Make<MenuItem>();
  item->setPictures(normal, pressed);
  item->setHandler(std::move(handler));
  item->setPosition(position);
  return item;
}

void MenuItem::setPictures(std::string_view normal, std::string_view pressed) {
  normal_ = SpriteFrame::of(normal);
  pressed_ = SpriteFrame::of(pressed);
  setSelected(selected_);
}

std::string_view MenuItem::normalPicture() const { return normal_.texture->name(); }

void MenuItem::setSelected(bool selected) {
  selected_ = selected;
  setFrame(selected ? pressed_ : normal_);
  // setFrame has just taken the size of the shown picture. The touch area stays that of the normal
  // one, so it does not change under the finger.
  setSize(normal_.rect.size());
}

bool MenuItem::takesTouches() const {
  const auto* menu = dynamic_cast<const Menu*>(parent());
  return enabled_ && isOnStage() && isShown() && opacity() > 0 && (!menu || menu->isEnabled());
}

bool MenuItem::ccTouchBegan(const Touch& touch) {
  if (!covers(touch.location) || !takesTouches() || siblingIsHeld()) return false;
  held_ = true;
  setSelected(true);
  return true;
}

void MenuItem::ccTouchMoved(const Touch& touch) { setSelected(covers(touch.location)); }

void MenuItem::ccTouchEnded(const Touch& touch) {
  // A button that slid away under a resting finger still counts as pressed.
  const bool pressed = selected_;
  // Clears held_ and the pressed look before the handler runs, which is why selected_ is read
  // first.
  ccTouchCancelled(touch);
  if (pressed && takesTouches()) activate();
}

void MenuItem::ccTouchCancelled(const Touch&) {
  held_ = false;
  setSelected(false);
}

void MenuItem::activate() {
  if (handler_) handler_(this);
}

void MenuItem::onStageChanged() {
  // A press cut short by leaving the stage would otherwise keep its siblings blocked.
  held_ = false;
  isOnStage() ? input::AddTargeted(this, kMenuTouchPriority, true)
              : input::RemoveTouchListener(this);
}

bool MenuItem::covers(Vec2 location) const {
  const Affine transform = toWorld();
  // A button scaled to nothing has no inverse, so the determinant is tested first.
  return transform.determinant() != 0 && Rect::of(size()).contains(transform.inverse()(location));
}

bool MenuItem::siblingIsHeld() const {
  return std::ranges::any_of(parent()->children(), [](Node* sibling) {
    const auto* item = dynamic_cast<MenuItem*>(sibling);
    return item && item->held_;
  });
}

MenuToggle* MenuToggle::create(std::vector<State> states, Handler handler, Vec2 position) {
  auto* toggle = Make<MenuToggle>();
  toggle->states_ = std::move(states);
  toggle->setSelectedIndex(0);
  toggle->setHandler(std::move(handler));
  toggle->setPosition(position);
  return toggle;
}

void MenuToggle::setSelectedIndex(int index) {
  index_ = std::clamp(index, 0, static_cast<int>(states_.size()) - 1);
  setPictures(states_[index_].normal, states_[index_].pressed);
}

void MenuToggle::activate() {
  // Wraps round: with three states, index 2 is followed by 0. The handler runs afterwards and sees
  // the new index.
  setSelectedIndex((index_ + 1) % static_cast<int>(states_.size()));
  MenuItem::activate();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items, Vec2 position) {
  auto* menu = Make<Menu>();
  for (MenuItem* item : items) menu->addChild(item);
  menu->setPosition(position);
  return menu;
}

void Menu::alignInRow(float gap) { Align(children(), {1, 0}, gap); }
// The direction points down, so the first item is on top.
void Menu::alignInColumn(float gap) { Align(children(), {0, -1}, gap); }

}  // namespace engine
