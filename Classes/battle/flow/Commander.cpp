// The commander's explanation at the start of the first escort, time and distance levels.

#include "battle/flow/Commander.h"

#include <algorithm>

#include "battle/CGameControler.h"
#include "core/DesignSpace.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr float kSecondsPerPage = 3;
constexpr Size kPageSize{209, 70};

struct Briefing {
  int level;
  Strip pages;
};

constexpr std::array<Briefing, 3> kBriefings{{
    {7, {"Tile/tishi/1/", 2, kPageSize, kSecondsPerPage}},
    {2, {"Tile/tishi/2/", 3, kPageSize, kSecondsPerPage}},
    {9, {"Tile/tishi/3/", 2, kPageSize, kSecondsPerPage}},
}};

void ShowCommander(CGameControler& game) {
  // The animation plays once and holds its last picture, so each new talk replaces the node to
  // start it again.
  game.removeChildByTag(tag::kCommander);
  game.addChild(PlayAndHold(kCommanderTalks, {660, 250}, kCorner), z::kControls + 1,
                tag::kCommander);
}

}  // namespace

void CGameControler::NPCTalkStart() {
  // Set ahead of the search, so that levels without a briefing count as started too.
  phase.playStarted = true;
  const auto briefing = std::ranges::find(kBriefings, level.number, &Briefing::level);
  if (briefing == kBriefings.end()) return;

  Sprite* text = Sprite::create(briefing->pages.picture(1), {17, 11}, kCorner);
  // The extra delay keeps the last page up for a while before TipOver clears the board.
  text->runAction(act::Sequence(Animate(briefing->pages), act::Delay(kSecondsPerPage),
                                act::Call([this] { TipOver(); })));
  Sprite* board = Sprite::create(kTalkBoardPicture, kDesignCentre, kCorner);
  board->addChild(PlayLooped(kTalkMarker, {50, 67}));
  board->addChild(text);
  addChild(board, z::kControls, tag::kTalkBoard);
  ShowCommander(*this);

  hud.talksLeft = briefing->pages.frames;
  schedule(&CGameControler::NPCTalk, kSecondsPerPage);
}

void CGameControler::NPCTalk() {
  GameApp::AudioPlayEffect("MS3/NPCTalk.mp3");
  // With two pages the first call leaves one talk and shows the commander anew; the second plays
  // the sound and ends the timer.
  if (--hud.talksLeft == 0) return unschedule(&CGameControler::NPCTalk);
  ShowCommander(*this);
}

void CGameControler::TipOver() {
  // The text and the marker are children of the board and go with it, including the action that
  // made this call.
  removeChildByTag(tag::kTalkBoard);
  removeChildByTag(tag::kCommander);
}
