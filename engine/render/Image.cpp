/*
 * Writes a PNG through an SDL surface that borrows the pixel rows, 3 bytes a pixel without
 * padding, instead of copying them.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

namespace engine {

bool Image::savePng(const std::string& path) const {
  static_assert(sizeof(Color) == 3);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color*>(pixels_.data()), width_, height_, 24, width_ * 3, SDL_PIXELFORMAT_RGB24);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
