// The home screen's panel with the four lists of the leaderboard.
#pragma once

#include "engine/scene/Label.h"
#include "frontend/home/Board.h"
#include "frontend/home/RankList.h"

class RankingsPanel : public engine::Sprite {
 public:
  RankingsPanel();

  engine::TextField* NameField() const { return nameField_; }

  void Open() { OnRank1(); }
  // Replies that arrive from now on are dropped.
  void Close();
  // Asks for the shown list again, if there is one.
  void Refresh() { ShowRank(tab_); }
  // False when the reply to the shown list cannot be read.
  bool ShowRank(int tab, std::string_view reply);
  // In design units. A touch on the player's name starts typing a new one.
  void Touch(engine::Vec2 point);

 private:
  static constexpr int kNoTab = -1;

  // Coins, achievements, kills and stars.
  void OnRank1() { ShowRank(0); }
  void OnRank2() { ShowRank(1); }
  void OnRank3() { ShowRank(2); }
  void OnRank4() { ShowRank(3); }
  void ShowRank(int tab);
  void ShowRank(const RankList& list);

  int tab_ = kNoTab;
  TabRow tabs_;
  engine::Ref<engine::Sprite> listFrame_;
  engine::Ref<engine::TextField> nameField_;
};
