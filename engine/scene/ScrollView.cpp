/*
 * Lets one finger at a time drag the content sideways, tracking the finger's last x in the view's
 * own space so that a scaled view still follows it.
 */
#include "engine/scene/ScrollView.h"

#include <algorithm>

namespace engine {

ScrollView* ScrollView::create(Size viewSize, Node* content) {
  auto* view = Make<ScrollView>();
  view->setSize(viewSize);
  view->content_ = content;
  view->addChild(content);
  view->setTouchEnabled(true);
  return view;
}

bool ScrollView::ccTouchBegan(const Touch& touch) {
  if (dragX_ || !isShown() || !worldBox().contains(touch.location)) return false;
  dragX_ = localX(touch);
  return true;
}

void ScrollView::ccTouchMoved(const Touch& touch) {
  const float moved = localX(touch) - *std::exchange(dragX_, localX(touch));
  // A view 300 wide over content 1000 wide stops at -700. Content narrower than the view gives 0
  // and stays at the left.
  const float leftmost = std::min(size().width - content_->size().width, 0.f);
  content_->setX(std::clamp(content_->x() + moved, leftmost, 0.f));
}

void ScrollView::ccTouchEnded(const Touch&) { dragX_.reset(); }
void ScrollView::ccTouchCancelled(const Touch&) { dragX_.reset(); }

void ScrollView::registerWithTouchDispatcher() { input::AddTargeted(this, 0, false); }

float ScrollView::localX(const Touch& touch) const { return toWorld().inverse()(touch.location).x; }

}  // namespace engine
