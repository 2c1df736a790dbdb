// Image buttons, toggles, and the menus that group them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A button. It swallows the finger that presses it, and acts when that finger lifts inside it.
// Hidden, under a hidden ancestor, disabled or in a disabled menu, it takes nothing.
class MenuItem : public Sprite, public InputListener {
 public:
  using Handler = std::function<void(MenuItem* sender)>;

  // The handler may be empty.
  static MenuItem* create(std::string_view normal, std::string_view pressed, Handler handler,
                          Vec2 position = {});

  void setPictures(std::string_view normal, std::string_view pressed);
  std::string_view normalPicture() const;
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Shows the pressed picture, as a finger does.
  void setSelected(bool selected);
  bool takesTouches() const;

  // The action's name in the layout that the button came from.
  const std::string& actionName() const { return actionName_; }
  void setActionName(std::string name) { actionName_ = std::move(name); }

  bool ccTouchBegan(const Touch& touch) override;
  void ccTouchMoved(const Touch& touch) override;
  void ccTouchEnded(const Touch& touch) override;
  void ccTouchCancelled(const Touch& touch) override;

 protected:
  virtual void activate();
  void onStageChanged() override;
  void setHandler(Handler handler) { handler_ = std::move(handler); }

 private:
  bool covers(Vec2 location) const;
  bool siblingIsHeld() const;

  SpriteFrame normal_;
  SpriteFrame pressed_;
  Handler handler_;
  std::string actionName_;
  bool enabled_ = true;
  bool selected_ = false;
  bool held_ = false;
};

// A button that steps to its next state, then acts.
class MenuToggle : public MenuItem {
 public:
  struct State {
    std::string normal;
    std::string pressed;
  };

  static MenuToggle* create(std::vector<State> states, Handler handler, Vec2 position = {});

  int selectedIndex() const { return index_; }
  void setSelectedIndex(int index);

 protected:
  void activate() override;

 private:
  std::vector<State> states_;
  int index_ = 0;
};

// A group of buttons, of which one at a time can be pressed.
class Menu : public Layer {
 public:
  static Menu* create(std::initializer_list<MenuItem*> items = {}, Vec2 position = {});

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // Lines the items up, `gap` apart and centred on the menu's position.
  void alignInRow(float gap);
  void alignInColumn(float gap);

 private:
  bool enabled_ = true;
};

}  // namespace engine
