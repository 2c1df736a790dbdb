// Plays a battle: looks at its state once a frame, and answers with touches.
#pragma once

#include "battle/CGameControler.h"
#include "tools/playtest/shooter/Legs.h"

namespace playtest {

class Bot {
 public:
  // One that holds his fire fights with his blade alone, and wins without a shot from his gun.
  Bot(Session& session, const CGameControler& game, bool holdsFire = false);

  void play();

 private:
  // Most of these give true when they have decided the frame.

  // Bot.cpp
  void decide();
  bool answerGuide();
  void useSupplies();
  bool loot(float within);
  bool fetchKeys();
  bool breakWall();
  void pressOn();
  void stand();

  // Fighting.cpp
  bool fight();
  bool dodgeBlows(int swingSide);
  bool leaveGas();
  bool hunt(engine::Vec2 around);
  void shootInPassing();
  void strike(int slot, float x);
  bool draw(int slot);

  // Duel.cpp
  bool duel();
  bool awaitSupply();
  void leap(int jumps, int direction = 0);
  bool sidestep(const MonsterInfomation& boss);
  bool slipPast(const MonsterInfomation& boss);
  bool keepDistance(const MonsterInfomation& boss);
  bool getPast(const MonsterInfomation& boss);
  void swatDown(const MonsterInfomation& aircraft);
  void lobGrenade(const MonsterInfomation& boss);
  void attack(const MonsterInfomation& boss);

  const CGameControler& game_;
  Hands hands_;
  Legs legs_{hands_};
  bool firing_ = false;
  int jumpsWanted_ = 0;
  int crossing_ = 0;  // The way in which he is leaping over a boss.
  bool bladeHeld_ = false;
  bool overBlow_ = false;  // He has jumped a walker's blow.
  const bool holdsFire_;
  // Where the boss outlasts a full bag, the gun waits for him.
  const bool keepsBulletsForBoss_;
  bool holdingFire_;  // This frame.
};

}  // namespace playtest
