// A tank's body, hits and shots. KVTankSteering.cpp has how it finds its way.
#include "tank/units/KVTankBase.h"

#include "engine/actions/Actions.h"
#include "tank/GameManager.h"
#include "tank/scenes/Battlefield.h"
#include "tank/ui/Widgets.h"
#include "tank/units/EffectTools.h"
#include "tank/units/KVBullet.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kAppearSeconds = 0.45f;
constexpr float kRecoilSeconds = 0.04f;
// Measured in steps of the tank's own speed, so a tank with speed 2 kicks back by 8 and a faster
// one by more.
constexpr float kRecoilSteps = 4;

}  // namespace

EnemyModels KVTankBase::getArrTankModel(int count, int stage, const Value& enemyEntry) {
  EnemyModels models;
  for (int i = 0; i < count; ++i) models.push_back(EnemyModel::forEnemy(enemyEntry, stage));
  return models;
}

// A dead tank answers false and an invincible one true, both without taking damage. If the bar is
// sliding from 100 to 60 and still reads 80 when the next hit lands, that hit starts from 80.
bool KVTankBase::isAlive(float attack) {
  if (!alive_ || invincible_) return alive_;
  // The bar is the running state, so a hit counts from whatever it shows at that moment. At rest
  // it shows the health, which holds the same share without the rounding of the picture's.
  if (bar_->hasActions()) health_.setShare(bar_->percentage() / 100);
  health_.hit(attack, defence_);
  RunBarTo(bar_, static_cast<float>(health_.share() * 100));
  if (!health_.isGone()) return true;
  // Cleared before deadCall(), so a further hit arriving during or after it stops at the guard
  // above, and deadCall() runs once.
  alive_ = false;
  deadCall();
  return false;
}

// Has to run before makeBar(), which builds the health from the defence and hit points copied
// here.
void KVTankBase::takeNumbersFrom(const EnemyModel& model) {
  maxHitPoints_ = model.getHp();
  defence_ = model.getDefense();
  attack_ = model.getAttack();
  speed_ = model.getSpeed();
  shellSpeed_ = model.getBulletSpeed();
  fireInterval_ = model.getBulletTime();
  shellKind_ = model.getBullet();
}

void KVTankBase::makeBody(std::string_view turret, std::string_view hull, Tracks* tracks,
                          std::string_view bar) {
  tracks_ = tracks;
  hullNode_ = Node::create();
  hullNode_->addChild(Sprite::create("shadow.png", kShadowOffset));
  hullNode_->addChild(tracks);
  hullNode_->addChild(Sprite::create(hull));
  turret_ = Sprite::create(turret);
  gunMount_ = turret_.get();
  // The turret's picture, not the hull's, sets the reach of contacts for tanks built this way.
  setSize(turret_->size());
  makeBar("blood/bloodd.png", bar);
}

// The turret must exist already, as its height places both pictures: a turret 80 high puts them 40
// above the tank's centre.
void KVTankBase::makeBar(std::string_view background, std::string_view bar) {
  const Vec2 overTurret{0, turret_->size().height / 2};
  barBackground_ = Sprite::create(background, overTurret);
  bar_ = MakeBar(bar, overTurret);
  health_ = Health(defence_, maxHitPoints_);
}

void KVTankBase::goldCoin(int amount) {
  GlyphLabel* label = Figures(std::to_string(amount), position());
  // The label belongs to the battlefield, so it outlives a tank that removes its children on
  // dying. It arrives after 0.4 seconds and removes itself after 0.6.
  Battlefield::current()->addChild(label, z::kFlyingGold, tag::kFlyingGold);
  label->runAction(act::MoveTo(0.4f, Window(kGoldDisplayAt)));
  label->runAction(
      act::Sequence(act::ScaleTo(0.3f, 1.5f), act::ScaleTo(0.3f, 0.9f), act::RemoveSelf()));
}

void KVTankBase::playerTankAppear() const {
  if (Game().getIsfirstlead()) return;
  EffectTools::at(Battlefield::current()->map()->tankPoint())
      ->createSpecialEffect("playerAppear", kAppearSeconds);
}

void KVTankBase::enemyTankAppear(const Node* node) const {
  if (Game().getIsfirstlead()) return;
  EffectTools::at(node->position())->createSpecialEffect("enemyAppear", kAppearSeconds);
}

ActionPtr KVTankBase::recoil(Vec2 rest, Vec2 kick) {
  return act::Sequence(act::MoveTo(kRecoilSeconds, rest - kick), act::MoveTo(kRecoilSeconds, rest));
}

void KVTankBase::rotateGuns(Vec2 target) {
  const float heading = getRad(target);
  gunMount_->runAction(act::Sequence(
      TurnTo(heading), recoil(turret_->position(), Along(heading, speed_) * kRecoilSteps),
      act::Call([this, target] {
        // The tank may be destroyed while its gun is still turning, and must not fire after that.
        if (alive_) rotateGunsCallback(target);
      })));
}

void KVTankBase::rotateGunsCallback(Vec2 target) {
  KVBullet* shell = KVBullet::createKVBullet(shellKind_, shellSpeed_, heavyShells_);
  shell->setIsEnemy(true);
  shell->launch(*this, position(), target);
  Battlefield::current()->addEnemyShell(shell);
}

}  // namespace tank
