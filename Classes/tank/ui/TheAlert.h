// Every popup of the tank game. It pops in, swallows all touches, and pops out when closed.
#pragma once

#include <vector>

#include "tank/Settings.h"
#include "tank/ui/Widgets.h"

namespace tank {

// One class serves all popups: the kind given to create picks a build method, and that method
// fills only the fields its kind needs. The buttons then drive the rest through lambdas that hold
// `this`.
class TheAlert : public engine::Layer {
 public:
  // The numbers have gaps, and selectAlert has no default: a value that is not listed here would
  // build nothing and leave the board unset.
  enum Kind {
    kBriefing = 1,
    kWon = 2,
    kLost = 3,
    kMissionCard = 5,
    kPause = 6,
    kAirStrikeExchange = 8,
    kAllyExchange = 9,
    kSettings = 10,
    kWelcome = 11,
    kTutorialReward = 12,
    kGift = 20,
  };

  static TheAlert* create(Kind kind) { return engine::MakeAndInit<TheAlert>(kind); }
  virtual bool init(Kind kind);

  void closeDialog();
  bool ccTouchBegan(const engine::Touch& /*touch*/) override { return true; }

 protected:
  void onEnter() override;
  void registerWithTouchDispatcher() override;

 private:
  static constexpr ButtonPictures kCloseButton{"shop/closePic1.png", "shop/closePic2.png"};

  // TheAlert.cpp: what the kinds share. Places count in fractions of the board.
  void selectAlert(Kind kind);
  void addBoard(std::string_view picture, int z = 0, int tag = engine::kNoTag);
  // Usable only after addBoard, since it measures the board.
  engine::Vec2 onBoard(float x, float y) const { return board_->size().at({x, y}); }
  void addSingleButton(ButtonPictures pictures, engine::Vec2 place, std::function<void()> action);
  engine::Menu* addMenu(engine::Vec2 place, std::initializer_list<engine::MenuItem*> items);
  void addYellowLine(std::string_view text, engine::Vec2 corner);
  void addMissionLines(engine::Vec2 firstCorner, float drop);

  // TheAlertMenus.cpp: outside the battle.
  void buildBriefing();
  void buildSettings();
  void closeBgMusic(engine::MenuItem* toggle);
  void closeSFXMusic(engine::MenuItem* toggle);
  void addMessage(std::string_view text);
  void buildWelcome();
  void buildTutorialReward();

  // TheAlertBattle.cpp: during the battle.
  void buildMissionCard();
  void buildPause();
  void control(engine::MenuItem* toggle);
  // `buy` is a member pointer, so both exchanges share this layout and differ in the board, the
  // stock shown and the method that the button calls.
  void buildExchange(std::string_view board, const Setting<int>& stock, void (TheAlert::*buy)());
  void comsumePlaneGold();
  void comsumeTankGold();
  void exchange(const Setting<int>& stock);
  void resumeBattle();

  // TheAlertResults.cpp: after it.
  void buildWon();
  // Shows one star, then is called again by that star's last action until the results run out.
  void markAnimate();
  void addButton();
  void buildLost();
  void buildGift();
  void continueNextGame();
  void restartGame();
  void returnToChapterMap();

  // Read once in init and kept, so the popup goes on speaking of the same stage after
  // continueNextGame has moved the game to the next one.
  int stage_ = 0;
  engine::Ref<engine::Sprite> board_;
  // This label and the next are set by buildExchange alone, and exchange writes to both; it must
  // not be called from a popup of another kind.
  engine::Ref<engine::Label> moneyLabel_;
  engine::Ref<engine::Label> countLabel_;
  std::vector<bool> results_;
  // Both the count of stars shown and the index of the next result, so it equals the size of
  // results_ when the row is complete.
  int starsShown_ = 0;
  // Once set it stays set, as the popup is on its way out.
  bool closing_ = false;
};

constexpr ButtonPictures kContinueButton{"continue.png", "continue1.png"};
constexpr ButtonPictures kReturnButton{"return.png", "return1.png"};

}  // namespace tank
