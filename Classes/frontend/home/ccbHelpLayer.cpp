/*
 * Plays the opening and closing timelines of the help pages. Touch input comes on once a page has
 * opened, or at once for the last page, and openPage_ is cleared only when the page has closed, so
 * the topic buttons rest in between.
 */
#include "frontend/home/ccbHelpLayer.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

// The pages of the buttons "On1" to "On6".
constexpr int kPageOfButton[] = {1, 2, 3, 5, 4, 6};
constexpr int kLastPage = 6;
constexpr Strip kHand{"tu7/shou", 2, {171, 62}};

// Page 1 opens with "Default Timeline2".
std::string OpeningTimeline(int page) { return fmt::format("Default Timeline{}", page + 1); }

}  // namespace

ccbHelpLayer::ccbHelpLayer() {
  int number = 0;
  for (int page : kPageOfButton) {
    ++number;
    BindButton(fmt::format("On{}", number), [this, page] { OpenPage(page); });
    BindCallback(fmt::format("ok{}", number), &ccbHelpLayer::OK);
    BindCallback(fmt::format("end{}", number), &ccbHelpLayer::END);
  }
}

void ccbHelpLayer::onNodeLoaded(Node*) {
  hand_ = PlayLooped(kHand, {406, 160});
  // The hand is made even when it stays hidden, since HelpMarkShow() uses it without a test.
  hand_->setVisible(GameApp::s_HelpMark != 1);
  addChild(hand_);
  GameApp::s_HelpMark = 1;
  GameApp::SaveHelpMark();
}

void ccbHelpLayer::ShowTopics() {
  openPage_ = kNoPage;
  setTouchEnabled(false);
  Play();
}

void ccbHelpLayer::OpenPage(int page) {
  if (HasOpenPage()) return;
  HelpMarkShow();
  openPage_ = page;
  Play(OpeningTimeline(page));
  if (page == kLastPage) setTouchEnabled(true);
}

void ccbHelpLayer::ccTouchesBegan(Touches) {
  if (!HasOpenPage()) return;
  // A second tap must not start the closing again.
  setTouchEnabled(false);
  Play(OpeningTimeline(openPage_) + " hui");
}
