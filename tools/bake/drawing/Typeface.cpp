/*
 * Turns a line of text into path segments and ink bounds that do not depend on a font size.
 * Outline looks the text up in a cache that lives as long as the process; on a miss Trace lays it
 * out with Pango on an unbounded Cairo surface, and ReadPath copies the path back at a size of 1.
 * One lock covers the cache and the tracing.
 */
#include "tools/bake/drawing/Typeface.h"

#include <pango/pangocairo.h>

#include <map>
#include <mutex>
#include <tuple>

namespace bake {
namespace {

constexpr double kTraceSize = 512;  // large, so that rounding to pixels does not show

void Trace(cairo_t* canvas, const std::string& text, const std::string& font, double spacing) {
  // Shared by all calls, which Outline's lock lets in one at a time.
  static PangoFontMap* const fonts = pango_cairo_font_map_new();
  static PangoContext* const context = pango_font_map_create_context(fonts);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  // An absolute size is in device units, not points, so no screen resolution enters into it.
  pango_font_description_set_absolute_size(description, kTraceSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  PangoAttrList* attributes = pango_attr_list_new();
  // Spacing is a share of the font size: 0.1 becomes 51.2 pixels, given in Pango units.
  pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(
                                         static_cast<int>(spacing * kTraceSize * PANGO_SCALE)));
  pango_layout_set_attributes(layout, attributes);
  pango_layout_set_text(layout, text.c_str(), -1);
  pango_cairo_layout_line_path(canvas, pango_layout_get_line_readonly(layout, 0));
  pango_attr_list_unref(attributes);
  pango_font_description_free(description);
  g_object_unref(layout);
}

TextOutline ReadPath(cairo_t* canvas) {
  TextOutline outline;
  // Cairo keeps the path in device space, so scaling after tracing divides what is read back: 256
  // pixels become 0.5.
  cairo_scale(canvas, kTraceSize, kTraceSize);
  double bottom = 0;
  cairo_path_extents(canvas, &outline.left, &outline.top, &outline.right, &bottom);
  cairo_path_t* path = cairo_copy_path(canvas);
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* data = &path->data[i];
    // Indexed by Cairo's path types, which run from 0 to 3 in this order.
    TextOutline::Segment segment{"MLCZ"[data->header.type]};
    // Element 0 is the header; the points follow, one for M and L, three for C, none for Z.
    for (int k = 1; k < data->header.length; ++k) {
      segment.points.push_back({data[k].point.x, data[k].point.y});
    }
    outline.segments.push_back(std::move(segment));
  }
  cairo_path_destroy(path);
  return outline;
}

}  // namespace

const TextOutline& Outline(const std::string& text, const std::string& font, double spacing) {
  static std::mutex mutex;
  static std::map<std::tuple<std::string, std::string, double>, TextOutline> traced;
  const std::lock_guard lock(mutex);
  // Entries are never removed and a std::map does not move them, so the reference stays valid
  // after the lock is released.
  const auto [entry, isNew] = traced.try_emplace({text, font, spacing});
  if (isNew) {
    // Without bounds, since Cairo leaves out the glyphs that lie far beyond a surface's edge.
    cairo_surface_t* endless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* canvas = cairo_create(endless);
    Trace(canvas, text, font, spacing);
    entry->second = ReadPath(canvas);
    cairo_destroy(canvas);
    cairo_surface_destroy(endless);
  }
  return entry->second;
}

}  // namespace bake
