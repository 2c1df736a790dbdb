// The full-screen cut-in that starts a skill. The battle stays frozen until it is over.
#pragma once

#include "battle/overlays/BattleOverlay.h"

class ccbSkillLayer : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"19.ccbi", "ccbSkillLayer"};

  explicit ccbSkillLayer(CGameControler* game);

  // The soldier's, the ranger's and the robot's.
  void Appear() { Show(kDefaultTimeline); }
  void Appear2() { Show("Untitled Timeline"); }
  void Appear3() { Show("Untitled Timeline2"); }

 private:
  void Show(std::string_view timeline);
  void over();
};
