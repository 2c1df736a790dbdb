// Where the battle stands. Its features look at these flags; the scene itself is never paused.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Node.h"

struct Phase {
  bool landed = false;  // From the plane.
  bool playStarted = false;
  bool frozen = false;  // For a pause, a result, a segment change or a skill's cut-in.
  bool panelOpen = false;
  bool exitDialog = false;
  bool heroDead = false;
  bool walkingOff = false;
  bool changingSegment = false;
  bool arenaLocked = false;
  bool scrollingToArena = false;
  bool winning = false;
  bool bossReward = false;
  bool bossBoxOver = false;
  int countdown = 0;  // Frames of the win's delay, or of the boss reward.
  bool resultLocked = true;

  bool dialogOpen() const { return panelOpen || exitDialog; }
};

// The black sheet that covers a segment change, and its ragged edge.
struct Wipe {
  OwnedNode<engine::Node> sheet;
  OwnedNode<engine::Node> edge;
};
