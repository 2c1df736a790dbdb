// The six bosses, shown one at a time, for a rematch with those that have been beaten.
#pragma once

#include <functional>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/scene/Menu.h"

class BossGallery {
 public:
  // `entrance` gets the button that starts the fight; `onShown` hears which boss has come up.
  BossGallery(engine::Node* screen, engine::Node* entrance, std::function<void(int)> onShown);

  bool isOpen() const { return open_; }
  void setOpen(bool open);

  void Left() { turn(-1); }
  void Right() { turn(1); }
  void BossEnter();

 private:
  struct Exhibit {
    std::vector<engine::Ref<engine::Armature>> figures;
    engine::Ref<engine::Sprite> lock;
    engine::Ref<engine::Sprite> info;
  };

  static Exhibit makeExhibit(int boss, engine::Node* screen);
  void turn(int step);
  void ShowBoss(int boss, bool show);

  std::function<void(int)> onShown_;
  std::vector<Exhibit> exhibits_;
  engine::Ref<engine::Menu> arrows_;
  engine::Ref<engine::MenuItem> enter_;
  engine::Ref<engine::Sprite> notOpen_;
  int shown_ = 0;
  bool open_ = false;
};
