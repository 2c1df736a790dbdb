/*
 * Builds the battle for one level and keeps the pointer through which it is looked up.
 * NewGameControler adds the controller to the scene and fills its level record first, because the
 * equipping, the stage, the first segment and the escort come after it and depend on the level.
 * The hero's pose and the preloaded pictures come last. The constructor takes over the player's
 * supplies from GameApp's statics, and the destructor gives up the pointer.
 */
#include "battle/CGameControler.h"

#include "battle/hero/CFlashControl.h"
#include "battle/weapons/Loadout.h"
#include "core/AssetTables.h"
#include "core/Common.h"
#include "core/DesignSpace.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr int kWorldZ = 0;
constexpr int kControllerZ = 1;
constexpr int kControllerTag = 1;

void BuildStage(CGameControler& game, Scene* scene) {
  const int level = game.level.number;
  Stage& stage = game.stage;

  stage.front = CFrontground::Create(level);
  stage.back = CBackground::Create(level);
  // The tutorial's number is negative, so the index has to be checked before the table is read; a
  // level without a row gets a fixed picture.
  const std::string_view sky =
      IsRow(s_LevelBackImages, level) ? s_LevelBackImages[level] : "Tile/beijing2.png";
  stage.sky = Sprite::create(sky, {kScreenCentreX, 0}, {0.5f, 0});

  Layer* skyLayer = Layer::create();
  skyLayer->addChild(stage.sky);
  // The three share one z-order, so the order in which they are added sets them apart: sky,
  // background, foreground.
  scene->addChild(FitToWindow(skyLayer), kWorldZ);
  scene->addChild(FitToWindow(stage.back.get()), kWorldZ);
  scene->addChild(FitToWindow(stage.front.get()), kWorldZ);
}

// What would otherwise be read from disk in the middle of a fight. The battle holds them, as a
// change of scene lets go of every picture that nothing holds.
common::Textures PreloadPictures() {
  common::Textures pictures;
  for (std::string_view picture : {"Tile/xiangzi.png", "shells.png", "shortgunshell.png"}) {
    pictures.emplace_back(Texture::load(picture));
  }
  for (const auto& [prefix, count] : {std::pair{"Animation/drops/a", 5},
                                      {"Animation/drops/b", 6},
                                      {"Animation/drops/tou", kDripTypes}}) {
    std::ranges::move(common::AddTextureCacheArray(prefix, count), std::back_inserter(pictures));
  }
  return pictures;
}

}  // namespace

CGameControler* CGameControler::s_pGameControler = nullptr;

CGameControler* CGameControler::NewGameControler(Scene* scene, int level, int difficulty) {
  // The pointer is set once the constructor and init have run, so neither of them can find this
  // battle through GetGameControler.
  CGameControler* game = s_pGameControler = MakeAndInit<CGameControler>();
  scene->addChild(FitToWindow(game), kControllerZ, kControllerTag);
  game->level = {.number = level,
                 .difficulty = difficulty,
                 .mode = levels::Mode(level),
                 .segmentCount = levels::SegmentCount(level)};

  Equip(game->arsenal, GameApp::s_WeaponUse[kBladeSlot], GameApp::s_WeaponUse[kGunSlot]);
  if (game->level.isTutorial()) {
    // Overrides the gun slot that the constructor chose, both in the arsenal and on the hero. The
    // doubling follows Equip, so that it applies to the blade just equipped.
    game->arsenal.slot = g_pHero->m_Slot = kBladeSlot;
    game->arsenal.blade.damage *= 2;
  }

  BuildStage(*game, scene);
  game->EnterSegment();
  // In the tutorial the width is the limit that the script moves on, so it starts at 0. This comes
  // after EnterSegment, so that a width from there cannot last.
  if (game->level.isTutorial()) game->level.width = 0;
  if (game->level.isEscort()) game->CreateEscort();

  game->display()->RunAction(hero_action::kIdle);
  game->display()->HeroAim(0, 1);
  game->stage.preloaded = PreloadPictures();
  return game;
}

CGameControler* CGameControler::GetGameControler() { return s_pGameControler; }

CGameControler::CGameControler() {
  hero.robot = GameApp::s_HeroType == kRobot;
  vitals.healBoxes = GameApp::s_Healbox;
  arsenal.grenades = GameApp::s_GrenadeNum;
  skill.energy = GameApp::s_SkillEnergy[0];
  skill.secondGauge = GameApp::s_SkillEnergy[1];
  skill.charges = GameApp::m_Sell2;
  g_pHero->m_Slot = kGunSlot;
}

CGameControler::~CGameControler() {
  // A newer battle may have taken over the pointer before this one is destroyed, and it must then
  // keep it.
  if (s_pGameControler == this) s_pGameControler = nullptr;
  Texture::purgeCache();
}

bool CGameControler::init() {
  setKeypadEnabled(true);
  return true;
}
