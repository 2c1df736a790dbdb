/*
 * Turns quads and triangles into one list of vertices, cut into batches that each have one texture
 * and one clip. reset() starts a frame; what is added after it goes through vertexAt() and
 * append() under the present clip, and its place in the list is its drawing order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

Vec2 TextureFractions(const Texture* texture, Vec2 pixel) {
  if (!texture) return {};
  return {std::clamp(pixel.x / texture->size().width, 0.f, 1.f),
          std::clamp(pixel.y / texture->size().height, 0.f, 1.f)};
}

}  // namespace

// Scaling the colour by the opacity makes the paint premultiplied. An additive paint gets an alpha
// of 0, so that blending leaves what lies beneath at full strength.
Paint Paint::of(Color color, int opacity, bool additive) {
  const auto scaled = [opacity](int channel) {
    return static_cast<std::uint8_t>(channel * opacity / kOpaque);
  };
  return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(additive ? 0 : kOpaque)};
}

void DrawList::reset(Size window) {
  window_ = window;
  clip_ = Rect::of(window);
  vertices_.clear();
  batches_.clear();
}

void DrawList::addQuad(Texture* texture, const Rect& source, const Rect& box, const Affine& toWorld,
                       Paint paint, Flip flip) {
  if (paint.isClear() || (texture && texture->size().width == 0)) return;
  if (clip_.width <= 0 || clip_.height <= 0 || !toWorld.bounds(box).intersects(clip_)) return;

  // Texture rows count down while the box's y counts up, so the bottom left corner takes the
  // source's lower edge.
  Vec2 from = TextureFractions(texture, {source.x, source.y + source.height});
  Vec2 to = TextureFractions(texture, {source.x + source.width, source.y});
  if (flip.x) std::swap(from.x, to.x);
  if (flip.y) std::swap(from.y, to.y);
  const Vertex bottomLeft = vertexAt(toWorld({box.x, box.y}), paint, from);
  const Vertex bottomRight = vertexAt(toWorld({box.right(), box.y}), paint, {to.x, from.y});
  const Vertex topRight = vertexAt(toWorld({box.right(), box.top()}), paint, to);
  const Vertex topLeft = vertexAt(toWorld({box.x, box.top()}), paint, {from.x, to.y});
  append(texture, {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void DrawList::addTriangle(const SpriteFrame& frame, const Vec2 (&corners)[3],
                           const Affine& toWorld, Paint paint) {
  if (frame.rect.width == 0) return;
  const auto vertex = [&](Vec2 fractions) {
    const Vec2 local = frame.rect.size().at(fractions);
    // In a frame at y 10 that is 40 high, a local y of 10 is texture row 40.
    const Vec2 pixel{frame.rect.x + local.x, frame.rect.y + frame.rect.height - local.y};
    return vertexAt(toWorld(local), paint, TextureFractions(frame.texture, pixel));
  };
  append(frame.texture, {vertex(corners[0]), vertex(corners[1]), vertex(corners[2])});
}

DrawList::Vertex DrawList::vertexAt(Vec2 world, Paint paint, Vec2 uv) const {
  return {{world.x, window_.height - world.y}, paint, uv};
}

void DrawList::append(Texture* texture, std::initializer_list<Vertex> vertices) {
  // Only the last batch can grow: joining an earlier one would draw these triangles too soon.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back({texture, clip_, static_cast<int>(vertices_.size()), 0});
  }
  batches_.back().vertexCount += static_cast<int>(vertices.size());
  vertices_.insert(vertices_.end(), vertices);
}

}  // namespace engine
