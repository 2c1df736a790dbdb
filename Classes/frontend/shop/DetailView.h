// The close look at one good: its figures, and the buttons that apply to it now.
#pragma once

#include <functional>

#include "core/Common.h"
#include "core/Weapons.h"

class DetailView {
 public:
  struct Actions {
    std::function<void()> buy;
    std::function<void()> equip;
    std::function<void()> upgrade;
    std::function<void()> switchView;
    std::function<void()> buyOnePack;
    std::function<void()> buyTenPacks;
    std::function<void()> fillUp;
  };

  DetailView(engine::Node* panel, Actions actions);

  int good() const { return good_; }
  void show(int good);
  // Between a gun's own figures and its bullets.
  void switchView();
  void refresh();

  // These follow a refresh.
  void celebrateUpgrade();
  void celebratePacks();

 private:
  void addWeapon();
  void addSupply();
  void addBullets();
  void addStars();
  void addSwitch();
  void addPrice(int price, Currency currency, engine::Vec2 place);
  void addStock();
  engine::Node* addFigure(std::string_view caption, int value, const Digits& digits);
  void addPicture(std::string_view picture, engine::Vec2 place);
  void addButton(std::string_view normal, std::string_view pressed, engine::Vec2 place,
                 const std::function<void()>& action);

  Actions actions_;
  engine::Ref<engine::Node> panel_;
  engine::Ref<engine::Node> sheet_;  // Everything that a refresh makes anew.
  engine::Ref<engine::Node> stock_;
  int good_ = kHealBox;
  int rows_ = 0;
  bool bulletView_ = false;
};
