// The skill's gauge: filling it, the signs that it is full, and spending it.

#include "battle/CGameControler.h"
#include "battle/overlays/ccbSkillLayer.h"
#include "core/AchieveAdd.h"
#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr std::string_view kBarPicture = "tu4/skill1.png";
constexpr Strip kRope{"Animation/skill/rope1/", 5, {52, 43}};
constexpr Strip kSparkle{"Animation/skill/3/", 4, {76, 93}};
constexpr Strip kIconBurst{"Animation/skill/3/bao", 3, {381, 283}};
constexpr Strip kGlow{"tu4/skill/", 6, {89, 74}};
constexpr Vec2 kSparklePosition{383, 440};
constexpr int kFramesBetweenPulses = 200;

Node* Gauge(const CGameControler& game) { return game.childByTag(PictureTag(Button::kGauge)); }

// It ends at a scale of exactly 1, so a pulse that cuts another short still leaves the node at its
// normal size.
ActionPtr Pulse(float scale) {
  return act::Sequence(act::ScaleTo(0.1f, scale), act::ScaleTo(0.1f, 1));
}

void RemindOfFullGauge(CGameControler& game) {
  if (game.skill.bar) {
    for (Node* node : {static_cast<Node*>(game.skill.bar), Gauge(game)}) {
      // Pulses still under way are stopped first, or two of them would set the scale of the same
      // node at once.
      node->stopAllActions();
      node->runAction(act::Repeat(Pulse(1.1f), 3));
    }
  }
  game.addChild(PlayOnce(kSparkle, kSparklePosition), z::kUnderControls);
}

// Item types from 10 up give 5, even in the tutorial. Lower ones give 10, or 50 in the tutorial.
int EnergyOf(const CGameControler& game, int itemType) {
  constexpr int kFirstCrystal = 10;
  if (itemType >= kFirstCrystal) return 5;
  return game.level.isTutorial() ? 50 : 10;
}

}  // namespace

// Also called by SkillOver, because SpendSkillGauge takes the bar away. The gauge's control must
// already be a child of the scene.
void CGameControler::CreateSkillGauge() {
  skill.bar = ProgressTimer::createBar(kBarPicture, {0.5f, 0}, {0, 1});
  skill.bar->setPosition({35, 33});
  Gauge(*this)->addChild(skill.bar, 0, tag::kDigits);
  skill.rope = Sprite::create(kRope.picture(1), {77, -2});
  Gauge(*this)->addChild(skill.rope, 1);
}

void CGameControler::ShowSkillGlow() {
  // The tag keeps the glow single, however often the gauge is reported full.
  if (childByTag(tag::kSkillGlow)) return;
  addChild(PlayLooped(kGlow, AreaOf(Button::kSkill).centre), z::kUnderControls, tag::kSkillGlow);
}

void CGameControler::CallBackRemoveSelfP(Node* particle) {
  // The particle's tag holds its item type, so it is read before the particle is removed. At a
  // full gauge the particle still disappears but adds nothing.
  if (skill.energy < kFullSkillGauge) {
    skill.energy += EnergyOf(*this, particle->tag());
    SkillFullCheck();
  }
  particle->removeFromParent();
  // There is no bar between the spending of the gauge and SkillOver, and particles may still
  // arrive then.
  if (skill.bar) skill.bar->runAction(Pulse(1.5f));
  Gauge(*this)->runAction(Pulse(1.5f));
}

void CGameControler::SkillFullCheck() {
  if (skill.energy < kFullSkillGauge) return;
  skill.pulseCounter = 0;
  // An overshoot is cut back to the exact limit, because SkillCheck compares with `==` before it
  // counts towards a reminder.
  skill.energy = kFullSkillGauge;
  addChild(PlayOnce(kSparkle, kSparklePosition), z::kControls + 1);
  ShowSkillGlow();
  childByTag(PictureTag(Button::kSkill))->setVisible(true);
}

bool CGameControler::SkillCheck() {
  // The counter starts at 0 and must exceed 200, so the reminder comes on the 201st check.
  if (skill.energy == kFullSkillGauge && ++skill.pulseCounter > kFramesBetweenPulses) {
    skill.pulseCounter = 0;
    RemindOfFullGauge(*this);
  }
  if (skill.bar) skill.bar->setPercentage(skill.energy);
  if (!skill.active) return false;

  skill.running = true;
  SkillFirst();
  return true;
}

void CGameControler::SpendSkillGauge() {
  // Indexed by the hero type, as is kCutIns in SkillStart, so both must keep the order of those
  // numbers.
  constexpr std::array kAchievements{kAchieveSoldierSkill, kAchieveRangerSkill, kAchieveRobotSkill};

  removeChildByTag(tag::kSkillGlow);
  childByTag(PictureTag(Button::kSkill))->setVisible(false);
  AchieveAdd::Add(kAchievements[GameApp::s_HeroType]);
  skill.active = true;
  skill.energy = 0;
  phase.frozen = true;
  display()->PauseAction();

  skill.rope->stopAllActions();
  skill.rope->runAction(Animate(kRope));
  skill.bar.reset();
  skill.icon = Sprite::create(kBarPicture, AreaOf(Button::kGauge).centre);
  // The rest of the skill hangs on this sequence: the icon drops, bursts, and its last step calls
  // SkillStart.
  skill.icon->runAction(act::Sequence(act::MoveBy(0.5f, {0, -240}), Animate(kIconBurst),
                                      act::Call([this] { SkillStart(); })));
  addChild(skill.icon, z::kControls);
}

void CGameControler::SkillStart() {
  constexpr std::array kCutIns{&ccbSkillLayer::Appear, &ccbSkillLayer::Appear2,
                               &ccbSkillLayer::Appear3};
  skill.icon.reset();
  (overlays.skillCutIn.get()->*kCutIns[GameApp::s_HeroType])();
  overlays.skillCutIn->setVisible(true);
  if (AttackingObject* flame = arsenal.flame()) flame->sprite->pause();
}

void CGameControler::SkillOver() {
  skill.active = false;
  skill.running = false;
  // A spare charge gives a full gauge at once: with 2 charges, one is left and the skill is ready
  // again. Whatever was collected during the skill is overwritten.
  skill.energy = skill.charges > 0 ? kFullSkillGauge : 0;
  if (skill.charges > 0) --skill.charges;

  display()->ResumeAction();
  if (AttackingObject* flame = arsenal.flame()) flame->sprite->resume();
  CreateSkillGauge();
  // This comes last because it needs the new energy value. With an empty gauge it does nothing.
  SkillFullCheck();
}
