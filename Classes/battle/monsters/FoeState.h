// What the battle keeps about its enemies, their projectiles and what they leave behind.
#pragma once

#include <bitset>
#include <optional>

#include "battle/bosses/BoxDown.h"
#include "battle/drops/ItemObject.h"
#include "battle/monsters/Chopper.h"
#include "battle/monsters/MonsterList.h"

// A boss's call for help, answered in the next frame. For kRockZombie it is a rock fall.
struct SummonRequest {
  MonsterKind kind;
  int x = 0;
  int y = 0;
};

// The escort mode's waves.
struct WaveState {
  int current = 0;
  int filled = 0;
  int timer = 100;
};

// Blade kills in quick succession.
struct ComboState {
  void end() {
    count = 0;
    shown = false;
  }

  int count = 0;
  int best = 0;
  int window = 0;
  bool shown = false;
};

// What a boss shows besides its armatures.
struct BossDisplay {
  OwnedNode<engine::Sprite> bar;
  engine::Ref<engine::ProgressTimer> barFill;
  std::array<OwnedNode<engine::Sprite>, MonsterInfomation::kPartCount> breaths;
  OwnedNode<engine::Sprite> laser;
};

struct FoeState {
  static constexpr int kSoundGroups = 6;

  MonsterList monsters;
  std::vector<Chopper> projectiles;
  std::vector<ItemObject> drops;
  std::vector<BoxDown> fallingCrates;

  std::optional<SummonRequest> summon;
  WaveState waves;
  BossDisplay boss;
  ComboState combo;
  int kills = 0;
  int rewardDropsLeft = 0;  // Until the tutorial's robot part.

  // Radians up from level to the nearest monster ahead of the gun.
  std::optional<float> autoAim;
  // One blade spark a frame, and one hurt or death sound of each group.
  bool sparkAllowed = false;
  std::bitset<kSoundGroups> soundsPlayed;
};
