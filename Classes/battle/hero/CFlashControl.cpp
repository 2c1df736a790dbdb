/*
 * Passes requests for figures and attack animations on to the hero display that CreateHero made
 * last, through one global object. CreateHero has to come first, since the other methods work
 * through the m_Hero it sets.
 */
#include "battle/hero/CFlashControl.h"

#include "battle/monsters/MonsterInfomation.h"
#include "core/AssetTables.h"

using namespace engine;

namespace {

CFlashControl theControl;

}  // namespace

CFlashControl* const g_pHero = &theControl;

CHero* CFlashControl::CreateHero(CGameControler* layer) {
  CHero* hero = Make<CHero>(layer);
  m_Hero = hero;
  hero->InitMonster();
  return hero;
}

Armature* CFlashControl::CreateMonster(const MonsterInfomation& monster) {
  // The kind's files have to be loaded before its armature is created by name.
  m_Hero->LoadMonster(monster.kind);
  Armature* armature = Armature::create(s_MonsterArmatureNames[monster.kind]);
  armature->setPosition(monster.position());
  m_Hero->SetMonster(armature);
  return armature;
}

void CFlashControl::Fire(int effect, float scaleX) {
  constexpr int kFlashFrames = 10;
  m_Hero->GetFire()->setScaleX(scaleX);
  m_Hero->GetFire()->play(effect, kFlashFrames);
}

void CFlashControl::Combat(int action) {
  // These two actions pass in 30 frames; the 0 given for the rest selects the usual length.
  const bool quick = action == 26 || action == 36;
  m_Hero->RestartAction(action, quick ? 30 : 0);
}
