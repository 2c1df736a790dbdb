/*
 * Keeps one sprite for the name and changes its picture for a chapter or a boss. Two looping marks
 * lie at the same place, and the carousel shows them while the name is hidden.
 */
#include "frontend/chapters/NamePlate.h"

#include <fmt/format.h>

#include "core/Common.h"

using namespace engine;

namespace {

constexpr Vec2 kPlatePlace{400, 134};
constexpr Vec2 kNamePlace{410, 134};
constexpr int kPlateTag = 1;
constexpr int kLampsTag = 6;
constexpr int kNameZ = 2;

constexpr Strip kLamps{"Animation/levelchose/", 7, {283, 59}};
constexpr float kLampsPause = 2;
constexpr Strip kArrows{"LevelName/mo", 2, {159, 32}};
constexpr Strip kSparks{"Animation/levelchose/dian/", 8, {239, 114}};

}  // namespace

// The name starts with an empty frame, which showChapter fills at the end.
NamePlate::NamePlate(Node* plate)
    : name_(Sprite::create(SpriteFrame{}, kNamePlace)),
      marks_{PlayLooped(kArrows, kNamePlace), PlayLooped(kSparks, kNamePlace)} {
  plate->addChild(PlayLooped(kLamps, kNamePlace, kCentre, kLampsPause), 0, kLampsTag);
  plate->addChild(Sprite::create("tu/di.png", kPlatePlace), 0, kPlateTag);
  plate->addChild(name_, kNameZ);
  for (Sprite* mark : marks_) plate->addChild(mark);
  showMoving(false);
  showChapter(0);
}

void NamePlate::showChapter(int chapter) {
  showName(fmt::format("LevelName/level{}.png", chapter + 1));
}

void NamePlate::showBoss(int boss) { showName(fmt::format("LevelName/boss{}.png", boss + 1)); }

void NamePlate::hideNames() { name_->setVisible(false); }

void NamePlate::showMoving(bool moving) {
  for (Sprite* mark : marks_) mark->setVisible(moving);
}

void NamePlate::showName(std::string_view picture) {
  // The carousel asks for the name on every tick that the free row rests, so the picture is set
  // only when it differs.
  if (name_->picture() != picture) name_->setPicture(picture);
  name_->setVisible(true);
}
