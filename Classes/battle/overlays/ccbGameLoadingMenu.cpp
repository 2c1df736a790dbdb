/*
 * Puts a randomly chosen tip from tips.xml into the layout when it loads. The label is only 26
 * wide for text of size 22, so the tip wraps into a narrow column.
 */
#include "battle/overlays/ccbGameLoadingMenu.h"

#include "engine/base/System.h"
#include "engine/resources/Value.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr int kTipCount = 18;
constexpr int kTipHolderTag = 1;
constexpr Size kTipColumn{26, 306};

}  // namespace

void ccbGameLoadingMenu::onNodeLoaded(Node*) {
  const Value tips = ReadPropertyList("tips.xml");
  const std::string& text = tips[std::to_string(RandomBelow(kTipCount))].asString();

  Label* tip = Label::create(text, {"Arial", 22, kTipColumn, Align::kCentre, Align::kCentre});
  tip->setColor(kBlack);
  tip->setAnchor(kCorner);
  tip->setPosition({403, 89});
  Part(kTipHolderTag)->addChild(tip);
}
