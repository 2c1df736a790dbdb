/*
 * Loads the art files behind each figure and builds the heroes, the muzzle flash and the escort
 * from them. The functions that create an armature load its files first and then ask for it by
 * name. For monsters and map objects the files are loaded and no armature is made. A hero's guns
 * and blades become numbered displays on two bones, and ShowWeapon later picks among them by the
 * same numbers.
 */
#include "battle/hero/Figures.h"

#include <fmt/format.h>

#include "core/AssetTables.h"
#include "core/GameApp.h"
#include "core/Weapons.h"

using namespace engine;

namespace figures {
namespace {

constexpr std::string_view kGunBone = "shou1";
constexpr std::string_view kBladeBone = "dao";
constexpr float kWeaponScale = 1.25f;

// A frame's place here is its display number on the gun bone, so reordering the names would change
// which picture a weapon shows.
constexpr NameTable<11> kGunFrames{"qiangqiang7.png",  "qiangqiang8.png",  "qiangqiang9.png",
                                   "qiangqiang11.png", "qiangqiang12.png", "qiangqiang13.png",
                                   "qiangqiang14.png", "qiangqiang15.png", "qiangqiangfire.png",
                                   "qiangqiang17.png", "qiangqiang18.png"};
constexpr NameTable<4> kBladeFrames{"tulongdao2.png", "tulongdao111.png", "kaishanfu111.png",
                                    "ft.png"};

// How many of the frames above each hero has.
struct Armoury {
  int guns;
  int blades;
};
// Indexed by hero type. A count of 9 takes the first nine gun frames, so frames that one hero
// lacks have to stand at the end of the table.
constexpr std::array<Armoury, kHeroCount> kArmouries{{{9, 3}, {11, 4}, {0, 0}}};

void AddArmatures(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    armature_library::Add(fmt::format("{}.plist", name), fmt::format("{}.json", name));
  }
}

void AddFrames(std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) frame_cache::Add(fmt::format("{}.plist", name));
}

void LoadHero(int heroType) {
  switch (heroType) {
    case kSoldier:
      AddFrames({"zhujiao_1"});
      AddArmatures({"zhujiao", "qiangqiang", "tulongdao"});
      break;
    case kRanger: AddArmatures({"zhujiao2", "qiangqiang2", "tulongdao2"}); break;
    default: AddFrames({"bot1"}); AddArmatures({"bot"});
  }
}

// Calls LoadMonster, which calls this again. The recursion ends after one step because none of the
// kinds loaded here has a case of its own; a boss that summoned itself would never finish.
void LoadBossExtras(MonsterKind kind) {
  switch (kind) {
    case kChargerBoss:
      AddFrames({"Monster/jsboss1dz1"});
      LoadMonster(kRockZombie);
      break;
    case kHydraBoss:
      AddArmatures({"Monster/jsboss2_1", "Monster/jsboss2_2", "Monster/jsboss2_3"});
      break;
    case kLeaperBoss: AddFrames({"Monster/jsboss3_2", "Monster/jsboss3_3"}); break;
    case kSweeperBoss: AddFrames({"Monster/jsboss4_2", "Monster/jsboss4_3"}); break;
    case kCarrierBoss:
      AddFrames({"Monster/jsboss5_2"});
      for (MonsterKind summoned : {kAircraft, kRunner, kRiser, kHound, kHeavyWalker}) {
        LoadMonster(summoned);
      }
      break;
    case kLaserBoss: AddFrames({"Monster/jsboss6_2"}); break;
    default: break;
  }
}

}  // namespace

Armature* CreateHero(int heroType, bool fromAfar) {
  LoadHero(heroType);
  Armature* hero = Armature::create(heroType == kSoldier ? "dongzuo1" : "dongzuo");
  // The robot leaves before the weapon bones are looked up, as no weapon displays are set up for
  // him.
  if (heroType == kRobot) return hero;

  Bone& gun = hero->bone(kGunBone);
  Bone& blade = hero->bone(kBladeBone);
  gun.setScale(kWeaponScale);
  if (heroType == kSoldier && fromAfar) blade.setScale(kWeaponScale);
  for (int i = 0; i < kArmouries[heroType].guns; ++i) gun.addDisplay(kGunFrames[i], i);
  for (int i = 0; i < kArmouries[heroType].blades; ++i) blade.addDisplay(kBladeFrames[i], i);
  return hero;
}

// One index serves both kinds of weapon, with blades numbered from kFirstBladeDisplay. An index of
// kFirstBladeDisplay + 3 means blade 3, which a hero with 4 blades shows and one with 3 ignores.
// With both counts at 0, no bone is touched.
void ShowWeapon(Armature* hero, int heroType, int weapon) {
  const int gun = GameApp::WeaponIndex(weapon);
  const int blade = gun - kFirstBladeDisplay;
  if (gun >= 0 && gun < kArmouries[heroType].guns) hero->bone(kGunBone).showDisplay(gun);
  if (blade >= 0 && blade < kArmouries[heroType].blades) hero->bone(kBladeBone).showDisplay(blade);
}

Armature* CreateMuzzleFlash() {
  AddArmatures({"qianghuo"});
  return Armature::create("qianghuohua");
}

Armature* CreateEscort() {
  AddArmatures({"Role/vip"});
  return Armature::create("nvrenzhidongzuo");
}

// CHero::LoadMonster remembers which kinds it has asked for; a call made straight to this function
// leaves no such mark.
void LoadMonster(MonsterKind kind) {
  LoadBossExtras(kind);
  armature_library::Add(s_MonsterPlists[kind], s_MonsterArmatureFiles[kind]);
}

void LoadMapObject(ObjectKind kind) {
  if (kind == ObjectKind::kPlant) AddArmatures({"Tile/shirenhua"});
  if (kind == ObjectKind::kFish) AddArmatures({"Tile/fish"});
}

}  // namespace figures
