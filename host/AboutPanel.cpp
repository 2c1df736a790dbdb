/*
 * Shows an about box over the running scene, one at a time. ShowAbout builds the panel and records
 * it in AboutPanel::shown; the panel's button and DismissAbout both end in close, which clears
 * that record at once and lets the panel shrink before it removes itself.
 */
#include "host/AboutPanel.h"

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tank/SoundManager.h"
#include "tank/ui/Widgets.h"

namespace host {
namespace {

using namespace engine;

constexpr const char* kBoard = "about_bg.png";
constexpr const char* kFont = "fonts/hzgb.ttf";
constexpr tank::ButtonPictures kCloseButton{"shop/closePic1.png", "shop/closePic2.png"};
constexpr const char* kTitle = "Rotfall " ROTFALL_VERSION;
constexpr const char* kStory =
    "A zombie shooter and a tank game, with pictures, music and an engine of their own.";
constexpr Color kBrass{255, 245, 138};
constexpr Size kStoryBox{520, 120};
constexpr int kOverEverything = 1000;
constexpr float kOvershoot = 1.1f;

class AboutPanel : public Layer {
 public:
  // The open panel, or null once it begins to close, so a new one can open while the old one still
  // shrinks. It does not keep the panel alive.
  static AboutPanel* shown;

  bool init() {
    // Needs a running scene, which ShowAbout checks before it makes the panel.
    const Size area = Director::get().runningScene()->size();
    board_ = Sprite::create(kBoard, area.at(kCentre));
    addChild(board_);
    const Size board = board_->size();
    Label* title = tank::Text(kTitle, 44, board.at({0.5f, 0.7f}));
    title->setColor(kBrass);
    board_->addChild(title);
    board_->addChild(Label::create(kStory, {kFont, 28, kStoryBox, Align::kCentre, Align::kCentre},
                                   board.at({0.5f, 0.46f})));
    close_ =
        Menu::create({tank::Button(kCloseButton, [this] { close(); })}, board.at({0.5f, 0.16f}));
    board_->addChild(close_);
    setTouchEnabled(true);
    return true;
  }

  ~AboutPanel() override {
    // Covers a panel destroyed without close. The comparison matters because a newer panel may
    // hold the record by now.
    if (shown == this) shown = nullptr;
  }

  // Swallows every touch, as the game's popups do.
  bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

  void close() {
    // The disabled menu marks a panel that is already closing, so a second press starts no second
    // sound or animation.
    if (!close_->isEnabled()) return;
    close_->setEnabled(false);
    if (shown == this) shown = nullptr;
    tank::Play(tank::kCancelSound);
    runAction(
        act::Sequence(act::ScaleTo(0.1f, kOvershoot), act::ScaleTo(0.2f, 0), act::RemoveSelf()));
  }

 protected:
  void registerWithTouchDispatcher() override {
    input::AddTargeted(this, kMenuTouchPriority, true);
  }

  void onEnter() override {
    // Grows from nothing to 1.1 in 0.2 seconds, then settles to 1 in 0.1; close plays the same in
    // reverse.
    setScale(0);
    runAction(act::Sequence(act::ScaleTo(0.2f, kOvershoot), act::ScaleTo(0.1f, 1)));
  }

 private:
  Ref<Sprite> board_;
  Ref<Menu> close_;
};

AboutPanel* AboutPanel::shown = nullptr;

}  // namespace

void ShowAbout() {
  Scene* scene = Director::get().runningScene();
  if (AboutPanel::shown || !scene) return;
  tank::Play(tank::kClickSound);
  AboutPanel::shown = MakeAndInit<AboutPanel>();
  scene->addChild(AboutPanel::shown, kOverEverything);
}

bool DismissAbout() {
  if (!AboutPanel::shown) return false;
  AboutPanel::shown->close();
  return true;
}

}  // namespace host
