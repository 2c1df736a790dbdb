// Spent casings bounce about for a while.

#include <algorithm>
#include <cmath>

#include "battle/CGameControler.h"
#include "core/GameApp.h"

namespace {

constexpr float kFastestFall = -15;
constexpr float kSlowestBounce = 5;
constexpr float kSpin = -30;
constexpr float kSize = 6;

void Fly(CGameControler& game, Shells& casing) {
  casing.x += casing.vx;
  casing.y += casing.vy;
  casing.vy = std::max(casing.vy - kGravity, kFastestFall);

  // A casing that lands turns its fall into two thirds of the speed upward: -15 becomes 10 and it
  // bounces with a sound, but -6 becomes 4, under kSlowestBounce, and it comes to rest.
  if (!game.CheckInWall(casing.x - kSize, casing.y, kSize, kSize)) {
    casing.rotation += kSpin;
  } else if (casing.vy = -2 * casing.vy / 3; std::abs(casing.vy) < kSlowestBounce) {
    casing.vx = 0;
    casing.rotation = 0;
  } else {
    GameApp::AudioPlayEffect("MS/Sound/ShellDrop.mp3");
  }
  casing.sprite->setRotation(casing.rotation);
  casing.sprite->setPosition({casing.x, casing.y});
}

}  // namespace

void CGameControler::CasingRun() {
  std::vector<Shells>& casings = arsenal.casings;
  for (std::size_t i = 0; i < casings.size();) {
    if (--casings[i].life <= 0) {
      casings.erase(casings.begin() + i);
      i = 0;
      continue;
    }
    // Coming to rest sets vx to 0, so from then on a casing is not moved or tested against walls;
    // it just lies there until its life runs out.
    if (casings[i].vx != 0) Fly(*this, casings[i]);
    ++i;
  }
}
