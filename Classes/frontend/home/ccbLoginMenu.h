// The home screen: the main buttons over the title art, a board that slides in with one of three
// panels, and the daily prize reel.
#pragma once

#include "core/LayoutScreen.h"
#include "core/Leaderboard.h"
#include "engine/scene/Label.h"

class AchievementsBoard;
class MorePanel;
class RankingsPanel;
class ccbLoginEDLayer;

class ccbLoginMenu : public LayoutScreen,
                     public engine::TextFieldDelegate,
                     public LeaderboardListener {
 public:
  static constexpr LayoutFile kLayout{"11.ccbi", "MainMenu"};
  static inline engine::Weak<ccbLoginMenu> s_pLogin;

  // Counts the day's login and builds the screen into the scene. With `openAchievements` it counts
  // nothing and opens on the rewards that can be claimed.
  static void LoginScene(engine::Scene* scene, bool openAchievements);

  ccbLoginMenu();
  void onNodeLoaded(engine::Node* node) override;

  void ccTouchesBegan(engine::Touches touches) override;
  void ccTouchesMoved(engine::Touches touches) override;
  void ccTouchesEnded(engine::Touches touches) override;
  void keyBackClicked() override;

  bool onTextFieldInsertText(engine::TextField* field, std::string_view text) override;
  void ShowRank(int tag, std::string_view reply) override;
  void NetError() override;

 private:
  // The main buttons work only while the screen is idle.
  enum class State { kIdle, kAchievements, kRankings, kMore, kReel, kLeaving };

  void BindMainButton(std::string name, void (ccbLoginMenu::*action)());
  void OnMainMenu();
  void OnShop();
  void OnHelp();
  void OnAchieve() { OpenAchievements(false); }
  void OnAbout();
  void OnGetPrize();
  void OnExitGame();
  void OnBack();

  void Enter() { Play(); }
  void Appear();
  void Disappear();
  void Show();
  void ShakeName();

  void BuildBoard();
  void OpenAchievements(bool onlyClaimable);
  void OpenPanel(State panel);
  void ShowPlayerName();

  State state_ = State::kIdle;
  engine::Ref<engine::Node> board_;
  engine::Ref<AchievementsBoard> achievements_;
  engine::Ref<RankingsPanel> rankings_;
  engine::Ref<MorePanel> more_;
  engine::Ref<ccbLoginEDLayer> reel_;
};
