// The hero as he is drawn: his armature, his muzzle flash, and the figures of the map around him.
#pragma once

#include <bitset>
#include <vector>

#include "battle/monsters/MonsterKind.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"

class CGameControler;

// The hero's actions that no weapon chooses. Action n is animation n - 1 of his armature.
namespace hero_action {

constexpr int kNone = 0;
constexpr int kIdle = 1;
constexpr int kWalk = 2;
constexpr int kJump = 3;
constexpr int kFall = 4;
constexpr int kSomersault = 5;
constexpr int kShoot = 6;
constexpr int kShootInAir = 7;
constexpr int kDie = 13;
constexpr int kDieWithBlade = 14;
constexpr int kThrow = 15;
constexpr int kRobotWalk = 20;
constexpr int kRobotSkill = 21;

}  // namespace hero_action

// One for each segment of a level.
class CHero : public engine::Layer {
 public:
  explicit CHero(CGameControler* controler);
  ~CHero() override;

  // Starts the action unless it is the current one. A pass of 0 frames means the usual 40.
  void RunAction(int action, int frames = 0);
  // Starts the action even if it is the current one.
  void RestartAction(int action, int frames = 0, engine::Loop loop = engine::Loop::kAsAuthored);
  void ChangeWeapon(int weapon);
  void HeroAim(float degrees, float facing);
  void RemoveHero();

  // Loads the figures of the monsters and the map objects of the current segment.
  void InitMonster();
  void LoadMonster(int kind);
  engine::Armature* CreateVIP();
  void SetMonster(engine::Armature* armature);
  // Takes null too.
  void RemoveMonster(engine::Armature* armature);
  void ClearMonster(bool remove);
  int MonsterCount() const { return static_cast<int>(m_Monsters.size()); }

  void PauseHero();
  void ResumeHero();
  void PauseMonster();
  void ResumeMonster();
  void PauseAction();
  void ResumeAction();

  engine::Armature* GetArmature() const { return m_Armature; }
  engine::Armature* GetFire() const { return m_Fire; }
  int GetAction() const { return m_Action; }
  // The aim, in degrees above level.
  float GetRotation() const { return m_Angle; }

 private:
  void CreateHero();

  static inline int s_Living = 0;

  CGameControler* m_Controler;  // Owns this display.
  int m_Action = hero_action::kNone;
  float m_Angle = 0;
  std::bitset<kMonsterKindCount> m_MonsterLoaded;
  engine::Ref<engine::Armature> m_Armature;
  engine::Ref<engine::Armature> m_Fire;
  engine::Ref<engine::Armature> m_Vip;
  std::vector<engine::Ref<engine::Armature>> m_Monsters;
};
