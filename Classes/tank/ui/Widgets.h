// The few lines that every screen of the tank game would otherwise repeat.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace tank {

// The point at these fractions of the window.
inline engine::Vec2 Window(engine::Vec2 fractions) { return engine::WindowSize().at(fractions); }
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

engine::Scene* SceneWith(engine::Node* layer);
void CutTo(engine::Scene* scene);
void FadeTo(engine::Scene* scene);

}  // namespace tank
