// The pictures that say a level's star conditions in words.
#pragma once

#include "engine/scene/Node.h"

// Adds the picture of condition 0, 1 or 2 by its corner, if the level has one.
void AddQuestPicture(engine::Node* parent, int level, int condition, engine::Vec2 corner);
