// The pictures of the commander, who talks in the tutorial and before the first level of a mode.
#pragma once

#include "core/Common.h"

constexpr std::string_view kTalkBoardPicture = "guide/dikuang.png";
constexpr Strip kCommanderTalks{"guide/zhihui", 4, {138, 158}};
constexpr Strip kTalkMarker{"Tile/tishi/", 4, {32, 32}};
