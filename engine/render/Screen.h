// A window, and the renderer that letterboxes the game's frame into it.
#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace engine {

class Screen {
 public:
  enum class Mode { kWindow, kFullscreen, kOffscreen };

  // Null, with the reason logged, when there is nothing to draw on.
  static std::unique_ptr<Screen> open(const std::string& title, Size frame, Mode mode);
  ~Screen();

  SDL_Window* window() const { return window_; }

  // Draws the director's scene; present() then shows it.
  void drawScene();
  void present();
  // What drawScene() drew.
  Image capture() const;

  // Spends about this long on pictures that are loaded but have not been drawn yet.
  void uploadAhead(double seconds);

 private:
  Screen() = default;
  void submit(const DrawList::Batch& batch);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  DrawList list_;
};

}  // namespace engine
