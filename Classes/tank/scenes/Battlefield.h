// What a stage and the tutorial have in common: the units on the field, the joystick, the two
// skills and the portal. Units reach the one that is running through current().
#pragma once

#include <vector>

#include "tank/scenes/Layering.h"
#include "tank/scenes/Tiled.h"
#include "tank/ui/KVAnalogStick.h"
#include "tank/ui/SkillButton.h"

namespace tank {

class Armored;
class KVBuild;
class KVBullet;
class KVEnemyTank;
class KVTank;
class KVTankBoss;

using Enemies = std::vector<engine::Ref<KVEnemyTank>>;

// Seconds that a tile takes to fall apart.
constexpr float kQuickCrumble = 0.45f;
constexpr float kSlowCrumble = 0.65f;

constexpr engine::Vec2 kGoldDisplayAt{0.3f, 0.95f};  // In fractions of the window.

class Battlefield : public engine::Layer {
 public:
  // The one that was built last; null once it is gone.
  static Battlefield* current() { return current_; }

  Battlefield();
  ~Battlefield() override;

  KVTank* player() const { return player_; }
  const Enemies& enemies() const { return enemies_; }
  // Null unless they are on the field now.
  KVTankBoss* boss() const;
  Armored* convoy() const;
  KVBuild* nest() const;
  engine::Node* portal() const { return portal_; }

  // The tutorial has no map, and so no tiles.
  Tiled* map() const { return map_; }
  const Tiles& breakableTiles() const;
  const Tiles& solidTiles() const;
  void breakTile(engine::Sprite* tile, float seconds);
  // On the open field of the tutorial the player drives through other tanks, and they through
  // each other.
  bool tanksAreSolid() const { return map_; }

  void removeEnemy(KVEnemyTank* enemy);
  // Null when there are none.
  KVEnemyTank* nearestEnemy() const;
  // What the fire button shoots at, or null.
  engine::Node* aimTarget() const { return aimTarget_; }

  const std::vector<engine::Ref<KVBullet>>& enemyShells() const { return enemyShells_; }
  void addEnemyShell(KVBullet* shell);
  // Ends every enemy shell.
  void clearBullet();

  KVAnalogStick* joystick() const { return joystick_; }
  engine::MenuItem* airStrikeButton() const { return airStrike_.button(); }
  engine::MenuItem* allyButton() const { return ally_.button(); }
  // False before the start, under a popup and after the end.
  virtual bool isUnderWay() const = 0;

  virtual void myTouchDelegateBegan(engine::Touches touches) = 0;
  virtual void myTouchDelegateMove(engine::Touches touches) = 0;
  virtual void myTouchDelegateEnded(engine::Touches touches) = 0;

 protected:
  void addJoystick(int z);
  void addSkillButtons(engine::Menu* menu, int airStrikes, int allies);
  virtual void skillPlane() = 0;
  virtual void skillTank() = 0;
  void launchAirStrike(float rechargeSeconds);

  void addEnemyTank(KVEnemyTank* enemy, int z);
  engine::Sprite* nearestBreakableTile() const;
  void placePortal(engine::Vec2 point);
  bool playerIsInPortal() const;

  engine::Ref<Tiled> map_;
  engine::Ref<KVTank> player_;
  engine::Ref<KVTankBoss> boss_;
  engine::Ref<Armored> convoy_;
  engine::Ref<KVBuild> nest_;
  engine::Ref<engine::Node> aimTarget_;
  SkillButton airStrike_;
  SkillButton ally_;

 private:
  static void resetSharedState();
  void updeteOver() { airStrike_.unblock(); }

  static inline Battlefield* current_ = nullptr;

  Enemies enemies_;
  std::vector<engine::Ref<KVBullet>> enemyShells_;
  engine::Ref<engine::Node> portal_;
  engine::Ref<KVAnalogStick> joystick_;
};

}  // namespace tank
