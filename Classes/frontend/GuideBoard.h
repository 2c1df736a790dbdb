// The commander, who talks a new player through the hero choice and the shop.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

constexpr float kGuideBoardY = 290;

// Shows the picture of a text on the commander's board, in place of what he said before.
void ShowGuideBoard(engine::Node* screen, std::string_view text, float y = kGuideBoardY);
void RemoveGuideBoard(engine::Node* screen);
