// The six help topics. A button opens a topic's page, and a tap anywhere closes it.
#pragma once

#include "core/LayoutScreen.h"

class ccbHelpLayer : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"21.ccbi", "ccbHelpLayer"};

  ccbHelpLayer();
  // Adds the hand that points a first-time player at the topics.
  void onNodeLoaded(engine::Node* node) override;
  void ccTouchesBegan(engine::Touches touches) override;

  bool HasOpenPage() const { return openPage_ != kNoPage; }
  void ShowTopics();
  // The hand has shown the way, and goes.
  void HelpMarkShow() { hand_->setVisible(false); }

 private:
  static constexpr int kNoPage = 0;

  void OpenPage(int page);
  // The ends of a page's opening and of its closing.
  void OK() { setTouchEnabled(true); }
  void END() { openPage_ = kNoPage; }

  int openPage_ = kNoPage;
  engine::Ref<engine::Sprite> hand_;
};
