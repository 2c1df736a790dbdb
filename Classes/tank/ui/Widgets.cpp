/*
 * Makes the labels, buttons and scenes of the tank game and converts between its 1280 x 768 units
 * and the frame's pixels. SceneWith puts the scale on the scene itself, so whatever lies below it
 * is placed in units alone. Only places that come from outside the scene, such as touches, need
 * FromFrame.
 */
#include "tank/ui/Widgets.h"

#include <string>

using namespace engine;

namespace tank {
namespace {

constexpr const char* kFont = "fonts/hzgb.ttf";
constexpr float kFadeSeconds = 0.2f;

}  // namespace

Vec2 FrameScale() {
  // Asked anew at each call, so a change of the window's size is followed. The axes scale apart: a
  // frame of 1920 x 768 gives 1.5 and 1.
  const Size frame = WindowSize();
  return {frame.width / kVisibleSize.width, frame.height / kVisibleSize.height};
}

Vec2 ToFrame(Vec2 point) {
  const Vec2 scale = FrameScale();
  return {point.x * scale.x, point.y * scale.y};
}

// Undoes ToFrame: at a scale of 1.5 the pixel at x 960 is unit 640.
Vec2 FromFrame(Vec2 point) {
  const Vec2 scale = FrameScale();
  return {point.x / scale.x, point.y / scale.y};
}

Label* Text(std::string_view text, float size, Vec2 position) {
  return Label::create(text, {kFont, size}, position);
}

Label* Text(int number, float size, Vec2 position) {
  return Text(std::to_string(number), size, position);
}

Label* Paragraph(std::string_view text, float size, Size box, Color color, Vec2 position) {
  Label* label = Label::create(text, {kFont, size, box, Align::kStart}, position);
  label->setColor(color);
  return label;
}

GlyphLabel* Figures(std::string_view text, Vec2 position) {
  return GlyphLabel::create(text, "Matura.fnt", position);
}

MenuItem* Button(ButtonPictures pictures, std::function<void()> action, Vec2 position) {
  MenuItem::Handler handler;
  // An empty action leaves the handler empty too. Wrapped in the lambda it would look like a real
  // handler and throw when called.
  if (action) handler = [action = std::move(action)](MenuItem*) { action(); };
  return MenuItem::create(pictures.normal, pictures.pressed, std::move(handler), position);
}

void AddLoadingPanel(Node* screen, int z) {
  screen->addChild(Sprite::create("loading.png", Window(kCentre)), z);
  screen->addChild(Text("loading...", 50, Window(0.75f, 0.1f)), z);
}

Scene* SceneWith(Node* layer) {
  Scene* scene = Scene::create();
  scene->setSize(kVisibleSize);
  // Held by its corner, the scene stretches away from the origin, so unit 0, 0 stays in the
  // frame's corner and 1280, 768 falls on the opposite one.
  scene->setAnchor(kCorner);
  scene->setScale(FrameScale());
  // Without a layer the scene is left empty for the caller to fill.
  if (layer) scene->addChild(layer);
  return scene;
}

void CutTo(Scene* scene) { Director::get().replaceScene(scene); }

void FadeTo(Scene* scene) { Director::get().replaceScene(scene, Transition::kFade, kFadeSeconds); }

}  // namespace tank
