/*
 * Builds and draws labels from glyphs cut out of one picture. create and createDigits get their
 * font through Shared, which runs ReadFont or CutDigits only when no live font is known under that
 * key. setText adds up the advances to size the node, and draw walks the same advances to place a
 * quad for each character.
 */
#include "engine/scene/GlyphLabel.h"

#include <array>
#include <sstream>

#include "engine/base/NameMap.h"
#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Content.h"

namespace engine {

struct GlyphFont {
  struct Glyph {
    Rect source;
    Vec2 offset;  // From the pen to the glyph's top left, y down.
    float advance = 0;
  };

  // The mask keeps the index within 0 to 127, also where char is signed and negative.
  const Glyph& glyph(char c) const { return glyphs[c & 0x7F]; }

  Ref<Texture> texture;
  float lineHeight = 0;
  // A character that the font does not define keeps an empty rectangle and an advance of 0, so it
  // takes no room.
  std::array<Glyph, 128> glyphs;
};

namespace {

// Fonts last as long as a label uses them.
NameMap<std::weak_ptr<const GlyphFont>> fonts;

template <class Maker>
std::shared_ptr<const GlyphFont> Shared(std::string_view key, Maker make) {
  auto& known = fonts[std::string(key)];
  auto font = known.lock();
  // An expired entry locks to null just as a new one does, so a font that was let go is made again
  // in the same slot.
  if (!font) known = font = std::make_shared<const GlyphFont>(make());
  return font;
}

// The text after ` name=` on a line of a font file.
std::string_view Field(std::string_view line, const std::string& name) {
  // The leading space stops a name from matching the tail of a longer one. The result runs to the
  // end of the line: "id" in `char id=65 x=10` gives `65 x=10`.
  const auto at = line.find(' ' + name + '=');
  return at == line.npos ? "" : line.substr(at + name.size() + 2);
}

GlyphFont ReadFont(std::string_view file) {
  GlyphFont font;
  const auto text = ReadContent(file);
  if (!text) return font;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&](const char* name) { return ToFloat(Field(line, name)); };
    // A negative id turns into a huge unsigned number, so the single upper bound below rejects it
    // too.
    const auto id = static_cast<unsigned>(ToInt(Field(line, "id")));
    if (line.starts_with("common ")) {
      font.lineHeight = number("lineHeight");
    } else if (const auto page = Field(line, "file"); page.starts_with('"')) {
      // In `"a.png"` the closing quote is at index 6, so 5 characters are taken from index 1.
      font.texture = Texture::load(ContentBeside(file, page.substr(1, page.find('"', 1) - 1)));
    } else if (line.starts_with("char ") && id < font.glyphs.size()) {
      font.glyphs[id] = {{number("x"), number("y"), number("width"), number("height")},
                         {number("xoffset"), number("yoffset")},
                         number("xadvance")};
    }
  }
  // A file that could not be read has returned above and does not reach this report.
  if (!font.texture) ReportContent(file, "not a bitmap font");
  return font;
}

GlyphFont CutDigits(std::string_view strip, Size cell) {
  constexpr int kDigits = 10;
  GlyphFont font{SpriteFrame::of(strip, {cell.width * kDigits, cell.height}).texture, cell.height};
  for (int digit = 0; digit < kDigits; ++digit) {
    // With cells 20 wide, '3' is cut from x 60. Characters other than digits stay undefined.
    font.glyphs['0' + digit] = {{digit * cell.width, 0, cell.width, cell.height}, {}, cell.width};
  }
  return font;
}

}  // namespace

GlyphLabel* GlyphLabel::create(std::string_view text, std::string_view font, Vec2 position) {
  auto* label = Make<GlyphLabel>(Shared(font, [&] { return ReadFont(font); }));
  label->setAnchor(kCentre);
  label->setPosition(position);
  label->setText(text);
  return label;
}

GlyphLabel* GlyphLabel::createDigits(std::string_view text, std::string_view strip, Size cell) {
  auto* label = Make<GlyphLabel>(Shared(strip, [&] { return CutDigits(strip, cell); }));
  label->setText(text);
  return label;
}

void GlyphLabel::setText(std::string_view text) {
  text_ = text;
  float width = 0;
  for (const char c : text_) width += font_->glyph(c).advance;
  setSize({width, font_->lineHeight});
}

void GlyphLabel::draw(DrawList& list, const Affine& toWorld) {
  // A font that failed to load has no picture; the label keeps its text but draws nothing.
  if (!font_->texture) return;
  const Paint paint = Paint::of(color(), opacity());
  float pen = 0;
  for (const char c : text_) {
    const auto& [source, offset, advance] = font_->glyph(c);
    // Turns the offset down from the line's top into a height above its bottom: line height 40,
    // offset 8 and glyph height 24 give 8.
    const float bottom = font_->lineHeight - offset.y - source.height;
    list.addQuad(font_->texture, source, {pen + offset.x, bottom, source.width, source.height},
                 toWorld, paint);
    pen += advance;
  }
}

}  // namespace engine
