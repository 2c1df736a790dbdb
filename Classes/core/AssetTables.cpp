/*
 * Builds the lookup tables that give a level its background picture and map, and a monster kind
 * its four armature names. The data is written once as rows, and ByLevel and ByKind each pull one
 * column out of them into a flat table. This happens at compile time, so the tables are ready
 * before any code runs. A change belongs in the rows, never in the tables at the end.
 */
#include "core/AssetTables.h"

namespace {

// The tables hold views of these literals, not copies. Literals live as long as the program, so
// the views stay valid.
constexpr std::string_view kCity = "Tile/beijing1.png";
constexpr std::string_view kSwamp = "Tile/beijing2.png";
constexpr std::string_view kLaboratory = "Tile/beijing3.png";
constexpr std::string_view kFoundry = "Tile/beijing4.png";

constexpr std::string_view kA1 = "Tile/a1levmg.tmx", kA2 = "Tile/a2levmg.tmx";
constexpr std::string_view kB1 = "Tile/b1levmg.tmx", kB2 = "Tile/b2levmg.tmx";
constexpr std::string_view kC1 = "Tile/c1levmg.tmx", kC2 = "Tile/c2levmg.tmx";
constexpr std::string_view kD1 = "Tile/d1levmg.tmx", kD2 = "Tile/d2levmg.tmx";

// Holds from its level up to the next row's.
struct Backdrop {
  int firstLevel;
  std::string_view picture;
  std::string_view evenMap;
  // A row that names one map uses it for even and odd levels alike: levels 45 to 48 all get kA1.
  std::string_view oddMap = evenMap;
};

// clang-format off
constexpr Backdrop kBackdrops[] = {
    { 0, kCity,       kA1, kA2},
    { 6, kSwamp,      kB1, kB2},
    {12, kLaboratory, kC1, kC2},
    {18, kFoundry,    kD1, kD2},
    {24, kLaboratory, kA1, kA2},
    {30, kCity,       kA1, kA2},
    {32, kLaboratory, kA1, kA2},
    {42, kCity,       kA1},
    {43, kSwamp,      kB1},
    {44, kLaboratory, kC1},
    {45, kLaboratory, kA1},
    {49, kCity,       kA2},
    {50, kSwamp,      kB2},
    {51, kLaboratory, kC2},
    {55, kCity,       kA2},
    {56, kSwamp,      kB2},
    {57, kLaboratory, kC2},
    {58, kFoundry,    kD2},
    {59, kLaboratory, kA2},
    {60, kCity,       kA2},
};

// The armature's name has its own column because it can differ from the file names, as with
// jsboss2_shenti in jsboss2_main.json.
struct MonsterFiles {
  std::string_view sheet;
  std::string_view frameList;
  std::string_view armatureFile;
  std::string_view armature;
};

// The position of a row is the monster's kind, so rows must stay in the order of those numbers,
// and a new kind needs its row at the matching place.
constexpr MonsterFiles kMonsters[kMonsterKindCount] = {
    {"Monster/js1dz.png",        "Monster/js1dz.plist",        "Monster/js1dz.json",        "js1dz"},
    {"Monster/js2dz.png",        "Monster/js2dz.plist",        "Monster/js2dz.json",        "js2dz"},
    {"Monster/js4dz.png",        "Monster/js4dz.plist",        "Monster/js4dz.json",        "js4dz"},
    {"Monster/js5dz.png",        "Monster/js5dz.plist",        "Monster/js5dz.json",        "js5dz"},
    {"Monster/js3dz.png",        "Monster/js3dz.plist",        "Monster/js3dz.json",        "js3dz"},
    {"Monster/jsboss1dz.png",    "Monster/jsboss1dz.plist",    "Monster/jsboss1dz.json",    "jsboss1dz"},
    {"Monster/js9dz.png",        "Monster/js9dz.plist",        "Monster/js9dz.json",        "js9dz"},
    {"Monster/js10dz.png",       "Monster/js10dz.plist",       "Monster/js10dz.json",       "js10dz"},
    {"Monster/jsboss2_main.png", "Monster/jsboss2_main.plist", "Monster/jsboss2_main.json", "jsboss2_shenti"},
    {"Monster/js7dz.png",        "Monster/js7dz.plist",        "Monster/js7dz.json",        "js7dz"},
    {"Monster/js8dz.png",        "Monster/js8dz.plist",        "Monster/js8dz.json",        "js8dz"},
    {"Monster/js6dz.png",        "Monster/js6dz.plist",        "Monster/js6dz.json",        "js6dz"},
    {"Monster/jsboss3_1.png",    "Monster/jsboss3_1.plist",    "Monster/jsboss3.json",      "jsboss3"},
    {"Monster/jsboss4_1.png",    "Monster/jsboss4_1.plist",    "Monster/jsboss4.json",      "jsboss4"},
    {"Monster/jsboss5_1.png",    "Monster/jsboss5_1.plist",    "Monster/jsboss5.json",      "jsboss5"},
    {"Monster/js11dz.png",       "Monster/js11dz.plist",       "Monster/js11dz.json",       "js11dz"},
    {"Monster/jsboss5_fj.png",   "Monster/jsboss5_fj.plist",   "Monster/jsboss5_fj.json",   "jsboss5_feiji"},
    {"Monster/jsboss6_1.png",    "Monster/jsboss6_1.plist",    "Monster/jsboss6.json",      "jsboss6"},
};
// clang-format on

constexpr NameTable<kLevelTableSize> ByLevel(std::string_view Backdrop::*even,
                                             std::string_view Backdrop::*odd) {
  NameTable<kLevelTableSize> names;
  for (const Backdrop& backdrop : kBackdrops) {
    // Each row fills the table to its end and later rows write over it, so kBackdrops must be
    // sorted by firstLevel. Level 7 first gets kA2 from the row at 0, then kB2 from the row at 6,
    // and the row at 12 no longer reaches it. The last row covers everything from level 60 on.
    for (int level = backdrop.firstLevel; level < kLevelTableSize; ++level) {
      // Even and odd go by the level's own number, not by its distance from the start of the row.
      // Level 45 is the first of its row and still takes the odd map.
      names[level] = backdrop.*(level % 2 == 0 ? even : odd);
    }
  }
  return names;
}

// The member pointer selects the column, so one function serves all four monster tables.
constexpr NameTable<kMonsterKindCount> ByKind(std::string_view MonsterFiles::*column) {
  NameTable<kMonsterKindCount> names;
  for (int kind = 0; kind < kMonsterKindCount; ++kind) names[kind] = kMonsters[kind].*column;
  return names;
}

}  // namespace

// The picture does not depend on even or odd, so the same column is passed twice.
constexpr NameTable<kLevelTableSize> s_LevelBackImages =
    ByLevel(&Backdrop::picture, &Backdrop::picture);
constexpr NameTable<kLevelTableSize> s_LevelBackMaps =
    ByLevel(&Backdrop::evenMap, &Backdrop::oddMap);

// These four tables come from the same rows, so one kind used as the index in each gives names
// that belong together.
constexpr NameTable<kMonsterKindCount> s_MonsterImages = ByKind(&MonsterFiles::sheet);
constexpr NameTable<kMonsterKindCount> s_MonsterPlists = ByKind(&MonsterFiles::frameList);
constexpr NameTable<kMonsterKindCount> s_MonsterArmatureFiles = ByKind(&MonsterFiles::armatureFile);
constexpr NameTable<kMonsterKindCount> s_MonsterArmatureNames = ByKind(&MonsterFiles::armature);
