/*
 * Launches the shooter into a level and has a Bot play it, one step at a time, until it is won,
 * lost or given up as stuck. EnterLevel outfits the hero and waits for the battle's controller,
 * which PlayEnteredLevel needs from its first line. The loop there follows the boss's health,
 * names the present moment to decide on pictures, lets the bot act and then steps the session.
 */
#include "tools/playtest/shooter/LevelRun.h"

#include <fmt/format.h>

#include <map>

#include "battle/overlays/ccbGameoverMenu.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "battle/overlays/ccbPauseMenu.h"
#include "core/GameApp.h"
#include "core/Routes.h"
#include "engine/base/Report.h"
#include "host/Games.h"
#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Gear.h"

namespace playtest {
namespace {

// Fifteen minutes of game time, counted in steps and not by the clock.
constexpr int kPatience = 15 * 60 * engine::kStepsPerSecond;
// A fist or a blade takes long over a boss of 40,000 health, and a player does not give up on one
// that is still losing it: only on one that has lost none for so long, or after an hour.
constexpr int kBossStandstill = 3 * 60 * engine::kStepsPerSecond;
constexpr int kBossPatience = 4 * kPatience;

// A picture is taken when a moment has lasted so many frames.
struct Moment {
  std::string name;
  int frames;
};

// The first check that holds names the frame, so their order matters: firing under a wave banner
// is "wave", and only with nothing special going on is it "fight-1" in segment 0.
Moment MomentOf(const CGameControler& game) {
  const Phase& phase = game.phase;
  if (game.overlays.offer)
    return game.overlays.offer->IsShown() ? Moment{"offer", 80} : Moment{"result", 330};
  if (game.parent()->childByTag(3)) return {"loading", 60};
  if (!game.isTouchEnabled()) return phase.landed ? Moment{"landing", 10} : Moment{"fly-in", 60};
  if (game.guide.paused) return {fmt::format("board-{}", game.guide.text), 20};
  if (game.skill.active) return game.skill.running ? Moment{"skill", 60} : Moment{"cut-in", 90};
  if (game.childByTag(tag::kPauseVeil)) return {"pause", 50};
  if (phase.scrollingToArena) return {"boss-warning", 90};
  if (phase.bossReward) return {"reward", 200};
  if (game.limit.intro) return {"limit", 30};
  if (game.stage.front->childByTag(tag::kPlane)) return {"supply", 200};
  if (game.childByTag(tag::kWaveBanner)->isVisible()) return {"wave", 45};
  if (game.childByTag(tag::kTalkBoard)) return {fmt::format("talk-{}", game.guide.text), 60};
  if (game.foes.boss.bar) return {"boss", 240};
  if (game.foes.combo.count >= 3) return {"combo", 25};
  if (game.progress.killQuota > 0) return {"quota", 30};
  if (game.controls.firing) return {fmt::format("fight-{}", game.level.segment + 1), 90};
  return {fmt::format("play-{}", game.level.segment + 1), 240};
}

// Of the boss on the field, or -1.
int BossHealth(const CGameControler& game) {
  for (const MonsterInfomation& monster : game.foes.monsters) {
    if (!IsBoss(monster.kind) || !monster.alive) continue;
    if (monster.kind != kHydraBoss) return monster.hp;
    // Its heads die one by one, each with a health of its own.
    int health = 0;
    // The healths lie in the opposite order to partAlive: head 0 has the last entry.
    for (int head = 0; head < MonsterInfomation::kPartCount; ++head) {
      if (monster.partAlive[head])
        health += monster.partHp[MonsterInfomation::kPartCount - 1 - head];
    }
    return health;
  }
  return -1;
}

// A segment index that has run past the end is capped: with 4 segments, index 4 is logged as 4,
// not 5.
void LogState(const CGameControler& game, std::string_view outcome) {
  engine::Log(fmt::format(
      "{} in segment {} at ({:.0f}, {:.0f}) after {} s: health {}, heal boxes {}, bullets {}, "
      "medals {}, kills {}, best combo {}, coins {}, stars {}, boss health {}, "
      "unhurt {}, gun fired {}",
      outcome, std::min(game.level.segment + 1, game.level.segmentCount), game.hero.x, game.hero.y,
      game.tally.secondsPlayed(), game.vitals.health, game.vitals.healBoxes,
      game.arsenal.ammunition, GameApp::s_Medal, game.foes.kills, game.foes.combo.best,
      game.tally.moneyWon, game.stars.earned(), BossHealth(game), game.tally.unhurt,
      !game.tally.noGunFired));
}

}  // namespace

bool IsLevel(int level) {
  return level < 0 ? level == kTutorialLevel : levels::SegmentCount(level) > 0;
}

bool EnterLevel(Session& session, int level, int hero) {
  session.launch(host::ApplicationOf({.tutorial = level == kTutorialLevel}));
  if (level != kTutorialLevel) {
    // The kit must be in place before the scene changes, so that the level starts with it. The
    // tutorial comes up from the launch itself and gets no kit.
    Outfit(level, hero);
    GameApp::ChangeScene(routes::StartGame(level, 0));
  }
  return session.waitFor([] { return CGameControler::GetGameControler() != nullptr; });
}

bool PlayLevel(Session& session, int level, int hero) {
  if (level == kTowerLevel && hero != kRanger) {
    engine::Log("only the ranger may climb the tower");
    return false;
  }
  return EnterLevel(session, level, hero) && PlayEnteredLevel(session, level);
}

bool PlayEnteredLevel(Session& session, int level, bool revives, bool holdsFire) {
  // The reference keeps the controller alive once it has left the stage, as the loop still
  // questions it then.
  const engine::Ref<CGameControler> game = CGameControler::GetGameControler();
  Bot bot(session, *game, holdsFire);
  std::map<std::string, int> lasted;

  int bossHealth = -1;
  int bossHurt = 0;  // The frame when the boss last lost health.
  // The limit is chosen anew each frame, so it rises to an hour while a boss's bar is up.
  for (int frame = 0; frame < (game->foes.boss.bar ? kBossPatience : kPatience); ++frame) {
    if (const int health = BossHealth(*game); health != bossHealth) {
      bossHealth = health;
      bossHurt = frame;
    }
    // Both limits must have passed: a boss last hurt in minute 5 ends the run just after minute
    // 15, one last hurt in minute 13 just after minute 16.
    if (bossHealth >= 0 && frame - bossHurt > kBossStandstill && frame > kPatience) break;
    // He pays to come back from a boss, but a level's way there must be survived outright.
    if (revives && game->phase.panelOpen && game->foes.boss.bar) {
      session.press("sell/8/chongsheng.png");
    }
    if (game->phase.panelOpen || game->phase.heroDead) break;
    // Leaving the stage without a result is a success only if the save now stands at the hero
    // guide.
    if (!game->isOnStage() && frame > 1) return GameApp::s_FirstLogin == kStageHeroGuide;

    const Moment moment = MomentOf(*game);
    // Counts all frames under this name, not just those in a row, so a moment that returns is not
    // pictured twice.
    const int age = ++lasted[moment.name];
    if (age == moment.frames) session.shot(fmt::format("level{}-{}", level, moment.name));
    if (moment.name == "offer" && age > moment.frames) {
      LogState(*game, "won");
      return game->overlays.result->IsWin();
    }
    if (moment.name == "pause" && age == moment.frames) session.press("On5");
    // The bot keeps its hands off a board until the picture is taken: for ages 1 to 19 it waits,
    // from 20 on it plays.
    const bool reading = game->guide.paused && age < moment.frames;
    if (!reading) bot.play();
    session.step();
  }
  LogState(*game, game->phase.panelOpen || game->phase.heroDead ? "lost" : "stuck");
  session.shot(fmt::format("level{}-failure", level));
  return false;
}

}  // namespace playtest
