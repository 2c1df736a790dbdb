// Making the pickups that monsters and crates leave behind.
#include "battle/drops/Drops.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/CGameControler.h"
#include "core/GameApp.h"
#include "core/Weapons.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr int kLowestRandomCode = -2;
constexpr int kHighestCode = kItemWeaponAmmo + int{kWeaponCount};
// A number below 100 gives the first type whose bound is above it.
constexpr std::array<int, 10> kRandomDropBounds{5, 5, 35, 50, 55, 60, 65, 85, 95, 100};
constexpr int kMonsterCoinsBound = 10;
constexpr int kMonsterCrystalBound = 15;
constexpr float kKeepsakeScale = 0.5f;

// For one of the player's guns; coins for a player who has none.
ItemType DrawAmmunition() {
  std::vector<int> guns;
  for (int weapon = 0; weapon < kCrossbow; ++weapon) {
    if (IsGun(weapon) && GameApp::s_WeaponOwn[weapon] == 1) guns.push_back(weapon);
  }
  if (guns.empty()) return kItemCoins;
  return ItemType(kItemWeaponAmmo + guns[RandomBelow(kCrossbow) % guns.size()]);
}

// Empty for a pickup with one picture.
std::string SecondPicture(ItemType type) {
  if (type >= kItemWeaponAmmo) return fmt::format("item/bullet/{}-1.png", type - kItemWeaponAmmo);
  return type < kItemCrystal ? fmt::format("item/item{}_1.png", type + 1) : "";
}

// One of the crates after the tutorial's boss holds the first part of the robot.
bool IsTutorialsPrize(CGameControler& game) {
  const int step = game.guide.step;
  return game.level.isTutorial() && step >= guide_step::kReward &&
         step < guide_step::kPartDropped && --game.foes.rewardDropsLeft <= 0;
}

}  // namespace

std::optional<ItemType> DrawItemType(int code) {
  if (code == kMonsterDrop) {
    const int draw = RandomBelow(100);
    if (draw >= kMonsterCrystalBound) return std::nullopt;
    return draw < kMonsterCoinsBound ? kItemCoins : kItemCrystal;
  }
  if (code < kLowestRandomCode || code > kHighestCode) return std::nullopt;
  if (code <= 0) {
    return ItemType(std::ranges::upper_bound(kRandomDropBounds, RandomBelow(100)) -
                    kRandomDropBounds.begin());
  }
  // No code names the crystal.
  const int type = code - 1;
  return ItemType(type >= kItemCrystal && type < kItemRobotPart ? type + 1 : type);
}

std::string ItemPicture(ItemType type) {
  if (type >= kItemWeaponAmmo) return fmt::format("item/bullet/{}.png", type - kItemWeaponAmmo);
  if (type >= kItemRobotPart) return "tu16/item/35.png";
  if (type >= kItemLever) return "tu3/qiang2/3.png";
  if (type == kItemCrystal) return "item/0/jing.png";
  return fmt::format("item/item{}.png", type + 1);
}

void AwardRobotPart(int part) {
  if (GameApp::s_Hero3Array[part] != 0) return;
  GameApp::s_Hero3Array[part] = 1;
  Gain(GameApp::s_Hero3, -1);  // A hand-edited save may hold the lowest number there is.
}

void CGameControler::CreateItem(float x, float y, int code, int amount) {
  std::optional<ItemType> type = DrawItemType(code);
  if (!type) return;
  if (IsTutorialsPrize(*this)) {
    type = kItemRobotPart;
    guide.step = guide_step::kPartDropped;
  }
  if (type <= kItemLargeAmmo) type = DrawAmmunition();

  ItemObject& drop = foes.drops.emplace_back(ItemObject{.x = x, .y = y, .type = *type});
  if (drop.type == kItemCoins) drop.amount = amount;
  if (const std::string picture = SecondPicture(drop.type); !picture.empty()) {
    drop.sprite2 = Sprite::create(picture, {x, y});
    playMap()->addChild(drop.sprite2, z::kMonsters);
  }
  drop.sprite = Sprite::create(ItemPicture(drop.type), {x, y});
  if (drop.type >= kItemLever && drop.type < kItemWeaponAmmo) drop.sprite->setScale(kKeepsakeScale);
  playMap()->addChild(drop.sprite, z::kMonsters);
}
