// <lettering>: outlined, shadowed text that wraps and shrinks to fit its box.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/drawing/Element.h"
#include "tools/bake/drawing/Typeface.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr std::string_view kDisplayFace = "League Spartan Ultra-Bold";
constexpr double kDefaultSize = 24;
// Fit stops shrinking below this size and accepts text that does not fit, which also ends its
// loop.
constexpr double kSmallestSize = 4;
constexpr double kShrinkStep = 0.97;
constexpr double kDescender = 0.2;  // these three in font sizes
constexpr double kOutlineShare = 0.055;
constexpr double kShadowShare = 0.06;
constexpr double kThinnestOutline = 0.7;

// Text is traced without a size, so the widths and the cap height measured here are in font sizes
// and must be multiplied by the size.
struct Style {
  std::string font;
  double spacing, leading, slant, arc;
  double outline, shadow;  // negative: in proportion to the size
  double squeeze;          // how narrow the letters may be made before they shrink
  std::string align;
  bool wrap;

  const TextOutline& trace(const std::string& text) const { return Outline(text, font, spacing); }
  // y grows downwards from the baseline, so the top of a capital is negative.
  double capHeight() const { return -trace("H").top; }
  double widthOf(const std::string& text) const { return trace(text).right - trace(text).left; }
  // In proportion, a size of 24 gives 0.7 + 24 * 0.055 = 2.02.
  double outlineAt(double size) const {
    return outline >= 0 ? outline : kThinnestOutline + size * kOutlineShare;
  }
  double shadowAt(double size) const { return shadow >= 0 ? shadow : size * kShadowShare; }
};

struct Block {
  std::vector<std::string> lines;
  double size = 0;
  double narrowing = 1;
  double height = 0;  // from the top of the capitals to the last baseline
};

// Fills lines greedily; `width` is in font sizes, like widthOf. A word wider than that still gets
// a line to itself, and Fit then narrows or shrinks it.
std::vector<std::string> Wrap(const std::string& text, const Style& style, double width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text, '\n')) {
    if (!style.wrap) {
      lines.push_back(paragraph);
      continue;
    }
    lines.emplace_back();
    for (const std::string& word : Split(paragraph, ' ')) {
      if (lines.back().empty()) {
        lines.back() = word;
      } else if (style.widthOf(lines.back() + ' ' + word) <= width) {
        lines.back() += ' ' + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

// The largest setting, up to `size`, that fits. A side of 0 sets no limit.
Block Fit(const std::string& text, const Style& style, double size, double width, double height) {
  const bool descends = text.find_first_of("gjpqy") != std::string::npos;
  for (;; size *= kShrinkStep) {
    // The outline on both sides and half a unit of air beyond each, matching the inset in
    // LinePath.
    const double border = 2 * style.outlineAt(size) + 1;
    // What is left for letters, in font sizes. With a width of 200, a size of 24 and the default
    // outline, the border is 5.04 and the room (200 - 5.04) / 24 = 8.12. It grows as the size
    // shrinks, so the text is wrapped anew on each try.
    const double room = width > 0 ? (width - border) / size - std::abs(style.slant) : HUGE_VAL;
    Block block{Wrap(text, style, room), size};
    for (const std::string& line : block.lines) {
      if (style.widthOf(line) > room) {
        // The tightest line decides for all, so that their letters match. A line of 10 in a room
        // of 9 gives 0.9, which passes the default squeeze of 0.85; in a room of 8 it gives 0.8
        // and the size shrinks.
        block.narrowing = std::min(block.narrowing, room / style.widthOf(line));
      }
    }
    const auto moreLines = static_cast<double>(block.lines.size() - 1);
    block.height = size * (style.capHeight() + style.leading * moreLines);
    // Descenders count twice because DrawLettering centres the block without them: space needed
    // below the last baseline is matched by as much above. The arc moves points by up to half its
    // value either way, so its full value is added.
    const double needed = block.height + border + style.shadowAt(size) + std::abs(style.arc) +
                          (descends ? 2 * kDescender * size : 0);
    const bool fits = block.narrowing >= style.squeeze && (height <= 0 || needed <= height);
    if (fits || size < kSmallestSize) return block;
  }
}

// One line's path, with its baseline at y = 0.
std::string LinePath(const std::string& line, const Block& block, const Style& style,
                     double boxWidth) {
  const TextOutline& outline = style.trace(line);
  // Narrowing applies across only; heights keep the full size.
  const double scaleX = block.size * block.narrowing;
  const double width = style.widthOf(line) * scaleX;
  // With no box width there is nothing to keep clear of, and centred text spreads evenly around x
  // = 0.
  const double inset = boxWidth > 0 ? style.outlineAt(block.size) + 0.5 : 0;
  const double left = style.align == "left"    ? inset
                      : style.align == "right" ? boxWidth - inset - width
                                               : (boxWidth - width) / 2;
  std::string path;
  for (const auto& [command, points] : outline.segments) {
    path += command;
    for (const Point& point : points) {
      const double x = (point.x - outline.left) * scaleX;
      // Zero at half the cap height, so a slanted line leans about its middle instead of drifting
      // sideways. A positive slant moves the tops to the right.
      const double lean = -(point.y + style.capHeight() / 2) * block.size * style.slant;
      // Runs from -1 at the left end to 1 at the right. An arc of 10 thus lowers the ends by 5 and
      // raises the middle by 5. An empty line has no width to divide by.
      const double across = width > 0 ? 2 * x / width - 1 : 0;
      path += fmt::format("{:.2f} {:.2f} ", left + x + lean,
                          point.y * block.size + style.arc * (across * across - 0.5));
    }
  }
  return path;
}

// The same hue, richer: cream goes to butter, yellow to orange and white to a pale grey.
Color Deepen(const Color& color) {
  // For channels from 0 to 1, the power lowers middling ones far more than bright ones, which is
  // what adds richness: 1 becomes 0.97, but 0.5 becomes 0.28.
  const auto deepen = [](double channel) { return 0.97 * std::pow(channel, 1.8); };
  return Mix(color, {deepen(color.r), deepen(color.g), deepen(color.b)}, 0.9);
}

std::string ReadText(Easel& easel) {
  std::string text = easel.text("text");
  // Attributes spell a line break as a backslash and an n; Wrap splits at real newlines.
  for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

void DrawLettering(Easel& easel) {
  const std::string text = ReadText(easel);
  // Read first, since it changes the defaults of the outline, the shadow and the second colour.
  const bool plain = easel.number("plain", 0) != 0;
  const Style style{.font = easel.text("font", kDisplayFace),
                    .spacing = easel.number("spacing", 0.02),
                    .leading = easel.number("leading", 1.1),
                    .slant = easel.number("slant", 0),
                    .arc = easel.number("arc", 0),
                    .outline = easel.number("outline", plain ? 0 : -1),
                    .shadow = easel.number("shadow", plain ? 0 : -1),
                    .squeeze = easel.number("squeeze", 0.85),
                    .align = easel.text("align", "center"),
                    .wrap = easel.number("wrap", 0) != 0};
  // The size at which capitals alone would fill the box; Fit shrinks it to make room for the
  // outline, the shadow and further lines.
  const double largest = easel.height() > 0 ? easel.height() / style.capHeight() : kDefaultSize;
  const Block block =
      Fit(text, style, easel.number("size", largest), easel.width(), easel.height());
  const Color color = easel.color("color", *ToColor("cream"));
  const Color lower = easel.color("color2", plain ? color : Deepen(color));
  const std::string ink = FromColor(easel.color("ink", *ToColor("ink")));
  const double shadow = style.shadowAt(block.size);
  const double capHeight = style.capHeight() * block.size;
  double top = (easel.height() - block.height - shadow) / 2;
  if (easel.text("valign") == "top") top = style.outlineAt(block.size) + 1;

  const std::string id = easel.newId();
  // The gradient spans one line, from the top of its capitals to its baseline at 0. User space is
  // that of each path, so the translation below carries the gradient along and every line gets the
  // full blend.
  easel.add(fmt::format(
      R"(<linearGradient id="{}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="0">)"
      R"(<stop offset=".35" stop-color="{}"/><stop offset=".9" stop-color="{}"/></linearGradient>)",
      id, -capHeight, FromColor(color), FromColor(lower)));
  std::string backs, faces;
  double baseline = top + capHeight;
  for (const std::string& line : block.lines) {
    const std::string path = LinePath(line, block, style, easel.width());
    const auto at = [&](double y) {
      return fmt::format(R"~(<path transform="translate(0 {:.2f})" d="{}")~", y, path);
    };
    if (shadow > 0) backs += at(baseline + shadow) + "/>";
    if (style.outlineAt(block.size) > 0) backs += at(baseline) + "/>";
    faces += at(baseline) + "/>";
    baseline += block.size * style.leading;
  }
  // All the backs come before any face, so one line's outline or shadow cannot cover the letters
  // of another. A stroke straddles the edge, so it is twice as wide as the outline, and the faces
  // hide its inner half.
  easel.add(fmt::format(R"~(<g fill="{0}" stroke="{0}" stroke-width="{1:.2f}">{2}</g>)~"
                        R"~(<g fill="url(#{3})" stroke="none">{4}</g>)~",
                        ink, 2 * style.outlineAt(block.size), backs, id, faces));
}

const Element kLettering("lettering", DrawLettering);

}  // namespace
}  // namespace bake
