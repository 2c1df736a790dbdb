/*
 * Opens an SDL window with an accelerated renderer and draws the director's scene into it.
 * drawScene() has the director fill the draw list and submits the batches in their order;
 * present() shows the result and capture() reads it back. Textures are uploaded in submit(), or
 * earlier through uploadAhead().
 */
#include "engine/render/Screen.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/base/Report.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// The source counts in full, since its colour is multiplied by its alpha already, and the target
// keeps 1 - alpha of its own. The target's alpha stays as it was.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

// SDL falls back on drivers that show nothing when it finds no display.
bool VideoDriverIsBlind() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy";
}

// The frame's size, or less on a desktop that is too small for it.
Size WindowSizeFor(Size frame) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return frame;
  // A frame of 1920 x 1080 on a desktop of 1280 x 1000 is scaled by min(1, 0.67, 0.93), which
  // gives 1280 x 720.
  const float fit = std::min({1.f, desktop.w / frame.width, desktop.h / frame.height});
  return {frame.width * fit, frame.height * fit};
}

std::unique_ptr<Screen> Fail(std::string_view what) {
  Log(fmt::format("{}: {}", what, SDL_GetError()));
  return nullptr;
}

}  // namespace

std::unique_ptr<Screen> Screen::open(const std::string& title, Size frame, Mode mode) {
  const bool offscreen = mode == Mode::kOffscreen;
  // Override priority keeps the driver list below, which is set at normal priority, from replacing
  // this.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Wayland's library complains aloud when it is tried where there is no Wayland.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail("no display");
  // Made only once video is up, because its destructor shuts video down on each later failure.
  std::unique_ptr<Screen> screen(new Screen);
  if (!offscreen && VideoDriverIsBlind()) {
    Log("no display: start the game from a graphical desktop");
    return nullptr;
  }

  const Size size = offscreen ? frame : WindowSizeFor(frame);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == Mode::kFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  screen->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     Round(size.width), Round(size.height), flags);
  if (!screen->window_) return Fail("cannot open a window");

  const Uint32 pacing = offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  screen->renderer_ = SDL_CreateRenderer(screen->window_, -1, SDL_RENDERER_ACCELERATED | pacing);
  if (!screen->renderer_) return Fail("cannot draw with OpenGL");
  SDL_RenderSetLogicalSize(screen->renderer_, Round(frame.width), Round(frame.height));
  // Triangles without a texture use the renderer's mode; submit() sets the same one on each
  // texture.
  SDL_SetRenderDrawBlendMode(screen->renderer_, PremultipliedBlend());
  return screen;
}

Screen::~Screen() {
  // Destroying the renderer frees its textures, so the uploads are forgotten first.
  Texture::forgetUploads();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Screen::drawScene() {
  Director::get().draw(list_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kOpaque);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : list_.batches()) submit(batch);
}

void Screen::submit(const DrawList::Batch& batch) {
  SDL_Texture* texture = nullptr;
  if (batch.texture) {
    texture = batch.texture->upload(renderer_);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
  }
  // Both edges are rounded, not the width, so that clips that touch share an edge: 10.4 to 20.6
  // becomes 10 to 21.
  const int left = Round(batch.clip.x);
  const int top = Round(list_.window().height - batch.clip.top());
  const SDL_Rect clip{left, top, Round(batch.clip.right()) - left,
                      Round(list_.window().height - batch.clip.y) - top};
  if (SDL_RectEmpty(&clip)) return;
  SDL_RenderSetClipRect(renderer_, &clip);

  // The vertices are handed over as they lie, so the fields must also keep SDL's order: position,
  // colour, texture coordinates.
  static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex));
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list_.vertices()[batch.firstVertex]);
  SDL_RenderGeometry(renderer_, texture, vertices, batch.vertexCount, nullptr, 0);
}

void Screen::present() { SDL_RenderPresent(renderer_); }

// Call it before present(), after which SDL leaves the drawn pixels undefined. The size is the
// renderer's output in real pixels, which can differ from the frame's.
Image Screen::capture() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  Image image(width, height);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image.data(), width * 3);
  return image;
}

void Screen::uploadAhead(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  // The time is checked between uploads, so the last one may run past the deadline.
  while (Clock::now() < deadline && Texture::uploadNextWaiting(renderer_)) {
  }
}

}  // namespace engine
