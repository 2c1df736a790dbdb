/*
 * Numbers the pictures three to a level, so level 4 with condition 2 looks for 14.png; a missing
 * picture leaves the parent unchanged.
 */
#include "battle/overlays/QuestPicture.h"

#include <fmt/format.h>

#include "engine/resources/Content.h"
#include "engine/scene/Sprite.h"

using namespace engine;

void AddQuestPicture(Node* parent, int level, int condition, Vec2 corner) {
  constexpr int kConditionsPerLevel = 3;
  const std::string picture =
      fmt::format("Tile/QuestionInfo/{}.png", kConditionsPerLevel * level + condition);
  if (ContentExists(picture)) parent->addChild(Sprite::create(picture, corner, kCorner));
}
