/*
 * Chooses a card's pictures from the progress at construction, and does not update them later.
 * Picture and frame are separate children of the screen, so they are moved, hidden and shaded in
 * pairs. The copy made for the icons stands in for the card while the carousel hides its cards.
 */
#include "frontend/chapters/ChapterCard.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "frontend/chapters/CardRow.h"
#include "frontend/chapters/Chapters.h"

using namespace engine;

namespace {

constexpr int kPictureZ = 1;
constexpr int kFrameZ = 3;
constexpr Vec2 kFrameAnchor{0.69f, 0.5f};
constexpr Vec2 kFrameOnCopy{170, 152};
constexpr std::string_view kOpenFrame = "tu/kuanggai.png";

constexpr int kStarsTag = 100;
constexpr int kMaxStarsTag = 101;
constexpr int kSlashTag = 102;
constexpr int kBadgeTag = 103;
constexpr Vec2 kBadgePlace{121, 183};
constexpr Vec2 kStarsPlace{105, 141};
constexpr Digits kStarDigits{"tu/suzi.png", {12, 15}};

std::string_view FramePicture(int chapter, bool open) {
  if (chapter == kTowerChapter) return open ? "tu/vorlalevel.png" : "tu/zhuanshu.png";
  return open ? kOpenFrame : "tu/suo.png";
}

void AddStarCount(Node* frame, int stars) {
  const Vec2 cell{kStarDigits.cell.width, 0};
  // The slash leaves room for one or two digits: 9 stars put it at x 117, 12 stars at 129, with
  // the maximum one cell further on.
  const Vec2 slash = kStarsPlace + cell * (stars < 10 ? 1 : 2);
  frame->addChild(Sprite::create("tu/tiaozhan2.png", kBadgePlace), 0, kBadgeTag);
  common::ShowNumber(frame, stars, kStarDigits, kStarsPlace, kStarsTag);
  frame->addChild(Sprite::create("tu/heng.png", slash, kCorner), 1, kSlashTag);
  common::ShowNumber(frame, kMaxChapterStars, kStarDigits, slash + cell, kMaxStarsTag);
}

void Pose(Node* node, const CardPose& pose) {
  const auto grey = static_cast<std::uint8_t>(pose.grey);
  node->setPosition(pose.position);
  node->setScale(pose.scale);
  node->setColor({grey, grey, grey});
  // The grey is handed on to the direct children, so that the badge and the slash darken along
  // with the frame.
  for (Node* child : node->children()) child->setColor(node->color());
}

}  // namespace

ChapterCard::ChapterCard(int chapter, Node* screen, Node* icons) {
  // The tower needs the right hero as well as an open level, so it can look locked although its
  // level is open.
  const bool open = chapter == kTowerChapter ? CanEnterTower() : IsChapterOpen(chapter);
  const std::string picture = fmt::format("tu/{}{}.png", open ? 'a' : 'b', chapter + 1);
  const std::string_view frame = FramePicture(chapter, open);

  picture_ = Sprite::create(picture);
  frame_ = Sprite::create(frame, {}, kFrameAnchor);
  if (open && chapter != kTowerChapter) AddStarCount(frame_, ChapterStars(chapter));
  screen->addChild(picture_, kPictureZ);
  screen->addChild(frame_, kFrameZ);

  Sprite* copy = Sprite::create(picture);
  // An open tower's copy has the common open frame, not the tower's own, and copies carry no star
  // count.
  copy->addChild(Sprite::create(open ? kOpenFrame : frame, kFrameOnCopy, kFrameAnchor));
  copy->setVisible(false);
  // The tag lets ShowBackground pick the copy of the current chapter.
  icons->addChild(copy, 0, chapter);
}

void ChapterCard::setX(float x) {
  picture_->setX(x);
  frame_->setX(x);
}

void ChapterCard::setVisible(bool visible) {
  picture_->setVisible(visible);
  frame_->setVisible(visible);
}

void ChapterCard::SetPosition(double x) {
  const std::optional<CardPose> pose = PoseOnArc(x);
  // Also undoes an earlier setVisible(false), so hidden cards must not be placed.
  setVisible(pose.has_value());
  // Beyond the arc the old pose stays, and x() goes on giving the last place in sight, from which
  // a drag continues.
  if (!pose) return;
  Pose(picture_, *pose);
  Pose(frame_, *pose);
}
