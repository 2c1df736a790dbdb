// Who hears a finger, and in which order.
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The listeners and buttons write into one shared list, so a test can compare the order across
// them and not just what each one heard.
class Input : public Stage {
 protected:
  // A multi-touch listener, or a targeted one when it has a priority.
  struct Ear : Layer {
    Ear(Input& test, std::string name, std::optional<int> priority, bool swallows)
        : heard(test.heard), name(std::move(name)), priority(priority), swallows(swallows) {
      // The members are set before these calls, so registration can rely on the priority whenever
      // the engine asks for it.
      setTouchEnabled(true);
      setKeypadEnabled(true);
    }
    void registerWithTouchDispatcher() override {
      // This tests whether a priority was given, not its value, so 0 still makes a targeted
      // listener.
      priority ? input::AddTargeted(this, *priority, swallows) : input::AddMultiTouch(this);
    }
    // Returning true claims the finger. Targeted ears note just the beginning, so an "up" in the
    // list comes from a multi-touch ear.
    bool ccTouchBegan(const Touch&) override { return heard.push_back(name), true; }
    void ccTouchesBegan(Touches t) override { heard.push_back("down " + std::to_string(t[0].id)); }
    void ccTouchesEnded(Touches t) override { heard.push_back("up " + std::to_string(t[0].id)); }
    void keyBackClicked() override { heard.push_back("back"); }

    std::vector<std::string>& heard;
    std::string name;
    std::optional<int> priority;
    bool swallows;
  };

  Ear* ear(std::string name = "", std::optional<int> priority = {}, bool swallows = false) {
    return Make<Ear>(*this, std::move(name), priority, swallows);
  }
  MenuItem* button() {
    return MenuItem::create(
        "red.png", "green.png", [this](MenuItem*) { heard.push_back("button"); }, kButton);
  }
  // Empties the list as it returns it, so the next check sees only what was heard since.
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  static constexpr Vec2 kButton{50, 50};
  std::vector<std::string> heard;
};

TEST_F(Input, TargetedListenersHearFirstByPriorityThenLatestFirst) {
  add(ear());
  add(ear("late", 5));
  add(ear("older", 0));
  add(ear("newer", 0));
  session.tap({1, 1});
  EXPECT_THAT(take(), ElementsAre("newer", "older", "late", "down 0", "up 0"));
  // Priority 1 falls between the two at 0 and the one at 5. The swallowed touch therefore misses
  // "late" and the multi-touch ear, which hears neither the down nor the up.
  add(ear("swallower", 1, true));
  session.tap({1, 1});
  EXPECT_THAT(take(), ElementsAre("newer", "older", "swallower"));
}

TEST_F(Input, IdsAreTheSmallestFreeAndLosingFocusLiftsAllWithoutPressing) {
  add(ear());
  add(button());
  session.down({1, 1});
  session.down({2, 2});
  session.up(0);
  // Finger 0 has been lifted, so its id is given out again although finger 1 is still down.
  session.down({3, 3});
  // This finger gets id 2 and is taken by the button, so the ear hears no "down 2". When the
  // fingers are lifted the button must not act, though its finger is still on it.
  session.down(kButton);
  input::LiftAllFingers();
  EXPECT_THAT(take(), ElementsAre("down 0", "down 1", "up 0", "down 0", "up 0", "up 1"));
}

TEST_F(Input, AButtonActsOnlyWhenReleasedInsideWhileItCanBeSeen) {
  Node* holder = add(Node::create());
  MenuItem* item = button();
  Menu* menu = Menu::create({item});
  holder->addChild(menu);

  const int finger = session.down(kButton);
  EXPECT_EQ(item->picture(), "green.png");
  // The button spans x 40 to 60, so the finger is lifted outside it.
  session.move(finger, {90, 50});
  session.up(finger);
  // Hiding the grandparent is enough to make the button deaf; the item's own visibility is not
  // touched.
  holder->setVisible(false);
  session.tap(kButton);
  holder->setVisible(true);
  menu->setEnabled(false);
  session.tap(kButton);
  EXPECT_THAT(take(), IsEmpty());

  menu->setEnabled(true);
  session.tap(kButton);
  EXPECT_THAT(take(), ElementsAre("button"));
}

TEST_F(Input, APopupShieldsWhatIsUnderItButNotItsOwnButtons) {
  add(button())->setPosition({150, 50});
  Ear* popup = ear("popup", kMenuTouchPriority, true);
  popup->addChild(button());
  add(popup);
  // The popup swallows this tap, so the button underneath stays silent. The next tap lands on the
  // popup's own button, which takes it before the popup hears it.
  session.tap({150, 50});
  session.tap(kButton);
  EXPECT_THAT(take(), ElementsAre("popup", "button"));
}

TEST_F(Input, ASceneInTransitionHearsNothingNorTheEndOfAnEarlierFinger) {
  const int earlier = session.down({1, 1});
  Scene* next = Scene::create();
  next->addChild(ear());
  Director::get().replaceScene(next, Transition::kFade, 0.5f);
  session.step();
  // The tap and the back key come during the fade and must reach nobody.
  session.tap({2, 2});
  session.back();
  session.wait(0.5f);
  // The new scene did not hear this finger go down, so it must not hear it come up. The back key
  // after it shows that the scene is listening again.
  session.up(earlier);
  session.back();
  EXPECT_THAT(take(), ElementsAre("back"));
}

TEST_F(Input, MenusLineUpAndTogglesStep) {
  MenuToggle* toggle = MenuToggle::create({{"red.png", "red.png"}, {"green.png", "green.png"}}, {});
  Menu* menu =
      add(Menu::create({toggle, MenuItem::create("stripes.png", "red.png", {})}, {100, 50}));
  menu->alignInColumn(10);
  // The column is 20 + 10 + 20 = 50 high, so the first item's centre lies 25 - 10 = 15 above the
  // menu.
  EXPECT_THAT(toggle->position(), IsAt(0, 15));
  menu->alignInRow(10);
  // The row is 20 + 10 + 60 = 90 wide, which puts the toggle's centre at 100 - 45 + 10 = 65.
  session.tap({65, 50});
  EXPECT_EQ(toggle->selectedIndex(), 1);
  EXPECT_EQ(pixel(65, 50), kGreen);
}

TEST_F(Input, AScrollViewFollowsTheFingerToItsEdges) {
  Node* strip = Node::create();
  strip->setSize({300, 100});
  ScrollView* view = add(ScrollView::create(kWindow, strip));
  // The strip is wider than the view by 100 but just as high, so it can move sideways from 0 to
  // -100 and not at all vertically. The second swipe would reach -210 and stops at -100.
  session.swipe({150, 50}, {90, 20});
  EXPECT_THAT(view->offset(), IsAt(-60, 0));
  session.swipe({150, 50}, {0, 50});
  EXPECT_THAT(view->offset(), IsAt(-100, 0));
}

TEST_F(Input, ATextFieldDeliversTheWholeTextAndCountsCharacters) {
  TextField* field = add(TextField::create("Name", {"Arial", 20}));
  EXPECT_FALSE(session.type("nobody listens"));
  field->openKeyboard();
  field->type("坦克x");
  field->eraseLast();
  // What was typed so far is still held back. The next text typed through the session delivers it
  // together with the new character.
  EXPECT_EQ(field->value(), "");
  session.type("é");
  EXPECT_EQ(field->value(), "坦克é");
  // The three characters take eight bytes in UTF-8, so a count of bytes would show here.
  EXPECT_EQ(field->characterCount(), 3);

  field->openKeyboard();
  field->removeFromParent();
  EXPECT_EQ(TextField::focused(), nullptr);
}

}  // namespace
}  // namespace engine
