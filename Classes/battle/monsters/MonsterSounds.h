// The voice of each kind of monster. An empty name is a sound that the kind does not make.
#pragma once

#include <string_view>

#include "battle/monsters/MonsterKind.h"

// Of each group one sound plays in a frame, however many monsters are hit.
enum class SoundGroup { kHitA, kHitB, kHitC, kDeathD, kDeathE, kDeathF, kAlways };

struct GroupedSound {
  std::string_view file;
  SoundGroup group = SoundGroup::kAlways;
  // A voice is the monster's last sound, which its next one cuts short. Other cries overlap.
  bool voice = false;
};

struct MonsterSounds {
  std::string_view idle;
  std::string_view attack;
  GroupedSound hit;
  GroupedSound death;
};

const MonsterSounds& SoundsOf(MonsterKind kind);
