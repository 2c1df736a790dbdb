#include "engine/resources/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <deque>

#include "engine/base/Color.h"
#include "engine/base/NameMap.h"
#include "engine/base/Report.h"
#include "engine/resources/Content.h"
#include "engine/resources/PictureHeader.h"

namespace engine {
namespace {

NameMap<Ref<Texture>> cache;
std::deque<Weak<Texture>> waitingForUpload;

// A renderer takes its textures with it when it ends; uploads of an earlier era are gone.
int currentUploadEra = 1;

std::string DoubleDensityName(std::string_view name) {
  const auto dot = std::min(name.rfind('.'), name.size());
  return std::string(name.substr(0, dot)) + "@2x" + std::string(name.substr(dot));
}

Texture* Open(std::string_view name) {
  const std::string doubled = DoubleDensityName(name);
  const bool isDoubled = ContentExists(doubled);
  const std::string file = isDoubled ? doubled : std::string(name);
  const auto pixels = ReadPictureSize(ContentPath(file));
  if (!pixels) {
    ReportContent(file,
                  ContentExists(file) ? "not a whole PNG or JPEG picture" : "no such picture");
    return Make<Texture>(std::string(name), "", Size{});
  }
  const float density = isDoubled ? 2 : 1;
  auto* texture = Make<Texture>(std::string(name), file,
                                Size{pixels->width / density, pixels->height / density});
  waitingForUpload.emplace_back(texture);
  return texture;
}

bool RendererTakes(SDL_Renderer* renderer, Uint32 format) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
         info.texture_formats + info.num_texture_formats;
}

// Both four-byte orders that are uploaded keep alpha in the top byte of a pixel.
void PremultiplyAlpha(SDL_Surface* surface) {
  auto* row = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
    auto* pixel = reinterpret_cast<Uint32*>(row);
    for (Uint32* end = pixel + surface->w; pixel != end; ++pixel) {
      const Uint32 alpha = *pixel >> 24;
      if (alpha == Uint32{kOpaque}) continue;
      const auto scaled = [&](int shift) {
        return ((*pixel >> shift & 0xff) * alpha + 127) / 255 << shift;
      };
      *pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
  }
}

// Colour is multiplied by alpha, so that filtering leaves no dark fringes. The pixels are changed
// where they lie, so that a large picture is not held twice on its way up.
SDL_Texture* UploadPremultiplied(SDL_Renderer* renderer, SDL_Surface* pixels) {
  PremultiplyAlpha(pixels);
  SDL_Texture* texture = SDL_CreateTexture(renderer, pixels->format->format,
                                           SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// Pixels of four bytes in an order that the renderer takes as it is: the surface itself when it
// has them already and may be changed, else a converted copy. Either way the caller frees it.
SDL_Surface* UploadablePixels(SDL_Renderer* renderer, SDL_Surface* surface, bool mayChange) {
  const Uint32 format = surface->format->format;
  const bool fourBytes = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
  if (mayChange && fourBytes && RendererTakes(renderer, format)) return surface;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (mayChange) SDL_FreeSurface(surface);
  return copy;
}

}  // namespace

Texture* Texture::load(std::string_view name) {
  return FindOrMake(cache, name, [&] { return Ref<Texture>(Open(name)); });
}

Texture* Texture::fromSurface(SDL_Surface* surface, float density) {
  auto* texture = Make<Texture>("", "", Size{surface->w / density, surface->h / density});
  texture->surface_ = surface;
  return texture;
}

void Texture::purgeCache() {
  // Whatever is still in use stays listed, so that it is not loaded a second time.
  std::erase_if(cache, [](const auto& entry) { return entry.second->referenceCount() == 1; });
  std::erase_if(waitingForUpload, [](const Weak<Texture>& texture) { return !texture; });
}

Texture::Texture(std::string name, std::string file, Size size)
    : name_(std::move(name)), file_(std::move(file)), size_(size) {}

Texture::~Texture() {
  SDL_FreeSurface(surface_);
  if (uploaded_ && uploadEra_ == currentUploadEra) SDL_DestroyTexture(uploaded_);
}

SDL_Texture* Texture::upload(SDL_Renderer* renderer) {
  if (uploadEra_ == currentUploadEra) return uploaded_;
  uploadEra_ = currentUploadEra;
  uploaded_ = nullptr;
  // A surface of our own is kept for the next renderer; a decoded picture is needed only once.
  const bool decoding = !surface_ && !file_.empty();
  SDL_Surface* source = decoding ? IMG_Load(ContentPath(file_).c_str()) : surface_;
  SDL_Surface* pixels = source ? UploadablePixels(renderer, source, decoding) : nullptr;
  if (pixels) uploaded_ = UploadPremultiplied(renderer, pixels);
  if (decoding && !uploaded_) ReportContent(file_, SDL_GetError());
  SDL_FreeSurface(pixels);
  return uploaded_;
}

bool Texture::uploadNextWaiting(SDL_Renderer* renderer) {
  if (waitingForUpload.empty()) return false;
  if (Texture* texture = waitingForUpload.front()) texture->upload(renderer);
  waitingForUpload.pop_front();
  return true;
}

void Texture::forgetUploads() { ++currentUploadEra; }

}  // namespace engine
