// The few lines that every screen of the tank game would otherwise repeat.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace tank {

// The tank game's art, maps and chapter pages are drawn for a frame of 1280 x 768. On a frame of
// another size its scenes are stretched over it, as the shooter's are, so that the whole
// battlefield and every control stay in sight and in reach. Its nodes count in these units
// throughout.
constexpr engine::Size kVisibleSize{1280, 768};

// The frame's pixels per unit of the tank game, along x and y.
engine::Vec2 FrameScale();
engine::Vec2 ToFrame(engine::Vec2 point);
engine::Vec2 FromFrame(engine::Vec2 point);

// The point at these fractions of the window.
inline engine::Vec2 Window(engine::Vec2 fractions) { return kVisibleSize.at(fractions); }
inline engine::Vec2 Window(float x, float y) { return Window({x, y}); }

engine::Label* Text(std::string_view text, float size, engine::Vec2 position = {});
engine::Label* Text(int number, float size, engine::Vec2 position);
// Wrapped in a box and aligned to its left.
engine::Label* Paragraph(std::string_view text, float size, engine::Size box, engine::Color color,
                         engine::Vec2 position);
// In the bitmap font of the battle's display.
engine::GlyphLabel* Figures(std::string_view text, engine::Vec2 position);

struct ButtonPictures {
  const char* normal;
  const char* pressed;
};

constexpr ButtonPictures kBackButton{"shop/menu_back_N.png", "shop/menu_back_S.png"};
constexpr ButtonPictures kShopButton{"tankShop.png", "tankShop1.png"};

engine::MenuItem* Button(ButtonPictures pictures, std::function<void()> action,
                         engine::Vec2 position = {});

// Covers a screen for the moment that the next one takes to build.
void AddLoadingPanel(engine::Node* screen, int z);

// A scene of the tank game's units, stretched over the frame.
engine::Scene* SceneWith(engine::Node* layer);
void CutTo(engine::Scene* scene);
void FadeTo(engine::Scene* scene);

}  // namespace tank
