/*
 * Builds the drawn hero and his muzzle flash, hangs both on the play map, and turns action numbers
 * and aim angles into animations, bone rotations and a flash position. Where he stands and which
 * gun he holds are read from the CGameControler at each aim. Monster armatures are kept in one
 * list, which removal, pausing and resuming work through. The displays share a count of living
 * instances, and the last one destroyed empties the art caches.
 */
#include "battle/hero/CHero.h"

#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/hero/CFlashControl.h"
#include "battle/hero/Figures.h"
#include "battle/weapons/Ballistics.h"
#include "core/AssetTables.h"
#include "core/GameApp.h"
#include "core/Weapons.h"

using namespace engine;

namespace {

constexpr int kUsualPassFrames = 40;

// How far the pose of an action raises the gun.
float PoseLift(int action) {
  constexpr int kTumble = 18;
  if (GameApp::s_HeroType == kRobot) return 0;
  switch (action) {
    case hero_action::kFall:
    case hero_action::kShootInAir:
    case kTumble: return 12;
    case hero_action::kWalk:
    case hero_action::kDieWithBlade: return GameApp::s_HeroType == kSoldier ? 11 : 2;
    default: return 0;
  }
}

}  // namespace

CHero::CHero(CGameControler* controler) : m_Controler(controler) {
  ++s_Living;
  CreateHero();
}

CHero::~CHero() {
  // The escort is held apart from m_Monsters, so ClearMonster does not reach it. Both hang on the
  // play map rather than on this layer and have to be taken off it here.
  if (m_Vip) m_Vip->removeFromParent();
  ClearMonster(true);
  // The next segment's display, or the next battle's, may already count on the figures.
  if (--s_Living > 0) return;
  armature_library::Purge();
  frame_cache::Purge();
  Texture::purgeCache();
}

void CHero::CreateHero() {
  m_Armature = figures::CreateHero(GameApp::s_HeroType);
  m_Controler->playMap()->addChild(m_Armature, z::kHero);
  RunAction(hero_action::kIdle);
  m_Fire = figures::CreateMuzzleFlash();
  m_Controler->playMap()->addChild(m_Fire, z::kHero);
  // The idle animation is already playing, but forgetting it lets the next RunAction start any
  // action, idle included, instead of skipping it as current.
  m_Action = hero_action::kNone;
}

void CHero::RunAction(int action, int frames) {
  if (action != hero_action::kNone && action != m_Action) RestartAction(action, frames);
}

void CHero::RestartAction(int action, int frames, Loop loop) {
  m_Action = action;
  m_Armature->play(action - 1, frames == 0 ? kUsualPassFrames : frames, loop);
}

void CHero::ChangeWeapon(int weapon) {
  figures::ShowWeapon(m_Armature, GameApp::s_HeroType, weapon);
}

// Turns the aiming bones and then moves the flash to the muzzle. The bones take the negated angle,
// while m_Angle keeps the angle as given.
void CHero::HeroAim(float degrees, float facing) {
  m_Angle = degrees;
  if (GameApp::s_HeroType == kRobot) {
    m_Armature->bone("kaiqiangshou").setRotation(-degrees);
  } else {
    for (std::string_view bone : s_BodyBones) m_Armature->bone(bone).setRotation(-degrees);
    for (std::string_view bone : s_FireEffects) m_Fire->bone(bone).setRotation(-degrees);
  }

  // A copy, so that the facing passed in shapes the muzzle point without turning the hero himself.
  HeroMotion hero = m_Controler->hero;
  hero.facing = facing;
  Vec2 muzzle{0, PoseLift(m_Action)};
  // With another slot in use the flash starts from the pose's lift alone, without the gun's own
  // muzzle offset.
  if (g_pHero->m_Slot == kGunSlot) {
    const Gun& gun = m_Controler->arsenal.gun;
    muzzle += gun.muzzle;
    if (GameApp::s_HeroType == kRanger && gun.id == kPistol && hero.jumps != 0) muzzle += {2, 6};
  }
  m_Fire->setPosition(MuzzlePoint(hero, muzzle, Radians(degrees)));
}

void CHero::RemoveHero() {
  m_Armature->removeFromParent();
  m_Fire->removeFromParent();
}

void CHero::InitMonster() {
  const CFrontground& map = *m_Controler->stage.front;
  for (const Value& point : map.m_MonsterGroup) LoadMonster(map.SpawnKind(point));
  for (const MapObject& object : map.GetMapObjects()) figures::LoadMapObject(object.kind);
}

void CHero::LoadMonster(int kind) {
  // The marks belong to this display, so a new segment's display asks for its kinds afresh. The
  // kind is used as an index and must lie below kMonsterKindCount.
  if (m_MonsterLoaded[kind]) return;
  m_MonsterLoaded.set(kind);
  figures::LoadMonster(static_cast<MonsterKind>(kind));
}

Armature* CHero::CreateVIP() { return m_Vip = figures::CreateEscort(); }

void CHero::SetMonster(Armature* armature) {
  m_Controler->playMap()->addChild(armature, z::kMonsters);
  m_Monsters.emplace_back(armature);
}

void CHero::RemoveMonster(Armature* armature) {
  if (!armature) return;
  armature->stopAnimation();
  armature->removeFromParent();
  std::erase(m_Monsters, armature);
}

// With remove false the armatures stay on the map and are merely dropped from the list, after
// which pausing and resuming no longer reach them.
void CHero::ClearMonster(bool remove) {
  if (remove) {
    for (Armature* armature : m_Monsters) armature->removeFromParent();
  }
  m_Monsters.clear();
}

void CHero::PauseHero() {
  m_Armature->pauseAnimation();
  m_Fire->pauseAnimation();
}

void CHero::ResumeHero() {
  m_Armature->resumeAnimation();
  m_Fire->resumeAnimation();
}

void CHero::PauseMonster() { std::ranges::for_each(m_Monsters, &Armature::pauseAnimation); }

void CHero::ResumeMonster() { std::ranges::for_each(m_Monsters, &Armature::resumeAnimation); }

void CHero::PauseAction() {
  PauseHero();
  PauseMonster();
}

void CHero::ResumeAction() {
  ResumeHero();
  ResumeMonster();
}
