// One level of the shooter: the layer that takes the player's touches, holds the battle's state and
// steps it once a frame. Each group of operations below lives in the source file that it names.
#pragma once

#include "battle/Layering.h"
#include "battle/Level.h"
#include "battle/Overlays.h"
#include "battle/flow/Guide.h"
#include "battle/flow/Hud.h"
#include "battle/flow/Modes.h"
#include "battle/flow/Phase.h"
#include "battle/flow/Stars.h"
#include "battle/flow/Tally.h"
#include "battle/hero/Controls.h"
#include "battle/hero/HeroMotion.h"
#include "battle/hero/Vitals.h"
#include "battle/map/Camera.h"
#include "battle/map/Stage.h"
#include "battle/monsters/FoeState.h"
#include "battle/weapons/Arsenal.h"
#include "battle/weapons/Skill.h"

class CGameControler : public engine::Layer {
 public:
  // CGameControler.cpp
  static CGameControler* NewGameControler(engine::Scene* scene, int level, int difficulty);
  // Null outside a battle.
  static CGameControler* GetGameControler();
  CGameControler();
  ~CGameControler() override;
  bool init();
  engine::TileMap* playMap() const { return stage.front->GetTileMap(); }
  CHero* display() const { return stage.figures; }

  // flow/LevelStart.cpp
  void GameLoadingSecond();
  void PlaneFly();
  void HeroStart();
  void TimerStart();
  void GameStart();

  // flow/FrameStep.cpp
  void Timer();

  // hero/HeroMovement.cpp
  bool HeroFall();  // True while he stands.
  void HeroMove(bool inControl);
  bool CheckInWall(float x, float y, float halfWidth, float height);
  bool CheckCrash(float x, float& y, float halfWidth, float height, float lift, bool stepUp);

  // map/Camera.cpp
  void SetLocation();
  void ShakeWindow();
  // Shows the armature only while it is on screen; true while it is near enough to act.
  bool SetVisible(engine::Armature* armature, float x, float y);

  // hero/HeroAnimation.cpp
  void HeroAction();
  void HeroAim();
  void HeroTint();
  void ShowWeapons();

  // hero/Input.cpp and hero/Buttons.cpp
  bool TakesInput() const;
  void ccTouchesBegan(engine::Touches touches) override;
  void ccTouchesMoved(engine::Touches touches) override;
  void ccTouchesEnded(engine::Touches touches) override;
  void MoveCheck(Button button);
  void CreateButtons();
  void ButtonPressCheck();

  // hero/Health.cpp
  void BeAttack(int damage);
  void EffectTime();
  void Heal();  // The caller pays the heal box.
  void DeadCheck();

  // flow/Revive.cpp
  void ShowRevivePanel();
  void Sell3Resume2();
  void Sell3Back();
  void Relife();
  void RelifeMovie();

  // weapons/Firing.cpp, weapons/Attacks.cpp and weapons/Casings.cpp
  void CreateAttack();
  void PlaceFlame();
  void AttackRun();
  void AttackCheck();
  void AirBurst(const AttackingObject& bullet);  // Only the cluster launcher's does.
  void BulletAimMonster(engine::Node* fragment);
  void CasingRun();

  // weapons/Grenade.cpp
  void GrenadeCreate();
  void GrenadeRun();
  void GrenadeBomb1();
  void GrenadeBomb();
  void GrenadeOver();

  // weapons/SkillGauge.cpp
  void CreateSkillGauge();
  void ShowSkillGlow();
  // The end of an energy particle's flight to the gauge; its tag is the item's type.
  void CallBackRemoveSelfP(engine::Node* particle);
  void SkillFullCheck();
  void SpendSkillGauge();
  void SkillStart();
  bool SkillCheck();  // True when the skill's effect has just started.
  void SkillOver();

  // weapons/Skills.cpp
  bool IsInSight(const MonsterInfomation& monster);
  void SkillFirst();
  void SkillThunderSecond();
  void SkillThunderThird();
  void SkillThunderOver();
  void SkillPlantSecond();
  void SkillPlantThird();
  void SkillBotSecond();
  void ShillBotOver();

  // monsters/Spawning.cpp, monsters/MonsterUpdate.cpp and monsters/Projectiles.cpp
  void MonsterFresh();
  void MonsterRun();
  void MonsterAttackRun();
  // Takes every monster, projectile and drop off the map.
  void ClearFoes();

  // monsters/Walking.cpp
  // One step of a patrol or of a chase; true when it moved or is on its way home.
  bool MonsterMove(MonsterInfomation* monster, int action, bool patrol);
  bool MonsterMoveCommon(MonsterInfomation* monster, bool patrol, float step);
  // Whether a monster can stand at x; puts y on the ground there.
  bool MonsterMoveCheck1(float x, float& y) const;

  // monsters/Damage.cpp and monsters/KillCounters.cpp
  // True when it died, unless it was a boss with a single life. A boss's death empties the list.
  bool MonsterBeAttack(MonsterInfomation* monster, int damage, AttackKind kind);
  static void MonsterBeFire(engine::Node* flames) { flames->setVisible(false); }
  void CreateCombo();
  void NeedKillShow();

  // drops/Drops.cpp and drops/Pickups.cpp
  void CreateItem(float x, float y, int code, int amount);
  void ItemCheck();
  void GetItemEffectOver();

  // bosses/BossReward.cpp
  void BossMovie();
  void BossBoxStart(float x, float y);
  void BossBox();

  // map/MapObjects.cpp, and the files that map/ObjectKinds.h names
  void ObjectRun();
  void OilcanBomb(engine::Sprite* can);
  void CreateInPrisonPlist();

  // flow/Hud.cpp
  void CreateHeadIcons();
  void CreateHud();
  void ShowHeadIcon();
  void ShowHurt();
  void ShowScore();
  void ShowHealBox();
  void GetMoney(int coins);
  // The end of a pickup's flight to the HUD.
  void CallBackRemoveSelf(engine::Node* icon);

  // flow/Modes.cpp and flow/Commander.cpp
  void CreateLimit();
  void LimitInit();
  void LimitUpdata();
  void CreateEscort();
  void VIPCheck();
  void LoseEscort();
  void NPCTalkStart();
  void NPCTalk();
  void TipOver();

  // flow/LevelEnd.cpp and flow/Segments.cpp
  void WinCheck();
  void EnterSegment();
  void CreateEndMarker();
  bool SwitchMapStart();
  void SwitchMap();
  void SwitchMapEnd();

  // flow/Result.cpp
  void Win();
  void Lose();
  void ShowStar();
  void ShowOverBtn();
  void GameOver();

  // flow/GuideScript.cpp and flow/GuideTalk.cpp
  bool HasLearnt(Taught lesson) const { return !level.isTutorial() || guide.taught >= lesson; }
  void GuideCheck();
  void GuideOpenWay(Taught answered);
  void GuideTalk(int text, bool low);
  void GuideMark(engine::Vec2 place);
  void GuideTalkLogic();
  void GuideShield(Taught lesson);
  bool GuideAnswer(Taught control);  // True when a board was waiting for that control.
  void GuideResume();
  void GuideVIP();
  void GuideBack();
  void GuideGoToChoseHero();
  void GuideOver();

  // flow/Pause.cpp
  void HoldStill();  // The controller's timers, and every figure.
  void CarryOn();
  void PauseGame();
  void keyBackClicked() override;
  void OnExitGame();
  void ExitYes();
  void ExitNo();

  // The state, which the battle's own files share.
  LevelInfo level;
  Phase phase;
  Stage stage;
  MapProgress progress;
  HeroMotion hero;
  Vitals vitals;
  HeroEffects effects;
  Controls controls;
  Arsenal arsenal;
  Skill skill;
  FoeState foes;
  Tally tally;
  Stars stars;
  Escort escort;
  ModeLimit limit;
  Guide guide;
  Hud hud;
  Shake shake;
  Wipe wipe;
  Overlays overlays;

 private:
  static CGameControler* s_pGameControler;
};
