// The tutorial's talks and instruction boards, and the controls that answer them.

#include <fmt/format.h>

#include "battle/CGameControler.h"
#include "battle/flow/Commander.h"
#include "battle/overlays/ccbStartGame.h"
#include "battle/weapons/Loadout.h"
#include "core/GameApp.h"
#include "core/Routes.h"

using namespace engine;

namespace {

constexpr int kBoardZ = 29;
constexpr int kTalkZ = 30;
constexpr int kMarkerTag = 195;
constexpr int kTextTag = 199;
constexpr float kTalkSeconds = 2;

constexpr Strip kSwipingHand{"guide/xia", 2, {118, 177}, 0.3f};
constexpr Strip kPointingHand{"guide/a", 2, {60, 60}, 0.3f};

// Leaves the instruction board and the pause alone, so a new talk can replace an old one without
// answering a lesson.
void RemoveTalk(CGameControler& game) {
  for (int part : {kMarkerTag, tag::kTalkBoard, tag::kCommander, kTextTag}) {
    game.removeChildByTag(part);
  }
}

void RemoveTalkAndBoard(CGameControler& game) {
  game.guide.paused = false;
  game.removeChildByTag(tag::kGuideBoard);
  game.removeChildByTag(tag::kGuideHand);
  RemoveTalk(game);
}

void ShowHand(CGameControler& game, const Strip& hand, Vec2 position) {
  game.addChild(PlayLooped(hand, position), kTalkZ + 1, tag::kGuideHand);
}

void CallSupplyPlane(CGameControler& game) {
  ccbStartGame* plane = OpenLayout<ccbStartGame>(&game);
  game.stage.front->addChild(plane, z::kBehindPlayMap, tag::kPlane);
  plane->Appear({4910, 70}, true);
}

// The control that takes away the board of a text.
Taught LessonOf(int text) {
  // Two texts may share a control, as both jumps do. A text without a lesson gives kNothing, which
  // no control answers to.
  switch (text) {
    case guide_text::kWalk: return Taught::kWalk;
    case guide_text::kJump:
    case guide_text::kDoubleJump: return Taught::kJump;
    case guide_text::kAttack:
    case guide_text::kAttackAgain: return Taught::kFire;
    case guide_text::kLever: return Taught::kLever;
    case guide_text::kGrenade: return Taught::kGrenade;
    case guide_text::kSkill: return Taught::kSkill;
    case guide_text::kPause: return Taught::kPause;
    default: return Taught::kNothing;
  }
}

}  // namespace

void CGameControler::GuideTalk(int text, bool low) {
  const float y = low ? 140 : 240;
  RemoveTalk(*this);
  // GuideTalkLogic reads this two seconds later to choose what follows, so it must be the text now
  // on show.
  guide.text = text;
  addChild(Sprite::create(kTalkBoardPicture, {400, y}, kCorner), kTalkZ, tag::kTalkBoard);
  addChild(PlayAndHold(kCommanderTalks, {660, y + 10}, kCorner), kTalkZ, tag::kCommander);
  addChild(PlayLooped(kTalkMarker, {444, y + 62}), kTalkZ, kMarkerTag);
  addChild(Sprite::create(fmt::format("guide/{}.png", text), {420, y + 17}, kCorner), kTalkZ,
           kTextTag);
  scheduleOnce(&CGameControler::GuideTalkLogic, kTalkSeconds);

  // The first mark has to keep the x of kFirstTargetX in the script, which recognises it by that
  // number.
  if (text == guide_text::kWalk) GuideMark({700, 120});
  if (text == guide_text::kJump) GuideMark({1080, 210});
  if (text == guide_text::kDoubleJump) GuideMark({1250, 370});
}

void CGameControler::GuideMark(Vec2 place) {
  constexpr Strip kRing{"guide/san", 6, {179, 80}};
  constexpr Strip kArrow{"guide/fangxiang", 2, {51, 99}, 0.5f};
  // Ring and arrow hang on one node, so the script can take both away with a single reset.
  guide.target = Node::create();
  guide.target->setPosition(place);
  guide.target->addChild(PlayLooped(kRing, {}, {0.5f, 0.8f}));
  guide.target->addChild(PlayLooped(kArrow, {}, {0.5f, 0}));
  playMap()->addChild(guide.target, kTalkZ);
}

void CGameControler::GuideTalkLogic() {
  switch (guide.text) {
    case guide_text::kWelcome:
    case guide_text::kBriefing:
    // Consecutive numbers make the chains: 1, 2 and 3 lead from the welcome to the walking lesson,
    // 14 leads to the farewell. A text inserted between them would join the chain.
    case guide_text::kPraise: GuideTalk(guide.text + 1, false); break;
    case guide_text::kWalk: GuideShield(Taught::kWalk); break;
    case guide_text::kLever:
      ShowHand(*this, kSwipingHand, {652, 93});
      controls.lever.blade->setVisible(true);
      GuideShield(Taught::kLever);
      break;
    case guide_text::kGunReady:
    case guide_text::kFarewell: RemoveTalk(*this); break;
    case guide_text::kPause:
      ShowHand(*this, kPointingHand, {670, 380});
      GuideShield(Taught::kPause);
      break;
    case guide_text::kSupply: CallSupplyPlane(*this); break;
    // The jump, attack, grenade and skill texts end here, as Teach has put up their boards
    // already.
    default: break;
  }
}

void CGameControler::GuideShield(Taught lesson) {
  guide.taught = lesson;
  // Called by hand because the frame's own call stops: Timer returns at once while paused is set.
  // The new lesson is stored first so that this check already sees it.
  ButtonPressCheck();
  guide.paused = true;
  HoldStill();
  // The picture's name is the number of the enum value, so kJump loads guide/t2.png; a change in
  // the order of Taught needs the pictures renumbered.
  addChild(Sprite::create(fmt::format("guide/t{}.png", static_cast<int>(lesson)), {}, kCorner),
           kBoardZ, tag::kGuideBoard);
}

bool CGameControler::GuideAnswer(Taught control) {
  // Returns false and changes nothing unless a board is up and this is the control it asks for.
  // During the double jump's board, for instance, only kJump is accepted.
  if (!childByTag(tag::kGuideBoard) || LessonOf(guide.text) != control) return false;
  GuideOpenWay(control);
  GuideResume();
  // Must follow GuideResume, which clears the talk and would take this one away too.
  if (control == Taught::kLever) GuideTalk(guide_text::kGunReady, false);
  return true;
}

void CGameControler::GuideResume() {
  RemoveTalkAndBoard(*this);
  CarryOn();
}

void CGameControler::GuideVIP() {
  RemoveTalk(*this);
  GuideBack();
}

void CGameControler::GuideBack() {
  arsenal.blade = BladeOf(kDragonSabre, kSoldier);
  // The damage is set after the whole blade has been assigned, which would overwrite it; the same
  // goes for the gun below.
  arsenal.blade.damage = 500;
  arsenal.gun = GunOf(kClusterLauncher, kSoldier);
  arsenal.gun.damage = 200;
  if (arsenal.gunInHand() && !hero.isSomersaulting()) ShowWeapons();
  phase.panelOpen = false;
  RemoveTalkAndBoard(*this);
}

void CGameControler::GuideGoToChoseHero() {
  // TakeRobotPart schedules this for a part found in any level, so the others have to be turned
  // away here.
  if (!level.isTutorial()) return;
  GameApp::s_GrenadeNum = kMaxGrenades;
  GameApp::s_BulletNum[kPistol] = 140;
  GuideOver();
}

void CGameControler::GuideOver() {
  // The stage and the counts set by the caller have to be in place before the two saves, and the
  // scene changes last.
  GameApp::s_FirstLogin = kStageHeroGuide;
  GameApp::SaveGuide();
  GameApp::SaveStatus();
  GameApp::ChangeScene(routes::HeroChoice());
}
