/*
 * Shows a text on a plate for a given time and then removes itself. The order in create matters:
 * setText makes the label and starts the countdown, and setBackgound measures that label.
 */
#include "tank/ui/ZRToast.h"

#include "engine/actions/Actions.h"
#include "tank/ui/Widgets.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kToastZ = 100;
constexpr int kPlateZ = 2;
constexpr int kTextZ = 3;
constexpr int kPlateOpacity = 150;

}  // namespace

ZRToast* ZRToast::create(std::string_view text, float fontSize, float seconds) {
  ZRToast* toast = create();
  toast->setText(text, fontSize, seconds);
  toast->setBackgound();
  return toast;
}

bool ZRToast::init() {
  // With no extent of its own, the toast is a point in the middle of the window, and the label
  // sits at its origin.
  setSize({});
  setPosition(Window(kCentre));
  setZOrder(kToastZ);
  return true;
}

void ZRToast::setText(std::string_view text, float fontSize, float seconds) {
  fontSize_ = fontSize;
  label_ = Text(text, fontSize);
  addChild(label_, kTextZ);
  runAction(act::Sequence(act::Delay(seconds), act::Call([this] { removeSelf(); })));
}

void ZRToast::setBackgound() {
  const Size text = label_->size();
  // The margin grows with the font: at size 50 the plate is 50 wider and 25 higher than the text.
  ColorLayer* plate = ColorLayer::create(kBlack, kPlateOpacity,
                                         {text.width + fontSize_, text.height + fontSize_ / 2});
  plate->setPlacedByCorner(false);
  plate->setPosition(label_->position());
  // Added after the label, yet drawn behind it because of its lower z.
  addChild(plate, kPlateZ);
}

}  // namespace tank
