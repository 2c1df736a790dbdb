// The names of content files, by level, monster kind, map object type and control button.
#pragma once

#include <array>
#include <string_view>

template <std::size_t Count>
using NameTable = std::array<std::string_view, Count>;

template <std::size_t Count>
constexpr bool IsRow(const NameTable<Count>& /*table*/, int index) {
  return index >= 0 && index < static_cast<int>(Count);
}

constexpr int kLevelTableSize = 61;
constexpr int kMonsterKindCount = 18;
constexpr int kControlButtonCount = 9;

extern const NameTable<kLevelTableSize> s_LevelBackImages;
extern const NameTable<kLevelTableSize> s_LevelBackMaps;

// By a map object's type; platforms by their type - 1. An empty name is a type without a picture.
inline constexpr NameTable<2> s_BoxImages{"Tile/xiangzi.png", "Tile/xiangzi.png"};
inline constexpr NameTable<8> s_PlatformImages{
    "Tile/a1.png", "Tile/a2.png", "Tile/b1.png", "Tile/b2.png", "", "", "", "Tile/a8.png"};
inline constexpr NameTable<4> s_HpWallImages{"Tile/a5.png", "Tile/a6.png", "Tile/a5.png",
                                             "Tile/a6.png"};
inline constexpr NameTable<3> s_WallImages{"", "Tile/a7.png", "Tile/b7.png"};
inline constexpr NameTable<2> s_BlockImages{"Tile/b1.png", "Tile/b2.png"};

// By monster kind. Each frame list names its own sheet.
extern const NameTable<kMonsterKindCount> s_MonsterImages;
extern const NameTable<kMonsterKindCount> s_MonsterPlists;
extern const NameTable<kMonsterKindCount> s_MonsterArmatureFiles;
extern const NameTable<kMonsterKindCount> s_MonsterArmatureNames;

inline constexpr NameTable<kControlButtonCount> s_ControlButtonImages{
    "tu4/zuo.png",       "tu4/you.png",     "tu4/gongji.png",    "tu4/tao.png", "tu4/huanqiang.png",
    "tu4/skillbtn1.png", "tu4/shoulei.png", "tu4/zhanting1.png", "tu4/an.png"};
inline constexpr NameTable<kControlButtonCount> s_ControlButtonPressedImages{
    "tu4/zuo2.png",     "tu4/you2.png",       "tu4/gongji2.png",
    "tu4/tao2.png",     "tu4/huanqiang2.png", "tu4/skillbtn2.png",
    "tu4/shoulei2.png", "tu4/zhanting1.png",  "tu4/an.png"};

// The bones that turn with the hero's aim: his head and arms, and all of the muzzle flash.
inline constexpr NameTable<3> s_BodyBones{"tou", "shou1", "shou2"};
inline constexpr NameTable<16> s_FireEffects{
    "qhuohua11",   "qhuohua110",  "qhuohua130",  "qhuohua131",  "qhuohua13", "sdhuo 1",
    "qhuohua14",   "qhuohua1402", "qhuohua9",    "qhuohua8",    "qhuohua82", "qhuohua148",
    "qhuohua1408", "qhuohua",     "qhuoguang15", "qhuoguang150"};
