/*
 * Builds tabs that look selected, pressed or not, once chosen. Select sets every toggle again,
 * because a press may have moved one by itself.
 */
#include "frontend/home/Board.h"

using namespace engine;

void TabRow::Add(Node* parent, const TabLook& look, std::function<void()> onPress) {
  const std::string normal(look.normal);
  const std::string selected(look.selected);
  MenuToggle* tab = MenuToggle::create(
      {{normal, selected}, {selected, selected}}, [onPress](MenuItem*) { onPress(); },
      look.position);
  parent->addChild(tab);
  tabs_.emplace_back(tab);
}

void TabRow::Select(int tab) {
  for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->setSelectedIndex(i == tab ? 1 : 0);
}
