// The running tank game, and short ways into a stage whose data a test has changed.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/audio/Audio.h"
#include "host/Games.h"
#include "tank/GameManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/KVBullet.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTools.h"
#include "tools/playtest/tank/Campaign.h"

namespace tank {

using engine::Vec2;

MATCHER_P2(IsNear, point, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return engine::Distance(arg, point) <= tolerance;
}

class TankTest : public testing::Test {
 protected:
  using Changes = std::map<std::string, std::string>;

  // Stage 1 has a rock at kRock and a crate at kCrate; its top and bottom rows are open.
  static constexpr Vec2 kRock{672, 352};
  static constexpr Vec2 kCrate{544, 480};
  static constexpr int kNestStage = 5;
  static constexpr int kEscortStage = 3;
  static constexpr float kOverwhelming = 1e6f;

  ~TankTest() override { engine::audio::SetEffectListener({}); }

  // Up to the chapter map.
  void launch() {
    saved::kWelcomed.set(1);
    session.launch(host::ApplicationOf({.tank = true}));
    ASSERT_TRUE(playtest::ReachChapterMap(session));
  }

  // Up to the end of the countdown. Unless the changes say otherwise no enemy comes, and one that
  // does stands still and holds its fire.
  void start(int stage = 1, Changes mission = {}, Changes enemy = {}) {
    if (!Game().getPreloadFinish() || !engine::Director::get().runningScene()) launch();
    mission.insert({{"retainnum", "0"}, {"category", "1"}, {"enemy1", "1"}});
    enemy.insert({{"ai", "2"}, {"bullettime", "1000"}});
    Game().setMission(Changed("Mission.plist", mission));
    Game().setEnemyInfo(Changed("enemy/Enemy.plist", enemy));
    Game().setStage(stage);
    CutTo(GameScene11::scene());
    ASSERT_TRUE(session.waitFor([] { return battle().isUnderWay(); }));
  }

  // A boss that only uses its skill.
  void startBoss(int number, Changes mission = {}, Changes enemy = {}, Changes boss = {}) {
    if (!Game().getPreloadFinish() || !engine::Director::get().runningScene()) launch();
    boss.insert({{"speed", "0"}, {"bullettime", "1000"}});
    Game().setBossInfo(Changed("boss/Boss.plist", boss));
    start(number * kStagesPerChapter, std::move(mission), std::move(enemy));
  }

  static GameScene11& battle() { return *GameScene11::sharedGameScene11(); }
  static KVTank& player() { return *Battlefield::current()->player(); }

  // Of the player's attack, as if the player or an enemy had fired it.
  static engine::Ref<KVBullet> fire(Vec2 from, Vec2 at, bool hostile = false, bool heavy = false) {
    KVBullet* shell = KVBullet::createKVBullet(1, 5, heavy);
    shell->setIsEnemy(hostile);
    shell->launch(player(), from, at);
    hostile ? battle().addEnemyShell(shell) : KVTools::setBullet(KVTools::getBullet() + 1);
    return shell;
  }

  // Holds the joystick that way.
  void drive(Vec2 direction, int frames) {
    const Vec2 centre = battle().joystick()->getRockerBG()->position();
    const int finger = session.down(centre);
    session.move(finger, centre + direction * 60);
    session.step(frames);
    session.up(finger);
  }

  // Takes the way out of a stage that has `count` 0.
  void enterPortal() {
    player().setPosition(battle().map()->endPoint());
    session.step(2);
  }

  void listen() {
    engine::audio::SetEffectListener([this](std::string_view name) { heard.emplace_back(name); });
  }

  playtest::Session session;
  std::vector<std::string> heard;

 private:
  static engine::Value Changed(std::string_view table, const Changes& changes) {
    const engine::Value rows = engine::ReadPropertyList(table);
    engine::Value changed;
    for (engine::Value row : rows.items()) {
      for (const auto& [key, text] : changes) row.set(key, engine::Value(text));
      changed.append(std::move(row));
    }
    return changed;
  }
};

}  // namespace tank
