// The sights and the sound that more than one kind of explosion shares.
#pragma once

#include "core/Common.h"

constexpr std::string_view kBlastSound = "MS/Weapon/grenade.mp3";
constexpr Strip kAirBurst{"Animation/grenade/d", 6, {81, 99}};

// The robot's skill and a revival fill the screen with it.
constexpr Strip kScreenBlast{"Animation/skill/4/", 10, {800, 480}};
constexpr engine::Vec2 kScreenBlastAnchor{0.5f, 0.2f};
