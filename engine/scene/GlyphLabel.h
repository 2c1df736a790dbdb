// Text put together from the glyphs of one picture: cheap to change every frame.
#pragma once

#include <memory>
#include <string>

#include "engine/resources/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

struct GlyphFont;

class GlyphLabel : public Node {
 public:
  // From a bitmap font's ".fnt" file; anchored at its centre.
  static GlyphLabel* create(std::string_view text, std::string_view font, Vec2 position = {});
  // From a strip of equal cells that starts with '0'; anchored at its bottom left, so that a
  // growing number keeps its first digit in place.
  static GlyphLabel* createDigits(std::string_view text, std::string_view strip, Size cell);

  explicit GlyphLabel(std::shared_ptr<const GlyphFont> font) : font_(std::move(font)) {}

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;

 private:
  std::shared_ptr<const GlyphFont> font_;
  std::string text_;
};

}  // namespace engine
