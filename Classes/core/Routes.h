// The ways to another scene, for code below the front end, which defines them. Each builds a scene
// for GameApp::ChangeScene.
#pragma once

#include "engine/scene/Node.h"

namespace routes {

// The first scene of a run.
engine::Scene* Logo();

// The home screen with its achievements board open.
engine::Scene* Achievements();

engine::Scene* HeroChoice();

// A chapter's level page, or the shop over it; the chapter carousel for a negative chapter.
engine::Scene* StartMenu(int chapter, int difficulty, bool shop);
inline engine::Scene* Chapters() { return StartMenu(-1, -1, false); }

// A battle, through its loading screen.
engine::Scene* StartGame(int level, int difficulty);

}  // namespace routes
