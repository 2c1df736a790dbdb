// The home screen's scrolling list of the achievements, where their rewards are claimed.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Menu.h"

class AchievementsBoard : public engine::Node {
 public:
  // `frame` lies over the list, hides the rows beyond its window and carries the controls.
  explicit AchievementsBoard(engine::Node* frame);

  // Slides in with every row; the filter follows once the board has settled.
  void Open(bool onlyClaimable);
  void Close();

  // Heights in window pixels.
  void BeginDrag(float y) { lastTouchY_ = static_cast<int>(y); }
  void Drag(float y);
  void EndDrag() { lastTouchY_.reset(); }

 private:
  struct Row {
    engine::Ref<engine::Sprite> sprite;
    bool complete;
  };

  void AddRow(int achievement);
  void ShowReward(int achievement);
  void OnGetAchive(int achievement);
  void AchieveStart();
  void ChangeAchieveShow();
  void ApplyFilter(bool onlyClaimable);
  void ScrollTo(int topY);
  void HideArrows();

  std::vector<Row> rows_;
  bool opensOnClaimable_ = false;
  bool onlyClaimable_ = false;
  int topY_ = 0;  // Of the first shown row.
  int scrollLimit_ = 0;
  std::optional<int> lastTouchY_;
  engine::Ref<engine::Sprite> upperArrow_;
  engine::Ref<engine::Sprite> lowerArrow_;
  engine::Ref<engine::MenuToggle> filterToggle_;
};
