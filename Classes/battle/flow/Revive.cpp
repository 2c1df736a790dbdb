// The hero's death: he may come back for medals, or give the level up.

#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/weapons/Blasts.h"
#include "core/DesignSpace.h"
#include "core/GameApp.h"
#include "engine/scene/Menu.h"

using namespace engine;

namespace {

constexpr int kPriceInMedals = 20;
constexpr int kBlastDamage = 500;
constexpr int kMostHealthBlasted = 200000;
constexpr int kFallenHeroZ = 10;
constexpr Strip kRelifeBeam{"Animation/relife/", 13, {325, 480}};

constexpr int kPanelZ = 31;

// Clears the panel and its flag together. While panelOpen is set, dialogOpen stays true and
// PauseGame refuses.
void ClosePanel(CGameControler& game) {
  game.hud.revivePanel.reset();
  game.phase.panelOpen = false;
}

// Where the hero stands on screen when the view may not pass the map's ends. Near the left end it
// is x itself, in the middle the centre. Near the right end, 100 before the map's end puts him 100
// before the screen's right edge.
float ScreenXAt(float x, int mapWidth) {
  if (x < kScreenCentreX) return x;
  return std::max<float>(x + kScreenWidth - mapWidth, kScreenCentreX);
}

}  // namespace

// The panel is one node, so that it never gets mixed up with a commander's board behind it.
void CGameControler::ShowRevivePanel() {
  MenuItem* close = MenuItem::create("sell/guan.png", "sell/guan.png",
                                     [this](MenuItem*) { Sell3Back(); }, {680, 411});
  close->setScale(0.8f);
  MenuItem* revive = MenuItem::create("sell/8/chongsheng.png", "sell/8/chongsheng2.png",
                                      [this](MenuItem*) { Sell3Resume2(); }, {250, 94});

  Node* panel = Node::create();
  panel->addChild(MakeVeil());
  panel->addChild(Sprite::create("sell/di2.png", kDesignCentre));
  panel->addChild(Sprite::create("sell/8/tu.png", kDesignCentre));
  panel->addChild(Menu::create({close, revive}));
  addChild(panel, kPanelZ);
  // The HUD keeps the panel so that ClosePanel can drop it with everything on it, the veil and the
  // menu included.
  hud.revivePanel = panel;
  phase.panelOpen = true;
}

void CGameControler::Sell3Resume2() {
  // When the medals don't suffice, nothing changes and the panel stays open, so he can still close
  // it and give up.
  if (!Pay(GameApp::s_Medal, kPriceInMedals)) return;
  GameApp::SaveMedal();
  // The health is full again before DeadCheck runs. The panel is closed last.
  Relife();
  ShowScore();
  DeadCheck();
  ClosePanel(*this);
}

void CGameControler::Sell3Back() {
  ClosePanel(*this);
  GameApp::AudioPlayEffect("MS/Sound/EfHeroDead.mp3");
  // Makes the death final: from here on WinCheck starts no win.
  phase.heroDead = true;
  display()->GetArmature()->setZOrder(kFallenHeroZ);
  display()->RunAction(arsenal.gunInHand() ? hero_action::kDie : arsenal.blade.actions.death);
  display()->PauseMonster();
  Lose();
}

void CGameControler::Relife() {
  shake.frames = 20;
  vitals.health = kFullHealth;
  hero.knockBack = 0;
  hero.vy = 0;
  // Read before the hero is moved, because the view's left edge follows from his position.
  const float viewLeft = hero.viewLeft();
  hero.x = hero.checkpoint.x;
  hero.y = hero.checkpoint.y;
  // In a locked arena the view has to stay where it is: with its left edge at 1000 and the
  // checkpoint at 1200, he appears at 200. Elsewhere the view moves with him.
  hero.screenX = phase.arenaLocked ? hero.x - viewLeft : ScreenXAt(hero.x, level.width);
  scheduleOnce(&CGameControler::RelifeMovie, 0.1f);

  for (MonsterInfomation& monster : foes.monsters) {
    // Spares monsters out of sight, those with negative health and those above 200000.
    if (IsInSight(monster) && monster.hp >= 0 && monster.hp <= kMostHealthBlasted) {
      MonsterBeAttack(&monster, kBlastDamage, AttackKind::kBlast);
    }
  }
}

void CGameControler::RelifeMovie() {
  // The beam is kept in effects while it plays and lets go of itself at its end. It is drawn one z
  // below the hero's armature.
  effects.relife =
      PlayOnce(kRelifeBeam, hero.position(), {0.5f, 0.13f}, [this] { effects.relife.reset(); });
  playMap()->addChild(effects.relife, display()->GetArmature()->zOrder() - 1);
  playMap()->addChild(
      PlayOnce(kScreenBlast, {hero.viewLeft() + kScreenCentreX, hero.y}, kScreenBlastAnchor),
      z::kEffects);
}
