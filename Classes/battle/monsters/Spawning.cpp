// How monsters come into a battle: spawn points, the summons of bosses, and the escort's waves.
#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/HealthBar.h"
#include "battle/bosses/Bosses.h"
#include "battle/hero/CFlashControl.h"
#include "battle/map/MapReader.h"
#include "battle/monsters/Monsters.h"
#include "battle/overlays/ccbGameStart.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr float kSpawnReachY = 300;
constexpr float kScreenMargin = 50;
constexpr float kBeyondMapEnd = 40;
constexpr int kFramesPerTimeUnit = 50;
constexpr float kHealthBarLift = 50;
constexpr float kRockFallDrop = 370;

constexpr int kFramesBetweenWaves = 250;
// The last wave with a banner, by chapter from 0. The 0 means that waves from 1 on pass
// unannounced in chapter 1.
constexpr std::array<int, 4> kWavesOfChapter{3, 0, 3, 4};

// Puts the monster in the list with its kind's numbers but without a body. The caller must still
// give it an armature or a rock, or RunMonster will remove it.
MonsterInfomation& AddMonster(CGameControler& game, MonsterKind kind, Vec2 place) {
  const MonsterStats& stats = StatsOf(kind);
  MonsterInfomation& monster = game.foes.monsters.add();
  monster.kind = kind;
  monster.x = monster.homeX = place.x;
  monster.y = monster.homeY = place.y;
  monster.width = stats.width;
  monster.height = stats.height;
  monster.hp = monster.maxHp = stats.hp;
  monster.appearDelay = stats.appearDelay;
  monster.secondLife = stats.secondLife;
  monster.action = stats.animations.first;
  return monster;
}

void GiveHealthBar(CGameControler& game, MonsterInfomation& monster) {
  const HealthBar bar = MakeHealthBar({});
  monster.hpBar = bar.frame;
  monster.hpBarFill = bar.fill;
  // Hidden until ShowHealthBar finds the monster hurt.
  monster.hpBar->setVisible(false);
  game.playMap()->addChild(monster.hpBar, z::kMonsters);
  PlaceHealthBar(monster);
}

// A point is due only in the part that the current gate belongs to. Outside escorts it must also
// be on the screen and within 300 of the hero's height, and a boss waits for the arena as well.
bool IsDue(const CGameControler& game, const MonsterObject& point) {
  if (point.part != game.progress.gate) return false;
  const float left = game.hero.viewLeft();
  const bool inView = point.x >= left && point.x <= left + kScreenWidth &&
                      std::abs(point.y - game.hero.y) <= kSpawnReachY;
  if (!inView && !game.level.isEscort()) return false;
  if (!IsBoss(MonsterKind(point.kind))) return true;

  // On the tower level the laser boss also waits until the hero is within one screen height of the
  // top of the map.
  const bool towerUnclimbed = game.level.number == kTowerLevel && point.kind == kLaserBoss &&
                              game.hero.y < game.stage.front->GetMapHeight() - kScreenHeight;
  return left >= game.level.arenaThreshold() && !towerUnclimbed;
}

float SpawnX(const CGameControler& game, const MonsterObject& point) {
  if (game.level.isEscort()) {
    // In an escort `range` is no scatter but a side: 0 brings the monster in from the left end of
    // the map, anything else from the right.
    return point.range == 0 ? -kBeyondMapEnd : game.level.screens * kScreenWidth + kBeyondMapEnd;
  }
  const int scatter = point.range != 0 ? RandomBelow(point.range) - point.range / 2 : 0;
  const float left = game.hero.viewLeft();
  // However wide the scatter, the monster appears at least 50 inside the screen's edges.
  return std::clamp(point.x + scatter, left + kScreenMargin, left + kScreenWidth - kScreenMargin);
}

void SpawnFrom(CGameControler& game, const MonsterObject& point) {
  const auto kind = MonsterKind(point.kind);
  MonsterInfomation& monster = AddMonster(game, kind, {SpawnX(game, point), point.y});
  IsBoss(kind) ? SetUpBoss(game, monster) : GiveHealthBar(game, monster);
  // A rock zombie starts in its rock without an armature, and `dist` tells how far the rock falls.
  kind == kRockZombie ? StartRock(game, monster, point.dist) : GiveArmature(game, monster);
}

void Rearm(MonsterObject& point, bool escort) {
  // `count` is how many more will follow: 2 gives three monsters, the last one when it is found at
  // 0. A negative count never reaches 0, so that point is not used up.
  if (point.count > 0) --point.count;
  if (point.timeMax == 0) {
    point.delay = 0;
  } else if (!escort) {
    // With times 2 and 5 the delay is 100, 150 or 200 frames.
    point.delay = (point.timeMin + RandomBelow(point.timeMax - point.timeMin)) * kFramesPerTimeUnit;
  }
}

void RunSpawnPoints(CGameControler& game) {
  std::vector<MonsterObject>& points = game.stage.front->m_Monsters;
  for (auto point = points.begin(); point != points.end(); ++point) {
    if (!IsDue(game, *point)) continue;
    if (point->delay > 0) {
      // Only points that are due count down, so a delay stands still while its point is out of
      // view.
      --point->delay;
      continue;
    }
    SpawnFrom(game, *point);
    if (point->count == 0) {
      // The erased iterator is not used again, because the function returns after a single
      // monster.
      points.erase(point);
    } else {
      Rearm(*point, game.level.isEscort());
    }
    return;
  }
}

void SummonRocks(CGameControler& game) {
  for (int rocks = 3 + RandomBelow(3); rocks > 0; --rocks) {
    // The rocks fall at scattered places on the level's last screen.
    const float x = game.level.lastScreenLeft() + 200 + RandomBelow(400);
    MonsterInfomation& rock = AddMonster(game, kRockZombie, {x, kScreenHeight});
    StartRock(game, rock, kRockFallDrop);
    GiveHealthBar(game, rock);
  }
}

void Summon(CGameControler& game, const SummonRequest& request) {
  if (request.kind == kRockZombie) return SummonRocks(game);

  MonsterInfomation& monster = AddMonster(game, request.kind, Vec2(request.x, request.y));
  if (request.kind == kAircraft) SetUpAircraft(game, monster);
  GiveArmature(game, monster);
  // Must follow GiveArmature, which creates the armature and turns it by the hero's position.
  monster.armature->setScaleX(-1);
  GiveHealthBar(game, monster);
}

// Each object of the wave sends its monsters in one by one, from one end of the map.
void FillWave(CFrontground& map, int wave) {
  for (const Value& object : map.m_MonsterGroup) {
    // The last two digits of the id, less one, are the kind: 203 gives 2, a runner. An id ending
    // in 00 gives -1 and is passed over.
    const int kind = object["id"].asInt() % 100 - 1;
    if (object["wave"].asInt() != wave || !IsMonsterKind(kind)) continue;
    int delay = 0;
    for (int left = WaveMonsters(object); left > 0; --left) {
      // The delays add up, because each entry counts down on its own. With steps of 60 and 90 the
      // second monster is due at 150.
      delay += 50 + RandomBelow(100);
      map.m_Monsters.push_back({.y = object["y"].asFloat(),
                                .kind = kind,
                                .delay = delay,
                                .range = object["toward"].asInt()});
    }
  }
}

bool IsAnnounced(int level, int wave) {
  const int chapter = levels::Chapter(level);
  // The chapter is checked against the table before it is used as an index.
  return chapter < std::ssize(kWavesOfChapter) && wave <= kWavesOfChapter[chapter];
}

}  // namespace

void SpawnMonsters(CGameControler& game) {
  RunSpawnPoints(game);
  // The request is taken out before it is served, so it is answered only once.
  if (const auto request = std::exchange(game.foes.summon, std::nullopt)) Summon(game, *request);
}

void GiveArmature(CGameControler& game, MonsterInfomation& monster) {
  monster.armature = g_pHero->CreateMonster(monster);
  monster.armature->play(monster.action, monster.stats().passLength);
  if (monster.x > game.hero.x) monster.armature->setScaleX(-1);
}

void PlaceHealthBar(MonsterInfomation& monster) {
  if (!monster.hpBar) return;
  monster.hpBar->setPosition({monster.x, monster.y + monster.height + kHealthBarLift});
}

void CGameControler::MonsterFresh() {
  // A corpse still in the list holds the next wave back, as does any spawn point not yet used up.
  if (!level.isEscort() || !stage.front->m_Monsters.empty() || !foes.monsters.empty()) return;
  WaveState& waves = foes.waves;
  // The call that brings the timer to 0 goes on to fill the wave.
  if (waves.timer > 0 && --waves.timer > 0) return;

  // Two steps on separate calls: first the number moves on and the pause starts, then, once it is
  // over, the wave is filled. A wave that adds no monsters leads straight to the pause before the
  // next.
  if (waves.current == waves.filled) {
    ++waves.current;
    waves.timer = kFramesBetweenWaves;
    return;
  }
  FillWave(*stage.front, waves.current);
  waves.filled = waves.current;
  if (IsAnnounced(level.number, waves.current)) overlays.waveBanner->Wave(waves.current);
}
