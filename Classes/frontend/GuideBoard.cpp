/*
 * Puts a board, an animated commander and a text picture on a screen as three tagged children, and
 * takes them off by the same tags.
 */
#include "frontend/GuideBoard.h"

#include "core/Common.h"

using namespace engine;

namespace {

constexpr int kGuideZ = 30;
constexpr int kBoardTag = 490;
constexpr int kCommanderTag = 491;
constexpr int kTextTag = 492;

constexpr Strip kCommander{"guide/zhihui", 4, {138, 158}};

}  // namespace

void ShowGuideBoard(Node* screen, std::string_view text, float y) {
  // Without this, a second text would pile up on the first under the same tags.
  RemoveGuideBoard(screen);
  screen->addChild(Sprite::create("guide/dikuang2.png", {400, y}, kCorner), kGuideZ, kBoardTag);
  screen->addChild(PlayAndHold(kCommander, {660, y + 10}, kCorner), kGuideZ, kCommanderTag);
  screen->addChild(Sprite::create(text, {420, y + 20}, kCorner), kGuideZ, kTextTag);
}

void RemoveGuideBoard(Node* screen) {
  for (int tag : {kBoardTag, kCommanderTag, kTextTag}) screen->removeChildByTag(tag);
}
