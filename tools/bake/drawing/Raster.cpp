/*
 * Parses SVG text with librsvg and either paints it onto an image or measures what it would paint.
 * Both go through WithDocument, which owns the parsed handle and turns a GLib error from parsing
 * or from the callback into a failure of the job.
 */
#include "tools/bake/drawing/Raster.h"

#include <librsvg/rsvg.h>

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Parses the document and hands it to `use`, which may leave an error.
void WithDocument(Job& job, const Place& place, const std::string& document, const auto& use) {
  // Once the job has failed nothing is parsed, and `use` never runs.
  if (job.failed()) return;
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(document.data());
  const Handle handle(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
  if (handle) use(handle.get(), &error);
  if (!error) return;
  // The message belongs to the error, so it is passed on before the error is freed.
  job.fail(place, error->message);
  g_error_free(error);
}

}  // namespace

void Rasterize(Job& job, const Place& place, const std::string& document, Image& image,
               const Box& target) {
  WithDocument(job, place, document, [&](RsvgHandle* handle, GError** error) {
    const RsvgRectangle viewport{target.x, target.y, target.width, target.height};
    rsvg_handle_render_document(handle, image.canvas().get(), &viewport, error);
  });
}

Box Measure(Job& job, const Place& place, const std::string& document) {
  // Zeroed, so that a document that fails to parse yields an empty box.
  RsvgRectangle ink{};
  WithDocument(job, place, document, [&](RsvgHandle* handle, GError** error) {
    // One by one, like the viewBox, so that the ink comes back in the document's own units.
    const RsvgRectangle viewport{0, 0, 1, 1};
    rsvg_handle_get_geometry_for_layer(handle, "#all", &viewport, &ink, nullptr, error);
  });
  return {ink.x, ink.y, ink.width, ink.height};
}

}  // namespace bake
