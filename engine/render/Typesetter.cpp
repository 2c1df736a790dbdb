/*
 * Renders text as white ink on a transparent page, and measures it, with SDL_ttf. Typeset() picks
 * one font for the whole text, breaks it into lines, sizes the page from the style's box or else
 * from the lines, and draws them one below another. Measuring is done in pixels, at kDensity to
 * the unit. Opened fonts stay cached until CloseFonts().
 */
#include "engine/render/Typesetter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "engine/resources/Content.h"

namespace engine {
namespace {

constexpr float kDensity = 2;
constexpr int kLargestSide = 4096;
constexpr std::size_t kMostCharacters = 1000;
constexpr std::string_view kFallbackFont = "fonts/fallback.ttf";

// By file and size in pixels, so sizes 12 and 12.1 share the entry for 24. A font that failed to
// open stays as null and is reported once.
std::map<std::pair<std::string, int>, TTF_Font*> fonts;

int ToPixels(float units) { return static_cast<int>(std::lround(units * kDensity)); }

TTF_Font* OpenFont(std::string_view name, float size) {
  const std::string file =
      name.ends_with(".ttf") ? std::string(name) : "fonts/" + std::string(name) + ".ttf";
  const auto [entry, isNew] = fonts.try_emplace({file, ToPixels(size)});
  if (isNew) {
    if (!TTF_WasInit()) TTF_Init();
    entry->second = TTF_OpenFont(ContentPath(file).c_str(), ToPixels(size));
    if (!entry->second) ReportContent(file, TTF_GetError());
  }
  return entry->second;
}

// One missing glyph sends the whole text to the fallback font, so a text never mixes two. Control
// characters such as line ends need no glyph. A named font that cannot be opened gives null, not
// the fallback.
TTF_Font* FontFor(std::u32string_view text, const TextStyle& style) {
  TTF_Font* font = OpenFont(style.font, style.size);
  const auto isProvided = [font](char32_t c) { return c < ' ' || TTF_GlyphIsProvided32(font, c); };
  return !font || std::ranges::all_of(text, isProvided) ? font
                                                        : OpenFont(kFallbackFont, style.size);
}

int WidthOf(TTF_Font* font, std::u32string_view text) {
  int width = 0;
  TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, nullptr);
  return width;
}

// How many characters go on the first line: whole words where there are words, and at least one.
std::size_t FirstLineLength(TTF_Font* font, std::u32string_view paragraph, int width) {
  if (WidthOf(font, paragraph) <= width) return paragraph.size();
  // Starting at 1 lets BreakLines() advance even when the width is too small for one character.
  std::size_t fitting = 1;
  while (fitting < paragraph.size() && WidthOf(font, paragraph.substr(0, fitting + 1)) <= width) {
    ++fitting;
  }
  // The search includes the character after the fitting ones: if 3 fit of "big dog", the space at
  // 3 keeps "big" whole. A space at 0 is passed over, as it would give an empty line.
  const std::size_t space = paragraph.rfind(U' ', fitting);
  return space != paragraph.npos && space > 0 ? space : fitting;
}

// A width of 0 breaks at line ends only.
std::vector<std::u32string_view> BreakLines(TTF_Font* font, std::u32string_view text, int width) {
  std::vector<std::u32string_view> lines;
  while (!text.empty()) {
    const std::u32string_view paragraph = text.substr(0, text.find(U'\n'));
    const std::size_t length =
        width > 0 ? FirstLineLength(font, paragraph, width) : paragraph.size();
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
    // The space or line end at the break belongs to neither line. Two line ends in a row give an
    // empty line between them.
    if (text.starts_with(U' ') || text.starts_with(U'\n')) text.remove_prefix(1);
  }
  return lines;
}

int Indent(Align align, int room) { return align == Align::kCentre ? room / 2 : 0; }

}  // namespace

Texture* Typeset(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text).substr(0, kMostCharacters);
  TTF_Font* font = characters.empty() ? nullptr : FontFor(characters, style);
  if (!font) return nullptr;

  int width = ToPixels(style.box.width);
  int height = ToPixels(style.box.height);
  std::vector<std::u32string_view> lines = BreakLines(font, characters, width);
  const int lineHeight = std::max(TTF_FontHeight(font), 1);
  // A box 50 pixels high with lines of 24 keeps 2 of them; a box lower than one line still keeps
  // 1.
  if (height > 0)
    lines.resize(std::min<std::size_t>(lines.size(), std::max(height / lineHeight, 1)));
  const int textHeight = lineHeight * static_cast<int>(lines.size());
  if (height == 0) height = textHeight;
  if (width == 0) {
    for (const auto line : lines) width = std::max(width, WidthOf(font, line));
  }

  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, std::clamp(width, 1, kLargestSide),
                                                     std::clamp(height, 1, kLargestSide), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (!page) return nullptr;
  int y = Indent(style.vertical, height - textHeight);
  for (const auto line : lines) {
    constexpr SDL_Color kInk{255, 255, 255, 255};
    if (SDL_Surface* set = TTF_RenderUTF8_Blended(font, EncodeUtf8(line).c_str(), kInk)) {
      SDL_Rect place{Indent(style.horizontal, width - set->w), y, 0, 0};
      // Copies the ink together with its alpha; blending it with the transparent page would darken
      // the soft edges.
      SDL_SetSurfaceBlendMode(set, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(set, nullptr, page, &place);
      SDL_FreeSurface(set);
    }
    y += lineHeight;
  }
  return Texture::fromSurface(page, kDensity);
}

float TextWidth(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text);
  TTF_Font* font = characters.empty() ? nullptr : FontFor(characters, style);
  return font ? static_cast<float>(WidthOf(font, characters)) / kDensity : 0;
}

void CloseFonts() {
  for (const auto& [key, font] : fonts) TTF_CloseFont(font);
  // Emptied so that a later OpenFont() starts afresh, TTF_Init() included.
  fonts.clear();
  if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine
