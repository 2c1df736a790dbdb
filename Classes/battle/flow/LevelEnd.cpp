// What ends a level in each mode: the map's end, the clock, the last wave or the boss's arena.

#include "battle/CGameControler.h"
#include "battle/overlays/ccbGameBossMenu.h"

namespace {

// Counted down in phase.countdown, which holds frames, while kBossWarningSeconds goes to
// scheduleOnce as seconds.
constexpr int kWinDelay = 100;
constexpr int kTimeUpDelay = 10;
constexpr int kEscortWaves = 3;
constexpr float kBossWarningSeconds = 3;

void WinIn(Phase& phase, int frames) {
  phase.winning = true;
  phase.countdown = frames;
}

// Works in two steps. Within kExitMargin of the map's end, walkingOff is set and the monsters are
// paused; once the hero has passed the end itself, SwitchMapStart is asked for another segment.
// When it returns false after the last segment, the level is won.
void CheckMapEnd(CGameControler& game) {
  const int mapEnd = game.level.screens * kScreenWidth;
  if (game.phase.walkingOff) {
    if (game.hero.x > mapEnd && !game.SwitchMapStart()) WinIn(game.phase, kWinDelay);
  } else if (game.hero.x > mapEnd - kExitMargin) {
    game.phase.walkingOff = true;
    game.display()->PauseMonster();
  }
}

// On the hidden mode the hero must be less than one screen above the bottom, on the tower level
// within the map's top screen. Elsewhere height doesn't matter.
bool IsAtArenasHeight(const CGameControler& game) {
  if (game.level.mode == GameMode::kHidden) return game.hero.y < kScreenHeight;
  return game.level.number != kTowerLevel ||
         game.hero.y > game.stage.front->GetMapHeight() - kScreenHeight;
}

void CheckArena(CGameControler& game) {
  if (game.phase.arenaLocked || game.hero.viewLeft() <= game.level.arenaThreshold() ||
      !IsAtArenasHeight(game)) {
    return;
  }
  // Locked first, so that later calls return at the guard above and the warning and BossMovie are
  // set up once.
  game.phase.arenaLocked = true;
  game.phase.scrollingToArena = true;
  game.display()->PauseAction();
  game.stage.front->ClearMapObjects();

  ccbGameBossMenu* warning = OpenLayout<ccbGameBossMenu>();
  game.addChild(warning, z::kControls, tag::kBossWarning);
  warning->Play();
  game.scheduleOnce(&CGameControler::BossMovie, kBossWarningSeconds);
}

}  // namespace

void CGameControler::WinCheck() {
  // Without the test of winning, each further call would set the countdown back to its full delay.
  if (phase.winning || phase.heroDead) return;
  switch (level.mode) {
    case GameMode::kPlain:
    case GameMode::kDistance: CheckMapEnd(*this); break;
    case GameMode::kTimeLimit:
      if (limit.counter < 1) WinIn(phase, kTimeUpDelay);
      break;
    case GameMode::kEscort:
      // With kEscortWaves at 3, the win comes when the current wave reaches 4.
      if (foes.waves.current > kEscortWaves) WinIn(phase, kWinDelay);
      break;
    case GameMode::kHidden:
    case GameMode::kBoss:
    // These modes walk through their earlier segments like a plain level; the arena is looked for
    // on the last one.
    case GameMode::kTutorial: level.isLastSegment() ? CheckArena(*this) : CheckMapEnd(*this); break;
    case GameMode::kGallery: break;
  }
}
