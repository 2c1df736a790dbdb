// The three skills, each a short chain of timed steps that ends by striking every monster in sight.

#include "battle/CGameControler.h"
#include "battle/weapons/Blasts.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr int kSkillDamage = 3100;
constexpr Shake kSkillShake{.frames = 150, .offset = 10};
constexpr std::string_view kStartSound = "MS4/skillstart.mp3";
constexpr std::string_view kSwellSound = "MS4/skillcontinue.mp3";

constexpr Size kColumnSize{319, 548};
constexpr Strip kColumnRises{"Animation/skill/1/huo/a", 2, kColumnSize};
constexpr Strip kColumnBurns{"Animation/skill/1/huo/", 3, kColumnSize};
constexpr Strip kColumnDies{"Animation/skill/1/huo/b", 3, kColumnSize};
constexpr Strip kThunderPose{"Animation/skill/1/ren", 4, {110, 128}};
constexpr Strip kThunderPoseHeld{"Animation/skill/1/", 2, {110, 128}};
constexpr Strip kLightning{"Animation/skill/1/dian", 3, {182, 480}};

constexpr Size kFlowerSize{232, 266};
constexpr Vec2 kFlowerAnchor{0.5f, 0.2f};
constexpr Strip kFlowerOpens{"Animation/skill/2/b", 9, kFlowerSize, 0.05f};
constexpr Strip kFlowerSways{"Animation/skill/2/c", 5, kFlowerSize};
constexpr Strip kFlowerWraps{"Animation/skill/2/b", 9, kFlowerSize};
constexpr Strip kThorns{"Animation/skill/2/d", 9, {126, 206}, 0.05f};
constexpr Strip kVine{"Animation/skill/2/a", 3, {194, 480}};
constexpr Strip kPlantPose{"Animation/skill/2/ren", 2, {101, 118}};

constexpr int kRobotPoseFrames = 40;

void LoopInstead(Sprite* sprite, const Strip& strip) {
  if (!sprite) return;
  // Without this the earlier animation would go on changing the sprite's picture alongside the new
  // one.
  sprite->stopAllActions();
  common::RunNewAnimation(sprite, strip, true);
}

void ShowHero(CGameControler& game, bool shown) {
  game.display()->GetArmature()->setVisible(shown);
  game.display()->GetFire()->setVisible(shown);
}

// The pose is a picture that stands in for his armature.
void StrikePose(CGameControler& game, const Strip& strip, bool reverse) {
  // Only Finish shows the hero again, so each chain that strikes a pose has to end there.
  ShowHero(game, false);
  game.skill.pose =
      common::CreateAnimation(strip, game.hero.position(), {0.55f, 0.15f}, false, reverse);
  game.skill.pose->setScaleX(game.hero.facing);
  game.playMap()->addChild(game.skill.pose, z::kEffects);
}

void Electrify(CGameControler& game, const MonsterInfomation& monster) {
  constexpr int kTwitchFrames = 10;
  Sprite* bolt = PlayLooped(kLightning, monster.position(), {0.5f, 0});
  game.playMap()->addChild(bolt, monster.armature->zOrder());
  // The bolt loops without end. Keeping it in `strikes` lets Finish take it away.
  game.skill.strikes.emplace_back(bolt);
  // The charger boss, and monsters whose hit animation is not above 0, get the bolt but no twitch.
  if (monster.kind != kChargerBoss && monster.hitAnimation() > 0) {
    monster.armature->play(monster.hitAnimation(), kTwitchFrames, Loop::kForever);
  }
}

// Second half of the plant that Entangle starts. It doubles in size from 0.7 to 1.4, moves two
// layers forward, plays the thorns once and removes itself.
void SkillPlantCallback(Sprite* plant) {
  plant->stopAllActions();
  plant->setScale(1.4f);
  plant->setZOrder(plant->zOrder() + 2);
  plant->runAction(act::Sequence(Animate(kThorns), act::RemoveSelf()));
}

void Entangle(CGameControler& game, const MonsterInfomation& monster) {
  monster.armature->pauseAnimation();
  // Unlike the bolts, the plant is not kept in `strikes`. It leaves the map through its own last
  // action, so it does not depend on Finish.
  Sprite* plant = Sprite::create(kFlowerWraps.picture(1), monster.position(), kFlowerAnchor);
  plant->setScale(0.7f);
  common::RunNewAnimation(plant, kFlowerWraps, false, false,
                          [plant] { SkillPlantCallback(plant); });
  game.playMap()->addChild(plant, monster.armature->zOrder());
}

// The common end of all three skills. The pictures go and the hero returns before the damage is
// dealt, and SkillOver comes last because it clears the skill's flags and rebuilds the gauge.
void Finish(CGameControler& game, AttackKind kind) {
  Skill& skill = game.skill;
  skill.column.reset();
  skill.pose.reset();
  ShowHero(game, true);
  skill.bloom.reset();
  skill.strikes.clear();
  for (MonsterInfomation& monster : game.foes.monsters) {
    // Sight is tested afresh, so the damage goes to the monsters visible now, which need not be
    // those that were struck by lightning or entangled earlier.
    if (game.IsInSight(monster)) game.MonsterBeAttack(&monster, kSkillDamage, kind);
  }
  game.SkillOver();
}

}  // namespace

bool CGameControler::IsInSight(const MonsterInfomation& monster) {
  // The armature is tested before SetVisible is given it, so the order of these conditions must
  // stay.
  return monster.isTarget() && monster.armature &&
         SetVisible(monster.armature, monster.x, monster.y);
}

// Starts one chain per hero, in which each step schedules the next. From here to Finish the delays
// add up to 0.5 + 1.1 = 1.6 seconds for the robot, 0.5 + 1.2 = 1.7 for the ranger and 0.3 + 0.4 +
// 2.0 = 2.7 for the remaining hero.
void CGameControler::SkillFirst() {
  if (hero.robot) {
    display()->GetArmature()->play(hero_action::kRobotSkill - 1, kRobotPoseFrames, Loop::kOnce);
    scheduleOnce(&CGameControler::SkillBotSecond, 0.5f);
    return;
  }
  GameApp::AudioPlayEffect(kStartSound);
  if (GameApp::s_HeroType == kRanger) {
    skill.bloom = PlayAndHold(kFlowerOpens, hero.position(), kFlowerAnchor);
    playMap()->addChild(skill.bloom, z::kHero - 1);
    scheduleOnce(&CGameControler::SkillPlantSecond, 0.5f);
  } else {
    skill.column = PlayAndHold(kColumnRises, hero.position(), {0.45f, 0.1f});
    playMap()->addChild(skill.column, z::kEffects);
    scheduleOnce(&CGameControler::SkillThunderSecond, 0.3f);
  }
}

void CGameControler::SkillThunderSecond() {
  shake = kSkillShake;
  GameApp::AudioPlayEffect(kSwellSound);
  // The rising column was played once and held, so it has to be switched to a loop to keep burning
  // for the remaining 2.4 seconds.
  LoopInstead(skill.column, kColumnBurns);
  StrikePose(*this, kThunderPose, false);
  display()->ResumeMonster();
  for (const MonsterInfomation& monster : foes.monsters) {
    if (IsInSight(monster)) Electrify(*this, monster);
  }
  scheduleOnce(&CGameControler::SkillThunderThird, 0.4f);
}

void CGameControler::SkillThunderThird() {
  LoopInstead(skill.pose, kThunderPoseHeld);
  scheduleOnce(&CGameControler::SkillThunderOver, 2.0f);
}

void CGameControler::SkillThunderOver() {
  // The dying column is a separate sprite that copies the place and anchor of the old one. It must
  // be made before Finish, which destroys skill.column.
  playMap()->addChild(PlayOnce(kColumnDies, skill.column->position(), skill.column->anchor()),
                      z::kEffects);
  Finish(*this, AttackKind::kShot);
  // The bar exists again only because Finish has led through SkillOver to CreateSkillGauge. Before
  // that call the pointer is empty.
  skill.bar->setPercentage(skill.energy);
}

void CGameControler::SkillPlantSecond() {
  shake = kSkillShake;
  GameApp::AudioPlayEffect(kSwellSound);
  LoopInstead(skill.bloom, kFlowerSways);
  // The vine takes the same slot as the column of fire, so Finish clears either without knowing
  // which skill ran.
  skill.column = PlayLooped(kVine, hero.position(), {0.5f, 0.05f});
  playMap()->addChild(skill.column, z::kEffects);
  StrikePose(*this, kPlantPose, true);
  for (const MonsterInfomation& monster : foes.monsters) {
    if (IsInSight(monster)) Entangle(*this, monster);
  }
  scheduleOnce(&CGameControler::SkillPlantThird, 1.2f);
}

void CGameControler::SkillPlantThird() { Finish(*this, AttackKind::kShot); }

void CGameControler::SkillBotSecond() {
  shake = kSkillShake;
  display()->RestartAction(hero_action::kRobotSkill, kRobotPoseFrames, Loop::kOnce);
  skill.bloom =
      PlayAndHold(kScreenBlast, {hero.viewLeft() + kScreenCentreX, hero.y}, kScreenBlastAnchor);
  playMap()->addChild(skill.bloom, z::kEffects);
  scheduleOnce(&CGameControler::ShillBotOver, 1.1f);
}

// The robot's skill strikes as a blast, while the other two count as shots.
void CGameControler::ShillBotOver() { Finish(*this, AttackKind::kBlast); }
