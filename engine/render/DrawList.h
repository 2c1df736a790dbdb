// One frame's triangles, gathered into as few batches as their order allows.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

// A tint whose colour is multiplied by its alpha. With an alpha of 0 it adds light, so additive
// and ordinary drawing share their batches.
struct Paint {
  std::uint8_t r, g, b, a;

  static Paint of(Color color, int opacity, bool additive = false);
  bool isClear() const { return (r | g | b | a) == 0; }
};

struct Flip {
  bool x = false;
  bool y = false;
};

class DrawList {
 public:
  // Positions count down from the top left of the window, as the screen wants them.
  struct Vertex {
    Vec2 position;
    Paint paint;
    Vec2 uv;
  };
  struct Batch {
    Texture* texture;  // Null for plain colour.
    Rect clip;
    int firstVertex;
    int vertexCount;
  };

  void reset(Size window);

  Size window() const { return window_; }
  // Nothing is drawn outside it. In window pixels, y up.
  const Rect& clip() const { return clip_; }
  void setClip(const Rect& clip) { clip_ = clip; }

  // The part `source` of the texture (from its top left), stretched over `box`.
  void addQuad(Texture* texture, const Rect& source, const Rect& box, const Affine& toWorld,
               Paint paint, Flip flip = {});
  void addRectangle(const Rect& box, const Affine& toWorld, Paint paint) {
    addQuad(nullptr, {}, box, toWorld, paint);
  }
  // A triangle of the frame; its corners are fractions of the frame's size, y up.
  void addTriangle(const SpriteFrame& frame, const Vec2 (&corners)[3], const Affine& toWorld,
                   Paint paint);

  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const Batch> batches() const { return batches_; }

 private:
  Vertex vertexAt(Vec2 world, Paint paint, Vec2 uv) const;
  void append(Texture* texture, std::initializer_list<Vertex> vertices);

  Size window_;
  Rect clip_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine
