#include "engine/resources/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <deque>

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

// Colour is multiplied by alpha, so that filtering leaves no dark fringes.
SDL_Texture* UploadPremultiplied(SDL_Renderer* renderer, SDL_Surface* source) {
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return nullptr;
  SDL_PremultiplyAlpha(pixels->w, pixels->h, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                       pixels->pitch, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  SDL_FreeSurface(pixels);
  return texture;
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
  if (surface_) {
    uploaded_ = UploadPremultiplied(renderer, surface_);
  } else if (!file_.empty()) {
    SDL_Surface* decoded = IMG_Load(ContentPath(file_).c_str());
    if (decoded) uploaded_ = UploadPremultiplied(renderer, decoded);
    if (!uploaded_) ReportContent(file_, SDL_GetError());
    SDL_FreeSurface(decoded);
  }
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
